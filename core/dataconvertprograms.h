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
    QString gathered;
    auto store = [&]() {
        // The gathered lines become the program's text without a copy, cut
        // in place where only the end is stripped.
        pgm.text = std::exchange(gathered, QString());
        if (pgm.text.endsWith(m_terminator)) {
            const QStringView kept = StripChars(pgm.text, m_terminator);
            if (kept.data() == pgm.text.constData())
                pgm.text.truncate(kept.size());
            else
                pgm.text = kept.toString();
        }
        return StorePgm(pgm);
    };
    for (QStringView line : Lines(text)) {
        if (line.startsWith(u"NAME=")) {
            if (begun || !gathered.isEmpty()) {
                if (const rc::Result r = store(); r != rc::kOk)
                    return r;
            }
            begun = true;
            pgm = CPgm{};
            QStringView name = QStringView(line).sliced(5);
            while (!name.isEmpty() && name.back().isSpace())
                name.chop(1);
            pgm.name = name.toString();
            gathered.clear();
        } else if (line.startsWith(u"PGN=")) {
            pgm.number = util::ParseInt(QStringView(line).sliced(4));
        } else {
            gathered += line;
            gathered += m_terminator;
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
                pgms.Add(pgm);
                return rc::kOk;
            }
        }
        return rc::kDataConvertError;
    }
    if (pgm.number < 1 || pgm.number > kMaxPrograms)
        return rc::kDataConvertError;
    pgm.autoNumbered = false;
    pgms.Add(pgm);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePgm(const CPgms* given, QString& text, int numberingMode) {
    auto guard = Guard();
    for (const auto& [number, pgm] : Source(given)) {
        if (pgm.name.isEmpty())
            return rc::kDataConvertError;
        text += QStringLiteral("NAME=") + pgm.name + m_terminator;
        if (numberingMode != 1 || !pgm.autoNumbered)
            text += QStringLiteral("PGN=") + datatext_detail::Num(number) + m_terminator;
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
    QString body = text;
    body.remove(QStringLiteral("BEGIN\r\n"));
    // Kept across lines, so that a reply of many points splits each line
    // without an allocation.
    QList<QStringView> pieces;
    QList<QStringView> values;
    QVarLengthArray<QChar, 16> digits;
    for (QStringView line : Lines(body)) {
        if (line.isEmpty())
            continue;
        if (datatext_detail::Holds(line, u"END"))
            return rc::kOk;
        if (!line.startsWith(u'P') && !line.startsWith(u"*P"))
            return rc::kDataConvertError;
        pieces.clear();
        SplitViews(u"=", pieces, line);
        // A line that starts with "*" deletes, whatever follows its number.
        if (pieces.size() != 2 || line.startsWith(u'*')) {
            if (!pieces[0].contains(u"*P"))
                return rc::kDataConvertError;
            pnts.erase(util::ParseInt(StripChars(pieces[0], u"*P").trimmed()));
            continue;
        }
        typename CPnts::mapped_type pnt;
        // The key without any of its "P"s.
        digits.clear();
        for (QChar c : pieces[0]) {
            if (c != u'P')
                digits.append(c);
        }
        pnt.number = util::ParseInt(QStringView(digits.data(), digits.size()).trimmed());
        pnt.mm = pieces[1].contains(u'.');
        values.clear();
        SplitViews(u" ", values, pieces[1]);
        if (values.size() > 9)
            return rc::kDataConvertError;
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i < 6)
                pnt.axis[i] = util::ParseReal(values[i]);
            else if (i == 6)
                pnt.armType = util::ParseInt(values[i]);
            else if (i == 7)
                pnt.f1 = util::ParseInt(values[i]);
            else
                pnt.f2 = util::ParseInt(values[i]);
        }
        if (pnt.number >= 0)
            pnts.Add(pnt);
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePnt(const CPnts* given, QString& text) {
    using datatext_detail::Num;
    auto guard = Guard();
    for (const auto& [number, pnt] : Source(given)) {
        const QString n = Num(number);
        if (pnt.deleted) {
            text += QStringLiteral("*P") + PadRight(n, 4) + m_terminator;
            continue;
        }
        QString values;
        for (int i = 0; i < 6; ++i) {
            if (i)
                values += u' ';
            values += PadLeft(util::FormatReal(pnt.axis[i], pnt.mm ? 3 : 0), 8);
        }
        if (pnt.mm)
            values += QChar(u' ') + Num(pnt.armType) + QChar(u' ') + Num(pnt.f1) + QChar(u' ') +
                      Num(pnt.f2);
        values = datatext_detail::TrimBlanks(values);
        if (!values.isEmpty())
            text += QChar(u'P') + PadRight(n, 4) + QChar(u'=') + values + m_terminator;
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
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith(prefix) && !line.startsWith(deletePrefix))
            return rc::kDataConvertError;
        QStringList pieces;
        if (cutAtFirstEqual) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) {
                pieces.append(line.toString());
            } else {
                pieces.append(line.left(eq).toString());
                pieces.append(line.sliced(eq + 1).toString());
            }
        } else {
            SplitTokens(u"=", pieces, line);
        }
        // A line that starts with "*" deletes, whatever follows its number.
        if (pieces.size() != 2 || line.startsWith(u'*')) {
            if (!pieces[0].contains(deletePrefix))
                return rc::kDataConvertError;
            stored.erase(util::ParseInt(StripChars(pieces[0], deletePrefix).trimmed()));
            continue;
        }
        typename Coll<kind>::mapped_type element;
        element.number = util::ParseInt(StripChars(pieces[0], prefix).trimmed());
        if constexpr (requires { element.comment; })
            element.comment = pieces[1];
        else
            element.name = pieces[1];
        if (element.number >= 0)
            stored.Add(element);
    }
    return rc::kOk;
}

template <class Gen>
template <class C>
rc::Result DataConvert<Gen>::WriteNumberedTexts(const C& elements, QString& text,
                                                QStringView prefix) {
    for (const auto& [number, element] : elements) {
        const QString n = datatext_detail::Num(number);
        if (element.deleted) {
            text += QChar(u'*') + prefix.toString() + PadRight(n, 4) + m_terminator;
            continue;
        }
        const QString* value;
        if constexpr (requires(const typename C::mapped_type& e) { e.comment; })
            value = &element.comment;
        else
            value = &element.name;
        if (!value->isEmpty())
            text += prefix.toString() + PadRight(n, 4) + QChar(u'=') + *value + m_terminator;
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
