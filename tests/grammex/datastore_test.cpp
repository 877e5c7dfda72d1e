// The module store, the point-name index and the I/O-name table.

#include "datastore.h"
#include "findingcodes.h"
#include "ionametable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace grammex {
namespace {

// The store is about 2 MB: never on the stack.
std::unique_ptr<DataStore> NewStore() {
    // The store is reset before any module or name is loaded.
    auto store = std::make_unique<DataStore>();
    store->Reset();
    return store;
}

// Lines are read through the module's reader, which numbers them from 1. ModuleLineCount also
// counts the name line, so for a module with two stored lines it gives 3.
std::vector<std::string> StoredLines(const DataStore& store, int module) {
    std::vector<std::string> lines;
    DataStore::ModuleLines reader = store.Lines(module);
    std::string_view line;
    while (reader.Next(line)) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.LineNumber(), int(lines.size()));
    }
    EXPECT_EQ(store.ModuleLineCount(module), int(lines.size()) + 1) << "the name line counts";
    return lines;
}

using Lines = std::vector<std::string>;

// An empty line ends the module. A last line with no CR LF after it is not stored. An empty name
// line stores no module at all.
TEST(ModuleStore, StoresLinesUpToTheFirstEmptyLine) {
    auto store = NewStore();
    store->LoadModule(DataStore::kProgramModule, "PROG\r\nA=1\r\n\r\nB=2\r\n");
    EXPECT_EQ(store->ModuleName(DataStore::kProgramModule), "PROG");
    EXPECT_EQ(StoredLines(*store, DataStore::kProgramModule), (Lines{"A=1"}));

    store->Reset();
    store->LoadModule(DataStore::kProgramModule, "PROG\r\nA=1\r\nB=2");
    EXPECT_EQ(StoredLines(*store, DataStore::kProgramModule), (Lines{"A=1"}));

    store->Reset();
    store->LoadModule(DataStore::kProgramModule, "\r\nA=1\r\n");
    EXPECT_FALSE(store->HasModule(DataStore::kProgramModule)) << "an empty name line";
    EXPECT_EQ(store->ModuleLineCount(DataStore::kProgramModule), 0);
}

// Lines are cut into pieces of 255 characters. For example, 10000 characters make 39 full pieces
// and one of 55 characters, which is 40 pieces, and END follows as a line of its own.
TEST(ModuleStore, LongLinesBecomePiecesOf255) {
    struct PieceCase {
        std::size_t length;
        std::size_t pieces;
    };
    for (const PieceCase c : {PieceCase{255, 1}, {256, 2}, {300, 2}, {10000, 40}}) {
        std::string line;
        for (std::size_t i = 0; i < c.length; ++i)
            line += char('a' + i % 26);
        auto store = NewStore();
        store->LoadModule(DataStore::kProgramModule, ("PROG\r\n" + line + "\r\nEND\r\n").c_str());
        Lines expected;
        for (std::size_t at = 0; at < c.length; at += 255)
            expected.push_back(line.substr(at, 255));
        expected.push_back("END");
        EXPECT_EQ(StoredLines(*store, DataStore::kProgramModule), expected) << c.length;
        EXPECT_EQ(expected.size(), c.pieces + 1);
    }
    // A name line keeps 255 characters.
    auto store = NewStore();
    const std::string name(300, 'N');
    store->LoadModule(DataStore::kCommonModule, (name + "\r\nX\r\n").c_str());
    EXPECT_EQ(store->ModuleName(DataStore::kCommonModule), name.substr(0, 255));
    EXPECT_EQ(StoredLines(*store, DataStore::kCommonModule), (Lines{"X"}));
}

// Of 10001 program lines, only the first 9999 are kept.
TEST(ModuleStore, KeepsAtMost9999Lines) {
    std::string text = "PROG\r\n";
    for (int i = 1; i <= 10001; ++i)
        text += "L" + std::to_string(i) + "\r\n";
    auto store = NewStore();
    store->LoadModule(DataStore::kProgramModule, text.c_str());
    const Lines lines = StoredLines(*store, DataStore::kProgramModule);
    ASSERT_EQ(lines.size(), 9999u);
    EXPECT_EQ(lines.back(), "L9999");
}

