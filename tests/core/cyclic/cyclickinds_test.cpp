// What each cyclic kind sends in one pass for given options, in both
// generations.

#include "cyclicpass.h"

#include "core/cyclickinds.h"
#include "core/ifcyclicopt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::Generation;
using cyclictest::Sent;

struct Option {
    const char* key;  // after the generation's prefix, or whole for kind 20
    const char* value;
};

// One table row: `name` labels the SCOPED_TRACE, `options` build the kind's key set, and `sent`
// lists the expected queries in order. Their timeout is left at zero because the test fills in the
// option's timeout before comparing.
struct PassCase {
    const char* name;
    int kind;
    std::vector<Option> options;
    std::vector<Sent> sent;
    bool wholeKeys = false;  // kind 20: the keys are variable names
};

// Ids of the queries and the two behaviour steps the kinds send.
const std::vector<PassCase> kPassCases = {
    {"where robots 1 and 3",
     1,
     {{"WHERE_ROBOT", "5"}},
     {{0x01, {{"robot", "1"}}}, {0x01, {{"robot", "3"}}}}},
    {"where no robot", 1, {{"WHERE_ROBOT", "0"}}, {}},
    {"where not a number", 1, {{"WHERE_ROBOT", "x1"}}, {}},
    {"whrxy robot 2", 2, {{"WHRXY_ROBOT", "2"}}, {{0x02, {{"robot", "2"}}}}},
    {"alarm", 3, {}, {{0x0E, {}}}},
    {"emergency stop", 4, {}, {{0x0F, {}}}},
    {"motor", 5, {}, {{0x10, {}}}},
    {"origin sensor, text as given", 7, {{"ORIGIN_SENSOR_ROBOT", ""}}, {{0x1A, {{"robot", ""}}}}},
    {"servo robot 1", 8, {{"SERVO_ROBOT", "1"}}, {{0x11, {{"robot", "1"}}}}},
    {"mchref robot 2 axes 2 and 3",
     9,
     {{"MCHREF_ROBOT", "2"}, {"MCHREF_AXIS", "6"}},
     {{0x17, {{"robot", "2"}, {"axis", "2"}}}, {0x17, {{"robot", "2"}, {"axis", "3"}}}}},
    {"absrpos robot 1 axis 1",
     10,
     {{"ABSRPOS_ROBOT", "1"}, {"ABSRPOS_AXIS", "1"}},
     {{0x18, {{"robot", "1"}, {"axis", "1"}}}}},
    {"DO port 8", 11, {{"DO_NO", "256"}}, {{0x1B, {{"no", "8"}}}}},
    {"SO port 0", 12, {{"SO_NO", "1"}}, {{0x1C, {{"no", "0"}}}}},
    {"MO port 1", 13, {{"MO_NO", "2"}}, {{0x1D, {{"no", "1"}}}}},
    {"LO port 2", 14, {{"LO_NO", "4"}}, {{0x1E, {{"no", "2"}}}}},
    {"TO port 3", 15, {{"TO_NO", "8"}}, {{0x1F, {{"no", "3"}}}}},
    {"SOW words 0 and 1", 16, {{"SOW_NO", "3"}}, {{0x20, {{"no", "0"}}}, {0x20, {{"no", "1"}}}}},
    {"DI port 31", 17, {{"DI_NO", "2147483648"}}, {{0x21, {{"no", "31"}}}}},
    {"SI port 0", 18, {{"SI_NO", " 1"}}, {{0x22, {{"no", "0"}}}}},
    {"SIW word 4", 19, {{"SIW_NO", "16"}}, {{0x23, {{"no", "4"}}}}},
    {"variables in key order",
     20,
     {{"B", "1"}, {"A", "0"}, {"a", ""}},
     {{0x24, {{"name", "A"}}}, {0x24, {{"name", "B"}}}, {0x24, {{"name", "a"}}}},
     true},
    {"no variables", 20, {}, {}},
    {"SGI 0 and 2", 21, {{"SGI_NO", "5"}}, {{0x27, {{"no", "0"}}}, {0x27, {{"no", "2"}}}}},
    {"SGR 31", 22, {{"SGR_NO", "2147483648"}}, {{0x28, {{"no", "31"}}}}},
    {"xyvalid robots 1 and 2",
     23,
     {{"SECRET_XYVALID_ROBOT", "3"}},
     {{0x2A, {{"robot", "1"}}}, {0x2A, {{"robot", "2"}}}}},
    {"mode", 25, {}, {{0x34, {}}}},
    {"gripper servo", 26, {}, {{0x2C, {}}}},
    {"gripper origin", 27, {}, {{0x2D, {}}}},
    {"gripper group 1", 28, {{"GSTATUS_GRPNO", "1"}}, {{0x2E, {{"grpno", "1"}}}}},
    {"gripper where", 29, {}, {{0x2F, {}}}},
    {"gripper whrxy", 30, {}, {{0x30, {}}}},
    {"vcalib_m search 0",
     31,
     {{"VCALIBM_SEARCH_0_ROBOT", "1"}},
     {{0x1030, {{"robot", "1"}, {"cmdno", "5"}}}}},
    {"vcalib_m search 1",
     32,
     {{"VCALIBM_SEARCH_1_ROBOT", "1"}},
     {{0x1030, {{"robot", "1"}, {"cmdno", "6"}}}}},
    {"vcalib_a search 0",
     33,
     {{"VCALIBA_SEARCH_0_ROBOT", "2"}},
     {{0x1031, {{"robot", "2"}, {"cmdno", "7"}}}}},
    {"input", 35, {}, {{0x36, {}}}},
    {"shift", 36, {{"SHIFT_ROBOT", "1"}}, {{0x12, {{"robot", "1"}}}}},
    {"hand", 37, {{"HAND_ROBOT", "2"}}, {{0x13, {{"robot", "2"}}}}},
    {"armsel", 38, {{"ARMSEL_ROBOT", "3"}}, {{0x14, {{"robot", "3"}}}}},
    {"speed without type", 39, {{"SPEED_ROBOT", "1"}}, {{0x0C, {{"robot", "1"}}}}},
    {"speed of type A",
     39,
     {{"SPEED_ROBOT", "1"}, {"SPEED_TYPE", "A"}},
     {{0x0C, {{"robot", "1"}, {"type", "A"}}}}},
    {"speed with an empty type",
     39,
     {{"SPEED_ROBOT", "1"}, {"SPEED_TYPE", ""}},
     {{0x0C, {{"robot", "1"}}}}},
};

