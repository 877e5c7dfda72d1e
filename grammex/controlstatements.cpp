// Control statements: the words of keyword table 11.

#include "datastore.h"
#include "expression.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "linechecker.h"

namespace grammex {
namespace {

// Runs at compile time only; each constant below is the word's position in the control-statement
// table, which serves both as switch label and as the control code emitted by default.
consteval int Index(std::string_view word) {
    return KeywordIndex(KeywordId(KeywordTableId::kControlStatements, word));
}

constexpr int kCall = Index("CALL");
constexpr int kCase = Index("CASE");
constexpr int kDef = Index("DEF");
constexpr int kDelay = Index("DELAY");
constexpr int kDim = Index("DIM");
constexpr int kElse = Index("ELSE");
constexpr int kElseIf = Index("ELSEIF");
constexpr int kEnd = Index("END");
constexpr int kEndIf = Index("ENDIF");
constexpr int kExit = Index("EXIT");
constexpr int kExitTask = Index("EXITTASK");
constexpr int kFor = Index("FOR");
constexpr int kGo = Index("GO");
constexpr int kGosub = Index("GOSUB");
constexpr int kGoto = Index("GOTO");
constexpr int kHalt = Index("HALT");
constexpr int kHaltAll = Index("HALTALL");
constexpr int kHold = Index("HOLD");
constexpr int kHoldAll = Index("HOLDALL");
constexpr int kIf = Index("IF");
constexpr int kInput = Index("INPUT");
constexpr int kNext = Index("NEXT");
constexpr int kOn = Index("ON");
constexpr int kOut = Index("OUT");
constexpr int kPath = Index("PATH");
constexpr int kPrint = Index("PRINT");
constexpr int kRem = Index("REM");
constexpr int kResume = Index("RESUME");
constexpr int kReturn = Index("RETURN");
constexpr int kSelect = Index("SELECT");
constexpr int kShared = Index("SHARED");
constexpr int kSub = Index("SUB");
constexpr int kSuspend = Index("SUSPEND");
constexpr int kSwi = Index("SWI");
constexpr int kThen = Index("THEN");
constexpr int kWait = Index("WAIT");
constexpr int kWend = Index("WEND");
constexpr int kWhile = Index("WHILE");

// Control codes that are not the keyword's index.
constexpr int kCodeExitTask = 10;
// Emitted instead of IF's own index when THEN ends the line and a block IF opens.
constexpr int kCodeBlockIf = 19;
constexpr int kCodeEndSelect = 38;
constexpr int kCodeEndSub = 39;
// EXIT FOR, EXIT SUB and EXIT TASK share the keyword EXIT, so each form gets its own code; the
// one-word EXITTASK emits kCodeExitTask too.
constexpr int kCodeExitFor = 40;
constexpr int kCodeExitSub = 41;
constexpr int kCodeOnError = 42;
constexpr int kCodeOnGosub = 43;
constexpr int kCodeOnGoto = 44;

// Statements refused after THEN or ELSE of a one-line IF.
bool ForbiddenInIf(int index) {
    // A one-line branch gets kIllegalInsideIf for these from CheckControl before any of their
    // operands is read.
    switch (index) {
        case kCase:
        case kDef:
        case kDim:
        case kElse:
        case kElseIf:
        case kEnd:
        case kEndIf:
        case kFor:
        case kIf:
        case kNext:
        case kOn:
        case kSelect:
        case kShared:
        case kSub:
        case kWend:
        case kWhile:
            return true;
        default:
            return false;
    }
}

// Only integer and real count as numbers; strings, points and shifts do not.
bool IsNumber(ValueType t) {
    return t == ValueType::kInteger || t == ValueType::kReal;
}

// A bound is the highest index, so one dimension alone can pass this limit and still fail
// kMaxElements: DIM A(32767) needs 32768 elements and returns kMemoryFull.
constexpr std::uint32_t kMaxBound = 32767;
constexpr std::size_t kMaxElements = 32767;
constexpr int kMaxDimensions = 3;

}  // namespace

// Inside a one-line IF a bare label means GOTO; a control keyword goes to CheckControl; anything
// else goes to DispatchStatement.
Code LineChecker::CheckStatement(Cursor& c, bool inIf) {
    // The reference is parsed as a plain jump, and GOTO's control code is emitted as if the
    // keyword had been written.
    if (inIf && c.Peek() == '*') {  // a label alone jumps there
        if (const Code result = ParseLabelReference(c, false))
            return result;
        EmitControl(kGoto);
        return 0;
    }
    // The lookup works on a copy, so the cursor stays at the word when it is no control keyword
    // and DispatchStatement reads it from there.
    Cursor k = c;
    std::int32_t id = 0;
    if (LookupKeyword(k, KeywordTableId::kControlStatements, id) == 0) {
        c = k;
        return CheckControl(c, KeywordIndex(id), inIf);
    }
    return DispatchStatement(c);
}

// Returns 0 or an error code; cases that break without error emit the keyword's index at the end,
// while cases that return directly emit their own code or none.
Code LineChecker::CheckControl(Cursor& c, int index, bool inIf) {
    // The forbidden test comes first, so FOR after THEN fails without its operands being read.
    if (inIf && ForbiddenInIf(index))
        return code::kIllegalInsideIf;
    // Emits the given code and reports success; used for codes that differ from the keyword index
    // and for the common tail.
    const auto done = [this](int control) {
        EmitControl(control);
        return Code(0);
    };
    Code result = 0;
    switch (index) {
        case kCall:
            result = CheckCall(c);
            break;
        // CASE needs a blank, then either ELSE or a first value; each further value follows a
        // comma. CASE 1, 2, "A" checks three values and emits CASE's index.
        case kCase:
            if (!RequireBlank(c))
                return code::kSyntaxError;
            if (!MatchKeywordRun(c, "ELSE"))
                result = CheckSelectValue(c);
            while (!result) {
                Cursor k = c;
                SkipSpaces(k);
                // The comma is tested on a copy, so the cursor stays right after the last value
                // when no comma follows.
                if (!MatchChar(k, ','))
                    break;
                c = k;
                result = CheckSelectValue(c);
            }
            break;
        case kDef:
            return CheckDef(c);
        case kDelay:
        case kWhile:
            result = ParseNumericExpression(c);
            break;
        case kDim:
            return CheckDim(c);
        // These take no operand and fall through to emit their own index.
        case kElse:
        case kEndIf:
        case kReturn:
        case kWend:
            break;
        case kExitTask:
            return done(kCodeExitTask);
        // ELSEIF needs a numeric condition followed by THEN; nothing after THEN is read here, and
        // ELSEIF's own index is emitted.
        case kElseIf:
            if ((result = ParseNumericExpression(c)) != 0)
                return result;
            SkipSpaces(c);
            if (!MatchKeywordRun(c, "THEN"))
                return code::kSyntaxError;
            break;
        // END alone is a syntax error; only END SELECT and END SUB pass. END SUB emits its code
        // but returns the non-zero kEndSubPassed, which the caller reads.
        case kEnd:
            SkipSpaces(c);
            if (MatchKeywordRun(c, "SELECT"))
                return done(kCodeEndSelect);
            if (MatchKeywordRun(c, "SUB")) {
                EmitControl(kCodeEndSub);
                return code::kEndSubPassed;
            }
            return code::kSyntaxError;
        // EXIT must name what it leaves: FOR, SUB or TASK; anything else is a syntax error.
        case kExit:
            SkipSpaces(c);
            if (MatchKeywordRun(c, "FOR"))
                return done(kCodeExitFor);
            if (MatchKeywordRun(c, "SUB"))
                return done(kCodeExitSub);
            if (MatchKeywordRun(c, "TASK"))
                return done(kCodeExitTask);
            return code::kSyntaxError;
        case kFor:
            result = CheckFor(c);
            break;
        // With the cursor past TO or SUB, the recursive call parses the label and emits GOTO's or
        // GOSUB's index, never GO's.
        case kGo:
            if (!RequireBlank(c))
                return code::kSyntaxError;
            if (MatchKeywordRun(c, "TO"))
                return CheckControl(c, kGoto, false);
            if (MatchKeywordRun(c, "SUB"))
                return CheckControl(c, kGosub, false);
            return code::kSyntaxError;
        case kGosub:
        case kGoto:
            // The second argument tells ParseLabelReference whether the jump is a GOSUB.
            result = ParseLabelReference(c, index == kGosub);
            break;
        case kHalt:
        case kHaltAll:
        case kHold:
        case kHoldAll:
            // The value is optional: a missing one leaves the type kNone and passes, while a point
            // or shift is a type mismatch.
            result = CheckOptionalValue(c);
            break;
        case kIf:
            return CheckIf(c);
        case kInput:
            result = CheckInput(c);
            break;
        case kNext:
            result = CheckNext(c);
            break;
        case kOn:
            return CheckOn(c);
        // OUT takes an I/O target and, only after a comma, a numeric value.
        case kOut:
            if ((result = ParseIOTarget(c)) != 0)
                return result;
            {
                Cursor k = c;
                SkipSpaces(k);
                if (MatchChar(k, ',')) {
                    c = k;
                    result = ParseNumericExpression(c);
                }
            }
            break;
        case kPath:
            return CheckPath(c);
        case kPrint:
            result = CheckPrint(c);
            break;
        // REM consumes the rest of the line and emits nothing.
        case kRem:
            c.MoveToLineEnd();
            return 0;
        // RESUME NEXT moves the cursor past NEXT; a following '*' is read as a label starting from
        // c; anything else leaves c where it was and RESUME stands alone.
        case kResume: {
            Cursor k = c;
            SkipSpaces(k);
            if (MatchKeywordRun(k, "NEXT"))
                c = k;
            else if (k.Peek() == '*')
                result = ParseLabelReference(c, false);
            break;
        }
        // The CASE word after SELECT is optional, since the match result is ignored; one numeric
        // or string value must follow.
        case kSelect:
            if (!RequireBlank(c))
                return code::kSyntaxError;
            MatchKeywordRun(c, "CASE");
            result = CheckSelectValue(c);
            break;
        case kShared:
            return CheckShared(c);
        case kSub:
            return CheckSub(c);
        case kSuspend:
            result = ParseTaskOrProgram(c);
            break;
        // ParseProgram may succeed without finding a program; SWI requires one, so that outcome
        // becomes a syntax error here.
        case kSwi: {
            bool found = false;
            result = ParseProgram(c, found);
            if (!result && !found)
                result = code::kSyntaxError;
            break;
        }
        // THEN outside an IF is refused as an identifier error, not as a syntax error.
        case kThen:
            return code::kIllegalIdentifier;
        case kWait:
            result = CheckWait(c);
            break;
        // A keyword of the table with no case here is a syntax error.
        default:
            return code::kSyntaxError;
    }
    // Reached only by cases that break; success emits the keyword's own index.
    if (result)
        return result;
    return done(index);
}

// A condition and THEN are required; a one-line IF emits 4, then checks the THEN branch and an
// optional ELSE branch each as one statement with inIf true. IF itself emits no index through
// CheckControl.
Code LineChecker::CheckIf(Cursor& c) {
    if (const Code result = ParseNumericExpression(c))
        return result;
    SkipSpaces(c);
    if (!MatchKeywordRun(c, "THEN"))
        return code::kSyntaxError;
    // THEN at the very end of the line opens a block IF, emitting kCodeBlockIf instead of a
    // branch.
    if (CheckLineEnd(c)) {
        EmitControl(kCodeBlockIf);
        return 0;
    }
    if (!RequireBlank(c))
        return code::kSyntaxError;
    Emit(4);
    if (const Code result = CheckIfBranch(c))
        return result;
    // ELSE is looked for on a copy, so a line without it keeps the cursor just after the THEN
    // branch.
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchKeywordRun(k, "ELSE"))
        return 0;
    c = k;
    if (!RequireBlank(c))
        return code::kSyntaxError;
    return CheckIfBranch(c);
}

