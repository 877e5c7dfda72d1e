#pragma once

#include "findingcodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grammex {

// I/O-name kinds: the prefixes DONM, SONM, DINM and SINM.
enum IOKind : int { kDO = 0, kSO = 1, kDI = 2, kSI = 3 };

struct IOBit {
    int kind = 0;
    int port = 0;
    int bit = 0;
};

// One 16-byte name field per I/O bit: DO ports 2-8, SO ports 2-13, DI ports
// 2-12, SI ports 2-13, and 8 SI fields after them that no name reaches.
class IONameTable {
public:
    static constexpr int kFieldCount = 344;
    static constexpr std::size_t kNameLength = 16;
    static constexpr int kNoField = -1;

    void Reset();

    // The field of (kind, port, bit), or kNoField when the port or bit is out
    // of range for the kind.
    static int FieldOf(int kind, std::uint32_t port, std::uint32_t bit);
    static IOBit BitOf(int field);

    bool HasName(int field) const { return lengths_[field] != 0; }
    std::string_view Name(int field) const;
    // The field that holds the name (its first 16 characters), or kNoField.
    int FindName(std::string_view name) const;
    void SetName(int field, std::string_view name);
    void ClearName(int field);

    // The I/O name at the start of text: a stored name that text begins
    // with and that is not followed there by a letter, digit or "_". Returns
    // 0 with the bit and the name's length, or code::kUndefinedIdentifier.
    Code Lookup(std::string_view text, IOBit& bit, std::size_t& length) const;

private:
    // An open-addressing index of the named fields by name, so that a
    // program's every identifier is looked up without a walk over the table.
    static constexpr std::size_t kSlotCount = 1024;  // a power of two, > 2 * kFieldCount
    static constexpr std::int16_t kEmptySlot = -1;
    static constexpr std::int16_t kDeletedSlot = -2;

    static std::uint32_t Hash(std::string_view name);
    void IndexField(int field);
    void UnindexField(int field);

    std::array<std::array<char, kNameLength>, kFieldCount> names_{};
    std::array<std::uint8_t, kFieldCount> lengths_{};
    std::array<std::int16_t, kSlotCount> slots_{};
};

}  // namespace grammex
