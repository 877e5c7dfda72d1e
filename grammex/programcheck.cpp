/*
 * Checks the program held in the data store, line by line, and reports each faulty line through
 * ReportError. A module named "SEQUENCE" is checked with CheckSequenceLine. Otherwise a "COMMON"
 * module is checked before the program module, unless the program is itself named "COMMON".
 * CheckModule sends each line through CheckLine, and lines that fail only on an undefined label or
 * user function are deferred and checked again when a procedure ends and at the module's end.
 * CheckBlocks matches the control code that CheckLine leaves in lastControl_ against a stack of
 * open blocks, and the count of open FORs shrinks the code space allowed to each line. A kStop
 * from ReportError ends the whole check.
 */
#include "programcheck.h"

#include "datastore.h"
#include "grammexcontext.h"
#include "linechecker.h"
#include "sequencecheck.h"

namespace grammex {
namespace {

// Control codes the block check reacts to.
namespace control {
// Values CheckLine leaves in lastControl_; CheckBlocks switches on them.
constexpr int kCase = 1;
constexpr int kElse = 5;
constexpr int kElseIf = 6;
constexpr int kEndIf = 8;
constexpr int kFor = 11;
constexpr int kBlockIf = 19;
constexpr int kNext = 21;
constexpr int kSelect = 29;
constexpr int kSub = 31;
constexpr int kWend = 36;
constexpr int kWhile = 37;
constexpr int kEndSelect = 38;
constexpr int kEndSub = 39;
constexpr int kExitFor = 40;
constexpr int kExitSub = 41;
}  // namespace control

// Each open FOR keeps its loop variable's reference in the line's code
// buffer until its NEXT.
constexpr std::size_t kForFrameBytes = 8;

// kSubPassed and kEndSubPassed are signals from the statement check, not findings: CheckLine lets
// them through and RecheckDeferred never reports them.
bool IsInternal(Code result) {
    return result == code::kSubPassed || result == code::kEndSubPassed;
}

// The checker is large (its identifier tables): it lives here, once for the
// process, like the other work areas; calls take turns (grammex.cpp).
LineChecker g_checker;

}  // namespace

// Uses the single process-wide checker, so two checks may not run at once.
Code CheckProgram(GrammexContext& context) {
    return g_checker.CheckProgram(context);
}

// All three identifier tables are cleared first. If there is no program module, nothing is checked
// and 0 is returned.
Code LineChecker::CheckProgram(GrammexContext& context) {
    context_ = &context;
    global_.Clear();
    common_.Clear();
    program_.Clear();
    const DataStore& store = context.store;
    if (!store.HasModule(DataStore::kProgramModule))
        return 0;

    const std::string_view name = store.ModuleName(DataStore::kProgramModule);
    // Sequence lines are checked only one by one against the I/O names, with no block, label or
    // deferral handling.
    if (name == "SEQUENCE") {
        DataStore::ModuleLines lines = store.Lines(DataStore::kProgramModule);
        std::string_view line;
        while (lines.Next(line)) {
            const Code result = CheckSequenceLine(line, context.ioNames);
            if (result && ReportError(context, kGrammexKindProgramLine, lines.LineNumber(),
                                      result) == code::kStop)
                return code::kStop;
        }
        return 0;
    }

    const int common = store.FindModule("COMMON");
    if (name != "COMMON" && common != DataStore::kNoModule &&
        CheckModule(common, kGrammexKindCommonLine) == code::kStop)
        return code::kStop;
    // Findings have already been reported, so only kStop is passed on; any other result of
    // CheckModule ends as 0.
    return CheckModule(DataStore::kProgramModule, kGrammexKindProgramLine) == code::kStop
               ? code::kStop
               : 0;
}

Code LineChecker::Report(int line, Code result) {
    return ReportError(*context_, moduleKind_, line, result);
}

// Per-module state is reset here, so blocks, FOR counts and deferred lines never carry over from
// COMMON to the program.
Code LineChecker::CheckModule(int module, int kind) {
    moduleKind_ = kind;
    program_.Clear();
    blockCount_ = 0;
    openFors_ = 0;
    deferredCount_ = 0;
    inProcedure_ = false;
    rechecking_ = false;

    DataStore::ModuleLines lines = context_->store.Lines(module);
    std::string_view line;
    while (lines.Next(line)) {
        lineNumber_ = lines.LineNumber();
        Code result = CheckLine(line);
        // A forward reference may be defined further down, so the line is kept and checked again
        // later. If the deferral list is full, kTooManyIdentifiers is reported and the module
        // check ends.
        if (result == code::kUndefinedLabel || result == code::kUndefinedUserFunction) {
            if (deferredCount_ >= kMaxDeferred) {
                const Code stop = Report(lineNumber_, code::kTooManyIdentifiers);
                return stop ? stop : code::kTooManyIdentifiers;
            }
            deferred_[deferredCount_++] = {lineNumber_, line};
            continue;
        }
        // At the end of a procedure, deferred lines from the procedure's first line on are checked
        // again while its labels still exist. program_ is then cut back to procedureMark_, so
        // those labels vanish.
        if (result == code::kEndSubPassed) {
            if (inProcedure_) {
                // The re-check checks other lines: keep this line's control unit.
                const int control = lastControl_;
                if (RecheckDeferred(procedureLine_) == code::kStop)
                    return code::kStop;
                // RecheckDeferred runs CheckLine, which resets lastControl_, so the END SUB's code
                // is restored here to let CheckBlocks close the SUB block.
                lastControl_ = control;
                program_.DropTo(procedureMark_);
                inProcedure_ = false;
            }
            result = 0;
        }
        // kSubPassed also goes to CheckBlocks, which opens the SUB block.
        if (result == 0 || result == code::kSubPassed)
            result = CheckBlocks();
        if (result && Report(lineNumber_, result) == code::kStop)
            return code::kStop;
    }

    // Each block left open is reported at the line that opened it. The table is indexed by
    // int(BlockKind), so its order must follow the enum's values.
    for (int i = 0; i < blockCount_; ++i) {
        static constexpr Code kUnclosed[] = {code::kForWithoutNext, code::kIfWithoutEndif,
                                             code::kSelectWithoutEndSelect, code::kSubWithoutEndSub,
                                             code::kWhileWithoutWend};
        if (Report(blocks_[i].line, kUnclosed[int(blocks_[i].kind)]) == code::kStop)
            return code::kStop;
    }
    // Every line still deferred is checked again, also those before a block
    // left open: none of them may pass unreported.
    return RecheckDeferred(1);
}

Code LineChecker::RecheckDeferred(int from) {
    rechecking_ = true;
    int kept = 0;
    Code status = 0;
    for (int i = 0; i < deferredCount_; ++i) {
        const DeferredLine entry = deferred_[i];
        if (entry.number < from || status == code::kStop) {
            deferred_[kept++] = entry;
            continue;
        }
        lineNumber_ = entry.number;
        const Code result = CheckLine(entry.text);
        if (result && !IsInternal(result))
            status = Report(entry.number, result);
    }
    deferredCount_ = kept;
    rechecking_ = false;
    return status;
}

// Per-line state is reset. Each open FOR takes 8 bytes from the line's code space, so with two
// open FORs the limit is kCodeBufferBytes - 16.
Code LineChecker::CheckLine(std::string_view line) {
    Cursor c(line);
    codeBytes_ = 0;
    codeLimit_ = kCodeBufferBytes - kForFrameBytes * std::size_t(openFors_);
    overflow_ = false;
    lastControl_ = -1;
    controlVariable_ = {};
    depth_ = 0;
    expansionCount_ = 0;

    SkipSpaces(c);
    Code result = 0;
    // A line may start with "*label:". A label with nothing after it ends the line with 0 and
    // leaves lastControl_ at -1, so no block changes.
    if (c.Peek() == '*') {
        if ((result = DefineLabel(c)) != 0)
            return result;
        if (CheckLineEnd(c))
            return 0;
        SkipSpaces(c);
        result = CheckStatement(c, false);
    } else {
        // A blank line gives kCommandDoesNotExist, while a line that is only a "'" comment passes.
        if (c.AtLineEnd())
            return code::kCommandDoesNotExist;
        if (c.Peek() == '\'')
            return 0;
        result = CheckStatement(c, false);
    }
    // A statement that parsed still fails when text is left before the line end.
    if ((result == 0 || IsInternal(result)) && !CheckLineEnd(c))
        result = code::kSyntaxError;
    else if ((result & 0x80000000u) && !IsInternal(result))
        result = code::kSyntaxError;  // a scanner's own result is no finding
    // A code buffer overflow overrides every other result of the line.
    if (overflow_)
        result = code::kStackOverflow;
    return result;
}

// A "(" right after the name gives kTypeMismatch. Duplicates are searched in program_ and common_
// alike. Inside a procedure the label goes into program_, so it is removed at END SUB.
Code LineChecker::DefineLabel(Cursor& c) {
    std::string_view name;
    if (ScanLabel(c, name) == 0)
        return code::kSyntaxError;
    if (c.Peek() == '(')
        return code::kTypeMismatch;
    if (!MatchChar(c, ':'))
        return code::kSyntaxError;
    if (const IdEntry* existing = FindLabel(name, true)) {
        // A deferred line checked again meets its own label.
        if (rechecking_ && existing->line == lineNumber_)
            return 0;
        return code::kDuplicatedLabel;
    }
    IdEntry entry;
    entry.name = name;
    entry.kind = IdKind::kLabel;
    entry.line = lineNumber_;
    return (inProcedure_ ? program_ : ModuleTable()).Add(entry);
}

// program_ is searched first. common_ is searched only when the COMMON module is checked or the
// caller allows it.
const IdEntry* LineChecker::FindLabel(std::string_view name, bool allowCommon) const {
    if (const IdEntry* e = program_.Find(name, IdKind::kLabel))
        return e;
    if (moduleKind_ == kGrammexKindCommonLine || allowCommon)
        return common_.Find(name, IdKind::kLabel);
    return nullptr;
}

// Unlike labels, routines are always looked up in common_ as well.
const IdEntry* LineChecker::FindRoutine(std::string_view name, IdKind kind) const {
    if (const IdEntry* e = program_.Find(name, kind))
        return e;
    return common_.Find(name, kind);
}

// push records the line and the FOR variable of each opened block and refuses more than
// kMaxBlocks. CASE, ELSE and ELSEIF only test the innermost block, while the END forms pop it.
Code LineChecker::CheckBlocks() {
    const auto push = [this](BlockKind kind) -> Code {
        if (blockCount_ >= kMaxBlocks)
            return code::kStackOverflow;
        blocks_[blockCount_++] = {kind, lineNumber_, controlVariable_};
        if (kind == BlockKind::kFor)
            ++openFors_;
        return 0;
    };
    const auto top = [this](BlockKind kind) {
        return blockCount_ > 0 && blocks_[blockCount_ - 1].kind == kind;
    };
    const auto pop = [this, &top](BlockKind kind, Code refusal) -> Code {
        if (!top(kind))
            return refusal;
        --blockCount_;
        return 0;
    };

    switch (lastControl_) {
        case control::kFor:
            return push(BlockKind::kFor);
        case control::kBlockIf:
            return push(BlockKind::kIf);
        case control::kSelect:
            return push(BlockKind::kSelect);
        case control::kSub:
            return push(BlockKind::kSub);
        case control::kWhile:
            return push(BlockKind::kWhile);
        case control::kCase:
            return top(BlockKind::kSelect) ? 0 : code::kCaseWithoutSelect;
        case control::kElse:
            return top(BlockKind::kIf) ? 0 : code::kElseWithoutIf;
        case control::kElseIf:
            return top(BlockKind::kIf) ? 0 : code::kElseifWithoutEndif;
        case control::kEndIf:
            return pop(BlockKind::kIf, code::kEndifWithoutIf);
        // NEXT always pops the FOR and then compares variables, so "FOR I ... NEXT J" closes the
        // loop and gives kForVariableError. A NEXT with no variable matches any FOR.
        case control::kNext: {
            if (!top(BlockKind::kFor))
                return code::kNextWithoutFor;
            const std::string_view variable = blocks_[--blockCount_].forVariable;
            --openFors_;
            return controlVariable_.empty() || controlVariable_ == variable
                       ? 0
                       : code::kForVariableError;
        }
        case control::kWend:
            return pop(BlockKind::kWhile, code::kWendWithoutWhile);
        case control::kEndSelect:
            return pop(BlockKind::kSelect, code::kEndSelectWithoutSelect);
        case control::kEndSub:
            return pop(BlockKind::kSub, code::kEndSubWithoutSub);
        case control::kExitFor:
        // The innermost FOR or SUB found decides. EXIT FOR needs a FOR before any SUB, and EXIT
        // SUB needs a SUB before any FOR.
        case control::kExitSub: {
            const bool exitFor = lastControl_ == control::kExitFor;
            for (int i = blockCount_ - 1; i >= 0; --i) {
                if (blocks_[i].kind == BlockKind::kSub)
                    return exitFor ? code::kExitForWithoutFor : 0;
                if (blocks_[i].kind == BlockKind::kFor)
                    return exitFor ? 0 : code::kExitSubWithoutSub;
            }
            return exitFor ? code::kExitForWithoutFor : code::kExitSubWithoutSub;
        }
        default:
            return 0;
    }
}

}  // namespace grammex
