#pragma once

// One row of a reply table: a store prepared by `before`, a command id with
// its arguments and reply text handed to the target document's reply entry
// point (or its reset entry point), the result it returns and the store it
// leaves behind, checked by `after`.

#include "core/dataconvert.h"
#include "core/generation.h"
#include "core/idatamanager.h"
#include "tests/support/crlf.h"
#include "util/resultcodes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace cmdreply_test {

using core::Generation;
using core::IFDataManager;

enum class Gen { kBoth, kZan, kRuz2 };

using Args = std::vector<std::pair<const char*, const char*>>;

struct Case {
    const char* name;
    std::uint32_t id;
    Args args;
    QString reply;
    rc::Result result = rc::kOk;
    std::function<void(IFDataManager&, Generation)> before = nullptr;
    std::function<void(const IFDataManager&, Generation)> after = nullptr;
    Gen gen = Gen::kBoth;
};

// The reply step of a command through ParseCommandReply, with CR LF as the
// line terminator.
rc::Result Reply(IFDataManager& store, Generation generation, std::uint32_t id, const Args& args,
                 const QString& reply);
// The reset of a failed command through ResetCommandResult.
rc::Result Reset(IFDataManager& store, Generation generation, std::uint32_t id, const Args& args);

// Runs every case in its generations on a fresh store, through the reply
// entry point, or through the reset entry point when `reset` is set.
void CheckCases(const std::vector<Case>& cases, bool reset = false);

using testsupport::Crlf;

// The item names of each stored parameter category, whatever the
// generation's parameter record.
std::vector<std::pair<int, QStringList>> PrmNames(const IFDataManager& store);

// The collection of a data kind both generations know.
template <int kind>
using Coll =
    std::remove_cvref_t<decltype(core::StoredCollection<kind>(std::declval<IFDataManager&>()))>;

// A copy of the stored collection of `kind`.
template <int kind>
Coll<kind> Copy(const IFDataManager& store) {
    auto& s = const_cast<IFDataManager&>(store);
    std::scoped_lock lock(s.Lock());
    return core::StoredCollection<kind>(s);
}

// Adds `elements` to the stored collection of `kind`.
template <int kind>
void Seed(IFDataManager& store, const std::vector<typename Coll<kind>::mapped_type>& elements) {
    std::scoped_lock lock(store.Lock());
    for (const auto& element : elements)
        core::StoredCollection<kind>(store).Add(element);
}

// The keys of a collection, in order.
template <class C>
std::vector<typename C::key_type> Keys(const C& elements) {
    std::vector<typename C::key_type> keys;
    for (const auto& [key, element] : elements)
        keys.push_back(key);
    return keys;
}

}  // namespace cmdreply_test
