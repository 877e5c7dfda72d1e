// Operand forms shared by the statements: robot and hand selectors, point
// and shift numbers and values, ports and I/O targets, axis lists, tasks,
// programs, data items, labels and statement options.

#include "datastore.h"
#include "expression.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "linechecker.h"

#include <cmath>

namespace grammex {
namespace {

// One or more parenthesised elements separated by commas; the list ends
// before a comma that no "(" follows. Between `minimum` and `maximum` long.
template <typename Element>
Code ParseParenthesisedList(Cursor& c, int minimum, int maximum, Element element) {
    // Each element parser runs before any comma check, so at least one element is always read and
    // count ends at one or more.
    int count = 0;
    for (;;) {
        if (const Code result = element(c))
            return result;
        ++count;
        // The comma is looked at on a copy, so a comma not followed by "(" stays unread for the
        // caller. For "(1,2),(3,4),X=5" two elements are read and the cursor stops before ",X=5".
        Cursor k = c;
        SkipSpaces(k);
        if (!MatchChar(k, ','))
            break;
        SkipSpaces(k);
        if (k.Peek() != '(')
            break;
        c = k;
    }
    // The count is checked only after the whole list has been read, so a list that is too long
    // fails at its end and not at the first extra element.
    return count < minimum || count > maximum ? code::kSyntaxError : 0;
}

// Highest point number ParsePointNumber accepts, derived from the data store's point count.
constexpr std::uint32_t kLastPoint = DataStore::kPointCount - 1;
constexpr std::uint32_t kLastShift = 39;
constexpr std::uint32_t kLastGlobal = 31;
constexpr std::uint32_t kLastHand = 31;
constexpr std::uint32_t kLastPort = 31;
constexpr std::uint32_t kLastBit = 7;
constexpr std::uint32_t kFirstTask = 1;
constexpr std::uint32_t kLastTask = 16;
constexpr std::uint32_t kFirstProgram = 1;
constexpr std::uint32_t kLastProgram = 100;
// Bound on the absolute value of each coordinate of a six-number point once any of the six is
// real.
constexpr float kMaxMillimetres = 9999.999f;
// Bound, in both signs, on each coordinate of a six-number point made only of integers.
constexpr std::int32_t kMaxPulses = 99999999;
// Cap on output options in one option list, shared by I/O names and the kDO, kMO and kSO options
// in ParseOptionList.
constexpr int kMaxOutputs = 2;

// Being consteval, each keyword lookup is done at compile time, so the comparisons below are on
// constant indices.
consteval int DataKind(std::string_view word) {
    return KeywordIndex(KeywordId(KeywordTableId::kDataKinds, word));
}

// Treats every data kind from "TO" to "SIW" as a port word, so it depends on those keywords being
// contiguous in the data-kinds table.
bool IsPortWord(int kind) {
    return kind >= DataKind("TO") && kind <= DataKind("SIW");
}

bool IsNumber(ValueType t) {
    return t == ValueType::kInteger || t == ValueType::kReal;
}

// "(" a signed decimal number within [low, high] ")", optional; outside the
// range: code::kDataError.
Code SignedArgument(Cursor& c, int low, int high) {
    // Works on a copy, so the cursor moves only when a complete and in-range argument was read;
    // with no "(" it returns 0 and leaves the cursor unchanged.
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, '('))
        return 0;
    SkipSpaces(k);
    const bool negative = MatchChar(k, '-');
    std::uint32_t value = 0;
    if (ParseDecimal(k, value) == 0)
        return code::kSyntaxError;
    // The unsigned value is widened before it is negated, so a minus sign cannot wrap it. For
    // "(-1)" with low 0, v is -1 and the result is kDataError.
    const long long v = negative ? -static_cast<long long>(value) : value;
    if (v < low || v > high)
        return code::kDataError;
    SkipSpaces(k);
    if (!MatchChar(k, ')'))
        return code::kSyntaxError;
    c = k;
    return 0;
}

