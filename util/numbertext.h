#pragma once

// Number <-> text conversions of the dialogs, grids and panes. Unlike the
// lenient readers of numbers.h, these insist that the whole text is the
// number: anything left over gives the caller's default.

#include <QString>
#include <QStringView>

namespace util {

// The whole text as a real ("." as the decimal point, leading white space
// allowed). An empty text gives `def` and the error text "err"; a text with
// something after the number gives `def` and that rest as the error text.
// Texts that do not name a finite number ("nan", "inf") give `def`.
double TextToDouble(QStringView text, double def, QString* error = nullptr);

// As TextToDouble, then saturated to the range of int and truncated toward
// zero. The error text is "err" for an empty text and empty otherwise.
int TextToInt(QStringView text, int def, QString* error = nullptr);
int TextToIntOr(QStringView text, int def);

// "%d".
QString IntToText(int value);

}  // namespace util
