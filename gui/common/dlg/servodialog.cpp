/*
 * Shows and switches the controller's motor power, the servo state of each axis of the current
 * robot, and the servo state of each gripper. On opening it reads the state once through direct
 * queries, then starts cyclic monitors, whose data UpdateStatus reads from the document's data
 * manager on each timer tick. A button press runs a command through m_motion between Prepare,
 * which locks closing and disables every button, and Finish. The motion's end comes back as a
 * window message, which OnWindowMessage hands to OnMotionEnded, and that handler queries the state
 * again. m_busy, m_ready and m_holdOff decide when commands, closing and cyclic updates are
 * allowed.
 */
#include "gui/common/dlg/servodialog.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/panel/qvndockablepane.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/circleledstatic.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::common::dlg {
namespace {

constexpr std::uint32_t kQueryMotor = 0x10;
constexpr std::uint32_t kQueryServo = core::cmdid::kQueryServo;
constexpr std::uint32_t kQueryGripperServo = 0x2C;
constexpr std::uint32_t kMotor = 0x2000;
constexpr std::uint32_t kServo = 0x2006;
constexpr std::uint32_t kGripperServo = 0x2017;
// Monitor ids for m_cyclic. Only the servo monitor is started with a parameter, the robot number
// as SERVO_ROBOT.
constexpr int kCyclicMotor = 5;
constexpr int kCyclicServo = 8;
constexpr int kCyclicGripperServo = 26;
// Ticks after a servo command in which the cyclic state leaves the axes alone.
constexpr int kHoldOffTicks = 5;
// The lamp shows green, lit or dark, for a motor power it read; until then,
// and once the state is no longer known, a pale grey that reads as neither,
// as the origin dialogs show a lamp without a state.
const QColor kMotorLamp{0, 255, 0};
const QColor kUnknownLamp{220, 220, 220};

// Every button starts disabled and is never an auto-default, so Enter cannot press it; a state
// read enables it. Only the single-axis and single-gripper buttons are checkable.
QPushButton* NewButton(const QString& text, const QString& name, QWidget* parent, bool checkable) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setCheckable(checkable);
    button->setEnabled(false);
    return button;
}

// All state display sets checked and enabled together through this helper.
void Show(QPushButton* button, bool pressed, bool enabled) {
    button->setChecked(pressed);
    button->setEnabled(enabled);
}

}  // namespace

// m_closeLock and m_cyclic are built from the controller. Open runs only when there is both a
// document and a window; without them every button stays disabled.
CServoDialog::CServoDialog(Controller controller, QWidget* parent)
    : COperationDialog(parent),
      m_controller(std::move(controller)),
      m_closeLock(this, m_controller.window),
      m_cyclic(m_controller.document) {
    setObjectName(QStringLiteral("servoDialog"));
    setWindowTitle(tr("Servo"));
    Build();
    if (m_controller.document && m_controller.window)
        Open();
}

CServoDialog::~CServoDialog() {
    Retire(m_controller.document);
    m_ready = false;
}