// Six (or four) numeric constants separated by blanks.
int ScanConstants(Cursor& c, NumberConstant* values, int wanted) {
    // Each constant after the first must follow a blank, and the first failure ends the scan. The
    // cursor moves past the constants read so far, and that number is returned. For "1 2 3,4" with
    // six wanted, the ',' stops it at 3.
    int n = 0;
    while (n < wanted) {
        Cursor k = c;
        if (n > 0 && !IsBlank(k.Peek()))
            break;
        SkipSpaces(k);
        if (ScanNumber(k, values[n]) != 0)
            break;
        c = k;
        ++n;
    }
    return n;
}

// The hand-system flag 0-2 and two integers -7 to 7 after a millimetre
// point, when all three are there.
void ScanHandFlags(Cursor& c) {
    // All or nothing: the cursor moves past the three flags only when all three are integers in
    // range. Otherwise it stays right after the point value. The blank test on c supplies the
    // separator that ScanConstants does not ask for before its first number.
    Cursor k = c;
    NumberConstant flags[3];
    if (ScanConstants(k, flags, 3) != 3 || !IsBlank(c.Peek()))
        return;
    for (const NumberConstant& f : flags) {
        if (f.type != ValueType::kInteger)
            return;
    }
    if (flags[0].integer < 0 || flags[0].integer > 2 || std::abs(flags[1].integer) > 7 ||
        std::abs(flags[2].integer) > 7)
        return;
    c = k;
}

}  // namespace

// The robot selector is optional. Without a "[" nothing is read and 0 is returned. With one, the
// cursor moves to the "[" and ParseOptionalIndex reads the index.
Code LineChecker::ParseRobot(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() != '[')
        return 0;
    c = k;
    return ParseOptionalIndex(c);
}

// Accepts either a bare numeric expression or "(expr)=expr". Spaces are skipped on the real cursor
// only when the parenthesised form is taken.
Code LineChecker::ParseAxisFormA(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() != '(')
        return ParseNumericExpression(c);
    c = k;
    if (const Code result = ParseParenthesisedNumeric(c))
        return result;
    SkipSpaces(c);
    if (!MatchChar(c, '='))
        return code::kSyntaxError;
    return ParseNumericExpression(c);
}

Code LineChecker::ParseParenthesisedNumeric(Cursor& c) {
    SkipSpaces(c);
    if (!MatchChar(c, '('))
        return code::kSyntaxError;
    if (const Code result = ParseNumericExpression(c))
        return result;
    SkipSpaces(c);
    return MatchChar(c, ')') ? 0 : code::kSyntaxError;
}

// Accepts "OFF" or "H" followed by a decimal number. The operand is emitted before the range
// check, so "H32" still emits it and then returns kNumberError, since the last hand is 31.
Code LineChecker::ParseHand(Cursor& c) {
    SkipSpaces(c);
    if (MatchKeywordRun(c, "OFF"))
        return 0;
    if (!MatchChar(c, 'H'))
        return code::kSyntaxError;
    std::uint32_t hand = 0;
    if (ParseDecimal(c, hand) == 0)
        return code::kSyntaxError;
    EmitOperand();
    return hand > kLastHand ? code::kNumberError : 0;
}

// The cursor must already be at the "[" or at the digits, because no spaces are skipped here. A
// failed decimal parse that still leaves a digit under the cursor gives kNumberError instead of
// kSyntaxError.
Code LineChecker::ParseNumberOrIndex(Cursor& c, std::uint32_t last) {
    if (c.Peek() == '[')
        return ParseOptionalIndex(c);
    std::uint32_t number = 0;
    if (ParseDecimal(c, number) == 0)
        return IsDigit(c.Peek()) ? code::kNumberError : code::kSyntaxError;
    EmitOperand();
    return number > last ? code::kNumberError : 0;
}

Code LineChecker::ParsePointNumber(Cursor& c) {
    return ParseNumberOrIndex(c, kLastPoint);
}

Code LineChecker::ParseShiftNumber(Cursor& c) {
    return ParseNumberOrIndex(c, kLastShift);
}

