// The lexical matchers and scanners of the robot language.

#include "lexer.h"
#include "cursor.h"
#include "findingcodes.h"
#include "keywordtables.h"
#include "linereader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grammex {
namespace {

// Code 0 means success. Every other code names a finding or a failed match.
constexpr Code kNone = 0;

// The cursor only moves when a match succeeds. MatchWord also needs a word boundary after the
// word, and its optional number sets the fewest leading characters of the word that must appear:
// "MOVE" is accepted for "MOVEMENT" with 4.
TEST(Lexer, MatchersMoveOnlyOnSuccess) {
    Cursor c(std::string_view("  MOVE P1,REMARK"));
    SkipSpaces(c);
    EXPECT_FALSE(MatchWord(c, "MOV"));
    EXPECT_FALSE(MatchWord(c, "MOVE P", 5)) << "needs the 5th character";
    EXPECT_TRUE(MatchWord(c, "MOVEMENT", 4));
    EXPECT_FALSE(MatchChar(c, 'P'));
    // RequireBlank consumes the blank that follows MOVE.
    EXPECT_TRUE(RequireBlank(c));
    EXPECT_EQ(c.Rest(), "P1,REMARK");
    // MatchWord refuses "P" because a digit follows it, while MatchText needs no boundary.
    EXPECT_FALSE(MatchWord(c, "P")) << "a digit follows";
    EXPECT_TRUE(MatchText(c, "P"));
    EXPECT_FALSE(CheckLineEnd(c));
    EXPECT_EQ(c.Rest(), "1,REMARK");
    EXPECT_TRUE(MatchText(c, "1,"));
    EXPECT_TRUE(CheckLineEnd(c)) << "a word that begins with REM ends the statement";
    EXPECT_TRUE(c.AtLineEnd());
    // The terminating 0 is not a character that can be matched.
    EXPECT_FALSE(MatchChar(c, '\0'));
}

// A line ends at blanks only, an apostrophe remark, or an uppercase word starting with REM.
// Lowercase "rem", a lone "RE" and ':' do not end it. AtLineEnd must agree with the result.
TEST(Lexer, CheckLineEnd) {
    struct LineEndCase {
        const char* text;
        bool end;
    };
    const LineEndCase cases[] = {
        {"", true},        {" \t ", true}, {" ' note", true}, {"'", true},    {"REM", true},
        {" REMARK", true}, {" RE", false}, {" X", false},     {"rem", false}, {":", false},
    };
    for (const LineEndCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        EXPECT_EQ(CheckLineEnd(cursor), c.end) << c.text;
        EXPECT_EQ(cursor.AtLineEnd(), c.end) << c.text;
    }
}

// A failed RequireBlank leaves the cursor in a state where every later match fails. Even a keyword
// lookup then returns a nonzero code.
TEST(Lexer, FailedRequireBlankMakesEveryLaterMatchFail) {
    Cursor c(std::string_view("GOTO*L"));
    ASSERT_TRUE(MatchWord(c, "GOTO"));
    EXPECT_FALSE(RequireBlank(c));
    EXPECT_FALSE(MatchChar(c, '*'));
    EXPECT_FALSE(CheckLineEnd(c)) << "the statement must not pass";
    std::int32_t id = 0;
    EXPECT_NE(LookupKeyword(c, KeywordTableId::kControlStatements, id), kNone);
}

// Selects which of the four digit-run parsers a case calls.
enum class Radix { kOctal, kDecimal, kBinary, kHex };

// read is the count of digits consumed, and 0 means nothing moved. A run whose value needs more
// than 32 bits is refused whole: octal 40000000000 is 2^32. So is octal "18", while binary "1012"
// stops before the 2. Hex counts capitals up to Z as digits, so "1G" is 1 * 16 + 16 = 32 and "Z"
// is 35. Lowercase letters are not digits, and decimal stops at 2147483647.
TEST(Lexer, DigitRuns) {
    struct RunCase {
        Radix radix;
        const char* text;
        int read;
        std::uint32_t value;
    };
    const RunCase cases[] = {
        {Radix::kOctal, "17(", 2, 15},
        {Radix::kOctal, "37777777777", 11, 0xFFFFFFFF},
        {Radix::kOctal, "40000000000", 0, 0},  // more than 32 bits
        {Radix::kOctal, "18", 0, 0},           // refused whole
        {Radix::kOctal, "9", 0, 0},
        {Radix::kOctal, "", 0, 0},
        {Radix::kOctal, "A", 0, 0},
        {Radix::kDecimal, "2147483647", 10, 2147483647},
        {Radix::kDecimal, "2147483648", 0, 0},
        {Radix::kDecimal, "007x", 3, 7},
        {Radix::kBinary, "1012", 3, 5},
        {Radix::kBinary, "2", 0, 0},
        {Radix::kHex, "1G", 2, 32},  // capitals up to Z are digits
        {Radix::kHex, "Z", 1, 35},
        {Radix::kHex, "FFFFFFFF", 8, 0xFFFFFFFF},
        {Radix::kHex, "100000000", 0, 0},
        {Radix::kHex, "ff", 0, 0},
    };
    for (const RunCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        std::uint32_t value = 0;
        int read = 0;
        switch (c.radix) {
            case Radix::kOctal:
                read = ParseOctal(cursor, value);
                break;
            case Radix::kDecimal:
                read = ParseDecimal(cursor, value);
                break;
            case Radix::kBinary:
                read = ParseBinary(cursor, value);
                break;
            case Radix::kHex:
                read = ParseHex(cursor, value);
                break;
        }
        EXPECT_EQ(read, c.read) << c.text;
        // The cursor must advance by exactly the reported count.
        EXPECT_EQ(cursor.Rest(), std::string_view(c.text).substr(std::size_t(c.read))) << c.text;
        if (read > 0) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// On any failure the cursor stays put. Plain integers range from -2147483648 to 2147483647. Values
// from 2147483648 to 4294967295 are out of range, and larger ones are data errors. An exponent
// without digits is a syntax error. 1E39 exceeds single precision, but 1E-400 becomes 0.
// &HFFFFFFFF reads as the 32-bit pattern -1. &O and a leading '.' are not accepted.
TEST(Lexer, NumberConstants) {
    struct NumberCase {
        const char* text;
        Code code;
        ValueType type;
        double value;
        const char* rest;
    };
    constexpr auto I = ValueType::kInteger;
    constexpr auto R = ValueType::kReal;
    constexpr auto N = ValueType::kNone;
    const NumberCase cases[] = {
        {"0", kNone, I, 0, ""},
        {"2147483647", kNone, I, 2147483647.0, ""},
        {"2147483648", code::kDataOutOfRange, N, 0, "2147483648"},
        {"4294967295", code::kDataOutOfRange, N, 0, "4294967295"},
        {"4294967296", code::kDataError, N, 0, "4294967296"},
        {"99999999999999999999999", code::kDataError, N, 0, "99999999999999999999999"},
        {"-2147483648", kNone, I, -2147483648.0, ""},
        {"-2147483649", code::kDataOutOfRange, N, 0, "-2147483649"},
        {"12AB", kNone, I, 12, "AB"},
        {"1.5)", kNone, R, 1.5, ")"},
        {"5.", kNone, R, 5, ""},
        {"-0.25", kNone, R, -0.25, ""},
        {"1E3", kNone, R, 1000, ""},
        {"2.5E-1,", kNone, R, 0.25, ","},
        {"1E+2", kNone, R, 100, ""},
        {"1E", code::kSyntaxError, N, 0, "1E"},
        {"1E+", code::kSyntaxError, N, 0, "1E+"},
        {"1E39", code::kDataError, N, 0, "1E39"},  // beyond single precision
        {"1E400", code::kDataError, N, 0, "1E400"},
        {"1E-400", kNone, R, 0, ""},
        {"&H1G", kNone, I, 32, ""},
        {"&HFFFFFFFF", kNone, I, -1, ""},
        {"&H100000000", code::kDataError, N, 0, "&H100000000"},
        {"&B101 ", kNone, I, 5, " "},
        {"&B2", code::kSyntaxError, N, 0, "&B2"},
        {"&H", code::kSyntaxError, N, 0, "&H"},
        {"&O17", code::kSyntaxError, N, 0, "&O17"},
        {"&", code::kSyntaxError, N, 0, "&"},
        {"A", code::kNoMatch, N, 0, "A"},
        {"-A", code::kNoMatch, N, 0, "-A"},
        {".5", code::kNoMatch, N, 0, ".5"},
    };
    for (const NumberCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        NumberConstant number;
        EXPECT_EQ(ScanNumber(cursor, number), c.code) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.code != kNone)
            continue;
        EXPECT_EQ(number.type, c.type) << c.text;
        // Integers are compared exactly, and reals only at float precision.
        if (c.type == I) {
            EXPECT_EQ(number.integer, std::int64_t(c.value)) << c.text;
        } else
            EXPECT_FLOAT_EQ(number.real, float(c.value)) << c.text;
    }
}

// A doubled quote stays doubled in the value. A string whose quotes never close is a syntax error.
// Text not starting with a quote is kNoMatch and leaves the cursor unmoved.
TEST(Lexer, StringConstants) {
    struct StringCase {
        const char* text;
        Code code;
        const char* value;
        const char* rest;
    };
    const StringCase cases[] = {
        {"\"AB\"+", kNone, "AB", "+"},
        {"\"say \"\"hi\"\"\"x", kNone, "say \"\"hi\"\"", "x"},
        {"\"\"", kNone, "", ""},
        {"\"open", code::kSyntaxError, "", "\"open"},
        {"\"a\"\"", code::kSyntaxError, "", "\"a\"\""},
        {"X\"a\"", code::kNoMatch, "", "X\"a\""},
    };
    for (const StringCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        std::string_view value;
        EXPECT_EQ(ScanString(cursor, value), c.code) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.code == kNone) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// A suffix of %, $ or ! sets the type, and no suffix means real. array is set when '(' follows,
// even after blanks, but neither the blanks nor '(' are consumed.
TEST(Lexer, Identifiers) {
    struct IdentifierCase {
        const char* text;
        const char* name;
        ValueType type;
        char suffix;
        bool array;
        const char* rest;
    };
    const IdentifierCase cases[] = {
        {"count_1%=2", "count_1", ValueType::kInteger, '%', false, "=2"},
        {"Name$ (3)", "Name", ValueType::kString, '$', true, " (3)"},
        {"X!", "X", ValueType::kReal, '!', false, ""},
        {"abc+1", "abc", ValueType::kReal, '\0', false, "+1"},
        {"A(1)", "A", ValueType::kReal, '\0', true, "(1)"},
    };
    for (const IdentifierCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        Identifier id;
        ASSERT_EQ(ScanIdentifier(cursor, id), kNone) << c.text;
        EXPECT_EQ(id.name, c.name) << c.text;
        EXPECT_EQ(id.type, c.type) << c.text;
        EXPECT_EQ(id.suffix, c.suffix) << c.text;
        EXPECT_EQ(id.array, c.array) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
    }
    // Names starting with a digit, an underscore or a suffix are refused, as is empty text, and
    // the cursor does not move.
    for (const char* bad : {"1A", "_A", "", "$"}) {
        Cursor cursor{std::string_view(bad)};
        Identifier id;
        EXPECT_EQ(ScanIdentifier(cursor, id), code::kSyntaxError) << bad;
        EXPECT_EQ(cursor.Rest(), bad);
    }
    // A 40-character name is kept whole, but only its first 32 characters are significant.
    const std::string longName(40, 'q');
    Cursor cursor{std::string_view(longName)};
    Identifier id;
    ASSERT_EQ(ScanIdentifier(cursor, id), kNone);
    EXPECT_EQ(id.name.size(), 40u);
    EXPECT_EQ(id.Significant(), longName.substr(0, 32));
}

// ScanLabel returns the name length without the '*' and stops before ':'. It fails on an empty
// name or a blank after '*'. User function names include the uppercase FN prefix and need at least
// one character after it, so "FN(", "F" and lowercase "fn" fail.
TEST(Lexer, LabelsAndUserFunctions) {
    struct NameCase {
        const char* text;
        std::size_t length;
        const char* name;
        const char* rest;
    };
    const NameCase labels[] = {
        {"*LOOP_1:", 6, "LOOP_1", ":"}, {"*10", 2, "10", ""},  {"*:", 0, "", "*:"},
        {"LOOP", 0, "", "LOOP"},        {"* A", 0, "", "* A"},
    };
    for (const NameCase& c : labels) {
        Cursor cursor{std::string_view(c.text)};
        std::string_view name;
        EXPECT_EQ(ScanLabel(cursor, name), c.length) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.length) {
            EXPECT_EQ(name, c.name) << c.text;
        }
    }
    const NameCase functions[] = {
        {"FNAREA(R)", 6, "FNAREA", "(R)"},
        {"FN_2=", 4, "FN_2", "="},
        {"FN(", 0, "", "FN("},
        {"FNx", 3, "FNx", ""},
        {"F", 0, "", "F"},
        {"fnA", 0, "", "fnA"},
    };
    for (const NameCase& c : functions) {
        Cursor cursor{std::string_view(c.text)};
        std::string_view name;
        EXPECT_EQ(ScanUserFunctionName(cursor, name), c.length) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.length) {
            EXPECT_EQ(name, c.name) << c.text;
        }
    }
}

// The table number sits in the low 16 bits and the word's index in the high ones. MOVE is 33 << 16
// | 12 = 2162700. The LET targets share table number 12 with the robot statements.
TEST(Lexer, KeywordIdentifiers) {
    // Table number low, index high.
    EXPECT_EQ(KeywordId(KeywordTableId::kRobotStatements, "MOVE"), 33 << 16 | 12);
    EXPECT_EQ(KeywordId(KeywordTableId::kControlStatements, "CALL"), 0 << 16 | 11);
    EXPECT_EQ(KeywordId(KeywordTableId::kControlStatements, "WHILE"), 37 << 16 | 11);
    EXPECT_EQ(KeywordId(KeywordTableId::kFunctions, "XYTOJ"), 87 << 16 | 13);
    EXPECT_EQ(KeywordId(KeywordTableId::kOnlineCommands, "GRAMMEX"), 47 << 16 | 14);
    EXPECT_EQ(KeywordId(KeywordTableId::kQueryWords, "WHRXY"), 32 << 16 | 15);
    EXPECT_EQ(KeywordId(KeywordTableId::kStatementOptions, "PLS"), 21 << 16 | 18);
    EXPECT_EQ(KeywordId(KeywordTableId::kDataKinds, "SINM"), 73 << 16 | 8);
    EXPECT_EQ(KeywordId(KeywordTableId::kDataKinds, "GP3"), 8 << 16 | 8);
    EXPECT_EQ(KeywordId(KeywordTableId::kLetTargets, "LOC"), 29 << 16 | 12);
    EXPECT_EQ(KeywordId(KeywordTableId::kLetTargets, "SO"), 73 << 16 | 12);

    // The LET targets name the robot statement they stand for.
    for (const KeywordEntry& target : kLetTargetWords) {
        // Index 73 in the LET target table is skipped. SO has it and has no robot statement at
        // that index.
        if (KeywordIndex(target.id) != 73) {
            EXPECT_EQ(kRobotStatementWords[std::size_t(KeywordIndex(target.id))].word, target.word);
        }
    }
    // Table 8 is kept in alphabetical order.
    for (std::size_t i = 1; i < kDataKindWords.size(); ++i)
        EXPECT_LT(kDataKindWords[i - 1].word, kDataKindWords[i].word);
}

// The word must start exactly at the cursor, since a leading blank is not skipped. A digit may
// follow and is left unread, as in MOVE1 and P1, but a letter or underscore makes the word
// undefined. Empty text or a remark gives kCommandDoesNotExist, and lowercase gives
// kIllegalIdentifier. On failure the cursor stays put.
TEST(Lexer, LookupKeyword) {
    struct KeywordCase {
        KeywordTableId table;
        const char* text;
        Code code;
        std::int32_t id;
        const char* rest;
    };
    constexpr auto kRobot = KeywordTableId::kRobotStatements;
    constexpr auto kFunctions = KeywordTableId::kFunctions;
    const KeywordCase cases[] = {
        {kRobot, "MOVE P,P1", kNone, 33 << 16 | 12, " P,P1"},
        {kRobot, "MOVE1", kNone, 33 << 16 | 12, "1"},
        {kRobot, "MOVEa", code::kUndefinedIdentifier, 0, "MOVEa"},
        {kRobot, "MOVES", code::kUndefinedIdentifier, 0, "MOVES"},
        {kRobot, "P1", kNone, 42 << 16 | 12, "1"},
        {kRobot, "P_1", code::kUndefinedIdentifier, 0, "P_1"},
        {kRobot, "", code::kCommandDoesNotExist, 0, ""},
        {kRobot, "'x", code::kCommandDoesNotExist, 0, "'x"},
        {kRobot, "move", code::kIllegalIdentifier, 0, "move"},
        {kRobot, "1", code::kUndefinedIdentifier, 0, "1"},
        {kRobot, " MOVE", code::kUndefinedIdentifier, 0, " MOVE"},
        {kFunctions, "BIN$(5)", kNone, 10 << 16 | 13, "(5)"},
        {kFunctions, "MOVE", code::kUndefinedIdentifier, 0, "MOVE"},
        {KeywordTableId::kDataKinds, "GP0", kNone, 68 << 16 | 8, "0"},
    };
    for (const KeywordCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        std::int32_t id = 0;
        EXPECT_EQ(LookupKeyword(cursor, c.table, id), c.code) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.code == kNone) {
            EXPECT_EQ(id, c.id) << c.text;
        }
    }
}

