#pragma once

// The floor of reading controller data: split 8-bit text into lines and read
// every number in them into plain vectors, nothing else. The READ and data
// text benchmarks run it beside themselves over the same bytes.

#include <charconv>
#include <string_view>
#include <vector>

namespace benchsupport {

struct FloorParse {
    std::vector<std::string_view> lines;
    std::vector<double> numbers;

    // Appends the lines and numbers of `text` (CR or LF ends a line).
    void Add(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find_first_of("\r\n", start);
            if (end == std::string_view::npos)
                end = text.size();
            if (end > start)
                AddLine(text.substr(start, end - start));
            start = end + 1;
        }
    }

    void Clear() {
        lines.clear();
        numbers.clear();
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void AddLine(std::string_view line) {
        lines.push_back(line);
        const char* p = line.data();
        const char* const end = p + line.size();
        while (p < end) {
            const bool starts =
                IsDigit(*p) || ((*p == '-' || *p == '.') && p + 1 < end && IsDigit(p[1]));
            if (starts) {
                double value = 0;
                const auto [next, error] = std::from_chars(p, end, value);
                if (error == std::errc()) {
                    numbers.push_back(value);
                    p = next;
                    continue;
                }
            }
            ++p;
        }
    }
};

}  // namespace benchsupport
