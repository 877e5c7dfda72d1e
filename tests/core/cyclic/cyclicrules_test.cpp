// The kinds that decide as they go: the task rule of kind 0, the origin
// request counts of kind 6 and the message gate of kind 34.

#include "cyclicpass.h"

#include "core/cyclickinds.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using core::Generation;
using cyclictest::PassRunner;
using cyclictest::Sent;

constexpr std::uint32_t kTasks = 0x00;
constexpr std::uint32_t kTskMon = 0x05;
constexpr std::uint32_t kTskEcd = 0x06;
constexpr std::uint32_t kOrigin = 0x0D;
constexpr std::uint32_t kMsg = 0x35;

class CyclicRuleTest : public ::testing::TestWithParam<Generation> {
protected:
    Generation generation() const { return GetParam(); }
    QString Key(const char* suffix) const { return core::CyclicOptionKey(generation(), suffix); }

    std::shared_ptr<core::IFCyclicOpt> Option(
        std::initializer_list<std::pair<const char*, const char*>> options) const {
        auto option = core::CreateCyclicOpt();
        for (const auto& [key, value] : options)
            option->SetString(Key(key), value);
        return option;
    }
};

// One task's story in a pass of kind 0: listed before and after the task
// list query, its monitor state before and after, and what is sent for it.
struct TaskRow {
    int task;
    bool listedBefore;
    bool listedAfter;
    std::optional<const char*> oldStatus;  // none: no monitor line stored
    const char* newStatus;
    bool monitorQuery;
    bool endCodeQuery;
    bool endCodeKept;  // a stored end code survives the pass
};

const TaskRow kTaskRows[] = {
    {1, true, true, "R", "S", true, true, true},            // stopped: read why
    {2, true, true, "S", "R", true, false, false},          // restarted: old code dropped
    {3, true, true, "R", "R", true, false, false},          // still running
    {4, true, true, "S", "U", true, true, true},            // still halted
    {5, true, true, "W", "", true, true, true},             // waiting, now without state
    {6, false, true, std::nullopt, "R", true, true, true},  // new task
    {7, true, true, "", "S", true, false, false},           // no known state before
    {8, true, false, "R", "", false, true, true},           // ended since the last pass
    {9, false, false, "S", "", false, false, true},         // not listed at all
    {17, true, true, "R", "S", false, false, true},         // beyond the polled tasks
};

TEST_P(CyclicRuleTest, TaskPassQueriesEndCodesAsTheTaskStateChanged) {
    PassRunner runner(generation());
    ASSERT_EQ(runner.SetOption(0, Option({{"TASK_NO", "whatever"}})), rc::kOk);
    core::IFDataManager& store = runner.Store();

    core::CTsks before, after;
    core::CTskMons monitors;
    core::CTskEcds codes;
    for (const TaskRow& row : kTaskRows) {
        if (row.listedBefore)
            before.Add({row.task, row.task});
        if (row.listedAfter)
            after.Add({row.task, row.task});
        if (row.oldStatus)
            monitors.Add({row.task, 1, "line", *row.oldStatus, 0});
        codes.Add({row.task, "1.2"});
    }
    store.SetTsks(before);
    store.SetTskMons(monitors);
    store.SetTskEcds(codes);

    runner.SetReply(kTasks, [&](core::IFCommand&, core::IFDataManager& s) { s.SetTsks(after); });
    runner.SetReply(kTskMon, [&](core::IFCommand& command, core::IFDataManager& s) {
        const int task = command.arguments.at("tskno").toInt();
        for (const TaskRow& row : kTaskRows)
            if (row.task == task)
                s.ModifyTskMons([&](core::CTskMons& m) {
                    m.Add({task, 1, "line", row.newStatus, 0});
                });
    });

    const std::uint32_t timeout = 2000;
    std::vector<Sent> expected = {{kTasks, {}, timeout}};
    for (const TaskRow& row : kTaskRows) {
        const QString task = QString::number(row.task);
        if (row.monitorQuery)
            expected.push_back({kTskMon, {{"tskno", task}}, timeout});
        if (row.endCodeQuery)
            expected.push_back({kTskEcd, {{"tskno", task}}, timeout});
    }
    EXPECT_EQ(runner.Pass(0), expected);

    core::CTskEcds left;
    store.GetTskEcds(left);
    for (const TaskRow& row : kTaskRows)
        EXPECT_EQ(left.contains(row.task), row.endCodeKept) << "task " << row.task;
}

