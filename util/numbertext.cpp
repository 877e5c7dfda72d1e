#include "util/numbertext.h"

#include "util/numbers.h"

#include <cmath>
#include <string>

namespace util {
namespace {

// Narrows the text for the C-locale reader; a non-ASCII character can never
// be part of a number, so it becomes a byte that stops the reader.
std::string Narrow(QStringView text) {
    std::string out;
    out.reserve(text.size());
    for (QChar c : text)
        out.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x7f');
    return out;
}

// The reader's number prefix and its value; `used` is how much of the text
// the number took, white space included.
struct Parsed {
    double value = 0.0;
    qsizetype used = 0;
};

Parsed ParseWhole(QStringView text) {
    const std::string narrow = Narrow(text);
    const std::string_view view(narrow);
    const std::string_view number = NumberPrefix(view, true);
    if (number.empty())
        return {};
    return {ParseReal(number), qsizetype(number.data() - view.data() + number.size())};
}

}  // namespace

double TextToDouble(QStringView text, double def, QString* error) {
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("err");
        return def;
    }
    const Parsed parsed = ParseWhole(text);
    if (error)
        *error = text.mid(parsed.used).toString();
    if (parsed.used != text.size() || !std::isfinite(parsed.value))
        return def;
    return parsed.value;
}

int TextToInt(QStringView text, int def, QString* error) {
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("err");
        return def;
    }
    if (error)
        error->clear();
    const Parsed parsed = ParseWhole(text);
    if (parsed.used != text.size() || !std::isfinite(parsed.value))
        return def;
    if (parsed.value > 2147483647.0)
        return 2147483647;
    if (parsed.value < -2147483648.0)
        return -2147483647 - 1;
    return int(std::trunc(parsed.value));
}

int TextToIntOr(QStringView text, int def) {
    return TextToInt(text, def);
}

QString IntToText(int value) {
    return FormatInt(value);
}

}  // namespace util
