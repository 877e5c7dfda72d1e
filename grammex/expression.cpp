// Expressions: operators, operands and the type rules.

#include "expression.h"

#include "datastore.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "linechecker.h"

namespace grammex {
namespace {

// Nesting of expressions (parentheses, arguments, user functions) and of
// prefix operators. A line is at most 255 characters long; the bound keeps
// nonsense off the stack.
constexpr int kMaxDepth = 40;

// Table index of the function word P, used in ParseOperand so that P acts as the point function
// only when a digit or "[" follows it, and otherwise may begin a variable name.
constexpr int kPointFunction = KeywordIndex(KeywordId(KeywordTableId::kFunctions, "P"));
// Table index of the function word S, treated like P: it is the shift function only before a digit
// or "[".
constexpr int kShiftFunction = KeywordIndex(KeywordId(KeywordTableId::kFunctions, "S"));

bool IsNumber(ValueType t) {
    return t == ValueType::kInteger || t == ValueType::kReal;
}

// The result is integer only when both sides are integer, so 2 + 1.5 gives kReal and 2 + 1 gives
// kInteger.
ValueType NumberResult(ValueType l, ValueType r) {
    return l == ValueType::kInteger && r == ValueType::kInteger ? ValueType::kInteger
                                                                : ValueType::kReal;
}

// Whether a binary operator of any level may begin with c: most operands
// are followed by none, and then no level need look further.
bool MayStartOperator(char c) {
    // Each first character that MatchOperator can match at any level must be listed here, or
    // ParseBinaryLevel stops before that operator is ever tried; letters stand for the keyword
    // operators.
    switch (c) {
        case 'I':  // IMP
        case 'E':  // EQV
        case 'O':  // OR
        case 'X':  // XOR
        case 'A':  // AND
        case 'M':  // MOD
        case '|':
        case '&':
        case '<':
        case '>':
        case '=':
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
            return true;
        default:
            return false;
    }
}

// The binary operator at the cursor for one precedence level, or -1.
int MatchOperator(Cursor& c, int level) {
    // Levels run from 1 (IMP, lowest) to 11 (^, highest); levels 5, 10 and 12 belong to NOT, unary
    // signs and operands, which ParseBinaryLevel dispatches itself, so they fall to -1 here.
    switch (level) {
        case 1:
            return MatchKeywordRun(c, "IMP") ? op::kImp : -1;
        case 2:
            return MatchKeywordRun(c, "EQV") ? op::kEqv : -1;
        case 3:
            // "|" and OR share a level with XOR; MatchKeywordRun needs the whole capital run, so
            // "OR" never matches the start of "ORD".
            if (MatchChar(c, '|') || MatchKeywordRun(c, "OR"))
                return op::kOr;
            return MatchKeywordRun(c, "XOR") ? op::kXor : -1;
        case 4:
            return MatchChar(c, '&') || MatchKeywordRun(c, "AND") ? op::kAnd : -1;
        case 6:
            // Two-character comparisons are tried before the single '<', '>' and '=' so that "<="
            // is not read as '<' followed by a stray '='; both spellings of each pair are
            // accepted.
            if (MatchText(c, "<>") || MatchText(c, "><"))
                return op::kNe;
            if (MatchText(c, "<=") || MatchText(c, "=<"))
                return op::kLe;
            if (MatchText(c, ">=") || MatchText(c, "=>"))
                return op::kGe;
            if (MatchChar(c, '<'))
                return op::kLt;
            if (MatchChar(c, '>'))
                return op::kGt;
            return MatchChar(c, '=') ? op::kEq : -1;
        case 7:
            if (MatchChar(c, '+'))
                return op::kAdd;
            return MatchChar(c, '-') ? op::kSub : -1;
        case 8:
            return MatchKeywordRun(c, "MOD") ? op::kMod : -1;
        case 9:
            if (MatchChar(c, '*'))
                return op::kMul;
            return MatchChar(c, '/') ? op::kDiv : -1;
        case 11:
            return MatchChar(c, '^') ? op::kPow : -1;
        default:
            return -1;
    }
}

}  // namespace

// Counts the whole run first, so the word must fill it exactly: at "AND B" n is 3 and the cursor
// moves 3, while at "ANDY" n is 4 and nothing matches; the cursor moves only on success.
bool MatchKeywordRun(Cursor& c, std::string_view word) {
    std::size_t n = 0;
    while (IsUpper(c.Peek(n)) || c.Peek(n) == '_' || c.Peek(n) == '$')
        ++n;
    if (n != word.size() || IsLower(c.Peek(n)) || !c.Rest().starts_with(word))
        return false;
    c.Advance(n);
    return true;
}

Code CheckOperandTypes(int operation, ValueType left, ValueType right, ValueType& result) {
    using enum ValueType;
    // A missing operand on either side is a syntax error rather than a type error.
    if (left == kNone || right == kNone)
        return code::kSyntaxError;
    const bool numbers = IsNumber(left) && IsNumber(right);
    const auto is = [&](ValueType l, ValueType r) { return left == l && right == r; };
    const auto accept = [&](ValueType t) {
        result = t;
        return Code(0);
    };
    switch (operation) {
        case op::kAdd:
        case op::kSub:
            if (numbers)
                return accept(NumberResult(left, right));
            if (operation == op::kAdd && is(kString, kString))
                return accept(kString);
            // Point plus point and point plus shift give a point; shift plus point is not listed
            // and falls through to kTypeMismatch.
            if (is(kPoint, kPoint) || is(kPoint, kShift))
                return accept(kPoint);
            if (is(kShift, kShift))
                return accept(kShift);
            break;
        case op::kMul:
            if (numbers)
                return accept(NumberResult(left, right));
            // Multiplication scales a point or shift by a number on either side.
            if ((left == kPoint && IsNumber(right)) || (IsNumber(left) && right == kPoint))
                return accept(kPoint);
            if ((left == kShift && IsNumber(right)) || (IsNumber(left) && right == kShift))
                return accept(kShift);
            break;
        case op::kDiv:
            if (numbers)
                return accept(NumberResult(left, right));
            // Division only takes the point or shift on the left: P1 / 2 gives a point, 2 / P1 is
            // a type mismatch.
            if ((left == kPoint || left == kShift) && IsNumber(right))
                return accept(left);
            break;
        case op::kPow:
            if (numbers)
                return accept(NumberResult(left, right));
            break;
        case op::kMod:
        case op::kAnd:
        case op::kOr:
        case op::kXor:
        case op::kImp:
        case op::kEqv:
            // MOD and the logical operators accept reals and always give an integer.
            if (numbers)
                return accept(kInteger);
            break;
        case op::kEq:
        case op::kNe:
        case op::kLt:
        case op::kGt:
        case op::kLe:
        case op::kGe:
            // Comparisons of two numbers or two strings give an integer truth value.
            if (numbers || is(kString, kString))
                return accept(kInteger);
            break;
        case op::kAssign:
            // An assignment between numbers keeps the target's type, so a real target of an
            // integer value stays real.
            if (IsNumber(left) && IsNumber(right))
                return accept(left);
            if (is(kString, kString))
                return accept(kString);
            if (left == kPoint && (right == kPoint || right == kShift))
                return accept(kPoint);
            if (is(kShift, kShift))
                return accept(kShift);
            // A number assigned to a shift is reported as a syntax error, not as a type mismatch.
            if (left == kShift && IsNumber(right))
                return code::kSyntaxError;
            break;
        default:
            break;
    }
    return code::kTypeMismatch;
}

// Counts the nesting of one parse step; past the bound the line overflows
// the controller's stack.
class DepthGuard {
public:
    // Increments on construction and decrements on destruction, so every return path restores the
    // depth; the check comes after the increment, so level 41 is the first that fails.
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    bool TooDeep() const { return depth_ > kMaxDepth; }

private:
    int& depth_;
};

Code LineChecker::ParseExpression(Cursor& c, ValueType& type) {
    // Starting at kNone lets an empty expression return 0 with kNone; each caller decides whether
    // emptiness is an error.
    type = ValueType::kNone;
    const DepthGuard guard(depth_);
    if (guard.TooDeep())
        return code::kStackOverflow;
    return ParseBinaryLevel(c, 1, type);
}

Code LineChecker::ParseTypedExpression(Cursor& c, ValueType wanted) {
    ValueType type = ValueType::kNone;
    if (const Code result = ParseExpression(c, type))
        return result;
    if (type == ValueType::kNone)
        return code::kSyntaxError;
    // Asking for kReal accepts either number type; any other wanted type must match exactly.
    if (wanted == ValueType::kReal ? !IsNumber(type) : type != wanted)
        return code::kTypeMismatch;
    return 0;
}

Code LineChecker::ParseNumericExpression(Cursor& c) {
    return ParseTypedExpression(c, ValueType::kReal);
}

// Recursive descent by precedence: each level parses the next higher level for its operands and
// loops for left associativity, so a - b - c is (a - b) - c.
Code LineChecker::ParseBinaryLevel(Cursor& c, int level, ValueType& type) {
    if (level == 5)
        return ParseNot(c, type);
    if (level == 10)
        return ParseUnary(c, type);
    if (level == 12)
        return ParseOperand(c, type);
    if (const Code left = ParseBinaryLevel(c, level + 1, type))
        return left;
    for (;;) {
        // The operator is looked for on a copy, so when this level has none the cursor stays put
        // for the lower level that called it.
        Cursor k = c;
        SkipSpaces(k);
        if (!MayStartOperator(k.Peek()))
            return 0;
        const int operation = MatchOperator(k, level);
        if (operation < 0)
            return 0;
        // An operator with no left operand, as in "* 3", is a syntax error.
        if (type == ValueType::kNone)
            return code::kSyntaxError;
        c = k;
        ValueType right = ValueType::kNone;
        if (const Code result = ParseBinaryLevel(c, level + 1, right))
            return result;
        // The result type replaces the left type, so in 1 + 2.5 + 3 the chain is real from the
        // first addition on.
        if (const Code result = CheckOperandTypes(operation, type, right, type))
            return result;
        // The operator is emitted after both operands, giving postfix order.
        EmitOperator();
    }
}

// NOT recurses into level 5, so NOT NOT X is allowed, and its operand is a comparison, so NOT A =
// B means NOT (A = B); the result is always integer.
Code LineChecker::ParseNot(Cursor& c, ValueType& type) {
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, '~') && !MatchKeywordRun(k, "NOT"))
        return ParseBinaryLevel(c, 6, type);
    c = k;
    const DepthGuard guard(depth_);
    if (guard.TooDeep())
        return code::kStackOverflow;
    if (const Code result = ParseBinaryLevel(c, 5, type))
        return result;
    if (type == ValueType::kNone)
        return code::kSyntaxError;
    if (!IsNumber(type))
        return code::kTypeMismatch;
    type = ValueType::kInteger;
    EmitOperator();
    return 0;
}