// Builds a key set whose keys get the generation's prefix through CyclicOptionKey, unless
// `wholeKeys` passes them unchanged, as kind 20 needs. The timeout set here is the one each query
// of the pass is expected to carry.
std::shared_ptr<core::IFCyclicOpt> MakeOption(Generation generation,
                                              const std::vector<Option>& options, bool wholeKeys,
                                              std::uint32_t timeout) {
    auto option = core::CreateCyclicOpt();
    for (const Option& o : options)
        option->SetString(wholeKeys ? QString(o.key) : core::CyclicOptionKey(generation, o.key),
                          o.value);
    option->timeout = timeout;
    return option;
}

// Runs every test once per generation; the instantiation at the end names the cases Zan and Ruz2.
class CyclicPassTest : public ::testing::TestWithParam<Generation> {};

// The same table holds in both generations. Bit masks select 1-based robots and axes but 0-based
// ports and words: WHERE_ROBOT 5 is binary 101, bits 0 and 2, so robots 1 and 3, while DO_NO 256
// is bit 8, so port 8. Values that are not numbers select nothing, and a leading space as in SI_NO
// " 1" is accepted. Kind 20 sends its variable names in byte order (A, B, a) whatever their
// values.
TEST_P(CyclicPassTest, EachKindSendsItsQueriesWithTheOptionTimeout) {
    const Generation generation = GetParam();
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.name);
        // A fresh runner for each case, so no key set from an earlier case stays in force.
        cyclictest::PassRunner runner(generation);
        ASSERT_EQ(runner.SetOption(c.kind, MakeOption(generation, c.options, c.wholeKeys, 750)),
                  rc::kOk);
        // 750 differs from the 2000 ms used when no option is set, so a match shows the option's
        // timeout reached every query.
        std::vector<Sent> expected = c.sent;
        for (Sent& s : expected)
            s.timeout = 750;
        EXPECT_EQ(runner.Pass(c.kind), expected);
    }
}

// Kinds 3, 24, 34 and 35 need no key set: without SetOption, their first pass already sends one
// query with the 2000 ms timeout. Kind 24's query id depends on the generation, and the query
// carries no=1.
TEST_P(CyclicPassTest, KindsWithoutKeysQueryFromTheFirstPassWithTheDefaultTimeout) {
    const Generation generation = GetParam();
    const std::uint32_t so1 = generation == Generation::kZan ? 0x1C : 0x2B;
    const struct {
        int kind;
        Sent sent;
    } cases[] = {{3, {0x0E, {}}}, {24, {so1, {{"no", "1"}}}}, {34, {0x35, {}}}, {35, {0x36, {}}}};
    for (const auto& c : cases) {
        cyclictest::PassRunner runner(generation);
        Sent expected = c.sent;
        expected.timeout = 2000;
        EXPECT_EQ(runner.Pass(c.kind), std::vector<Sent>{expected}) << c.kind;
    }
}

