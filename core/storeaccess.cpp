/*
 * Copies whole collections between a document's store and a caller's collection that is held only
 * through DataMgrParam, and empties groups of collections. The dynamic class of the caller's
 * collection picks the kind. The kinds both generations share are tried first against the
 * IFDataManager interface. After that, dynamic_cast finds the store's generation class, and that
 * class's own kinds are tried. Two macros turn each row of the X-macro kind lists into one
 * short-circuiting test in an || chain that starts from false. SplitString is an unrelated text
 * helper kept alongside them.
 */
#include "core/storeaccess.h"

#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"

namespace core {

namespace {

// Copies only when `out` really is a Collection, calling the store's getter for that class. The
// bool return lets the || chain stop at the first class that matches.
template <class Collection, class Store>
bool GetIf(const Store& store, DataMgrParam& out, void (Store::*get)(Collection&) const) {
    auto* collection = dynamic_cast<Collection*>(&out);
    if (collection)
        (store.*get)(*collection);
    return collection != nullptr;
}

// Mirror of GetIf. The store's setter receives the caller's collection only when its dynamic class
// is Collection.
template <class Collection, class Store>
bool SetIf(Store& store, const DataMgrParam& in, void (Store::*set)(const Collection&)) {
    const auto* collection = dynamic_cast<const Collection*>(&in);
    if (collection)
        (store.*set)(*collection);
    return collection != nullptr;
}

// Each kind row becomes "|| GetIf<CName>(store, out, &StoreType::GetName)". StoreType is taken
// from whatever `store` is in scope, so one macro serves the interface and both generation stores.
// The other row fields are ignored.
#define ARMDECK_STORECOPY_GET(kind, Name, Element, Key, clears) \
    || GetIf<C##Name>(store, out, &std::remove_cvref_t<decltype(store)>::Get##Name)
#define ARMDECK_STORECOPY_SET(kind, Name, Element, Key, clears) \
    || SetIf<C##Name>(store, in, &std::remove_cvref_t<decltype(store)>::Set##Name)

// The zan store answers both the shared row list and its own extra rows. A Ruz2 store has only the
// shared list, so zan-only classes never match it.
bool GetOwnCollection(const zan::ZanDataManager& store, DataMgrParam& out) {
    using namespace zan;
    return false ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORECOPY_GET)
        ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_STORECOPY_GET);
}

bool GetOwnCollection(const ruz2::Ruz2DataManager& store, DataMgrParam& out) {
    using namespace ruz2;
    return false ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORECOPY_GET);
}

bool SetOwnCollection(zan::ZanDataManager& store, const DataMgrParam& in) {
    using namespace zan;
    return false ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORECOPY_SET)
        ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_STORECOPY_SET);
}

bool SetOwnCollection(ruz2::Ruz2DataManager& store, const DataMgrParam& in) {
    using namespace ruz2;
    return false ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORECOPY_SET);
}

}  // namespace

bool GetStoredCollection(const IFDataManager& store, DataMgrParam& out) {
    // Shared kinds resolve their getters on IFDataManager itself, so they work for a store of
    // either generation before any cast is made.
    if (false ARMDECK_SHARED_DATA_KINDS(ARMDECK_STORECOPY_GET))
        return true;
    if (const auto* zanStore = dynamic_cast<const zan::ZanDataManager*>(&store))
        return GetOwnCollection(*zanStore, out);
    if (const auto* ruz2Store = dynamic_cast<const ruz2::Ruz2DataManager*>(&store))
        return GetOwnCollection(*ruz2Store, out);
    // A store that is neither generation class matches only shared kinds. Once those fail, it
    // reports false.
    return false;
}

bool SetStoredCollection(IFDataManager& store, const DataMgrParam& in) {
    if (false ARMDECK_SHARED_DATA_KINDS(ARMDECK_STORECOPY_SET))
        return true;
    if (auto* zanStore = dynamic_cast<zan::ZanDataManager*>(&store))
        return SetOwnCollection(*zanStore, in);
    if (auto* ruz2Store = dynamic_cast<ruz2::Ruz2DataManager*>(&store))
        return SetOwnCollection(*ruz2Store, in);
    return false;
}

// Every selector in 0 to 5 returns kOk. For example, 2 clears system and status data but leaves
// program and monitor data untouched. Any other value clears nothing.
rc::Result ClearStoreData(IFDataManager& store, int selector) {
    switch (selector) {
        case 0:
            store.ClearProgramData();
            store.ClearSystemData();
            store.ClearStatusData();
            return rc::kOk;
        case 1:
            store.ClearProgramData();
            return rc::kOk;
        case 2:
            store.ClearSystemData();
            store.ClearStatusData();
            return rc::kOk;
        case 3:
            store.ClearSystemData();
            return rc::kOk;
        case 4:
            store.ClearStatusData();
            return rc::kOk;
        case 5:
            store.ClearMonitorData();
            return rc::kOk;
        default:
            return rc::kIllegalArgument;
    }
}

void SplitString(const QString& text, const QString& separator, QStringList& pieces) {
    // An empty separator would match at every position, so the function returns at once and
    // appends nothing.
    if (separator.isEmpty())
        return;
    qsizetype start = 0;
    // Scans from the end of the last match. For text "a,,b," with separator ",", it appends "a",
    // "" and "b". The trailing comma leaves start equal to the size, so no empty piece is added.
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, start)) {
        pieces.append(text.mid(start, at - start));
        start = at + separator.size();
    }
    if (start < text.size())
        pieces.append(text.mid(start));
}

#undef ARMDECK_STORECOPY_GET
#undef ARMDECK_STORECOPY_SET

}  // namespace core
