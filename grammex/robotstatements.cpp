// Robot statements (keyword table 12), assignments and PATH.

#include "datastore.h"
#include "expression.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "linechecker.h"

namespace grammex {
namespace {

consteval int Index(std::string_view word) {
    return KeywordIndex(KeywordId(KeywordTableId::kRobotStatements, word));
}

constexpr int kLet = Index("LET");
constexpr int kPoint = Index("P");
constexpr int kShift = Index("S");
constexpr int kPortAssignment = 73;  // DO, LO, SO, TO after LET
constexpr int kDataGP = KeywordIndex(KeywordId(KeywordTableId::kDataKinds, "GP"));
constexpr std::uint32_t kLastGP = 7;

// PATH's control codes.
constexpr int kCodePathLC = 24;
constexpr int kCodePathSet = 45;
constexpr int kCodePathEnd = 46;
constexpr int kCodePathStart = 47;
constexpr int kCodePathConfig = 48;

using option::Bit;
constexpr unsigned long long kSpeeds = Bit(option::kDSpeed) | Bit(option::kSpeed);
constexpr unsigned long long kAxes =
    Bit(option::kX) | Bit(option::kY) | Bit(option::kZ) | Bit(option::kR) | Bit(option::kA);
constexpr unsigned long long kOutputs = Bit(option::kDO) | Bit(option::kMO) | Bit(option::kSO);
constexpr unsigned long long kPlanes = Bit(option::kXY) | Bit(option::kYZ) | Bit(option::kZX);
constexpr unsigned long long kMoveCommon =
    kSpeeds | Bit(option::kAcc) | Bit(option::kDec) | Bit(option::kStopOn) | Bit(option::kCont);
constexpr unsigned long long kMovePtp = kMoveCommon | kAxes;
constexpr unsigned long long kMoveLinear = kMoveCommon | Bit(option::kVel) | kOutputs;
constexpr unsigned long long kMoveCircular = kMoveLinear | kPlanes;
constexpr unsigned long long kDrive =
    kSpeeds | Bit(option::kStopOn) | Bit(option::kCont) | Bit(option::kXY);
constexpr unsigned long long kDriveI = kSpeeds | Bit(option::kStopOn) | Bit(option::kCont);
constexpr unsigned long long kPush =
    kSpeeds | Bit(option::kStopOn) | Bit(option::kTim) | Bit(option::kF);
constexpr unsigned long long kGripperDrive = Bit(option::kSpeed);
constexpr unsigned long long kGripperHold = Bit(option::kSpeed) | Bit(option::kT);
constexpr unsigned long long kPathLinear = Bit(option::kSpeed) | Bit(option::kVel) | kOutputs;
constexpr unsigned long long kPathCircular = kPathLinear | kPlanes;
constexpr unsigned long long kPathStart = Bit(option::kStopOn) | Bit(option::kCont);

// Looks ahead on a copy so the caller's cursor stays put. True at line end, at a quote comment, at
// text starting with "REM", or at an ELSE keyword.
bool AtStatementEnd(const Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    return k.AtLineEnd() || k.Peek() == '\'' || k.Rest().starts_with("REM") ||
           MatchKeywordRun(k, "ELSE");
}

// The optional "," that continues a statement.
bool MatchComma(Cursor& c) {
    // Moves c only when a comma follows, so a failed match leaves even the spaces unread.
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, ','))
        return false;
    c = k;
    return true;
}

// Spaces are skipped on c itself, so they stay consumed even when the character is missing.
Code RequireChar(Cursor& c, char ch) {
    SkipSpaces(c);
    return MatchChar(c, ch) ? 0 : code::kSyntaxError;
}

}  // namespace

// If no robot keyword matches, the text is checked as an assignment from the original cursor.
// After LET, c moves past LET first, so an unknown LET target is checked as an assignment of what
// follows. Any other LET target keeps its index from the LET target table and goes on to the
// checks below.
Code LineChecker::DispatchStatement(Cursor& c) {
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupKeyword(k, KeywordTableId::kRobotStatements, id) != 0)
        return CheckAssignment(c);
    int index = KeywordIndex(id);
    if (index == kLet) {
        SkipSpaces(k);
        c = k;
        if (LookupKeyword(k, KeywordTableId::kLetTargets, id) != 0)
            return CheckAssignment(c);
        index = KeywordIndex(id);
        if (index == kPortAssignment) {
            c = k;
            return CheckPortAssignment(c);
        }
    }
    // P and S without a number begin a variable's name.
    if ((index == kPoint || index == kShift) && !IsDigit(k.Peek()) && k.Peek() != '[')
        return CheckAssignment(c);
    c = k;
    // Only a recognised statement keyword gets here; every assignment path above has already
    // returned.
    Emit(4);
    return CheckRobotStatement(c, index);
}