// Any other result, zero or an error, passes through unchanged.
Code LineChecker::CheckIfBranch(Cursor& c) {
    const Code result = CheckStatement(c, true);
    // A procedure's end inside an IF is no statement of its own.
    return result == code::kEndSubPassed || result == code::kSubPassed ? code::kSyntaxError
                                                                       : result;
}

// Any expression type passes except point and shift; an absent expression passes too.
Code LineChecker::CheckOptionalValue(Cursor& c) {
    ValueType type = ValueType::kNone;
    if (const Code result = ParseExpression(c, type))
        return result;
    if (type == ValueType::kPoint || type == ValueType::kShift)
        return code::kTypeMismatch;
    return 0;
}

// Used by CASE, SELECT and CALL: the value must exist and be a number or a string; an empty one is
// a syntax error, any other type a mismatch.
Code LineChecker::CheckSelectValue(Cursor& c) {
    ValueType type = ValueType::kNone;
    if (const Code result = ParseExpression(c, type))
        return result;
    if (type == ValueType::kNone)
        return code::kSyntaxError;
    if (!IsNumber(type) && type != ValueType::kString)
        return code::kTypeMismatch;
    return 0;
}

Code LineChecker::CheckDef(Cursor& c) {
    SkipSpaces(c);
    std::string_view name;
    // A zero return from ScanUserFunctionName means no name was found.
    if (ScanUserFunctionName(c, name) == 0)
        return code::kSyntaxError;
    // The rest of the line is the definition; a call checks it.
    IdEntry entry;
    entry.name = name;
    entry.kind = IdKind::kUserFunction;
    entry.line = lineNumber_;
    entry.definition = c.Rest();
    c.MoveToLineEnd();
    // On a recheck, a function already recorded from this same line is not added again, so a
    // second pass over the line adds no second entry.
    if (rechecking_) {
        const IdEntry* existing = FindRoutine(name, IdKind::kUserFunction);
        if (existing && existing->line == lineNumber_)
            return 0;
    }
    return ModuleTable().Add(entry);
}