// One point record is taken from the text area before the module is loaded, so the module gets
// what is left after it.
TEST(ModuleStore, StopsAtTheEndOfTheTextArea) {
    auto store = NewStore();
    ASSERT_EQ(store->SetPointName(7, "A"), 0u);
    EXPECT_EQ(store->TextBytesFree(), DataStore::kTextAreaSize - DataStore::kPointRecordSize);
    // 9000 lines of 255 characters need more than the whole area.
    const std::string line(255, 'x');
    std::string text = "PROG\r\n";
    for (int i = 0; i < 9000; ++i)
        text += line + "\r\n";
    store->LoadModule(DataStore::kProgramModule, text.c_str());
    // Name line 5 bytes, 256 per line, and the module's final 0.
    const int stored = store->ModuleLineCount(DataStore::kProgramModule) - 1;
    // The 60 here is that one point record.
    EXPECT_EQ(std::size_t(stored), (DataStore::kTextAreaSize - 60 - 5 - 1) / 256);
    EXPECT_EQ(StoredLines(*store, DataStore::kProgramModule).size(), std::size_t(stored));
    EXPECT_LT(store->TextBytesFree(), 256u);
    // The point records at the top are untouched, and take what is left.
    EXPECT_EQ(store->PointName(7), "A");
    int more = 0;
    Code result = 0;
    // Point names are added until the area is full.
    while ((result = store->SetPointName(100 + more, "B" + std::to_string(more))) == 0)
        ++more;
    EXPECT_EQ(result, code::kMemoryFull);
    // Each name takes 60 bytes and less than 60 remain at the end, so the count is the free space
    // at the start divided by 60. For example, 250 free bytes fit 4 names and leave 10, and (10 +
    // 240) / 60 = 4.
    EXPECT_EQ(more, int(store->TextBytesFree() + more * 60) / 60);
    EXPECT_EQ(StoredLines(*store, DataStore::kProgramModule).size(), std::size_t(stored));
}

// Both modules are named COMMON and the program module is the one found. The match is on the whole
// name: a prefix or an empty name finds nothing.
TEST(ModuleStore, FindModuleSearchesFromTheTop) {
    auto store = NewStore();
    store->LoadModule(DataStore::kCommonModule, "COMMON\r\nA=1\r\n");
    store->LoadModule(DataStore::kProgramModule, "COMMON\r\nB=1\r\n");
    EXPECT_EQ(store->FindModule("COMMON"), DataStore::kProgramModule);
    EXPECT_EQ(store->FindModule("COMMO"), DataStore::kNoModule);
    EXPECT_EQ(store->FindModule(""), DataStore::kNoModule);
}