TEST_P(CyclicRuleTest, TaskPassNeedsItsKeyAndAsksForTheListFirst) {
    PassRunner runner(generation());
    EXPECT_TRUE(runner.Pass(0).empty());
    ASSERT_EQ(runner.SetOption(0, Option({{"TASK_NO", "0"}})), rc::kOk);
    EXPECT_EQ(runner.Pass(0), (std::vector<Sent>{{kTasks, {}, 2000}}));
}

TEST_P(CyclicRuleTest, OriginRequestsAreCountedPerSetOption) {
    PassRunner runner(generation());
    const Sent all{kOrigin, {}, 2000};
    const auto robot = [](const char* r, const char* motor) {
        return Sent{kOrigin, {{"robot", r}, {"motor", motor}}, 2000};
    };
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> options;
        std::vector<Sent> pass;
    } steps[] = {
        {{}, {}},                                                    // no request yet
        {{{"ORIGIN_ALL_OFF", "1"}}, {}},                             // nothing to withdraw
        {{{"ORIGIN_ALL_ON", "1"}}, {all}},                           // ... so one ON counts
        {{{"ORIGIN_ALL_ON", "1"}}, {all}},                           // two requests
        {{{"ORIGIN_ALL_OFF", "1"}}, {all}},                          // one left
        {{{"ORIGIN_ALL_ON", "0"}, {"ORIGIN_ALL_OFF", "0"}}, {all}},  // "0" changes nothing
        {{{"ORIGIN_ALL_OFF", "1"}}, {}},                             // none left
        {{{"ORIGIN_ROBOT_ON", "16"}}, {}},                           // only robots 1 to 4
        {{{"ORIGIN_ROBOT_ON", "3"}}, {robot("1", "0"), robot("2", "0")}},
        {{{"ORIGIN_ROBOT_OFF", "1"}, {"ORIGIN_MOTOR", "2"}}, {robot("2", "2")}},
        {{{"ORIGIN_ALL_ON", "1"}, {"ORIGIN_ROBOT_ON", "8"}},
         {all, robot("2", "0"), robot("4", "0")}},
    };
    int step = 0;
    for (const auto& s : steps) {
        EXPECT_EQ(runner.SetOption(6, Option(s.options)), rc::kOk);
        EXPECT_EQ(runner.Pass(6), s.pass) << "step " << step++;
    }
}

TEST_P(CyclicRuleTest, OriginSetOptionAddsTheMotorKeyToTheGivenSet) {
    PassRunner runner(generation());
    const auto given = Option({{"ORIGIN_ROBOT_ON", "1"}});
    ASSERT_EQ(runner.SetOption(6, given), rc::kOk);
    QString motor;
    EXPECT_TRUE(given->GetString(Key("ORIGIN_MOTOR"), motor));
    EXPECT_EQ(motor, "0");
    // A copy of the stored set applies its ON key once more.
    ASSERT_EQ(runner.SetOption(6, given->Clone()), rc::kOk);
    ASSERT_EQ(runner.SetOption(6, Option({{"ORIGIN_ROBOT_OFF", "1"}})), rc::kOk);
    EXPECT_EQ(runner.Pass(6).size(), 1u);
}

TEST_P(CyclicRuleTest, MessagePassWaitsUntilTheShownMessageWasTaken) {
    PassRunner runner(generation());
    core::IFDataManager& store = runner.Store();
    runner.SetReply(kMsg, [](core::IFCommand&, core::IFDataManager& s) {
        s.ModifyMsgs([](core::CMsgs& m) { m.Add({0, "MOTOR POWER OFF", false}); });
    });
    const std::vector<Sent> query = {{kMsg, {}, 2000}};
    EXPECT_EQ(runner.Pass(34), query);     // nothing stored yet
    EXPECT_TRUE(runner.Pass(34).empty());  // the message waits to be shown
    store.ModifyMsgs([](core::CMsgs& m) { m[0].shown = true; });
    EXPECT_EQ(runner.Pass(34), query);
    // Another message number does not hold the query back.
    store.SetMsgs({});
    store.ModifyMsgs([](core::CMsgs& m) { m.Add({1, "old", false}); });
    EXPECT_EQ(runner.Pass(34), query);
}

INSTANTIATE_TEST_SUITE_P(Generations, CyclicRuleTest,
                         ::testing::Values(Generation::kZan, Generation::kRuz2),
                         [](const auto& info) { return cyclictest::GenerationName(info.param); });

}  // namespace
