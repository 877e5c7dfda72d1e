/*
 * Binds the two jog widgets to their protocols: each press, release and hold-timer tick goes to
 * the button's protocol together with the HoldTracker's reading of the hold. The protocol calls
 * back through the private IFJogPort methods, which run commands on a target document through
 * RunJogCommand. The axis button takes its document from CJogButton and reports to an IFJogOwner,
 * while the gripper button looks its document up through the pane host on every call. Motion-end
 * window messages are caught in event() and handed to the protocol with the command's result.
 */
#include "gui/zan/widget/button/zanjogbutton.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/panel/panehost.h"
#include "gui/common/resultmessage.h"
#include "util/mmtimer.h"

#include <QApplication>

namespace gui::zan::widget::button {

namespace {

// Command ids of the motions: Execute picks the jog or the inch id by JogCommand, and the
// gripper's XY pair when its unit is mm.
constexpr std::uint32_t kAxisJog = 0x2002;        // "@!JOG%s[%s] %s%s"
constexpr std::uint32_t kAxisInch = 0x2003;       // "@!INCH%s[%s] %s%s"
constexpr std::uint32_t kGripperInch = 0x200C;    // "@!GINCH %s%s"
constexpr std::uint32_t kGripperInchXy = 0x200D;  // "@!GINCHXY %s%s"
constexpr std::uint32_t kGripperJog = 0x200E;     // "@!GJOG %s%s"
constexpr std::uint32_t kGripperJogXy = 0x200F;   // "@!GJOGXY %s%s"
// The unit value that selects the XY gripper commands; any other value selects the plain ones.
constexpr int kUnitMm = 1;

// Runs a command on `document`: the motions name `requester` and the
// message of their end, the keep-alive goes without the wait cursor.
rc::Result RunJogCommand(const std::shared_ptr<core::IFTargetDoc>& document, QObject* requester,
                         JogCommand command, std::uint32_t motionId,
                         const core::IFCommand::Arguments& arguments) {
    // Without a document nothing is sent and the caller sees kOk, so the protocol carries on as if
    // the command had been accepted.
    if (!document)
        return rc::kOk;
    std::uint32_t id = motionId;
    if (command == JogCommand::kKeepAlive)
        id = core::spcode::kJogKeep;
    else if (command == JogCommand::kStop)
        id = core::spcode::kStop;
    auto request = core::CreateCommand(id);
    // Only a motion keeps its own id and so carries the arguments and the requester; stop and
    // keep-alive drop the arguments the caller built.
    if (id == motionId) {
        request->arguments = arguments;
        request->requesterWindow = requester;
        // The requester gets kJogEnded after a jog and kStepEnded after a step, and event() routes
        // each to the matching protocol call.
        request->requesterMessage = command == JogCommand::kJog ? msg::kJogEnded : msg::kStepEnded;
    }
    // Keep-alives go out on every hold tick while jogging, and they alone run without the wait
    // cursor.
    if (command == JogCommand::kKeepAlive)
        request->waitCursor = false;
    return document->ExecuteCommand(request);
}

// The motion command whose end a message reports, and its result.
rc::Result MotionResult(const platform::WindowMessage& message) {
    // The message may carry the command itself; otherwise wParam holds a pointer that is mapped
    // back to the shared command. With neither, the end counts as kOk.
    std::shared_ptr<core::IFCommand> command = message.command();
    if (!command)
        command =
            core::CommandFromPointer(reinterpret_cast<const core::IFCommand*>(message.wParam()));
    return command ? command->result : rc::kOk;
}

// The message number is written out for any WindowMessage, but true is returned only for a step or
// jog end.
bool IsMotionEnd(const QEvent* event, std::uint32_t& message) {
    if (event->type() != platform::WindowMessage::Type())
        return false;
    message = static_cast<const platform::WindowMessage*>(event)->message();
    return message == msg::kStepEnded || message == msg::kJogEnded;
}

// Without focus or auto-default, holding the button never moves the keyboard focus away from the
// view's other controls.
void PrepareJogButton(QPushButton& button) {
    button.setFocusPolicy(Qt::NoFocus);
    button.setAutoDefault(false);
}

}  // namespace

// --- hold tracking ---

std::uint32_t HoldTracker::Now() const {
    // An injected clock takes precedence; otherwise util::CMMTimer::Now supplies the milliseconds.
    return m_watch.now ? m_watch.now() : util::CMMTimer::Now();
}

std::optional<std::uint32_t> HoldTracker::HeldMs(
    const common::widget::button::CPressButton& button) const {
    if (!button.PressStopwatch())
        return std::nullopt;
    // Unsigned subtraction stays correct across a wrap of the 32-bit clock: pressed at 0xFFFFFF00
    // and now 0x100 gives 0x200, which is 512 ms held.
    return Now() - m_pressedAt;
}

void HoldTracker::Started() {
    m_pressedAt = Now();
    // The window that was active at the press is remembered, because the press may activate a
    // floating pane, and Lost must accept either window.
    m_activeAtPress = QApplication::activeWindow();
}

bool HoldTracker::Lost(const common::widget::button::CPressButton& button) const {
    // A button that is no longer down, or is hidden or disabled, has lost its hold whatever the
    // pointer does.
    if (!button.isDown() || !button.isVisible() || !button.isEnabled())
        return true;
    // An injected pointer test replaces both the mouse check and the activation check.
    if (m_watch.pointerHolds)
        return !m_watch.pointerHolds(button);
    // A floating pane may be activated by the press itself, or never.
    const QWidget* active = QApplication::activeWindow();
    // Deactivated means the active window is neither the one from the press nor the button's own;
    // if the remembered window was destroyed, QPointer reads null.
    const bool deactivated = active != m_activeAtPress && active != button.window();
    return !(QGuiApplication::mouseButtons() & Qt::LeftButton) || deactivated;
}

// --- axis button ---

CZanJogButton::CZanJogButton(IFJogOwner* owner, bool plusDirection, int robot, int axis,
                             int jogType, std::shared_ptr<core::IFTargetDoc> document,
                             QWidget* parent)
    : CJogButton(std::move(document), plusDirection, robot, axis, jogType, parent), m_owner(owner) {
    PrepareJogButton(*this);
}

CZanJogButton::~CZanJogButton() {
    // Only a held button has a hold to abandon; Abandon stops a running jog and ends the hold
    // timer.
    if (CJogButton::IsHeld())
        m_protocol.Abandon();
}

void CZanJogButton::OnPressed() {
    // The clock and the active window are taken before Press, because Press runs a command that
    // may pump events and deliver ticks that read them.
    m_hold.Started();
    m_protocol.Press();
}

void CZanJogButton::OnReleased() {
    m_protocol.Release();
}

void CZanJogButton::OnHoldTick() {
    // Lost and HeldMs are read fresh on each tick, and from them the protocol decides whether to
    // release, start a jog or send a keep-alive.
    m_protocol.Tick(m_hold.Lost(*this), m_hold.HeldMs(*this));
}

bool CZanJogButton::event(QEvent* event) {
    std::uint32_t message = 0;
    if (!IsMotionEnd(event, message))
        return CJogButton::event(event);
    auto& windowMessage = static_cast<platform::WindowMessage&>(*event);
    const rc::Result result = MotionResult(windowMessage);
    if (message == msg::kStepEnded)
        m_protocol.StepEnded(result);
    else
        m_protocol.JogEnded(result);
    // The message is consumed here with result 0, so CJogButton never sees motion ends.
    windowMessage.setResult(0);
    windowMessage.accept();
    return true;
}

// StartHold and EndHold call the base press handlers, which run and stop the hold timer; calling
// this class's overrides instead would loop back into the protocol.
void CZanJogButton::StartHold() {
    CJogButton::OnPressed();
}

void CZanJogButton::EndHold() {
    CJogButton::OnReleased();
}

rc::Result CZanJogButton::Execute(JogCommand command) {
    const std::shared_ptr<core::IFTargetDoc> document = Document();
    // A jog sends kAxisJog and a step sends kAxisInch. The type and direction go as single
    // characters from the base button, and the robot and axis as decimal numbers.
    return RunJogCommand(document, this, command,
                         command == JogCommand::kJog ? kAxisJog : kAxisInch,
                         {{QStringLiteral("type"), QString(QLatin1Char(GetJogTypeCode()))},
                          {QStringLiteral("direction"), QString(QLatin1Char(GetDirectionCode()))},
                          {QStringLiteral("robot"), QString::number(Robot())},
                          {QStringLiteral("axis"), QString::number(Axis())}});
}

void CZanJogButton::ShowResult(rc::Result result) {
    common::ShowResultMessage(this, result, common::AppCaption(), QMessageBox::Critical);
}

bool CZanJogButton::ConfirmPendingSettings() {
    // Without an owner, the press always goes ahead.
    return !m_owner || m_owner->ConfirmPendingSettings();
}

void CZanJogButton::EnableControls() {
    if (m_owner)
        m_owner->EnableControls();
}

void CZanJogButton::DisableControls() {
    if (m_owner)
        m_owner->DisableControls();
}

// --- gripper button ---

CZanGripperJogButton::CZanGripperJogButton(QWidget* parent) : CPressButton(parent) {
    PrepareJogButton(*this);
}

CZanGripperJogButton::~CZanGripperJogButton() {
    if (CPressButton::IsHeld())
        m_protocol.Abandon();
}

std::shared_ptr<core::IFTargetDoc> CZanGripperJogButton::FrameDocument() const {
    // The document is looked up through the pane host on every call, so a button outside any pane
    // has none and sends nothing.
    common::panel::IFPaneHost* host = common::panel::FindPaneHost(this);
    return host ? host->GetTargetDoc() : nullptr;
}

void CZanGripperJogButton::OnPressed() {
    m_hold.Started();
    m_protocol.Press();
}

void CZanGripperJogButton::OnReleased() {
    m_protocol.Release();
}

void CZanGripperJogButton::OnHoldTick() {
    m_protocol.Tick(m_hold.Lost(*this), m_hold.HeldMs(*this));
}

bool CZanGripperJogButton::event(QEvent* event) {
    std::uint32_t message = 0;
    if (!IsMotionEnd(event, message))
        return CPressButton::event(event);
    auto& windowMessage = static_cast<platform::WindowMessage&>(*event);
    // One call covers both ends, and the message number tells whether it was the jog.
    m_protocol.MotionEnded(message == msg::kJogEnded, MotionResult(windowMessage));
    windowMessage.setResult(0);
    windowMessage.accept();
    return true;
}

void CZanGripperJogButton::StartHold() {
    CPressButton::OnPressed();
}

void CZanGripperJogButton::EndHold() {
    CPressButton::OnReleased();
}

rc::Result CZanGripperJogButton::Execute(JogCommand command) {
    // Example: unit 1 with a jog gives kGripperJogXy, and unit 0 with a step gives kGripperInch.
    const bool mm = m_unit == kUnitMm;
    const std::uint32_t motion = command == JogCommand::kJog ? (mm ? kGripperJogXy : kGripperJog)
                                                             : (mm ? kGripperInchXy : kGripperInch);
    // The gripper and direction go as the strings that were set, "1" and "+" unless changed.
    return RunJogCommand(
        FrameDocument(), this, command, motion,
        {{QStringLiteral("grpno"), m_gripper}, {QStringLiteral("direction"), m_direction}});
}

void CZanGripperJogButton::ShowResult(rc::Result result) {
    common::ShowResultMessage(this, result, common::AppCaption(), QMessageBox::Critical);
}

}  // namespace gui::zan::widget::button
