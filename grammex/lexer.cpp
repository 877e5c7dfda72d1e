/*
 * Turns the characters of a robot-language line into numeric and string constants, names and
 * keyword identifiers for the statement checks. Each scanner looks ahead with Peek at offsets from
 * the cursor and calls Advance only once the whole token is accepted, so a refused token leaves
 * the cursor where it was. ScanAmpersandConstant and CheckLineEnd work on a copy of the cursor for
 * the same reason. All digit runs go through ParseRun, which takes a digit function and an upper
 * limit for each radix. IsReservedWord repeats LookupKeyword over several tables, each time on a
 * copy of the cursor.
 */
#include "lexer.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace grammex {
namespace {

// ParseRun and ScanNumber hold their running values in 64 bits and compare them against these
// limits: any 32-bit pattern for octal, binary and hex, and a non-negative int32 for decimal.
constexpr std::uint64_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMaxI32 = std::numeric_limits<std::int32_t>::max();

bool IsKeywordChar(char c) {
    return IsUpper(c) || c == '_' || c == '$';
}

// Each digit function returns the digit's value, or -1 for a character outside its radix, and that
// -1 is what ends ParseRun's loop.
int BinaryDigit(char c) {
    return c == '0' || c == '1' ? c - '0' : -1;
}
int OctalDigit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}
int DecimalDigit(char c) {
    return IsDigit(c) ? c - '0' : -1;
}
// The controller takes every capital as a digit of a hexadecimal run.
int HexDigit(char c) {
    return IsDigit(c) ? c - '0' : IsUpper(c) ? c - 'A' + 10 : -1;
}

// A run of digits in the given radix; refused (0) when its value passes
// limit.
int ParseRun(Cursor& cursor, std::uint64_t radix, int (*digit)(char), std::uint64_t limit,
             std::uint32_t& value) {
    // The limit is checked after every digit, so v never exceeds limit*radix+radix-1 and cannot
    // overflow. For example, decimal "2147483648" passes kMaxI32 at its tenth digit and is refused
    // with the cursor unmoved.
    std::uint64_t v = 0;
    std::size_t n = 0;
    for (int d; (d = digit(cursor.Peek(n))) >= 0; ++n) {
        v = v * radix + std::uint64_t(d);
        if (v > limit)
            return 0;
    }
    // An empty run also returns 0, so the result cannot tell "no digits" from "too large";
    // ScanAmpersandConstant tells them apart by peeking at the next character.
    if (n == 0)
        return 0;
    value = std::uint32_t(v);
    cursor.Advance(n);
    return int(n);
}

// Two texts of equal length; keywords are short, a call to memcmp costs
// more than the comparison.
bool SameText(std::string_view a, std::string_view b) {
    // Only a's length is used, so b must be at least as long; LookupKeyword ensures this by
    // comparing the sizes first.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

std::size_t KeywordRun(const Cursor& cursor) {
    std::size_t n = 0;
    while (IsKeywordChar(cursor.Peek(n)))
        ++n;
    return n;
}

// Letters, digits and "_" from the given position on.
std::size_t NameRun(const Cursor& cursor, std::size_t from) {
    std::size_t n = 0;
    // The from offset lets ScanLabel skip its "*" and ScanUserFunctionName skip its "FN" without
    // moving the cursor.
    while (IsNameChar(cursor.Peek(from + n)))
        ++n;
    return n;
}

Code ScanAmpersandConstant(Cursor& cursor, NumberConstant& number) {
    Cursor c = cursor;
    c.Advance(1);  // "&"
    int (*digit)(char) = nullptr;
    int (*parse)(Cursor&, std::uint32_t&) = nullptr;
    // Only "&B" and "&H" are accepted; any other character after "&", or none, is a syntax error.
    if (MatchChar(c, 'B')) {
        digit = BinaryDigit;
        parse = ParseBinary;
    } else if (MatchChar(c, 'H')) {
        digit = HexDigit;
        parse = ParseHex;
    } else {
        return code::kSyntaxError;
    }
    std::uint32_t value = 0;
    if (parse(c, value) == 0)  // no digits, or a constant too long for 32 bits
        return digit(c.Peek()) >= 0 ? code::kDataError : code::kSyntaxError;
    number.type = ValueType::kInteger;
    // Values above 2147483647 become negative: "&HFFFFFFFF" reads as 4294967295 and is stored as
    // -1.
    number.integer = std::int32_t(value);
    cursor = c;
    return 0;
}

}  // namespace

