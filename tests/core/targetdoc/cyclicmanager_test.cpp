// The cyclic monitor manager with trivial items, on the recording fake
// document: subscriptions, the thread's start and stop, pause, period, the
// busy command lock, and stopping from inside a pumped message.

#include "core/cyclicmanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/ifcyclicproc.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace core;
using testsupport::FakeDocument;
using testsupport::WaitUntil;

namespace {

// Every query the counting items send uses this mode.
constexpr std::uint32_t kModeQuery = 0x0034;

// Sends one query per pass and counts its passes. A gate, when closed, holds
// the item inside Execute until it is opened.
class CountingItem final : public IFCyclicProc {
public:
    CountingItem(int kind, IFTargetDoc* document, CyclicManager* manager)
        : IFCyclicProc(document, manager), m_kind(kind) {}

    int Kind() const override { return m_kind; }
    // started is counted before the gate and executed after it, so started > executed means a pass
    // is held inside Execute.
    rc::Result Execute() override {
        ++started;
        if (onExecute)
            onExecute();
        {
            std::unique_lock lock(m_gateMutex);
            // The predicate rechecks the flag, so spurious wakeups do not let the item through a
            // closed gate.
            m_gateChanged.wait(lock, [this] { return m_gateOpen; });
        }
        auto command = CreateCommand(kModeQuery);
        // Each command is tagged with its item's kind, so SentItems can recover the order in which
        // items were polled.
        command->Param(QStringLiteral("item")) = QString::number(m_kind);
        // Only submissions that report success count toward sent.
        if (Submit(command))
            ++sent;
        ++executed;
        return rc::kOk;
    }

    void CloseGate() { SetGate(false); }
    void OpenGate() { SetGate(true); }
    // The state word is read and written under the item's own Lock().
    void SetState(int word) {
        std::scoped_lock lock(Lock());
        WorkState()[0] = word;
    }
    int StateWord() {
        std::scoped_lock lock(Lock());
        return WorkState()[0];
    }

    std::function<void()> onExecute;  // set before the item is subscribed
    std::atomic<int> started{0};
    std::atomic<int> executed{0};
    std::atomic<int> sent{0};

private:
    // The flag changes under the mutex, so a waiter cannot miss it between checking the predicate
    // and sleeping.
    void SetGate(bool open) {
        {
            std::scoped_lock lock(m_gateMutex);
            m_gateOpen = open;
        }
        m_gateChanged.notify_all();
    }

    const int m_kind;
    std::mutex m_gateMutex;
    std::condition_variable m_gateChanged;
    // Open by default, so items run freely unless a test closes the gate.
    bool m_gateOpen = true;
};

using testsupport::DuringNextPump;

class CyclicManagerTest : public testing::Test {
protected:
    // The document starts connected so passes can run. The factory keeps every item it builds in
    // items by kind, and tests reach them as items[kind], some without ever subscribing.
    CyclicManagerTest() {
        document->SetConnected(true);
        manager = std::make_unique<CyclicManager>(
            document.get(), [this](int kind, IFTargetDoc* doc, CyclicManager* owner) {
                items[kind] = std::make_shared<CountingItem>(kind, doc, owner);
                return items[kind];
            });
    }
    // Every gate is opened before the manager goes, so no item stays blocked in Execute while the
    // manager is destroyed.
    ~CyclicManagerTest() override {
        for (const auto& item : items)
            item->OpenGate();
        manager.reset();
    }

    // Reads back the item tag of each command the fake document recorded, in recording order.
    std::vector<std::uint32_t> SentItems() const {
        std::vector<std::uint32_t> kinds;
        for (const auto& command : document->Commands())
            kinds.push_back(command.arguments.at(QStringLiteral("item")).toUInt());
        return kinds;
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    std::shared_ptr<CountingItem> items[CyclicManager::kItemCount];
    std::unique_ptr<CyclicManager> manager;
};

TEST_F(CyclicManagerTest, UnknownItemsAreRefusedAndStartNothing) {
    // -1 and 40 lie just outside the accepted kinds, while 39 is still accepted, as the last line
    // shows.
    for (int item : {-1, 40}) {
        EXPECT_EQ(manager->StartCyclic(item), rc::kParameterError);
        EXPECT_EQ(manager->SetCyclicOption(item, CreateCyclicOpt()), rc::kParameterError);
        EXPECT_EQ(manager->GetCyclicOption(item), nullptr);
        EXPECT_EQ(manager->FindProc(item), nullptr);
    }
    EXPECT_FALSE(manager->IsThreadRunning());
    EXPECT_EQ(manager->FindProc(39)->Kind(), 39);
}

TEST_F(CyclicManagerTest, ANewManagerSendsNothingUntilResumed) {
    ASSERT_EQ(manager->StartCyclic(3), rc::kOk);
    EXPECT_TRUE(manager->IsThreadRunning());
    // A query submitted while paused is not sent at all.
    EXPECT_FALSE(manager->SubmitCyclic(items[3].get(), CreateCommand(kModeQuery)));
    EXPECT_TRUE(document->Commands().empty());

    // The thread is up, yet nothing executes while the manager is paused.
    EXPECT_EQ(items[3]->executed, 0);

    manager->SetPause(false);
    // Two sends show that passes repeat after resuming.
    EXPECT_TRUE(WaitUntil([&] { return items[3]->sent >= 2; }));
}

TEST_F(CyclicManagerTest, SubscriberCountsStartAndStopTheThread) {
    manager->SetPause(false);
    ASSERT_EQ(manager->StartCyclic(3), rc::kOk);
    // Subscribing twice gives item 3 two subscribers, so it takes two stops to drop it.
    ASSERT_EQ(manager->StartCyclic(3), rc::kOk);
    ASSERT_EQ(manager->StartCyclic(7), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return items[3]->executed >= 2 && items[7]->executed >= 2; }));
    EXPECT_EQ(items[5]->executed, 0);

