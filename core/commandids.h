#pragma once

// Ids of the commands that more than one window or the document itself
// sends, named once. The command layer's tables give their texts.

#include <cstdint>

namespace core::cmdid {

constexpr std::uint32_t kReadProgram = 0x4000;        // "@!READ <name>"
constexpr std::uint32_t kReadParameter = 0x4004;      // "@!READ PRM", "@!READ /<name>/"
constexpr std::uint32_t kReadDirectory = 0x400D;      // "@!READ DIR"
constexpr std::uint32_t kReadDrivers = 0x401F;        // "@!READ DRV"
constexpr std::uint32_t kReadOptions = 0x4021;        // "@!READ OPT"
constexpr std::uint32_t kReadConfiguration = 0x4022;  // "@!READ CFG"
constexpr std::uint32_t kReadVersions = 0x4024;
constexpr std::uint32_t kReadGrippers = 0x402D;
constexpr std::uint32_t kReadRobots = 0x402E;  // "@!READ RBT"
constexpr std::uint32_t kAlarmReset = 0x200A;  // "@!ALMRST"

}  // namespace core::cmdid
