/*
 * Checks the text and reply kind built for the read ids 0x4000 to 0x402E. Most texts start with
 * "@!READ", while the group and general lists use "$grplst" and "$genlst". An optional sixth value
 * in a row gives the reply kind the command must carry: kOne when it names a single item, kList
 * for the "$" lists and kReadAll for 0x402A. The tests cover items and ranges, ids whose text
 * ignores every parameter, and lists with a start and a count.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// Short names for the two reply kinds that most rows expect.
constexpr int kOne = core::reply::kReadOne;
constexpr int kList = core::reply::kList;

// A given "no" wins over a range and marks the reply kOne, and even an empty "no" counts, leaving
// a bare "P". A range needs both ends; with one end alone the whole kind is read. The ends keep
// their order, so 20 and 10 give "P20-P10". PRM takes a category in parentheses, and with a name
// as well the name is sent raw as the whole target and the reply is kOne. SFT and PLT numbers are
// read without kOne, unlike HND.
TEST(ReadCommands, ItemsRangesAndWholeKinds) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x4000, {}, kOk, "@!READ PGM"},
        {Gen::kBoth, 0x4000, {{"name", "MAIN"}}, kOk, "@!READ <MAIN>"},
        {Gen::kBoth, 0x4001, {}, kOk, "@!READ PNT"},
        {Gen::kBoth, 0x4001, {{"no", "12"}}, kOk, "@!READ P12", kOne},
        {Gen::kBoth, 0x4001, {{"no", ""}}, kOk, "@!READ P", kOne},
        {Gen::kBoth, 0x4001, {{"no", "12"}, {"rangestart", "1"}, {"rangeend", "5"}}, kOk, "@!READ P12", kOne},
        {Gen::kBoth, 0x4001, {{"rangestart", "10"}, {"rangeend", "20"}}, kOk, "@!READ P10-P20"},
        {Gen::kBoth, 0x4001, {{"rangestart", "20"}, {"rangeend", "10"}}, kOk, "@!READ P20-P10"},
        {Gen::kBoth, 0x4001, {{"rangestart", "10"}}, kOk, "@!READ PNT"},
        {Gen::kBoth, 0x4002, {{"no", "3"}}, kOk, "@!READ PC3", kOne},
        {Gen::kBoth, 0x4002, {{"rangestart", "1"}, {"rangeend", "2"}}, kOk, "@!READ PC1-PC2"},
        {Gen::kBoth, 0x4002, {{"rangeend", "2"}}, kOk, "@!READ PCM"},
        {Gen::kBoth, 0x4003, {{"no", "3"}}, kOk, "@!READ PN3", kOne},
        {Gen::kBoth, 0x4003, {{"rangestart", "1"}, {"rangeend", "2"}}, kOk, "@!READ PN1-PN2"},
        {Gen::kBoth, 0x4003, {}, kOk, "@!READ PNM"},
        {Gen::kBoth, 0x4004, {}, kOk, "@!READ PRM"},
        {Gen::kBoth, 0x4004, {{"category", "3"}}, kOk, "@!READ PRM(3)"},
        {Gen::kBoth, 0x4004, {{"category", "3"}, {"name", "/AXIS/ ACCEL"}}, kOk, "@!READ /AXIS/ ACCEL", kOne},
        {Gen::kBoth, 0x4005, {}, kOk, "@!READ SFT"},
        {Gen::kBoth, 0x4005, {{"no", "4"}}, kOk, "@!READ S4"},
        {Gen::kBoth, 0x4006, {}, kOk, "@!READ HND"},
        {Gen::kBoth, 0x4006, {{"no", "4"}}, kOk, "@!READ H4", kOne},
        {Gen::kBoth, 0x4007, {}, kOk, "@!READ PLT"},
        {Gen::kBoth, 0x4007, {{"no", "4"}}, kOk, "@!READ PL4"},
    });
    // clang-format on
}

// Each id here has a fixed text, and every row passes no "1" and name "X" to show that the
// parameters are ignored.
TEST(ReadCommands, FixedTexts) {
    const struct {
        std::uint32_t id;
        const char* text;
    } texts[] = {
        {0x4008, "@!READ GEP"},    {0x4009, "@!READ ION"},    {0x400A, "@!READ ACO"},
        {0x400B, "@!READ CLB"},    {0x400C, "@!READ CNV"},    {0x400D, "@!READ DIR"},
        {0x400E, "@!READ DPM"},    {0x400F, "@!READ DBP"},    {0x4010, "@!READ DO()"},
        {0x4011, "@!READ DONM()"}, {0x4012, "@!READ DI()"},   {0x4013, "@!READ DINM()"},
        {0x4014, "@!READ SO()"},   {0x4015, "@!READ SONM()"}, {0x4016, "@!READ SI()"},
        {0x4017, "@!READ SINM()"}, {0x4018, "@!READ MO()"},   {0x4019, "@!READ LO()"},
        {0x401A, "@!READ TO()"},   {0x401B, "@!READ SOW()"},  {0x401C, "@!READ SIW()"},
        {0x401D, "@!READ LOG"},    {0x4021, "@!READ OPT"},    {0x4022, "@!READ CFG"},
        {0x4023, "@!READ SCK"},    {0x4024, "@!READ VER"},    {0x4025, "@!READ SGI"},
        {0x4026, "@!READ SGR"},    {0x4027, "@!READ VAR"},    {0x4028, "@!READ ARY"},
        {0x4029, "@!READ TAG"},    {0x402D, "@!READ GRP"},    {0x402E, "@!READ RBT"},
    };
    // The rows are built in a loop because they differ only in id and text.
    std::vector<cmdtest::Case> cases;
    for (const auto& t : texts)
        cases.push_back({Gen::kBoth, t.id, {{"no", "1"}, {"name", "X"}}, kOk, t.text});
    // 0x402A is the only fixed text that expects the kReadAll kind.
    cases.push_back({Gen::kBoth, 0x402A, {}, kOk, "@!READ ALL", core::reply::kReadAll});
    // 0x402F, the first id past the read table, must be refused.
    cases.push_back({Gen::kBoth, 0x402F, {}, kCommandTypeError});
    cmdtest::CheckCases(cases);
}

// CNT, DRV and GBD append ",start,count". A count without a start is dropped, while a start alone
// is kept. For $genlst the first type letter, R or A, is sent as is and a second letter goes in
// parentheses. ele is used only after X, so "AX" with 2 gives "A(X2)" while plain "A" drops it.
TEST(ReadCommands, ListsWithStartAndCount) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x401E, {}, kOk, "@!READ CNT"},
        {Gen::kBoth, 0x401E, {{"startpnt", "1"}}, kOk, "@!READ CNT,1"},
        {Gen::kBoth, 0x401E, {{"num", "4"}}, kOk, "@!READ CNT"},
        {Gen::kBoth, 0x401F, {{"startpnt", "1"}, {"num", "4"}}, kOk, "@!READ DRV,1,4"},
        {Gen::kBoth, 0x402C, {{"startpnt", "2"}, {"num", "3"}}, kOk, "@!READ GBD,2,3"},
        {Gen::kBoth, 0x402B, {}, kOk, "$grplst", kList},
        {Gen::kBoth, 0x402B, {{"startpnt", "3"}, {"num", "4"}}, kOk, "$grplst 3,4", kList},
        {Gen::kBoth, 0x402B, {{"num", "4"}}, kOk, "$grplst", kList},
        {Gen::kBoth, 0x4020, {{"type", "R"}, {"startpnt", "5"}, {"num", "10"}}, kOk, "$genlst R,5,10", kList},
        {Gen::kBoth, 0x4020, {{"type", "RX"}}, kOk, "$genlst R(X)", kList},
        {Gen::kBoth, 0x4020, {{"type", "RS"}, {"startpnt", "1"}}, kOk, "$genlst R(S),1", kList},
        {Gen::kBoth, 0x4020, {{"type", "A"}, {"ele", "9"}}, kOk, "$genlst A", kList},
        {Gen::kBoth, 0x4020, {{"type", "AX"}, {"ele", "2"}}, kOk, "$genlst A(X2)", kList},
        {Gen::kBoth, 0x4020, {{"type", "AP"}, {"startpnt", "1"}, {"num", "2"}}, kOk, "$genlst A(P),1,2", kList},
        // The service list ends like a list even when it is refused.
        {Gen::kBoth, 0x4020, {{"type", "r"}}, kCommandArgumentError, nullptr, kList},
        {Gen::kBoth, 0x4020, {}, kCommandArgumentError, nullptr, kList},
    });
    // clang-format on
}

}  // namespace
