#pragma once

#include <cstdint>

// Finding codes are the controller's own error codes:
// 0x40000000 | group << 16 | level << 12 | number. A stored finding keeps
// group and number only.

namespace grammex {

using Code = std::uint32_t;

constexpr Code MakeFindingCode(unsigned group, unsigned level, unsigned number) {
    return 0x40000000u | group << 16 | level << 12 | number;
}
constexpr std::uint16_t FindingGroup(Code code) {
    return std::uint16_t(code >> 16 & 0xFF);
}
constexpr std::uint16_t FindingNumber(Code code) {
    return std::uint16_t(code & 0xFFF);
}

namespace code {

// Results that are never reported.
constexpr Code kStop = 0x80000010;          // the result array is full: end the whole call
constexpr Code kEndSubPassed = 0x80000006;  // an END SUB line passed
constexpr Code kSubPassed = 0x8000000B;     // a SUB line passed
constexpr Code kNoMatch = 0x800000FF;       // a scanner found nothing of its kind at the cursor

// Data input (group 4).
constexpr Code kInputFormatError = 0x400440CA;    // 4.202
constexpr Code kPointNameUndefined = 0x400440D1;  // no point has the name
constexpr Code kPointNameIllegal = 0x400440D2;    // not a well-formed point name
constexpr Code kIllegalIOPort = 0x400440D3;       // 4.211
constexpr Code kDataNotEnough = 0x400440D4;       // 4.212

// Syntax (group 5).
constexpr Code kSyntaxError = 0x400540C9;              // 5.201
constexpr Code kDataError = 0x400540CA;                // 5.202
constexpr Code kNumberError = 0x400540CB;              // 5.203
constexpr Code kDigitNumberError = 0x400540CE;         // 5.206
constexpr Code kIllegalAxisName = 0x400540CF;          // 5.207
constexpr Code kStackOverflow = 0x400540D4;            // 5.212
constexpr Code kIllegalVariable = 0x400540D5;          // 5.213
constexpr Code kTypeMismatch = 0x400540D6;             // 5.214
constexpr Code kForVariableError = 0x400540D7;         // 5.215
constexpr Code kWendWithoutWhile = 0x400540D8;         // 5.216
constexpr Code kWhileWithoutWend = 0x400540D9;         // 5.217
constexpr Code kNextWithoutFor = 0x400540DA;           // 5.218
constexpr Code kForWithoutNext = 0x400540DB;           // 5.219
constexpr Code kEndifWithoutIf = 0x400540DC;           // 5.220
constexpr Code kElseWithoutIf = 0x400540DD;            // 5.221
constexpr Code kIfWithoutEndif = 0x400540DE;           // 5.222
constexpr Code kEndSubWithoutSub = 0x400540E0;         // 5.224
constexpr Code kSubWithoutEndSub = 0x400540E1;         // 5.225
constexpr Code kDuplicatedVariable = 0x400540E2;       // 5.226
constexpr Code kDuplicatedLabel = 0x400540E4;          // 5.228
constexpr Code kUndefinedArray = 0x400540E5;           // 5.229
constexpr Code kUndefinedIdentifier = 0x400540E6;      // 5.230
constexpr Code kUndefinedLabel = 0x400540E7;           // 5.231
constexpr Code kUndefinedUserFunction = 0x400540E8;    // 5.232
constexpr Code kTooManyDimensions = 0x400540EA;        // 5.234
constexpr Code kDimensionMismatch = 0x400540EB;        // 5.235
constexpr Code kArgumentMismatch = 0x400540EC;         // 5.236
constexpr Code kIllegalOption = 0x400540EE;            // 5.238
constexpr Code kIllegalIdentifier = 0x400540EF;        // 5.239
constexpr Code kIllegalOutsideProcedure = 0x400540F1;  // 5.241
constexpr Code kIllegalInsideIf = 0x400540F2;          // 5.242
constexpr Code kIllegalProgramName = 0x400540F5;       // 5.245
constexpr Code kTooManyIdentifiers = 0x400540F6;       // 5.246
constexpr Code kCaseWithoutSelect = 0x400540F7;        // 5.247
constexpr Code kEndSelectWithoutSelect = 0x400540F8;   // 5.248
constexpr Code kSelectWithoutEndSelect = 0x400540F9;   // 5.249
constexpr Code kCommandDoesNotExist = 0x400540FC;      // 5.252
constexpr Code kElseifWithoutEndif = 0x400540FF;       // 5.255
constexpr Code kSubscriptMismatch = 0x40054100;        // 5.256
constexpr Code kIdentifierExists = 0x4005412C;         // 5.300
constexpr Code kExitForWithoutFor = 0x4005412D;        // 5.301
constexpr Code kExitSubWithoutSub = 0x4005412E;        // 5.302

// Execution (group 6).
constexpr Code kSubscriptOutOfRange = 0x400640CE;  // 6.206
constexpr Code kDataOutOfRange = 0x400640FC;       // 6.252

// Memory (group 9).
constexpr Code kProgramTooBig = 0x4009412D;  // used internally while loading a module
constexpr Code kMemoryFull = 0x4009412C;     // 9.300

// System (group 21).
constexpr Code kSystemErrorUndefined = 0x4015A3E7;  // 21.999

}  // namespace code
}  // namespace grammex
