/*
 * Turns typed or pasted texts into numbers and numbers into fixed-point texts. LeadingNumber first
 * rewrites the user's decimal separator and negative sign into C notation, then cuts the text to
 * its longest leading number. ReadTypedReal parses that with from_chars, ReadTypedInt truncates
 * and clamps the result, and HasLeadingNumber uses the same scanner. FormatReal writes with
 * to_chars, independent of the locale.
 */
#include "gui/common/grid/gridtext.h"

#include "gui/common/localenumberformat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace gui::common::grid {

namespace {

// The leading number of a typed text in C notation, or empty.
QString LeadingNumber(const QString& text) {
    QString plain = text.trimmed();
    const QString separator = GetDecimalSeparator();
    const QString sign = GetNegativeSign();
    // Example: with a "," separator, "3,5" becomes "3.5"; a typed "." is still accepted as it is.
    if (!separator.isEmpty() && separator != QLatin1String("."))
        plain.replace(separator, QLatin1String("."));
    if (!sign.isEmpty() && sign != QLatin1String("-"))
        plain.replace(sign, QLatin1String("-"));

    // QChar::isDigit accepts digits from other scripts; the check for code points below 128 keeps
    // only the ASCII digits that from_chars reads.
    const auto isDigit = [&](qsizetype i) {
        return i < plain.size() && plain[i].isDigit() && plain[i].unicode() < 128;
    };
    qsizetype i = 0;
    if (i < plain.size() && (plain[i] == u'-' || plain[i] == u'+'))
        ++i;
    qsizetype digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    // Digits before and after the point are counted together, so ".5" and "5." are numbers, while
    // "." or "-" alone give an empty result. Example: "-.5x" gives "-.5".
    if (i < plain.size() && plain[i] == u'.') {
        ++i;
        for (; isDigit(i); ++i)
            ++digits;
    }
    if (digits == 0)
        return {};
    qsizetype end = i;
    // An exponent is kept only when a digit follows it: "2e" gives "2", while "2e-3x" gives
    // "2e-3".
    if (i < plain.size() && (plain[i] == u'e' || plain[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < plain.size() && (plain[j] == u'-' || plain[j] == u'+'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            end = j;
        }
    }
    return plain.left(end);
}

}  // namespace

double ReadTypedReal(const QString& text) {
    const QString number = LeadingNumber(text);
    if (number.isEmpty())
        return 0;
    // from_chars keeps the sign of a zero ("-0.000") and ignores the locale.
    const QByteArray bytes = number.toLatin1();
    const char* begin = bytes.constData();
    // std::from_chars rejects a leading '+', so it is skipped. The scanned text is ASCII, so
    // toLatin1 loses nothing.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, bytes.constData() + bytes.size(), value);
    // A value out of range, such as "1e999", or one that is not finite reads as 0.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

int ReadTypedInt(const QString& text) {
    // "-12.7" truncates to -12. Clamping before the cast keeps a value like 5e20 within int, since
    // converting an out-of-range double to int is undefined.
    const double value = std::trunc(ReadTypedReal(text));
    return static_cast<int>(
        Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool HasLeadingNumber(const QString& text) {
    return !LeadingNumber(text).isEmpty();
}

bool HasDecimalPoint(const QString& text) {
    const QString separator = GetDecimalSeparator();
    // Looks anywhere in the raw text, also after the number: "12abc." counts as having a point.
    return text.contains(u'.') || (!separator.isEmpty() && text.contains(separator));
}

QString FormatReal(double value, int decimals, bool dropNegativeZero) {
    // to_chars ignores the locale and keeps the sign of a negative zero.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // If the text does not fit in the 64-byte buffer, to_chars fails and the result is empty.
    QString text = error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
    // Example: -0.0004 with 3 decimals is written as "-0.000"; the rest reads as 0, so "0.000" is
    // returned.
    if (dropNegativeZero && text.startsWith(u'-') && text.mid(1).toDouble() == 0)
        text.remove(0, 1);
    return text;
}

}  // namespace gui::common::grid