// Each comma-separated entry is checked in turn; the first failing entry ends DIM with its code.
Code LineChecker::CheckDim(Cursor& c) {
    for (;;) {
        if (const Code result = CheckDimEntry(c))
            return result;
        SkipSpaces(c);
        if (!MatchChar(c, ','))
            return 0;
    }
}

Code LineChecker::CheckDimEntry(Cursor& c) {
    SkipSpaces(c);
    const Cursor start = c;
    // The FN_ and PA_ prefixes are refused before any scan, each with its own code.
    if (c.Rest().starts_with("FN_"))
        return code::kIllegalIdentifier;
    if (c.Rest().starts_with("PA_"))
        return code::kIdentifierExists;
    Identifier id;
    if (ScanIdentifier(c, id) != 0)
        return code::kSyntaxError;
    // Only a name without a type suffix can clash with a point name or an I/O name;
    // LookupPointName returns 0 when the name is found, and either clash is kIdentifierExists.
    if (id.suffix == '\0') {
        int point = 0;
        if (context_->store.LookupPointName(id.name, point) == 0 ||
            context_->ioNames.FindName(id.name) != IONameTable::kNoField)
            return code::kIdentifierExists;
    }
    if (IsReservedWord(start))
        return code::kIdentifierExists;
    // A DIM entry must have subscripts; a plain variable name is refused.
    if (!id.array)
        return code::kIllegalVariable;

    SkipSpaces(c);
    // Skips the opening parenthesis that id.array shows to follow the name.
    c.Advance(1);  // "("
    IdEntry entry;
    entry.name = id.Significant();
    entry.kind = IdKind::kArray;
    entry.suffix = id.suffix;
    // Each bound is the highest index: DIM A(2,3) gives bounds 2 and 3 and 3 * 4 = 12 elements.
    std::size_t elements = 1;
    for (;;) {
        SkipSpaces(c);
        std::uint32_t bound = 0;
        if (ParseDecimal(c, bound) == 0)
            return code::kSubscriptMismatch;
        // The count is tested after a bound parses, so in DIM A(1,1,1,X) the fourth subscript
        // gives kSubscriptMismatch, not kTooManyDimensions.
        if (entry.dims == kMaxDimensions)
            return code::kTooManyDimensions;
        if (bound > kMaxBound)
            return code::kSubscriptOutOfRange;
        entry.bounds[entry.dims++] = std::uint16_t(bound);
        elements *= bound + 1;
        SkipSpaces(c);
        if (MatchChar(c, ')'))
            break;
        if (!MatchChar(c, ','))
            return code::kSubscriptMismatch;
    }

    // Inside a procedure the array goes to the program table and only entries from the procedure
    // mark on count as duplicates; outside, the whole global table is searched.
    IdentifierTable& table = inProcedure_ ? program_ : global_;
    const int from = inProcedure_ ? procedureMark_.count : 0;
    if (table.Find(entry.name, IdKind::kArray, entry.suffix, from))
        return code::kDuplicatedVariable;
    // A procedure may declare an array that also exists globally only with the same dimension
    // count and the same bounds.
    if (inProcedure_) {
        const IdEntry* global = global_.Find(entry.name, IdKind::kArray, entry.suffix);
        if (global && (global->dims != entry.dims ||
                       !std::equal(entry.bounds, entry.bounds + entry.dims, global->bounds)))
            return code::kSubscriptMismatch;
    }
    // The size limit is tested after the name checks, so a duplicate is reported before
    // kMemoryFull.
    if (elements > kMaxElements)
        return code::kMemoryFull;
    // 8 is emitted before the entry is added, so it is emitted even if Add then fails.
    Emit(8);
    return table.Add(entry, elements);
}