// 4294967295 sets all 32 bits, giving robots 1 to 32. 99999999999 is past 32 bits; its low 32 bits
// are 1215752191, which is below 2^31, so keeping only those bits would give at most 31 ports. The
// expected 32 ports, 0 to 31, show that a larger value selects all of them.
TEST_P(CyclicPassTest, AllBitsSelectThirtyTwoElements) {
    const Generation generation = GetParam();
    cyclictest::PassRunner runner(generation);
    ASSERT_EQ(
        runner.SetOption(1, MakeOption(generation, {{"WHERE_ROBOT", "4294967295"}}, false, 2000)),
        rc::kOk);
    ASSERT_EQ(runner.SetOption(11, MakeOption(generation, {{"DO_NO", "99999999999"}}, false, 2000)),
              rc::kOk);
    const auto robots = runner.Pass(1);
    const auto ports = runner.Pass(11);
    ASSERT_EQ(robots.size(), 32u);
    ASSERT_EQ(ports.size(), 32u);
    EXPECT_EQ(robots.front().arguments.at("robot"), "1");
    EXPECT_EQ(robots.back().arguments.at("robot"), "32");
    EXPECT_EQ(ports.front().arguments.at("no"), "0");
    EXPECT_EQ(ports.back().arguments.at("no"), "31");
}

// SetOption checks that the kind's required keys are present, not their values: TASK_NO with an
// empty value passes for kind 0. Kind 9 needs both its robot and axis keys, and kind 39 needs
// SPEED_ROBOT, so SPEED_TYPE alone is refused. SIW without _NO is not the SIW key, and kinds 3, 6,
// 20, 24 and 34 take an empty set.
TEST_P(CyclicPassTest, SetOptionRefusesAnOptionSetWithoutTheKindsKeys) {
    const Generation generation = GetParam();
    // Whichever generation is not under test, so its key prefix can be tried against this one.
    const Generation other = generation == Generation::kZan ? Generation::kRuz2 : Generation::kZan;
    const struct {
        int kind;
        std::vector<Option> options;
        bool accepted;
    } cases[] = {
        {0, {}, false},
        {0, {{"TASK_NO", ""}}, true},
        {1, {}, false},
        {9, {{"MCHREF_ROBOT", "1"}}, false},
        {9, {{"MCHREF_AXIS", "1"}}, false},
        {10, {{"ABSRPOS_ROBOT", "1"}, {"ABSRPOS_AXIS", "1"}}, true},
        {19, {{"SIW", "1"}}, false},
        {36, {{"SHIFT_ROBOT", "1"}}, true},
        {39, {{"SPEED_TYPE", "A"}}, false},
        {39, {{"SPEED_ROBOT", "1"}}, true},
        {3, {}, true},
        {6, {}, true},
        {20, {}, true},
        {24, {}, true},
        {34, {}, true},
    };
    for (const auto& c : cases) {
        cyclictest::PassRunner runner(generation);
        EXPECT_EQ(runner.SetOption(c.kind, MakeOption(generation, c.options, false, 2000)),
                  c.accepted ? rc::kOk : rc::kParameterError)
            << c.kind;
    }
    // The other generation's key is not the kind's key.
    cyclictest::PassRunner runner(generation);
    EXPECT_EQ(runner.SetOption(8, MakeOption(other, {{"SERVO_ROBOT", "1"}}, false, 2000)),
              rc::kParameterError);
}

// After the refused set for kind 36, the pass still uses robot 2 and the 900 ms timeout of the
// accepted set, not the 100 ms of the refused one.
TEST_P(CyclicPassTest, ARefusedOptionSetLeavesTheEarlierSelectionInForce) {
    const Generation generation = GetParam();
    cyclictest::PassRunner runner(generation);
    ASSERT_EQ(runner.SetOption(36, MakeOption(generation, {{"SHIFT_ROBOT", "2"}}, false, 900)),
              rc::kOk);
    EXPECT_EQ(runner.SetOption(36, MakeOption(generation, {{"HAND_ROBOT", "1"}}, false, 100)),
              rc::kParameterError);
    EXPECT_EQ(runner.Pass(36), (std::vector<Sent>{{0x12, {{"robot", "2"}}, 900}}));
}

// Names from GenerationName become the test case suffixes.
INSTANTIATE_TEST_SUITE_P(Generations, CyclicPassTest,
                         ::testing::Values(Generation::kZan, Generation::kRuz2),
                         [](const auto& info) { return cyclictest::GenerationName(info.param); });

}  // namespace
