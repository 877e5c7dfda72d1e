// The items under their manager: a pause in the middle of a pass, the
// command lock that kinds 0 and 34 hold for a whole pass, a stop while they
// wait for it, and the origin requests dropped with the last subscriber.

#include "cyclicpass.h"

#include "core/cyclickinds.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/ifcyclicproc.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

using core::Generation;
using cyclictest::PassRunner;
using cyclictest::Sent;

constexpr std::uint32_t kTasks = 0x00;
constexpr std::uint32_t kWhere = 0x01;
constexpr std::uint32_t kAlarm = 0x0E;
constexpr std::uint32_t kMsg = 0x35;

class CyclicMonitorTest : public ::testing::TestWithParam<Generation> {
protected:
    std::shared_ptr<core::IFCyclicOpt> Option(const char* key, const char* value) const {
        auto option = core::CreateCyclicOpt();
        option->SetString(core::CyclicOptionKey(GetParam(), key), value);
        return option;
    }

    // Whether another thread could take the document command lock now.
    bool CommandLockFree() {
        auto& lock = runner.Document().CommandLock();
        return std::async(std::launch::async,
                          [&] {
                              if (!lock.try_lock())
                                  return false;
                              lock.unlock();
                              return true;
                          })
            .get();
    }

    PassRunner runner{GetParam()};
};

// Holds the document command lock on a thread of its own until released, or
// until a bound passes so that a failing test still ends.
class LockHolder {
public:
    explicit LockHolder(std::recursive_mutex& lock) {
        std::promise<void> held;
        auto heldFuture = held.get_future();
        m_thread = std::thread([this, &lock, held = std::move(held)]() mutable {
            std::scoped_lock guard(lock);
            held.set_value();
            std::unique_lock wait(m_mutex);
            m_timedOut =
                !m_released.wait_for(wait, std::chrono::seconds(20), [this] { return m_release; });
        });
        heldFuture.wait();
    }
    ~LockHolder() { Release(); }

    // True when the lock was still held at the bound.
    bool Release() {
        {
            std::scoped_lock guard(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_timedOut;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    bool m_timedOut = false;
    std::thread m_thread;
};

TEST_P(CyclicMonitorTest, APauseInThePassEndsItAndTheNextPassStartsAgain) {
    ASSERT_EQ(runner.SetOption(1, Option("WHERE_ROBOT", "7")), rc::kOk);
    runner.Document().Script(
        kWhere, cyclictest::Acting([&](auto&, auto&) { runner.Manager().SetPause(true); }));
    EXPECT_EQ(runner.Pass(1), (std::vector<Sent>{{kWhere, {{"robot", "1"}}, 2000}}));
    runner.Manager().SetPause(false);
    EXPECT_EQ(runner.Pass(1).size(), 3u);
}

TEST_P(CyclicMonitorTest, PausedTaskAndMessagePassesLetGoOfTheCommandLock) {
    ASSERT_EQ(runner.SetOption(0, Option("TASK_NO", "0")), rc::kOk);
    runner.Store().SetTsks({});
    runner.Store().ModifyTsks([](core::CTsks& t) { t.Add({3, 3}); });
    runner.Document().Script(
        kTasks, cyclictest::Acting([&](auto&, auto&) { runner.Manager().SetPause(true); }));
    EXPECT_EQ(runner.Pass(0), (std::vector<Sent>{{kTasks, {}, 2000}}));
    EXPECT_TRUE(CommandLockFree());
    EXPECT_TRUE(runner.Pass(34).empty());
    EXPECT_TRUE(CommandLockFree());
}

TEST_P(CyclicMonitorTest, TaskPassKeepsUserCommandsOutUntilItEnds) {
    ASSERT_EQ(runner.SetOption(0, Option("TASK_NO", "0")), rc::kOk);
    testsupport::FakeDocument& document = runner.Document();
    std::future<rc::Result> user;
    // A user command issued during the task list query.
    document.Script(kTasks, cyclictest::Acting([&](core::IFCommand&, core::IFDataManager& store) {
                        store.ModifyTsks([](core::CTsks& t) {
                            t.Add({1, 1});
                            t.Add({2, 2});
                        });
                        user = std::async(std::launch::async, [&] {
                            return document.ExecuteCommand(core::CreateCommand(kAlarm));
                        });
                    }));
    // Task list, then monitor line and end code of tasks 1 and 2.
    EXPECT_EQ(runner.Pass(0).size(), 5u);
    ASSERT_TRUE(user.valid());
    EXPECT_EQ(user.get(), rc::kOk);
    const auto commands = document.Commands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands.back().id, kAlarm);
    EXPECT_FALSE(commands.back().cyclic);
}

TEST_P(CyclicMonitorTest, TaskPassWaitsForTheUserCommandThatHoldsTheLock) {
    ASSERT_EQ(runner.SetOption(0, Option("TASK_NO", "0")), rc::kOk);
    testsupport::FakeDocument& document = runner.Document();
    document.ClearRecords();
    std::future<void> pass;
    {
        std::scoped_lock userCommand(document.CommandLock());
        pass = std::async(std::launch::async, [&] { runner.Manager().FindProc(0)->Execute(); });
        EXPECT_EQ(document.ExecuteCommand(core::CreateCommand(kAlarm)), rc::kOk);
    }
    pass.get();
    const auto commands = document.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, kAlarm);
    EXPECT_EQ(commands[1].id, kTasks);
}

TEST_P(CyclicMonitorTest, StopEndsTheWaitForACommandLockHeldElsewhere) {
    core::CyclicManager& manager = runner.Manager();
    testsupport::FakeDocument& document = runner.Document();
    manager.SetPeriod(1);
    for (int kind : {0, 34})
        ASSERT_EQ(manager.StartCyclic(kind), rc::kOk);
    ASSERT_EQ(manager.SetCyclicOption(0, Option("TASK_NO", "0")), rc::kOk);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !document.CommandsWithId(kMsg).empty(); }));

    LockHolder user(document.CommandLock());
    document.ClearRecords();
    manager.StopCyclic(0);
    manager.StopCyclic(34);  // the last subscriber: the thread ends
    EXPECT_FALSE(manager.IsThreadRunning());
    EXPECT_FALSE(user.Release()) << "the monitor waited for the lock until the bound";
    EXPECT_TRUE(cyclictest::CyclicQueries(document).empty());
}

TEST_P(CyclicMonitorTest, OriginRequestsEndWithTheLastSubscriber) {
    core::CyclicManager& manager = runner.Manager();
    manager.SetPause(true);
    ASSERT_EQ(manager.StartCyclic(6), rc::kOk);
    ASSERT_EQ(runner.SetOption(6, Option("ORIGIN_ALL_ON", "1")), rc::kOk);
    manager.StopCyclic(6);
    manager.SetPause(false);
    EXPECT_TRUE(runner.Pass(6).empty());
}

INSTANTIATE_TEST_SUITE_P(Generations, CyclicMonitorTest,
                         ::testing::Values(Generation::kZan, Generation::kRuz2),
                         [](const auto& info) {
                             return info.param == Generation::kZan ? "Zan" : "Ruz2";
                         });

}  // namespace
