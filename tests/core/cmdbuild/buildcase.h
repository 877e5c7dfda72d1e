#pragma once

// One row of a command-build table: a command id with its arguments, built
// as the target document builds it, and what must come out.

#include "core/generation.h"
#include "core/ifcommand.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace cmdtest {

enum class Gen { kBoth, kZan, kRuz2 };

using Args = std::vector<std::pair<const char*, const char*>>;

// The command text a command holds before the build; a refused build must
// leave it alone.
inline constexpr const char* kOldText = "<old text>";

struct Case {
    Gen gen;
    std::uint32_t id;
    Args args;  // absent arguments are simply not listed
    rc::Result result;
    // The expected command text; nullptr: kOldText, left alone.
    const char* text = nullptr;
    // The expected reply type; 0: the family's own.
    int replyType = 0;
    // The expected "data" argument afterwards; nullptr: not checked.
    const char* data = nullptr;
};

// Builds every case in its generations and reports each difference with the
// case's id and arguments.
void CheckCases(const std::vector<Case>& cases);

}  // namespace cmdtest