// Adds the procedure to the module table, opens the procedure scope if none is open, adds each
// parameter to the program table, and returns kSubPassed instead of 0.
Code LineChecker::CheckSub(Cursor& c) {
    SkipSpaces(c);
    std::string_view name;
    if (ScanLabel(c, name) == 0)
        return code::kSyntaxError;
    // A procedure name already known is refused before anything is added.
    if (FindRoutine(name, IdKind::kProcedure))
        return code::kDuplicatedLabel;
    IdEntry procedure;
    procedure.name = name;
    procedure.kind = IdKind::kProcedure;
    procedure.line = lineNumber_;
    if (const Code result = ModuleTable().Add(procedure))
        return result;

    // The mark and line are set only when no procedure is open; with one open they keep their
    // earlier values, and every duplicate test below starts from that mark.
    if (!inProcedure_) {
        inProcedure_ = true;
        procedureMark_ = program_.CurrentMark();
        procedureLine_ = lineNumber_;
    }
    Cursor k = c;
    SkipSpaces(k);
    if (MatchChar(k, '(')) {
        c = k;
        for (;;) {
            IdEntry parameter;
            if (const Code result = ScanListedName(c, parameter))
                return result;
            // Only entries from the procedure mark on are searched, so a name used before the
            // procedure does not clash with a parameter.
            if (program_.Find(parameter.name, parameter.kind, parameter.suffix,
                              procedureMark_.count))
                return code::kDuplicatedVariable;
            if (const Code result = program_.Add(parameter))
                return result;
            SkipSpaces(c);
            if (MatchChar(c, ')'))
                break;
            if (!MatchChar(c, ','))
                return code::kSyntaxError;
        }
    }
    // SUB emits its own index and returns kSubPassed, a non-zero code that CheckIfBranch turns
    // into a syntax error.
    EmitControl(kSub);
    return code::kSubPassed;
}

