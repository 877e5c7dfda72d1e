/*
 * Checks one line of the SEQUENCE program and returns 0 or the first finding code. A line starting
 * with "TIM" goes to CheckTimerLine. Any other line needs a port reference as its target, then
 * "=", then a logical expression. SequenceParser reads the target and the expression, keeping the
 * I/O name table and the current nesting depth. Each precedence level parses the next tighter
 * level, then takes an optional operator of its own and parses the rest at the same level, so
 * operators group to the right.
 */
#include "sequencecheck.h"

#include "cursor.h"
#include "ionametable.h"
#include "lexer.h"

namespace grammex {
namespace {

constexpr std::string_view kPortWords[] = {"LO", "TO", "MO", "DO", "SO", "DI", "SI"};
// Timer numbers above this are refused with kNumberError, so TIM0 to TIM7 are accepted.
constexpr std::uint32_t kLastTimer = 7;
// Nesting of parentheses and NOT: a line holds at most 255 characters, so
// this bound is only reached by nonsense, which it keeps off the stack.
constexpr int kMaxDepth = 40;

// Counts capitals, '_' and '$' from the cursor without moving it.
std::size_t KeywordRunLength(const Cursor& c) {
    std::size_t n = 0;
    while (IsUpper(c.Peek(n)) || c.Peek(n) == '_' || c.Peek(n) == '$')
        ++n;
    return n;
}

// A word of capitals standing alone as the keyword run at the cursor.
bool MatchRun(Cursor& c, std::string_view word) {
    const std::size_t n = KeywordRunLength(c);
    // The whole run must equal the word and must not go on in lower case. So "DO(" and "DO1" match
    // "DO", but "ORX" does not match "OR" because its run is three long.
    if (n != word.size() || IsLower(c.Peek(n)) || !c.Rest().starts_with(word))
        return false;
    c.Advance(n);
    return true;
}

class SequenceParser {
public:
    explicit SequenceParser(const IONameTable& ioNames) : ioNames_(ioNames) {}

    // A port word with "(" octal ")" or an I/O name.
    Code PortReference(Cursor& c) {
        SkipSpaces(c);
        // A port word must be followed by "(", an octal number and ")". Spaces are allowed between
        // these parts, and a zero result from ParseOctal is a syntax error.
        for (std::string_view word : kPortWords) {
            if (!MatchRun(c, word))
                continue;
            SkipSpaces(c);
            if (!MatchChar(c, '('))
                return code::kSyntaxError;
            SkipSpaces(c);
            std::uint32_t value = 0;
            if (ParseOctal(c, value) == 0)
                return code::kSyntaxError;
            SkipSpaces(c);
            return MatchChar(c, ')') ? 0 : code::kSyntaxError;
        }
        IOBit bit;
        std::size_t length = 0;
        // Not a port word: the rest of the line is looked up as an I/O name, and the cursor moves
        // past the length that matched.
        if (ioNames_.Lookup(c.Rest(), bit, length) != 0)
            return code::kUndefinedIdentifier;
        c.Advance(length);
        return 0;
    }

    // Levels from the loosest: IMP, EQV, OR/XOR, AND, NOT, operand. Each
    // operator takes the rest at its own level as its right operand.
    Code Expression(Cursor& c, int level) { return level == 4 ? Not(c) : Level(c, level); }

private:
    Code Level(Cursor& c, int level) {
        if (const Code left = Expression(c, level + 1))
            return left;
        // Looks for this level's operator on a copy, so a missing operator leaves c just after the
        // left operand.
        Cursor k = c;
        SkipSpaces(k);
        if (!MatchOperator(k, level))
            return 0;
        c = k;
        return Expression(c, level);
    }

    Code Not(Cursor& c) {
        SkipSpaces(c);
        // "~" or NOT makes the operand another level-4 parse, so NOT binds only to the next
        // operand, group or NOT. "(" starts a group that is parsed from level 0 and must end with
        // ")".
        const bool negated = MatchChar(c, '~') || MatchRun(c, "NOT");
        const bool group = !negated && MatchChar(c, '(');
        if (!negated && !group)
            return PortReference(c);
        // Both groups and negations count toward the depth, and the count goes down again on every
        // path after it went up.
        if (depth_ >= kMaxDepth)
            return code::kSyntaxError;
        ++depth_;
        Code result = Expression(c, negated ? 4 : 0);
        if (!result && group) {
            SkipSpaces(c);
            result = MatchChar(c, ')') ? 0 : code::kSyntaxError;
        }
        --depth_;
        return result;
    }

    static bool MatchOperator(Cursor& c, int level) {
        switch (level) {
            case 0:
                return MatchRun(c, "IMP");
            case 1:
                return MatchRun(c, "EQV");
            case 2:
                return MatchChar(c, '|') || MatchChar(c, '^') || MatchRun(c, "OR") ||
                       MatchRun(c, "XOR");
            case 3:
                return MatchChar(c, '&') || MatchRun(c, "AND");
            default:
                return false;
        }
    }

    const IONameTable& ioNames_;
    int depth_ = 0;
};

Code CheckTimerLine(Cursor& c) {
    std::uint32_t timer = 0;
    if (ParseDecimal(c, timer) == 0)
        return code::kDataError;
    if (timer > kLastTimer)
        return code::kNumberError;
    SkipSpaces(c);
    if (!MatchChar(c, '='))
        return code::kSyntaxError;
    std::uint32_t value = 0;
    if (ParseDecimal(c, value) == 0)
        return code::kDataError;
    return CheckLineEnd(c) ? 0 : code::kSyntaxError;
}

}  // namespace

// "TIM" is tested with MatchText before anything else. A blank line or a line holding only a quote
// comment is accepted as it stands.
Code CheckSequenceLine(std::string_view line, const IONameTable& ioNames) {
    Cursor c(line);
    SkipSpaces(c);
    if (MatchText(c, "TIM"))
        return CheckTimerLine(c);
    if (c.AtLineEnd() || c.Peek() == '\'')
        return 0;

    SequenceParser parser(ioNames);
    if (const Code target = parser.PortReference(c))
        return target;
    SkipSpaces(c);
    if (!MatchChar(c, '='))
        return code::kSyntaxError;
    if (const Code expression = parser.Expression(c, 0))
        return expression;
    return CheckLineEnd(c) ? 0 : code::kSyntaxError;
}

}  // namespace grammex