// Setting a name that another point holds returns kIdentifierExists but still moves the name:
// point 1 loses HOME and point 2 takes it.
TEST(PointNames, NamesMoveBetweenPoints) {
    auto store = NewStore();
    EXPECT_EQ(store->SetPointName(1, "HOME"), 0u);
    EXPECT_EQ(store->SetPointName(1, "HOME"), 0u) << "its own name again";
    EXPECT_EQ(store->SetPointName(2, "HOME"), code::kIdentifierExists);
    EXPECT_EQ(store->PointName(1), "");
    EXPECT_EQ(store->PointName(2), "HOME");

    // Renaming takes the old name out of the index.
    EXPECT_EQ(store->SetPointName(2, "PARK"), 0u);
    int point = -1;
    EXPECT_EQ(store->LookupPointName("HOME", point), code::kPointNameUndefined);
    EXPECT_EQ(store->SetPointName(3, "HOME"), 0u);

    // Sixteen characters make the name.
    EXPECT_EQ(store->SetPointName(4, "ABCDEFGHIJKLMNOPQ"), 0u);
    EXPECT_EQ(store->PointName(4), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(store->SetPointName(5, "ABCDEFGHIJKLMNOPZ"), code::kIdentifierExists);

    struct LookupCase {
        const char* name;
        Code code;
        int point;
    };
    // Lookups are case-sensitive. A name that starts with a digit, holds a '-' or is empty is
    // illegal, not undefined. Past 16 characters, nothing is looked at.
    const LookupCase cases[] = {
        {"HOME", 0, 3},
        {"PARK", 0, 2},
        {"ABCDEFGHIJKLMNOPXYZ", 0, 5},
        {"home", code::kPointNameUndefined, -1},
        {"HOM", code::kPointNameUndefined, -1},
        {"1HOME", code::kPointNameIllegal, -1},
        {"HO-ME", code::kPointNameIllegal, -1},
        {"", code::kPointNameIllegal, -1},
        {"ABCDEFGHIJKLMNOP-", 0, 5},  // only 16 characters are looked at
    };
    for (const LookupCase& c : cases) {
        int found = -1;
        // A failed lookup leaves the point at -1.
        EXPECT_EQ(store->LookupPointName(c.name, found), c.code) << c.name;
        EXPECT_EQ(found, c.point) << c.name;
    }
}

// 7919 and 37 share no factor with 30000 and 3000, so the 3000 points are distinct and each name
// N0 to N2999 is used once. That makes 3000 records.
TEST(PointNames, IndexStaysSortedUnderManyNames) {
    auto store = NewStore();
    // Names in a scrambled order, then every one looked up again.
    for (int i = 0; i < 3000; ++i) {
        const int point = (i * 7919) % 30000;
        ASSERT_EQ(store->SetPointName(point, "N" + std::to_string((i * 37) % 3000)), 0u) << i;
    }
    for (int i = 0; i < 3000; ++i) {
        int point = -1;
        ASSERT_EQ(store->LookupPointName("N" + std::to_string((i * 37) % 3000), point), 0u);
        EXPECT_EQ(point, (i * 7919) % 30000);
    }
    EXPECT_EQ(store->TextBytesFree(),
              DataStore::kTextAreaSize - 3000 * DataStore::kPointRecordSize);
}

// Fields are numbered in the order DO, SO, DI, SI, eight bits to a port from port 2. For example,
// DO port 8 bit 7 is (8-2)*8+7 = 55, and SO starts at 56. A port, bit or kind outside these ranges
// gives -1. BitOf turns a field back into its kind, port and bit.
TEST(IONames, FieldsOfEveryKind) {
    struct FieldCase {
        int kind;
        std::uint32_t port;
        std::uint32_t bit;
        int field;
    };
    const FieldCase cases[] = {
        {kDO, 2, 0, 0},   {kDO, 8, 7, 55},   {kSO, 2, 0, 56},  {kSO, 13, 7, 151},
        {kDI, 2, 0, 152}, {kDI, 12, 7, 239}, {kSI, 2, 0, 240}, {kSI, 13, 7, 335},
        {kDO, 1, 7, -1},  {kDO, 9, 0, -1},   {kSO, 14, 0, -1}, {kDI, 13, 0, -1},
        {kSI, 14, 0, -1}, {kDO, 2, 8, -1},   {4, 2, 0, -1},    {kSI, 0xFFFFFFFF, 0, -1},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(IONameTable::FieldOf(c.kind, c.port, c.bit), c.field)
            << c.kind << " " << c.port << " " << c.bit;
        if (c.field >= 0) {
            const IOBit bit = IONameTable::BitOf(c.field);
            EXPECT_EQ(bit.kind, c.kind);
            EXPECT_EQ(std::uint32_t(bit.port), c.port);
            EXPECT_EQ(std::uint32_t(bit.bit), c.bit);
        }
    }
}

// A name matches only where the text after it cannot continue a name: '=', '(', '+' or the end of
// the text. An extra S or '_' makes a different, undefined name. The length returned is that of
// the stored name.
TEST(IONames, LookupNeedsTheWholeName) {
    IONameTable table;
    table.Reset();
    table.SetName(IONameTable::FieldOf(kSO, 3, 1), "LAMP");
    table.SetName(IONameTable::FieldOf(kDI, 4, 2), "LAMP_2");
    struct LookupCase {
        const char* text;
        Code code;
        int kind;
        int port;
        int bit;
    };
    const LookupCase cases[] = {
        {"LAMP=1", 0, kSO, 3, 1},
        {"LAMP", 0, kSO, 3, 1},
        {"LAMP(", 0, kSO, 3, 1},
        {"LAMP_2+1", 0, kDI, 4, 2},
        {"LAMPS", code::kUndefinedIdentifier, 0, 0, 0},
        {"LAMP_", code::kUndefinedIdentifier, 0, 0, 0},
        {"LAM", code::kUndefinedIdentifier, 0, 0, 0},
    };
    for (const LookupCase& c : cases) {
        IOBit bit;
        std::size_t length = 0;
        EXPECT_EQ(table.Lookup(c.text, bit, length), c.code) << c.text;
        if (c.code == 0) {
            EXPECT_EQ(bit.kind, c.kind) << c.text;
            EXPECT_EQ(bit.port, c.port) << c.text;
            EXPECT_EQ(bit.bit, c.bit) << c.text;
            EXPECT_EQ(length, table.Name(IONameTable::FieldOf(c.kind, c.port, c.bit)).size());
        }
    }
}

// Every field gets a new name in each of the 20 rounds, and the even fields are then cleared. So
// after the last round N19_1 is on field 1, N19_0 is gone, and N18_1 was replaced.
TEST(IONames, RenamingAndClearingKeepLookupsRight) {
    auto table = std::make_unique<IONameTable>();
    table->Reset();
    // Every field named, renamed and cleared over and over: the index never
    // fills up with the names that left it.
    for (int round = 0; round < 20; ++round) {
        for (int field = 0; field < IONameTable::kFieldCount; ++field)
            table->SetName(field, "N" + std::to_string(round) + "_" + std::to_string(field));
        for (int field = 0; field < IONameTable::kFieldCount; field += 2)
            table->ClearName(field);
    }
    EXPECT_EQ(table->FindName("N19_1"), 1);
    EXPECT_EQ(table->FindName("N19_0"), IONameTable::kNoField);
    EXPECT_EQ(table->FindName("N18_1"), IONameTable::kNoField) << "a replaced name";
    EXPECT_EQ(table->FindName("NOWHERE"), IONameTable::kNoField);

    // Names keep 16 characters; a type suffix belongs to the name.
    table->SetName(0, "ABCDEFGHIJKLMNOPQ");
    table->SetName(2, "FLAG$");
    EXPECT_EQ(table->FindName("ABCDEFGHIJKLMNOPZ"), 0);
    IOBit bit;
    std::size_t length = 0;
    EXPECT_EQ(table->Lookup("ABCDEFGHIJKLMNOP=1", bit, length), 0);
    EXPECT_EQ(table->Lookup("ABCDEFGHIJKLMNOPQ=1", bit, length), code::kUndefinedIdentifier);
    ASSERT_EQ(table->Lookup("FLAG$=1", bit, length), 0);
    EXPECT_EQ(length, 5u);
}

}  // namespace
}  // namespace grammex
