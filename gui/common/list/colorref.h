#pragma once

// Colours given as colour references: 0x00BBGGRR, red in the low byte.

#include <QColor>

#include <cstdint>

namespace gui::common::list {

constexpr QColor ColorFromRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

}  // namespace gui::common::list
