// Utility replies: copies, erases and renames repeated on the stored data.
#include "replycase.h"

#include "core/datamanagerfactory.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using core::CDir;
using core::CPgm;
using Ints = std::vector<int>;

// Builds a directory entry whose byte count is ten times its number, e.g. Dir(2, "B") has 20
// bytes, so a copied entry shows by its bytes which source it came from.
CDir Dir(int number, const char* name) {
    CDir dir;
    dir.number = number;
    dir.name = name;
    dir.bytes = 10 * number;
    return dir;
}

// Programs 1 "A", 2 "B", 3 "A" and their directory entries; points 2 and 4;
// comments 1 to 3; names 1 to 3; pallets 1 and 2.
void SeedData(IFDataManager& s, Generation) {
    // Programs 1 and 3 share the name "A". The first-of-two copy case and the rename case rely on
    // that duplicate.
    Seed<0>(s, {{1, false, "A", "one"}, {2, true, "B", "two"}, {3, false, "A", "three"}});
    Seed<13>(s, {Dir(1, "A"), Dir(2, "B"), Dir(3, "A")});
    // Each point's first axis equals its number, so a copy's axis value tells which source point
    // it came from.
    Seed<1>(s, {{2, false, false, {2}}, {4, false, false, {4}}});
    Seed<3>(s, {{1, false, "c1"}, {2, false, "c2"}, {3, false, "c3"}});
    Seed<2>(s, {{1, false, "n1"}, {2, false, "n2"}, {3, false, "n3"}});
    // One pallet object is reused; only its number changes, and each Seed<7> call adds one pallet.
    core::CPlt plt;
    for (int n : {1, 2}) {
        plt.number = n;
        Seed<7>(s, {plt});
    }
}

// Builds a fresh store of the same generation and seeds it the same way, then compares each of the
// six seeded kinds. A refused command passes only if it wrote none of them.
void DataUnchanged(const IFDataManager& s, Generation g) {
    auto expected = core::CreateDataManager(int(g));
    SeedData(*expected, g);
    EXPECT_EQ(Copy<0>(s), Copy<0>(*expected));
    EXPECT_EQ(Copy<13>(s), Copy<13>(*expected));
    EXPECT_EQ(Copy<1>(s), Copy<1>(*expected));
    EXPECT_EQ(Copy<3>(s), Copy<3>(*expected));
    EXPECT_EQ(Copy<2>(s), Copy<2>(*expected));
    EXPECT_EQ(Copy<7>(s), Copy<7>(*expected));
}

// The vectors are captured by value, so the returned check stays valid after this call returns.
std::function<void(const IFDataManager&, Generation)> ProgramsAre(Ints pgms, Ints dirs) {
    return [pgms, dirs](const IFDataManager& s, Generation) {
        EXPECT_EQ(Keys(Copy<0>(s)), pgms);
        EXPECT_EQ(Keys(Copy<13>(s)), dirs);
    };
}

TEST(UtilityReply, ProgramCopies) {
    CheckCases({
        {"copy to a given number takes the source's text and numbering",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}, {"tono", "5"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Number 5 comes from "tono", while the flag true and the text "two" come from source
             // program 2, "B".
             EXPECT_EQ(Copy<0>(s)[5], (CPgm{5, true, "C", "two"}));
             // The expected entry keeps the source's 20 bytes under number 5. Bytes of 50 would
             // mean the entry was rebuilt from the new number instead of copied.
             CDir dir = Dir(2, "C");
             dir.number = 5;
             EXPECT_EQ(Copy<13>(s)[5], dir);
         }},
        {"copy without a number takes the lowest free directory number",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}},
         "",
         rc::kOk,
         [](IFDataManager& s, Generation g) {
             SeedData(s, g);
             // Directory entries become 1, 2 and 4, so the lowest free number is 3. Program 3
             // already exists, so the program keys stay 1 to 3.
             s.ModifyDirs([](core::CDirs& dirs) { dirs.erase(3); });
             Seed<13>(s, {Dir(4, "D")});
         },
         ProgramsAre({1, 2, 3}, {1, 2, 3, 4})},
        {"copy when the directory holds all of 1 to 100",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}},
         "",
         rc::kCommandArgumentError,
         [](IFDataManager& s, Generation g) {
             // Together with entries 1 to 3 this fills all 100 numbers, leaving no free slot. The
             // check then expects both counts unchanged at 3 and 100.
             SeedData(s, g);
             for (int n = 4; n <= 100; ++n)
                 Seed<13>(s, {Dir(n, "X")});
         },
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Copy<0>(s).size(), 3u);
             EXPECT_EQ(Copy<13>(s).size(), 100u);
         }},
        {"copy to number 101 is refused",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}, {"tono", "101"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"copy to number 0 is refused",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}, {"tono", "0"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"copy to a number without digits is refused",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "C"}, {"tono", "x"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"a source only in the directory updates only the directory",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "D"}, {"topgmname", "E"}, {"tono", "9"}},
         "",
         rc::kOk,
         [](IFDataManager& s, Generation g) {
             SeedData(s, g);
             // Entry 4 "D" has no program of that name, so copying it to 9 adds directory entry 9
             // alone.
             Seed<13>(s, {Dir(4, "D")});
         },
         ProgramsAre({1, 2, 3}, {1, 2, 3, 4, 9})},
        {"a source only among the programs updates only the programs",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "B"}, {"topgmname", "E"}, {"tono", "9"}},
         "",
         rc::kOk,
         [](IFDataManager& s, Generation g) {
             SeedData(s, g);
             // With entry 2 gone, "B" exists only as a program, so the copy adds program 9 and no
             // directory entry.
             s.ModifyDirs([](core::CDirs& dirs) { dirs.erase(2); });
         },
         ProgramsAre({1, 2, 3, 9}, {1, 3})},
        {"the first of two programs of the source name is copied",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "A"}, {"topgmname", "C"}, {"tono", "3"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<0>(s)[3].text, "one"); }},
        {"copy without a new name",
         0x3001,
         {{"type", "PGM"}, {"frompgmname", "A"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
    });
}

