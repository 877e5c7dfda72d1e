/*
 * Lets the user trace the selected robot's grippers: move them to a stored point or to typed
 * positions, or hold, open or close them. The constructor builds the form, reads the GRPRBT
 * parameter into m_groupRobots to learn which robot owns each gripper, and copies the window's
 * points; if the read fails it sets m_failed and stops. OnTrace packs the widgets into a
 * GripperTraceInput, turns it into a command with GripperTraceCommand, and starts it through
 * m_motion while the controls and m_closeLock are locked. OnWindowMessage picks out the end with
 * m_motion.Take, hands it to OnTraceEnd, and follows the window's robot, point, speed, connection
 * and configuration notices.
 */
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"

#include "core/commandids.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/appicons.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/numberedits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::widget::CNumberEdit2;

constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
// Key of the parameter category that LoadGroupRobots searches for the GRPRBT item after the read
// command has run.
constexpr int kReadByName = -1;

// A drop-down with a clamping number field inside.
QComboBox* NumberCombo(QWidget* parent, const QString& name, int low, int high,
                       const QStringList& entries, const QString& selected) {
    // The combo is editable, and NoInsert keeps typed values out of the list. The CNumberEdit2
    // line edit holds typed input to [low, high] with three digits. If `selected` is not among
    // `entries`, indexOf gives -1 and nothing is selected. For the speed combo, "20" is at index 3
    // of {"1", "5", "10", "20", "50", "100"}.
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto* edit = new CNumberEdit2(combo);
    edit->SetIntegerMode(true);
    edit->SetIntRange(low, high);
    edit->SetIntWidth(3);
    combo->setLineEdit(edit);
    combo->addItems(entries);
    combo->setCurrentIndex(static_cast<int>(entries.indexOf(selected)));
    combo->setMinimumWidth(70);
    return combo;
}

}  // namespace

