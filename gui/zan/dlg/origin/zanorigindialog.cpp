/*
 * Builds and drives the origin dialog of one robot: row 0 covers all axes and rows 1 to kAxes
 * cover single axes. Each row has a status lamp and a Perform button that shares its grid cell
 * with a hidden Stop button. Perform, Stop and adjust clicks send commands through m_motion, whose
 * end arrives as a window message routed to OnOriginEnded or OnAdjustEnded. m_state holds kIdle,
 * the running axis (1 to kAxes) or 11 to 13 for an all-axes search; PerformAll, PerformAxis and
 * AdjustPosition send no command unless it is kIdle. m_closeLock and m_busy refuse closing while
 * reads or origin operations run, and robot changes, connection loss and rereads arrive as frame
 * messages.
 */
#include "gui/zan/dlg/origin/zanorigindialog.h"

#include "core/commandids.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/origin/originwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::zan::dlg {
namespace {

// Command ids for the operations; only kOrigin comes from the shared command table.
constexpr std::uint32_t kOrigin = core::cmdid::kOrigin;
constexpr std::uint32_t kOriginReturn = 0x2007;
constexpr std::uint32_t kAbsoluteAdjust = 0x2008;
constexpr std::uint32_t kMarkSet = 0x2009;
// Subscription id in m_cyclic for the robot's origin state; the reading side uses its own ids for
// sensors and references.
constexpr int kCyclicOrigin = 6;

// A centred text cell for the order, method and reference columns, named per axis, e.g. order3.
QLabel* NewText(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(40);
    return label;
}

}  // namespace

// Without a document or window the dialog does nothing more: no subscription, no timer and no
// close lock.
CZanOriginDialog::CZanOriginDialog(Controller controller, QWidget* parent)
    : COperationDialog(parent),
      m_controller(std::move(controller)),
      m_closeLock(this, m_controller.window),
      m_cyclic(m_controller.document) {
    setObjectName(QStringLiteral("originDialog"));
    Build();
    // A missing robot callback or a value outside 1 to 4 gives robot 1; e.g. 5 becomes 1.
    const int robot = m_controller.robot ? m_controller.robot() : 1;
    m_robot = robot >= 1 && robot <= 4 ? robot : 1;
    // One bit per robot: robot 3 gives 1 << 2 = 4, sent as "4".
    m_robotMask = QString::number(1 << (m_robot - 1));
    SetCaption();
    // PerformAll derives the motor parameter from these boxes through OriginMotor; both types
    // start checked.
    m_absolute->setChecked(true);
    m_incremental->setChecked(true);
    if (!m_controller.document || !m_controller.window)
        return;
    SubscribeOrigin();
    StartTimer();
    // The first tick reads everything and unlocks.
    m_closeLock.Lock();
}

CZanOriginDialog::~CZanOriginDialog() {
    Retire(m_controller.document);
}