// The port, then "=", then a numeric expression.
Code LineChecker::CheckPortAssignment(Cursor& c) {
    if (const Code result = ParsePort(c))
        return result;
    if (const Code result = RequireChar(c, '='))
        return result;
    return ParseNumericExpression(c);
}

Code LineChecker::CheckAssignment(Cursor& c) {
    SkipSpaces(c);
    // A name beginning "PA_" with a name character after the underscore is refused as undefined.
    if (c.Rest().starts_with("PA_") && IsNameChar(c.Peek(3)))
        return code::kUndefinedIdentifier;
    // The name is scanned on a copy, so the general path below reads it again from c.
    Cursor k = c;
    Identifier id;
    if (ScanIdentifier(k, id) != 0)
        return code::kSyntaxError;

    // Only a name without a type suffix that is short enough for a point name is looked up. The
    // point name table is tried before the I/O names, so a name found in both is taken as a point.
    if (id.suffix == '\0' && id.name.size() <= DataStore::kPointNameLength) {
        int point = 0;
        if (context_->store.LookupPointName(id.name, point) == 0) {
            c = k;
            EmitOperand();
            if (const Code result = RequireChar(c, '='))
                return result;
            return ParsePointValue(c);
        }
        const int field = context_->ioNames.FindName(id.name);
        if (field != IONameTable::kNoField) {
            const int kind = IONameTable::BitOf(field).kind;
            // I/O names of kind kDI or kSI cannot be the target here.
            if (kind == kDI || kind == kSI)
                return code::kIllegalIdentifier;
            c = k;
            EmitOperand();
            if (const Code result = RequireChar(c, '='))
                return result;
            return ParseNumericExpression(c);
        }
    }

    ValueType target = ValueType::kNone;
    if (const Code result = ParseVariable(c, target))
        return result;
    if (const Code result = RequireChar(c, '='))
        return result;
    ValueType value = ValueType::kNone;
    if (const Code result = ParseExpression(c, value))
        return result;
    ValueType assigned = ValueType::kNone;
    // The target and value types must pass the assignment rule. The resulting type is not used
    // beyond that check.
    if (const Code result = CheckOperandTypes(op::kAssign, target, value, assigned))
        return result;
    EmitOperator();
    return 0;
}

// "(" numeric ")" "=" numeric, as used by AXWGHT, TORQUE, SOD, SOW and PDEF.
Code LineChecker::CheckIndexedAssignment(Cursor& c) {
    if (const Code result = ParseParenthesisedNumeric(c))
        return result;
    if (const Code result = RequireChar(c, '='))
        return result;
    return ParseNumericExpression(c);
}

// The axis digit must come right after the keyword. LOC accepts 1 to 6, while LOCF refuses 0 and
// anything above 2. The parenthesised expression must be a point, or for LOC also a shift, whose
// digit may then be at most 4. For example, LOC5(S1) gives kIllegalAxisName.
Code LineChecker::CheckLocAssignment(Cursor& c, bool locf) {
    const int digit = IsDigit(c.Peek()) ? c.Peek() - '0' : -1;
    if (digit >= 0)
        c.Advance(1);
    if (locf ? digit == 0 || digit > 2 : digit < 1 || digit > 6)
        return code::kIllegalAxisName;
    if (const Code result = RequireChar(c, '('))
        return result;
    ValueType type = ValueType::kNone;
    if (const Code result = ParseExpression(c, type))
        return result;
    if (type == ValueType::kNone)
        return code::kSyntaxError;
    if (type != ValueType::kPoint && (locf || type != ValueType::kShift))
        return code::kTypeMismatch;
    if (type == ValueType::kShift && digit > 4)
        return code::kIllegalAxisName;
    if (const Code result = RequireChar(c, ')'))
        return result;
    if (const Code result = RequireChar(c, '='))
        return result;
    return ParseNumericExpression(c);
}

