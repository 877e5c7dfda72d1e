// Behaviour replies: the task cut and the guided procedures' result steps.
#include "replycase.h"

#include "core/datamanagerfactory.h"
#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using Ints = std::vector<int>;

// Seeds stores 45, 46 and 92 with known entries so a check can tell whether a reply touched them;
// the generation is not used.
void SeedResults(IFDataManager& s, Generation) {
    // Two named coordinate entries, of which the 0x101F case replaces only "crddpt".
    Seed<45>(s, {{"crddpt", {1, 1}, {1, 1}}, {"crd3pt", {3, 3}, {3, 3}}});
    // Entries keyed 1 and 3, so cutting task 3 must leave only 1.
    Seed<46>(s, {{1, 1}, {3, 3}});
    Seed<92>(s, {{1, {9, 9, 9}}});
}

// Compares the store with a fresh one of the same generation, seeded the same way, so any change
// to 45, 46 or 92 fails. 88 and 90 are never seeded and must still be empty.
void ResultsUnchanged(const IFDataManager& s, Generation g) {
    auto store = core::CreateDataManager(int(g));
    SeedResults(*store, g);
    EXPECT_EQ(Copy<45>(s), Copy<45>(*store));
    EXPECT_EQ(Copy<46>(s), Copy<46>(*store));
    EXPECT_EQ(Copy<92>(s), Copy<92>(*store));
    EXPECT_TRUE(Copy<88>(s).empty());
    EXPECT_TRUE(Copy<90>(s).empty());
}

TEST(BehaviorReply, ProcedureResults) {
    // Each case gives a description, the id, its parameters, the reply text, the expected code, an
    // optional seeding step and a check on the store; nullptr skips the seeding.
    CheckCases({
        {"standard coordinates under their procedure's name",
         0x101F,
         {{"cmdno", "2"}},
         "12.5,-3.25,1,0\r\n",
         rc::kOk,
         SeedResults,
         [](const IFDataManager& s, Generation) {
             // The four fields fill "crddpt" in order, while "crd3pt" keeps its seeded 3.
             auto crds = Copy<45>(s);
             EXPECT_EQ(crds["crddpt"], (core::CCrdDpt{"crddpt", {12.5, -3.25}, {1, 0}}));
             EXPECT_EQ(crds["crd3pt"].offset[0], 3);
         }},
        {"three fields for four: the earlier result stays, the command fails",
         0x1020,
         {{"cmdno", "2"}},
         "1,2,3\r\n",
         rc::kDataConvertError,
         SeedResults,
         ResultsUnchanged},
        {"a hand result the parser cannot read fails the command",
         0x1036,
         {{"cmdno", "2"}},
         "1,2\r\n",
         rc::kDataConvertError,
         SeedResults,
         ResultsUnchanged},
        {"an empty result reply stores nothing",
         0x1021,
         {{"cmdno", "2"}},
         "",
         rc::kOk,
         SeedResults,
         ResultsUnchanged},
        {"runs of commas count as one",
         0x1036,
         {{"cmdno", "2"}},
         "1,,2,3,4\r\n",
         rc::kOk,
         SeedResults,
         [](const IFDataManager& s, Generation) {
             // The empty field is skipped, so key 1 still gets 2, 3 and 4.
             EXPECT_EQ(Copy<92>(s)[1], (core::CSecretHndArm2Xy{1, {2, 3, 4}}));
         }},
        {"a step other than exactly \"2\" parses nothing",
         0x1034,
         {{"cmdno", "02"}},
         "1,2,3,4,5\r\n",
         rc::kOk,
         SeedResults,
         ResultsUnchanged},
        {"shift result keyed by its first field",
         0x1034,
         {{"cmdno", "2"}},
         "4,1.5,2,3,-4\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // The first field, 4, is both the map key and the record's own number, and the other
             // four fields are the values.
             EXPECT_EQ(Copy<90>(s)[4], (core::CSecretSftMtd1{4, {1.5, 2, 3, -4}}));
         }},
        {"second shift method",
         0x1035,
         {{"cmdno", "2"}},
         "5,1,2,3,4\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<91>(s)), Ints({5})); }},
        {"hand Arm2Scr result",
         0x1037,
         {{"cmdno", "2"}},
         "2,100,1.5,-2\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Copy<93>(s)[2], (core::CSecretHndArm2Scr{2, 100, 1.5, -2}));
         }},
        {"hand R-axis result with a trimmed text",
         0x1038,
         {{"cmdno", "2"}},
         "3, 1.5, 2.5, 3.5, abc \r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // Blanks around every field are stripped, so " abc " is stored as "abc".
             EXPECT_EQ(Copy<94>(s)[3], (core::CSecretHndRAxis{3, 1.5, 2.5, 3.5, "abc"}));
         }},
        {"vision step read through blanks",
         0x1030,
         {{"cmdno", " 5 "}},
         " 1,2\r\n3 \r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // The step " 5 " is read as 5. The reply text is stored whole with its inner CRLF,
             // but without the outer blanks and the last CRLF.
             core::CQuerySecretVcalibs expected;
             expected.Add({5, "1,2\r\n3"});
             EXPECT_EQ(Copy<88>(s), expected);
         }},
        {"vision step that returns no result",
         0x1031,
         {{"cmdno", "10"}},
         "1\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_TRUE(Copy<88>(s).empty()); }},
        {"vision step 16 of the second procedure",
         0x1031,
         {{"cmdno", "16"}},
         "x\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<88>(s)), Ints({16})); }},
        {"a cut of a task removes it from the list",
         0x1003,
         {{"tskno", "3"}},
         "",
         rc::kOk,
         SeedResults,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<46>(s)), Ints({1})); }},
        {"a cut by program leaves the list",
         0x1003,
         {{"pgmno", "3"}, {"tskno", "3"}},
         "",
         rc::kOk,
         SeedResults,
         ResultsUnchanged},
        {"an id without a hook",
         0x1000,
         {{"cmdno", "2"}},
         "1,2,3,4\r\n",
         rc::kOk,
         SeedResults,
         ResultsUnchanged},
    });
}

