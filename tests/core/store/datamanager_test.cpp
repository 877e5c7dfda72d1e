/*
 * Runs each check against both ZanDataManager and Ruz2DataManager, using kindwalk::ForEachKind to
 * visit every Get/Set member-pointer pair a store exposes. KindsOfTable derives the expected kinds
 * from DataKindTable. FillEveryKind puts one element into each collection, and EmptyKinds then
 * lists which collections read back empty; the clear-group test calls these in that order. Other
 * tests cover copy-in/copy-out Get and Set, re-entering the store's lock from inside a Modify
 * callback, readers racing a writer thread, and CreateDataManager picking a store by generation
 * number.
 */
#include "core/datamanagerfactory.h"
#include "tests/core/store/kindwalk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

using namespace core;
using core::ruz2::Ruz2DataManager;
using core::zan::ZanDataManager;
using kindwalk::CollectionOf;
using kindwalk::MakeKey;

namespace {

// Inclusive at both ends: Range(13, 44) yields the 32 kinds 13 through 44, and first > last yields
// an empty set.
std::set<int> Range(int first, int last) {
    std::set<int> kinds;
    for (int k = first; k <= last; ++k) {
        kinds.insert(k);
    }
    return kinds;
}

template <class Store>
std::set<int> KindsOfTable() {
    // A kZanOnly row counts only for the Zan store; every other row is expected in both stores.
    const bool zan = std::is_same_v<Store, ZanDataManager>;
    std::set<int> kinds;
    for (const DataKindInfo& row : DataKindTable()) {
        if (zan || row.scope != kZanOnly) {
            kinds.insert(row.kind);
        }
    }
    return kinds;
}

// Puts one element into every collection of the store.
template <class Store>
void FillEveryKind(Store& store) {
    // Only the setter is used, so each collection is replaced whole by a one-element collection
    // keyed 1.
    kindwalk::ForEachKind<Store>([&](int, const char*, auto get, auto set) {
        using Collection = CollectionOf<decltype(get)>;
        Collection one;
        // Indexing inserts a default element under the key, which is enough to make the collection
        // non-empty.
        one[MakeKey<Collection>(1)];
        (store.*set)(one);
    });
}

template <class Store>
std::set<int> EmptyKinds(const Store& store) {
    std::set<int> kinds;
    // Each collection is read through its getter into a fresh local, so the result is exactly the
    // set of kinds the store currently holds empty.
    kindwalk::ForEachKind<Store>([&](int kind, const char*, auto get, auto) {
        CollectionOf<decltype(get)> copy;
        (store.*get)(copy);
        if (copy.empty()) {
            kinds.insert(kind);
        }
    });
    return kinds;
}

template <class Store>
class DataManagerTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test and store type, so every test starts from a fresh
    // store.
    Store store;
};

using Stores = ::testing::Types<ZanDataManager, Ruz2DataManager>;
TYPED_TEST_SUITE(DataManagerTest, Stores);

TYPED_TEST(DataManagerTest, EveryKindIsCopiedOutAndReplacedWhole) {
    using Store = TypeParam;
    Store& store = this->store;
    std::set<int> walked;
    // For each kind, checks that the collection type and the table row agree on kind and name,
    // then exercises Set and Get on it.
    kindwalk::ForEachKind<Store>([&](int kind, const char* name, auto get, auto set) {
        using Collection = CollectionOf<decltype(get)>;
        SCOPED_TRACE(name);
        walked.insert(kind);
        EXPECT_EQ(Collection{}.Kind(), kind);
        // ASSERT stops only this lambda call, so the next line never dereferences a null row.
        ASSERT_NE(FindDataKind(kind), nullptr);
        EXPECT_STREQ(FindDataKind(kind)->collection, name);

        Collection stored;
        stored[MakeKey<Collection>(7)];
        (store.*set)(stored);

        // The caller's own elements are gone after a Get.
        Collection copy;
        // Key 99 is a leftover the Get must discard: equality with stored below shows that Get
        // replaces the caller's collection rather than merging into it.
        copy[MakeKey<Collection>(99)];
        (store.*get)(copy);
        EXPECT_EQ(copy, stored);

        // A copy taken out is not touched by a later Set, and a Get of an
        // empty collection empties the caller's.
        (store.*set)(Collection{});
        // copy still equals stored after the store was emptied, so copy owns its elements instead
        // of viewing the store's.
        EXPECT_EQ(copy, stored);
        (store.*get)(copy);
        EXPECT_TRUE(copy.empty());
    });
    // The walk must visit exactly the table's kinds for this store, with no extra accessor and no
    // table kind lacking one.
    EXPECT_EQ(walked, KindsOfTable<Store>());
}

