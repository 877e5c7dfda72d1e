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
constexpr std::uint32_t kReadAll = 0x402A;  // "@!READ ALL"
constexpr std::uint32_t kReadGrippers = 0x402D;
constexpr std::uint32_t kReadRobots = 0x402E;          // "@!READ RBT"
constexpr std::uint32_t kReadGenerationList = 0x4020;  // "$genlst ..."
constexpr std::uint32_t kReadGripperList = 0x402B;     // "$grplst ..."
constexpr std::uint32_t kAlarmReset = 0x200A;          // "@!ALMRST"

constexpr std::uint32_t kReadPoints = 0x4001;          // "@!READ PNT"
constexpr std::uint32_t kReadGlobalIntegers = 0x4025;  // "@!READ SGI"
constexpr std::uint32_t kReadGlobalReals = 0x4026;     // "@!READ SGR"
constexpr std::uint32_t kReadVariables = 0x4027;       // "@!READ VAR"
constexpr std::uint32_t kReadGripperBoards = 0x402C;   // "@!READ GBD"
constexpr std::uint32_t kReadDoNames = 0x4011;         // "@!READ DONM()"
constexpr std::uint32_t kReadDiNames = 0x4013;         // "@!READ DINM()"
constexpr std::uint32_t kReadSoNames = 0x4015;         // "@!READ SONM()"
constexpr std::uint32_t kReadSiNames = 0x4017;         // "@!READ SINM()"

constexpr std::uint32_t kQueryHiddenWhere = 0x0003;      // "$where[<robot>]"
constexpr std::uint32_t kQueryHiddenWhrxy = 0x0004;      // "$whrxy[<robot>]"
constexpr std::uint32_t kQueryTaskMonitor = 0x0005;      // "@?TSKMON T<task>"
constexpr std::uint32_t kQueryTaskError = 0x0006;        // "@?TSKECD T<task>"
constexpr std::uint32_t kQueryProgramName = 0x000A;      // "@?PGM$(<number>)"
constexpr std::uint32_t kQueryProgramNumber = 0x000B;    // "@?PGN("<name>")"
constexpr std::uint32_t kQuerySpeed = 0x000C;            // "@?<kind>SPEED[<robot>]"
constexpr std::uint32_t kQueryOrigin = 0x000D;           // "@?ORIGIN <robot>,<motor>"
constexpr std::uint32_t kQueryServo = 0x0011;            // "@?SERVO[<robot>]"
constexpr std::uint32_t kQueryMainProgram = 0x0019;      // "@?MAINPG"
constexpr std::uint32_t kQueryGripperOrigin = 0x002D;    // "@?GORIGIN"
constexpr std::uint32_t kQueryGripperDistance = 0x0031;  // "@?GIDIST"
constexpr std::uint32_t kQueryGripperSpeed = 0x0032;     // "@?GMSPEED"

constexpr std::uint32_t kLoadProgram = 0x1002;   // "@LOAD <program>[,T<task>]"
constexpr std::uint32_t kResetProgram = 0x1004;  // "@RESET <program or task>"
constexpr std::uint32_t kRunProgram = 0x1005;    // "@RUN <program or task>"
constexpr std::uint32_t kStopProgram = 0x1007;   // "@STOP <program or task>"
constexpr std::uint32_t kBreakpoints = 0x100B;   // "@BREAK <program>(<line>),<on>"
constexpr std::uint32_t kSetSpeed = 0x100D;      // "@<kind>SPEED[<robot>] <value>"
constexpr std::uint32_t kGenerate = 0x101A;      // "$gen"
constexpr std::uint32_t kOrigin = 0x2001;        // "@!ORIGIN <robot>,<motor>"
constexpr std::uint32_t kEraseProgram = 0x3002;  // "@ERA <program>"

}  // namespace core::cmdid
