/*
 * Origin-return dialog with one row for all grippers and one row per gripper. Each row has a lamp,
 * an order label and a Perform button that turns into Stop while its return runs. When a gripper
 * exists, the constructor queries the origin state once and loads the order parameter. Success
 * starts a timer and a cyclic subscription, and each tick then repaints the lamps from the state
 * stored in the data manager. Perform hands the origin command to m_motion and locks closing until
 * the end arrives as a window message. OnWindowMessage routes that message to OnOriginEnd, along
 * with the connection, configuration and parameter notices.
 */
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/appicons.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/circleledstatic.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace gui::zan::dlg {

namespace {

// Interval in milliseconds of the lamp poll in OnTick.
constexpr int kTimerMs = 100;
// Parameter category that holds GORGORD.
constexpr int kOrderCategory = 6;

}  // namespace

CZanGripperOriginDlg::CZanGripperOriginDlg(OperationWindow context, QWidget* parent)
    : COperationDialog(parent),
      m_context(std::move(context)),
      m_closeLock(this, m_context.frame.data()),
      m_cyclic(m_context.document) {
    setObjectName(QStringLiteral("gripperOriginDialog"));
    setWindowTitle(tr("Origin - Gripper"));
    setWindowIcon(common::ApplicationIcon());

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Status"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Order"), this), 0, 2, Qt::AlignCenter);
    for (int row = 0; row < kRows; ++row) {
        const QString name = row == 0 ? tr("All") : QStringLiteral("G%1").arg(row);
        grid->addWidget(new QLabel(name, this), row + 1, 0);
        m_lamps[row] = new common::widget::CCircleLEDStatic(this);
        m_lamps[row]->setObjectName(QStringLiteral("lamp%1").arg(row));
        m_lamps[row]->setFixedSize(18, 16);
        m_lamps[row]->SetLit(false);
        grid->addWidget(m_lamps[row], row + 1, 1, Qt::AlignCenter);
        if (row > 0) {
            m_order[row - 1] = new QLabel(this);
            m_order[row - 1]->setObjectName(QStringLiteral("order%1").arg(row));
            m_order[row - 1]->setAlignment(Qt::AlignCenter);
            m_order[row - 1]->setMinimumWidth(40);
            grid->addWidget(m_order[row - 1], row + 1, 2);
        }
        m_perform[row] = new QPushButton(common::OwnIcon("trace-run"), tr("Perform"), this);
        m_perform[row]->setObjectName(QStringLiteral("perform%1").arg(row));
        // Perform stays disabled until UpdateButtons knows which grippers exist. Stop and Perform
        // share one grid cell and are swapped with show and hide.
        m_perform[row]->setEnabled(false);
        m_stop[row] = new QPushButton(common::OwnIcon("trace-stop"), tr("Stop"), this);
        m_stop[row]->setObjectName(QStringLiteral("stop%1").arg(row));
        m_stop[row]->hide();
        for (QPushButton* button : {m_perform[row], m_stop[row]}) {
            button->setAutoDefault(false);
            button->setMinimumWidth(90);
            grid->addWidget(button, row + 1, 3);
        }
        connect(m_perform[row], &QPushButton::clicked, this, [this, row] { OnPerform(row); });
        connect(m_stop[row], &QPushButton::clicked, this, &CZanGripperOriginDlg::OnStop);
    }

    // With no gripper, the dialog opens without reads or monitoring, and every Perform stays
    // disabled.
    if (AnyGripper()) {
        QPointer<CZanGripperOriginDlg> self(this);
        // A failed query or order read marks the dialog so the caller does not show it;
        // m_monitoring then stays false.
        if (!QueryOrigin() || !self || !LoadOrder()) {
            m_failed = true;
            return;
        }
        StartMonitoring();
        UpdateButtons();
    }
    m_monitoring = true;
}

CZanGripperOriginDlg::~CZanGripperOriginDlg() {
    Retire(m_context.document);
    StopMonitoring();
}

bool CZanGripperOriginDlg::AnyGripper() const {
    for (int g = 1; g <= kGripperCount; ++g) {
        if (m_context.HasGripper(g))
            return true;
    }
    return false;
}

bool CZanGripperOriginDlg::IsLit(int row) const {
    // A lamp counts as lit when its shown colour equals its lit colour.
    return m_lamps[static_cast<std::size_t>(row)]->ShownColor() ==
           m_lamps[static_cast<std::size_t>(row)]->LitColor();
}

QString CZanGripperOriginDlg::OrderText(int gripper) const {
    // gripper is 1-based, G1 to G4.
    return m_order[static_cast<std::size_t>(gripper - 1)]->text();
}

void CZanGripperOriginDlg::StartMonitoring() {
    StartTimer(kTimerMs);
    // The subscription is started only when it is not running yet, so a restart after a
    // configuration reload does not add a second one.
    if (!m_cyclic.IsStarted(kOriginCyclic))
        m_cyclic.Start(kOriginCyclic);
}

void CZanGripperOriginDlg::StopMonitoring() {
    StopTimer();
    m_cyclic.StopAll();
}

bool CZanGripperOriginDlg::QueryOrigin() {
    // Without a document, the query counts as failed.
    if (!m_context.document)
        return false;
    auto command = core::CreateCommand(gripcmd::kQueryOrigin);
    QPointer<CZanGripperOriginDlg> self(this);
    const rc::Result result = m_context.document->ExecuteCommand(command);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        return false;
    }
    // The reply is shown only if the dialog survived the command; the query still counts as a
    // success.
    if (self)
        ShowOriginState(command->replyText);
    return true;
}

