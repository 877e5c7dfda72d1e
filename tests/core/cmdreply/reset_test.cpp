// Failed queries: which stale results leave the store.
#include "replycase.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using Ints = std::vector<int>;

// Two robots' positions and servo states, speeds, memory, ports 2 and 3,
// variables X and Y and tasks 1 and 2.
void SeedStatus(IFDataManager& s, Generation) {
    // Robots 1 and 2 are seeded so the position row can show that only the queried robot is
    // removed.
    Seed<51>(s, {{1, {}, {}}, {2, {}, {}}});
    Seed<59>(s, {{1, "1"}, {2, "0"}});
    Seed<68>(s, {{1, "50"}});
    Seed<73>(s, {{0, "100"}});
    // Ports 2 and 3 share collection 15 with the read 0x4010, which lets the last row show that a
    // read id's reset leaves both.
    Seed<15>(s, {{2, "&B1"}, {3, "&B0"}});
    Seed<36>(s, {{"X", "1", 0}, {"Y", "2", 0}});
    Seed<46>(s, {{1, 1}, {2, 2}});
    Seed<47>(s, {{1, 0, "", "", 0}, {2, 0, "", "", 0}});
}

TEST(QueryReset, StaleResultsLeaveTheStore) {
    // Every row goes through the reset entry point with no reply text: keyed results lose only the
    // queried key, the servo and task lists are emptied, and the speed and memory results stay.
    CheckCases(
        {
            {"a failed position query removes only that robot",
             0x01,
             {{"robot", "2"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<51>(s)), Ints({1})); }},
            {"a failed servo query empties every robot's state",
             0x11,
             {{"robot", "2"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_TRUE(Copy<59>(s).empty()); }},
            {"a failed speed query keeps the last speed",
             0x0C,
             {{"robot", "1"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<68>(s).size(), 1u); }},
            {"a failed memory query keeps the last reply",
             0x16,
             {},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<73>(s).size(), 1u); }},
            {"a failed port query removes that port",
             0x1B,
             {{"no", "2"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<15>(s)), Ints({3})); }},
            {"a failed variable query removes that variable",
             0x24,
             {{"name", "X"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) {
                 // Variables are keyed by name, so the remaining keys compare as QStrings.
                 EXPECT_EQ(Keys(Copy<36>(s)), std::vector<QString>({"Y"}));
             }},
            {"a failed task list empties the list",
             0x00,
             {},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_TRUE(Copy<46>(s).empty()); }},
            {"a failed task monitor removes that task",
             0x05,
             {{"tskno", "1"}},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<47>(s)), Ints({2})); }},
            {"other families change nothing",
             0x4010,
             {},
             {},
             rc::kOk,
             SeedStatus,
             [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<15>(s).size(), 2u); }},
        },
        true);
}

}  // namespace
}  // namespace cmdreply_test