// Accepts a parenthesised numeric expression, a number from 0 to kLastGlobal, or a "[" index.
Code LineChecker::ParseSgIndex(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() == '(') {
        c = k;
        return ParseParenthesisedNumeric(c);
    }
    return ParseNumberOrIndex(c, kLastGlobal);
}

// Six blank-separated constants form a literal point. If any of them is real the point is read as
// millimetres, for example "100 0 50.5 0 0 0", and each of its values must be within ±9999.999.
// Otherwise all six are integer pulses within ±99999999. A point with fewer than six constants, or
// one out of range, is parsed again from the start as an expression of type point.
Code LineChecker::ParsePointValue(Cursor& c) {
    Cursor k = c;
    NumberConstant values[6];
    if (ScanConstants(k, values, 6) == 6) {
        bool millimetres = false;
        for (const NumberConstant& v : values)
            millimetres = millimetres || v.type == ValueType::kReal;
        bool inRange = true;
        for (const NumberConstant& v : values) {
            if (millimetres) {
                const float value = v.type == ValueType::kReal ? v.real : float(v.integer);
                inRange = inRange && std::fabs(value) <= kMaxMillimetres;
            } else {
                inRange = inRange && v.integer >= -kMaxPulses && v.integer <= kMaxPulses;
            }
        }
        // Out of range, the six are no point value: they are read again
        // below as an expression, which is not of type point.
        if (inRange) {
            if (millimetres)
                ScanHandFlags(k);
            c = k;
            // Eight bytes of code are reserved for each of the six coordinates.
            Emit(6 * 8);
            return 0;
        }
    }
    return ParseTypedExpression(c, ValueType::kPoint);
}

// Four constants form a literal shift, with no type or range check, and take 8 bytes each.
// Anything else is read as an expression of type shift.
Code LineChecker::ParseShiftValue(Cursor& c) {
    Cursor k = c;
    NumberConstant values[4];
    if (ScanConstants(k, values, 4) == 4) {
        c = k;
        Emit(4 * 8);
        return 0;
    }
    return ParseTypedExpression(c, ValueType::kShift);
}

// The operand is emitted before any number is read. Port numbers are octal. The parenthesised form
// lists combined port-and-bit numbers whose value divided by 8 is the port. For example "(37)" is
// octal 31, which gives port 3, bit 7.
Code LineChecker::ParsePort(Cursor& c) {
    SkipSpaces(c);
    EmitOperand();
    std::uint32_t value = 0;
    if (MatchChar(c, '(')) {  // port-and-bit numbers
        for (;;) {
            SkipSpaces(c);
            if (ParseOctal(c, value) == 0)
                return code::kSyntaxError;
            if (value / 8 > kLastPort)
                return code::kNumberError;
            SkipSpaces(c);
            if (MatchChar(c, ')'))
                return 0;
            if (!MatchChar(c, ','))
                return code::kSyntaxError;
        }
    }
    // In the plain form the octal port itself must be at most kLastPort, so "37" (31) passes and
    // "40" (32) fails. A bit list in parentheses must follow.
    if (ParseOctal(c, value) == 0)
        return code::kSyntaxError;
    if (value > kLastPort)
        return code::kNumberError;
    SkipSpaces(c);
    if (!MatchChar(c, '('))
        return code::kSyntaxError;
    SkipSpaces(c);
    if (MatchChar(c, ')'))  // all bits
        return 0;
    // The bits already named are kept as a mask, so a bit repeated, as in "(5,1,5)", gives
    // kDataError on its second use.
    unsigned seen = 0;
    for (;;) {
        SkipSpaces(c);
        const char digit = c.Peek();
        // A bit is one digit from 0 to kLastBit, and a digit right after it is refused, so "10" is
        // a syntax error, not bit 10.
        if (digit < '0' || digit > char('0' + kLastBit) || IsDigit(c.Peek(1)))
            return code::kSyntaxError;
        c.Advance(1);
        const unsigned bit = 1u << (digit - '0');
        if (seen & bit)
            return code::kDataError;
        seen |= bit;
        SkipSpaces(c);
        if (MatchChar(c, ')'))
            return 0;
        if (!MatchChar(c, ','))
            return code::kSyntaxError;
    }
}

