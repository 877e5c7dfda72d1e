// Read replies: the preparation of each kind's collection and the parse,
// which replaces the stored collection only when it succeeds.
#include "replycase.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using Ints = std::vector<int>;
using Categories = std::vector<std::pair<int, QStringList>>;

// Builds a point with both flags false and only axis 0 set to x, so axis 0 tells which version of
// a point is stored.
core::CPnt Point(int number, double x) {
    return {number, false, false, {x}};
}

// Points 1, 5, 10, 15, 20 and 25, point 5 at x = 5.
void SeedPoints(IFDataManager& s, Generation) {
    for (int n : {1, 5, 10, 15, 20, 25})
        Seed<1>(s, {Point(n, n)});
}

// Expects exactly these point numbers, in the collection's key order.
std::function<void(const IFDataManager&, Generation)> PointsAre(Ints numbers) {
    return [numbers](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<1>(s)), numbers); };
}

// Parameter categories 1 and 3 and the by-name category -1.
void SeedParameters(IFDataManager& s, Generation g) {
    const QString payload = Crlf({"'PRM(1)", "\\ONE\\", "R=1", "'PRM(3)", "\\THREE\\", "R=3"});
    ASSERT_EQ(Reply(s, g, 0x5005, {{"data", payload.toUtf8().constData()}}, {}), rc::kOk);
    ASSERT_EQ(Reply(s, g, 0x4004, {{"name", "\\OLD\\"}}, Crlf({"\\OLD\\", "R=0"})), rc::kOk);
}

std::function<void(const IFDataManager&, Generation)> ParametersAre(Categories categories) {
    return [categories](const IFDataManager& s, Generation) { EXPECT_EQ(PrmNames(s), categories); };
}

const QString kNewParameter = Crlf({"\\NEW\\", "R=9"});

// With no, the reply merges into the stored points; with a range, the stored points from start to
// end inclusive are dropped first, so 10, 15 and 20 go and 12 arrives; with neither argument,
// every point is replaced.
TEST(ReadReply, PointsByItemRangeOrWhole) {
    CheckCases({
        {"one point merges",
         0x4001,
         {{"no", "5"}},
         Crlf({"P5=9 9 9 9 9 9"}),
         rc::kOk,
         SeedPoints,
         [](const IFDataManager& s, Generation) {
             // Point 5 is rewritten in place, so the count stays at six and axis 0 becomes 9.
             auto pnts = Copy<1>(s);
             EXPECT_EQ(pnts.size(), 6u);
             EXPECT_EQ(pnts[5].axis[0], 9);
         }},
        {"one point without data keeps the stored point",
         0x4001,
         {{"no", "5"}},
         "",
         rc::kOk,
         SeedPoints,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<1>(s)[5].axis[0], 5); }},
        {"a range replaces the points of the range",
         0x4001,
         {{"rangestart", "10"}, {"rangeend", "20"}},
         Crlf({"P12=1 2 3 4 5 6"}),
         rc::kOk,
         SeedPoints,
         PointsAre({1, 5, 12, 25})},
        {"a range whose start is above its end removes nothing",
         0x4001,
         {{"rangestart", "20"}, {"rangeend", "10"}},
         Crlf({"P12=1 2 3 4 5 6"}),
         rc::kOk,
         SeedPoints,
         PointsAre({1, 5, 10, 12, 15, 20, 25})},
        {"only a range start reads every point",
         0x4001,
         {{"rangestart", "10"}},
         Crlf({"P12=1 2 3 4 5 6"}),
         rc::kOk,
         SeedPoints,
         PointsAre({12})},
        {"a reply without data lines empties the kind",
         0x4001,
         {},
         "",
         rc::kOk,
         SeedPoints,
         PointsAre({})},
        {"a malformed reply leaves every point",
         0x4001,
         {},
         Crlf({"P1=1 2 3 4 5 6", "garbage"}),
         rc::kDataConvertError,
         SeedPoints,
         PointsAre({1, 5, 10, 15, 20, 25})},
        {"a malformed range reply leaves the range",
         0x4001,
         {{"rangestart", "10"}, {"rangeend", "20"}},
         Crlf({"garbage"}),
         rc::kDataConvertError,
         SeedPoints,
         PointsAre({1, 5, 10, 15, 20, 25})},
        {"a range of point names",
         0x4003,
         {{"rangestart", "1"}, {"rangeend", "2"}},
         Crlf({"PN2=B"}),
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // Names 1 and 3 are seeded: the range 1 to 2 drops 1, keeps 3 because it lies outside
             // the range, and adds 2 from the reply.
             Seed<2>(s, {{1, false, "a"}, {3, false, "c"}});
         },
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Keys(Copy<2>(s)), Ints({2, 3}));
         }},
    });
}