void CServoDialog::Build() {
    auto* motorGroup = new QGroupBox(tr("Motor Power"), this);
    m_lamp = new widget::CCircleLEDStatic(motorGroup);
    m_lamp->setObjectName(QStringLiteral("motorLamp"));
    m_lamp->setFixedSize(18, 18);
    SetLampUnknown();
    // These three arrays are index-matched: button i takes text i, name i and kind i.
    const char* motorTexts[3] = {QT_TR_NOOP("ON"), QT_TR_NOOP("OFF"), QT_TR_NOOP("PWR")};
    const char* motorNames[3] = {"motorOn", "motorOff", "motorPower"};
    const Kind motorKinds[3] = {kMotorOn, kMotorOff, kMotorPower};
    auto* motorRow = new QHBoxLayout(motorGroup);
    motorRow->addWidget(m_lamp);
    for (int i = 0; i < 3; ++i) {
        m_motorButtons[i] =
            NewButton(tr(motorTexts[i]), QLatin1String(motorNames[i]), motorGroup, false);
        motorRow->addWidget(m_motorButtons[i]);
        connect(m_motorButtons[i], &QPushButton::clicked, this,
                [this, kind = motorKinds[i]] { OnMotorPowerButton(kind); });
    }

    m_servoGroup = new QGroupBox(this);
    m_servoGroup->setObjectName(QStringLiteral("servoGroup"));
    auto* servoGrid = new QGridLayout(m_servoGroup);
    // m_axes holds kAxes + 1 entries, with entry 0 as the "All" column in grid column 1. The "All"
    // buttons are not checkable because they have no single state.
    for (int axis = 0; axis <= kAxes; ++axis) {
        const int column = axis + 1;
        servoGrid->addWidget(
            new QLabel(axis == 0 ? tr("All") : QStringLiteral("A%1").arg(axis), m_servoGroup), 0,
            column, Qt::AlignHCenter);
        const QString suffix = QString::number(axis);
        AxisButtons& buttons = m_axes[std::size_t(axis)];
        const bool single = axis > 0;
        buttons.on = NewButton(tr("ON"), QStringLiteral("servoOn") + suffix, m_servoGroup, single);
        buttons.off =
            NewButton(tr("OFF"), QStringLiteral("servoOff") + suffix, m_servoGroup, single);
        buttons.free =
            NewButton(tr("FREE"), QStringLiteral("servoFree") + suffix, m_servoGroup, single);
        servoGrid->addWidget(buttons.on, 1, column);
        servoGrid->addWidget(buttons.off, 2, column);
        servoGrid->addWidget(buttons.free, 3, column);
        connect(buttons.on, &QPushButton::clicked, this,
                [this, axis] { OnServoButton(kServoOn, axis); });
        connect(buttons.off, &QPushButton::clicked, this,
                [this, axis] { OnServoButton(kServoOff, axis); });
        connect(buttons.free, &QPushButton::clicked, this,
                [this, axis] { OnServoButton(kServoFree, axis); });
    }

    m_gripperGroup = new QGroupBox(tr("Servo - Gripper"), this);
    m_gripperGroup->setObjectName(QStringLiteral("gripperGroup"));
    auto* gripperGrid = new QGridLayout(m_gripperGroup);
    // Grippers use their own number as the column, so "All" sits in column 0.
    for (int gripper = 0; gripper <= kGrippers; ++gripper) {
        gripperGrid->addWidget(
            new QLabel(gripper == 0 ? tr("All") : QStringLiteral("G%1").arg(gripper),
                       m_gripperGroup),
            0, gripper, Qt::AlignHCenter);
        const QString suffix = QString::number(gripper);
        GripperButtons& buttons = m_grippers[std::size_t(gripper)];
        const bool single = gripper > 0;
        buttons.on =
            NewButton(tr("ON"), QStringLiteral("gripperOn") + suffix, m_gripperGroup, single);
        buttons.off =
            NewButton(tr("OFF"), QStringLiteral("gripperOff") + suffix, m_gripperGroup, single);
        gripperGrid->addWidget(buttons.on, 1, gripper);
        gripperGrid->addWidget(buttons.off, 2, gripper);
        connect(buttons.on, &QPushButton::clicked, this,
                [this, gripper] { OnGripperButton(true, gripper); });
        connect(buttons.off, &QPushButton::clicked, this,
                [this, gripper] { OnGripperButton(false, gripper); });
    }
    // Stretching row 3 keeps both button rows at the top when the group is taller than the
    // buttons.
    gripperGrid->setRowStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(motorGroup);
    left->addWidget(m_servoGroup);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_gripperGroup);
    // With a fixed-size constraint, adjustSize in UpdateGripperLayout shrinks the dialog when the
    // gripper group is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The button of an axis's current state is pressed and disabled: keep
    // its text readable, so the state shows.
    setStyleSheet(
        QStringLiteral("QPushButton:checked:disabled { color: palette(text); "
                       "font-weight: bold; }"));
    RetitleServoGroup();
}

// m_busy stays set throughout, so button handlers return at once while the nested queries pump
// events. The robot is fixed before the motor read because that read goes on to query the servos
// of m_robot. A missing callback or a number outside 1 to 4 gives robot 1; for example, 7 becomes
// 1.
void CServoDialog::Open() {
    QPointer<CServoDialog> self(this);
    m_busy = true;
    InputLock inputLock(m_controller.window);
    const int robot = m_controller.robot ? m_controller.robot() : 1;
    m_robot = robot >= 1 && robot <= 4 ? robot : 1;
    RetitleServoGroup();
    const bool read = ReadMotorState();
    // The query pumps messages: the dialog may have gone meanwhile.
    if (!self)
        return;
    if (!read)
        SetLampUnknown();
    m_cyclic.Start(kCyclicServo, {{"SERVO_ROBOT", QString::number(m_robot)}});
    m_cyclic.Start(kCyclicMotor);
    UpdateGripperLayout();
    StartTimer();
    m_busy = false;
}

