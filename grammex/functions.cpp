// Functions and system variables: the words of keyword table 13.

#include "expression.h"
#include "linechecker.h"

namespace grammex {
namespace {

enum class Form : std::uint8_t {
    kNone,       // nothing follows the word
    kArgs,       // "(" n numeric expressions ")"
    kPoint,      // "(" point expression ")"
    kString,     // "(" string expression ")"
    kPort,       // an I/O port
    kPointNo,    // a point number, 0-29999
    kShiftNo,    // a shift number, 0-39
    kGlobal,     // SGI, SGR: "(" numeric ")" or 0-31
    kOptional,   // ERL, ERR: optionally "(" numeric ")"
    kArchp,      // one digit, then (1)
    kAtn,        // (1); written ATN2, (2)
    kDist,       // "(" point "," point ")"
    kLeftRight,  // "(" string "," numeric ")"
    kMid,        // "(" string "," numeric ["," numeric] ")"
    kLoc,        // a digit, "(" point or shift ")"
    kLocf,       // nothing, 1 or 2, "(" point ")"
};

struct FunctionSpec {
    ValueType type;
    bool robot;  // takes the "[" robot "]" selector
    Form form;
    int count = 0;  // kArgs: the number of arguments
};

constexpr ValueType I = ValueType::kInteger;
constexpr ValueType R = ValueType::kReal;
constexpr ValueType S = ValueType::kString;
constexpr ValueType P = ValueType::kPoint;
constexpr ValueType H = ValueType::kShift;

// In the order of table 13.
constexpr FunctionSpec kFunctionSpecs[] = {
    {R, false, Form::kArgs, 1},    // ABS
    {I, true, Form::kArgs, 1},     // ABSRPOS
    {I, true, Form::kArgs, 1},     // ACCEL
    {I, true, Form::kArchp},       // ARCHP
    {I, true, Form::kNone},        // ARMCND
    {I, true, Form::kNone},        // ARMSEL
    {I, true, Form::kNone},        // ARMTYP
    {I, true, Form::kNone},        // ASPEED
    {R, false, Form::kAtn},        // ATN
    {I, true, Form::kArgs, 1},     // AXWGHT
    {S, false, Form::kArgs, 1},    // BIN$
    {S, false, Form::kArgs, 1},    // CHR$
    {I, true, Form::kArgs, 1},     // CONTPLS
    {R, false, Form::kArgs, 1},    // COS
    {I, true, Form::kArgs, 1},     // CURTQST
    {I, true, Form::kArgs, 1},     // CURTRQ
    {S, false, Form::kNone},       // DATE$
    {I, true, Form::kArgs, 1},     // DECEL
    {R, false, Form::kArgs, 1},    // DEGRAD
    {I, false, Form::kPort},       // DI
    {R, false, Form::kDist},       // DIST
    {I, false, Form::kPort},       // DO
    {I, false, Form::kOptional},   // ERL
    {I, false, Form::kOptional},   // ERR
    {I, false, Form::kNone},       // ETHSTS
    {I, false, Form::kArgs, 1},    // GEPSTS
    {P, false, Form::kPoint},      // GJTOXY
    {I, false, Form::kArgs, 1},    // GSTATUS
    {I, false, Form::kArgs, 1},    // GTOLE
    {P, false, Form::kNone},       // GWHERE
    {P, false, Form::kNone},       // GWHRXY
    {P, false, Form::kPoint},      // GXYTOJ
    {S, false, Form::kArgs, 1},    // HEX$
    {I, false, Form::kArgs, 1},    // INT
    {P, true, Form::kPoint},       // JTOXY
    {S, false, Form::kLeftRight},  // LEFT$
    {I, false, Form::kString},     // LEN
    {I, false, Form::kPort},       // LO
    {I, false, Form::kLoc},        // LOC
    {I, false, Form::kLocf},       // LOCF
    {I, false, Form::kArgs, 2},    // LSHIFT
    {I, true, Form::kArgs, 1},     // MCHREF
    {S, false, Form::kMid},        // MID$
    {I, false, Form::kPort},       // MO
    {I, true, Form::kArgs, 1},     // MTROVL
    {I, false, Form::kString},     // ORD
    {I, true, Form::kNone},        // ORGORD
    {I, true, Form::kArgs, 1},     // OUTPOS
    {P, false, Form::kPointNo},    // P
    {S, false, Form::kArgs, 1},    // PGM$
    {I, false, Form::kArgs, 1},    // PGMTSK
    {I, false, Form::kString},     // PGN
    {P, false, Form::kArgs, 2},    // PPNT
    {I, true, Form::kArgs, 1},     // PSHFRC
    {I, true, Form::kArgs, 1},     // PSHJGSP
    {I, true, Form::kArgs, 1},     // PSHMTD
    {I, true, Form::kArgs, 1},     // PSHRSLT
    {I, true, Form::kArgs, 1},     // PSHSPD
    {I, true, Form::kArgs, 1},     // PSHTIME
    {R, false, Form::kArgs, 1},    // RADDEG
    {S, false, Form::kLeftRight},  // RIGHT$
    {I, false, Form::kArgs, 2},    // RSHIFT
    {H, false, Form::kShiftNo},    // S
    {I, false, Form::kGlobal},     // SGI
    {R, false, Form::kGlobal},     // SGR
    {I, false, Form::kPort},       // SI
    {I, false, Form::kArgs, 1},    // SID
    {R, false, Form::kArgs, 1},    // SIN
    {I, false, Form::kArgs, 1},    // SIW
    {I, false, Form::kPort},       // SO
    {I, false, Form::kArgs, 1},    // SOD
    {I, false, Form::kArgs, 1},    // SOW
    {I, true, Form::kNone},        // SPEED
    {R, false, Form::kArgs, 1},    // SQR
    {S, false, Form::kArgs, 1},    // STR$
    {R, false, Form::kArgs, 1},    // TAN
    {I, false, Form::kNone},       // TCOUNTER
    {S, false, Form::kNone},       // TIME$
    {I, false, Form::kNone},       // TIMER
    {I, false, Form::kPort},       // TO
    {I, true, Form::kArgs, 1},     // TOLE
    {I, true, Form::kArgs, 1},     // TORQUE
    {I, false, Form::kArgs, 1},    // TSKPGM
    {I, false, Form::kString},     // VAL
    {I, true, Form::kNone},        // WEIGHT
    {P, true, Form::kNone},        // WHERE
    {P, true, Form::kNone},        // WHRXY
    {P, true, Form::kPoint},       // XYTOJ
};
static_assert(std::size(kFunctionSpecs) == kFunctionWords.size());

// The digit directly after the word, or -1.
int TakeDigit(Cursor& c) {
    if (!IsDigit(c.Peek()))
        return -1;
    const int digit = c.Peek() - '0';
    c.Advance(1);
    return digit;
}

}  // namespace

Code LineChecker::ParseFunction(Cursor& c, int index, ValueType& type) {
    if (index < 0 || index >= int(std::size(kFunctionSpecs)))
        return code::kUndefinedIdentifier;
    const FunctionSpec& f = kFunctionSpecs[index];
    type = f.type;
    Emit(4);
    if (f.robot) {
        if (const Code result = ParseOptionalIndex(c))
            return result;
    }

    // "(" typed ")" and "(" typed "," ... ")" forms.
    const auto open = [&]() -> Code {
        SkipSpaces(c);
        return MatchChar(c, '(') ? 0 : code::kSyntaxError;
    };
    const auto next = [&]() -> Code {
        SkipSpaces(c);
        return MatchChar(c, ',') ? 0 : code::kSyntaxError;
    };
    const auto close = [&]() -> Code {
        SkipSpaces(c);
        return MatchChar(c, ')') ? 0 : code::kSyntaxError;
    };
    const auto one = [&](ValueType wanted) -> Code {
        Code result = open();
        if (!result)
            result = ParseTypedExpression(c, wanted);
        return result ? result : close();
    };

    switch (f.form) {
        case Form::kNone:
            return 0;
        case Form::kArgs:
            return ParseArgumentList(c, f.count, f.count);
        case Form::kPoint:
            return one(ValueType::kPoint);
        case Form::kString:
            return one(ValueType::kString);
        case Form::kPort:
            return ParsePort(c);
        case Form::kPointNo:
            return ParsePointNumber(c);
        case Form::kShiftNo:
            return ParseShiftNumber(c);
        case Form::kGlobal:
            return ParseSgIndex(c);
        case Form::kOptional: {
            Cursor k = c;
            SkipSpaces(k);
            return k.Peek() == '(' ? one(ValueType::kReal) : 0;
        }
        case Form::kArchp:
            if (TakeDigit(c) < 0 || IsDigit(c.Peek()))
                return code::kUndefinedIdentifier;
            return ParseArgumentList(c, 1, 1);
        case Form::kAtn: {
            const int count = MatchChar(c, '2') ? 2 : 1;
            return ParseArgumentList(c, count, count);
        }
        case Form::kDist: {
            Code result = open();
            if (!result)
                result = ParseTypedExpression(c, ValueType::kPoint);
            if (!result)
                result = next();
            if (!result)
                result = ParseTypedExpression(c, ValueType::kPoint);
            return result ? result : close();
        }
        case Form::kLeftRight:
        case Form::kMid: {
            Code result = open();
            if (!result)
                result = ParseTypedExpression(c, ValueType::kString);
            if (!result)
                result = next();
            if (!result)
                result = ParseNumericExpression(c);
            if (result)
                return result;
            Cursor k = c;
            SkipSpaces(k);
            if (f.form == Form::kMid && MatchChar(k, ',')) {
                c = k;
                if ((result = ParseNumericExpression(c)) != 0)
                    return result;
            }
            return close();
        }
        case Form::kLoc: {
            const int digit = TakeDigit(c);
            if (digit < 1 || digit > 6)
                return code::kIllegalAxisName;
            if (const Code result = open())
                return result;
            ValueType value = ValueType::kNone;
            if (const Code result = ParseExpression(c, value))
                return result;
            if (value == ValueType::kNone)
                return code::kSyntaxError;
            if (value != ValueType::kPoint && value != ValueType::kShift)
                return code::kTypeMismatch;
            if (value == ValueType::kShift && digit > 4)
                return code::kIllegalAxisName;
            return close();
        }
        case Form::kLocf: {
            const int digit = TakeDigit(c);
            if (digit == 0 || digit > 2)
                return code::kIllegalAxisName;
            return one(ValueType::kPoint);
        }
    }
    return code::kSyntaxError;
}

}  // namespace grammex
