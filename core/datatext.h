#pragma once

// Text helpers of the controller data text: the field splitter every parser
// uses, and the small cutting and padding steps the section grammars are
// written in. Generation-independent; the converters of both generations
// build on them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace core {

// Codes of a controller data file and of a data-text section.
namespace datakind {
constexpr int kNone = 0;
constexpr int kAll = 1;
constexpr int kPgm = 2;
constexpr int kPst = 3;
constexpr int kPnt = 4;
constexpr int kPcm = 5;
constexpr int kPnm = 6;
constexpr int kPrm = 7;
constexpr int kSft = 8;
constexpr int kHnd = 9;
constexpr int kPlt = 10;
constexpr int kGep = 11;
constexpr int kIon = 12;
constexpr int kAco = 13;
constexpr int kClb = 14;
constexpr int kCnv = 15;
}  // namespace datakind

struct DataSection {
    const char16_t* header;  // the whole header line, e.g. u"[PGM]"
    int kind;
    bool inPst;
};

// The sections in writing order.
inline constexpr DataSection kDataSections[] = {
    {u"[PGM]", datakind::kPgm, false}, {u"[PNT]", datakind::kPnt, true},
    {u"[PCM]", datakind::kPcm, true},  {u"[PNM]", datakind::kPnm, true},
    {u"[PRM]", datakind::kPrm, false}, {u"[SFT]", datakind::kSft, false},
    {u"[HND]", datakind::kHnd, false}, {u"[PLT]", datakind::kPlt, false},
    {u"[GEP]", datakind::kGep, false}, {u"[ION]", datakind::kIon, false},
    {u"[ACO]", datakind::kAco, false}, {u"[CLB]", datakind::kClb, false},
    {u"[CNV]", datakind::kCnv, false},
};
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
