#pragma once

#include "cursor.h"
#include "findingcodes.h"
#include "grammex.h"
#include "identifiertable.h"
#include "lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grammex {

struct GrammexContext;
struct IOBit;

// Checks the program modules of one call line by line, the way the
// controller's compiler accepts or refuses them. Its tables are large: the
// library keeps one checker in its static work area and resets it for every
// call. The member functions are spread over the files of their statement
// families: programcheck.cpp (modules, lines, blocks), expression.cpp,
// functions.cpp, controlstatements.cpp, robotstatements.cpp and
// operandforms.cpp.
class LineChecker {
public:
    static constexpr std::size_t kCodeBufferBytes = 1136;
    static constexpr int kMaxBlocks = 256;
    static constexpr int kMaxDeferred = 256;

    Code CheckProgram(GrammexContext& context);

private:
    // --- modules, lines and blocks (programcheck.cpp) ---
    enum class BlockKind : std::uint8_t { kFor, kIf, kSelect, kSub, kWhile };
    struct Block {
        BlockKind kind;
        int line;
        std::string_view forVariable;  // FOR: the loop variable, suffix included
    };
    struct DeferredLine {
        int number;
        std::string_view text;
    };

    Code CheckModule(int module, int kind);
    Code CheckLine(std::string_view line);
    Code CheckBlocks();
    Code RecheckDeferred(int from);
    Code Report(int line, Code code);
    Code DefineLabel(Cursor& c);

    // --- statements (controlstatements.cpp, robotstatements.cpp) ---
    // A statement at the cursor; inIf: the statement after THEN or ELSE.
    Code CheckStatement(Cursor& c, bool inIf);
    Code CheckControl(Cursor& c, int index, bool inIf);
    Code CheckIf(Cursor& c);
    Code CheckIfBranch(Cursor& c);
    Code CheckDef(Cursor& c);
    Code CheckDim(Cursor& c);
    Code CheckDimEntry(Cursor& c);
    Code CheckSub(Cursor& c);
    Code CheckShared(Cursor& c);
    Code ScanListedName(Cursor& c, IdEntry& entry);
    Code CheckCall(Cursor& c);
    Code CheckFor(Cursor& c);
    Code CheckNext(Cursor& c);
    Code CheckOn(Cursor& c);
    Code CheckInput(Cursor& c);
    Code CheckPrint(Cursor& c);
    Code CheckWait(Cursor& c);
    Code CheckPath(Cursor& c);
    Code CheckOptionalValue(Cursor& c);
    Code CheckSelectValue(Cursor& c);

    Code DispatchStatement(Cursor& c);
    Code CheckRobotStatement(Cursor& c, int index);
    Code CheckAssignment(Cursor& c);
    Code CheckPortAssignment(Cursor& c);
    Code CheckMove(Cursor& c, int index);
    Code CheckMoveTargets(Cursor& c, char mode, unsigned long long mask, bool path);
    Code CheckPalletMove(Cursor& c);
    Code CheckLocAssignment(Cursor& c, bool locf);
    Code CheckIndexedAssignment(Cursor& c);

    // --- operand forms (operandforms.cpp) ---
    Code ParseRobot(Cursor& c);
    Code ParseAxisFormA(Cursor& c);
    Code ParseHand(Cursor& c);
    Code ParsePointNumber(Cursor& c);
    Code ParseShiftNumber(Cursor& c);
    Code ParseNumberOrIndex(Cursor& c, std::uint32_t last);
    Code ParseSgIndex(Cursor& c);
    Code ParsePointValue(Cursor& c);
    Code ParseShiftValue(Cursor& c);
    Code ParsePort(Cursor& c);
    Code ParseIOTarget(Cursor& c);
    Code ParseAxisList(Cursor& c, int minimum, int maximum);
    Code ParseGripperList(Cursor& c, int minimum, int maximum);
    Code ParseTask(Cursor& c, bool& found);
    Code ParseProgram(Cursor& c, bool& found);
    Code ParseTaskOrProgram(Cursor& c);
    Code ParseDataItem(Cursor& c, int& word, std::uint32_t& number);
    Code ParseOptionList(Cursor& c, unsigned long long mask, bool path);
    Code ParseOutputOption(Cursor& c);
    Code ParseLabelReference(Cursor& c, bool allowCommon);
    Code ParseNumericList(Cursor& c, int minimum, int maximum, int& count);
    Code ParseParenthesisedNumeric(Cursor& c);
    Code ParseOnOffFree(Cursor& c);
    bool AtOptionStart(const Cursor& c) const;
    bool LookupIOName(const Cursor& c, IOBit& bit, std::size_t& length) const;

