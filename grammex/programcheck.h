#pragma once

#include "findingcodes.h"

namespace grammex {

struct GrammexContext;

// Checks the program module (and "COMMON") of the data store line by line.
// Returns 0, or code::kStop when the findings filled the caller's array.
Code CheckProgram(GrammexContext& context);

}  // namespace grammex