// One name of a SUB parameter list or a SHARED list: an identifier that is
// no keyword, with "()" after it for a whole array.
Code LineChecker::ScanListedName(Cursor& c, IdEntry& entry) {
    SkipSpaces(c);
    const Cursor start = c;
    Identifier id;
    if (ScanIdentifier(c, id) != 0)
        return code::kSyntaxError;
    // The keyword test reads from the start position after the scan succeeded, so a keyword fails
    // as kIllegalIdentifier rather than as a syntax error.
    if (IsKeywordName(start))
        return code::kIllegalIdentifier;
    entry.name = id.Significant();
    entry.suffix = id.suffix;
    entry.kind = IdKind::kVariable;
    if (id.array) {
        SkipSpaces(c);
        // Skips the opening parenthesis; only an empty pair, as in A(), is accepted, and the entry
        // becomes an array.
        c.Advance(1);
        SkipSpaces(c);
        if (!MatchChar(c, ')'))
            return code::kSyntaxError;
        entry.kind = IdKind::kArray;
    }
    return 0;
}

// Allowed only inside a procedure; each name is added to the program table, and a shared array
// copies the global entry with its dimensions and bounds when one exists.
Code LineChecker::CheckShared(Cursor& c) {
    if (!inProcedure_)
        return code::kIllegalOutsideProcedure;
    for (;;) {
        IdEntry shared;
        if (const Code result = ScanListedName(c, shared))
            return result;
        if (shared.kind == IdKind::kArray) {
            if (const IdEntry* global = global_.Find(shared.name, IdKind::kArray, shared.suffix))
                shared = *global;
        }
        if (program_.Find(shared.name, shared.kind, shared.suffix, procedureMark_.count))
            return code::kDuplicatedVariable;
        if (const Code result = program_.Add(shared))
            return result;
        SkipSpaces(c);
        if (!MatchChar(c, ','))
            return 0;
    }
}

