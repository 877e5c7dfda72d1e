/*
 * Runs the point trace dialog's life cycle and its reactions to the controller window. The
 * constructor builds the controls, reads which axes are auxiliary, creates and restores the
 * multiple-select and arch panels, and starts a timer. The first tick fills the point list,
 * restores the dialog's own settings, shows the speed warning and releases the close lock.
 * Afterwards, window messages refill points, switch robots and follow connection changes, and
 * settings are saved when closing or else in the destructor. m_busy and m_initialising refuse
 * closing while work runs, and a dialog without a document or frame stays inert.
 */
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/pointtrace/pointtraceoptpanels.h"
#include "gui/zan/dlg/pointtrace/tracevalueedit.h"
#include "util/resulttext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace gui::zan::dlg {

namespace {

namespace key = common::viewkey;

constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;

// Settings store flags as "1" or "0", matching the == u"1" reads in the constructor and in
// RestoreSettings.
QString OneZero(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

CPointTraceDlg::CPointTraceDlg(OperationWindow context, QWidget* parent)
    : COperationDialog(parent),
      m_context(std::move(context)),
      m_closeLock(this, m_context.frame.data()) {
    setObjectName(QStringLiteral("pointTraceDialog"));
    setWindowIcon(common::ApplicationIcon());
    BuildControls();

    const int robot = m_context.SelectedRobot();
    // An out-of-range robot falls back to 1, so the title and axis lookups always see 1 to 4.
    m_robot = robot >= 1 && robot <= 4 ? robot : 1;
    setWindowTitle(tr("PointTrace (Robot%1)").arg(m_robot));
    if (!m_context.document || !m_context.frame) {
        // Without a controller window the dialog stays empty: it reads,
        // keeps and sends nothing, and none of its controls acts.
        m_inert = true;
        for (QWidget* control :
             {m_settings, static_cast<QWidget*>(m_multipleExpand),
              static_cast<QWidget*>(m_multipleSelect), static_cast<QWidget*>(m_archExpand),
              static_cast<QWidget*>(m_archOption), static_cast<QWidget*>(m_trace)})
            control->setEnabled(false);
        // Returning here leaves both panels null, which is why the methods below test
        // m_multiplePanel and m_archPanel before use.
        return;
    }

    // m_busy makes IsCloseRefused refuse a close while the parameter read runs.
    m_busy = true;
    QPointer<CPointTraceDlg> self(this);
    // The lock lives until the end of the constructor, covering the read and the panel setup.
    common::dlg::InputLock input(m_context.frame.data());
    ReadAuxiliaryAxes();
    // A failed read shows a message, whose nested loop can destroy the dialog.
    if (!self)
        return;

    m_multiplePanel = new CPointTraceOptMultipleSelDlg(m_context, this);
    m_archPanel = new CPointTraceOptArchDlg(m_context, this);
    m_multiplePanel->hide();
    m_archPanel->hide();
    // Restored before the connects below, so any signals the panels emit while restoring do not
    // reach this dialog's handlers.
    m_multiplePanel->RestoreSettings();
    m_archPanel->RestoreSettings();
    connect(m_multiplePanel, &CPointTraceOptMultipleSelDlg::collapseRequested, this,
            &CPointTraceDlg::CloseMultiplePanel);
    connect(m_multiplePanel, &CPointTraceOptMultipleSelDlg::multipleToggled, this,
            [this](bool on) { SetMultipleTrace(on, false); });
    connect(m_archPanel, &CPointTraceOptArchDlg::collapseRequested, this,
            &CPointTraceDlg::CloseArchPanel);
    connect(m_archPanel, &CPointTraceOptArchDlg::archToggled, this,
            [this](bool on) { m_archOption->setChecked(on); });
    PlaceLowerRows();

    // Drives OnTick, whose run with m_initialising set finishes the setup in FirstTick.
    StartTimer(kTimerMs);
    HoldClose();
    // checkAll checks every present axis. RestoreSettings on the first tick then replaces these
    // checks with the saved ones.
    ApplyAxisPresence(true);

    const auto info = m_context.document ? m_context.document->ConnectionInfo() : nullptr;
    // A saved multiple select restores the mode and opens its panel.
    if (info && info->Get(key::kPointTraceEnableMultiSel) == u"1") {
        m_multipleSelect->setChecked(true);
        SetMultipleTrace(true, true);
        OpenMultiplePanel();
    }
    // Goes through OnArchChecked, so an arch option that is disabled stays unchecked.
    if (info && info->Get(key::kPointTraceEnableArch) == u"1")
        OnArchChecked(true);
    m_busy = false;
    // A document that is not connected starts the dialog disconnected.
    if (!m_context.document || !m_context.document->IsConnected())
        m_connected = false;
}

CPointTraceDlg::~CPointTraceDlg() {
    Retire(m_context.document);
    // Saves once: SaveSettings sets m_saved, so the destructor saves only if OnClosing never ran.
    // An inert dialog never saves.
    if (!m_saved && !m_inert)
        SaveSettings();
}

void CPointTraceDlg::Warn(const QString& text, QMessageBox::Icon icon) {
    common::Ui().ShowMessage(this, text, QMessageBox::Ok, icon, QMessageBox::NoButton, QString());
}

void CPointTraceDlg::ReadAuxiliaryAxes() {
    if (!m_context.document)
        return;
    auto command = core::CreateCommand(kReadParameter);
    command->Param(QStringLiteral("name")) = QStringLiteral("/ATTRIB/");
    const rc::Result result = m_context.document->ExecuteCommand(command);
    // On failure the message appears over the controller window and m_auxiliary keeps its earlier
    // flags.
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        return;
    }
    m_auxiliary = AuxiliaryAxes(command->replyText, m_robot);
}

// Presence comes from the coordinate text for the current robot. checkAll=true checks every
// present axis; false only unchecks absent ones and leaves the user's checks on present axes. The
// arm and flag fields are usable only when the robot has its own section in that text.
void CPointTraceDlg::ApplyAxisPresence(bool checkAll) {
    const QString coordinates = m_context.CoordinateDataText();
    const bool listed = RobotAxisSection(coordinates, m_robot).has_value();
    m_present = PresentAxes(coordinates, m_robot);
    for (int i = 0; i < kTraceAxes; ++i) {
        m_axisChecks[i]->setEnabled(m_present[i] && !m_multipleSelect->isChecked());
        if (!m_present[i] || checkAll)
            m_axisChecks[i]->setChecked(m_present[i]);
        m_values[i]->setEnabled(m_present[i]);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(m_flagFields[0]), static_cast<QWidget*>(m_flagFields[1]),
          static_cast<QWidget*>(m_armText), static_cast<QWidget*>(m_arm)})
        widget->setEnabled(listed);
}