bool MatchText(Cursor& cursor, std::string_view text) {
    if (text.empty() || cursor.Peek() != text.front() || !cursor.Rest().starts_with(text))
        return false;
    cursor.Advance(text.size());
    return true;
}

bool MatchWord(Cursor& cursor, std::string_view text, std::size_t n) {
    // substr clamps n to the text's length. For example, MatchWord(c, "PRINT", 2) accepts "PR "
    // but refuses "PRX", because X is a name character.
    text = text.substr(0, n);
    if (text.empty() || !cursor.Rest().starts_with(text) || IsNameChar(cursor.Peek(text.size())))
        return false;
    cursor.Advance(text.size());
    return true;
}

bool MatchWord(Cursor& cursor, std::string_view text) {
    return MatchWord(cursor, text, text.size());
}

bool RequireBlank(Cursor& cursor) {
    // An emptied cursor makes every later match fail, so a statement that lacks its blank is
    // refused without each caller checking this result.
    if (!IsBlank(cursor.Peek())) {
        cursor.Empty();
        return false;
    }
    SkipSpaces(cursor);
    return true;
}

bool CheckLineEnd(Cursor& cursor) {
    if (cursor.IsEmptied())
        return false;
    Cursor c = cursor;
    SkipSpaces(c);
    // Only the copy skips the blanks; when none of the three endings follows, the caller's cursor
    // stays before the blanks.
    if (c.AtLineEnd() || c.Peek() == '\'' || MatchText(c, "REM")) {
        cursor.MoveToLineEnd();
        return true;
    }
    return false;
}

int ParseOctal(Cursor& cursor, std::uint32_t& value) {
    // The whole run of decimal digits is checked first, so "178" is refused as a whole rather than
    // read as octal 17 with the "8" left over.
    for (std::size_t n = 0; IsDigit(cursor.Peek(n)); ++n) {
        if (OctalDigit(cursor.Peek(n)) < 0)
            return 0;  // an 8 or a 9 spoils the whole run
    }
    return ParseRun(cursor, 8, OctalDigit, kMaxU32, value);
}

int ParseDecimal(Cursor& cursor, std::uint32_t& value) {
    return ParseRun(cursor, 10, DecimalDigit, kMaxI32, value);
}

int ParseBinary(Cursor& cursor, std::uint32_t& value) {
    return ParseRun(cursor, 2, BinaryDigit, kMaxU32, value);
}

int ParseHex(Cursor& cursor, std::uint32_t& value) {
    return ParseRun(cursor, 16, HexDigit, kMaxU32, value);
}

