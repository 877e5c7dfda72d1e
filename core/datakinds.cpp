/*
 * Builds one row per data kind at compile time from the header's three kind lists, sorts the rows
 * by id, and checks that ids 0 to 95 each appear once, so a kind id is also its row index. The
 * lookups below rely on that.
 */
#include "core/datakinds.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace core {
namespace {

// Each row takes its collection name from Name, with textKey true only when Key is QString. The
// scope comes from the list that holds the row, and Element is ignored.
#define ARMDECK_SHARED_ROW(kind, Name, Element, Key, clears) \
    DataKindInfo{kind, "C" #Name, std::is_same_v<Key, QString>, clears, kBothGenerations},
#define ARMDECK_GENERATION_ROW(kind, Name, Element, Key, clears) \
    DataKindInfo{kind, "C" #Name, std::is_same_v<Key, QString>, clears, kPerGeneration},
#define ARMDECK_ZAN_ONLY_ROW(kind, Name, Element, Key, clears) \
    DataKindInfo{kind, "C" #Name, std::is_same_v<Key, QString>, clears, kZanOnly},

constexpr auto kTable = [] {
    std::array rows{ARMDECK_SHARED_DATA_KINDS(ARMDECK_SHARED_ROW) ARMDECK_GENERATION_DATA_KINDS(
        ARMDECK_GENERATION_ROW) ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_ZAN_ONLY_ROW)};
    // The joined lists are out of id order: kinds 4 and 44 come from the per-generation list, and
    // sorting puts them between 3 and 5 and between 43 and 45.
    std::sort(rows.begin(), rows.end(),
              [](const DataKindInfo& a, const DataKindInfo& b) { return a.kind < b.kind; });
    return rows;
}();

constexpr bool KindsAreDense() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].kind != int(i)) {
            return false;
        }
    }
    return true;
}
static_assert(kTable.size() == 96 && KindsAreDense(), "every kind from 0 to 95 once");

}  // namespace

std::span<const DataKindInfo> DataKindTable() {
    return kTable;
}

const DataKindInfo* FindDataKind(int kind) {
    if (kind < 0 || kind >= int(kTable.size())) {
        return nullptr;
    }
    // Because the rows are dense, the row of kind k is kTable[k].
    return &kTable[kind];
}

const CVar* FindVarByName(const QString& name, const CVars& vars) {
    for (const auto& [key, var] : vars) {
        if (var.name == name) {
            return &var;
        }
    }
    return nullptr;
}

}  // namespace core