TEST(UtilityReply, PointAndCommentCopies) {
    CheckCases({
        {"missing points take no destination number",
         0x3001,
         {{"type", "PNT"}, {"frombeginno", "1"}, {"fromendno", "5"}, {"tono", "100"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // The range 1 to 5 holds only points 2 and 4. They take 100 and 101 in turn, and the
             // absent numbers 1, 3 and 5 use up no destination number.
             auto pnts = Copy<1>(s);
             EXPECT_EQ(Keys(pnts), Ints({2, 4, 100, 101}));
             EXPECT_EQ(pnts[100].axis[0], 2);
             EXPECT_EQ(pnts[101].axis[0], 4);
         }},
        {"an overlapping copy copies the sources as they were",
         0x3001,
         {{"type", "PCM"}, {"frombeginno", "1"}, {"fromendno", "3"}, {"tono", "2"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Copying 1 to 3 onto 2 overlaps itself. Writing in place from the front would give
             // comment 3 the new "c1" at 2, so "c2" at 3 shows the sources were read before any
             // write.
             auto pcms = Copy<3>(s);
             EXPECT_EQ(pcms[1].comment, "c1");
             // The whole record is compared, so number, flag and text must all match the copied
             // comment 1.
             EXPECT_EQ(pcms[2], (core::CPcm{2, false, "c1"}));
             EXPECT_EQ(pcms[3].comment, "c2");
             EXPECT_EQ(pcms[4].comment, "c3");
         }},
        {"copy of points without a destination",
         0x3001,
         {{"type", "PNT"}, {"frombeginno", "1"}, {"fromendno", "5"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"copy of a kind that cannot be copied",
         0x3001,
         {{"type", "PNM"}, {"frombeginno", "1"}, {"fromendno", "5"}, {"tono", "9"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
    });
}

TEST(UtilityReply, ErasesAndRenames) {
    CheckCases({
        {"erase by name removes every program and entry of that name",
         0x3002,
         {{"type", "PGM"}, {"name", "A"}},
         "",
         rc::kOk,
         SeedData,
         ProgramsAre({2}, {2})},
        {"with a name and a number the erase goes by name",
         0x3002,
         {{"type", "PGM"}, {"name", "B"}, {"no", "1"}},
         "",
         rc::kOk,
         SeedData,
         ProgramsAre({1, 3}, {1, 3})},
        {"erase by number",
         0x3002,
         {{"type", "PGM"}, {"no", "3"}},
         "",
         rc::kOk,
         SeedData,
         ProgramsAre({1, 2}, {1, 2})},
        {"erase of a program without name or number",
         0x3002,
         {{"type", "PGM"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"erase of points touches neither names nor comments",
         0x3002,
         {{"type", "PNT"}, {"beginno", "3"}, {"endno", "4"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Of the range 3 to 4 only point 4 exists; names and comments each keep all three of
             // their entries.
             EXPECT_EQ(Keys(Copy<1>(s)), Ints({2}));
             EXPECT_EQ(Copy<2>(s).size(), 3u);
             EXPECT_EQ(Copy<3>(s).size(), 3u);
         }},
        {"a range whose start is above its end erases nothing",
         0x3002,
         {{"type", "PCM"}, {"beginno", "10"}, {"endno", "5"}},
         "",
         rc::kOk,
         SeedData,
         DataUnchanged},
        {"erase of point names",
         0x3002,
         {{"type", "PNM"}, {"beginno", "1"}, {"endno", "2"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<2>(s)), Ints({3})); }},
        {"erase of a pallet",
         0x3002,
         {{"type", "PLT"}, {"no", "1"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<7>(s)), Ints({2})); }},
        {"erase of a kind named in lower case",
         0x3002,
         {{"type", "pgm"}, {"name", "A"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"rename gives the new name to the lower-numbered program only",
         0x3003,
         {{"frompgmname", "A"}, {"topgmname", "Z"}},
         "",
         rc::kOk,
         SeedData,
         [](const IFDataManager& s, Generation) {
             // Both the program and the directory entry are checked, for both of the programs
             // named "A": number 1 is renamed and number 3 keeps "A".
             EXPECT_EQ(Copy<0>(s)[1].name, "Z");
             EXPECT_EQ(Copy<0>(s)[3].name, "A");
             EXPECT_EQ(Copy<13>(s)[1].name, "Z");
             EXPECT_EQ(Copy<13>(s)[3].name, "A");
         }},
        {"rename without a new name",
         0x3003,
         {{"frompgmname", "A"}},
         "",
         rc::kCommandArgumentError,
         SeedData,
         DataUnchanged},
        {"initialise leaves the store",
         0x3000,
         {{"type", "ALL"}},
         "",
         rc::kOk,
         SeedData,
         DataUnchanged},
        {"the point move has no reply step",
         0x3004,
         {{"pntdata", "1 2"}},
         "",
         rc::kCommandTypeError,
         SeedData,
         DataUnchanged},
    });
}

}  // namespace
}  // namespace cmdreply_test