// A '+' is always a sign; a '-' is one only when no digit follows it, so "-5" is left to the
// number scanner while "- 5" and "-X" are unary.
Code LineChecker::ParseUnary(Cursor& c, ValueType& type) {
    Cursor k = c;
    SkipSpaces(k);
    const char sign = k.Peek();
    // A minus before digits belongs to the constant, down to -2147483648.
    if ((sign != '-' && sign != '+') || (sign == '-' && IsDigit(k.Peek(1))))
        return ParseBinaryLevel(c, 11, type);
    k.Advance(1);
    c = k;
    const DepthGuard guard(depth_);
    if (guard.TooDeep())
        return code::kStackOverflow;
    // The operand is parsed at level 10, so signs nest (--X) and bind looser than power: -2^2 is
    // -(2^2).
    if (const Code result = ParseBinaryLevel(c, 10, type))
        return result;
    if (type == ValueType::kNone)
        return code::kSyntaxError;
    // Signs apply to numbers, points and shifts, never to strings.
    if (type == ValueType::kString)
        return code::kTypeMismatch;
    EmitOperator();
    return 0;
}

Code LineChecker::ParseOperand(Cursor& c, ValueType& type) {
    type = ValueType::kNone;
    SkipSpaces(c);
    const char ch = c.Peek();
    // At the end of the line or at a "'" comment there is no operand: 0 with kNone, left for the
    // caller to judge.
    if (c.IsEmptied() || c.AtLineEnd() || ch == '\'')
        return 0;
    if (ch == '"') {
        std::string_view text;
        if (const Code result = ScanString(c, text))
            return result;
        type = ValueType::kString;
        EmitOperand();
        return 0;
    }
    if (ch == '&' || IsDigit(ch) || ch == '-') {
        NumberConstant number;
        const Code result = ScanNumber(c, number);
        // kNoMatch means the scanner saw no number at the cursor, which counts as no operand
        // rather than as an error.
        if (result == code::kNoMatch)
            return 0;
        if (result)
            return result;
        type = number.type;
        EmitOperand();
        return 0;
    }
    if (ch == '(') {
        c.Advance(1);
        if (const Code result = ParseExpression(c, type))
            return result;
        // Empty parentheses "()" are a syntax error.
        if (type == ValueType::kNone)
            return code::kSyntaxError;
        SkipSpaces(c);
        return MatchChar(c, ')') ? 0 : code::kSyntaxError;
    }
    if (IsUpper(ch)) {
        Cursor k = c;
        std::int32_t id = 0;
        // A function word is taken unless it is P or S with neither digit nor "[" after it; then
        // the name is tried as an identifier below.
        if (LookupKeyword(k, KeywordTableId::kFunctions, id) == 0) {
            const int index = KeywordIndex(id);
            const bool variable = (index == kPointFunction || index == kShiftFunction) &&
                                  !IsDigit(k.Peek()) && k.Peek() != '[';
            if (!variable) {
                c = k;
                return ParseFunction(c, index, type);
            }
        }
        // Names beginning with "PA_" are refused as undefined identifiers.
        if (c.Rest().starts_with("PA_") && IsNameChar(c.Peek(3)))
            return code::kUndefinedIdentifier;
        // "FN" followed by a name character is a call of a user function.
        if (c.Rest().starts_with("FN") && IsNameChar(c.Peek(2)))
            return ParseUserFunctionCall(c, type);
    }
    if (!IsLetter(ch))
        return 0;
    return ParseIdentifierOperand(c, type);
}