    items[3]->SetState(42);
    // The first stop keeps state word 42 because a subscriber remains; the second stop clears it
    // to 0.
    manager->StopCyclic(3);
    EXPECT_EQ(items[3]->Subscribers(), 1);
    EXPECT_EQ(items[3]->StateWord(), 42);
    manager->StopCyclic(3);
    EXPECT_EQ(items[3]->Subscribers(), 0);
    EXPECT_EQ(items[3]->StateWord(), 0);
    // The thread keeps running while item 7 still has a subscriber.
    EXPECT_TRUE(manager->IsThreadRunning());

    // An item without subscribers stays at 0 and has its state cleared.
    items[5]->SetState(7);
    manager->StopCyclic(5);
    EXPECT_EQ(items[5]->Subscribers(), 0);
    EXPECT_EQ(items[5]->StateWord(), 0);
    EXPECT_TRUE(manager->IsThreadRunning());

    // Removing the last subscriber stops the thread before StopCyclic returns.
    manager->StopCyclic(7);
    EXPECT_FALSE(manager->IsThreadRunning());
    EXPECT_FALSE(manager->HasCyclicSubscribers());

    // Items are walked in order within a pass.
    const auto sent = SentItems();
    // Within a pass, 3 is polled before 7, so whenever a 7 is followed by another query, that
    // query must be the next pass's 3.
    for (std::size_t i = 1; i < sent.size(); ++i) {
        if (sent[i - 1] == 7) {
            EXPECT_EQ(sent[i], 3u);
        }
    }
}

TEST_F(CyclicManagerTest, APassEndsWhereTheDocumentStopsBeingPollable) {
    // The connection drops while item 1 runs: item 2 is skipped, and no pass
    // starts until the document can be polled again.
    items[1]->onExecute = [this] { document->SetConnected(false); };
    // A 1 ms period keeps passes frequent, so the wait after reconnecting ends quickly.
    manager->SetPeriod(1);
    manager->SetPause(false);
    manager->StartCyclic(1);
    manager->StartCyclic(2);
    ASSERT_TRUE(WaitUntil([&] { return items[1]->executed >= 1; }));
    EXPECT_EQ(items[1]->executed, 1);
    EXPECT_EQ(items[2]->executed, 0);

    items[1]->onExecute = nullptr;
    document->SetConnected(true);
    EXPECT_TRUE(WaitUntil([&] { return items[2]->executed >= 1 && items[1]->executed >= 2; }));
}

TEST_F(CyclicManagerTest, PeriodIsReadAfreshDuringTheWait) {
    // With an hour's period, a second pass cannot come during the test, so exactly one execution
    // is seen.
    manager->SetPeriod(3600 * 1000);
    manager->SetPause(false);
    manager->StartCyclic(0);
    ASSERT_TRUE(WaitUntil([&] { return manager->PassCount() >= 1; }));
    EXPECT_EQ(items[0]->executed, 1);

    // A shorter period takes effect within the pending wait; passes resume without waiting out the
    // hour.
    manager->SetPeriod(1);
    EXPECT_TRUE(WaitUntil([&] { return manager->PassCount() >= 3; }));

    // A stop does not sit out a long wait either.
    manager->SetPeriod(3600 * 1000);
    manager->StopCyclic(0);
    EXPECT_FALSE(manager->IsThreadRunning());
}