// m_closeLock is built from the frame so that SetControlsEnabled can hold the window's close while
// a trace runs.
CZanGripperTraceDlg::CZanGripperTraceDlg(OperationWindow context, QWidget* parent)
    : COperationDialog(parent),
      m_context(std::move(context)),
      m_closeLock(this, m_context.frame.data()) {
    setObjectName(QStringLiteral("gripperTraceDialog"));
    setWindowIcon(common::ApplicationIcon());

    m_traceType = new QComboBox(this);
    m_traceType->setObjectName(QStringLiteral("traceType"));
    m_motionType = new QComboBox(this);
    m_motionType->setObjectName(QStringLiteral("motionType"));
    m_selectPoint = new QRadioButton(tr("Select Point"), this);
    m_selectPoint->setObjectName(QStringLiteral("selectPoint"));
    m_enterPoint = new QRadioButton(tr("Enter Point"), this);
    m_enterPoint->setObjectName(QStringLiteral("enterPoint"));
    m_point = new QComboBox(this);
    m_point->setObjectName(QStringLiteral("point"));
    m_point->setMinimumWidth(80);
    m_mm = new QRadioButton(QStringLiteral("mm"), this);
    m_mm->setObjectName(QStringLiteral("mm"));
    m_pulse = new QRadioButton(tr("pulse"), this);
    m_pulse->setObjectName(QStringLiteral("pulse"));
    // All four radio buttons share this parent and would otherwise form one auto-exclusive set.
    // Two button groups keep the unit pair (mm/pulse) and the mode pair (select/enter) exclusive
    // each on its own.
    auto* units = new QButtonGroup(this);
    units->addButton(m_mm);
    units->addButton(m_pulse);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_selectPoint);
    modes->addButton(m_enterPoint);

    auto* grippers = new QGroupBox(this);
    auto* gripperGrid = new QGridLayout(grippers);
    // Each gripper gets a check box G1, G2, … and a position edit. Both ranges are set here, and
    // ShowPointValues or OnUnitChanged later picks real (mm) or integer (pulse) mode. Clicking a
    // box calls OnGroupChecked again, which decides whether Trace is enabled.
    for (int g = 0; g < kGripperCount; ++g) {
        m_groups[g] = new QCheckBox(QStringLiteral("G%1").arg(g + 1), grippers);
        m_groups[g]->setObjectName(QStringLiteral("group%1").arg(g + 1));
        m_positions[g] = new CNumberEdit2(grippers);
        m_positions[g]->setObjectName(QStringLiteral("position%1").arg(g + 1));
        m_positions[g]->SetRealRange(-9999.0, 9999.0);
        m_positions[g]->SetIntRange(-999999999, 999999999);
        m_positions[g]->setMinimumWidth(90);
        gripperGrid->addWidget(m_groups[g], g, 0);
        gripperGrid->addWidget(m_positions[g], g, 1);
        connect(m_groups[g], &QCheckBox::clicked, this, &CZanGripperTraceDlg::OnGroupChecked);
    }

    m_speedOn = new QCheckBox(QStringLiteral("SPEED"), this);
    m_speedOn->setObjectName(QStringLiteral("speedOn"));
    // Speed takes 1 to 100 with 20 as the default, and torque 30 to 100 with 50 as the default.
    // Each combo stays enabled only while its SPEED or TORQUE check is on.
    m_speed = NumberCombo(this, QStringLiteral("speed"), 1, 100,
                          {"1", "5", "10", "20", "50", "100"}, QStringLiteral("20"));
    m_torqueOn = new QCheckBox(QStringLiteral("TORQUE"), this);
    m_torqueOn->setObjectName(QStringLiteral("torqueOn"));
    m_torque = NumberCombo(this, QStringLiteral("torque"), 30, 100, {"30", "50", "75", "100"},
                           QStringLiteral("50"));
    m_movementSpeed = new QLabel(this);
    m_movementSpeed->setObjectName(QStringLiteral("movementSpeed"));
    m_movementSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_trace = new QPushButton(common::OwnIcon("trace-run"), tr("Trace"), this);
    m_trace->setObjectName(QStringLiteral("trace"));
    m_stop = new QPushButton(common::OwnIcon("trace-stop"), tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    for (QPushButton* button : {m_trace, m_stop}) {
        button->setIconSize(QSize(24, 24));
        button->setMinimumSize(110, 40);
        button->setAutoDefault(false);
    }
    // Trace and Stop share one place in the layout. Only one of them shows at a time: Stop while a
    // trace runs, Trace otherwise.
    m_stop->hide();

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Trace Type :"), this), 0, 0);
    form->addWidget(m_traceType, 0, 1, 1, 2);
    form->addWidget(new QLabel(tr("Motion Type :"), this), 1, 0);
    form->addWidget(m_motionType, 1, 1, 1, 2);
    form->addWidget(m_selectPoint, 2, 0);
    form->addWidget(new QLabel(tr("P :"), this), 2, 1, Qt::AlignRight);
    form->addWidget(m_point, 2, 2);
    form->addWidget(m_enterPoint, 3, 0);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(m_mm);
    unitRow->addWidget(m_pulse);
    form->addLayout(unitRow, 3, 1, 1, 2);
    form->addWidget(grippers, 4, 0, 1, 3);
    form->addWidget(m_speedOn, 5, 0);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_speed);
    speedRow->addWidget(new QLabel(QStringLiteral("%"), this));
    form->addLayout(speedRow, 5, 1, 1, 2);
    form->addWidget(m_torqueOn, 6, 0);
    auto* torqueRow = new QHBoxLayout;
    torqueRow->addWidget(m_torque);
    torqueRow->addWidget(new QLabel(QStringLiteral("%"), this));
    form->addLayout(torqueRow, 6, 1, 1, 2);
    form->addWidget(new QLabel(tr("Movement Speed :"), this), 7, 0);
    auto* movementRow = new QHBoxLayout;
    movementRow->addWidget(m_movementSpeed);
    movementRow->addWidget(new QLabel(QStringLiteral("%"), this));
    form->addLayout(movementRow, 7, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_trace);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // `activated` fires only on user choices. OnTraceTypeChanged can therefore clear and refill
    // the motion list without calling these handlers back.
    connect(m_traceType, &QComboBox::activated, this, &CZanGripperTraceDlg::OnTraceTypeChanged);
    connect(m_motionType, &QComboBox::activated, this, &CZanGripperTraceDlg::OnMotionTypeChanged);
    connect(m_selectPoint, &QRadioButton::clicked, this, &CZanGripperTraceDlg::OnSelectPoint);
    connect(m_enterPoint, &QRadioButton::clicked, this, &CZanGripperTraceDlg::OnEnterPoint);
    // LoadPoints blocks this signal while it refills the list, so the point values are shown once,
    // by the caller, after the list is complete.
    connect(m_point, &QComboBox::currentIndexChanged, this, &CZanGripperTraceDlg::ShowPointValues);
    connect(m_mm, &QRadioButton::clicked, this, &CZanGripperTraceDlg::OnUnitChanged);
    connect(m_pulse, &QRadioButton::clicked, this, &CZanGripperTraceDlg::OnUnitChanged);
    connect(m_speedOn, &QCheckBox::clicked, this, [this](bool on) {
        m_speed->setEnabled(on);
        UpdateMovementSpeed();
    });
    // Both the chosen entry and typed text update the movement speed label.
    connect(m_speed, &QComboBox::currentIndexChanged, this,
            &CZanGripperTraceDlg::UpdateMovementSpeed);
    connect(m_speed, &QComboBox::editTextChanged, this, &CZanGripperTraceDlg::UpdateMovementSpeed);
    connect(m_torqueOn, &QCheckBox::clicked, m_torque, &QWidget::setEnabled);
    connect(m_trace, &QPushButton::clicked, this, &CZanGripperTraceDlg::OnTrace);
    connect(m_stop, &QPushButton::clicked, this, &CZanGripperTraceDlg::OnStop);

    // LoadGroupRobots can show a result message and LoadPoints runs a wait scope; the dialog may
    // be deleted during either. The QPointer shows whether it still exists. A failed read sets
    // m_failed, which Failed() reports.
    QPointer<CZanGripperTraceDlg> self(this);
    if (!LoadGroupRobots() || !self) {
        m_failed = true;
        return;
    }
    UpdateGroupChecks();
    m_traceType->addItems({tr("Absolute"), tr("Incremental")});
    m_traceType->setCurrentIndex(0);
    // Fills the motion types for Absolute and applies their rules for torque, point choice and
    // positions.
    OnTraceTypeChanged();
    for (CNumberEdit2* position : m_positions) {
        position->SetRealFormat(4, 3);
        position->SetIntWidth(7);
    }
    LoadPoints();
    if (!self)
        return;
    // Starts in point-select mode, which shows the first point's values in the position edits.
    m_selectPoint->setChecked(true);
    OnSelectPoint();
    m_speed->setEnabled(m_speedOn->isChecked());
    UpdateMovementSpeed();
    m_torque->setEnabled(m_torqueOn->isChecked());
    // UpdateGroupChecks has just checked the available grippers, so Trace is enabled if any exists
    // and the connection is up.
    OnGroupChecked();
    UpdateTitle();
    // Shows the auto speed notice through MessageBoxCheck, keyed by the GripperPointTraceSpeed
    // check value name.
    common::dlg::MessageBoxCheck(
        this, common::AppCaption(), tr("The gripper moves at speed of \"\"Auto Speed\"\"."),
        common::dlg::GetMessageCheckValueName(QStringLiteral("GripperPointTraceSpeed")),
        QMessageBox::Ok, QMessageBox::Ok);
}