// The procedure must already be known; each argument may carry REF and is either a whole array
// written A() or a number or string value.
Code LineChecker::CheckCall(Cursor& c) {
    SkipSpaces(c);
    std::string_view name;
    if (ScanLabel(c, name) == 0)
        return code::kSyntaxError;
    if (!FindRoutine(name, IdKind::kProcedure))
        return code::kUndefinedLabel;
    // The operand is emitted once the name is known, before any argument is checked.
    EmitOperand();
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchChar(k, '('))
        return 0;
    c = k;
    for (;;) {
        SkipSpaces(c);
        // REF must be followed by a blank; without REF the blank test is skipped.
        if (MatchKeywordRun(c, "REF") && !RequireBlank(c))
            return code::kSyntaxError;
        // A whole array: its name and "()".
        Cursor a = c;
        Identifier id;
        bool whole = false;
        if (ScanIdentifier(a, id) == 0 && id.array) {
            SkipSpaces(a);
            a.Advance(1);
            SkipSpaces(a);
            whole = MatchChar(a, ')');
        }
        if (whole) {
            ValueType type = ValueType::kNone;
            if (const Code result = ParseVariable(c, type, true))
                return result;
        } else if (const Code result = CheckSelectValue(c)) {
            return result;
        }
        SkipSpaces(c);
        // A closing parenthesis ends the list; any separator other than a comma is a syntax error.
        if (MatchChar(c, ')'))
            return 0;
        if (!MatchChar(c, ','))
            return code::kSyntaxError;
    }
}

// The loop variable must be numeric; start and end values are numeric expressions, and STEP with
// its expression is optional.
Code LineChecker::CheckFor(Cursor& c) {
    SkipSpaces(c);
    const char* name = c.Position();
    ValueType type = ValueType::kNone;
    if (const Code result = ParseVariable(c, type))
        return result;
    if (!IsNumber(type))
        return code::kTypeMismatch;
    // The view spans the source text of the variable, from its first character to where
    // ParseVariable stopped.
    controlVariable_ = std::string_view(name, std::size_t(c.Position() - name));
    SkipSpaces(c);
    if (!MatchChar(c, '='))
        return code::kSyntaxError;
    if (const Code result = ParseNumericExpression(c))
        return result;
    SkipSpaces(c);
    if (!MatchKeywordRun(c, "TO"))
        return code::kSyntaxError;
    if (const Code result = ParseNumericExpression(c))
        return result;
    // Without STEP the cursor stays right after the end value.
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchKeywordRun(k, "STEP"))
        return 0;
    c = k;
    return ParseNumericExpression(c);
}

// NEXT with no letter after it takes no variable and leaves controlVariable_ untouched.
Code LineChecker::CheckNext(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (!IsLetter(k.Peek()))
        return 0;
    c = k;
    const char* name = c.Position();
    ValueType type = ValueType::kNone;
    if (const Code result = ParseVariable(c, type))
        return result;
    if (!IsNumber(type))
        return code::kTypeMismatch;
    controlVariable_ = std::string_view(name, std::size_t(c.Position() - name));
    return 0;
}