Code ScanNumber(Cursor& cursor, NumberConstant& number) {
    if (cursor.Peek() == '&')
        return ScanAmpersandConstant(cursor, number);

    // The sign is counted in n, so the "-" is consumed with the constant and reaches from_chars as
    // part of a real's text.
    const bool negative = cursor.Peek() == '-';
    const std::size_t start = negative ? 1 : 0;
    if (!IsDigit(cursor.Peek(start)))
        return code::kNoMatch;

    // Integer part; the value is only needed up to "more than 32 bits".
    std::size_t n = start;
    std::uint64_t value = 0;
    for (; IsDigit(cursor.Peek(n)); ++n) {
        if (value <= kMaxU32)
            value = value * 10 + std::uint64_t(cursor.Peek(n) - '0');
    }

    bool real = false;
    if (cursor.Peek(n) == '.') {
        real = true;
        for (++n; IsDigit(cursor.Peek(n));)
            ++n;
    }
    bool negativeExponent = false;
    // Only a capital "E" starts an exponent, and "1E" or "1E+" with no digits after it is a syntax
    // error.
    if (cursor.Peek(n) == 'E') {
        real = true;
        ++n;
        if (cursor.Peek(n) == '+' || cursor.Peek(n) == '-')
            negativeExponent = cursor.Peek(n++) == '-';
        if (!IsDigit(cursor.Peek(n)))
            return code::kSyntaxError;
        while (IsDigit(cursor.Peek(n)))
            ++n;
    }

    // For example, "-2147483648" gives value 2147483648, which is within kMaxI32+1 for a negative
    // and becomes the int32 minimum. Without the "-" it gives kDataOutOfRange, and "4294967296" is
    // above kMaxU32 and gives kDataError.
    if (!real) {
        if (value > kMaxU32)
            return code::kDataError;
        if (value > kMaxI32 + (negative ? 1 : 0))
            return code::kDataOutOfRange;
        number.type = ValueType::kInteger;
        number.integer = negative ? std::int32_t(-std::int64_t(value)) : std::int32_t(value);
        cursor.Advance(n);
        return 0;
    }

    const char* first = cursor.Position();
    double d = 0.0;
    const auto [end, ec] = std::from_chars(first, first + n, d, std::chars_format::general);
    // Out of range with a negative exponent is underflow and is read as zero, so "1E-999" gives 0.
    // With a positive exponent, as in "1E999", it gives kDataError.
    if (ec == std::errc::result_out_of_range) {
        if (!negativeExponent)
            return code::kDataError;
        d = 0.0;  // too small for any float: zero
    } else if (ec != std::errc() || end != first + n) {
        return code::kSyntaxError;
    }
    // The value must also fit a float: "1E39" is a finite double but exceeds FLT_MAX, so it is a
    // data error.
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX))
        return code::kDataError;
    number.type = ValueType::kReal;
    number.real = float(d);
    cursor.Advance(n);
    return 0;
}

Code ScanString(Cursor& cursor, std::string_view& text) {
    if (cursor.Peek() != '"')
        return code::kNoMatch;
    // A doubled quote is skipped as a pair, so only a lone quote closes the string. For example,
    // "A""B" yields the raw text A""B and advances past all 6 characters.
    for (std::size_t n = 1; n < cursor.Remaining(); ++n) {
        if (cursor.Peek(n) != '"')
            continue;
        if (cursor.Peek(n + 1) == '"') {
            ++n;
            continue;
        }
        text = cursor.Rest().substr(1, n - 1);
        cursor.Advance(n + 1);
        return 0;
    }
    return code::kSyntaxError;
}

Code ScanIdentifier(Cursor& cursor, Identifier& identifier) {
    if (!IsLetter(cursor.Peek()))
        return code::kSyntaxError;
    std::size_t n = 1;
    while (IsNameChar(cursor.Peek(n)))
        ++n;
    identifier.name = cursor.Rest().substr(0, n);
    identifier.suffix = '\0';
    identifier.type = ValueType::kReal;
    switch (cursor.Peek(n)) {
        case '%':
            identifier.type = ValueType::kInteger;
            identifier.suffix = '%';
            break;
        case '!':
            identifier.suffix = '!';
            break;
        case '$':
            identifier.type = ValueType::kString;
            identifier.suffix = '$';
            break;
        default:
            break;
    }
    cursor.Advance(n + (identifier.suffix ? 1 : 0));
    // Blanks before "(" are skipped only on a copy, so array is set while the cursor stays right
    // after the name and its suffix.
    Cursor after = cursor;
    SkipSpaces(after);
    identifier.array = after.Peek() == '(';
    return 0;
}