Code LineChecker::CheckMoveTargets(Cursor& c, char mode, unsigned long long mask, bool path) {
    if (const Code result = RequireChar(c, ','))
        return result;
    // For a circular move, a number constant straight after the comma is refused: any ScanNumber
    // result other than kNoMatch, including an error, returns kSyntaxError.
    if (mode == 'C') {
        Cursor k = c;
        SkipSpaces(k);
        NumberConstant constant;
        if (ScanNumber(k, constant) != code::kNoMatch)
            return code::kSyntaxError;
    }
    const Cursor first = c;
    if (const Code result = ParsePointValue(c))
        return result;
    // For P and L, a first target that consumed text and began with a number is taken as direct
    // coordinates, and no further targets are read.
    const bool constants = mode != 'C' && c.Position() != first.Position() && [&] {
        Cursor k = first;
        SkipSpaces(k);
        NumberConstant n;
        return ScanNumber(k, n) == 0;
    }();
    int count = 1;
    while (!constants) {
        Cursor k = c;
        SkipSpaces(k);
        if (!MatchChar(k, ','))
            break;
        SkipSpaces(k);
        // A comma followed by line end or an option is left for ParseOptionList.
        if (k.AtLineEnd() || AtOptionStart(k))
            break;
        c = k;
        if (const Code result = ParseTypedExpression(c, ValueType::kPoint))
            return result;
        ++count;
    }
    // Circular moves need targets in pairs. "MOVE C, P1, P2" has a count of 2 and passes, while a
    // third point makes it 3 and fails.
    if (mode == 'C' && count % 2 != 0)
        return code::kSyntaxError;
    return ParseOptionList(c, mask, path);
}

// The robot part comes first, then an optional parenthesised axis list of 1 to 6 numbers, which
// MOVET refuses. After that comes the mode word, which chooses the option mask passed to
// CheckMoveTargets.
Code LineChecker::CheckMove(Cursor& c, int index) {
    if (const Code result = ParseRobot(c))
        return result;
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() == '(') {
        if (index == Index("MOVET"))
            return code::kIllegalAxisName;
        int count = 0;
        if (const Code result = ParseNumericList(k, 1, 6, count))
            return result;
        c = k;
    }
    SkipSpaces(c);
    char mode = '\0';
    if (MatchKeywordRun(c, "PTP") || MatchKeywordRun(c, "P"))
        mode = 'P';
    else if (MatchKeywordRun(c, "L"))
        mode = 'L';
    else if (MatchKeywordRun(c, "C"))
        mode = 'C';
    else if (MatchKeywordRun(c, "J"))
        return code::kIllegalOption;
    else
        return code::kSyntaxError;
    // Only MOVE may move circularly; MOVEI and MOVET get kIllegalOption.
    if (mode == 'C' && index != Index("MOVE"))
        return code::kIllegalOption;
    const unsigned long long mask = mode == 'P'   ? kMovePtp
                                    : mode == 'L' ? kMoveLinear
                                                  : kMoveCircular;
    return CheckMoveTargets(c, mode, mask, false);
}

// When a second parenthesised list follows, the first one named the axes and the second must hold
// exactly 2 numbers. Otherwise the single list must hold exactly 2. A single list of 3 numbers
// therefore gives kSyntaxError.
Code LineChecker::CheckPalletMove(Cursor& c) {
    if (const Code result = ParseRobot(c))
        return result;
    int count = 0;
    if (const Code result = ParseNumericList(c, 1, 6, count))
        return result;
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() == '(') {  // the first list named the axes
        c = k;
        if (const Code result = ParseNumericList(c, 2, 2, count))
            return result;
    } else if (count != 2) {
        return code::kSyntaxError;
    }
    return ParseOptionList(c, kMovePtp, false);
}