// Matches a defined I/O name at the start of the rest of the line and returns its length in
// `length`. The cursor is never moved; callers advance by that length themselves.
bool LineChecker::LookupIOName(const Cursor& c, IOBit& bit, std::size_t& length) const {
    return context_->ioNames.Lookup(c.Rest(), bit, length) == 0;
}

// A data-kind keyword must be a port word and is then read as a port; any other keyword gives
// kIllegalIdentifier. Without a keyword, the text must start with a name defined in the context's
// I/O name table.
Code LineChecker::ParseIOTarget(Cursor& c) {
    SkipSpaces(c);
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupKeyword(k, KeywordTableId::kDataKinds, id) == 0) {
        if (!IsPortWord(KeywordIndex(id)))
            return code::kIllegalIdentifier;
        c = k;
        return ParsePort(c);
    }
    IOBit bit;
    std::size_t length = 0;
    if (!LookupIOName(c, bit, length))
        return code::kUndefinedIdentifier;
    c.Advance(length);
    EmitOperand();
    return 0;
}

// Requires "(" then numeric expressions separated by commas up to ")". `count` rises with each
// expression read, so it holds the number read so far even when a later one fails. The length
// limits are tested only once the list is closed.
Code LineChecker::ParseNumericList(Cursor& c, int minimum, int maximum, int& count) {
    SkipSpaces(c);
    if (!MatchChar(c, '('))
        return code::kSyntaxError;
    count = 0;
    for (;;) {
        if (const Code result = ParseNumericExpression(c))
            return result;
        ++count;
        SkipSpaces(c);
        if (MatchChar(c, ')'))
            break;
        if (!MatchChar(c, ','))
            return code::kSyntaxError;
    }
    return count < minimum || count > maximum ? code::kSyntaxError : 0;
}

// Each element is "(numeric, expression)". The second expression must be an integer, a real or a
// point, and an expression that yields no type counts as a syntax error.
Code LineChecker::ParseAxisList(Cursor& c, int minimum, int maximum) {
    return ParseParenthesisedList(c, minimum, maximum, [this](Cursor& item) -> Code {
        SkipSpaces(item);
        if (!MatchChar(item, '('))
            return code::kSyntaxError;
        if (const Code result = ParseNumericExpression(item))
            return result;
        SkipSpaces(item);
        if (!MatchChar(item, ','))
            return code::kSyntaxError;
        ValueType type = ValueType::kNone;
        if (const Code result = ParseExpression(item, type))
            return result;
        if (type == ValueType::kNone)
            return code::kSyntaxError;
        if (!IsNumber(type) && type != ValueType::kPoint)
            return code::kTypeMismatch;
        SkipSpaces(item);
        if (!MatchChar(item, ')'))
            return code::kSyntaxError;
        return 0;
    });
}

Code LineChecker::ParseGripperList(Cursor& c, int minimum, int maximum) {
    return ParseParenthesisedList(c, minimum, maximum,
                                  [this](Cursor& item) { return ParseParenthesisedNumeric(item); });
}

// `found` is set only when "T" is directly followed by a digit. Once found, a number outside 1 to
// 16 gives kNumberError and the cursor stays before the "T".
Code LineChecker::ParseTask(Cursor& c, bool& found) {
    Cursor k = c;
    SkipSpaces(k);
    found = k.Peek() == 'T' && IsDigit(k.Peek(1));
    if (!found)
        return 0;
    k.Advance(1);
    std::uint32_t task = 0;
    if (ParseDecimal(k, task) == 0 || task < kFirstTask || task > kLastTask)
        return code::kNumberError;
    c = k;
    EmitOperand();
    return 0;
}

