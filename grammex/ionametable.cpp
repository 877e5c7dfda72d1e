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
    const auto& name = names_[field];
    return std::string_view(name.data(), strnlen(name.data(), kNameLength));
}

int IONameTable::FindName(std::string_view name) const {
    name = name.substr(0, kNameLength);
    for (int field = 0; field < kFieldCount; ++field) {
        if (HasName(field) && Name(field) == name)
            return field;
    }
    return kNoField;
}

void IONameTable::SetName(int field, std::string_view name) {
    ClearName(field);
    std::memcpy(names_[field].data(), name.data(), std::min(name.size(), kNameLength));
}

Code IONameTable::Lookup(std::string_view text, IOBit& bit, std::size_t& length) const {
    for (int field = 0; field < kFieldCount; ++field) {
        if (!HasName(field))
            continue;
        const std::string_view name = Name(field);
        if (text.starts_with(name) &&
            (text.size() == name.size() || !IsNameChar(text[name.size()]))) {
            bit = BitOf(field);
            length = name.size();
            return 0;
        }
    }
    return code::kUndefinedIdentifier;
}

}  // namespace grammex
