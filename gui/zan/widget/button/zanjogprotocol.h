#pragma once

// What a jog button says to the controller while it is held, apart from the
// widget: a press sends one inching step; once the button has been held
// 1000 ms and the step ended without a refusal, a jog follows, kept alive on
// every 50 ms tick and stopped at the release.
//
// The protocols are fed with the button's events (press, tick, release and
// the ends of the motions) and act through a port. The port's Execute runs a
// command and may pump window messages meanwhile, so any event may arrive
// while a command of the same button executes; the flags below keep that
// safe.

#include "util/resultcodes.h"

#include <cstdint>
#include <optional>

namespace gui::zan::widget::button {

// The commands a jog button sends.
enum class JogCommand {
    kStep,       // the inching step (a motion; its end comes later)
    kJog,        // the jog (a motion)
    kKeepAlive,  // special code 0x6001
    kStop,       // special code 0x6000
};

// Hold time from which a held button jogs.
constexpr std::uint32_t kJogThresholdMs = 1000;

// What the protocols do to their surroundings.
class IFJogPort {
public:
    virtual ~IFJogPort() = default;

    virtual bool HasDocument() const = 0;
    // The hold timer of the button: started (with 0x9101 to the owner) when
    // it does not run, ended (with 0x9102) when it runs.
    virtual void StartHold() = 0;
    virtual void EndHold() = 0;
    virtual bool IsHolding() const = 0;
    // Runs one command; its result.
    virtual rc::Result Execute(JogCommand command) = 0;
    virtual void ShowResult(rc::Result result) = 0;

    // The owner view of an axis button: false when the press only dealt with
    // changed settings and must move nothing.
    virtual bool ConfirmPendingSettings() { return true; }
    virtual void EnableControls() {}
    virtual void DisableControls() {}
};

// True when the result's text holds "NG": a refusal of the controller.
bool ResultTextHoldsNg(rc::Result result);

// The axis button's protocol.
class AxisJogProtocol {
public:
    struct Flags {
        bool stepDone = false;      // the step ended cleanly: a jog may follow
        bool jogRunning = false;    // the jog was accepted
        bool motionEnded = true;    // no motion of this button is under way
        bool jogRequested = false;  // the jog command went out
        bool stopPending = false;   // a release waits for the stop to go out
        bool stopSent = false;      // the stop went out in this press
        bool codeInFlight = false;  // a special code is being executed
    };

    explicit AxisJogProtocol(IFJogPort& port) : m_port(port) {}

    void Press();
    // One tick of the hold timer. `released`: the button is no longer held
    // (see the button); `heldMs`: the hold time, none once the mouse button
    // went up.
    void Tick(bool released, std::optional<std::uint32_t> heldMs);
    void Release();
    // The ends of the step and of the jog with the motion's result.
    void StepEnded(rc::Result result);
    void JogEnded(rc::Result result);
    // The button goes away while held: the stop of a running jog, nothing
    // else (its owner may be gone already).
    void Abandon();

    const Flags& State() const { return m_flags; }

private:
    void StartJog();
    void SendKeepAlive();
    void SendStop();

    IFJogPort& m_port;
    // No motion is under way before the first step, so a press that moves
    // nothing leaves the view enabled at its release.
    Flags m_flags;
};

// The gripper button's protocol: one state for the whole cycle.
class GripperJogProtocol {
public:
    enum State {
        kIdle = 0,
        kStepSent = 1,
        kStepMoving = 2,
        kStepEnded = 3,
        kJogSent = 4,
        kJogging = 5,
        kJogEnded = 6,
    };

    explicit GripperJogProtocol(IFJogPort& port) : m_port(port) {}

    void Press();
    void Tick(bool released, std::optional<std::uint32_t> heldMs);
    void Release();
    // The end of the step (`jog` false) or of the jog.
    void MotionEnded(bool jog, rc::Result result);
    void Abandon();

    State GetState() const { return m_state; }

private:
    void SendMotion(bool jog);

    IFJogPort& m_port;
    State m_state = kIdle;
};

}  // namespace gui::zan::widget::button