// Every id comes from table 18, with the index in the high bits. S and SPEED give the same index,
// as do DS and DSPEED, while DSP is refused. "A3" yields index 28 and leaves the digit.
TEST(Lexer, LookupOptionKeyword) {
    struct OptionCase {
        const char* text;
        Code code;
        int index;
        const char* rest;
    };
    const OptionCase cases[] = {
        {"S=50", kNone, 6, "=50"},
        {"SPEED=50", kNone, 6, "=50"},
        {"DS=50", kNone, 5, "=50"},
        {"DSPEED", kNone, 5, ""},
        {"T=1", kNone, 22, "=1"},
        {"F", kNone, 23, ""},
        {"X", kNone, 24, ""},
        {"Y", kNone, 25, ""},
        {"Z", kNone, 26, ""},
        {"R", kNone, 27, ""},
        {"A3=1", kNone, 28, "3=1"},
        {"XY", kNone, 13, ""},
        {"STOPON", kNone, 10, ""},
        {"PWR", kNone, 0, ""},
        {"PLS", kNone, 21, ""},
        {"B=1", code::kUndefinedIdentifier, 0, "B=1"},
        {"DSP", code::kUndefinedIdentifier, 0, "DSP"},
    };
    for (const OptionCase& c : cases) {
        Cursor cursor{std::string_view(c.text)};
        std::int32_t id = 0;
        EXPECT_EQ(LookupOptionKeyword(cursor, id), c.code) << c.text;
        EXPECT_EQ(cursor.Rest(), c.rest) << c.text;
        if (c.code == kNone) {
            EXPECT_EQ(id, c.index << 16 | 18) << c.text;
        }
    }
}