// Row 0's Perform and Stop buttons sit in the same cell (1,1), and only one is shown at a time;
// they are swapped when an operation starts or ends.
void CZanOriginDialog::Build() {
    auto* allGroup = new QGroupBox(tr("All axes"), this);
    AxisRow& all = Row(0);
    all.status = NewLamp(QStringLiteral("status0"), allGroup);
    all.perform = NewOriginButton(OriginButton::kPerform, QStringLiteral("perform0"), allGroup);
    all.stop = NewOriginButton(OriginButton::kStop, QStringLiteral("stop0"), allGroup);
    all.stop->hide();
    auto* motorGroup = new QGroupBox(tr("Motor Type"), allGroup);
    m_absolute = new QCheckBox(tr("Absolute"), motorGroup);
    m_absolute->setObjectName(QStringLiteral("absolute"));
    m_incremental = new QCheckBox(tr("Incremental"), motorGroup);
    m_incremental->setObjectName(QStringLiteral("incremental"));
    auto* motorRow = new QHBoxLayout(motorGroup);
    motorRow->addWidget(m_absolute);
    motorRow->addWidget(m_incremental);
    // Checking this box disables both motor-type boxes through EnableMotorBoxes.
    m_incomplete = new QCheckBox(tr("Select axis of return to origin is incomplete."), allGroup);
    m_incomplete->setObjectName(QStringLiteral("incomplete"));
    auto* allGrid = new QGridLayout(allGroup);
    allGrid->addWidget(new QLabel(tr("Status"), allGroup), 0, 0, Qt::AlignHCenter);
    allGrid->addWidget(all.status, 1, 0, Qt::AlignHCenter);
    allGrid->addWidget(all.perform, 1, 1);
    allGrid->addWidget(all.stop, 1, 1);
    allGrid->addWidget(motorGroup, 0, 2, 2, 1);
    allGrid->addWidget(m_incomplete, 2, 0, 1, 3);

    auto* axisGroup = new QGroupBox(tr("Individual axis"), this);
    auto* grid = new QGridLayout(axisGroup);
    // Header i goes to column i + 1, since column 0 holds the axis label; the empty entries leave
    // the Perform column and column 6 without a header.
    const QString headers[] = {tr("Status"), QString(), tr("Order"),           tr("Method"),
                               tr("Sensor"), QString(), tr("Position Adjust"), tr("Reference")};
    for (int column = 0; column < 8; ++column) {
        if (!headers[column].isEmpty())
            grid->addWidget(new QLabel(headers[column], axisGroup), 0, column + 1,
                            Qt::AlignHCenter);
    }
    for (int axis = 1; axis <= kAxes; ++axis) {
        AxisRow& row = Row(axis);
        const QString n = QString::number(axis);
        row.status = NewLamp(QStringLiteral("status") + n, axisGroup);
        row.perform =
            NewOriginButton(OriginButton::kPerform, QStringLiteral("perform") + n, axisGroup);
        row.stop = NewOriginButton(OriginButton::kStop, QStringLiteral("stop") + n, axisGroup);
        row.stop->hide();
        row.order = NewText(QStringLiteral("order") + n, axisGroup);
        row.method = NewText(QStringLiteral("method") + n, axisGroup);
        // The method comes later and the dialog keeps its size: room for
        // the widest name in the language shown.
        for (const QString& name : {tr("Mark"), tr("Sensor"), tr("Torque"), tr("ZR Torque")}) {
            row.method->setMinimumWidth(std::max(
                row.method->minimumWidth(), row.method->fontMetrics().horizontalAdvance(name) + 4));
        }
        row.sensor = NewLamp(QStringLiteral("sensor") + n, axisGroup);
        row.minus = NewOriginButton(OriginButton::kMinus, QStringLiteral("minus") + n, axisGroup);
        row.plus = NewOriginButton(OriginButton::kPlus, QStringLiteral("plus") + n, axisGroup);
        row.reference = NewText(QStringLiteral("reference") + n, axisGroup);
        row.reference->setMinimumWidth(80);
        auto* adjust = new QHBoxLayout;
        adjust->addWidget(row.minus);
        adjust->addWidget(row.plus);
        // Axis labels A1 to A6 fill column 0; column 6 stays empty between the sensor lamp and the
        // adjust buttons.
        grid->addWidget(new QLabel(QStringLiteral("A") + n, axisGroup), axis, 0);
        grid->addWidget(row.status, axis, 1, Qt::AlignHCenter);
        grid->addWidget(row.perform, axis, 2);
        grid->addWidget(row.stop, axis, 2);
        grid->addWidget(row.order, axis, 3);
        grid->addWidget(row.method, axis, 4);
        grid->addWidget(row.sensor, axis, 5, Qt::AlignHCenter);
        grid->addLayout(adjust, axis, 7);
        grid->addWidget(row.reference, axis, 8);
        // Each lambda captures its axis by value; minus sends direction 1 and plus direction 0 in
        // AdjustPosition.
        connect(row.perform, &QPushButton::clicked, this, [this, axis] { PerformAxis(axis); });
        connect(row.minus, &QPushButton::clicked, this,
                [this, axis] { AdjustPosition(axis, true); });
        connect(row.plus, &QPushButton::clicked, this,
                [this, axis] { AdjustPosition(axis, false); });
    }
    // Initial state of every row: status lamp off and Perform disabled until an origin state is
    // applied; on axis rows the sensor lamp is hidden and the adjust buttons are disabled until
    // methods are known.
    for (int axis = 0; axis <= kAxes; ++axis) {
        AxisRow& row = Row(axis);
        ShowLamp(row.status, kLampGreen, false);
        row.perform->setEnabled(false);
        // Every Stop button shares OnStop, which stops whatever motion runs.
        connect(row.stop, &QPushButton::clicked, this, &CZanOriginDialog::OnStop);
        if (axis > 0) {
            ShowLamp(row.sensor, kLampRed, false);
            row.sensor->hide();
            row.minus->setEnabled(false);
            row.plus->setEnabled(false);
        }
    }
    connect(all.perform, &QPushButton::clicked, this, &CZanOriginDialog::PerformAll);
    // Each toggle re-evaluates the type boxes with enable true, so checking the box disables them
    // and unchecking enables them.
    connect(m_incomplete, &QCheckBox::toggled, this, [this] { EnableMotorBoxes(true); });

    // Shown only while the first tick reads, in a large font between the two groups.
    m_notice = new QLabel(tr("Initializing..."), this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setAlignment(Qt::AlignCenter);
    QFont font = m_notice->font();
    font.setPixelSize(32);
    m_notice->setFont(font);
    m_notice->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(allGroup);
    layout->addWidget(m_notice);
    layout->addWidget(axisGroup);
}

void CZanOriginDialog::SetCaption() {
    setWindowTitle(tr("Origin (Robot%1)").arg(m_robot));
}

// The start and stop maps differ only in where m_robotMask goes: ORIGIN_ROBOT_ON in the first,
// ORIGIN_ROBOT_OFF in the second.
void CZanOriginDialog::SubscribeOrigin() {
    m_cyclic.Start(kCyclicOrigin,
                   {{"ORIGIN_ROBOT_ON", m_robotMask},
                    {"ORIGIN_ROBOT_OFF", QStringLiteral("0")},
                    {"ORIGIN_MOTOR", QStringLiteral("0")}},
                   {{"ORIGIN_ROBOT_ON", QStringLiteral("0")},
                    {"ORIGIN_ROBOT_OFF", m_robotMask},
                    {"ORIGIN_MOTOR", QStringLiteral("0")}});
}

// The type boxes are enabled only when enable is true and the incomplete box is unchecked; the
// incomplete box follows enable alone.
void CZanOriginDialog::EnableMotorBoxes(bool enable) {
    m_incomplete->setEnabled(enable);
    m_absolute->setEnabled(enable && !m_incomplete->isChecked());
    m_incremental->setEnabled(enable && !m_incomplete->isChecked());
}

// m_available decides Perform for row 0 and each axis; this is used after an adjust ends or a
// reread, when rows were disabled as a whole.
void CZanOriginDialog::EnableAvailablePerforms() {
    for (int axis = 0; axis <= kAxes; ++axis)
        Row(axis).perform->setEnabled(m_available[std::size_t(axis)]);
}

// A null motor from OriginMotor means no type is chosen; the message is checked before the idle
// test, so it shows even while an operation runs.
void CZanOriginDialog::PerformAll() {
    const QString motor = OriginMotor(*m_absolute, *m_incremental, *m_incomplete);
    if (motor.isNull()) {
        common::Ui().ShowMessage(
            this, tr("Motor type is not selected. Please select the motor type."), QMessageBox::Ok,
            QMessageBox::NoIcon, QMessageBox::NoButton, QString());
        return;
    }
    if (m_state != kIdle)
        return;
    // The guard detects deletion of the dialog during Run or the message box, both of which return
    // here.
    QPointer<CZanOriginDialog> self(this);
    AxisRow& all = Row(0);
    // Disabled during the call so that a second click cannot send a second command; it is
    // re-enabled at the end in every case and is hidden behind Stop when the search runs.
    all.perform->setEnabled(false);
    auto command = core::CreateCommand(kOrigin);
    command->Param(QStringLiteral("robot")) = QString::number(m_robot);
    command->Param(QStringLiteral("motor")) = motor;
    // The running state comes from the motor code: "9" gives 13, "1" gives 11 and anything else
    // 12; OnOriginEnded treats 11 to 13 as row 0.
    const int state = motor == u"9" ? 13 : motor == u"1" ? 11 : 12;
    const auto start =
        m_motion.Run(*m_controller.document, command, common::frame::msg::kOriginEnded);
    if (!self)
        return;
    // kFailed shows the error and the dialog stays idle; kRunning locks closing and disables the
    // single-axis controls of the available axes; any other start result changes no display here.
    if (start == common::dlg::MotionEnd::Start::kFailed) {
        common::ShowResultMessage(m_controller.window, m_motion.LastResult());
        if (!self)
            return;
    } else if (start == common::dlg::MotionEnd::Start::kRunning) {
        EnterRunning(state);
        EnableMotorBoxes(false);
        for (int axis = 1; axis <= kAxes; ++axis) {
            if (m_available[std::size_t(axis)]) {
                Row(axis).perform->setEnabled(false);
                Row(axis).minus->setEnabled(false);
                Row(axis).plus->setEnabled(false);
            }
        }
        all.perform->hide();
        all.stop->show();
    }
    all.perform->setEnabled(true);
}

// The close lock and busy flag are released in OnOriginEnded and OnConnectionLost; only
// OnOriginEnded and Reread return m_state to kIdle.
void CZanOriginDialog::EnterRunning(int state) {
    m_state = state;
    m_closeLock.Lock();
    m_busy = true;
}

void CZanOriginDialog::PerformAxis(int axis) {
    if (m_state != kIdle)
        return;
    QPointer<CZanOriginDialog> self(this);
    AxisRow& row = Row(axis);
    row.perform->setEnabled(false);
    // An axis with method 0, shown as Mark, gets the mark-set command; any other method, including
    // the unread -1, gets the origin return.
    auto command = core::CreateCommand(Method(axis) == 0 ? kMarkSet : kOriginReturn);
    command->Param(QStringLiteral("robot")) = QString::number(m_robot);
    command->Param(QStringLiteral("axis")) = QString::number(axis);
    const auto start =
        m_motion.Run(*m_controller.document, command, common::frame::msg::kOriginEnded);
    if (!self)
        return;
    if (start == common::dlg::MotionEnd::Start::kFailed) {
        common::ShowResultMessage(m_controller.window, m_motion.LastResult());
        if (!self)
            return;
    } else if (start == common::dlg::MotionEnd::Start::kEnded) {
        row.perform->show();
        row.stop->hide();
        m_appliedOrigin.clear();
    } else {
        // m_state becomes the axis number, which OnOriginEnded uses to swap this row's buttons
        // back; every other Perform button and every adjust button is disabled.
        EnterRunning(axis);
        for (int other = 0; other <= kAxes; ++other) {
            if (other != axis)
                Row(other).perform->setEnabled(false);
            if (other > 0) {
                Row(other).minus->setEnabled(false);
                Row(other).plus->setEnabled(false);
            }
        }
        row.perform->hide();
        row.stop->show();
    }
    row.perform->setEnabled(true);
}

// Only a failure of the stop request itself is reported here.
void CZanOriginDialog::OnStop() {
    const rc::Result result = common::dlg::MotionEnd::Stop(*m_controller.document);
    if (result != rc::kOk)
        common::ShowResultMessage(m_controller.window, result);
}

// An adjust does not change m_state or take the close lock; its end comes as kAdjustEnded and goes
// to OnAdjustEnded.
void CZanOriginDialog::AdjustPosition(int axis, bool minus) {
    if (m_state != kIdle)
        return;
    QPointer<CZanOriginDialog> self(this);
    auto command = core::CreateCommand(kAbsoluteAdjust);
    command->Param(QStringLiteral("robot")) = QString::number(m_robot);
    command->Param(QStringLiteral("axis")) = QString::number(axis);
    command->Param(QStringLiteral("direction")) = minus ? QStringLiteral("1") : QStringLiteral("0");
    const auto start = m_motion.Run(*m_controller.document, command, kAdjustEnded);
    if (!self)
        return;
    if (start == common::dlg::MotionEnd::Start::kFailed) {
        common::ShowResultMessage(m_controller.window, m_motion.LastResult());
        // m_rereadRequested makes the next idle tick read everything again.
        if (self)
            m_rereadRequested = true;
    } else if (start == common::dlg::MotionEnd::Start::kRunning) {
        // While the adjust runs, Perform is disabled on row 0 and every available axis;
        // OnAdjustEnded re-enables them from m_available.
        for (int position = 0; position <= kAxes; ++position) {
            if (m_available[std::size_t(position)])
                Row(position).perform->setEnabled(false);
        }
    }
}

void CZanOriginDialog::OnOriginEnded(rc::Result result) {
    QPointer<CZanOriginDialog> self(this);
    EnableMotorBoxes(true);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_controller.window, result);
        if (!self)
            return;
    }
    // m_state tells which row ran: 1 to kAxes is one axis and 11 to 13 is row 0.
    if (m_state >= 1 && m_state <= kAxes) {
        Row(m_state).perform->show();
        Row(m_state).stop->hide();
    } else if (m_state >= 11 && m_state <= 13) {
        Row(0).perform->show();
        Row(0).stop->hide();
    }
    m_state = kIdle;
    // A robot change that arrived while the operation ran was deferred; it is applied now, which
    // also requests a reread. Otherwise a successful end refreshes the adjust buttons, but only
    // once the first tick has finished.
    const bool robotChanged = m_pendingRobotChange;
    if (robotChanged) {
        m_pendingRobotChange = false;
        ChangeRobot();
    } else if (result == rc::kOk && m_initialised) {
        for (int axis = 1; axis <= kAxes; ++axis)
            UpdateAxisAdjust(axis);
    }
    // The stored origin state is reapplied on the next tick, unless a deferred robot change
    // succeeded; in that case the pending reread clears the applied text itself.
    if (result != rc::kOk || !robotChanged)
        m_appliedOrigin.clear();
    m_closeLock.Release();
    m_busy = false;
    activateWindow();
}

