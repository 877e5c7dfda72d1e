// The recording fake document that window tests stand on: scripted results
// and store effects, and a motion's end arriving while another command runs.

#include "tests/support/fakedocument.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "platform/message.h"

#include <gtest/gtest.h>

#include <QObject>

#include <thread>
#include <utility>

using namespace core;
using testsupport::FakeDocument;

namespace {

// The message number each test gives a motion as its requesterMessage, and the id the recorded
// ends are compared against.
constexpr std::uint32_t kMotionDone = 0x9400;

// Stands in for a window that gives commands: each window message it gets is recorded as the
// message number with the result of the command it reports on.
class Requester : public QObject {
public:
    std::vector<std::pair<std::uint32_t, rc::Result>> ends;
    std::function<void()> onEnd;  // runs on the next end only

protected:
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        auto& message = static_cast<platform::WindowMessage&>(*event);
        // The message carries the command's address in wParam; the result is read at delivery, so
        // the record holds what the command had when its end was reported.
        const auto* command = reinterpret_cast<const IFCommand*>(message.wParam());
        ends.emplace_back(message.message(), command->result);
        // std::exchange empties onEnd before it runs, so a callback that leads to another end does
        // not run a second time.
        if (auto once = std::exchange(onEnd, nullptr))
            once();
        return true;
    }
};

// Two scripted steps for 0x0034 are used up in order (a time-out, then a reply with a store
// effect); after them the default refusal answers, an id with neither script nor default gets kOk,
// and all three 0x0034 commands are recorded.
TEST(FakeDocument, ScriptedStepsThenDefaults) {
    auto document = FakeDocument::Create();
    document->Script(0x0034, {.result = rc::kTimeout});
    document->Script(
        0x0034, {.reply = QStringLiteral("AUTO"), .action = [](IFCommand&, IFDataManager& store) {
                     store.ModifyQueryModes([](CQueryModes& c) { c.Add({0, "AUTO"}); });
                 }});
    document->SetDefault(0x0034, {.result = rc::MakeRefusal(1, 2)});

    EXPECT_EQ(document->ExecuteCommand(CreateCommand(0x0034)), rc::kTimeout);
    auto second = CreateCommand(0x0034);
    EXPECT_EQ(document->ExecuteCommand(second), rc::kOk);
    EXPECT_EQ(second->replyText, QStringLiteral("AUTO"));
    CQueryModes modes;
    document->DataManager()->GetQueryModes(modes);
    EXPECT_EQ(modes.size(), 1u);
    EXPECT_EQ(document->ExecuteCommand(CreateCommand(0x0034)), rc::MakeRefusal(1, 2));
    EXPECT_EQ(document->ExecuteCommand(CreateCommand(0x0035)), rc::kOk);
    EXPECT_EQ(document->CommandsWithId(0x0034).size(), 3u);
}

// A motion ends only later: after ExecuteCommand it is still listed as running, and the scripted
// 0x0034 step ends it with MakeRefusal(2, 4) while that command runs.
TEST(FakeDocument, AMotionEndsWhileTheNextCommandRuns) {
    auto document = FakeDocument::Create();
    Requester window;
    auto motion = CreateCommand(0x2001);
    motion->requesterWindow = &window;
    motion->requesterMessage = kMotionDone;
    ASSERT_EQ(document->ExecuteCommand(motion), rc::kOk);
    EXPECT_EQ(document->RunningMotions().size(), 1u);

    // The requester starts its next motion from inside the end's delivery.
    auto next = CreateCommand(0x2001);
    window.onEnd = [&] { EXPECT_EQ(document->ExecuteCommand(next), rc::kOk); };
    document->Script(0x0034, {.endMotion = true, .motionResult = rc::MakeRefusal(2, 4)});
    EXPECT_EQ(document->ExecuteCommand(CreateCommand(0x0034)), rc::kOk);
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0], std::make_pair(kMotionDone, rc::MakeRefusal(2, 4)));
    EXPECT_EQ(document->RunningMotions(), std::vector<std::shared_ptr<IFCommand>>{next});
}

// Two starts and one stop leave one subscriber to 3; all five calls above are recorded, the
// refused StartCyclic(40) among them.
TEST(FakeDocument, CyclicCallsAndTheBusyLock) {
    auto document = FakeDocument::Create();
    EXPECT_TRUE(document->CyclicPaused());
    document->StartCyclic(3);
    document->StartCyclic(3);
    document->StopCyclic(3);
    EXPECT_EQ(document->StartCyclic(40), rc::kParameterError);
    document->SetCyclicPause(false);
    EXPECT_EQ(document->Subscribers(3), 1);
    EXPECT_EQ(document->CyclicCalls().size(), 5u);

    // While this thread holds the command lock, a cyclic try from another thread is turned away;
    // after the unlock the try runs, and only that run is recorded, marked cyclic.
    std::unique_lock userCommand(document->CommandLock());
    rc::Result fromMonitor = rc::kOk;
    std::thread monitor([&] { fromMonitor = document->TryExecuteCyclic(CreateCommand(0x0001)); });
    monitor.join();
    EXPECT_EQ(fromMonitor, rc::kCriticalSectionLock);
    userCommand.unlock();
    EXPECT_EQ(document->TryExecuteCyclic(CreateCommand(0x0001)), rc::kOk);
    ASSERT_EQ(document->Commands().size(), 1u);
    EXPECT_TRUE(document->Commands()[0].cyclic);
}

}  // namespace
