/*
 * Starts a motion command with this object's requester and message on it, and records whether its
 * end came during ExecuteCommand. Take recognises the end messages of this object's motions and
 * returns their results, clearing the running state.
 */
#include "gui/common/dlg/command/motionend.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "platform/message.h"

namespace gui::common::dlg {

MotionEnd::Start MotionEnd::Run(core::IFTargetDoc& document,
                                const std::shared_ptr<core::IFCommand>& command,
                                std::uint32_t message) {
    // Every message used is kept, and none is removed, so Take recognises the end of any motion
    // this object has started.
    m_messages.insert(message);
    command->requesterWindow = m_requester.data();
    command->requesterMessage = message;
    // Reset before the call, because Take may set it while ExecuteCommand still waits.
    m_endArrived = false;
    // IsReady stays false for the whole wait, even before the command is accepted.
    m_starting = true;
    m_lastResult = document.ExecuteCommand(command);
    m_starting = false;
    // An end that came while we waited was accepted first; its result, which
    // the end also wrote into the command, is the end's to report.
    if (m_endArrived)
        return Start::kEnded;
    // Checked after the end, so an end that came during the wait is reported as kEnded even when
    // the call's result is not kOk.
    if (m_lastResult != rc::kOk)
        return Start::kFailed;
    m_running = true;
    return Start::kRunning;
}

rc::Result MotionEnd::Stop(core::IFTargetDoc& document) {
    // A new stop command each time; it is not tied to any motion this object started.
    return document.ExecuteCommand(core::CreateCommand(core::spcode::kStop));
}

std::optional<rc::Result> MotionEnd::Take(const platform::WindowMessage& message) {
    if (!m_messages.contains(message.message()))
        return std::nullopt;
    std::shared_ptr<core::IFCommand> command = message.command();
    // When the message carries no command, the command is recovered from the pointer in wParam.
    if (!command)
        command =
            core::CommandFromPointer(reinterpret_cast<const core::IFCommand*>(message.wParam()));
    m_running = false;
    m_endArrived = true;
    // Without a command to read, the end reports kOk.
    return command ? command->result : rc::kOk;
}

}  // namespace gui::common::dlg
