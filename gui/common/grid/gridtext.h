#pragma once

// Numbers typed or pasted into grid cells and the texts the grids show.
// A typed number may use "." or the user's decimal separator and "-" or the
// user's negative sign; it is read like the C library's lenient readers: the
// longest number at the start of the text counts, anything after it is
// ignored, no number at all reads as 0. Cells always show numbers with ".".

#include <QString>

namespace gui::common::grid {

double ReadTypedReal(const QString& text);
// The integer part of the leading number ("12.7" reads 12), clamped to int.
int ReadTypedInt(const QString& text);
// The text starts with a number (after blanks), as the readers above take it.
bool HasLeadingNumber(const QString& text);
// The text holds "." or the user's decimal separator.
bool HasDecimalPoint(const QString& text);

// "%.*f" of the value, trimmed. With `dropNegativeZero` a result that reads
// as zero ("-0.000") loses its minus sign.
QString FormatReal(double value, int decimals, bool dropNegativeZero = false);

template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace gui::common::grid