// Only a whole, case-sensitive word counts: P1 is reserved, but Pick1 and "start" are not. The
// cursor never moves.
TEST(Lexer, ReservedWords) {
    struct ReservedCase {
        const char* text;
        bool reserved;
    };
    const ReservedCase cases[] = {
        {"START", true},   {"STARTUP", false}, {"P1", true},       {"Pick1", false},
        {"GRAMMEX", true}, {"LINEMODE", true}, {"PLS", true},      {"SINM", true},
        {"CALL", true},    {"BIN$", true},     {"DI_1", false},    {"start", false},
        {"GP0", true},     {"TSKMON", true},   {"WHEREAS", false}, {"", false},
    };
    for (const ReservedCase& c : cases) {
        const Cursor cursor{std::string_view(c.text)};
        EXPECT_EQ(IsReservedWord(cursor), c.reserved) << c.text;
        EXPECT_EQ(cursor.Rest(), c.text);
    }
}

// Collects every line, then checks that one more read after the end still returns false.
std::vector<std::string> ReadAll(const char* text) {
    LineReader reader(text);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line))
        lines.emplace_back(line);
    std::string_view after;
    EXPECT_FALSE(reader.ReadLine(after)) << "the end stays the end";
    return lines;
}

// A text ends at its first empty line. Only lines closed by CR LF are returned, so a last line
// with no line end or with a bare LF is dropped. A CR alone closes a line too. Line length is not
// limited.
TEST(LineReader, TextsEndAtTheirFirstEmptyLine) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ReadAll("A\r\nB C\r\n"), (Lines{"A", "B C"}));
    EXPECT_EQ(ReadAll("A\r\n\r\nC\r\n"), (Lines{"A"}));
    EXPECT_EQ(ReadAll("A\r\nB"), (Lines{"A"})) << "a last line without CR LF";
    EXPECT_EQ(ReadAll("A\r\nB\n"), (Lines{"A"}));
    EXPECT_EQ(ReadAll("\r\nA\r\n"), Lines{});
    EXPECT_EQ(ReadAll(""), Lines{});
    EXPECT_EQ(ReadAll(nullptr), Lines{});
    // A CR without LF is passed alone, never together with the final 0.
    EXPECT_EQ(ReadAll("A\rB\r\n"), (Lines{"A", "B"}));
    EXPECT_EQ(ReadAll("A\r"), (Lines{"A"}));
    const std::string longLine(10000, 'x');
    EXPECT_EQ(ReadAll((longLine + "\r\ny\r\n").c_str()), (Lines{longLine, "y"}));
}

}  // namespace
}  // namespace grammex