void CPointTraceDlg::OnTick() {
    // Skipped once closing has begun, so the arch panel is not polled during shutdown.
    if (!m_closing && m_archPanel)
        m_archPanel->CheckPendingUnit();
    if (m_initialising)
        FirstTick();
}

void CPointTraceDlg::FirstTick() {
    QPointer<CPointTraceDlg> self(this);
    // Cleared first: the timer can fire during the nested loops of the message boxes below, and
    // with the flag cleared those ticks do not run FirstTick again.
    m_initialising = false;
    m_busy = true;
    m_initializing->show();
    m_initializing->raise();
    FillPointList();
    if (!self)
        return;
    m_selectPoint->setChecked(true);
    RestoreSettings();
    common::dlg::MessageBoxCheck(
        this, QString(), tr("The robot moves at speed of \"Auto Speed\"."),
        common::dlg::GetMessageCheckValueName(QStringLiteral("PointTraceSpeed")), QMessageBox::Ok,
        QMessageBox::Ok, QMessageBox::Warning);
    if (!self)
        return;
    // "-1" means no point was handed in. It is reset before SetPointNumber so that the handed
    // point applies only once.
    if (m_handedPoint != QLatin1String("-1")) {
        const int point = m_handedPoint.toInt();
        m_handedPoint = QStringLiteral("-1");
        SetPointNumber(point);
        if (!self)
            return;
    }
    // RestoreSettings may have enabled Trace, but an empty point list turns it off again.
    if (m_point->currentText().isEmpty())
        m_trace->setEnabled(false);
    if (m_positionPending) {
        m_positionPending = false;
        ApplyPendingPosition();
    }
    m_initializing->hide();
    // Axis 0 has been visible since BuildControls.
    for (int i = 1; i < kTraceAxes; ++i) {
        m_axisChecks[i]->show();
        m_values[i]->show();
    }
    // Released only at the end, so closing stays refused through the whole first tick.
    m_closeLock.Release();
    m_busy = false;
    UpdateMovementSpeed();
}