CZanGripperTraceDlg::~CZanGripperTraceDlg() {
    Retire(m_context.document);
}

void CZanGripperTraceDlg::UpdateTitle() {
    setWindowTitle(tr("Gripper Point Trace (Robot %1)").arg(m_context.SelectedRobot()));
}

void CZanGripperTraceDlg::Warn(const QString& text) {
    common::Ui().ShowMessage(this, text, QMessageBox::Ok, QMessageBox::Warning,
                             QMessageBox::NoButton, QString());
}

// `gripper` is 1-based and must lie in 1..kGripperCount. A gripper is available only when GRPRBT
// assigns it to the selected robot and the window reports it fitted. With m_groupRobots {1, 2, …}
// and robot 2 selected, only gripper 2 can pass, and only if HasGripper(2) holds.
bool CZanGripperTraceDlg::IsAvailable(int gripper) const {
    return m_groupRobots[static_cast<std::size_t>(gripper - 1)] == m_context.SelectedRobot() &&
           m_context.HasGripper(gripper);
}

// Returns false without a document, or when the read command fails; in that case every assignment
// is zeroed and the result is shown. A data manager that is not a ZanDataManager leaves
// m_groupRobots unchanged and still counts as success.
bool CZanGripperTraceDlg::LoadGroupRobots() {
    if (!m_context.document)
        return false;
    auto command = core::CreateCommand(kReadParameter);
    command->Param(QStringLiteral("name")) = QStringLiteral("/GRPRBT/");
    const rc::Result result = m_context.document->ExecuteCommand(command);
    if (result != rc::kOk) {
        m_groupRobots = {};
        common::ShowResultMessage(m_context.window, result);
        return false;
    }
    auto* store = dynamic_cast<core::zan::ZanDataManager*>(m_context.document->DataManager().get());
    if (!store)
        return true;
    core::zan::CPrms parameters;
    store->GetPrms(parameters);
    // Only the first GRPRBT item that has values is used. The leading numbers of its first value
    // fill m_groupRobots in order, gripper 1 first.
    if (const core::zan::CPrmsCate* category = parameters.Find(kReadByName)) {
        for (const core::zan::CPrmsItem& item : category->items) {
            if (item.bareName != QLatin1String("GRPRBT") || item.values.isEmpty())
                continue;
            const std::vector<int> robots = LeadingValues(item.values.first().second);
            for (std::size_t g = 0; g < robots.size(); ++g)
                m_groupRobots[g] = robots[g];
            break;
        }
    }
    return true;
}

