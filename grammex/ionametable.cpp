#include "ionametable.h"

#include "cursor.h"

#include <algorithm>
#include <cstring>

namespace grammex {
namespace {

struct KindRange {
    std::uint32_t lastPort;
    int offset;  // field = port * 8 + bit + offset
};

// Every kind starts at port 2.
constexpr KindRange kRanges[] = {{8, -16}, {13, 40}, {12, 136}, {13, 224}};
constexpr std::uint32_t kFirstPort = 2;

}  // namespace

void IONameTable::Reset() {
    for (auto& field : names_)
        field.fill('\0');
    lengths_.fill(0);
    slots_.fill(kEmptySlot);
}

int IONameTable::FieldOf(int kind, std::uint32_t port, std::uint32_t bit) {
    if (kind < kDO || kind > kSI || bit > 7 || port < kFirstPort || port > kRanges[kind].lastPort)
        return kNoField;
    return int(port * 8 + bit) + kRanges[kind].offset;
}

IOBit IONameTable::BitOf(int field) {
    int kind = kSI;
    while (kind > kDO && field < int(kFirstPort * 8) + kRanges[kind].offset)
        --kind;
    const int position = field - kRanges[kind].offset;
    return {kind, position / 8, position % 8};
}

std::string_view IONameTable::Name(int field) const {
    return std::string_view(names_[field].data(), lengths_[field]);
}

std::uint32_t IONameTable::Hash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

int IONameTable::FindName(std::string_view name) const {
    name = name.substr(0, kNameLength);
    if (name.empty())
        return kNoField;
    // Every slot is probed at most once: deleted slots never stall a lookup.
    const std::size_t start = Hash(name);
    for (std::size_t i = start; i < start + kSlotCount; ++i) {
        const std::int16_t slot = slots_[i % kSlotCount];
        if (slot == kEmptySlot)
            return kNoField;
        if (slot >= 0 && Name(slot) == name)
            return slot;
    }
    return kNoField;
}

void IONameTable::IndexField(int field) {
    // Fewer fields than slots: a free slot is always found.
    for (std::size_t i = Hash(Name(field));; ++i) {
        std::int16_t& slot = slots_[i % kSlotCount];
        if (slot < 0) {
            slot = std::int16_t(field);
            return;
        }
    }
}

void IONameTable::UnindexField(int field) {
    const std::size_t start = Hash(Name(field));
    for (std::size_t i = start; i < start + kSlotCount; ++i) {
        std::int16_t& slot = slots_[i % kSlotCount];
        if (slot == kEmptySlot)
            return;
        if (slot == field) {
            slot = kDeletedSlot;
            return;
        }
    }
}

void IONameTable::ClearName(int field) {
    if (HasName(field))
        UnindexField(field);
    names_[field].fill('\0');
    lengths_[field] = 0;
}

void IONameTable::SetName(int field, std::string_view name) {
    ClearName(field);
    name = name.substr(0, kNameLength);
    std::memcpy(names_[field].data(), name.data(), name.size());
    lengths_[field] = std::uint8_t(name.size());
    if (!name.empty())
        IndexField(field);
}

Code IONameTable::Lookup(std::string_view text, IOBit& bit, std::size_t& length) const {
    // A stored name is an identifier, perhaps with its type suffix: in the
    // text it is the whole run of letters, digits and "_" at the start, with
    // or without the character after it.
    std::size_t run = 0;
    while (run < text.size() && IsNameChar(text[run]))
        ++run;
    for (std::size_t n : {run, run + 1}) {
        if (n == 0 || n > kNameLength || n > text.size())
            continue;
        const int field = FindName(text.substr(0, n));
        if (field != kNoField && Name(field).size() == n &&
            (n == text.size() || !IsNameChar(text[n]))) {
            bit = BitOf(field);
            length = n;
            return 0;
        }
    }
    return code::kUndefinedIdentifier;
}

}  // namespace grammex