// A P or S followed by a character that can neither continue a capital word nor begin a point or
// shift number starts a variable; anything else is left to IsReservedWord.
bool LineChecker::IsKeywordName(const Cursor& at) {
    // P and S may begin a variable name where no point or shift number
    // follows them.
    const char first = at.Peek();
    const char next = at.Peek(1);
    if ((first == 'P' || first == 'S') && !IsUpper(next) && next != '_' && next != '$' &&
        !IsDigit(next) && next != '[')
        return false;
    return IsReservedWord(at);
}

Code LineChecker::ParseIdentifierOperand(Cursor& c, ValueType& type) {
    const Cursor start = c;
    Identifier id;
    if (const Code result = ScanIdentifier(c, id))
        return result;

    // Inside a user function's body a parameter stands for its argument.
    if (expansionCount_ > 0 && !id.array) {
        const Expansion& e = expansions_[expansionCount_ - 1];
        for (int i = 0; i < e.count; ++i) {
            if (e.names[i] == id.Significant() && e.suffixes[i] == id.suffix) {
                type = e.types[i];
                EmitOperand();
                return 0;
            }
        }
    }

    // Only names without a suffix and of at most 16 characters can be point names or I/O names;
    // point names are tried before I/O names, and anything else is a variable.
    if (id.suffix == '\0' && id.name.size() <= DataStore::kPointNameLength) {
        int point = 0;
        if (context_->store.LookupPointName(id.name, point) == 0) {
            type = ValueType::kPoint;
            EmitOperand();
            return 0;
        }
        if (context_->ioNames.FindName(id.name) != IONameTable::kNoField) {
            type = ValueType::kInteger;
            EmitOperand();
            return 0;
        }
    }
    return ParseVariableReference(c, start, id, type, true);
}