// Accepts "<*>", "<name>" or "PG" with 1 to 100. In the angle form the cursor already sits past
// "<" when the name is checked, so `found` stays true even for a kIllegalProgramName such as "<>".
// Only text matching neither form clears `found`.
Code LineChecker::ParseProgram(Cursor& c, bool& found) {
    Cursor k = c;
    SkipSpaces(k);
    found = true;
    if (MatchChar(k, '<')) {
        c = k;
        EmitOperand();
        if (MatchText(c, "*>"))
            return 0;
        std::size_t n = 0;
        while (IsNameChar(c.Peek(n)))
            ++n;
        if (n == 0 || c.Peek(n) != '>')
            return code::kIllegalProgramName;
        c.Advance(n + 1);
        return 0;
    }
    if (k.Rest().starts_with("PG") && IsDigit(k.Peek(2))) {
        k.Advance(2);
        std::uint32_t number = 0;
        if (ParseDecimal(k, number) == 0 || number < kFirstProgram || number > kLastProgram)
            return code::kNumberError;
        c = k;
        EmitOperand();
        return 0;
    }
    found = false;
    return 0;
}

// An error, or a form that was recognised, ends the search. Text that is neither a task nor a
// program is a syntax error.
Code LineChecker::ParseTaskOrProgram(Cursor& c) {
    bool found = false;
    if (const Code result = ParseTask(c, found); result || found)
        return result;
    if (const Code result = ParseProgram(c, found); result || found)
        return result;
    return code::kSyntaxError;
}

// `word` stays -1 unless a data-kind keyword leads the item, and `number` is set only for the
// kinds that carry a decimal number. The argument ranges differ by kind: kPRM and kDPM take 0 to
// 8, kCFG takes 0 to 1, and kRBT and kGRP take 1 to 4, each optional.
Code LineChecker::ParseDataItem(Cursor& c, int& word, std::uint32_t& number) {
    word = -1;
    number = 0;
    SkipSpaces(c);
    EmitOperand();
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupKeyword(k, KeywordTableId::kDataKinds, id) == 0) {
        c = k;
        word = KeywordIndex(id);
        if (word == DataKind("PRM") || word == DataKind("DPM"))
            return SignedArgument(c, 0, 8);
        if (word == DataKind("CFG"))
            return SignedArgument(c, 0, 1);
        if (word == DataKind("RBT") || word == DataKind("GRP"))
            return SignedArgument(c, 1, 4);
        if (word == DataKind("PC") || word == DataKind("PN") || word == DataKind("H") ||
            word == DataKind("PL") || word == DataKind("AC") || word == DataKind("CL") ||
            word == DataKind("GP")) {
            if (ParseDecimal(c, number) == 0)
                return code::kSyntaxError;
            return 0;
        }
        if (IsPortWord(word)) {
            std::uint32_t port = 0;
            // The port number is optional, so the result of ParseOctal is not checked. If
            // parentheses follow, they must be empty.
            ParseOctal(c, port);
            SkipSpaces(c);
            if (c.Peek() != '(')
                return 0;
            c.Advance(1);
            SkipSpaces(c);
            return MatchChar(c, ')') ? 0 : code::kSyntaxError;
        }
        // Name kinds need "(". An empty "()" is accepted even without a port. Otherwise a port
        // must come before the parentheses, and a numeric expression must sit inside them.
        if (word >= DataKind("DONM") && word <= DataKind("SINM")) {
            std::uint32_t port = 0;
            const bool hasPort = ParseOctal(c, port) != 0;
            SkipSpaces(c);
            if (!MatchChar(c, '('))
                return code::kSyntaxError;
            SkipSpaces(c);
            if (MatchChar(c, ')'))
                return 0;
            if (!hasPort)
                return code::kSyntaxError;
            if (const Code result = ParseNumericExpression(c))
                return result;
            SkipSpaces(c);
            return MatchChar(c, ')') ? 0 : code::kSyntaxError;
        }
        return 0;
    }
    // A file name between two equal delimiters.
    const char delimiter = c.Peek();
    // The search for the closing delimiter starts past the opening one, and close < 2 rejects an
    // empty name. For "#ab#" close is 3 and the cursor moves 4 characters.
    if (delimiter == '#' || delimiter == '/' || delimiter == '\\') {
        const std::string_view rest = c.Rest();
        const std::size_t close = rest.find(delimiter, 1);
        if (close == std::string_view::npos || close < 2)
            return code::kSyntaxError;
        c.Advance(close + 1);
        return 0;
    }
    // The cursor passes "<<" before the name is checked, so a missing ">>" or an empty name leaves
    // it there with kIllegalProgramName.
    if (c.Rest().starts_with("<<")) {
        c.Advance(2);
        std::size_t n = 0;
        while (IsNameChar(c.Peek(n)))
            ++n;
        if (n == 0 || !c.Rest().substr(n).starts_with(">>"))
            return code::kIllegalProgramName;
        c.Advance(n + 2);
        return 0;
    }
    bool found = false;
    if (const Code result = ParseProgram(c, found); result || found)
        return result;
    // A "P" or "S" directly followed by a digit or "[" is a point or shift number, as in "P10" or
    // "S[...]".
    if ((c.Peek() == 'P' || c.Peek() == 'S') && (IsDigit(c.Peek(1)) || c.Peek(1) == '[')) {
        const bool point = c.Peek() == 'P';
        c.Advance(1);
        return point ? ParsePointNumber(c) : ParseShiftNumber(c);
    }
    // The fallback is any expression, which must yield a type.
    ValueType type = ValueType::kNone;
    if (const Code result = ParseExpression(c, type))
        return result;
    return type == ValueType::kNone ? code::kSyntaxError : 0;
}

