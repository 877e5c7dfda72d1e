#include "linereader.h"

namespace grammex {

bool LineReader::ReadLine(std::string_view& line) {
    if (!pos_)
        return false;
    const char* p = pos_;
    while (*p != '\0' && *p != '\r')
        ++p;
    if (*p != '\r' || p == pos_)
        return false;
    line = std::string_view(pos_, std::size_t(p - pos_));
    // Past the CR and its LF; a CR without LF is passed alone, so the
    // reader never steps over the text's terminating 0.
    ++p;
    if (*p == '\n')
        ++p;
    pos_ = p;
    return true;
}

}  // namespace grammex