// Resets the user's choices: exactly the available grippers end up checked and enabled with their
// position edits. It runs on open, on a robot change and after a configuration reload.
void CZanGripperTraceDlg::UpdateGroupChecks() {
    for (int g = 0; g < kGripperCount; ++g) {
        const bool available = IsAvailable(g + 1);
        m_groups[g]->setChecked(available);
        m_groups[g]->setEnabled(available);
        m_positions[g]->setEnabled(available);
    }
}

// The inner block ends the wait scope before the combo is touched. Each item's text is the point
// number, which ShowPointValues parses back to look the point up. The first point is selected, but
// because signals are blocked the caller must show its values.
void CZanGripperTraceDlg::LoadPoints() {
    {
        common::CommandWaitScope wait(this, m_context.document, tr("Please wait..."), QString());
        m_context.CopyPoints(m_points);
    }
    const QSignalBlocker block(m_point);
    m_point->clear();
    for (const auto& [number, point] : m_points)
        m_point->addItem(QString::number(number));
    if (m_point->count() > 0)
        m_point->setCurrentIndex(0);
}

// With no selection, or a number missing from m_points, every position edit is cleared. Otherwise
// the point's unit sets the radios and the edit mode, and axis g goes to gripper g+1. Pulse values
// are clamped to the int range before display, so 3e9 shows as 2147483647.
void CZanGripperTraceDlg::ShowPointValues() {
    const core::CPnt* found =
        m_point->currentIndex() < 0 ? nullptr : m_points.Find(m_point->currentText().toInt());
    if (!found) {
        for (CNumberEdit2* position : m_positions)
            position->clear();
        return;
    }
    const core::CPnt& point = *found;
    m_mm->setChecked(point.mm);
    m_pulse->setChecked(!point.mm);
    for (int g = 0; g < kGripperCount; ++g) {
        m_positions[g]->SetIntegerMode(!point.mm);
        const double value = point.axis[static_cast<std::size_t>(g)];
        if (point.mm)
            m_positions[g]->SetReal(value);
        else
            m_positions[g]->SetInt(
                static_cast<int>(std::clamp(value, -2147483647.0, 2147483647.0)));
    }
}