TEST(BehaviorReply, PalletDefinitionKeepsEachGenerationsReals) {
    // The second line carries six reals.
    const QString reply = Crlf({"7,1,2,3,4,5", "1.5,2,3,4,5,6", "END"});
    for (Generation g : {Generation::kZan, Generation::kRuz2}) {
        auto store = core::CreateDataManager(int(g));
        // Both steps must succeed before the definitions are read back.
        ASSERT_EQ(Reply(*store, g, 0x1039, {{"cmdno", "1"}}, reply), rc::kOk);
        ASSERT_EQ(Reply(*store, g, 0x1039, {{"cmdno", "2"}}, reply), rc::kOk);
        if (g == Generation::kZan) {
            core::zan::CSecretPltDefs defs;
            // GetSecretPltDefs is reached through the concrete manager, which relies on
            // CreateDataManager returning the Zan type for kZan.
            static_cast<core::zan::ZanDataManager&>(*store).GetSecretPltDefs(defs);
            // Two steps still leave a single definition.
            ASSERT_EQ(defs.size(), 1u);
            EXPECT_EQ(defs.begin()->second.points[0], (std::array<double, 6>{1.5, 2, 3, 4, 5, 6}));
        } else {
            core::ruz2::CSecretPltDefs defs;
            static_cast<core::ruz2::Ruz2DataManager&>(*store).GetSecretPltDefs(defs);
            ASSERT_EQ(defs.size(), 1u);
            // Ruz2 keeps only the first three reals of the same line.
            EXPECT_EQ(defs.begin()->second.points[0], (std::array<double, 3>{1.5, 2, 3}));
        }
    }
}

}  // namespace
}  // namespace cmdreply_test