// True only when the hasGripper callback exists and reports at least one of grippers 1 to
// kGrippers.
bool CServoDialog::AnyGripper() const {
    if (!m_controller.hasGripper)
        return false;
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        if (m_controller.hasGripper(gripper))
            return true;
    }
    return false;
}

// False means no usable answer, and Open then greys the lamp. A refusal or an unreadable reply
// returns true and leaves the lamp as it was. The servo state is queried only after a motor state
// has been read.
bool CServoDialog::ReadMotorState() {
    QPointer<CServoDialog> self(this);
    auto command = core::CreateCommand(kQueryMotor);
    const rc::Result result = m_controller.document->ExecuteCommand(command);
    // The query pumps messages: the dialog may have gone meanwhile, and its
    // members with it.
    if (!self)
        return false;
    if (result != rc::kOk) {
        ShowResultMessage(m_controller.window, result);
        return false;
    }
    const QString& reply = command->replyText;
    // A refusal holds digits of its own: show it rather than read a state.
    if (reply.contains(QLatin1String("NG"))) {
        ShowReplyMessage(m_controller.window, reply);
        return true;
    }
    // Any '0' is tested before '1' or '2', so a reply holding both reads as powered off.
    if (reply.contains(u'0'))
        SetLamp(false);
    else if (reply.contains(u'1') || reply.contains(u'2'))
        SetLamp(true);
    else
        return true;
    RefreshServoState();
    return true;
}

void CServoDialog::SetLamp(bool lit) {
    m_lamp->SetColor(kMotorLamp);
    m_lamp->SetLit(lit);
    m_lamp->update();
}

void CServoDialog::SetLampUnknown() {
    m_lamp->SetColor(kUnknownLamp);
    m_lamp->SetLit(true);
    m_lamp->update();
}

void CServoDialog::RetitleServoGroup() {
    m_servoGroup->setTitle(tr("Servo (Robot%1)").arg(m_robot));
}

// A failed servo query releases and disables every axis button, including "All". The gripper
// buttons are cleared unless a gripper reply was applied. The motor buttons are enabled whenever
// this method runs to its end.
void CServoDialog::RefreshServoState() {
    QPointer<CServoDialog> self(this);
    auto servo = core::CreateCommand(kQueryServo);
    servo->Param(QStringLiteral("robot")) = QString::number(m_robot);
    const rc::Result result = m_controller.document->ExecuteCommand(servo);
    if (!self)
        return;
    if (result == rc::kOk) {
        ApplyServoReply(servo->replyText);
    } else {
        for (const AxisButtons& buttons : m_axes) {
            for (QPushButton* button : {buttons.on, buttons.off, buttons.free})
                Show(button, false, false);
        }
    }
    bool grippersShown = false;
    if (AnyGripper()) {
        auto gripper = core::CreateCommand(kQueryGripperServo);
        const rc::Result gripperResult = m_controller.document->ExecuteCommand(gripper);
        if (!self)
            return;
        if (gripperResult == rc::kOk) {
            ApplyGripperServoReply(gripper->replyText);
            grippersShown = true;
        }
    }
    if (!grippersShown) {
        for (const GripperButtons& buttons : m_grippers) {
            Show(buttons.on, false, false);
            Show(buttons.off, false, false);
        }
    }
    EnableMotorButtons(true);
}

// '0' presses OFF, '1' presses ON and '2' presses FREE. The pressed button is disabled and the
// other two enabled, so only a change of state can be clicked. Any other character releases and
// disables all three.
void CServoDialog::SetAxisState(const AxisButtons& buttons, QChar state) {
    QPushButton* pressed = state == u'0'   ? buttons.off
                           : state == u'1' ? buttons.on
                           : state == u'2' ? buttons.free
                                           : nullptr;
    for (QPushButton* button : {buttons.on, buttons.off, buttons.free}) {
        if (!pressed)
            Show(button, false, false);
        else
            Show(button, button == pressed, button != pressed);
    }
}

