#pragma once

#include "cursor.h"
#include "findingcodes.h"
#include "keywordtables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Character-level matchers of the robot language. Every matcher takes the
// cursor and moves it only when it succeeds, unless said otherwise.

namespace grammex {

// Value types of expressions; the numbers are those of the controller's code.
enum class ValueType : int {
    kNone = 0,
    kInteger = 3,
    kReal = 4,
    kString = 9,
    kPoint = 10,
    kShift = 20,
};

// Significant characters of an identifier.
constexpr std::size_t kIdentifierSignificant = 32;

// Inline: the checks call these two at nearly every character.
inline void SkipSpaces(Cursor& cursor) {
    while (IsBlank(cursor.Peek()))
        cursor.Advance(1);
}
inline bool MatchChar(Cursor& cursor, char c) {
    if (c == '\0' || cursor.Peek() != c)
        return false;
    cursor.Advance(1);
    return true;
}
// A prefix; what follows is not looked at ("REMARK" matches "REM").
bool MatchText(Cursor& cursor, std::string_view text);
// The first n characters of text, not followed by a letter, digit or "_".
bool MatchWord(Cursor& cursor, std::string_view text, std::size_t n);
bool MatchWord(Cursor& cursor, std::string_view text);
// At least one blank; otherwise the cursor is emptied so that every later
// match fails.
bool RequireBlank(Cursor& cursor);
// After blanks: the end of the line, "'" or "REM" end the statement and move
// the cursor to the line's end. Otherwise the cursor stays.
bool CheckLineEnd(Cursor& cursor);

// Digit runs into a 32-bit value; each returns the number of characters read
// (0: nothing read, cursor unmoved). An octal run that meets 8 or 9 is
// refused whole, a decimal value above 2147483647 is refused, and so is any
// run whose value does not fit in 32 bits. ParseHex takes 0-9 and A-Z
// (A = 10 up to Z = 35) as digits.
int ParseOctal(Cursor& cursor, std::uint32_t& value);
int ParseDecimal(Cursor& cursor, std::uint32_t& value);
int ParseBinary(Cursor& cursor, std::uint32_t& value);
int ParseHex(Cursor& cursor, std::uint32_t& value);

struct NumberConstant {
    ValueType type = ValueType::kNone;  // kInteger or kReal
    std::int32_t integer = 0;
    float real = 0.0f;
};

// A numeric constant: decimal digits with an optional leading "-", a real
// with "." and/or an exponent, or "&B" / "&H" followed by digits. Returns 0
// (cursor past the constant), code::kNoMatch when no constant starts at the
// cursor (cursor unmoved), or a finding code.
Code ScanNumber(Cursor& cursor, NumberConstant& number);

// A string constant between double quotes; "" stands for one quote. text is
// the raw text between the quotes. Returns 0, code::kNoMatch or
// code::kSyntaxError (no closing quote).
Code ScanString(Cursor& cursor, std::string_view& text);

struct Identifier {
    std::string_view name;  // as written, without the type suffix
    ValueType type = ValueType::kNone;
    char suffix = '\0';  // '%', '!', '$' or none
    bool array = false;  // "(" follows, blanks allowed between (not consumed)

    std::string_view Significant() const { return name.substr(0, kIdentifierSignificant); }
};

// A letter, then letters, digits and "_", then an optional type suffix.
// Returns 0, or code::kSyntaxError when the cursor is not at a letter.
Code ScanIdentifier(Cursor& cursor, Identifier& identifier);

// A label: "*" followed by letters, digits and "_". Returns the length of
// the name (without the "*"), or 0 with the cursor unmoved.
std::size_t ScanLabel(Cursor& cursor, std::string_view& name);
// A user function: "FN" followed by letters, digits and "_". Returns the
// length of the whole name ("FN" included), or 0 with the cursor unmoved.
std::size_t ScanUserFunctionName(Cursor& cursor, std::string_view& name);

// The run of capitals, "_" and "$" at the cursor looked up in a table.
// Returns 0 and the keyword's identifier (cursor past the run) or a finding
// code (cursor unmoved).
Code LookupKeyword(Cursor& cursor, KeywordTableId table, std::int32_t& id);
// A statement option: a one-letter option, "DS" for DSPEED, or table 18.
Code LookupOptionKeyword(Cursor& cursor, std::int32_t& id);
// Whether the run at the cursor is a keyword of any table that reserves
// names. The cursor never moves.
bool IsReservedWord(const Cursor& cursor);

}  // namespace grammex
