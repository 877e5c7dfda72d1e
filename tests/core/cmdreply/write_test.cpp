// Write replies: the written payload is merged into the store.
#include "replycase.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using Ints = std::vector<int>;

// Each point's first axis equals its number, so point 1 starts at 1, and any other value shows it
// was overwritten.
void SeedData(IFDataManager& s, Generation) {
    for (int n : {1, 2, 5, 9})
        Seed<1>(s, {{n, false, false, {double(n)}}});
    Seed<0>(s, {{1, false, "A", "x"}});
}

// Checks the point keys and point 1's first axis, which tells whether a payload line for P1 was
// applied.
void PointsAre(const IFDataManager& s, Ints numbers, double x1) {
    EXPECT_EQ(Keys(Copy<1>(s)), numbers);
    EXPECT_EQ(Copy<1>(s)[1].axis[0], x1);
}

TEST(WriteReply, PayloadsMergeIntoTheStore) {
    CheckCases({
        {"written points replace theirs; the others stay",
         0x5002,
         {{"data", "P1=7 0 0 0 0 0\r\nP3=1 0 0 0 0 0\r\n"}},
         "OK",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // P1=7 overwrites point 1 and P3 adds a point, while 2, 5 and 9 stay as seeded.
             PointsAre(s, {1, 2, 3, 5, 9}, 7);
         }},
        {"a deletion line removes the point",
         0x5002,
         {{"data", "*P5\r\n"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Point 1 keeps its value 1, so a deletion line touches only the point it names.
             PointsAre(s, {1, 2, 9}, 1);
         }},
        {"a write without data stores nothing",
         0x5002,
         {},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             PointsAre(s, {1, 2, 5, 9}, 1);
         }},
        {"a malformed payload gives the parser's error",
         0x5002,
         {{"data", "P1=7 0 0 0 0 0\r\nbad\r\n"}},
         "",
         rc::kDataConvertError,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Point 1 is already 7: the line before the bad one stays merged, and the error does
             // not undo it.
             PointsAre(s, {1, 2, 5, 9}, 7);
         }},
        {"all program data merges section by section",
         0x5000,
         {{"data", "[PNT]\r\nP3=1 0 0 0 0 0\r\n[END]\r\n"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Only the points section is present in this payload, and the single seeded program
             // is still there afterwards.
             PointsAre(s, {1, 2, 3, 5, 9}, 1);
             EXPECT_EQ(Copy<0>(s).size(), 1u);
         }},
        {"the access level's payload is never stored",
         0x5016,
         {{"level", "1"}, {"pw", "secret"}, {"data", "1\r\nsecret\r\n\r\n"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             PointsAre(s, {1, 2, 5, 9}, 1);
         }},
        {"the password change's payload is never stored",
         0x5017,
         {{"data", "a\r\nb\r\nb\r\n\r\n"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             PointsAre(s, {1, 2, 5, 9}, 1);
         }},
        {"an id beyond the last write",
         0x5018,
         {{"data", "*P5\r\n"}},
         "",
         rc::kCommandTypeError,
         SeedData,
         [](const IFDataManager& s, Generation) {
             PointsAre(s, {1, 2, 5, 9}, 1);
         }},
        {"variables",
         0x500E,
         {{"data", "A$=\"x\"\r\n"}},
         "",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<36>(s)["A$"].value, "x"); }},
    });
}

// The store is first filled by a write holding categories 3 (A, B) and 4 (D). A second write of
// category 3 with B and C must keep A, leave B single, add C and leave category 4 alone.
TEST(WriteReply, ParameterWriteExtendsItsCategory) {
    CheckCases({{"a written category merges by name",
                 0x5005,
                 {{"data", "'PRM(3)\r\n\\B\\\r\nR=2\r\n\\C\\\r\nR=3\r\n"}},
                 "",
                 rc::kOk,
                 [](IFDataManager& s, Generation g) {
                     const char* payload =
                         "'PRM(3)\r\n\\A\\\r\nR=1\r\n\\B\\\r\nR=1\r\n'PRM(4)\r\n\\D\\\r\nR=4\r\n";
                     // An ASSERT failure here ends only this seed lambda, and the failed result is
                     // still reported for the test.
                     ASSERT_EQ(Reply(s, g, 0x5005, {{"data", payload}}, {}), rc::kOk);
                 },
                 [](const IFDataManager& s, Generation) {
                     EXPECT_EQ(PrmNames(s), (std::vector<std::pair<int, QStringList>>{
                                                {3, {"\\A\\", "\\B\\", "\\C\\"}}, {4, {"\\D\\"}}}));
                 }}});
}

}  // namespace
}  // namespace cmdreply_test
