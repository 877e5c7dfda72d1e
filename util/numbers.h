#pragma once

// Number reading and writing in the C locale, whatever the user's locale.
//
// The readers are lenient in the way the controller texts need: leading white
// space is skipped, an optional sign is taken, and digits are read up to the
// first other character; a text without digits reads as 0. Reals also take a
// fraction and an exponent. Values that do not fit saturate.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

namespace util {

std::int64_t ParseLong(std::string_view text);
std::int64_t ParseLong(QStringView text);
std::int64_t ParseLong(QByteArrayView text);

// As ParseLong, saturated to the range of int.
int ParseInt(std::string_view text);
int ParseInt(QStringView text);
int ParseInt(QByteArrayView text);

double ParseReal(std::string_view text);
double ParseReal(QStringView text);
double ParseReal(QByteArrayView text);

// "%d".
QString FormatInt(std::int64_t value);
// "%.<decimals>f" with "." as the decimal point; halves round away from
// zero, and a negative zero is written without its sign.
QString FormatReal(double value, int decimals);
// The same, appended to `out` without a text of their own.
void AppendInt(QString& out, std::int64_t value);
void AppendReal(QString& out, double value, int decimals);
// ... right-aligned in `width` characters, blanks before ("%*.*f").
void AppendReal(QString& out, double value, int decimals, int width);

// The forms controller texts write most numbers in, read at `p` (not
// before `end`) in one pass over the characters without narrowing them:
// ReadShortInteger takes an optional sign and up to 18 digits,
// ReadShortDecimal an optional "-" and up to 19 digits with an optional
// fraction, not followed by an exponent. They give the position after the
// number, and null for any other form (no digits, more of them, white space
// first), which the readers above take; where both read, they read the same
// value.
template <typename Char>
const Char* ReadShortInteger(const Char* p, const Char* end, std::int64_t& value) {
    bool negative = false;
    if (p < end && (*p == Char('-') || *p == Char('+'))) {
        negative = *p == Char('-');
        ++p;
    }
    const Char* const digits = p;
    std::int64_t magnitude = 0;
    for (; p < end && *p >= Char('0') && *p <= Char('9'); ++p) {
        if (p - digits == 18)
            return nullptr;
        magnitude = magnitude * 10 + (*p - Char('0'));
    }
    if (p == digits)
        return nullptr;
    value = negative ? -magnitude : magnitude;
    return p;
}

// The digits, read as one integer, fit in 53 bits and the fraction has at
// most 19 of them: both that integer and the power of ten are exact doubles,
// so their quotient, rounded once, is the correctly rounded value the full
// reader gives too.
template <typename Char>
const Char* ReadShortDecimal(const Char* p, const Char* end, double& value) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                         1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                         1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const bool negative = p < end && *p == Char('-');
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int digits = 0;
    for (; p < end && *p >= Char('0') && *p <= Char('9'); ++p, ++digits)
        mantissa = mantissa * 10 + std::uint64_t(*p - Char('0'));
    int fraction = 0;
    if (p < end && *p == Char('.')) {
        for (++p; p < end && *p >= Char('0') && *p <= Char('9'); ++p, ++fraction)
            mantissa = mantissa * 10 + std::uint64_t(*p - Char('0'));
    }
    if (digits + fraction == 0 || digits + fraction > 19 || mantissa > (std::uint64_t(1) << 53) ||
        (p < end && (*p == Char('e') || *p == Char('E'))))
        return nullptr;
    const double magnitude = double(mantissa) / kPowers[fraction];
    value = negative ? -magnitude : magnitude;
    return p;
}

// The leading part of `text` a reader would take (after the white space),
// empty when there is no number there. Lets callers tell "0" from "no digits".
std::string_view NumberPrefix(std::string_view text, bool real);

}  // namespace util