Code LineChecker::CheckOn(Cursor& c) {
    SkipSpaces(c);
    // GOTO, GOSUB, GO TO and GO SUB; gosub tells which.
    const auto jump = [&c](bool& gosub) {
        SkipSpaces(c);
        if (MatchKeywordRun(c, "GOTO")) {
            gosub = false;
            return true;
        }
        if (MatchKeywordRun(c, "GOSUB")) {
            gosub = true;
            return true;
        }
        // After GO, anything but TO or SUB fails the jump word.
        if (!MatchKeywordRun(c, "GO"))
            return false;
        SkipSpaces(c);
        if (MatchKeywordRun(c, "TO")) {
            gosub = false;
            return true;
        }
        gosub = MatchKeywordRun(c, "SUB");
        return gosub;
    };

    bool gosub = false;
    // ON ERROR allows only the GOTO forms; GOSUB after it is a syntax error.
    if (MatchKeywordRun(c, "ERROR")) {
        if (!jump(gosub) || gosub)
            return code::kSyntaxError;
        SkipSpaces(c);
        // A literal 0 in place of a label is accepted and parses no reference.
        if (!MatchChar(c, '0')) {
            if (const Code result = ParseLabelReference(c, true))
                return result;
        }
        EmitControl(kCodeOnError);
        return 0;
    }
    if (const Code result = ParseNumericExpression(c))
        return result;
    if (!jump(gosub))
        return code::kSyntaxError;
    // At least one label is required; each comma adds another.
    for (;;) {
        if (const Code result = ParseLabelReference(c, true))
            return result;
        SkipSpaces(c);
        if (!MatchChar(c, ','))
            break;
    }
    // The emitted code depends on the jump word, not on ON's index.
    EmitControl(gosub ? kCodeOnGosub : kCodeOnGoto);
    return 0;
}

// An optional prompt string comes first; then each comma-separated target is a P or S number, an
// SGI or SGR index or a variable, and each emits an operand.
Code LineChecker::CheckInput(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    std::string_view prompt;
    // A prompt is taken only when a comma or semicolon follows it; a string without one is a
    // syntax error.
    if (ScanString(k, prompt) == 0) {
        SkipSpaces(k);
        if (!MatchChar(k, ',') && !MatchChar(k, ';'))
            return code::kSyntaxError;
        c = k;
    }
    for (;;) {
        SkipSpaces(c);
        Cursor w = c;
        std::int32_t id = 0;
        // Functions are looked up on the copy w, so a word that is no usable function is still
        // read as a variable from c.
        const bool function = LookupKeyword(w, KeywordTableId::kFunctions, id) == 0;
        const std::string_view word =
            function ? KeywordTable(KeywordTableId::kFunctions)[KeywordIndex(id)].word : "";
        Code result = 0;
        // P and S count as targets only when a digit or '[' follows; otherwise they fall to the
        // variable branch reading from c.
        if (function && (word == "P" || word == "S") && (IsDigit(w.Peek()) || w.Peek() == '[')) {
            c = w;
            result = word == "P" ? ParsePointNumber(c) : ParseShiftNumber(c);
        } else if (function && (word == "SGI" || word == "SGR")) {
            c = w;
            result = ParseSgIndex(c);
        } else if (IsLetter(c.Peek())) {
            ValueType type = ValueType::kNone;
            result = ParseVariable(c, type);
        } else {
            result = code::kSyntaxError;
        }
        if (result)
            return result;
        EmitOperand();
        SkipSpaces(c);
        if (!MatchChar(c, ','))
            return 0;
    }
}

Code LineChecker::CheckPrint(Cursor& c) {
    if (!RequireBlank(c))
        return code::kSyntaxError;
    for (bool first = true;; first = false) {
        ValueType type = ValueType::kNone;
        if (const Code result = ParseExpression(c, type))
            return result;
        if (type == ValueType::kNone)
            return first ? code::kSyntaxError : 0;  // a trailing "," or ";" is allowed
        // Items are separated by a comma or a semicolon; anything else ends PRINT with the cursor
        // before it.
        Cursor k = c;
        SkipSpaces(k);
        if (!MatchChar(k, ',') && !MatchChar(k, ';'))
            return 0;
        c = k;
    }
}

// Without ARM, WAIT takes a numeric expression and an optional second one after a comma; with ARM,
// a robot and an optional parenthesised list.
Code LineChecker::CheckWait(Cursor& c) {
    Cursor k = c;
    SkipSpaces(k);
    if (!MatchKeywordRun(k, "ARM")) {
        if (const Code result = ParseNumericExpression(c))
            return result;
        k = c;
        SkipSpaces(k);
        if (!MatchChar(k, ','))
            return 0;
        c = k;
        return ParseNumericExpression(c);
    }
    c = k;
    if (const Code result = ParseRobot(c))
        return result;
    k = c;
    SkipSpaces(k);
    // The list is read only when '(' follows the robot, and ParseNumericList is given 1 and 6.
    if (k.Peek() != '(')
        return 0;
    int count = 0;
    return ParseNumericList(c, 1, 6, count);
}

}  // namespace grammex