// A category read replaces only that category, a name wins over a category and targets -1, a
// category without digits is read as 0, a whole read keeps only the reply's categories, and a
// failed parse leaves all of them.
TEST(ReadReply, ParameterCategories) {
    CheckCases({
        {"one category is replaced, the others stay",
         0x4004,
         {{"category", "3"}},
         kNewParameter,
         rc::kOk,
         SeedParameters,
         ParametersAre({{-1, {"\\OLD\\"}}, {1, {"\\ONE\\"}}, {3, {"\\NEW\\"}}})},
        {"a read by name replaces category -1",
         0x4004,
         {{"name", "\\NEW\\"}},
         kNewParameter,
         rc::kOk,
         SeedParameters,
         ParametersAre({{-1, {"\\NEW\\"}}, {1, {"\\ONE\\"}}, {3, {"\\THREE\\"}}})},
        {"with a name and a category the read goes by name",
         0x4004,
         {{"name", "\\NEW\\"}, {"category", "3"}},
         kNewParameter,
         rc::kOk,
         SeedParameters,
         ParametersAre({{-1, {"\\NEW\\"}}, {1, {"\\ONE\\"}}, {3, {"\\THREE\\"}}})},
        {"a category without digits is category 0",
         0x4004,
         {{"category", "x"}},
         kNewParameter,
         rc::kOk,
         SeedParameters,
         ParametersAre(
             {{-1, {"\\OLD\\"}}, {0, {"\\NEW\\"}}, {1, {"\\ONE\\"}}, {3, {"\\THREE\\"}}})},
        {"a read of all replaces every category",
         0x4004,
         {},
         Crlf({"'PRM(2)", "\\TWO\\", "R=2"}),
         rc::kOk,
         SeedParameters,
         ParametersAre({{2, {"\\TWO\\"}}})},
        {"a malformed category reply leaves the category",
         0x4004,
         {{"category", "3"}},
         Crlf({"\\NEW\\", "not a parameter line"}),
         rc::kDataConvertError,
         SeedParameters,
         ParametersAre({{-1, {"\\OLD\\"}}, {1, {"\\ONE\\"}}, {3, {"\\THREE\\"}}})},
    });
}

// Seeds points, program 1, directory 1 and output state 5; kinds 13 and 15 lie past the range the
// all-program-data read replaces.
void SeedProgramData(IFDataManager& s, Generation g) {
    SeedPoints(s, g);
    Seed<0>(s, {{1, false, "A", "x"}});
    core::CDir dir;
    dir.number = 1;
    Seed<13>(s, {dir});
    Seed<15>(s, {{5, "&B1"}});
}

// The DPM and ARY replies succeed without touching the points, and an id past the last read
// returns kCommandTypeError with the store unchanged.
TEST(ReadReply, WholeKindsAndAllProgramData) {
    CheckCases({
        {"all program data replaces kinds 0 to 12 only",
         0x402A,
         {},
         "[PNT]\r\nP3=1 2 3 4 5 6\r\n[END]",
         rc::kOk,
         SeedProgramData,
         [](const IFDataManager& s, Generation) {
             // Only P3 came back, so the points become just 3 and the programs become empty, while
             // directory key 1 survives.
             EXPECT_EQ(Keys(Copy<1>(s)), Ints({3}));
             EXPECT_TRUE(Copy<0>(s).empty());
             EXPECT_EQ(Keys(Copy<13>(s)), Ints({1}));
         }},
        {"malformed program data changes nothing",
         0x402A,
         {},
         "[PNT]\r\nbad\r\n[END]",
         rc::kDataConvertError,
         SeedProgramData,
         [](const IFDataManager& s, Generation) {
             // One bad line fails the whole parse, so all six points and the one program remain.
             EXPECT_EQ(Copy<1>(s).size(), 6u);
             EXPECT_EQ(Copy<0>(s).size(), 1u);
         }},
        {"one program by name merges",
         0x4000,
         {{"name", "B"}},
         Crlf({"NAME=B", "PGN=2", "line"}),
         rc::kOk,
         SeedProgramData,
         [](const IFDataManager& s, Generation) {
             // Reading by name B merges program 2 beside program 1; without a name, the next row
             // keeps only program 2.
             EXPECT_EQ(Keys(Copy<0>(s)), Ints({1, 2}));
         }},
        {"every program replaces the programs",
         0x4000,
         {},
         Crlf({"NAME=B", "PGN=2", "line"}),
         rc::kOk,
         SeedProgramData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<0>(s)), Ints({2})); }},
        {"output states replace the stored states",
         0x4010,
         {},
         Crlf({"DO0()=&B00000001", "END"}),
         rc::kOk,
         SeedProgramData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<15>(s)), Ints({0})); }},
        {"the directory is replaced",
         0x400D,
         {},
         Crlf({"4,,,,,,,D", "END"}),
         rc::kOk,
         SeedProgramData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<13>(s)), Ints({4})); }},
        {"DPM data is not kept",
         0x400E,
         {},
         "x",
         rc::kOk,
         SeedProgramData,
         PointsAre({1, 5, 10, 15, 20, 25})},
        {"ARY data is not kept",
         0x4028,
         {},
         "x",
         rc::kOk,
         SeedProgramData,
         PointsAre({1, 5, 10, 15, 20, 25})},
        {"an id beyond the last read",
         0x402F,
         {},
         "",
         rc::kCommandTypeError,
         SeedProgramData,
         PointsAre({1, 5, 10, 15, 20, 25})},
    });
}

}  // namespace
}  // namespace cmdreply_test