// Rebuilds the list from the stored points. An empty store gives one blank item, zero in every
// value, Trace and Add To List disabled, and m_selectedIndex -1. Otherwise the first point is
// selected and its data shown, unless positions are being entered by hand.
void CPointTraceDlg::FillPointList() {
    core::CPnts points;
    m_context.CopyPoints(points);
    m_point->clear();
    if (points.empty()) {
        m_point->addItem(QString());
        m_addToList->setEnabled(false);
        for (QLineEdit* value : m_values)
            value->setText(QStringLiteral("0"));
        m_trace->setEnabled(false);
        m_selectedIndex = -1;
        return;
    }
    for (const auto& [number, point] : points)
        m_point->addItem(QString::number(number));
    m_point->setCurrentIndex(0);
    m_selectedIndex = 0;
    m_addToList->setEnabled(true);
    m_trace->setEnabled(true);
    if (!m_enterMode)
        ShowPointData(m_point->itemText(0));
}

void CPointTraceDlg::RestoreSettings() {
    const auto info = m_context.document ? m_context.document->ConnectionInfo() : nullptr;
    auto get = [&info](int setting) { return info ? info->Get(setting) : QString(); };
    // Saved indexes are clamped, and missing text reads as 0. For example, "7" becomes 2 and ""
    // becomes Absolute.
    m_traceType->setCurrentIndex(std::clamp(get(key::kPointTraceTraceType).toInt(), 0, 2));
    // If the trace type index changed, setting it already fired OnTraceTypeChanged. For a
    // non-absolute type the count is then 2, so a saved 2 becomes 1.
    m_motionType->setCurrentIndex(
        std::clamp(get(key::kPointTraceMotionType).toInt(), 0, m_motionType->count() - 1));
    // Called explicitly for the case where neither index changed and no signal fired.
    OnTraceTypeChanged();
    const bool optionSpeed = get(key::kPointTraceEnableOptSpeed) == u"1";
    m_optionSpeed->setChecked(optionSpeed);
    m_optionSpeedValue->setEnabled(optionSpeed);
    m_optionSpeedSpin->setEnabled(optionSpeed);
    m_optionSpeedValue->setText(get(key::kPointTraceOptSpeedValue));
    UpdateMovementSpeed();
    m_trace->setEnabled(false);
    // Missing or unreadable saved checks give no value, and then every present axis is checked.
    const auto checks = FlagsFromText(get(key::kPointTraceCheckAxis));
    for (int i = 0; i < kTraceAxes; ++i) {
        const bool checked = m_present[i] && (!checks || (*checks)[i]);
        m_axisChecks[i]->setChecked(checked);
        // Trace turns on once any present axis is checked while connected.
        if (checked && m_connected)
            m_trace->setEnabled(true);
    }
    // In multiple mode the axis checks do not matter; the connection alone decides.
    if (m_multipleSelect->isChecked())
        m_trace->setEnabled(m_connected);
}

void CPointTraceDlg::SaveSettings() {
    // Set first, so the destructor does not save a second time.
    m_saved = true;
    if (m_context.document) {
        if (auto info = m_context.document->GetConnectionInfo()) {
            AxisFlags checks{};
            for (int i = 0; i < kTraceAxes; ++i)
                checks[i] = m_axisChecks[i]->isChecked();
            info->Set(key::kPointTraceTraceType, QString::number(m_traceType->currentIndex()));
            info->Set(key::kPointTraceMotionType, QString::number(m_motionType->currentIndex()));
            info->Set(key::kPointTraceEnableOptSpeed, OneZero(m_optionSpeed->isChecked()));
            info->Set(key::kPointTraceOptSpeedValue, m_optionSpeedValue->text());
            info->Set(key::kPointTraceCheckAxis, FlagsText(checks));
            info->Set(key::kPointTraceEnableMultiSel, OneZero(m_multipleSelect->isChecked()));
            info->Set(key::kPointTraceEnableArch, OneZero(m_archOption->isChecked()));
            // Changes reach the document only through this write-back.
            m_context.document->SetConnectionInfo(info);
        }
    }
    if (m_multiplePanel)
        m_multiplePanel->SaveSettings();
    if (m_archPanel)
        m_archPanel->SaveSettings();
}