// The label must already be known when the line is checked. An unknown one gives kUndefinedLabel,
// which CheckModule uses to defer the line until later labels are defined.
Code LineChecker::ParseLabelReference(Cursor& c, bool allowCommon) {
    SkipSpaces(c);
    std::string_view name;
    if (ScanLabel(c, name) == 0)
        return code::kSyntaxError;
    EmitOperand();
    return FindLabel(name, allowCommon) ? 0 : code::kUndefinedLabel;
}

// Only kOn, kOff and kFree are taken from the statement-option table; another keyword from it
// gives kIllegalOption, and a word not in it gives kSyntaxError. A parenthesised numeric argument
// may follow.
Code LineChecker::ParseOnOffFree(Cursor& c) {
    SkipSpaces(c);
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupKeyword(k, KeywordTableId::kStatementOptions, id) != 0)
        return code::kSyntaxError;
    const int word = KeywordIndex(id);
    if (word != option::kOn && word != option::kOff && word != option::kFree)
        return code::kIllegalOption;
    c = k;
    Emit(4);
    k = c;
    SkipSpaces(k);
    if (k.Peek() != '(')
        return 0;
    c = k;
    return ParseParenthesisedNumeric(c);
}

// True when an option keyword or a defined I/O name starts at the cursor; both lookups run on
// copies, so the cursor does not move.
bool LineChecker::AtOptionStart(const Cursor& c) const {
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupOptionKeyword(k, id) == 0)
        return true;
    IOBit bit;
    std::size_t length = 0;
    return LookupIOName(c, bit, length);
}

// With no "=" nothing is read. Once "=" is found, "@" and a second expression are required, unlike
// the kDO, kMO and kSO options, which take "=" and "@" each on its own.
Code LineChecker::ParseOutputOption(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, '='))
        return 0;
    c = k;
    if (const Code result = ParseNumericExpression(c))
        return result;
    SkipSpaces(c);
    if (!MatchChar(c, '@'))
        return code::kSyntaxError;
    return ParseNumericExpression(c);
}