void CZanGripperOriginDlg::ShowOriginState(const QString& text) {
    const auto lamps = OriginLampStates(text);
    for (int row = 0; row < kRows; ++row) {
        const auto& state = lamps[static_cast<std::size_t>(row)];
        // Only lamps that the text reaches and whose state changed are repainted. The rest keep
        // their last state.
        if (state && IsLit(row) != *state) {
            m_lamps[row]->SetLit(*state);
            m_lamps[row]->update();
        }
    }
}

bool CZanGripperOriginDlg::LoadOrder() {
    core::zan::CPrmsItem item;
    // A missing GORGORD fails the opening reads. An item with no value empties all order labels.
    if (!m_context.ParameterValue(QStringLiteral("GORGORD"), kOrderCategory, item))
        return false;
    const QString value = item.values.isEmpty() ? QString() : item.values.first().second;
    const auto order = GripperOrderTexts(value);
    for (int g = 0; g < kGripperCount; ++g)
        m_order[g]->setText(order[static_cast<std::size_t>(g)]);
    return true;
}

void CZanGripperOriginDlg::UpdateButtons() {
    const bool any = AnyGripper();
    for (int row = 0; row < kRows; ++row) {
        // The All row needs any gripper, and row g needs gripper g. All Stop buttons are hidden.
        m_perform[row]->setEnabled(row == 0 ? any : m_context.HasGripper(row));
        m_perform[row]->show();
        m_stop[row]->hide();
    }
}

void CZanGripperOriginDlg::ShowOnlyRunning(int running) {
    // Every other row gets a disabled Perform, so only the running row's Stop can be pressed.
    for (int row = 0; row < kRows; ++row) {
        if (row == running)
            continue;
        m_perform[row]->show();
        m_perform[row]->setEnabled(false);
        m_stop[row]->hide();
    }
}

void CZanGripperOriginDlg::OnPerform(int row) {
    if (!m_context.document)
        return;
    auto command = core::CreateCommand(gripcmd::kOrigin);
    m_stop[row]->show();
    m_perform[row]->hide();
    ShowOnlyRunning(row);
    // Row 0 sends no grpno and so addresses all grippers; rows 1 to 4 name their gripper.
    if (row > 0)
        command->Param(QStringLiteral("grpno")) = QString::number(row);
    // Closing stays locked until OnOriginEnd, a failed start or a lost connection releases it.
    if (!m_closeLock.IsHeld())
        m_closeLock.Lock();
    QPointer<CZanGripperOriginDlg> self(this);
    const auto document = m_context.document;
    const auto start = m_motion.Run(*document, command, common::frame::msg::kOriginEnded);
    // After a started return, the buttons wait for the kOriginEnded message; only a failed start
    // restores them here.
    if (!self || start != common::dlg::MotionEnd::Start::kFailed)
        return;
    common::ShowResultMessage(m_context.window, m_motion.LastResult());
    if (!self)
        return;
    UpdateButtons();
    m_closeLock.Release();
}

void CZanGripperOriginDlg::OnOriginEnd(rc::Result result) {
    QPointer<CZanGripperOriginDlg> self(this);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
    }
    // Whether the return succeeded or not, the buttons go back to idle and closing is unlocked.
    UpdateButtons();
    m_closeLock.Release();
}

void CZanGripperOriginDlg::OnStop() {
    if (!m_context.document)
        return;
    // The buttons are not changed here.
    const rc::Result result = common::dlg::MotionEnd::Stop(*m_context.document);
    if (result != rc::kOk)
        common::ShowResultMessage(m_context.window, result);
}

void CZanGripperOriginDlg::ShowStoredState() {
    if (!m_context.document)
        return;
    core::CQueryGOrigins origins;
    m_context.document->DataManager()->GetQueryGOrigins(origins);
    // Only entry 0 of the stored origin queries is read.
    if (const core::CBaseQuery* state = origins.Find(0))
        ShowOriginState(state->text);
}

void CZanGripperOriginDlg::OnTick() {
    // After a lost connection, ticks do nothing.
    if (m_monitoring)
        ShowStoredState();
}

void CZanGripperOriginDlg::OnConnectionLost() {
    // Clearing m_monitoring stops the ticks from repainting and lets a later configuration reload
    // restart monitoring. All lamps dim and every Perform is disabled.
    m_monitoring = false;
    StopMonitoring();
    for (int row = 0; row < kRows; ++row) {
        m_perform[row]->show();
        m_perform[row]->setEnabled(false);
        m_stop[row]->hide();
        m_lamps[row]->SetLit(false);
        m_lamps[row]->update();
    }
    m_closeLock.Release();
}

void CZanGripperOriginDlg::OnConfigReloaded() {
    if (AnyGripper()) {
        ShowStoredState();
        UpdateButtons();
        // Monitoring restarts only when a lost connection or a failed opening left it stopped.
        if (!m_monitoring)
            StartMonitoring();
    }
    m_monitoring = true;
}

bool CZanGripperOriginDlg::OnWindowMessage(platform::WindowMessage& message) {
    // The motion end is checked first. setResult(0) with true marks a message as handled, while
    // false passes other messages on.
    if (const auto result = m_motion.Take(message)) {
        message.setResult(0);
        OnOriginEnd(*result);
        return true;
    }
    switch (message.message()) {
        case common::frame::msg::kConnectionLost:
            OnConnectionLost();
            break;
        case common::frame::msg::kConfigurationReread:
        case common::frame::msg::kConfigurationReloaded:
            OnConfigReloaded();
            break;
        case common::frame::msg::kParametersWritten:
            // A parameter write may change GORGORD, so the order labels are read again; a failed
            // read leaves them as they were.
            LoadOrder();
            break;
        default:
            return false;
    }
    message.setResult(0);
    return true;
}

}  // namespace gui::zan::dlg
