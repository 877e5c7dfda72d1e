#pragma once

#include "findingcodes.h"

#include <string_view>

namespace grammex {

class IONameTable;

// One line of the program "SEQUENCE": a timer setting ("TIM" n "=" value) or
// a logical output equation over port references and I/O names. Returns 0
// or a finding code.
Code CheckSequenceLine(std::string_view line, const IONameTable& ioNames);

}  // namespace grammex