TEST_F(CyclicManagerTest, QueriesWaitForAUserCommandAndNeverGetLost) {
    manager->SetPause(false);
    // The document's command lock is held here, as a user command would hold it, and the item's
    // query has to wait for it.
    std::unique_lock userCommand(document->CommandLock());
    manager->StartCyclic(4);
    // started >= 1 confirms Execute was entered, so the empty command list means the query is
    // waiting on the lock.
    ASSERT_TRUE(WaitUntil([&] { return items[4]->started >= 1; }));
    EXPECT_TRUE(document->Commands().empty());
    EXPECT_EQ(items[4]->sent, 0);

    userCommand.unlock();
    // Once the lock is released, the waiting query goes out instead of being dropped.
    EXPECT_TRUE(WaitUntil([&] { return items[4]->sent >= 1; }));
}

TEST_F(CyclicManagerTest, StopEndsAQueryWaitingForTheLock) {
    manager->SetPause(false);
    std::unique_lock userCommand(document->CommandLock());
    manager->StartCyclic(4);
    ASSERT_TRUE(WaitUntil([&] { return items[4]->started >= 1; }));
    // Stopping while the query waits on the held lock still returns with the thread down and
    // nothing sent.
    manager->StopCyclic(4);
    EXPECT_FALSE(manager->IsThreadRunning());
    EXPECT_EQ(items[4]->sent, 0);
    EXPECT_TRUE(document->Commands().empty());
}

// A window subscribes again while the thread is being stopped, from a
// message pumped by that very stop.
TEST_F(CyclicManagerTest, ASubscriptionDuringTheStopRestartsTheThread) {
    manager->SetPause(false);
    manager->StartCyclic(6);
    ASSERT_TRUE(WaitUntil([&] { return items[6]->executed >= 1; }));
    items[6]->CloseGate();
    // Waits until a pass is held inside Execute by the closed gate.
    ASSERT_TRUE(WaitUntil([&] { return items[6]->started > items[6]->executed; }));

    bool pumped = false;
    // The resubscription and the gate opening both happen inside the stop, so the stop must find
    // the new subscriber and leave the thread running.
    DuringNextPump([&] {
        pumped = true;
        EXPECT_EQ(manager->StartCyclic(6), rc::kOk);
        items[6]->OpenGate();
    });
    manager->StopCyclic(6);

    EXPECT_TRUE(pumped);
    EXPECT_EQ(items[6]->Subscribers(), 1);
    EXPECT_TRUE(manager->IsThreadRunning());
    const int executed = items[6]->executed;
    // The thread keeps executing item 6 after the stop has returned.
    EXPECT_TRUE(WaitUntil([&] { return items[6]->executed > executed; }));
}

TEST_F(CyclicManagerTest, AStopFromAPumpedMessageDuringAStopFinishes) {
    manager->SetPause(false);
    manager->StartCyclic(6);
    ASSERT_TRUE(WaitUntil([&] { return items[6]->executed >= 1; }));
    items[6]->CloseGate();
    ASSERT_TRUE(WaitUntil([&] { return items[6]->started > items[6]->executed; }));

    DuringNextPump([&] {
        // A nested start and stop of item 8 inside the outer stop; both stops have to complete,
        // with no subscriber left afterwards.
        manager->StartCyclic(8);
        manager->StopCyclic(8);
        items[6]->OpenGate();
    });
    manager->StopCyclic(6);
    EXPECT_FALSE(manager->IsThreadRunning());
    EXPECT_FALSE(manager->HasCyclicSubscribers());
}

TEST_F(CyclicManagerTest, OptionsAreKeptAndHandedOutAsCopies) {
    auto option = CreateCyclicOpt();
    option->SetInt(QStringLiteral("CORE_ZAN_CYCLIC_OPT_TEST"), 5);
    option->timeout = 700;
    ASSERT_EQ(manager->SetCyclicOption(2, option), rc::kOk);

    auto copy = manager->GetCyclicOption(2);
    ASSERT_TRUE(copy);
    // The returned option is a different object from the one passed in, with equal options and
    // timeout.
    EXPECT_NE(copy, option);
    EXPECT_EQ(copy->options, option->options);
    EXPECT_EQ(copy->timeout, 700u);
    // Changing the copy leaves the stored option unchanged, which still reads 5.
    copy->SetInt(QStringLiteral("CORE_ZAN_CYCLIC_OPT_TEST"), 6);
    int value = 0;
    ASSERT_TRUE(
        manager->GetCyclicOption(2)->GetInt(QStringLiteral("CORE_ZAN_CYCLIC_OPT_TEST"), value));
    EXPECT_EQ(value, 5);
}

TEST_F(CyclicManagerTest, DestructionWaitsForTheThread) {
    manager->SetPause(false);
    manager->SetPeriod(1);
    manager->StartCyclic(9);
    ASSERT_TRUE(WaitUntil([&] { return items[9]->executed >= 1; }));
    // Resetting the manager waits for its thread; every started Execute has finished by then, so
    // started equals executed.
    manager.reset();
    EXPECT_EQ(items[9]->started, items[9]->executed);  // nothing left half done
}

}  // namespace