std::size_t ScanLabel(Cursor& cursor, std::string_view& name) {
    const std::size_t length = NameRun(cursor, 1);
    if (cursor.Peek() != '*' || length == 0)
        return 0;
    name = cursor.Rest().substr(1, length);
    cursor.Advance(1 + length);
    return length;
}

std::size_t ScanUserFunctionName(Cursor& cursor, std::string_view& name) {
    // "FN" alone, or followed by "(" or a blank, is not a function name; "FNA1(" gives the name
    // "FNA1" with length 4.
    if (!cursor.Rest().starts_with("FN") || NameRun(cursor, 2) == 0)
        return 0;
    const std::size_t length = 2 + NameRun(cursor, 2);
    name = cursor.Rest().substr(0, length);
    cursor.Advance(length);
    return length;
}

Code LookupKeyword(Cursor& cursor, KeywordTableId table, std::int32_t& id) {
    const std::size_t n = KeywordRun(cursor);
    const char next = cursor.Peek(n);
    // With no run, the character at the cursor picks the code: the line's end or "'" means no
    // command, a lowercase letter an illegal identifier, anything else undefined.
    if (n == 0) {
        if (cursor.AtLineEnd() || next == '\'')
            return code::kCommandDoesNotExist;
        return IsLower(next) ? code::kIllegalIdentifier : code::kUndefinedIdentifier;
    }
    // A run followed by a lowercase letter is refused whole, so "PRINTa" is undefined rather than
    // PRINT followed by "a".
    if (IsLower(next))
        return code::kUndefinedIdentifier;
    const std::string_view run = cursor.Rest().substr(0, n);
    for (const KeywordEntry& entry : KeywordTable(table)) {
        if (entry.word.size() == n && entry.word[0] == run[0] && SameText(entry.word, run)) {
            id = entry.id;
            cursor.Advance(n);
            return 0;
        }
    }
    return code::kUndefinedIdentifier;
}

Code LookupOptionKeyword(Cursor& cursor, std::int32_t& id) {
    const auto option = [&](int index, std::size_t length) {
        id = MakeKeywordId(KeywordTableId::kStatementOptions, index);
        cursor.Advance(length);
        return Code(0);
    };
    const char c = cursor.Peek();
    // A single capital not followed by another capital is a one-letter option, so "X1" is option X
    // while "XY" goes to the table; "S" maps to the speed option.
    if (IsUpper(c) && !IsUpper(cursor.Peek(1))) {
        switch (c) {
            case 'A':
                return option(option::kA, 1);
            case 'F':
                return option(option::kF, 1);
            case 'R':
                return option(option::kR, 1);
            case 'S':
                return option(option::kSpeed, 1);
            case 'T':
                return option(option::kT, 1);
            case 'X':
                return option(option::kX, 1);
            case 'Y':
                return option(option::kY, 1);
            case 'Z':
                return option(option::kZ, 1);
            default:
                break;
        }
    }
    // "DS" is taken only when no capital follows it, so "DSPEED" itself is looked up in the table.
    if (c == 'D' && cursor.Peek(1) == 'S' && !IsUpper(cursor.Peek(2)))
        return option(option::kDSpeed, 2);
    return LookupKeyword(cursor, KeywordTableId::kStatementOptions, id);
}

bool IsReservedWord(const Cursor& cursor) {
    static constexpr KeywordTableId kReserving[] = {
        KeywordTableId::kDataKinds,        KeywordTableId::kOnlineCommands,
        KeywordTableId::kQueryWords,       KeywordTableId::kControlStatements,
        KeywordTableId::kRobotStatements,  KeywordTableId::kFunctions,
        KeywordTableId::kStatementOptions,
    };
    for (KeywordTableId table : kReserving) {
        // Each table gets a fresh copy of the cursor, because a successful lookup advances it.
        Cursor c = cursor;
        std::int32_t id = 0;
        if (LookupKeyword(c, table, id) == 0)
            return true;
    }
    return false;
}

}  // namespace grammex