Code LineChecker::CheckPath(Cursor& c) {
    if (const Code result = ParseRobot(c))
        return result;
    Cursor k = c;
    SkipSpaces(k);
    if (k.Peek() == '(') {
        int count = 0;
        if (const Code result = ParseNumericList(k, 1, 6, count))
            return result;
        c = k;
    }
    SkipSpaces(c);
    // Each branch emits its control code even when its own check failed, and the result is
    // returned only afterward. L and C share kCodePathLC, and SET's point may be left out.
    Code result = 0;
    if (MatchKeywordRun(c, "SET")) {
        if (!AtStatementEnd(c))
            result = ParsePointValue(c);
        EmitControl(kCodePathSet);
    } else if (MatchKeywordRun(c, "L")) {
        result = CheckMoveTargets(c, 'L', kPathLinear, true);
        EmitControl(kCodePathLC);
    } else if (MatchKeywordRun(c, "C")) {
        result = CheckMoveTargets(c, 'C', kPathCircular, true);
        EmitControl(kCodePathLC);
    } else if (MatchKeywordRun(c, "END")) {
        EmitControl(kCodePathEnd);
    } else if (MatchKeywordRun(c, "START")) {
        result = ParseOptionList(c, kPathStart, true);
        EmitControl(kCodePathStart);
    } else if (MatchKeywordRun(c, "CONFIG")) {
        result = ParseNumericExpression(c);
        EmitControl(kCodePathConfig);
    } else {
        result = code::kSyntaxError;
    }
    return result;
}

