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

#include <iterator>

namespace core {

// The sections, in writing order, are kDataFileSections.
inline constexpr char16_t kEndLine[] = u"[END]";

// Appends to `list` the maximal runs of `text` that hold none of the
// `delimiters`; empty fields vanish. A text without any such run appends one
// empty piece. The list is not cleared.
void SplitTokens(QStringView delimiters, QStringList& list, QStringView text);
// The same pieces as views into `text`, for readers that keep none of them.
void SplitViews(QStringView delimiters, QList<QStringView>& list, QStringView text);

// The pieces SplitViews makes, one at a time without a list: the lines of a
// whole data text are read in place.
class TokenRange {
public:
    TokenRange(QStringView text, QStringView delimiters)
        : m_text(text),
          m_delimiters(delimiters),
          m_d0(delimiters.isEmpty() ? u'\0' : delimiters[0].unicode()),
          m_d1(delimiters.size() > 1 ? delimiters[1].unicode() : m_d0) {}

    class Iterator {
    public:
        using value_type = QStringView;
        using difference_type = std::ptrdiff_t;
        QStringView operator*() const { return m_token; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return m_done; }

    private:
        friend class TokenRange;
        explicit Iterator(const TokenRange* range) : m_range(range) {}
        void Advance();

        const TokenRange* m_range;
        qsizetype m_pos = 0;
        QStringView m_token;
        bool m_done = false;
    };

    // A text without any piece yields one empty piece, as SplitViews.
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    bool IsDelimiter(char16_t c) const {
        if (m_delimiters.size() <= 2)
            return c == m_d0 || c == m_d1;
        return m_delimiters.contains(QChar(c));
    }

    QStringView m_text;
    QStringView m_delimiters;
    char16_t m_d0;
    char16_t m_d1;
};

// Gathers lines, each followed by the terminator, as one text. Lines that
// follow each other in one text, separated by exactly the terminator, are
// taken as a range of that text and copied once at the end; anything else
// is copied line by line.
class LineGatherer {
public:
    explicit LineGatherer(QStringView terminator) : m_terminator(terminator) {}

    void Add(QStringView line);
    bool IsEmpty() const { return m_begin == nullptr; }
    void Clear();
    // The gathered lines joined by the terminator, with one after the last
    // when `lastTerminator`.
    QString Text(bool lastTerminator) const;

private:
    QStringView m_terminator;
    const QChar* m_begin = nullptr;
    const QChar* m_end = nullptr;
    bool m_copying = false;
    QString m_copy;
};

// `text` without every character of `chars` at either end.
QStringView StripChars(QStringView text, QStringView chars);
// `text` without every character of `chars` at its start.
QStringView StripLeadingChars(QStringView text, QStringView chars);

// "%-<width>s" and "%<width>s": pad on the right or the left; a longer text
// stays whole.
QString PadRight(const QString& text, int width);
QString PadLeft(const QString& text, int width);

// The first position from `from` on that holds one of `chars`; the size of
// `text` when none does.
qsizetype FindAnyOf(QStringView text, QStringView chars, qsizetype from);

// PadRight in place, for writers that append each field to one text: pads
// what was appended from `from` on to `width` characters with blanks after.
void PadAppendedRight(QString& text, qsizetype from, int width);

// A number read as octal digits after leading white space; 0 without
// digits; saturates at the range of int.
int ParseOctal(QStringView text);

// "%d" of a real truncated toward zero, without the undefined conversion of
// values that no int holds.
QString FormatTruncated(double value);

}  // namespace core