    // --- expressions (expression.cpp) ---
    Code ParseExpression(Cursor& c, ValueType& type);
    Code ParseNumericExpression(Cursor& c);
    Code ParseTypedExpression(Cursor& c, ValueType wanted);
    Code ParseBinaryLevel(Cursor& c, int level, ValueType& type);
    Code ParseNot(Cursor& c, ValueType& type);
    Code ParseUnary(Cursor& c, ValueType& type);
    Code ParsePower(Cursor& c, ValueType& type);
    Code ParseOperand(Cursor& c, ValueType& type);
    Code ParseIdentifierOperand(Cursor& c, ValueType& type);
    Code ParseUserFunctionCall(Cursor& c, ValueType& type);
    Code ParseSubscripts(Cursor& c, int& count);
    Code ParseArgumentList(Cursor& c, int minimum, int maximum);
    Code ParseOptionalIndex(Cursor& c);
    // A variable or array element for writing, with its type; wholeArray
    // allows "name()" for a whole array.
    Code ParseVariable(Cursor& c, ValueType& type, bool wholeArray = false);
    Code ParseVariableReference(Cursor& c, const Cursor& start, const Identifier& id,
                                ValueType& type, bool wholeArray);
    // A plain variable of the current scope, made at its first use.
    Code ReferenceVariable(const Cursor& start, const Identifier& id);
    const IdEntry* FindArray(const Identifier& id) const;
    static bool IsKeywordName(const Cursor& at);

    // --- functions and system variables (functions.cpp) ---
    Code ParseFunction(Cursor& c, int index, ValueType& type);

    // --- identifiers (programcheck.cpp) ---
    IdentifierTable& ModuleTable() {
        return moduleKind_ == kGrammexKindCommonLine ? common_ : program_;
    }
    const IdEntry* FindLabel(std::string_view name, bool allowCommon) const;
    const IdEntry* FindRoutine(std::string_view name, IdKind kind) const;

    // --- code units ---
    void Emit(std::size_t bytes) {
        codeBytes_ += bytes;
        if (codeBytes_ > codeLimit_)
            overflow_ = true;
    }
    void EmitOperator() { Emit(4); }
    void EmitOperand() { Emit(8); }
    void EmitControl(int code) {
        Emit(4);
        lastControl_ = code;
    }

    GrammexContext* context_ = nullptr;
    IdentifierTable global_{24000};
    IdentifierTable common_{24000};
    IdentifierTable program_{6000};
    int moduleKind_ = 6;
    int lineNumber_ = 0;
    bool rechecking_ = false;

    // The open procedure: its scope in the program table.
    bool inProcedure_ = false;
    IdentifierTable::Mark procedureMark_{};
    int procedureLine_ = 0;

    std::array<Block, kMaxBlocks> blocks_{};
    int blockCount_ = 0;
    int openFors_ = 0;
    std::array<DeferredLine, kMaxDeferred> deferred_{};
    int deferredCount_ = 0;

    // The line being checked.
    std::size_t codeBytes_ = 0;
    std::size_t codeLimit_ = kCodeBufferBytes;
    bool overflow_ = false;
    int lastControl_ = -1;
    std::string_view controlVariable_;  // FOR and NEXT: the variable named
    int depth_ = 0;                     // nesting of expressions and user functions

    // User functions being expanded: their parameters stand for the types
    // of the call's arguments.
    static constexpr int kMaxParameters = 16;
    static constexpr int kMaxExpansions = 8;
    struct Expansion {
        int count = 0;
        std::array<std::string_view, kMaxParameters> names{};
        std::array<char, kMaxParameters> suffixes{};
        std::array<ValueType, kMaxParameters> types{};
    };
    std::array<Expansion, kMaxExpansions> expansions_{};
    int expansionCount_ = 0;
};

}  // namespace grammex
