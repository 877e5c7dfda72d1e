// The jog buttons' protocols without widgets or timers: a press, ticks with
// their hold times, a release and the ends of the motions, fed in scripted
// order (some of them while a command of the same button executes), and
// what the button sent and did.

#include "gui/zan/widget/button/zanjogprotocol.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gui::zan::widget::button {
namespace {

// A refusal result, used both as a failed step end and as a jog command's own result.
const rc::Result kRefused = rc::MakeRefusal(3, 1);

// Records what a protocol does: commands sent ("step", "jog", "keep",
// "stop"), results shown ("show"), the owner's controls ("enable",
// "disable") and the hold timer ("hold", "unhold").
class RecordingPort : public IFJogPort {
public:
    bool HasDocument() const override { return document; }
    void StartHold() override {
        // Hold start and end are logged only on a change, so repeated calls leave one entry.
        if (!held)
            log.push_back("hold");
        held = true;
    }
    void EndHold() override {
        if (held)
            log.push_back("unhold");
        held = false;
    }
    bool IsHolding() const override { return held; }
    rc::Result Execute(JogCommand command) override {
        // Indexed by the command's value, so the names must stay in the enum's order.
        static const char* const kNames[] = {"step", "jog", "keep", "stop"};
        log.push_back(kNames[int(command)]);
        rc::Result result = rc::kOk;
        // Queued results are used one per call in order; when a command's queue is empty or
        // missing, the call returns kOk.
        if (auto found = results.find(command); found != results.end() && !found->second.empty()) {
            result = found->second.front();
            found->second.pop_front();
        }
        // Whatever arrives while the command waits for its reply.
        if (auto found = during.find(command); found != during.end()) {
            // The action is moved out and erased before it runs, so it fires once and may re-enter
            // the protocol without firing again.
            auto action = std::move(found->second);
            during.erase(found);
            action();
        }
        return result;
    }
    void ShowResult(rc::Result) override { log.push_back("show"); }
    bool ConfirmPendingSettings() override {
        // Only a refusal is logged, as "asked"; with `confirm` true the call leaves no trace.
        if (!confirm)
            log.push_back("asked");
        return confirm;
    }
    void EnableControls() override { log.push_back("enable"); }
    void DisableControls() override { log.push_back("disable"); }

    int Count(const std::string& entry) const {
        return int(std::count(log.begin(), log.end(), entry));
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& entry : log)
            if (entry == "step" || entry == "jog" || entry == "keep" || entry == "stop")
                sent.push_back(entry);
        return sent;
    }

    bool held = false;
    bool document = true;
    bool confirm = true;
    std::map<JogCommand, std::deque<rc::Result>> results;
    // One-shot actions run inside Execute for that command, standing for a release or press that
    // lands while the command waits.
    std::map<JogCommand, std::function<void()>> during;
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

// Tick's first argument says the hold is lost and its second is the hold time in ms, absent once
// the mouse is up.
class AxisProtocolTest : public ::testing::Test {
protected:
    // A press, the step's end, and ticks up to `heldMs` in 50 ms steps.
    void PressAndHold(std::uint32_t heldMs, rc::Result stepEnd = rc::kOk) {
        protocol.Press();
        protocol.StepEnded(stepEnd);
        // Ticks come at 50, 100 and so on up to heldMs, so PressAndHold(950) stops one tick short
        // of 1000.
        for (std::uint32_t ms = 50; ms <= heldMs; ms += 50)
            protocol.Tick(false, ms);
    }
    // The mouse button goes up: the hold clock is gone, then the release.
    void MouseUp() { protocol.Release(); }
    void TickAfterRelease() { protocol.Tick(true, std::nullopt); }

    RecordingPort port;
    AxisJogProtocol protocol{port};
};

TEST_F(AxisProtocolTest, AShortClickSendsTheStepOnly) {
    PressAndHold(950);
    MouseUp();
    TickAfterRelease();
    EXPECT_EQ(port.Sent(), Strings{"step"});
    // The full log is pinned, including the controls being disabled and enabled once more after
    // the hold ends.
    EXPECT_EQ(port.log, (Strings{"hold", "step", "enable", "unhold", "disable", "enable"}));
}

TEST_F(AxisProtocolTest, AHoldJogsOnceKeepsItAliveAndStopsOnce) {
    // Ticks at 1000, 1050 and 1100 give the jog and two keep-alives.
    PressAndHold(1100);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep", "keep"}));
    MouseUp();
    EXPECT_EQ(port.Count("stop"), 1);
    EXPECT_TRUE(port.held) << "the next tick ends the hold";
    TickAfterRelease();
    // A second tick after the release sends nothing more.
    TickAfterRelease();
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep", "keep", "stop"}));
    EXPECT_FALSE(port.held);
    // The view stays disabled until the jog's end arrives.
    EXPECT_EQ(port.log.back(), "disable");
    protocol.JogEnded(rc::kOk);
    EXPECT_EQ(port.log.back(), "enable");
}

TEST_F(AxisProtocolTest, AReleaseWhileTheJogCommandRunsStopsAsItReturns) {
    protocol.Press();
    protocol.StepEnded(rc::kOk);
    port.during[JogCommand::kJog] = [&] { MouseUp(); };
    protocol.Tick(false, 1000);
    // The stop follows as the jog command returns, with no keep-alive between.
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "stop"}));
    TickAfterRelease();
    EXPECT_EQ(port.Count("stop"), 1);
    EXPECT_FALSE(port.held);
}