void CZanOriginDialog::OnAdjustEnded(rc::Result result) {
    QPointer<CZanOriginDialog> self(this);
    // Only failures whose message text contains NG are shown; other failures pass silently.
    if (result != rc::kOk && common::ResultMessageText(result).contains(QLatin1String("NG"))) {
        common::ShowResultMessage(m_controller.window, result);
        if (!self)
            return;
    }
    EnableAvailablePerforms();
    // The close lock and busy flag are released only when no origin operation runs, since that
    // operation still holds them.
    if (m_state == kIdle) {
        m_closeLock.Release();
        m_busy = false;
    }
}

// StopAll drops every subscription, including sensors and references. The origin subscription
// restarts at once with the new mask, and the rest restart after the reread that runs on the next
// idle tick.
void CZanOriginDialog::ChangeRobot() {
    SetCaption();
    m_cyclic.StopAll();
    m_robotMask = QString::number(1 << (m_robot - 1));
    SubscribeOrigin();
    m_rereadRequested = true;
}

void CZanOriginDialog::OnConnectionLost() {
    // running is taken before anything changes; Perform stays disabled on every row if an
    // operation was running or the document reports no connection. m_state is left as it was, so
    // operations stay refused until Reread or an origin end sets it to kIdle.
    const bool running = m_state != kIdle;
    m_closeLock.Release();
    m_busy = false;
    for (int axis = 0; axis <= kAxes; ++axis) {
        AxisRow& row = Row(axis);
        row.perform->show();
        row.stop->hide();
        ShowLamp(row.status, kLampGreen, false);
        if (axis > 0) {
            ShowLamp(row.sensor, kLampRed, false);
            if (m_available[std::size_t(axis)]) {
                row.minus->setEnabled(false);
                row.plus->setEnabled(false);
            }
        }
        if (running || !m_controller.document->IsConnected())
            row.perform->setEnabled(false);
    }
    // Within this code, only Reread with restartTimer starts the timer again.
    StopTimer();
}

