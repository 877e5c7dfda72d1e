#pragma once

#include "findingcodes.h"
#include "lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grammex {

enum class IdKind : std::uint8_t { kLabel, kProcedure, kUserFunction, kVariable, kArray };

// One declared identifier. Names and definitions are views into the module
// store, which outlives every table of the call.
struct IdEntry {
    std::string_view name;  // significant characters, without the type suffix
    std::uint32_t hash = 0;
    IdKind kind = IdKind::kVariable;
    char suffix = '\0';     // '%', '!', '$' or none: part of a variable's identity
    std::uint8_t dims = 0;  // arrays: 1-3; 0 for a parameter or SHARED array of any shape
    std::uint16_t bounds[3] = {0, 0, 0};
    int line = 0;                 // labels and procedures: the defining line
    std::string_view definition;  // user functions: the text after the "FN" name

    ValueType Type() const;
};

// A table of identifiers with a fixed byte budget, as the controller keeps
// it: each identifier costs an 8-byte entry, its name rounded up to 4 bytes
// and the room of its value.
class IdentifierTable {
public:
    static constexpr std::size_t kMaxEntries = 1500;  // 24000 bytes / the cheapest entry

    explicit IdentifierTable(std::size_t budget) : budget_(budget) {}

    void Clear() {
        count_ = 0;
        used_ = 0;
    }

    // The newest entry of that name, kind and suffix at index `from` or
    // above; null when none.
    const IdEntry* Find(std::string_view name, IdKind kind, char suffix = '\0', int from = 0) const;
    // Adds an entry; code::kMemoryFull when the budget has no room for it.
    Code Add(const IdEntry& entry, std::size_t elements = 0);

    // A scope mark: everything added after it is dropped by DropTo.
    struct Mark {
        int count = 0;
        std::size_t used = 0;
    };
    Mark CurrentMark() const { return {count_, used_}; }
    void DropTo(const Mark& mark) {
        count_ = mark.count;
        used_ = mark.used;
    }

    static std::uint32_t Hash(std::string_view name);
    static std::size_t Cost(const IdEntry& entry, std::size_t elements);

private:
    std::size_t budget_;
    std::size_t used_ = 0;
    int count_ = 0;
    std::array<IdEntry, kMaxEntries> entries_{};
};

}  // namespace grammex
