// The items under their manager: a pause in the middle of a pass, the
// command lock that kinds 0 and 34 hold for a whole pass, a stop while they
// wait for it, and the origin requests dropped with the last subscriber.

#include "cyclicpass.h"

#include "core/cyclickinds.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/ifcyclicproc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>

namespace {

using core::Generation;
using cyclictest::PassRunner;
using cyclictest::Sent;

// Query ids that the scripted steps and the expectations refer to.
constexpr std::uint32_t kTasks = 0x00;
constexpr std::uint32_t kWhere = 0x01;
constexpr std::uint32_t kAlarm = 0x0E;

class CyclicMonitorTest : public ::testing::TestWithParam<Generation> {
protected:
    // A key set with one key for this generation and no timeout given, so its passes use 2000 ms.
    std::shared_ptr<core::IFCyclicOpt> Option(const char* key, const char* value) const {
        auto option = core::CreateCyclicOpt();
        option->SetString(core::CyclicOptionKey(GetParam(), key), value);
        return option;
    }

    // Whether another thread could take the document command lock now.
    bool CommandLockFree() {
        auto& lock = runner.Document().CommandLock();
        // The try runs on another thread, so a lock held by the test's own thread counts as taken.
        return std::async(std::launch::async,
                          [&] {
                              if (!lock.try_lock())
                                  return false;
                              lock.unlock();
                              return true;
                          })
            .get();
    }

    // A new runner for each test, built for the test's generation.
    PassRunner runner{GetParam()};
};

// WHERE_ROBOT 7 selects robots 1 to 3. Pausing during the first query ends the pass after that
// query; once unpaused, the next pass sends all three.
TEST_P(CyclicMonitorTest, APauseInThePassEndsItAndTheNextPassStartsAgain) {
    ASSERT_EQ(runner.SetOption(1, Option("WHERE_ROBOT", "7")), rc::kOk);
    runner.Document().Script(
        kWhere, cyclictest::Acting([&](auto&, auto&) { runner.Manager().SetPause(true); }));
    EXPECT_EQ(runner.Pass(1), (std::vector<Sent>{{kWhere, {{"robot", "1"}}, 2000}}));
    runner.Manager().SetPause(false);
    EXPECT_EQ(runner.Pass(1).size(), 3u);
}

// One task, 3, is in the store. The pass is paused during the task list query, so only that query
// is sent, and the lock must be free afterwards. Kind 34 then runs a pass while still paused,
// sends nothing, and also leaves the lock free.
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
                        // The step plays the controller: the task list gets tasks 1 and 2, and the
                        // user command starts on another thread while the pass holds the lock.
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
    // The five queries of the pass plus the user command, which comes last and is not cyclic: it
    // waited until the whole pass ended, not only its task list query.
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
        // The test holds the lock as a user command would, so the pass started below must wait and
        // the alarm command is recorded before the task query.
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
    ASSERT_EQ(runner.SetOption(0, Option("TASK_NO", "0")), rc::kOk);
    testsupport::FakeDocument& document = runner.Document();
    document.ClearRecords();
    for (int kind : {0, 34}) {
        std::future<void> pass;
        bool ended = false;
        {
            std::scoped_lock userCommand(document.CommandLock());
            pass =
                std::async(std::launch::async, [&] { runner.Manager().FindProc(kind)->Execute(); });
            runner.Manager().StopCyclicThread();
            // Checked while the lock is still held, so readiness comes from the stop and not from
            // the lock's release.
            ended = pass.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        }
        pass.get();
        EXPECT_TRUE(ended) << "kind " << kind << " waited for the lock after the stop";
    }
    // Neither kind sent a query after waking from the stop.
    EXPECT_TRUE(cyclictest::CyclicQueries(document).empty());
}

// Kind 6 is subscribed while paused, gets ORIGIN_ALL_ON, then loses its only subscriber; the
// unpaused pass then sends no origin request.
TEST_P(CyclicMonitorTest, OriginRequestsEndWithTheLastSubscriber) {
    core::CyclicManager& manager = runner.Manager();
    manager.SetPause(true);
    ASSERT_EQ(manager.StartCyclic(6), rc::kOk);
    ASSERT_EQ(runner.SetOption(6, Option("ORIGIN_ALL_ON", "1")), rc::kOk);
    manager.StopCyclic(6);
    manager.SetPause(false);
    EXPECT_TRUE(runner.Pass(6).empty());
}

// The same generation-named instantiation as the other cyclic suites.
INSTANTIATE_TEST_SUITE_P(Generations, CyclicMonitorTest,
                         ::testing::Values(Generation::kZan, Generation::kRuz2),
                         [](const auto& info) { return cyclictest::GenerationName(info.param); });

}  // namespace