TEST_F(AxisProtocolTest, AReleaseDuringAKeepAliveStopsOnTheNextTickOnce) {
    PressAndHold(1000);
    port.during[JogCommand::kKeepAlive] = [&] { MouseUp(); };
    protocol.Tick(false, 1050);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep"})) << "held back while in flight";
    EXPECT_TRUE(protocol.State().stopPending);
    TickAfterRelease();
    // The held-back stop goes out on the first tick after the release, and later ticks add none.
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep", "stop"}));
    TickAfterRelease();
    TickAfterRelease();
    EXPECT_EQ(port.Count("stop"), 1);
    EXPECT_FALSE(port.held);
}

TEST_F(AxisProtocolTest, ARefusedStepNeverJogs) {
    // Ticks run to 3000 ms, far past the jog's start, after a refused step end.
    PressAndHold(3000, kRefused);
    EXPECT_EQ(port.Sent(), Strings{"step"});
    EXPECT_EQ(port.Count("show"), 1);
    MouseUp();
    EXPECT_EQ(port.Sent(), Strings{"step"});
}

TEST_F(AxisProtocolTest, FailuresTable) {
    struct Case {
        const char* name;
        rc::Result stepResult;  // the step command's own result
        rc::Result jogResult;
        rc::Result stepEnd;
        Strings sent;
        int shown;
    };
    const Case cases[] = {
        // A step that fails at once still counts as done: the jog follows.
        {"step fails at once", rc::kTimeout, rc::kOk, rc::kOk, {"step", "jog", "keep"}, 1},
        {"jog refused", rc::kOk, kRefused, rc::kOk, {"step", "jog"}, 1},
        {"step ends by time-out", rc::kOk, rc::kOk, rc::kTimeout, {"step", "jog", "keep"}, 0},
    };
    for (const Case& c : cases) {
        RecordingPort p;
        AxisJogProtocol machine(p);
        p.results[JogCommand::kStep] = {c.stepResult};
        p.results[JogCommand::kJog] = {c.jogResult};
        machine.Press();
        // A step whose command fails gets no StepEnded; that failure is its end.
        if (c.stepResult == rc::kOk)
            machine.StepEnded(c.stepEnd);
        // 1000 starts the jog, and 1050 sends the first keep-alive if the jog was accepted.
        for (std::uint32_t ms : {1000u, 1050u, 1100u})
            machine.Tick(false, ms);
        const Strings expected = c.sent;
        Strings sent = p.Sent();
        // Only the first entries are compared, so keep-alives beyond the expected list don't
        // count.
        sent.resize(std::min(sent.size(), expected.size()));
        EXPECT_EQ(sent, expected) << c.name;
        // A time-out at the step's end is not shown, unlike a failing command.
        EXPECT_EQ(p.Count("show"), c.shown) << c.name;
    }
}

TEST_F(AxisProtocolTest, AStepFailingAfterTheReleaseLetsNoLaterPressJog) {
    port.results[JogCommand::kStep] = {rc::kTimeout};
    port.during[JogCommand::kStep] = [&] { MouseUp(); };
    protocol.Press();
    // The next press's step is still moving when the hold passes a second.
    protocol.Press();
    protocol.Tick(false, 1500);
    // The second press sends its own step, but the hold past a second starts no jog.
    EXPECT_EQ(port.Sent(), (Strings{"step", "step"}));
}

TEST_F(AxisProtocolTest, AChangedSettingMovesNothing) {
    port.confirm = false;
    protocol.Press();
    protocol.Tick(false, 2000);
    MouseUp();
    EXPECT_TRUE(port.Sent().empty());
    // No motion runs, so the release gives the view back.
    EXPECT_EQ(port.log, (Strings{"hold", "asked", "unhold", "disable", "enable"}));
}

TEST_F(AxisProtocolTest, ALostHoldStopsTheJog) {
    // A tick that finds the hold lost (grab gone, window inactive, button
    // hidden or disabled) while the stopwatch still runs.
    PressAndHold(1050);
    // The lost-hold tick sends the stop at once instead of the keep-alive due at 1100.
    protocol.Tick(true, 1100);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep", "stop"}))
        << "no keep-alive after the stop";
    protocol.Tick(true, 1150);
    EXPECT_FALSE(port.held);
    EXPECT_EQ(port.Count("stop"), 1);
}

TEST_F(AxisProtocolTest, ALostHoldBeforeTheJogStartsNone) {
    protocol.Press();
    protocol.StepEnded(rc::kOk);
    // The clock is past 1000 ms but the hold is already lost, so no jog starts.
    protocol.Tick(true, 1200);
    protocol.Tick(true, 1250);
    EXPECT_EQ(port.Sent(), Strings{"step"});
    EXPECT_FALSE(port.held);
}