// Select mode: the point list drives the edits, which become read-only, and the unit comes from
// the point, so the unit radios are locked.
void CZanGripperTraceDlg::OnSelectPoint() {
    m_point->setEnabled(true);
    m_mm->setEnabled(false);
    m_pulse->setEnabled(false);
    for (CNumberEdit2* position : m_positions)
        position->setReadOnly(true);
    ShowPointValues();
}

// Enter mode keeps whatever the edits last showed and makes them writable. If no point ever set a
// unit, mm is chosen, so exactly one radio is checked before OnUnitChanged reads it.
void CZanGripperTraceDlg::OnEnterPoint() {
    m_point->setEnabled(false);
    m_mm->setEnabled(true);
    m_pulse->setEnabled(true);
    if (!m_mm->isChecked() && !m_pulse->isChecked())
        m_mm->setChecked(true);
    for (CNumberEdit2* position : m_positions)
        position->setReadOnly(false);
    OnUnitChanged();
}

// Pulse means integer mode and mm means real mode. Only edits whose mode differs are switched.
void CZanGripperTraceDlg::OnUnitChanged() {
    const bool integer = !m_mm->isChecked();
    for (CNumberEdit2* position : m_positions) {
        if (position->IsIntegerMode() != integer)
            position->SetIntegerMode(integer);
    }
}

// Absolute (index 0) offers DRIVE, HOLD, OPEN and CLOSE, while Incremental offers only DRIVE and
// HOLD. Rebuilding the list always resets the motion to kMotionDrive.
void CZanGripperTraceDlg::OnTraceTypeChanged() {
    m_motionType->clear();
    m_motionType->addItems({QStringLiteral("DRIVE"), QStringLiteral("HOLD")});
    if (m_traceType->currentIndex() == 0)
        m_motionType->addItems({QStringLiteral("OPEN"), QStringLiteral("CLOSE")});
    m_motionType->setCurrentIndex(kMotionDrive);
    OnMotionTypeChanged();
}

// Torque is allowed for every motion except DRIVE. Points and positions are allowed for every
// motion except OPEN and CLOSE.
void CZanGripperTraceDlg::OnMotionTypeChanged() {
    const int motion = m_motionType->currentIndex();
    const bool torque = motion != kMotionDrive;
    const bool point = motion != kMotionOpen && motion != kMotionClose;
    m_torqueOn->setEnabled(torque);
    // The check is cleared as well as disabled, because OnTrace reads torqueOn from the box
    // whether it is enabled or not.
    if (!torque)
        m_torqueOn->setChecked(false);
    m_torque->setEnabled(torque && m_torqueOn->isChecked());
    m_selectPoint->setEnabled(point);
    m_enterPoint->setEnabled(point);
    // Ends up enabling m_point only when select mode is on. Positions stay off for unavailable
    // grippers even when the motion takes a point.
    m_point->setEnabled(point && m_selectPoint->isChecked());
    for (int g = 0; g < kGripperCount; ++g)
        m_positions[g]->setEnabled(point && IsAvailable(g + 1));
}

void CZanGripperTraceDlg::OnGroupChecked() {
    bool any = false;
    for (QCheckBox* group : m_groups)
        any = any || group->isChecked();
    // Trace needs at least one checked gripper and a live connection; kConnectionLost clears
    // m_connected.
    m_trace->setEnabled(any && m_connected);
}