// Needs at least one subscript, each numeric; the count returned is checked against the array's
// dimensions.
Code LineChecker::ParseSubscripts(Cursor& c, int& count) {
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
            return 0;
        if (!MatchChar(c, ','))
            return code::kSyntaxError;
    }
}

Code LineChecker::ReferenceVariable(const Cursor& start, const Identifier& id) {
    // Inside a procedure only the program table's entries from the procedure's mark on are
    // searched.
    IdentifierTable& table = inProcedure_ ? program_ : global_;
    const int from = inProcedure_ ? procedureMark_.count : 0;
    if (table.Find(id.Significant(), IdKind::kVariable, id.suffix, from))
        return 0;
    // A plain variable comes into being at its first use; a keyword never
    // becomes one.
    if (IsKeywordName(start))
        return code::kIllegalIdentifier;
    IdEntry created;
    created.name = id.Significant();
    created.kind = IdKind::kVariable;
    created.suffix = id.suffix;
    // An unknown plain variable is added at its first use; the table's result, 0 or a finding
    // code, is passed back.
    return table.Add(created);
}

const IdEntry* LineChecker::FindArray(const Identifier& id) const {
    if (inProcedure_)
        return program_.Find(id.Significant(), IdKind::kArray, id.suffix, procedureMark_.count);
    return global_.Find(id.Significant(), IdKind::kArray, id.suffix);
}