TEST_F(AxisProtocolTest, AGoneButtonStopsARunningJogOnly) {
    PressAndHold(1000);
    protocol.Abandon();
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "stop"}));
    EXPECT_EQ(port.log.back(), "unhold");
}

TEST_F(AxisProtocolTest, WithoutADocumentNothingIsSent) {
    port.document = false;
    // Press, step end and ticks to 2000 ms all run, yet no command reaches Execute.
    PressAndHold(2000);
    EXPECT_TRUE(port.Sent().empty());
}

// --- gripper ---

class GripperProtocolTest : public ::testing::Test {
protected:
    RecordingPort port;
    // MotionEnded's first argument is false for the step's end and true for the jog's.
    GripperJogProtocol protocol{port};
};

TEST_F(GripperProtocolTest, StepJogKeepAliveAndStop) {
    protocol.Press();
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kStepMoving);
    // Before the step's end, a tick past a second sends nothing.
    protocol.Tick(false, 1000);
    EXPECT_EQ(port.Sent(), Strings{"step"}) << "the step has not ended";
    protocol.MotionEnded(false, rc::kOk);
    // After the step's end, the next tick starts the jog.
    protocol.Tick(false, 1050);
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kJogging);
    protocol.Tick(false, 1100);
    protocol.Release();
    protocol.MotionEnded(true, rc::kOk);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "keep", "stop"}));
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kJogEnded);
}

TEST_F(GripperProtocolTest, PressesWhileAMotionRunsSendNothing) {
    using S = GripperJogProtocol;
    struct Case {
        const char* name;
        std::function<void(S&, RecordingPort&)> reach;
        S::State state;
        bool sends;
    };
    const Case cases[] = {
        {"idle", [](S&, RecordingPort&) {}, S::kIdle, true},
        {"step sent",
         [](S& s, RecordingPort& p) {
             // In "step sent" the second press lands while the step command itself waits, and
             // sends nothing.
             p.during[JogCommand::kStep] = [&s] { s.Press(); };
             s.Press();
         },
         S::kStepMoving, false},
        {"step moving", [](S& s, RecordingPort&) { s.Press(); }, S::kStepMoving, false},
        {"step ended",
         [](S& s, RecordingPort&) {
             s.Press();
             s.MotionEnded(false, rc::kOk);
         },
         S::kStepEnded, true},
        {"jogging",
         [](S& s, RecordingPort&) {
             s.Press();
             s.MotionEnded(false, rc::kOk);
             s.Tick(false, 1000);
         },
         S::kJogging, false},
        {"jog ended",
         [](S& s, RecordingPort&) {
             s.Press();
             s.MotionEnded(false, rc::kOk);
             s.Tick(false, 1000);
             s.MotionEnded(true, rc::kOk);
         },
         S::kJogEnded, true},
    };
    for (const Case& c : cases) {
        RecordingPort p;
        S machine(p);
        c.reach(machine, p);
        EXPECT_EQ(machine.GetState(), c.state) << c.name;
        // Clears the hold left by `reach`, so only the state decides whether the press sends.
        p.held = false;
        const auto before = p.Sent().size();
        machine.Press();
        // A press sends a step in idle and after a step's or jog's end, and nothing while a step
        // or jog is moving.
        EXPECT_EQ(p.Sent().size() - before, c.sends ? 1u : 0u) << c.name;
    }
}

TEST_F(GripperProtocolTest, FailuresGoBackToIdle) {
    port.results[JogCommand::kStep] = {rc::kTimeout};
    protocol.Press();
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kIdle);
    EXPECT_EQ(port.Count("show"), 1);
    port.held = false;
    protocol.Press();
    // A failed step end also returns to idle, and here a time-out is shown, unlike in the axis
    // protocol.
    protocol.MotionEnded(false, rc::kTimeout);
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kIdle) << "any failed end is shown";
    EXPECT_EQ(port.Count("show"), 2);
}

TEST_F(GripperProtocolTest, AReleaseWhileTheJogCommandRunsStopsAsItReturns) {
    protocol.Press();
    protocol.MotionEnded(false, rc::kOk);
    port.during[JogCommand::kJog] = [&] { protocol.Release(); };
    protocol.Tick(false, 1000);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "stop"}));
    // The stop is sent, but the state stays jogging until the jog's end arrives.
    EXPECT_EQ(protocol.GetState(), GripperJogProtocol::kJogging);
}

TEST_F(GripperProtocolTest, ALostHoldStopsWithoutAKeepAliveAfterIt) {
    protocol.Press();
    protocol.MotionEnded(false, rc::kOk);
    protocol.Tick(false, 1000);
    // A lost hold sends the stop in place of the keep-alive due at 1050 and ends the hold.
    protocol.Tick(true, 1050);
    EXPECT_EQ(port.Sent(), (Strings{"step", "jog", "stop"}));
    EXPECT_FALSE(port.held);
}

}  // namespace
}  // namespace gui::zan::widget::button
