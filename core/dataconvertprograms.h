#pragma once

// Program, point, point comment and point name bodies.
// One of the files that define DataConvert; included by
// core/dataconvertimpl.h only.

#include "core/dataconvertdetail.h"

#include <QVarLengthArray>

namespace core {

// ---------------------------------------------------------------------------
// Programs and points

template <class Gen>
rc::Result DataConvert<Gen>::ParsePgm(const QString& text) {
    if (text.isEmpty())
        return rc::kOk;  // what the writer makes of no program
    auto guard = Guard();
    CPgm pgm;
    bool begun = false;
    // The program's lines, copied once into its text when it is stored.
    LineGatherer gathered(m_terminator);
    auto store = [&]() {
        pgm.text = gathered.Text(false);
        return StorePgm(std::move(pgm));
    };
    for (QStringView line : Lines(text)) {
        // Most lines are program lines: one look at the first character
        // tells them from the two header lines.
        const QChar first = line.isEmpty() ? QChar() : line.front();
        if (first == u'N' && line.startsWith(u"NAME=")) {
            if (begun || !gathered.IsEmpty()) {
                if (const rc::Result r = store(); r != rc::kOk)
                    return r;
            }
            begun = true;
            pgm = CPgm{};
            QStringView name = QStringView(line).sliced(5);
            while (!name.isEmpty() && name.back().isSpace())
                name.chop(1);
            pgm.name = name.toString();
            gathered.Clear();
        } else if (first == u'P' && line.startsWith(u"PGN=")) {
            pgm.number = util::ParseInt(QStringView(line).sliced(4));
        } else {
            gathered.Add(line);
        }
    }
    return store();
}

template <class Gen>
rc::Result DataConvert<Gen>::StorePgm(CPgm pgm) {
    constexpr int kMaxPrograms = 100;
    auto guard = Guard();
    auto& pgms = Stored<0>();
    if (pgm.name.isEmpty())
        return rc::kDataConvertError;
    if (pgm.number < 0) {
        for (int n = 1; n <= kMaxPrograms; ++n) {
            if (!pgms.contains(n)) {
                pgm.number = n;
                pgm.autoNumbered = true;
                pgms.Add(std::move(pgm));
                return rc::kOk;
            }
        }
        return rc::kDataConvertError;
    }
    if (pgm.number < 1 || pgm.number > kMaxPrograms)
        return rc::kDataConvertError;
    pgm.autoNumbered = false;
    pgms.Add(std::move(pgm));
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePgm(const CPgms* given, QString& text, int numberingMode) {
    auto guard = Guard();
    for (const auto& [number, pgm] : Source(given)) {
        if (pgm.name.isEmpty())
            return rc::kDataConvertError;
        text += u"NAME=";
        text += pgm.name;
        text += m_terminator;
        if (numberingMode != 1 || !pgm.autoNumbered) {
            text += u"PGN=";
            util::AppendInt(text, number);
            text += m_terminator;
        }
        text += pgm.text;
        if (!pgm.text.endsWith(m_terminator))
            text += m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePnt(const QString& text) {
    auto guard = Guard();
    auto& pnts = Stored<1>();
    // The text is read from `rest`: a copy without its "BEGIN" lines where
    // it has any. No usual point line, read below in one pass, can hold
    // "BEGIN", so the text is searched for it only from the first other
    // line on, and copied from there only when it is there.
    QString cleaned;
    QStringView rest = text;
    bool searched = false;
    QVarLengthArray<QChar, 16> digits;
    // The number of a point's key, without any of its "P"s.
    const auto pointNumber = [&digits](QStringView key) {
        digits.clear();
        for (QChar c : key) {
            if (c != u'P')
                digits.append(c);
        }
        return util::ParseInt(QStringView(digits.data(), digits.size()).trimmed());
    };
    for (bool again = true; again;) {
        again = false;
        for (QStringView line : Lines(rest)) {
            if (line.isEmpty())
                continue;
            // The usual line, "P<number>=<values>" with one "=" and no "E", is
            // read in one pass; any other takes the steps below.
            if (line.front() == u'P') {
                const qsizetype equals = FindAnyOf(line, u"E=", 0);
                if (equals + 1 < line.size() && line[equals] == u'=') {
                    typename CPnts::mapped_type pnt;
                    bool unusual = false;
                    if (datatext_detail::ReadPointValues(line.sliced(equals + 1), pnt, &unusual) &&
                        !unusual) {
                        pnt.number = pointNumber(line.first(equals));
                        if (pnt.number >= 0)
                            pnts.Add(pnt);
                        continue;
                    }
                }
            }
            if (!searched) {
                searched = true;
                const QStringView from = rest.sliced(line.data() - rest.data());
                if (datatext_detail::Holds(from, u"BEGIN\r\n")) {
                    cleaned = from.toString();
                    cleaned.remove(QStringLiteral("BEGIN\r\n"));
                    rest = cleaned;
                    again = true;
                    break;
                }
            }
            if (datatext_detail::Holds(line, u"END"))
                return rc::kOk;
            if (!line.startsWith(u'P') && !line.startsWith(u"*P"))
                return rc::kDataConvertError;
            // The pieces around "=": only whether there are two matters.
            QStringView pieces[2];
            qsizetype pieceCount = 0;
            for (QStringView piece : TokenRange(line, u"=")) {
                if (pieceCount < 2)
                    pieces[pieceCount] = piece;
                ++pieceCount;
            }
            // A line that starts with "*" deletes, whatever follows its number.
            if (pieceCount != 2 || line.startsWith(u'*')) {
                if (!pieces[0].contains(u"*P"))
                    return rc::kDataConvertError;
                pnts.erase(util::ParseInt(StripChars(pieces[0], u"*P").trimmed()));
                continue;
            }
            typename CPnts::mapped_type pnt;
            pnt.number = pointNumber(pieces[0]);
            // Read in place; a tenth value refuses the line.
            if (!datatext_detail::ReadPointValues(pieces[1], pnt))
                return rc::kDataConvertError;
            if (pnt.number >= 0)
                pnts.Add(pnt);
        }
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePnt(const CPnts* given, QString& text) {
    auto guard = Guard();
    // Each field is appended to the text and padded there.
    for (const auto& [number, pnt] : Source(given)) {
        text += pnt.deleted ? u"*P" : u"P";
        const qsizetype numberAt = text.size();
        util::AppendInt(text, number);
        PadAppendedRight(text, numberAt, 4);
        if (pnt.deleted) {
            text += m_terminator;
            continue;
        }
        text += u'=';
        // Each value right-aligned in 8 characters but the first, whose
        // blanks would only lead the values.
        for (int i = 0; i < 6; ++i) {
            if (i)
                text += u' ';
            util::AppendReal(text, pnt.axis[i], pnt.mm ? 3 : 0, i ? 8 : 0);
        }
        if (pnt.mm) {
            for (const int flag : {pnt.armType, pnt.f1, pnt.f2}) {
                text += u' ';
                util::AppendInt(text, flag);
            }
        }
        text += m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// Point comments and names

template <class Gen>
template <int kind>
rc::Result DataConvert<Gen>::ParseNumberedTexts(const QString& text, QStringView prefix,
                                                bool cutAtFirstEqual) {
    auto guard = Guard();
    auto& stored = Stored<kind>();
    const QString deletePrefix = QChar(u'*') + prefix.toString();
    // Read in place: only the text itself is copied. Of the pieces around
    // "=" only the first two are kept, and how many there are.
    QStringView pieces[2];
    qsizetype pieceCount = 0;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith(prefix) && !line.startsWith(deletePrefix))
            return rc::kDataConvertError;
        pieceCount = 0;
        if (cutAtFirstEqual) {
            const qsizetype eq = line.indexOf(u'=');
            pieces[pieceCount++] = eq < 0 ? line : line.left(eq);
            if (eq >= 0)
                pieces[pieceCount++] = line.sliced(eq + 1);
        } else {
            for (QStringView piece : TokenRange(line, u"=")) {
                if (pieceCount < 2)
                    pieces[pieceCount] = piece;
                ++pieceCount;
            }
        }
        // A line that starts with "*" deletes, whatever follows its number.
        if (pieceCount != 2 || line.startsWith(u'*')) {
            if (!pieces[0].contains(deletePrefix))
                return rc::kDataConvertError;
            stored.erase(util::ParseInt(StripChars(pieces[0], deletePrefix).trimmed()));
            continue;
        }
        typename Coll<kind>::mapped_type element;
        element.number = util::ParseInt(StripChars(pieces[0], prefix).trimmed());
        if constexpr (requires { element.comment; })
            element.comment = pieces[1].toString();
        else
            element.name = pieces[1].toString();
        if (element.number >= 0)
            stored.Add(std::move(element));
    }
    return rc::kOk;
}

template <class Gen>
template <class C>
rc::Result DataConvert<Gen>::WriteNumberedTexts(const C& elements, QString& text,
                                                QStringView prefix) {
    for (const auto& [number, element] : elements) {
        const QString* value;
        if constexpr (requires(const typename C::mapped_type& e) { e.comment; })
            value = &element.comment;
        else
            value = &element.name;
        if (!element.deleted && value->isEmpty())
            continue;
        if (element.deleted)
            text += u'*';
        text += prefix;
        const qsizetype numberAt = text.size();
        util::AppendInt(text, number);
        PadAppendedRight(text, numberAt, 4);
        if (!element.deleted) {
            text += u'=';
            text += *value;
        }
        text += m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePcm(const QString& text) {
    return ParseNumberedTexts<3>(text, u"PC", Gen::kCommentCutAtFirstEqual);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePnm(const QString& text) {
    return ParseNumberedTexts<2>(text, u"PN", false);
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePcm(const CPcms* given, QString& text) {
    auto guard = Guard();
    return WriteNumberedTexts(Source(given), text, u"PC");
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePnm(const CPnms* given, QString& text) {
    auto guard = Guard();
    return WriteNumberedTexts(Source(given), text, u"PN");
}

}  // namespace core
