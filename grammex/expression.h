#pragma once

#include "cursor.h"
#include "findingcodes.h"
#include "lexer.h"

#include <string_view>

namespace grammex {

// Operator codes; they are also the code units the operators produce.
namespace op {
constexpr int kAdd = 0;
constexpr int kSub = 1;
constexpr int kMul = 2;
constexpr int kDiv = 3;
constexpr int kMod = 4;
constexpr int kPow = 5;
constexpr int kNeg = 6;
constexpr int kPos = 7;
constexpr int kNot = 8;
constexpr int kAnd = 9;
constexpr int kOr = 10;
constexpr int kXor = 11;
constexpr int kImp = 12;
constexpr int kEqv = 13;
constexpr int kEq = 14;
constexpr int kNe = 15;
constexpr int kLt = 16;
constexpr int kGt = 17;
constexpr int kLe = 18;
constexpr int kGe = 19;
constexpr int kAssign = 20;
}  // namespace op

// The result type of a binary operator (or of an assignment, left being the
// target) over two operand types: 0 and result, or a finding code.
Code CheckOperandTypes(int operation, ValueType left, ValueType right, ValueType& result);

// The run of capitals, "_" and "$" at the cursor is exactly word and no
// lower-case letter follows it; the cursor moves past it.
bool MatchKeywordRun(Cursor& c, std::string_view word);

}  // namespace grammex