Code LineChecker::ParseVariable(Cursor& c, ValueType& type, bool wholeArray) {
    SkipSpaces(c);
    const Cursor start = c;
    Identifier id;
    if (ScanIdentifier(c, id) != 0)
        return code::kSyntaxError;
    return ParseVariableReference(c, start, id, type, wholeArray);
}

Code LineChecker::ParseVariableReference(Cursor& c, const Cursor& start, const Identifier& id,
                                         ValueType& type, bool wholeArray) {
    type = id.type;
    if (!id.array) {
        if (const Code result = ReferenceVariable(start, id))
            return result;
        EmitOperand();
        return 0;
    }
    const IdEntry* array = FindArray(id);
    if (!array)
        return IsKeywordName(start) ? code::kIllegalIdentifier : code::kUndefinedArray;
    SkipSpaces(c);
    Cursor k = c;
    k.Advance(1);  // "("
    SkipSpaces(k);
    // "A()" names the whole array, accepted only where the caller allows it.
    if (MatchChar(k, ')')) {  // the whole array
        if (!wholeArray)
            return code::kSyntaxError;
        c = k;
        EmitOperand();
        return 0;
    }
    int count = 0;
    if (const Code result = ParseSubscripts(c, count))
        return result;
    // An array recorded with dims 0 accepts any number of subscripts.
    if (array->dims != 0 && count != array->dims)
        return code::kDimensionMismatch;
    EmitOperand();
    return 0;
}