// Reads the speed from the combo's text, either the chosen entry or typed digits; text that is not
// a number reads as 0. GripperMovementSpeed combines it with the window's auto speed and the SPEED
// check to produce the label text.
void CZanGripperTraceDlg::UpdateMovementSpeed() {
    const int speed = m_speed->currentIndex() >= 0 ? m_speed->currentText().toInt()
                                                   : m_speed->lineEdit()->text().toInt();
    m_movementSpeed->setText(
        GripperMovementSpeed(m_context.AutoSpeedText().toInt(), m_speedOn->isChecked(), speed));
}

// In select mode only a chosen point is required. In enter mode every checked gripper needs a
// position, while unchecked ones may stay empty; for example, G1 checked with an empty edit warns
// and blocks the trace.
bool CZanGripperTraceDlg::CheckInput() {
    if (m_selectPoint->isChecked()) {
        if (m_point->currentIndex() < 0) {
            Warn(tr("Point is no selection."));
            return false;
        }
        return true;
    }
    for (int g = 0; g < kGripperCount; ++g) {
        if (m_groups[g]->isChecked() && m_positions[g]->text().isEmpty()) {
            Warn(tr("Position has not been entered."));
            return false;
        }
    }
    return true;
}

// Speed and torque are passed as combo text even when their checks are off; the speedOn and
// torqueOn flags carry that choice. If GripperTraceCommand returns nothing, the form stays as it
// was.
void CZanGripperTraceDlg::OnTrace() {
    if (!CheckInput() || !m_context.document)
        return;
    GripperTraceInput input;
    input.incremental = m_traceType->currentIndex() == 1;
    input.motion = m_motionType->currentIndex();
    input.selectPoint = m_selectPoint->isChecked();
    input.point = m_point->currentText();
    for (int g = 0; g < kGripperCount; ++g) {
        input.checked[g] = m_groups[g]->isChecked();
        input.positions[g] = m_positions[g]->text();
    }
    input.speedOn = m_speedOn->isChecked();
    input.speed = m_speed->currentText();
    input.torqueOn = m_torqueOn->isChecked();
    input.torque = m_torque->currentText();
    const auto planned = GripperTraceCommand(input);
    if (!planned)
        return;
    // The form is locked before Run so that it stays locked for the whole motion.
    m_stop->show();
    m_trace->hide();
    SetControlsEnabled(false);
    auto command = core::CreateCommand(planned->id);
    command->arguments = planned->arguments;
    QPointer<CZanGripperTraceDlg> self(this);
    const auto document = m_context.document;
    const auto start = m_motion.Run(*document, command, common::frame::msg::kTraceEnded);
    // Unless Run reports kFailed, the dialog waits for the trace-end message. On kFailed it shows
    // the result and then restores the idle form, if the dialog still exists after the message.
    if (!self || start != common::dlg::MotionEnd::Start::kFailed)
        return;
    common::ShowResultMessage(m_context.window, m_motion.LastResult());
    if (!self)
        return;
    m_trace->show();
    m_stop->hide();
    SetControlsEnabled(true);
}

// A failing result is shown first; the dialog may be deleted while that message is open. Then the
// form returns to idle with focus on Trace, ready for another run.
void CZanGripperTraceDlg::OnTraceEnd(rc::Result result) {
    QPointer<CZanGripperTraceDlg> self(this);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
    }
    SetControlsEnabled(true);
    m_trace->show();
    m_stop->hide();
    m_trace->setFocus();
}

// Only asks the motion to stop. OnStop itself does not restore the controls.
void CZanGripperTraceDlg::OnStop() {
    if (!m_context.document)
        return;
    const rc::Result result = common::dlg::MotionEnd::Stop(*m_context.document);
    if (result != rc::kOk)
        common::ShowResultMessage(m_context.window, result);
}

