#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace grammex {

// A read position in one line. The line is a view into the caller's text or
// into the module store, never terminated and never copied, so no line is
// too long for it. Peek() yields '\0' past the end.
//
// A failed RequireBlank "empties" the cursor: from then on it matches
// nothing, not even the end of the line, so the statement cannot pass.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(std::string_view line) : pos_(line.data()), end_(line.data() + line.size()) {}

    char Peek(std::size_t ahead = 0) const { return ahead < Remaining() ? pos_[ahead] : '\0'; }
    std::size_t Remaining() const { return empty_ ? 0 : std::size_t(end_ - pos_); }
    std::string_view Rest() const { return {pos_, Remaining()}; }
    const char* Position() const { return pos_; }

    // The end of the line, as the statement checks see it.
    bool AtLineEnd() const { return !empty_ && pos_ == end_; }
    bool IsEmptied() const { return empty_; }

    void Advance(std::size_t n) { pos_ += std::min(n, Remaining()); }
    void MoveToLineEnd() {
        if (!empty_)
            pos_ = end_;
    }
    void Empty() { empty_ = true; }

private:
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    bool empty_ = false;
};

// Character classes of the robot language: ASCII only, independent of any
// locale, and safe for bytes above 0x7F.
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace grammex