// The InputLock lives only for the reads, and the dialog guard is checked while it is still in
// scope. m_state is then forced to kIdle and the applied texts are cleared, so the next tick
// reapplies everything from the store.
void CZanOriginDialog::Reread(bool restartTimer) {
    QPointer<CZanOriginDialog> self(this);
    m_busy = true;
    {
        common::dlg::InputLock inputLock(m_controller.window);
        ClearAxisDisplays();
        ReadAll();
        if (!self)
            return;
    }
    m_state = kIdle;
    EnableMotorBoxes(true);
    EnableAvailablePerforms();
    m_appliedOrigin.clear();
    m_appliedSensor.clear();
    m_busy = false;
    if (restartTimer)
        StartTimer();
}

bool CZanOriginDialog::OnWindowMessage(platform::WindowMessage& message) {
    const std::uint32_t id = message.message();
    // Motion end messages are taken first, even without a document; kAdjustEnded goes to
    // OnAdjustEnded and any other end to OnOriginEnded.
    if (const std::optional<rc::Result> end = m_motion.Take(message)) {
        if (id == kAdjustEnded)
            OnAdjustEnded(*end);
        else
            OnOriginEnded(*end);
        return true;
    }
    if (!m_controller.document || !m_controller.window)
        return false;
    switch (id) {
        case common::frame::msg::kRobotChanged: {
            // wParam carries the robot, which is clamped like the constructor's value.
            const int robot = int(message.wParam());
            m_robot = robot >= 1 && robot <= 4 ? robot : 1;
            if (m_state == kIdle)
                ChangeRobot();
            else
                m_pendingRobotChange = true;
            return true;
        }
        case common::frame::msg::kConnectionLost:
            OnConnectionLost();
            return true;
        case common::frame::msg::kConfigurationReread:
        case common::frame::msg::kParametersWritten:
            // Both messages cause a reread; only a configuration reread restarts the timer.
            Reread(id == common::frame::msg::kConfigurationReread);
            return true;
        default:
            return false;
    }
}

void CZanOriginDialog::OnTick() {
    OnTimer();
}

// Closing is refused while m_busy is set, that is during reads and running origin operations.
bool CZanOriginDialog::IsCloseRefused() const {
    return m_busy;
}

void CZanOriginDialog::OnClosing() {
    m_cyclic.StopAll();
}

}  // namespace gui::zan::dlg
