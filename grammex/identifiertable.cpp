/*
 * Implements the byte-budgeted identifier table: Add cuts each name to its significant characters,
 * hashes it and charges the entry its cost, refusing once the entry count or the budget would be
 * exceeded. Find scans from the newest entry back to index `from`, so later declarations shadow
 * earlier ones and a scope mark limits the search.
 */
#include "identifiertable.h"

namespace grammex {
namespace {

constexpr std::size_t kEntryBytes = 8;
constexpr std::size_t kNumberBytes = 4;
constexpr std::size_t kStringBytes = 256;
constexpr std::size_t kArrayHeaderBytes = 8;

constexpr std::size_t RoundUp4(std::size_t n) {
    return (n + 3) & ~std::size_t(3);
}

}  // namespace

ValueType IdEntry::Type() const {
    switch (suffix) {
        case '%':
            return ValueType::kInteger;
        case '$':
            return ValueType::kString;
        default:
            return ValueType::kReal;
    }
}

// FNV-1a over the name's bytes, stored in each entry so that Find compares the names themselves
// only when the hashes match.
std::uint32_t IdentifierTable::Hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

// A real variable "ABCDE" costs 8 + RoundUp4(5) + 4 = 8 + 8 + 4 = 20 bytes, and a "$" array of 10
// elements with that name costs 8 + 8 + 8 + 10 * 256 = 2584. Labels, procedures and user functions
// cost the base plus 4, which is 20 for that name.
std::size_t IdentifierTable::Cost(const IdEntry& entry, std::size_t elements) {
    const std::size_t base = kEntryBytes + RoundUp4(entry.name.size());
    const std::size_t element = entry.suffix == '$' ? kStringBytes : kNumberBytes;
    switch (entry.kind) {
        case IdKind::kVariable:
            return base + element;
        case IdKind::kArray:
            return base + kArrayHeaderBytes + element * elements;
        default:
            return base + kNumberBytes;
    }
}

const IdEntry* IdentifierTable::Find(std::string_view name, IdKind kind, char suffix,
                                     int from) const {
    name = name.substr(0, kIdentifierSignificant);
    const std::uint32_t hash = Hash(name);
    for (int i = count_ - 1; i >= from; --i) {
        const IdEntry& e = entries_[i];
        if (e.hash == hash && e.kind == kind && e.suffix == suffix && e.name == name)
            return &e;
    }
    return nullptr;
}

Code IdentifierTable::Add(const IdEntry& entry, std::size_t elements) {
    IdEntry e = entry;
    e.name = e.name.substr(0, kIdentifierSignificant);
    e.hash = Hash(e.name);
    const std::size_t cost = Cost(e, elements);
    if (count_ >= int(kMaxEntries) || used_ + cost > budget_)
        return code::kMemoryFull;
    entries_[count_++] = e;
    used_ += cost;
    return 0;
}

}  // namespace grammex
