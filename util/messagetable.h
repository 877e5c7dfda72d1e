#pragma once

// The controller's message table: the text and gravity of a message that the
// controller reports by group and number ("NG=<group>.<number>", task error
// notices).
//
// A message code is 0x40000000 | group << 16 | level << 12 | number; the
// lookups match on group and number only.

#include <QString>

#include <cstdint>

namespace util {

// The text in the user-interface language; "OK" for a message the table does
// not know.
QString MessageTextByCode(std::uint32_t code);

// The level of the message: the table's own for a known message, else one
// worked out from the group and the number's hundreds.
int MessageLevelByCode(std::uint32_t code);

// The code of a controller message from its group and number, without level.
constexpr std::uint32_t MessageCode(std::uint32_t group, std::uint32_t number) {
    return 0x40000000u | (group & 0xFFu) << 16 | (number & 0xFFFu);
}

}  // namespace util
