/*
 * Checks the keyed record collections. Add replaces a same-key element wholesale, and each record
 * type is keyed by its first field. Find never inserts, while operator[] inserts a default
 * element. Keys iterate in ascending order, with case-sensitive ordering for text keys, and copies
 * are independent. It also checks records' default key values, the mark stripping done by
 * zan::CPrmsItem::SetName, and lookups through DataKindTable and FindDataKind. Keys flattens a
 * collection's iteration order into a vector so that order can be compared directly.
 */
#include "core/datakinds.h"
#include "core/ruz2/ruz2datakinds.h"
#include "core/zan/zandatakinds.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <utility>
#include <vector>

using namespace core;

namespace {

template <class Collection>
std::vector<typename Collection::key_type> Keys(const Collection& collection) {
    std::vector<typename Collection::key_type> keys;
    // Structured bindings give key/element pairs in the collection's iteration order.
    for (const auto& [key, element] : collection) {
        keys.push_back(key);
    }
    return keys;
}

TEST(ParamMap, AddReplacesEveryFieldOfAnElementWithTheSameKey) {
    CPnts pnts;
    CPnt cartesian;
    cartesian.number = 5;
    cartesian.mm = true;
    cartesian.deleted = true;
    cartesian.axis = {1.5, 2, 3, 4, 5, 6};
    cartesian.armType = 2;
    cartesian.f1 = 7;
    cartesian.f2 = 8;
    pnts.Add(cartesian);

    CPnt joint;
    joint.number = 5;
    joint.axis = {10, 20, 30, 40, 50, 60};
    // joint leaves mm, deleted, armType, f1 and f2 at their defaults, so an equal stored element
    // proves no field of cartesian survived the second Add under key 5.
    pnts.Add(joint);

    ASSERT_EQ(pnts.size(), 1u);
    EXPECT_EQ(pnts[5], joint);

    // Lists are replaced whole, not merged.
    zan::CPrms prms;
    zan::CPrmsCate cate;
    cate.category = 3;
    cate.items.resize(2);
    prms.Add(cate);
    cate.items.resize(1);
    prms.Add(cate);
    // Two items were stored first, then one; the stored list ends with one, not three or two.
    EXPECT_EQ(prms[3].items.size(), 1);
}

TEST(ParamMap, EveryRecordIsStoredUnderItsFirstField) {
    // CDos is the same type as CIOs<15>, so these checks cover both.
    static_assert(std::is_same_v<CIOs<15>, CDos>);
    CIOs<15> dos;
    dos.Add(CIO{10, "1"});
    EXPECT_NE(dos.Find(10), nullptr);

    CDonms donms;
    donms.Add(CIOnm{"DO(10)", "lamp"});
    EXPECT_TRUE(donms.contains("DO(10)"));

    CVars vars;
    vars.Add(CVar{"A$", "text", 0});
    EXPECT_TRUE(vars.contains("A$"));

    CCrdDpts crd;
    crd.Add(CCrdDpt{"crd3pt", {1, 2}, {3, 4}});
    EXPECT_TRUE(crd.contains("crd3pt"));

    CIons ions;
    // The whole text, including "=x", is the key.
    ions.Add(CIon{"DO(20)=x"});
    EXPECT_TRUE(ions.contains("DO(20)=x"));

    ruz2::CPrms prms;
    ruz2::CPrmsCate cate;
    cate.category = 4;
    prms.Add(cate);
    EXPECT_NE(prms.Find(4), nullptr);

    zan::CSecretPltDefs defs;
    zan::CSecretPltDef def;
    // The first header entry, 9 here, serves as the key.
    def.header = {9, 1, 2, 3, 4, 5};
    defs.Add(def);
    EXPECT_NE(defs.Find(9), nullptr);

    CTsks tsks;
    tsks.Add(CTsk{3, 3});
    EXPECT_EQ(tsks.Find(3)->value, 3);
}

TEST(ParamMap, FindNeverInsertsButIndexingInsertsADefaultElement) {
    CPgms pgms;
    // A lookup of a missing key returns null and leaves the collection empty.
    EXPECT_EQ(pgms.Find(4), nullptr);
    EXPECT_TRUE(pgms.empty());

    CPgm& inserted = pgms[4];
    EXPECT_EQ(pgms.size(), 1u);
    // The element made by [4] is default-constructed, so its number field stays -1 rather than
    // taking the key 4.
    EXPECT_EQ(inserted.number, -1) << "the key field keeps its default";
    EXPECT_EQ(pgms.Find(4), &inserted);
    // The const overload of Find behaves the same way and returns null for a missing key.
    EXPECT_EQ(std::as_const(pgms).Find(5), nullptr);
}

// Points are held in one sorted array: elements that come out of order,
// replace others, are indexed in or erased keep the keys ascending.
TEST(ParamMap, PointsStayInKeyOrderWhateverOrderTheyComeIn) {
    CPnts pnts;
    // Seven adds with 9 repeated collapse to six keys; the second 9 replaces the first, both with
    // f1 90.
    for (const int number : {5, 9, 1, 7, 3, 9, 0}) {
        CPnt pnt;
        pnt.number = number;
        pnt.f1 = number * 10;
        pnts.Add(pnt);
    }
    EXPECT_EQ(Keys(pnts), (std::vector<int>{0, 1, 3, 5, 7, 9}));
    // [4] inserts a new element between 3 and 5, while [9] reaches the existing element, so 99
    // overwrites 90.
    pnts[4].f1 = 44;
    pnts[9].f1 = 99;
    EXPECT_EQ(Keys(pnts), (std::vector<int>{0, 1, 3, 4, 5, 7, 9}));
    EXPECT_EQ(pnts.Find(4)->f1, 44);
    EXPECT_EQ(pnts.Find(9)->f1, 99);
    // erase returns how many elements it removed: 1 for a present key, 0 once the key is gone.
    EXPECT_EQ(pnts.erase(3), 1u);
    EXPECT_EQ(pnts.erase(3), 0u);
    EXPECT_EQ(pnts.erase(0), 1u);
    EXPECT_EQ(Keys(pnts), (std::vector<int>{1, 4, 5, 7, 9}));
    EXPECT_FALSE(pnts.contains(0));
    EXPECT_EQ(pnts.Find(2), nullptr);
    // Key 5 came through the inserts and erases around it unchanged: f1 is still 5 * 10.
    EXPECT_EQ(pnts.Find(5)->f1, 50);

    CPnts copy = pnts;
    EXPECT_EQ(copy, pnts);
    copy[5].f1 = 0;
    // Equality compares the elements, so a single changed field makes the copies unequal.
    EXPECT_NE(copy, pnts);
}

TEST(ParamMap, DefaultKeyFieldsOfRecords) {
    struct Case {
        const char* record;
        int key;
        int expected;
    };
    const Case cases[] = {
        {"CPgm", CPgm{}.number, -1},
        {"CPrmsCate", zan::CPrmsCate{}.category, -1},
        {"CIO", CIO{}.port, -1},
        {"CLineRecord", CLineRecord{}.number, -1},
        {"CSecretPltDef", ElementKey(ruz2::CSecretPltDef{}), 0},
        {"CTsk", CTsk{}.number, 0},
        {"CBaseQuery", CBaseQuery{}.number, 0},
        {"CMchref", CMchref{}.number, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, c.expected) << c.record;
    }
    EXPECT_EQ(CWhere{}.extra, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(CWhrxy{}.extra, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_TRUE(CMsg{}.shown);
}

TEST(ParamMap, NumberKeysAscendAndTextKeysCompareCaseSensitively) {
    CDirs dirs;
    for (int n : {12, -1, 3, 100, 0}) {
        // Indexing alone inserts each key, and -1 sorts first because keys compare as signed
        // integers.
        dirs[n];
    }
    EXPECT_EQ(Keys(dirs), (std::vector<int>{-1, 0, 3, 12, 100}));

    CVars vars;
    for (const char* name : {"b", "B", "a", "A", "a"}) {
        vars.Add(CVar{name, {}, 0});
    }
    // Uppercase sorts before lowercase, as "A" < "a" in character order, and the repeated "a"
    // leaves a single entry.
    EXPECT_EQ(Keys(vars), (std::vector<QString>{"A", "B", "a", "b"}));
    EXPECT_EQ(vars.Find("c"), nullptr);
}

TEST(ParamMap, FindVarByNameIsCaseSensitive) {
    CVars vars;
    vars.Add(CVar{"POS", "1", 0});
    vars.Add(CVar{"pos$", "x", 0});

    // Lookup needs the exact name: case and the trailing $ both count.
    const CVar* found = FindVarByName("pos$", vars);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, "x");
    EXPECT_EQ(FindVarByName("pos", vars), nullptr);
    EXPECT_EQ(FindVarByName("POS$", vars), nullptr);
    // An empty name on an empty collection simply finds nothing.
    EXPECT_EQ(FindVarByName("", CVars{}), nullptr);
}

TEST(ParamMap, CopiesAreIndependent) {
    CSgis stored;
    stored.Add(CSgi{1, "10"});
    CSgis copy = stored;
    copy[1].value = "20";
    copy.erase(1);
    // The stored element keeps "10" after the copy is changed and then erased.
    EXPECT_EQ(stored[1].value, "10");
}

TEST(PrmsItem, SetNameDropsEveryMarkOnlyWhenTheNameBeginsWithOne) {
    struct Case {
        const char* text;
        const char* bareName;
    };
    // The marks are '#', '/' and '\'. When the first character is a mark, every mark anywhere in
    // the text is removed, so "#ABC/D\E" gives "ABCDE"; "AB/C" starts with a letter and keeps its
    // slash.
    const Case cases[] = {
        {"#ABC/D\\E", "ABCDE"},
        {"/STDPRN/", "STDPRN"},
        {"\\X#Y", "XY"},
        {"AB/C", "AB/C"},
        {"/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        zan::CPrmsItem item;
        item.bareName = "stale";
        // bareName starts as "stale", so each case shows SetName overwrites it, even with an empty
        // result.
        item.SetName(c.text);
        EXPECT_EQ(item.name, c.text) << c.text;
        EXPECT_EQ(item.bareName, c.bareName) << c.text;
    }
}

TEST(DataKindTable, KindsKeysAndGenerations) {
    const auto table = DataKindTable();
    ASSERT_FALSE(table.empty());
    std::set<int> textKeys;
    for (const DataKindInfo& row : table) {
        // FindDataKind returns the table row itself, so a kind listed twice would point at its
        // first row and fail here.
        EXPECT_EQ(FindDataKind(row.kind), &row);
        if (row.textKey) {
            textKeys.insert(row.kind);
        }
    }
    // Exactly these eight kinds use text keys.
    EXPECT_EQ(textKeys, (std::set<int>{9, 12, 16, 18, 20, 22, 36, 45}));
    EXPECT_EQ(table.front().kind, 0);
    // Kinds run from 0 to 95; just outside that range, -1 and 96 find no row.
    EXPECT_EQ(table.back().kind, 95);
    EXPECT_EQ(FindDataKind(95)->scope, kZanOnly);
    EXPECT_EQ(FindDataKind(4)->scope, kPerGeneration);
    EXPECT_EQ(FindDataKind(44)->scope, kPerGeneration);
    EXPECT_STREQ(FindDataKind(46)->collection, "CTsks");
    EXPECT_EQ(FindDataKind(-1), nullptr);
    EXPECT_EQ(FindDataKind(96), nullptr);
}

}  // namespace
