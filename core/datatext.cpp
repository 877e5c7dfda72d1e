#include "core/datatext.h"

#include "util/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// Calls `piece` with each maximal run of `text` outside the delimiters.
template <class Piece>
void ForEachToken(QStringView delimiters, QStringView text, Piece piece) {
    const char16_t* const data = text.utf16();
    const qsizetype size = text.size();
    auto scan = [&](auto isDelimiter) {
        qsizetype start = -1;
        for (qsizetype i = 0; i < size; ++i) {
            if (isDelimiter(data[i])) {
                if (start >= 0) {
                    piece(text.sliced(start, i - start));
                    start = -1;
                }
            } else if (start < 0) {
                start = i;
            }
        }
        if (start >= 0)
            piece(text.sliced(start));
    };
    // Line and field splitting run over whole data files: keep the common
    // delimiter sets free of a search per character.
    if (delimiters.size() == 1) {
        const char16_t d = delimiters[0].unicode();
        scan([d](char16_t c) { return c == d; });
    } else if (delimiters.size() == 2) {
        const char16_t d0 = delimiters[0].unicode();
        const char16_t d1 = delimiters[1].unicode();
        scan([d0, d1](char16_t c) { return c == d0 || c == d1; });
    } else {
        scan([delimiters](char16_t c) { return delimiters.contains(QChar(c)); });
    }
}

}  // namespace

void SplitTokens(QStringView delimiters, QStringList& list, QStringView text) {
    const qsizetype before = list.size();
    ForEachToken(delimiters, text, [&](QStringView token) { list.append(token.toString()); });
    if (list.size() == before)
        list.append(QString());
}

void SplitViews(QStringView delimiters, QList<QStringView>& list, QStringView text) {
    const qsizetype before = list.size();
    ForEachToken(delimiters, text, [&](QStringView token) { list.append(token); });
    if (list.size() == before)
        list.append(QStringView(u""));
}

QStringView StripChars(QStringView text, QStringView chars) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && chars.contains(text[begin]))
        ++begin;
    while (end > begin && chars.contains(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringView StripLeadingChars(QStringView text, QStringView chars) {
    qsizetype begin = 0;
    while (begin < text.size() && chars.contains(text[begin]))
        ++begin;
    return text.sliced(begin);
}

QString PadRight(const QString& text, int width) {
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString PadLeft(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

int ParseOctal(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'7'; ++i)
        value = std::min(kLimit + 1, value * 8 + (text[i].unicode() - u'0'));
    if (negative)
        return int(-value);
    return int(std::min(value, kLimit));
}

QString FormatTruncated(double value) {
    const double truncated = std::trunc(value);
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return util::FormatInt(truncated >= kMax   ? std::numeric_limits<int>::max()
                           : truncated <= kMin ? std::numeric_limits<int>::min()
                                               : int(truncated));
}

}  // namespace core