// Reads the parameters from the stored definition, checks the call's arguments against them, then
// parses the body with the parameters bound; the body's type is the call's type.
Code LineChecker::ParseUserFunctionCall(Cursor& c, ValueType& type) {
    std::string_view name;
    ScanUserFunctionName(c, name);
    const IdEntry* function = FindRoutine(name, IdKind::kUserFunction);
    if (!function)
        return code::kUndefinedUserFunction;
    // kMaxExpansions bounds nested calls, including calls inside a body.
    if (expansionCount_ >= kMaxExpansions)
        return code::kStackOverflow;

    // The definition's parameters.
    Expansion e;
    Cursor definition(function->definition);
    SkipSpaces(definition);
    const bool hasParameters = MatchChar(definition, '(');
    while (hasParameters) {
        SkipSpaces(definition);
        Identifier parameter;
        if (ScanIdentifier(definition, parameter) != 0)
            return code::kSyntaxError;
        if (e.count >= kMaxParameters)
            return code::kArgumentMismatch;
        e.names[e.count] = parameter.Significant();
        e.suffixes[e.count] = parameter.suffix;
        e.types[e.count] = parameter.type;
        ++e.count;
        SkipSpaces(definition);
        if (MatchChar(definition, ')'))
            break;
        if (!MatchChar(definition, ','))
            return code::kSyntaxError;
    }

    // The call's arguments: as many, each assignable to its parameter.
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() == '(') {
        if (!hasParameters)
            return code::kArgumentMismatch;
        c = k;
        c.Advance(1);
        for (int n = 0;; ++n) {
            ValueType argument = ValueType::kNone;
            if (const Code result = ParseExpression(c, argument))
                return result;
            if (argument == ValueType::kNone)
                return code::kSyntaxError;
            if (n >= e.count)
                return code::kArgumentMismatch;
            ValueType assigned = ValueType::kNone;
            if (const Code result = CheckOperandTypes(op::kAssign, e.types[n], argument, assigned))
                return result;
            // The parameter takes the argument's type, so a real parameter given the integer 3 is
            // integer inside the body.
            e.types[n] = argument;
            SkipSpaces(c);
            if (MatchChar(c, ')')) {
                // Closing early, or after more arguments than parameters, is an argument mismatch.
                if (n + 1 != e.count)
                    return code::kArgumentMismatch;
                break;
            }
            if (!MatchChar(c, ','))
                return code::kSyntaxError;
        }
    } else if (hasParameters) {
        // A function with parameters called without "(" is an argument mismatch; a call with "("
        // to one without parameters is caught above.
        return code::kArgumentMismatch;
    }

    // The body, with every parameter standing for its argument.
    SkipSpaces(definition);
    // A stored definition without "=" after its parameters is a system error, not a finding in the
    // calling line.
    if (!MatchChar(definition, '='))
        return code::kSystemErrorUndefined;
    expansions_[expansionCount_++] = e;
    const Code result = ParseExpression(definition, type);
    // The expansion is popped before the result is looked at, so an error in the body leaves the
    // stack balanced.
    --expansionCount_;
    if (result)
        return result;
    // The body must be non-empty and fill the rest of the definition.
    if (type == ValueType::kNone || !CheckLineEnd(definition))
        return code::kSyntaxError;
    EmitOperand();
    return 0;
}

// Each argument must be numeric; with minimum and maximum 1, "ABS(1, 2)" counts 2 and is a syntax
// error.
Code LineChecker::ParseArgumentList(Cursor& c, int minimum, int maximum) {
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, '('))
        return code::kSyntaxError;
    c = k;
    int count = 0;
    for (;;) {
        ValueType type = ValueType::kNone;
        if (const Code result = ParseExpression(c, type))
            return result;
        if (type == ValueType::kNone)
            break;  // an empty expression ends the list
        if (!IsNumber(type))
            return code::kTypeMismatch;
        ++count;
        SkipSpaces(c);
        if (!MatchChar(c, ','))
            break;
    }
    SkipSpaces(c);
    if (!MatchChar(c, ')') || count < minimum || count > maximum)
        return code::kSyntaxError;
    return 0;
}

// The optional "[" robot "]" selector after a function word; when absent nothing is consumed.
Code LineChecker::ParseOptionalIndex(Cursor& c) {
    if (!MatchChar(c, '['))
        return 0;
    if (const Code result = ParseNumericExpression(c))
        return result;
    SkipSpaces(c);
    return MatchChar(c, ']') ? 0 : code::kSyntaxError;
}

}  // namespace grammex
