#include "util/numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace util {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return text.substr(i);
}

// Numbers only ever use ASCII: characters past it end the number, so a wide
// text is narrowed up to its first non-ASCII character.
std::string Narrow(QStringView text) {
    std::string out;
    out.reserve(std::min<qsizetype>(text.size(), 64));
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            break;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

std::string_view View(QByteArrayView text) { return {text.data(), std::size_t(text.size())}; }

bool IsNumberChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' ||
           c == u'E';
}

// Reads the number at the start of a wide text without narrowing the text:
// only the characters a number may hold are narrowed, into a local buffer.
// A run longer than the buffer takes the narrowed copy of the whole text.
template <typename Parse>
auto ParseWide(QStringView text, Parse parse) {
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && data[i] < 0x80 && IsSpace(char(data[i])))
        ++i;
    char buffer[96];
    std::size_t n = 0;
    for (; i < size && IsNumberChar(data[i]); ++i) {
        if (n == sizeof buffer)
            return parse(std::string_view(Narrow(text)));
        buffer[n++] = char(data[i]);
    }
    return parse(std::string_view(buffer, n));
}

template <typename Char>
const Char* SkipSpace(const Char* p, const Char* end) {
    while (p < end && *p < 0x80 && IsSpace(char(*p)))
        ++p;
    return p;
}

template <typename Char>
std::optional<std::int64_t> ShortInteger(const Char* p, const Char* end) {
    std::int64_t value = 0;
    if (!ReadShortInteger(SkipSpace(p, end), end, value))
        return std::nullopt;
    return value;
}

template <typename Char>
std::optional<double> ShortDecimal(const Char* p, const Char* end) {
    double value = 0;
    if (!ReadShortDecimal(SkipSpace(p, end), end, value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string_view NumberPrefix(std::string_view text, bool real) {
    text = SkipSpace(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    bool digits = i > intStart;
    if (real) {
        if (i < text.size() && text[i] == '.') {
            std::size_t j = i + 1;
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            if (digits || j > i + 1) {
                digits = true;
                i = j;
            }
        }
        if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-'))
                ++j;
            const std::size_t expStart = j;
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            if (j > expStart)
                i = j;
        }
    }
    return digits ? text.substr(0, i) : std::string_view{};
}

std::int64_t ParseLong(std::string_view text) {
    std::string_view number = NumberPrefix(text, false);
    if (number.empty())
        return 0;
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    std::uint64_t magnitude = 0;
    const std::uint64_t limit =
        negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                 : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    for (char c : number) {
        const unsigned digit = unsigned(c - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                  : -std::int64_t(magnitude);
    return std::int64_t(magnitude);
}

std::int64_t ParseLong(QStringView text) {
    if (const auto value = ShortInteger(text.utf16(), text.utf16() + text.size()))
        return *value;
    return ParseWide(text, [](std::string_view narrow) { return ParseLong(narrow); });
}
std::int64_t ParseLong(QByteArrayView text) { return ParseLong(View(text)); }

int ParseInt(std::string_view text) {
    return int(std::clamp<std::int64_t>(ParseLong(text), std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()));
}
int ParseInt(QStringView text) {
    if (const auto value = ShortInteger(text.utf16(), text.utf16() + text.size()))
        return int(std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
    return ParseWide(text, [](std::string_view narrow) { return ParseInt(narrow); });
}
int ParseInt(QByteArrayView text) { return ParseInt(View(text)); }

double ParseReal(std::string_view text) {
    if (const auto value = ShortDecimal(text.data(), text.data() + text.size()))
        return *value;
    std::string_view number = NumberPrefix(text, true);
    if (number.empty())
        return 0.0;
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large saturates; too small becomes zero.
        const bool negative = number.front() == '-';
        const auto exp = number.find_first_of("eE");
        const bool tiny = exp != std::string_view::npos && number[exp + 1] == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    return value;
}
double ParseReal(QStringView text) {
    if (const auto value = ShortDecimal(text.utf16(), text.utf16() + text.size()))
        return *value;
    return ParseWide(text, [](std::string_view narrow) { return ParseReal(narrow); });
}
double ParseReal(QByteArrayView text) { return ParseReal(View(text)); }

QString FormatInt(std::int64_t value) { return QString::number(value); }

QString FormatReal(double value, int decimals) {
    QString text;
    AppendReal(text, value, decimals);
    return text;
}

void AppendInt(QString& out, std::int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(QLatin1StringView(buffer, end - buffer));
}

namespace {

// Whether `value` lies exactly halfway between two numbers of `decimals`
// decimals: its binary fraction then has exactly decimals + 1 bits' worth of
// decimal digits, the last a 5. Read from the bits of the double: a value is
// its significand times 2 to the minus `fractionBits`, made odd.
bool IsHalfway(double value, int decimals) {
    const auto raw = std::bit_cast<std::uint64_t>(value);
    const int biased = int((raw >> 52) & 0x7ff);
    constexpr std::uint64_t kHidden = std::uint64_t(1) << 52;
    std::uint64_t bits = raw & (kHidden - 1);
    int fractionBits = 1074;
    if (biased != 0) {
        bits |= kHidden;
        fractionBits = 1075 - biased;
    }
    if (bits == 0)
        return false;
    const int shift = std::min(std::countr_zero(bits), std::max(fractionBits, 0));
    return fractionBits - shift == decimals + 1;
}

// Whether the number written in `text` is a negative zero ("-0.000").
bool IsSignedZero(std::string_view text) {
    return text.size() > 1 && text.front() == '-' &&
           text.find_first_not_of("0.", 1) == std::string_view::npos;
}

// `value` with `decimals` decimals into `buffer`, halves away from zero and
// a zero without its sign; false where Qt's formatting must take it (zero,
// for its sign, and the very large).
bool WriteReal(double value, int decimals, char (&buffer)[48], std::string_view& text) {
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= 1e15 || decimals < 0 ||
        decimals > 20)
        return false;
    // The C library rounds halves to even: a value exactly halfway is moved
    // by its last bit away from zero first, which is still nearer to it than
    // to any other number of `decimals` decimals.
    const double away =
        IsHalfway(value, decimals)
            ? std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value))
            : value;
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, away, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return false;
    text = std::string_view(buffer, std::size_t(end - buffer));
    if (IsSignedZero(text))
        text.remove_prefix(1);
    return true;
}

}  // namespace

void AppendReal(QString& out, double value, int decimals) {
    AppendReal(out, value, decimals, 0);
}

void AppendReal(QString& out, double value, int decimals, int width) {
    char buffer[48];
    std::string_view text;
    if (WriteReal(value, decimals, buffer, text)) {
        if (const qsizetype missing = width - qsizetype(text.size()); missing > 0)
            out.resize(out.size() + missing, u' ');
        out.append(QLatin1StringView(text.data(), qsizetype(text.size())));
        return;
    }
    QString qt = QString::number(value, 'f', decimals);
    if (IsSignedZero(View(qt.toLatin1())))
        qt.remove(0, 1);
    if (const qsizetype missing = width - qt.size(); missing > 0)
        out.resize(out.size() + missing, u' ');
    out.append(qt);
}

}  // namespace util