void CPointTraceDlg::OnTraceTypeChanged() {
    const bool absolute = m_traceType->currentIndex() == 0;
    // Circular interpolation exists only for Absolute. When leaving Absolute, a selected circular
    // motion is first moved to Point To Point, then the item is removed.
    if (absolute && m_motionType->count() < 3) {
        m_motionType->addItem(tr("Circular Interpolation"));
    } else if (!absolute && m_motionType->count() >= 3) {
        if (m_motionType->currentIndex() == 2)
            m_motionType->setCurrentIndex(0);
        m_motionType->removeItem(2);
    }
    // Arch movement is possible only for absolute point-to-point.
    const bool arch = absolute && m_motionType->currentIndex() == 0;
    m_archOption->setEnabled(arch);
    if (m_archPanel) {
        m_archPanel->SetArchEnabled(arch);
        if (arch) {
            m_archPanel->EnableFields();
        } else {
            m_archOption->setChecked(false);
            m_archPanel->SetArchChecked(false);
            m_archPanel->DisableFields();
        }
    }
    // Also covers the case where no arch panel exists.
    if (!arch)
        m_archOption->setChecked(false);
    // The multiple panel's own move option follows the same condition.
    if (m_multiplePanel)
        m_multiplePanel->SetMoveJEnabled(arch);
}

void CPointTraceDlg::UpdateMovementSpeed() {
    // Returns while m_initialising is set, so calls made before the first tick leave the label
    // unchanged.
    if (m_initialising)
        return;
    m_movementSpeed->setText(MovementSpeedText(
        m_context.AutoSpeedText(), m_optionSpeed->isChecked(), m_optionSpeedValue->text()));
}

bool CPointTraceDlg::OnWindowMessage(platform::WindowMessage& message) {
    if (m_inert)
        return false;
    // Motion-end messages are taken first and always consumed.
    if (const auto result = m_motion.Take(message)) {
        message.setResult(0);
        OnMotionEnd(*result);
        return true;
    }
    switch (message.message()) {
        case common::frame::msg::kRobotChanged: {
            const int robot = static_cast<int>(message.wParam());
            // An out-of-range robot here keeps the current one instead of falling back to 1.
            m_robot = robot >= 1 && robot <= 4 ? robot : m_robot;
            // A robot change re-checks every present axis of the new robot.
            ApplyAxisPresence(true);
            UpdateMovementSpeed();
            setWindowTitle(tr("PointTrace (Robot%1)").arg(m_robot));
            break;
        }
        case common::frame::msg::kPointsChanged: {
            m_busy = true;
            QPointer<CPointTraceDlg> self(this);
            FillPointList();
            // Refilling can show a message that destroys the dialog. The message is still reported
            // handled, without touching members.
            if (!self)
                return true;
            // In enter mode a typed position can be traced without a point, so the button is left
            // alone.
            if (!m_enterMode && m_point->currentText().isEmpty())
                m_trace->setEnabled(false);
            m_busy = false;
            break;
        }
        case common::frame::msg::kAutoSpeedApplied:
            UpdateMovementSpeed();
            break;
        case common::frame::msg::kConnectionLost:
            OnConnectionLost();
            break;
        case common::frame::msg::kConfigurationReread:
            // A reread means connected and ready again. checkAll=false keeps the checks the user
            // set on present axes.
            m_connected = true;
            m_ready = true;
            if (m_multiplePanel)
                m_multiplePanel->SetListEnabled(true);
            m_trace->setEnabled(true);
            ApplyAxisPresence(false);
            break;
        case common::frame::msg::kConfigurationReloaded:
            ApplyAxisPresence(false);
            break;
        default:
            // Unhandled messages pass on with no result set.
            return false;
    }
    message.setResult(0);
    return true;
}

bool CPointTraceDlg::IsCloseRefused() const {
    // No close while a command or a motion runs, nor before the first tick.
    return !m_inert && (m_busy || m_initialising);
}

void CPointTraceDlg::OnClosing() {
    // m_closing stops OnTick from polling the arch panel from here on.
    m_closing = true;
    if (!m_inert)
        SaveSettings();
}

}  // namespace gui::zan::dlg
