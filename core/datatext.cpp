/*
 * Provides the text helpers used on data files. Text can be split at delimiter characters into
 * owned strings, into views, or through a lazy iterator range. LineGatherer joins consecutive
 * lines, staying a view into the source buffer for as long as the lines sit back to back.
 * Stripping, padding, searching, octal parsing and truncated number formatting round it out.
 * FindEither is the vectorised search shared by the iterator and FindAnyOf.
 */
#include "core/datatext.h"

#include "util/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

// Calls `piece` with each maximal run of `text` outside the delimiters.
template <class Piece>
void ForEachToken(QStringView delimiters, QStringView text, Piece piece) {
    const char16_t* const data = text.utf16();
    const qsizetype size = text.size();
    // start is -1 outside a token. Each delimiter closes an open token, and a token still open at
    // the end is emitted after the loop. For example, with "," the text ",a,,b" gives "a" and "b",
    // and empty pieces are never produced.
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
        // With no delimiters, contains never matches, so the whole non-empty text is one token.
        scan([delimiters](char16_t c) { return delimiters.contains(QChar(c)); });
    }
}

// The first position from `from` on that holds `d0` or `d1`; `size` when
// none does. Eight characters at a time where the processor allows.
qsizetype FindEither(const char16_t* data, qsizetype from, qsizetype size, char16_t d0,
                     char16_t d1) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi16(static_cast<short>(d0));
    const __m128i v1 = _mm_set1_epi16(static_cast<short>(d1));
    // The loop runs only while eight full characters remain, using an unaligned load. The scalar
    // loop below handles the remainder and builds without SSE2.
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // cmpeq sets all 16 bits of a matching lane, and movemask keeps one bit per byte, so each
        // match sets two bits. Halving the trailing-zero count gives the lane: a first match in
        // lane 3 sets bits 6 and 7, and 6 / 2 = 3.
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, v0), _mm_cmpeq_epi16(chunk, v1)));
        if (mask != 0)
            return i + std::countr_zero(static_cast<unsigned>(mask)) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == d0 || data[i] == d1)
            return i;
    }
    return size;
}

}  // namespace

// If nothing was appended (the text is empty or all delimiters), one empty string is added, so
// each call adds at least one entry. For example, ",," with "," adds a single "".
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

// When the text has no token, the iterator still yields one empty token positioned at the end, as
// SplitTokens and SplitViews do. The next Advance then starts at size and finishes.
TokenRange::Iterator TokenRange::begin() const {
    Iterator it(this);
    it.Advance();
    if (it.m_done) {
        it.m_done = false;
        it.m_token = QStringView(u"");
        it.m_pos = m_text.size();
    }
    return it;
}

// Skips the delimiters from m_pos and then finds where the token ends, leaving m_pos just past it.
void TokenRange::Iterator::Advance() {
    const char16_t* const data = m_range->m_text.utf16();
    const qsizetype size = m_range->m_text.size();
    qsizetype i = m_pos;
    while (i < size && m_range->IsDelimiter(data[i]))
        ++i;
    if (i >= size) {
        m_done = true;
        m_pos = size;
        return;
    }
    qsizetype j = i + 1;
    // With at most two delimiters, the end is found by FindEither over m_d0 and m_d1.
    if (m_range->m_delimiters.size() <= 2) {
        j = FindEither(data, j, size, m_range->m_d0, m_range->m_d1);
    } else {
        while (j < size && !m_range->IsDelimiter(data[j]))
            ++j;
    }
    m_token = m_range->m_text.sliced(i, j - i);
    m_pos = j;
}

// While each new line starts exactly one terminator past the previous end, only m_end moves and
// nothing is copied. With "\n" and the buffer "ab\ncd", the line "cd" starts at 3, the gap is 3 -
// 2 = 1, and the character at 2 is '\n', so m_end becomes 5. The first line that breaks this
// switches to an owned copy for good.
void LineGatherer::Add(QStringView line) {
    const QChar* const begin = line.data();
    if (!m_copying) {
        if (m_begin == nullptr) {
            m_begin = begin;
            m_end = begin + line.size();
            return;
        }
        const qsizetype gap = begin - m_end;
        if (gap == m_terminator.size() &&
            std::equal(m_terminator.begin(), m_terminator.end(), m_end)) {
            m_end = begin + line.size();
            return;
        }
        // Not one range: copied from here on.
        m_copying = true;
        m_copy = QStringView(m_begin, m_end).toString();
    }
    m_copy += m_terminator;
    m_copy += line;
}

void LineGatherer::Clear() {
    m_begin = nullptr;
    m_end = nullptr;
    m_copying = false;
    m_copy.clear();
}

// Returns a null string before any Add or after Clear, even when lastTerminator is set. Otherwise
// lines are joined by the terminator, with one more at the end on request.
QString LineGatherer::Text(bool lastTerminator) const {
    if (m_begin == nullptr)
        return {};
    const QStringView lines = m_copying ? QStringView(m_copy) : QStringView(m_begin, m_end);
    QString text;
    text.reserve(lines.size() + (lastTerminator ? m_terminator.size() : 0));
    text += lines;
    if (lastTerminator)
        text += m_terminator;
    return text;
}

// Text made only of the given characters becomes an empty view. For example, "  ab " stripped of "
// " gives "ab".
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

// Never truncates: a text already at least width long is returned unchanged.
QString PadRight(const QString& text, int width) {
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString PadLeft(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

// Returns text.size() when nothing matches. A single character is passed as both d0 and d1.
qsizetype FindAnyOf(QStringView text, QStringView chars, qsizetype from) {
    if (chars.size() <= 2 && !chars.isEmpty()) {
        const char16_t d0 = chars[0].unicode();
        return FindEither(text.utf16(), from, text.size(), d0,
                          chars.size() > 1 ? chars[1].unicode() : d0);
    }
    for (qsizetype i = from; i < text.size(); ++i) {
        if (chars.contains(text[i]))
            return i;
    }
    return text.size();
}

// Pads only the part appended since from. With "ab" + "cd", from 2 and width 5, missing is 3, so
// three spaces follow.
void PadAppendedRight(QString& text, qsizetype from, int width) {
    const qsizetype missing = width - (text.size() - from);
    if (missing > 0)
        text.resize(text.size() + missing, u' ');
}

// Skips leading whitespace, reads one optional sign, and then reads octal digits up to the first
// other character. No digits gives 0, and "377" gives 3*64 + 7*8 + 7 = 255.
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

// Truncates toward zero and then clamps into the int range. For example, -2.7 gives "-2" and 3e10
// gives INT_MAX.
QString FormatTruncated(double value) {
    const double truncated = std::trunc(value);
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return util::FormatInt(truncated >= kMax   ? std::numeric_limits<int>::max()
                           : truncated <= kMin ? std::numeric_limits<int>::min()
                                               : int(truncated));
}

}  // namespace core