// m_idle follows the state IsIdle reports. The close lock is taken only once, so a repeated
// disable does not lock twice.
void CZanGripperTraceDlg::SetControlsEnabled(bool enable) {
    m_idle = enable;
    if (enable)
        m_closeLock.Release();
    else if (!m_closeLock.IsHeld())
        m_closeLock.Lock();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_speedOn), static_cast<QWidget*>(m_speed),
          static_cast<QWidget*>(m_traceType), static_cast<QWidget*>(m_motionType)})
        widget->setEnabled(enable);
    // Re-enabling works out each control from the current choices rather than turning everything
    // on. The mode handlers run before OnMotionTypeChanged so that OPEN and CLOSE can switch off
    // the point list and positions that the mode handlers just enabled.
    if (enable) {
        m_speed->setEnabled(m_speedOn->isChecked());
        for (int g = 0; g < kGripperCount; ++g)
            m_groups[g]->setEnabled(IsAvailable(g + 1));
        if (m_enterPoint->isChecked())
            OnEnterPoint();
        else
            OnSelectPoint();
        OnMotionTypeChanged();
        return;
    }
    // While busy, every choice is off. Stop is not in these lists and stays usable.
    for (QWidget* widget : {static_cast<QWidget*>(m_mm), static_cast<QWidget*>(m_pulse),
                            static_cast<QWidget*>(m_torqueOn), static_cast<QWidget*>(m_torque),
                            static_cast<QWidget*>(m_selectPoint), static_cast<QWidget*>(m_point),
                            static_cast<QWidget*>(m_enterPoint)})
        widget->setEnabled(false);
    for (int g = 0; g < kGripperCount; ++g) {
        m_groups[g]->setEnabled(false);
        m_positions[g]->setEnabled(false);
    }
}

bool CZanGripperTraceDlg::OnWindowMessage(platform::WindowMessage& message) {
    QPointer<CZanGripperTraceDlg> self(this);
    // A trace end is handled before any notice, and its result goes to OnTraceEnd.
    if (const auto result = m_motion.Take(message)) {
        message.setResult(0);
        OnTraceEnd(*result);
        return true;
    }
    switch (message.message()) {
        // A new robot changes which grippers are available, so the checks and the Trace state are
        // recomputed for it.
        case common::frame::msg::kRobotChanged:
            UpdateTitle();
            UpdateMovementSpeed();
            UpdateGroupChecks();
            OnGroupChecked();
            break;
        case common::frame::msg::kAutoSpeedApplied:
            UpdateMovementSpeed();
            break;
        case common::frame::msg::kPointsChanged:
            // LoadPoints runs a wait scope that may let the dialog be deleted. Values are shown
            // again only in select mode, because enter mode keeps the typed positions.
            LoadPoints();
            if (self && m_selectPoint->isChecked())
                ShowPointValues();
            break;
        case common::frame::msg::kConnectionLost:
            // With m_connected false, OnGroupChecked keeps Trace disabled until a configuration
            // reload sets it true again. The form goes back to idle with Trace shown but disabled.
            m_connected = false;
            m_trace->show();
            m_trace->setEnabled(false);
            m_stop->hide();
            SetControlsEnabled(true);
            m_trace->setEnabled(false);
            break;
        case common::frame::msg::kConfigurationReread:
        case common::frame::msg::kConfigurationReloaded:
            // Rereads the gripper owners and the points, then marks the connection live and
            // restores the idle form with Trace enabled as OnGroupChecked allows.
            LoadGroupRobots();
            if (!self)
                return true;
            UpdateMovementSpeed();
            UpdateGroupChecks();
            LoadPoints();
            if (!self)
                return true;
            m_connected = true;
            if (m_enterPoint->isChecked())
                OnEnterPoint();
            else
                OnSelectPoint();
            OnGroupChecked();
            m_trace->show();
            m_stop->hide();
            SetControlsEnabled(true);
            OnGroupChecked();
            break;
        default:
            return false;
    }
    // Messages that are handled return true; the result is set only if the dialog still exists.
    // Unknown messages return false.
    if (self)
        message.setResult(0);
    return true;
}

}  // namespace gui::zan::dlg
