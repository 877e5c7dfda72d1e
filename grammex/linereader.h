#pragma once

#include <cstddef>
#include <string_view>

namespace grammex {

// Reads the caller's 8-bit texts line by line. A line ends with CR (and the
// LF after it); a text ends at its first empty line, at a line without CR,
// or at a 0 byte. Lines are views into the text: a line of any length is
// read whole.
class LineReader {
public:
    explicit LineReader(const char* text) : pos_(text) {}

    // The next line and true, or false at the end of the text (the reader
    // then stays where it is).
    bool ReadLine(std::string_view& line);

private:
    const char* pos_;
};

}  // namespace grammex