// `used` holds one bit per option slot so that an option cannot be repeated, and `outputs` counts
// output options against kMaxOutputs. The list ends at the first place where no comma follows;
// that comma-less text is left unread.
Code LineChecker::ParseOptionList(Cursor& c, unsigned long long mask, bool path) {
    unsigned long long used = 0;
    int outputs = 0;
    for (;;) {
        Cursor k = c;
        SkipSpaces(k);
        if (!MatchChar(k, ','))
            return 0;
        SkipSpaces(k);
        // The comma is consumed before the end test, so a trailing "," at the line end or before a
        // "'" comment is read and the list ends.
        c = k;
        if (k.AtLineEnd() || k.Peek() == '\'')
            return 0;  // a "," with nothing after it ends the list

        std::int32_t id = 0;
        // A word that is not an option keyword can only be an I/O name used as an output, and it
        // counts toward the two-output cap.
        if (LookupOptionKeyword(k, id) != 0) {
            // An I/O name used as an output.
            IOBit bit;
            std::size_t length = 0;
            if (!LookupIOName(c, bit, length))
                return code::kUndefinedIdentifier;
            if (++outputs > kMaxOutputs)
                return code::kIllegalOption;
            c.Advance(length);
            Emit(4);
            if (const Code result = ParseOutputOption(c))
                return result;
            continue;
        }
        c = k;
        int word = KeywordIndex(id);
        // Keyword indices up to option::kRef are refused in an option list.
        if (word <= option::kRef)
            return code::kSystemErrorUndefined;
        // "A" takes a digit from 1 to 6 that is mapped onto consecutive indices, so "A3" becomes
        // option::kA + 2.
        if (word == option::kA) {
            const char digit = c.Peek();
            if (digit < '1' || digit > '6')
                return code::kIllegalAxisName;
            c.Advance(1);
            word += digit - '1';
        }
        // Indices from option::kX on are axis options. Option lists parsed as paths refuse them.
        const bool axis = word >= option::kX;
        if (path && axis)
            return code::kSystemErrorUndefined;
        // Any axis index above option::kA, which includes A2 to A6, is tested against kA's bit in
        // the mask.
        if (!(mask & option::Bit(axis && word > option::kA ? option::kA : word)))
            return code::kIllegalOption;

        // Options that share a slot.
        int slot = word;
        // kDSpeed, kSpeed and kVel share one slot, and kXY, kYZ and kZX share another, so a second
        // option from the same group gives kIllegalOption.
        if (word == option::kDSpeed || word == option::kSpeed || word == option::kVel)
            slot = option::kSpeed;
        else if (word == option::kXY || word == option::kYZ || word == option::kZX)
            slot = option::kXY;
        // Output options are counted instead of taking a slot, so kDO, kMO and kSO may repeat, up
        // to two outputs together with I/O names.
        const bool output = word == option::kDO || word == option::kMO || word == option::kSO;
        if (output) {
            if (++outputs > kMaxOutputs)
                return code::kIllegalOption;
        } else {
            if (used & option::Bit(slot))
                return code::kIllegalOption;
            used |= option::Bit(slot);
        }
        // Four bytes of code are reserved for each option read.
        Emit(4);

        Code result = 0;
        // An output takes a port, then an optional "=expr", then an optional "@expr".
        if (output) {
            result = ParsePort(c);
            if (!result) {
                Cursor v = c;
                SkipSpaces(v);
                if (MatchChar(v, '=')) {
                    c = v;
                    result = ParseNumericExpression(c);
                }
            }
            if (!result) {
                Cursor v = c;
                SkipSpaces(v);
                if (MatchChar(v, '@')) {
                    c = v;
                    result = ParseNumericExpression(c);
                }
            }
        } else if (word == option::kStopOn) {
            result = ParseNumericExpression(c);
        } else if (word == option::kCont || word == option::kXY || word == option::kYZ ||
                   word == option::kZX || word == option::kMns || word == option::kPls) {
            result = 0;
        } else {
            SkipSpaces(c);
            if (!MatchChar(c, '='))
                return code::kSyntaxError;
            result = ParseNumericExpression(c);
            // An axis option may add "{expr,expr}" after its value. Each step runs only while
            // `result` is still 0, so the first failure is the one returned.
            if (!result && axis) {
                Cursor v = c;
                SkipSpaces(v);
                if (MatchChar(v, '{')) {
                    c = v;
                    result = ParseNumericExpression(c);
                    SkipSpaces(c);
                    if (!result && !MatchChar(c, ','))
                        result = code::kSyntaxError;
                    if (!result)
                        result = ParseNumericExpression(c);
                    SkipSpaces(c);
                    if (!result && !MatchChar(c, '}'))
                        result = code::kSyntaxError;
                }
            }
        }
        if (result)
            return result;
    }
}

}  // namespace grammex