TYPED_TEST(DataManagerTest, ClearGroupsEmptyTheirKindsOnly) {
    using Store = TypeParam;
    struct Case {
        const char* name;
        void (IFDataManager::*clear)();
        std::set<int> emptied;
    };
    // The program, system and status groups are contiguous ranges, while the monitor group is a
    // scattered subset of the status range 45 to 94.
    const Case cases[] = {
        {"program", &IFDataManager::ClearProgramData, Range(0, 12)},
        {"system", &IFDataManager::ClearSystemData, Range(13, 44)},
        // Kind 95 (newer generation) survives the status clear.
        {"status", &IFDataManager::ClearStatusData, Range(45, 94)},
        {"monitor",
         &IFDataManager::ClearMonitorData,
         {51, 52, 53, 54, 59, 60, 61, 62, 68, 69, 70, 71, 72, 76, 89}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store& store = this->store;
        // The store is refilled before every case, so each emptied set reflects one clear alone,
        // not the clears of earlier cases.
        FillEveryKind(store);
        // Without this premise, a collection that was already empty would be indistinguishable
        // from one the clear emptied.
        ASSERT_TRUE(EmptyKinds(store).empty());
        (store.*c.clear)();
        EXPECT_EQ(EmptyKinds(store), c.emptied);
    }
}

TYPED_TEST(DataManagerTest, ModifyRunsUnderTheReenterableLock) {
    TypeParam& store = this->store;
    CTsks tsks;
    tsks.Add(CTsk{2, 2});
    store.SetTsks(tsks);

    // ModifyTsks hands the callback the stored collection by reference and returns whatever the
    // callback returns.
    const std::size_t size = store.ModifyTsks([&](CTsks& stored) {
        // The lock is re-entered: accessors of other kinds, and of this kind
        // with the stored collection itself, work from inside.
        CTskMons mons;
        store.GetTskMons(mons);
        store.SetTsks(stored);
        store.GetTsks(stored);
        stored.Add(CTsk{5, 5});
        return stored.size();
    });
    // 2 is the task 2 set beforehand plus task 5 added inside the callback, so the self-Set/Get
    // round trip kept the contents.
    EXPECT_EQ(size, 2u);

    CTsks copy;
    store.GetTsks(copy);
    // The element added through the reference stays in the store without any later Set.
    EXPECT_NE(copy.Find(5), nullptr);

    // With the store's lock already held on this thread, Modify still proceeds, so Modify takes
    // the same lock that Lock() returns.
    std::scoped_lock held(store.Lock());
    // Indexing category 1 inserts an element; the next call returns its size, 1, through the
    // callback's return value.
    store.ModifyPrms([](auto& prms) { prms[1].category = 1; });
    EXPECT_EQ(store.ModifyPrms([](auto& prms) { return prms.size(); }), 1u);
}

TYPED_TEST(DataManagerTest, ReadersNeverSeeAHalfWrittenCollection) {
    TypeParam& store = this->store;
    // Each of 3000 rounds writes 64 elements that all carry the round number as value, so a Get
    // that mixed two rounds would show differing values.
    constexpr int kRounds = 3000;
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int round = 0; round < kRounds; ++round) {
            CSgis sgis;
            for (int n = 0; n < 64; ++n) {
                sgis.Add(CSgi{n, QString::number(round)});
            }
            store.SetSgis(sgis);
        }
        done = true;
    });
    int torn = 0;
    // The number of reads depends on timing; reading stops once the writer sets done.
    while (!done) {
        CSgis copy;
        store.GetSgis(copy);
        for (const auto& [number, sgi] : copy) {
            // Every element is compared with the first one; an empty copy adds nothing.
            torn += sgi.value != copy.begin()->second.value;
        }
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

TEST(CreateDataManager, GivesTheStoreOfTheGeneration) {
    struct Case {
        int generation;
        bool zan;
        bool ruz2;
    };
    // Generation 1 gives a Zan store and 2 a Ruz2 store; for 0, 3 and -1 neither dynamic_cast
    // succeeds, which also holds for a null pointer.
    const Case cases[] = {
        {1, true, false},  {2, false, true},   {0, false, false},
        {3, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        std::shared_ptr<IFDataManager> store = CreateDataManager(c.generation);
        EXPECT_EQ(dynamic_cast<ZanDataManager*>(store.get()) != nullptr, c.zan);
        EXPECT_EQ(dynamic_cast<Ruz2DataManager*>(store.get()) != nullptr, c.ruz2);
        if (c.zan) {
            EXPECT_EQ(store->Generation(), 1);
            auto& zan = static_cast<ZanDataManager&>(*store);
            // A newly created store has every collection of its generation empty.
            EXPECT_EQ(EmptyKinds(zan), KindsOfTable<ZanDataManager>());
        }
        if (c.ruz2) {
            EXPECT_EQ(store->Generation(), 2);
            auto& ruz2 = static_cast<Ruz2DataManager&>(*store);
            EXPECT_EQ(EmptyKinds(ruz2), KindsOfTable<Ruz2DataManager>());
        }
    }
}

}  // namespace
