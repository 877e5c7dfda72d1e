#pragma once

// 32-bit result codes of the core. 0 is success; the high nibble is 8 for a
// warning, 9 for an error; the next three hex digits name the module
// (0x000 general, 0x001 data store, 0x002 command, 0x003 command
// registration and update, 0x004 communication module, 0x005 communication
// command module). A controller refusal "NG=a.b" becomes 0xF0000000 with a in
// bits 16-27 and b in bits 0-15.

#include <cstdint>

namespace rc {

using Result = std::uint32_t;

constexpr Result kOk = 0;

// General module.
constexpr Result kError = 0x90000000;  // not completed, or a general failure
constexpr Result kUnimplemented = 0x90000001;
constexpr Result kUnsupported = 0x90000002;
constexpr Result kIllegalArgument = 0x90000003;
constexpr Result kUnexpected = 0x90000004;
constexpr Result kNotAllowed = 0x90000005;
constexpr Result kDeprecated = 0x90000006;
constexpr Result kCtrlTypeError = 0x90000007;
constexpr Result kConnectionTypeError = 0x90000008;  // not supported by this connection kind
constexpr Result kBadAlloc = 0x90000009;
constexpr Result kParameterError = 0x9000000A;  // setting value outside its choice list
constexpr Result kNotConnected = 0x9000000B;
constexpr Result kInvalidParameter = 0x9000000C;  // setting refused or missing
constexpr Result kCommandBusy = 0x9000000D;
constexpr Result kTimeout = 0x9000000E;
constexpr Result kDisconnected = 0x9000000F;
constexpr Result kCriticalSectionLock = 0x90000010;
constexpr Result kOpenFailed = 0x90000011;  // opening a port, socket or connection failed
constexpr Result kWriteKindUnsupported = 0x80000002;  // a data kind the data text writer lacks

// Data store module.
constexpr Result kDataError = 0x90010000;
constexpr Result kGetError = 0x90010001;
constexpr Result kSetError = 0x90010002;
constexpr Result kDataConvertError = 0x90010003;  // reply or data text malformed
constexpr Result kSaveError = 0x90010004;
constexpr Result kLoadError = 0x90010005;
constexpr Result kDatafilePathMismatch = 0x90010011;
constexpr Result kDatafilePathEmpty = 0x90010012;
constexpr Result kDatafileMissing = 0x90010013;
constexpr Result kDatafileIllegalExt = 0x90010014;
constexpr Result kDatafileEmpty = 0x90010015;
constexpr Result kDatafileLoadFailed = 0x90010016;
constexpr Result kDatafileSaveFailed = 0x90010017;
constexpr Result kTooManyPrograms = 0x90010018;

// Command module.
constexpr Result kCommandError = 0x90020000;
constexpr Result kCommandTypeError = 0x90020001;      // id not of the family, or no builder
constexpr Result kCommandArgumentError = 0x90020002;  // argument missing or choice not listed

// Command registration and update, communication modules.
constexpr Result kUpdateError = 0x90030000;
constexpr Result kUpdateDataError = 0x90030001;
constexpr Result kCommModuleError = 0x90040000;
constexpr Result kCommCommandError = 0x90050000;
constexpr Result kCommCommandError1 = 0x90050001;

// An error outside the module scheme (high nibble 0xA).
constexpr Result kParticularError = 0xA0000000;

constexpr Result kRefusalMask = 0xF0000000;

constexpr bool IsOk(Result r) { return r == kOk; }
constexpr bool IsError(Result r) { return (r & 0xF0000000u) == 0x90000000u; }
constexpr bool IsWarning(Result r) { return (r & 0xF0000000u) == 0x80000000u; }
constexpr bool IsRefusal(Result r) { return (r & 0xF0000000u) == kRefusalMask; }

// The code of a controller refusal "NG=major.minor".
constexpr Result MakeRefusal(std::uint32_t major, std::uint32_t minor) {
    return kRefusalMask | ((major & 0xFFFu) << 16) | (minor & 0xFFFFu);
}
constexpr std::uint32_t RefusalMajor(Result r) { return (r >> 16) & 0xFFFu; }
constexpr std::uint32_t RefusalMinor(Result r) { return r & 0xFFFFu; }

}  // namespace rc