// Starts just after the first blank, or at the end when there is none, and reads one character per
// axis. For "X 1,0,,2" it reads axis 1 '1', axis 2 '0', axis 3 no state at the empty field, axis 4
// '2', and any later axes no state. The "All" buttons are only ever enabled here, never disabled.
void CServoDialog::ApplyServoReply(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    qsizetype position = blank < 0 ? text.size() : blank + 1;
    bool anyState = false;
    for (int axis = 1; axis <= kAxes; ++axis) {
        const AxisButtons& buttons = m_axes[std::size_t(axis)];
        if (position >= text.size() || text[position] == u',') {
            SetAxisState(buttons, QChar());
            ++position;
            continue;
        }
        const QChar state = text[position];
        const bool known = state == u'0' || state == u'1' || state == u'2';
        anyState = anyState || known;
        SetAxisState(buttons, known ? state : QChar());
        position += 2;
    }
    if (anyState) {
        for (QPushButton* button : {m_axes[0].on, m_axes[0].off, m_axes[0].free})
            button->setEnabled(true);
    }
}

// Skips the first two characters of the trimmed reply. Each value character, or each empty field
// between commas, takes one gripper. For "xx1,,0", gripper 1 turns on, gripper 2 has no state, and
// gripper 3 turns off.
void CServoDialog::ApplyGripperServoReply(const QString& reply) {
    const QString text = reply.trimmed();
    bool anyState = false;
    int gripper = 1;
    bool afterValue = false;
    for (qsizetype position = 2; position < text.size() && gripper <= kGrippers; ++position) {
        const QChar c = text[position];
        const GripperButtons& buttons = m_grippers[std::size_t(gripper)];
        if (c == u',') {
            if (!afterValue) {
                Show(buttons.on, false, false);
                Show(buttons.off, false, false);
                ++gripper;
            }
            afterValue = false;
            continue;
        }
        if (c == u'0' || c == u'1') {
            anyState = true;
            Show(buttons.on, c == u'1', c != u'1');
            Show(buttons.off, c == u'0', c != u'0');
        } else {
            Show(buttons.on, false, false);
            Show(buttons.off, false, false);
        }
        afterValue = true;
        ++gripper;
    }
    // Grippers the reply does not reach have no state to show.
    for (; gripper <= kGrippers; ++gripper) {
        Show(m_grippers[std::size_t(gripper)].on, false, false);
        Show(m_grippers[std::size_t(gripper)].off, false, false);
    }
    // "All" is enabled only when at least one gripper showed 0 or 1.
    m_grippers[0].on->setEnabled(anyState);
    m_grippers[0].off->setEnabled(anyState);
}

void CServoDialog::EnableMotorButtons(bool enable) {
    for (QPushButton* button : m_motorButtons)
        button->setEnabled(enable);
}

void CServoDialog::DisableAllButtons() {
    EnableMotorButtons(false);
    for (const AxisButtons& buttons : m_axes) {
        for (QPushButton* button : {buttons.on, buttons.off, buttons.free})
            Show(button, false, false);
    }
    for (const GripperButtons& buttons : m_grippers) {
        Show(buttons.on, false, false);
        Show(buttons.off, false, false);
    }
}

