/*
 * Turns the text of READ replies into records of the stored collections, and turns value
 * collections back into text. Most readers pass their reply to ForEachReplyLine, which numbers
 * every line, skips empty and end lines, and stops at the first line whose handler fails. Each
 * reader and writer with a body of its own holds the object from Guard() for its whole run and
 * adds records to the collection that Stored picks by its number. Records added before a failing
 * line stay added, except in ParsePltDefReply, which stores its one definition only after the
 * whole reply has been read. Writers append one line per entry that has the key or value they
 * need, each ended by m_terminator, and then call EndBody. The short Parse and Write entry points
 * only choose a collection number, key letters and a line form for the shared templates.
 */
#pragma once

// READ reply readers, value-list writers, and the entry points of the
// reader and writer families.
// One of the files that define DataConvert; included by
// core/dataconvertimpl.h only.

#include "core/dataconvertdetail.h"

namespace core {

// ---------------------------------------------------------------------------
// READ replies

template <class Gen>
template <class F>
rc::Result DataConvert<Gen>::ForEachReplyLine(QStringView text, F f) {
    // position counts every line of the reply, skipped ones included, so the number a handler
    // receives is that line's 1-based place in the whole reply.
    int position = 0;
    for (QStringView line : Lines(text)) {
        ++position;
        if (line.isEmpty() || datatext_detail::IsEndLine(line))
            continue;
        // The first handler result other than kOk ends the walk and is returned unchanged; the
        // lines before it have already been handled.
        if (const rc::Result r = f(position, line); r != rc::kOk)
            return r;
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDir(const QString& text) {
    // The guard lives until the method returns, so all the adding below happens while it is held.
    auto guard = Guard();
    auto& dirs = Stored<13>();
    return ForEachReplyLine(text, [&](int, QStringView line) {
        // More than eight comma fields make the whole reply fail at this line; fields missing at
        // the end read as empty strings through field.
        const QStringList fields = datatext_detail::CommaFields(line);
        if (fields.size() > 8)
            return rc::kDataConvertError;
        auto field = [&](int i) {
            return i < fields.size() ? datatext_detail::TrimBlanks(fields[i]) : QString();
        };
        typename Coll<13>::mapped_type dir;
        dir.number = util::ParseInt(QStringView(field(0)));
        dir.date = field(1);
        dir.time = field(2);
        dir.bytes = util::ParseInt(QStringView(field(3)));
        dir.lines = util::ParseInt(QStringView(field(4)));
        dir.attribute = field(5);
        dir.flags = field(6);
        // The eighth field, the name, is the only one not trimmed, so its blanks stay part of the
        // stored name.
        dir.name = fields.size() > 7 ? fields[7] : QString();
        dirs.Add(dir);
        return rc::kOk;
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDbp(const QString& text) {
    auto guard = Guard();
    auto& dbps = Stored<14>();
    return ForEachReplyLine(text, [&](int, QStringView line) {
        const QStringList fields = datatext_detail::CommaFields(line);
        if (fields.size() > 3)
            return rc::kDataConvertError;
        auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
        // At most three fields are allowed. The second field goes through StripChars with the
        // letters P and G and is trimmed before it is parsed.
        dbps.Add({util::ParseInt(QStringView(field(0))),
                  util::ParseInt(StripChars(field(1), u"PG").trimmed()),
                  util::ParseInt(QStringView(field(2)))});
        return rc::kOk;
    });
}

template <class Gen>
template <int kind>
rc::Result DataConvert<Gen>::ParsePortValues(const QString& text, int no, PortForm form,
                                             QStringView letters) {
    auto guard = Guard();
    auto& stored = Stored<kind>();
    return ForEachReplyLine(text, [&](int, QStringView line) {
        QList<QStringView> pieces;
        SplitViews(u"=", pieces, line);
        // A line with an '=' is one entry of a listing: its key carries the number, and the second
        // piece is the value.
        if (pieces.size() > 1) {
            // A line of a READ reply: the number inside the key, and the value.
            int number;
            // The forms clean the key differently. kBit passes it through StripChars with the
            // parentheses, then with the letters, and reads octal. kWord takes off the letters,
            // then the parentheses, and reads decimal. Any other form only takes off the letters.
            if (form == PortForm::kBit)
                number = ParseOctal(StripChars(StripChars(pieces[0], u"()"), letters));
            else if (form == PortForm::kWord)
                number = util::ParseInt(StripChars(StripChars(pieces[0], letters), u"()"));
            else
                number = util::ParseInt(StripChars(pieces[0], letters));
            stored.Add({number, pieces[1].toString()});
            return rc::kOk;
        }
        // The answer of a query of one number: the whole reply.
        const QString reply = text.trimmed();
        // The reply is read as a long and reinterpreted as unsigned, so only its low bits matter
        // below.
        const auto value = std::uint64_t(util::ParseLong(reply));
        // kBit keeps the low 8 bits as binary after &B, zero-padded, so 5 becomes &B00000101.
        // kWord keeps the low 16 bits as upper-case hex after &H, so 255 becomes &H00FF. Other
        // forms store the trimmed reply text as it is.
        if (form == PortForm::kBit) {
            stored.Add({no, QStringLiteral("&B") +
                                QString::number(value & 0xFFu, 2).rightJustified(8, u'0')});
        } else if (form == PortForm::kWord) {
            stored.Add(
                {no, QStringLiteral("&H") +
                         QString::number(value & 0xFFFFu, 16).toUpper().rightJustified(4, u'0')});
        } else {
            stored.Add({no, reply});
        }
        return rc::kOk;
    });
}

template <class Gen>
template <int kind>
rc::Result DataConvert<Gen>::ParseIoNames(const QString& text) {
    auto guard = Guard();
    auto& names = Stored<kind>();
    return ForEachReplyLine(text, [&](int, QStringView line) {
        QList<QStringView> pieces;
        SplitViews(u"=", pieces, line);
        // A line without '=' still gives an entry: the whole line is the key and the name is
        // empty. Terminator characters are taken off the name through StripChars.
        const QStringView name = pieces.size() > 1 ? StripChars(pieces[1], m_terminator) : u"";
        names.Add({pieces[0].toString(), name.toString()});
        return rc::kOk;
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseLog(const QString& text) {
    auto guard = Guard();
    auto& logs = Stored<28>();
    // Each entry's number is its line's place in the reply, so skipped lines leave gaps in the
    // numbering.
    return ForEachReplyLine(text, [&](int position, QStringView line) {
        datatext_detail::Tokenizer tokens(line);
        QStringView token;
        // A line on which the first Next with a colon fails is skipped without error; the token
        // that Next yields is not kept.
        if (!tokens.Next(u":", token))
            return rc::kOk;
        typename Coll<28>::mapped_type log;
        log.number = position;
        QString* const parts[] = {&log.date, &log.time, &log.alarm};
        bool more = true;
        // date, time and alarm are filled in order from comma tokens. Once one is missing, the
        // rest and detail keep their initial values. For example, 7:D,T,A,more text gives D, T and
        // A, with more text as detail.
        for (QString* part : parts) {
            if (more && tokens.Next(u",", token))
                *part = token.toString();
            else
                more = false;
        }
        if (more)
            log.detail = tokens.Rest().toString();
        logs.Add(log);
        return rc::kOk;
    });
}

template <class Gen>
template <int kind>
rc::Result DataConvert<Gen>::ParseLines(const QString& text) {
    auto guard = Guard();
    auto& stored = Stored<kind>();
    return ForEachReplyLine(text, [&](int position, QStringView line) {
        // Every kept line is stored whole and numbered by its place in the reply.
        stored.Add({position, line.toString()});
        return rc::kOk;
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseVar(const QString& text, const QString* name) {
    auto guard = Guard();
    auto& vars = Stored<36>();
    // The lines are walked here without ForEachReplyLine because, when a name is given, empty
    // lines count too.
    for (QStringView line : Lines(text)) {
        if (datatext_detail::IsEndLine(line))
            continue;
        // When name is set, each line that is not an end line, empty ones included, adds the same
        // record built from the whole trimmed reply.
        if (name) {
            // The answer of a query of one variable, empty or not.
            vars.Add({*name, text.trimmed(), 0});
            continue;
        }
        if (line.isEmpty())
            continue;
        // Without a name, every non-empty line must hold an '='. The first '=' splits name from
        // value, so a value may contain more of them.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return rc::kDataConvertError;
        const QString varName = line.left(eq).toString();
        QString value = line.sliced(eq + 1).toString();
        // Names ending in $ hold text, and their double quotes are removed, the counterpart of
        // WriteVar adding them. For example, A$="xy" is stored as A$ with the value xy.
        if (varName.endsWith(u'$'))
            value = StripChars(value, u"\"").toString();
        vars.Add({varName, value, 0});
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePltDefReply(const QString& text) {
    // Each line must have exactly six comma fields. The first kept line fills the header with
    // integers, and the later ones fill points in order with reals.
    constexpr qsizetype kFields = 6;
    auto guard = Guard();
    typename Coll<44>::mapped_type def;
    bool header = true;
    std::size_t row = 0;
    const rc::Result r = ForEachReplyLine(text, [&](int, QStringView line) {
        QList<QStringView> fields;
        SplitViews(u",", fields, line);
        if (fields.size() != kFields)
            return rc::kDataConvertError;
        if (header) {
            for (qsizetype i = 0; i < kFields; ++i)
                def.header[i] = util::ParseInt(fields[i]);
            header = false;
            return rc::kOk;
        }
        // The definition has room for five points; a longer reply is not one.
        if (row >= def.points.size())
            return rc::kDataConvertError;
        // Each row fills as many reals as a point holds, taken from the front of its six fields.
        auto& point = def.points[row++];
        for (std::size_t j = 0; j < point.size(); ++j)
            point[j] = util::ParseReal(fields[qsizetype(j)]);
        return rc::kOk;
    });
    // Nothing is stored on failure. A reply with no kept lines still stores a definition left at
    // its initial values.
    if (r != rc::kOk)
        return r;
    Stored<44>().Add(def);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// Value-list writers

template <class Gen>
rc::Result DataConvert<Gen>::WriteVar(const CVars* given, QString& text) {
    auto guard = Guard();
    for (const auto& [key, var] : Source(given)) {
        // Entries without a name are skipped. Values of names ending in $ are quoted so that
        // ParseVar can strip the quotes again.
        if (var.name.isEmpty())
            continue;
        const QString value =
            var.name.endsWith(u'$') ? QChar(u'"') + var.value + QChar(u'"') : var.value;
        text += var.name + QChar(u'=') + value + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
template <class C>
rc::Result DataConvert<Gen>::WriteGlobals(const C* given, QString& text, QStringView letters) {
    auto guard = Guard();
    // Each entry with a value becomes the letters, the number passed through PadRight with 2, '='
    // and the value; an empty value writes nothing.
    for (const auto& [number, global] : Source(given)) {
        if (!global.value.isEmpty()) {
            text += letters.toString() + PadRight(datatext_detail::Num(number), 2) + QChar(u'=') +
                    global.value + m_terminator;
        }
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
template <class C>
rc::Result DataConvert<Gen>::WriteIoNames(const C* given, QString& text) {
    auto guard = Guard();
    for (const auto& [key, name] : Source(given)) {
        // Entries whose bit key is empty write nothing.
        if (!name.bit.isEmpty())
            text += name.bit + QChar(u'=') + name.name + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSow(const CSows* given, QString& text) {
    auto guard = Guard();
    for (const auto& [number, sow] : Source(given)) {
        // The key form SOW(n) is the one ParsePortValues reads back in the word form, which takes
        // off the letters and the parentheses.
        if (!sow.value.isEmpty())
            text += QStringLiteral("SOW(") + datatext_detail::Num(number) + QStringLiteral(")=") +
                    sow.value + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// Entry points of the families of readers and writers

template <class Gen>
rc::Result DataConvert<Gen>::ParseDo(const QString& text, int no) {
    // The bit families differ only in collection number and key letters; the reading itself is
    // done by ParseBits.
    return ParseBits<15>(text, no, u"DO");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDi(const QString& text, int no) {
    return ParseBits<17>(text, no, u"DI");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSo(const QString& text, int no) {
    return ParseBits<19>(text, no, u"SO");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSi(const QString& text, int no) {
    return ParseBits<21>(text, no, u"SI");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseMo(const QString& text, int no) {
    return ParseBits<23>(text, no, u"MO");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseLo(const QString& text, int no) {
    return ParseBits<24>(text, no, u"LO");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseTo(const QString& text, int no) {
    return ParseBits<25>(text, no, u"TO");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSow(const QString& text, int no) {
    // SOW and SIW replies use the word form. SGI and SGR below use the plain form, where only the
    // letters are taken off the key.
    return ParsePortValues<26>(text, no, PortForm::kWord, u"SOW");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSiw(const QString& text, int no) {
    return ParsePortValues<27>(text, no, PortForm::kWord, u"SIW");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSgi(const QString& text, int no) {
    return ParsePortValues<37>(text, no, PortForm::kGlobal, u"SGI");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSgr(const QString& text, int no) {
    return ParsePortValues<38>(text, no, PortForm::kGlobal, u"SGR");
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDonm(const QString& text) {
    // The four name readers share ParseIoNames and differ only in the collection they fill.
    return ParseIoNames<16>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDinm(const QString& text) {
    return ParseIoNames<18>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSonm(const QString& text) {
    return ParseIoNames<20>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSinm(const QString& text) {
    return ParseIoNames<22>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseCnt(const QString& text) {
    // These replies are kept line by line, unchanged, each in a collection of its own.
    return ParseLines<29>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDrv(const QString& text) {
    return ParseLines<30>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseGenlst(const QString& text) {
    return ParseLines<31>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseOpt(const QString& text) {
    return ParseLines<32>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseCfg(const QString& text) {
    return ParseLines<33>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSck(const QString& text) {
    return ParseLines<34>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseVer(const QString& text) {
    return ParseLines<35>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseTag(const QString& text) {
    return ParseLines<39>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseGrplst(const QString& text) {
    return ParseLines<40>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseGbd(const QString& text) {
    return ParseLines<41>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseGrp(const QString& text) {
    return ParseLines<42>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseRbt(const QString& text) {
    return ParseLines<43>(text);
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSgi(const CSgis* sgis, QString& text) {
    // SGI and SGR entries are written with their letters in front of each number.
    return WriteGlobals(sgis, text, u"SGI");
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSgr(const CSgrs* sgrs, QString& text) {
    return WriteGlobals(sgrs, text, u"SGR");
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteDonm(const CDonms* names, QString& text) {
    // All four name writers share WriteIoNames; only the collection type differs.
    return WriteIoNames(names, text);
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteDinm(const CDinms* names, QString& text) {
    return WriteIoNames(names, text);
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSonm(const CSonms* names, QString& text) {
    return WriteIoNames(names, text);
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSinm(const CSinms* names, QString& text) {
    return WriteIoNames(names, text);
}

}  // namespace core
