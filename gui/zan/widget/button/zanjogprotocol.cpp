/*
 * Implements the two hold protocols as state machines driven by the button. Press sends the step,
 * Tick turns a long enough hold after a clean step into a jog with keep-alives, Release stops it,
 * and the motion-end calls record the controller's result. The axis protocol spreads its state
 * over Flags and drives the owner's enable and disable calls, while the gripper protocol keeps a
 * single State. Because Execute can deliver events re-entrantly, flags and states are set before a
 * command runs and checked again after it returns.
 */
#include "gui/zan/widget/button/zanjogprotocol.h"

#include "util/resulttext.h"

namespace gui::zan::widget::button {

// Converts the result to its text and searches it, case-sensitively, for NG.
bool ResultTextHoldsNg(rc::Result result) {
    QString text;
    util::ResultCodeToText(result, text);
    return text.contains(QLatin1String("NG"));
}

// --- axis button ---

void AxisJogProtocol::Press() {
    // A step that failed after the last release must not let this press
    // jog before its own step ended.
    m_flags.stepDone = false;
    // The hold timer starts even when there is no document or the settings stop the press, so the
    // release still has a hold to end.
    m_port.StartHold();
    if (!m_port.HasDocument())
        return;
    if (!m_port.ConfirmPendingSettings())
        return;
    // motionEnded is cleared before the step, so a release during Execute leaves the controls
    // disabled until StepEnded.
    m_flags.motionEnded = false;
    const rc::Result result = m_port.Execute(JogCommand::kStep);
    // A failed step sets both end flags at once and re-enables the owner's controls.
    if (result != rc::kOk) {
        m_flags.motionEnded = true;
        m_flags.stepDone = true;
        m_port.ShowResult(result);
        m_port.EnableControls();
    }
}

void AxisJogProtocol::Tick(bool released, std::optional<std::uint32_t> heldMs) {
    // Ticks come only while the hold timer runs.
    if (!m_port.IsHolding())
        return;
    if (released)
        Release();
    // A stop held back by a special code in flight is retried here.
    if (m_flags.stopPending)
        SendStop();
    // Nothing more goes out once the stop did, or once the hold ended.
    if (!m_port.IsHolding() || m_flags.stopSent)
        return;
    // Example: after a clean step, the first tick at or past 1000 ms sends the jog and later ticks
    // send keep-alives; at 950 ms, or before stepDone, nothing goes out.
    if (heldMs && *heldMs >= kJogThresholdMs && m_flags.stepDone) {
        if (!m_flags.jogRunning && !m_flags.jogRequested)
            StartJog();
        else
            SendKeepAlive();
    }
}

void AxisJogProtocol::StartJog() {
    if (!m_port.HasDocument())
        return;
    // jogRequested is set before Execute, so a tick that arrives while the command runs sends a
    // keep-alive instead of a second jog.
    m_flags.jogRequested = true;
    const rc::Result result = m_port.Execute(JogCommand::kJog);
    if (result == rc::kOk) {
        m_flags.jogRunning = true;
        m_flags.motionEnded = false;
        // Released while the jog command ran.
        if (!m_port.IsHolding())
            SendStop();
        return;
    }
    m_port.ShowResult(result);
    m_port.EnableControls();
    // Clearing stepDone stops any further jog attempts during this press.
    m_flags.stepDone = false;
}

void AxisJogProtocol::SendKeepAlive() {
    // A keep-alive that would nest inside another special code is dropped, and its result is
    // ignored.
    if (m_flags.codeInFlight)
        return;
    m_flags.codeInFlight = true;
    m_port.Execute(JogCommand::kKeepAlive);
    m_flags.codeInFlight = false;
}

void AxisJogProtocol::SendStop() {
    // A stop held back here stays pending for the next tick.
    if (m_flags.codeInFlight)
        return;
    // stopSent is set before Execute, so a nested tick or release sends no second stop.
    m_flags.stopSent = true;
    m_flags.codeInFlight = true;
    const rc::Result result = m_port.Execute(JogCommand::kStop);
    if (ResultTextHoldsNg(result))
        m_port.ShowResult(result);
    m_flags.codeInFlight = false;
    m_flags.stopPending = false;
}

void AxisJogProtocol::Release() {
    // A release that is already waiting on its stop is ignored.
    if (m_flags.stopPending)
        return;
    // The next tick finds the button released and comes back here with stopSent set, which ends
    // the hold.
    if (m_flags.jogRunning && m_flags.stepDone && !m_flags.stopSent) {
        // The hold timer keeps running: the next tick finds the button
        // released and ends the hold.
        m_flags.stopPending = true;
        SendStop();
        return;
    }
    m_port.EndHold();
    m_port.DisableControls();
    m_flags.jogRunning = false;
    m_flags.stepDone = false;
    m_flags.stopSent = false;
    // Otherwise the view waits for the end of the running motion.
    if (m_flags.motionEnded)
        m_port.EnableControls();
}

void AxisJogProtocol::StepEnded(rc::Result result) {
    m_flags.motionEnded = true;
    if (ResultTextHoldsNg(result))
        m_port.ShowResult(result);
    else
        m_flags.stepDone = true;
    // jogRequested clears even after an NG, but stepDone then stays false, so no jog follows.
    m_flags.jogRequested = false;
    m_port.EnableControls();
}

void AxisJogProtocol::JogEnded(rc::Result result) {
    m_flags.motionEnded = true;
    if (ResultTextHoldsNg(result))
        m_port.ShowResult(result);
    m_port.EnableControls();
}

void AxisJogProtocol::Abandon() {
    // No stop is sent while another special code runs or after one has already gone out.
    if (m_flags.jogRunning && !m_flags.stopSent && !m_flags.codeInFlight) {
        m_flags.stopSent = true;
        m_port.Execute(JogCommand::kStop);
    }
    m_port.EndHold();
}

// --- gripper button ---

void GripperJogProtocol::Press() {
    m_port.StartHold();
    // A press during a step or jog that is still under way only restarts the hold timer; a new
    // step goes out only from idle or after an end.
    if (m_state == kIdle || m_state == kStepEnded || m_state == kJogEnded)
        SendMotion(false);
}

void GripperJogProtocol::SendMotion(bool jog) {
    if (!m_port.HasDocument())
        return;
    // The state moves to its sent value before Execute, so nested events see the command as
    // outstanding; a failure returns it to kIdle.
    m_state = jog ? kJogSent : kStepSent;
    const rc::Result result = m_port.Execute(jog ? JogCommand::kJog : JogCommand::kStep);
    if (result != rc::kOk) {
        m_state = kIdle;
        m_port.ShowResult(result);
        return;
    }
    // m_state is read again here, because an end message delivered during Execute may already have
    // moved it on, and then it is left alone.
    if (m_state == kStepSent) {
        m_state = kStepMoving;
    } else if (m_state == kJogSent) {
        m_state = kJogging;
        // Released while the jog command ran.
        if (!m_port.IsHolding())
            m_port.Execute(JogCommand::kStop);
    }
}

void GripperJogProtocol::Tick(bool released, std::optional<std::uint32_t> heldMs) {
    if (!m_port.IsHolding())
        return;
    if (released)
        Release();
    if (!m_port.IsHolding())
        return;
    // Example: the step ended early and the hold reaches 1000 ms, so that tick sends the jog and
    // no keep-alive; the later ticks in kJogging send keep-alives.
    if (heldMs && *heldMs >= kJogThresholdMs && m_state == kStepEnded) {
        SendMotion(true);
        return;
    }
    if (m_state == kJogging)
        m_port.Execute(JogCommand::kKeepAlive);
}

void GripperJogProtocol::Release() {
    // The hold is read before EndHold, so a second release finds it already ended and sends no
    // second stop.
    const bool held = m_port.IsHolding();
    m_port.EndHold();
    if (held && m_state == kJogging)
        m_port.Execute(JogCommand::kStop);
}

void GripperJogProtocol::MotionEnded(bool jog, rc::Result result) {
    // Any result other than kOk, not only NG, resets the state to kIdle, so the next press starts
    // again with a step.
    if (result != rc::kOk) {
        m_state = kIdle;
        m_port.ShowResult(result);
        return;
    }
    m_state = jog ? kJogEnded : kStepEnded;
}

void GripperJogProtocol::Abandon() {
    Release();
}

}  // namespace gui::zan::widget::button
