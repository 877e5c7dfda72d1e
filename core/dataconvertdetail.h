#pragma once

// Small text steps shared by the files that define DataConvert.

#include "core/dataconvert.h"
#include "util/numbers.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace core {
namespace datatext_detail {

// The closing line of a READ reply, which reply readers skip.
inline bool IsEndLine(QStringView line) {
    return line == u"END";
}

// Whether `text` holds `piece` (not empty). A search for the piece's first
// character passes over a short line without the set-up of a substring
// search, which costs more than the search itself on a reply of many lines.
inline bool Holds(QStringView text, QStringView piece) {
    const QStringView first = piece.first(1);
    for (qsizetype at = FindAnyOf(text, first, 0); at < text.size();
         at = FindAnyOf(text, first, at + 1)) {
        if (text.sliced(at).startsWith(piece))
            return true;
    }
    return false;
}

inline QString Num(std::int64_t value) {
    return util::FormatInt(value);
}

// Reals with `decimals` decimals, joined by `separator`.
template <std::size_t n>
QString JoinReals(const std::array<double, n>& values, int decimals, QStringView separator) {
    QString out;
    for (std::size_t i = 0; i < n; ++i) {
        if (i)
            out += separator;
        out += util::FormatReal(values[i], decimals);
    }
    return out;
}

inline QString TrimBlanks(QStringView text) {
    return StripChars(text, u" ").toString();
}

// strtok-like cutting: tokens are runs of characters outside the delimiters;
// each token's ending delimiter is consumed.
class Tokenizer {
public:
    explicit Tokenizer(QStringView text) : m_text(text) {}
    bool Next(QStringView delimiters, QStringView& token) {
        while (m_pos < m_text.size() && delimiters.contains(m_text[m_pos]))
            ++m_pos;
        if (m_pos >= m_text.size())
            return false;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !delimiters.contains(m_text[m_pos]))
            ++m_pos;
        token = m_text.sliced(start, m_pos - start);
        if (m_pos < m_text.size())
            ++m_pos;
        return true;
    }
    QStringView Rest() const { return m_text.sliced(m_pos); }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Comma fields of a reply line, an empty field between two commas keeping
// its place.
inline QStringList CommaFields(QStringView line) {
    QString spaced = line.toString();
    while (spaced.contains(u",,"))
        spaced.replace(QStringLiteral(",,"), QStringLiteral(", ,"));
    QStringList fields;
    SplitTokens(u",", fields, spaced);
    return fields;
}

// The values of a point line after its "=": six axes, then in millimetres
// the arm type and the two flags; values are separated by blanks, and each
// is read as the number readers read it alone. False for a tenth value.
// Read in place in one pass: a reply holds tens of thousands of lines.
template <class Pnt>
bool ReadPointValues(QStringView values, Pnt& pnt) {
    const char16_t* p = values.utf16();
    const char16_t* const end = p + values.size();
    pnt.mm = FindAnyOf(values, u".", 0) < values.size();
    const auto startsNumber = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'+';
    };
    std::size_t i = 0;
    while (true) {
        while (p < end && *p == u' ')
            ++p;
        if (p == end)
            break;
        if (i > 8)
            return false;
        // The value in its usual form where it has one, else by the reader
        // of its whole blank-free run.
        const char16_t* const start = p;
        const char16_t* read = nullptr;
        if (startsNumber(*p)) {
            if (i < 6) {
                read = util::ReadShortDecimal(p, end, pnt.axis[i]);
            } else {
                std::int64_t value = 0;
                read = util::ReadShortInteger(p, end, value);
                if (read)
                    (i == 6   ? pnt.armType
                     : i == 7 ? pnt.f1
                              : pnt.f2) =
                        int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
            }
        }
        p = read ? read : p;
        while (p < end && *p != u' ')
            ++p;
        if (!read) {
            const QStringView value(start, p);
            if (i < 6)
                pnt.axis[i] = util::ParseReal(value);
            else
                (i == 6 ? pnt.armType : i == 7 ? pnt.f1 : pnt.f2) = util::ParseInt(value);
        }
        ++i;
    }
    // Blanks alone read as one empty value.
    if (i == 0)
        pnt.axis[0] = 0.0;
    return true;
}

}  // namespace datatext_detail

}  // namespace core
