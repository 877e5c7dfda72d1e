#pragma once

// Text helpers of the controller data text: the field splitter every parser
// uses, and the small cutting and padding steps the section grammars are
// written in. Generation-independent; the converters of both generations
// build on them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/conn/datafilekind.h"

namespace core {

// The sections, in writing order, are kDataFileSections.
inline constexpr char16_t kEndLine[] = u"[END]";

// Appends to `list` the maximal runs of `text` that hold none of the
// `delimiters`; empty fields vanish. A text without any such run appends one
// empty piece. The list is not cleared.
void SplitTokens(QStringView delimiters, QStringList& list, QStringView text);
// The same pieces as views into `text`, for readers that keep none of them.
void SplitViews(QStringView delimiters, QList<QStringView>& list, QStringView text);

// `text` without every character of `chars` at either end.
QStringView StripChars(QStringView text, QStringView chars);
// `text` without every character of `chars` at its start.
QStringView StripLeadingChars(QStringView text, QStringView chars);

// "%-<width>s" and "%<width>s": pad on the right or the left; a longer text
// stays whole.
QString PadRight(const QString& text, int width);
QString PadLeft(const QString& text, int width);

// A number read as octal digits after leading white space; 0 without
// digits; saturates at the range of int.
int ParseOctal(QStringView text);

// "%d" of a real truncated toward zero, without the undefined conversion of
// values that no int holds.
QString FormatTruncated(double value);

}  // namespace core