// PWR runs without a question. ON and OFF ask first through a question whose answer can be
// remembered under its own key for each direction.
void CServoDialog::OnMotorPowerButton(Kind kind) {
    if (kind == kMotorPower) {
        ExecuteServoCommand(kind, 0);
        return;
    }
    const bool on = kind == kMotorOn;
    const QString text =
        on ? tr("All robots power and all axes servo will also be ON. \nDo you want to continue?")
           : tr("All robots power and all axes servo will also be OFF. \nDo you want to "
                "continue?");
    const QString caption = on ? tr("Motor power on check.") : tr("Motor power off check.");
    const QString key = on ? QStringLiteral("MotorPowerOn") : QStringLiteral("MotorPowerOff");
    QPointer<CServoDialog> self(this);
    // Only a Yes runs it; a silenced question answers the Yes it was given.
    const auto answer = MessageBoxCheck(this, caption, text, GetMessageCheckValueName(key),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (self && answer == QMessageBox::Yes)
        ExecuteServoCommand(kind, 0);
}

// The hold-off stops the cyclic servo state from overwriting the buttons for the next ticks, and
// it is set even when the command does not run. For the "All" column it is cleared once the call
// returns, so the cyclic state shows again at once.
void CServoDialog::OnServoButton(Kind kind, int axis) {
    QPointer<CServoDialog> self(this);
    m_holdOff = kHoldOffTicks;
    ExecuteServoCommand(kind, axis);
    if (self && axis == 0)
        m_holdOff = 0;
}

// Prepare and Finish bracket each command. A false m_ready stops UpdateStatus, the close lock is
// held, every button is disabled, and m_busy refuses both new commands and closing.
void CServoDialog::Prepare() {
    m_ready = false;
    m_closeLock.Lock();
    DisableAllButtons();
    m_busy = true;
}

void CServoDialog::Finish() {
    m_closeLock.Release();
    m_ready = true;
    m_busy = false;
}

void CServoDialog::ExecuteServoCommand(Kind kind, int axis) {
    // The brake question is never open twice.
    if (m_busy || m_freeQuestionOpen || !m_controller.document)
        return;
    Prepare();
    std::shared_ptr<core::IFCommand> command;
    std::uint32_t message = kServoEnded;
    // Indexed by Kind, so its order must follow Kind's: the motor kinds up to kMotorPower come
    // first, then the servo kinds.
    static const char* const kTypes[] = {"OFF", "ON", "PWR", "OFF", "ON", "FREE"};
    if (kind <= kMotorPower) {
        command = core::CreateCommand(kMotor);
        message = kMotorPowerEnded;
    } else {
        command = core::CreateCommand(kServo);
        command->Param(QStringLiteral("robot")) = QString::number(m_robot);
        command->Param(QStringLiteral("axis")) = QString::number(axis);
    }
    command->Param(QStringLiteral("type")) = QLatin1String(kTypes[kind]);
    // While the brake question's nested loop runs, m_freeQuestionOpen turns away any other
    // command. Cancel runs no motion, re-reads the state and calls Finish.
    if (kind == kServoFree) {
        QPointer<CServoDialog> self(this);
        m_freeQuestionOpen = true;
        const auto answer = Ui().ShowMessage(
            this,
            tr("Releasing the brake. Please ensure the safety of surrounding area.\nIn the case "
               "of a vertical type robot, the robot may slide down."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Cancel,
            tr("Servo free check."));
        if (!self)
            return;
        m_freeQuestionOpen = false;
        if (answer != QMessageBox::Ok) {
            RefreshServoState();
            if (self)
                Finish();
            return;
        }
    }
    RunMotion(command, message, kind, axis);
}

// On a failed start the result is shown, then Finish and a fresh state read. A running single-axis
// servo command presses its requested button at once, before its end message arrives.
void CServoDialog::RunMotion(const std::shared_ptr<core::IFCommand>& command, std::uint32_t message,
                             Kind kind, int axis) {
    QPointer<CServoDialog> self(this);
    const MotionEnd::Start start = m_motion.Run(*m_controller.document, command, message);
    if (!self)
        return;
    if (start == MotionEnd::Start::kFailed) {
        ShowResultMessage(m_controller.window, m_motion.LastResult());
        if (!self)
            return;
        Finish();
        RefreshServoState();
        return;
    }
    if (start == MotionEnd::Start::kRunning && kind >= kServoOff && axis >= 1 && axis <= kAxes) {
        const AxisButtons& buttons = m_axes[std::size_t(axis)];
        buttons.on->setChecked(kind == kServoOn);
        buttons.off->setChecked(kind == kServoOff);
        buttons.free->setChecked(kind == kServoFree);
    }
}

// Leaves out grpno for the "All" column. Passing axis 0 keeps RunMotion from pressing any axis
// button.
void CServoDialog::OnGripperButton(bool on, int gripper) {
    if (m_busy || !m_controller.document)
        return;
    Prepare();
    auto command = core::CreateCommand(kGripperServo);
    command->Param(QStringLiteral("type")) = on ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (gripper > 0)
        command->Param(QStringLiteral("grpno")) = QString::number(gripper);
    m_holdOff = kHoldOffTicks;
    RunMotion(command, kServoEnded, kMotorPower, 0);
}

// m_ready is set before the re-query. Clearing the cached texts makes the next tick apply the
// cyclic state even when it has not changed.
void CServoDialog::OnMotionEnded(rc::Result result) {
    QPointer<CServoDialog> self(this);
    if (result != rc::kOk) {
        ShowResultMessage(m_controller.window, result);
        if (!self)
            return;
    }
    m_ready = true;
    RefreshServoState();
    if (!self)
        return;
    m_motorText.clear();
    m_servoText.clear();
    Finish();
}

// The motor and servo texts are applied only when they differ from the cached ones, while the
// gripper state is applied every time. With kHoldOffTicks at 5, the servo state is skipped for the
// next five ticks after a command, and the grippers are skipped for as long as the hold-off stays
// above zero.
void CServoDialog::UpdateStatus() {
    if (!m_ready || !m_controller.document)
        return;
    core::IFDataManager& store = *m_controller.document->DataManager();
    core::CQueryMotors motors;
    store.GetQueryMotors(motors);
    if (const core::CBaseQuery* motor = motors.Find(0); motor && motor->text != m_motorText) {
        if (motor->text == u"0")
            SetLamp(false);
        else if (motor->text == u"1" || motor->text == u"2")
            SetLamp(true);
        EnableMotorButtons(true);
        m_motorText = motor->text;
    }
    if (m_holdOff > 0) {
        --m_holdOff;
    } else {
        core::CQueryServos servos;
        store.GetQueryServos(servos);
        if (const core::CBaseQuery* servo = servos.Find(m_robot);
            servo && servo->text != m_servoText) {
            ApplyServoReply(servo->text);
            EnableMotorButtons(true);
            m_servoText = servo->text;
        }
    }
    if (AnyGripper() && m_holdOff == 0) {
        core::CQueryGServos grippers;
        store.GetQueryGServos(grippers);
        if (const core::CBaseQuery* gripper = grippers.Find(0))
            ApplyGripperServoReply(gripper->text);
    }
}

// Keeps the gripper monitor and the group's visibility in step with AnyGripper, then resizes the
// dialog to fit.
void CServoDialog::UpdateGripperLayout() {
    if (AnyGripper()) {
        if (!m_cyclic.IsStarted(kCyclicGripperServo))
            m_cyclic.Start(kCyclicGripperServo);
        m_gripperGroup->show();
    } else {
        if (m_cyclic.IsStarted(kCyclicGripperServo))
            m_cyclic.Stop(kCyclicGripperServo);
        m_gripperGroup->hide();
    }
    adjustSize();
}

// Clamps the robot number as Open does and restarts the servo monitor for the new robot. It clears
// the buttons and caches, so the buttons stay disabled until the next cyclic servo text is
// applied.
void CServoDialog::OnRobotChanged(int robot) {
    m_robot = robot >= 1 && robot <= 4 ? robot : 1;
    m_busy = true;
    InputLock inputLock(m_controller.window);
    RetitleServoGroup();
    m_cyclic.Stop(kCyclicServo);
    m_cyclic.Start(kCyclicServo, {{"SERVO_ROBOT", QString::number(m_robot)}});
    DisableAllButtons();
    m_motorText.clear();
    m_servoText.clear();
    m_busy = false;
}

// Releases the close lock so the dialog can close even while a command is in progress, greys the
// lamp and stops the ticks.
void CServoDialog::OnConnectionLost() {
    DisableAllButtons();
    m_closeLock.Release();
    SetLampUnknown();
    m_busy = false;
    StopTimer();
}

bool CServoDialog::OnWindowMessage(platform::WindowMessage& message) {
    // A motion end is handled first, even when the document or window is missing.
    if (const std::optional<rc::Result> end = m_motion.Take(message)) {
        OnMotionEnded(*end);
        return true;
    }
    if (!m_controller.document || !m_controller.window)
        return false;
    switch (message.message()) {
        case frame::msg::kRobotChanged:
            OnRobotChanged(int(message.wParam()));
            return true;
        case frame::msg::kConnectionLost:
            OnConnectionLost();
            return true;
        // Both messages set m_ready and clear the caches, but only a reread restarts the timer.
        case frame::msg::kConfigurationReread:
        case frame::msg::kConfigurationReloaded:
            m_ready = true;
            m_motorText.clear();
            m_servoText.clear();
            if (message.message() == frame::msg::kConfigurationReread)
                StartTimer();
            UpdateGripperLayout();
            return true;
        default:
            return false;
    }
}

void CServoDialog::OnTick() {
    UpdateStatus();
}

// Closing is refused while a command or a state read is in progress.
bool CServoDialog::IsCloseRefused() const {
    return m_busy;
}

// Stops every cyclic monitor this dialog started through m_cyclic.
void CServoDialog::OnClosing() {
    m_cyclic.StopAll();
}

}  // namespace gui::common::dlg