Code LineChecker::CheckRobotStatement(Cursor& c, int index) {
    // robotThen parses the robot part and runs next only when that succeeded. withOptions reads
    // the option list with the given mask only when the earlier result was 0.
    const auto robotThen = [&](auto next) -> Code {
        if (const Code result = ParseRobot(c))
            return result;
        return next();
    };
    const auto numeric = [&] { return ParseNumericExpression(c); };
    const auto axisA = [&] { return ParseAxisFormA(c); };
    const auto indexed = [&] { return CheckIndexedAssignment(c); };
    const auto withOptions = [&](Code result, unsigned long long mask) {
        return result ? result : ParseOptionList(c, mask, false);
    };

    switch (index) {
        case Index("ACCEL"):
        case Index("CONTPLS"):
        case Index("DECEL"):
        case Index("OUTPOS"):
        case Index("PSHFRC"):
        case Index("PSHJGSP"):
        case Index("PSHMTD"):
        case Index("PSHSPD"):
        case Index("PSHTIME"):
        case Index("TOLE"):
            // These take the robot part, then the axis form parsed by ParseAxisFormA.
            return robotThen(axisA);
        case Index("ARCHP"):
            // The digit must follow ARCHP with no space between. Anything else makes the word an
            // undefined identifier.
            if (c.Peek() != '1' && c.Peek() != '2')
                return code::kUndefinedIdentifier;
            c.Advance(1);
            return robotThen(axisA);
        case Index("ARMSEL"):
        case Index("ARMTYP"):
        case Index("ASPEED"):
        case Index("ORGORD"):
        case Index("SPEED"):
        case Index("WEIGHT"):
            return robotThen(numeric);
        case Index("AXWGHT"):
        case Index("TORQUE"):
            return robotThen(indexed);
        case Index("CHANGE"):
            return robotThen([&] { return ParseHand(c); });
        case Index("CHGPRI"): {
            // CHGPRI needs a task or program, then ",", then a numeric expression.
            if (const Code result = ParseTaskOrProgram(c))
                return result;
            if (const Code result = RequireChar(c, ','))
                return result;
            return numeric();
        }
        case Index("CLOSE"):
        case Index("OPEN"): {
            int word = 0;
            std::uint32_t number = 0;
            if (const Code result = ParseDataItem(c, word, number))
                return result;
            // The data item must be GP with a number of at most kLastGP. Any other item gives
            // kTypeMismatch.
            return word == kDataGP && number <= kLastGP ? 0 : code::kTypeMismatch;
        }
        case Index("CUT"):
        case Index("RESTART"):
            return ParseTaskOrProgram(c);
        case Index("DO"):
        case Index("LO"):
        case Index("MO"):
        case Index("SO"):
        case Index("TO"):
            return CheckPortAssignment(c);
        case Index("DRIVE"):
            // DRIVE and DRIVEI take the same robot part and 1 to 6 axes. Only their option masks
            // differ: DRIVEI's lacks XY.
            return withOptions(robotThen([&] { return ParseAxisList(c, 1, 6); }), kDrive);
        case Index("DRIVEI"):
            return withOptions(robotThen([&] { return ParseAxisList(c, 1, 6); }), kDriveI);
        case Index("GCLOSE"):
        case Index("GOPEN"):
            // Gripper statements take no robot part; their list holds 1 to 4 entries.
            return withOptions(ParseGripperList(c, 1, 4), kGripperHold);
        case Index("GDRIVE"):
        case Index("GDRIVEI"):
            return withOptions(ParseAxisList(c, 1, 4), kGripperDrive);
        case Index("GHOLD"):
        case Index("GHOLDI"):
            return withOptions(ParseAxisList(c, 1, 4), kGripperHold);
        case Index("GETRES"):
        case Index("ORIGIN"): {
            const bool origin = index == Index("ORIGIN");
            // ORIGIN may stand alone, but GETRES needs one numeric expression. Either may add a
            // second one after a comma.
            if (origin && AtStatementEnd(c))
                return 0;
            if (const Code result = numeric())
                return result;
            return MatchComma(c) ? numeric() : 0;
        }
        case Index("GORIGIN"): {
            Cursor k = c;
            SkipSpaces(k);
            // GORIGIN's parenthesised number is optional.
            return k.Peek() == '(' ? ParseParenthesisedNumeric(c) : 0;
        }
        case Index("GSERVO"):
            return ParseOnOffFree(c);
        case Index("SERVO"):
            return robotThen([&] { return ParseOnOffFree(c); });
        case Index("GTOLE"):
            return axisA();
        case Index("HAND"): {
            if (const Code result = robotThen([&] { return ParseHand(c); }))
                return result;
            if (const Code result = RequireChar(c, '='))
                return result;
            // After "=", exactly three number constants are read, not expressions, and each is
            // emitted as an operand. An R keyword may follow.
            for (int i = 0; i < 3; ++i) {
                SkipSpaces(c);
                NumberConstant n;
                if (ScanNumber(c, n) != 0)
                    return code::kSyntaxError;
                EmitOperand();
            }
            Cursor k = c;
            SkipSpaces(k);
            if (MatchKeywordRun(k, "R"))
                c = k;
            return 0;
        }
        case Index("LEFTY"):
        case Index("RIGHTY"):
            return ParseRobot(c);
        case Index("LOC"):
            return CheckLocAssignment(c, false);
        case Index("LOCF"):
            return CheckLocAssignment(c, true);
        case Index("MOTOR"): {
            // MOTOR needs a blank after the keyword, then one of the options PWR, ON or OFF.
            if (!RequireBlank(c))
                return code::kSyntaxError;
            std::int32_t id = 0;
            if (LookupKeyword(c, KeywordTableId::kStatementOptions, id) != 0)
                return code::kSyntaxError;
            const int word = KeywordIndex(id);
            return word == option::kPwr || word == option::kOn || word == option::kOff
                       ? 0
                       : code::kIllegalOption;
        }
        case Index("MOVE"):
        case Index("MOVEI"):
        case Index("MOVET"):
            return CheckMove(c, index);
        case Index("OFFLINE"):
        case Index("ONLINE"): {
            // Without a data item the statement is accepted. Otherwise only three data kinds pass,
            // and the rest give kTypeMismatch.
            if (AtStatementEnd(c))
                return 0;
            int word = 0;
            std::uint32_t number = 0;
            if (const Code result = ParseDataItem(c, word, number))
                return result;
            constexpr int kCmu = 1, kEth = 2, kUsb = 3;
            return word == kCmu || word == kEth || word == kUsb ? 0 : code::kTypeMismatch;
        }
        case Index("P"):
            // P: a point number, "=" and a point value. S follows the same pattern with a shift.
            if (const Code result = ParsePointNumber(c))
                return result;
            if (const Code result = RequireChar(c, '='))
                return result;
            return ParsePointValue(c);
        case Index("S"):
            if (const Code result = ParseShiftNumber(c))
                return result;
            if (const Code result = RequireChar(c, '='))
                return result;
            return ParseShiftValue(c);
        case Index("PDEF"): {
            // PDEF starts with "(n)=expr" and "," plus a numeric expression. An optional third
            // part is either a P number, which ends the statement, or a numeric expression. An
            // optional fourth part must be P and a number. For example, "(1)=1,2,P3" ends at P3,
            // while "(1)=1,2,3,P4" uses all four parts.
            if (const Code result = indexed())
                return result;
            if (const Code result = RequireChar(c, ','))
                return result;
            if (const Code result = numeric())
                return result;
            if (MatchComma(c)) {
                Cursor k = c;
                SkipSpaces(k);
                if (k.Peek() == 'P' && (IsDigit(k.Peek(1)) || k.Peek(1) == '[')) {
                    k.Advance(1);
                    c = k;
                    return ParsePointNumber(c);
                }
                if (const Code result = numeric())
                    return result;
            }
            if (!MatchComma(c))
                return 0;
            SkipSpaces(c);
            if (!MatchChar(c, 'P'))
                return code::kSyntaxError;
            return ParsePointNumber(c);
        }
        case Index("PMOVE"):
            return CheckPalletMove(c);
        case Index("PUSH"):
            return withOptions(robotThen([&] { return ParseAxisList(c, 1, 1); }), kPush);
        case Index("RELRES"):
            return numeric();
        case Index("RESET"): {
            Cursor k = c;
            SkipSpaces(k);
            // RESET TCOUNTER ends the statement; otherwise RESET takes an I/O target.
            if (MatchKeywordRun(k, "TCOUNTER")) {
                c = k;
                return 0;
            }
            return ParseIOTarget(c);
        }
        case Index("SEND"): {
            int word = 0;
            std::uint32_t number = 0;
            if (const Code result = ParseDataItem(c, word, number))
                return result;
            SkipSpaces(c);
            // SEND needs two data items joined by TO; their kinds are not checked here.
            if (!MatchKeywordRun(c, "TO"))
                return code::kSyntaxError;
            return ParseDataItem(c, word, number);
        }
        case Index("SET"):
            if (const Code result = ParseIOTarget(c))
                return result;
            return MatchComma(c) ? numeric() : 0;
        case Index("SETGEP"): {
            if (const Code result = numeric())
                return result;
            if (const Code result = RequireChar(c, ','))
                return result;
            if (const Code result = numeric())
                return result;
            if (!MatchComma(c))
                return 0;
            Cursor k = c;
            SkipSpaces(k);
            if (k.Peek() == '"') {
                // An optional string is recognised only by a leading double quote.
                if (const Code result = ParseTypedExpression(c, ValueType::kString))
                    return result;
                if (!MatchComma(c))
                    return 0;
            }
            // After the first two numbers and the optional string, up to three numeric expressions
            // may follow. A comma after the third returns kSyntaxError, so ",3,4,5" passes and
            // ",3,4,5,6" fails.
            for (int n = 0;; ++n) {
                if (n == 3)
                    return code::kSyntaxError;
                if (const Code result = numeric())
                    return result;
                if (!MatchComma(c))
                    return 0;
            }
        }
        case Index("SGI"):
        case Index("SGR"):
            if (const Code result = ParseSgIndex(c))
                return result;
            if (const Code result = RequireChar(c, '='))
                return result;
            return numeric();
        case Index("SHIFT"): {
            if (const Code result = ParseRobot(c))
                return result;
            SkipSpaces(c);
            // SHIFT takes the robot part, then either OFF or S with a shift number.
            if (MatchKeywordRun(c, "OFF"))
                return 0;
            if (!MatchChar(c, 'S'))
                return code::kSyntaxError;
            return ParseShiftNumber(c);
        }
        case Index("SOD"):
        case Index("SOW"):
            return indexed();
        case Index("START"): {
            bool found = false;
            if (const Code result = ParseProgram(c, found))
                return result;
            if (!found)
                return code::kSyntaxError;
            // The program is required. After a comma, if no task follows, a numeric expression
            // ends the statement; with a task, one more numeric expression may follow after a
            // comma.
            if (!MatchComma(c))
                return 0;
            if (const Code result = ParseTask(c, found))
                return result;
            if (!found)
                return numeric();
            return MatchComma(c) ? numeric() : 0;
        }
        default:
            // A keyword from the table without a case above is a syntax error.
            return code::kSyntaxError;
    }
}

}  // namespace grammex
