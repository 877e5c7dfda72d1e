#pragma once

// Definitions of DataConvert; included only where a generation's converter
// is instantiated.

#include "core/dataconvert.h"
#include "core/prmsitems.h"
#include "util/numbers.h"

#include <QStringView>

#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace core {
namespace datatext_detail {

inline bool IsEndLine(QStringView line) {
    return line == u"END";
}

inline QString Num(std::int64_t value) {
    return util::FormatInt(value);
}

// "%.3f" values joined by `separator`.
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

}  // namespace datatext_detail

// ---------------------------------------------------------------------------
// Frame

template <class Gen>
QList<QStringView> DataConvert<Gen>::Lines(QStringView text) const {
    QList<QStringView> lines;
    SplitViews(m_terminator, lines, text);
    return lines;
}

template <class Gen>
void DataConvert<Gen>::EndBody(QString& text) const {
    if (!text.isEmpty())
        text += m_terminator;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDataText(const QString& text, int kind) {
    auto guard = Guard();
    switch (kind) {
        case datakind::kAll:
            return ParseSections(text, false);
        case datakind::kPst:
            return ParseSections(text, true);
        case datakind::kPgm:
            return ParsePgm(text);
        case datakind::kPnt:
            return ParsePnt(text);
        case datakind::kPcm:
            return ParsePcm(text);
        case datakind::kPnm:
            return ParsePnm(text);
        case datakind::kPrm:
            return ParsePrm(text, kPrmAll, 0);
        case datakind::kSft:
            return ParseSft(text);
        case datakind::kHnd:
            return ParseHnd(text);
        case datakind::kPlt:
            return ParsePlt(text);
        case datakind::kGep:
            return ParseGep(text);
        case datakind::kIon:
            return ParseIon(text);
        case datakind::kAco:
            return ParseAco(text);
        case datakind::kClb:
            return ParseClb(text);
        case datakind::kCnv:
            return ParseCnv(text);
        default:
            return rc::kUnsupported;
    }
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSections(const QString& text, bool pst) {
    int current = datakind::kNone;
    // Whether the lines gathered since the last header were closed by "[END]".
    bool closed = false;
    QString block;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith(u'[')) {
            block += line;
            block += m_terminator;
            continue;
        }
        int ending = -1;
        for (const DataSection& section : kDataSections) {
            if ((!pst || section.inPst) &&
                line.compare(QStringView(section.header), Qt::CaseInsensitive) == 0) {
                ending = current;
                current = section.kind;
                closed = false;
                break;
            }
        }
        if (ending < 0 && line.compare(QStringView(kEndLine), Qt::CaseInsensitive) == 0) {
            ending = current;
            closed = true;
        }
        if (ending < 0) {
            block += line;
            block += m_terminator;
            continue;
        }
        if (!block.isEmpty()) {
            if (const rc::Result r = ParseDataText(block, ending); r != rc::kOk)
                return r;
            block.clear();
        }
    }
    // A section that no header or "[END]" closes is a cut-off text: say so
    // rather than drop it. Lines after "[END]" are not data.
    if (!block.isEmpty() && !closed)
        return current == datakind::kNone ? rc::kUnsupported : rc::kDataConvertError;
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteDataText(QString& text, int kind, bool option) {
    auto guard = Guard();
    switch (kind) {
        case datakind::kAll:
            return WriteSections(text, false, option);
        case datakind::kPst:
            return WriteSections(text, true, option);
        case datakind::kPgm:
            return WritePgm(nullptr, text, 0);
        case datakind::kPnt:
            return WritePnt(nullptr, text);
        case datakind::kPcm:
            return WritePcm(nullptr, text);
        case datakind::kPnm:
            return WritePnm(nullptr, text);
        case datakind::kPrm:
            return WritePrm(nullptr, text, false);
        case datakind::kSft:
            return WriteSft(nullptr, text);
        case datakind::kHnd:
            return WriteHnd(nullptr, text);
        case datakind::kPlt:
            return WritePlt(nullptr, text, option);
        case datakind::kGep:
            return WriteGep(nullptr, text);
        case datakind::kIon:
            return WriteIon(nullptr, text);
        case datakind::kAco:
            return WriteAco(nullptr, text);
        case datakind::kClb:
            return WriteClb(nullptr, text);
        case datakind::kCnv:
            return WriteCnv(nullptr, text);
        default:
            return rc::kWriteKindUnsupported;
    }
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSections(QString& text, bool pst, bool option) {
    const std::size_t counts[] = {
        Stored<0>().size(),  Stored<1>().size(), Stored<3>().size(),  Stored<2>().size(),
        Stored<4>().size(),  Stored<5>().size(), Stored<6>().size(),  Stored<7>().size(),
        Stored<8>().size(),  Stored<9>().size(), Stored<10>().size(), Stored<11>().size(),
        Stored<12>().size(),
    };
    static_assert(std::size(counts) == std::size(kDataSections));
    rc::Result result = rc::kOk;
    for (std::size_t i = 0; i < std::size(kDataSections); ++i) {
        const DataSection& section = kDataSections[i];
        if ((pst && !section.inPst) || counts[i] == 0)
            continue;
        text += QStringView(section.header);
        text += m_terminator;
        rc::Result r;
        if (section.kind == datakind::kPgm) {
            QString body;
            r = WriteDataText(body, section.kind, option);
            text += body;
        } else {
            r = WriteDataText(text, section.kind, option);
        }
        if (result == rc::kOk)
            result = r;
    }
    text += QStringView(kEndLine);
    text += m_terminator;
    return result;
}

// ---------------------------------------------------------------------------
// Programs and points

template <class Gen>
rc::Result DataConvert<Gen>::ParsePgm(const QString& text) {
    auto guard = Guard();
    CPgm pgm;
    bool begun = false;
    QString gathered;
    auto store = [&]() {
        pgm.text = gathered;
        if (pgm.text.endsWith(m_terminator))
            pgm.text = StripChars(pgm.text, m_terminator).toString();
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
            text += QStringLiteral("PGN=") + datatext_detail::Num(pgm.number) + m_terminator;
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
    for (QStringView line : Lines(body)) {
        if (line.isEmpty())
            continue;
        if (line.contains(u"END"))
            return rc::kOk;
        if (!line.startsWith(u'P') && !line.startsWith(u"*P"))
            return rc::kDataConvertError;
        QList<QStringView> pieces;
        SplitViews(u"=", pieces, line);
        // A line that starts with "*" deletes, whatever follows its number.
        if (pieces.size() != 2 || line.startsWith(u'*')) {
            if (!pieces[0].contains(u"*P"))
                return rc::kDataConvertError;
            pnts.erase(util::ParseInt(StripChars(pieces[0], u"*P").trimmed()));
            continue;
        }
        typename CPnts::mapped_type pnt;
        pnt.number = util::ParseInt(pieces[0].toString().remove(u'P').trimmed());
        pnt.mm = pieces[1].contains(u'.');
        QList<QStringView> values;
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
    const QString deleteChars = deletePrefix;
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
            stored.erase(util::ParseInt(StripChars(pieces[0], deleteChars).trimmed()));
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
        if constexpr (requires { element.comment; })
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

// ---------------------------------------------------------------------------
// Parameters

template <class Gen>
rc::Result DataConvert<Gen>::ParsePrm(const QString& text, int mode, int category) {
    auto guard = Guard();
    auto& stored = Stored<4>();
    using Cate = typename CPrms::mapped_type;
    using Item = typename decltype(Cate::items)::value_type;

    Cate current;
    bool opened = false;
    int pending = category;
    Item item;
    auto finishItem = [&]() {
        if (item.name.isEmpty())
            return;
        SetPrmsItem(current, item);
        item = Item{};
    };
    auto addPair = [&](QStringView piece) {
        QStringList kv;
        SplitTokens(u"=", kv, piece);
        if (kv.size() != 2)
            return false;
        item.values.append({kv[0].trimmed(), kv[1].trimmed()});
        return true;
    };

    for (QStringView line : Lines(text)) {
        if (line.startsWith(u'\'')) {
            if (mode != kPrmAll)
                continue;
            const QString rest = StripChars(line, u"'").trimmed().toString();
            if (!rest.startsWith(u"PRM("))
                continue;
            finishItem();
            if (!current.items.isEmpty())
                stored.Add(current);
            current = Cate{};
            opened = false;
            pending = util::ParseInt(StripChars(StripChars(rest, u"PRM("), u")"));
            continue;
        }
        if (mode != kPrmByName && !opened) {
            if (const Cate* existing = stored.Find(pending))
                current = *existing;
            else
                current = Cate{};
            current.category = pending;
            opened = true;
        }
        if (line.startsWith(u'\\') || line.startsWith(u'/') || line.startsWith(u'#')) {
            finishItem();
            const qsizetype quote = line.indexOf(u'\'');
            const QString name = (quote < 0 ? line : line.left(quote)).trimmed().toString();
            QString bare = name;
            bare.remove(u'\\').remove(u'/').remove(u'#');
            item = Item{};
            const Item* match = nullptr;
            for (const Item& candidate : current.items) {
                if (PrmsItemHasName(candidate, bare)) {
                    match = &candidate;
                    break;
                }
            }
            const QString& chosen = match ? match->name : name;
            if constexpr (requires { item.SetName(chosen); })
                item.SetName(chosen);
            else
                item.name = chosen;
            continue;
        }
        // Values belong to the item named before them; the writer never puts
        // any before the first name, so such lines are refused.
        if (item.name.isEmpty())
            return rc::kDataConvertError;
        const QString value = line.trimmed().toString();
        if (value.startsWith(u'M')) {
            QString spread = value;
            spread.replace(QStringLiteral("M"), QStringLiteral(",M"));
            QStringList pieces;
            SplitTokens(u",", pieces, spread);
            for (const QString& piece : pieces) {
                if (!addPair(piece))
                    return rc::kDataConvertError;
            }
        } else if (value.startsWith(u'R') || value.startsWith(u'C') || value.startsWith(u'G') ||
                   value.startsWith(QStringView(Gen::kPrmLimitPrefix))) {
            if (!addPair(value))
                return rc::kDataConvertError;
        } else {
            return rc::kDataConvertError;
        }
    }
    finishItem();
    if (!current.items.isEmpty()) {
        if (mode == kPrmByName)
            current.category = -1;
        stored.Add(current);
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePrm(const CPrms* given, QString& text, bool complete) {
    auto guard = Guard();
    auto& stored = Stored<4>();
    for (const auto& [number, cate] : Source(given)) {
        if (number < 0 || cate.items.isEmpty())
            continue;
        text += QStringLiteral("'PRM(") + datatext_detail::Num(number) + QChar(u')') + m_terminator;
        for (const auto& item : cate.items) {
            text += item.name + m_terminator;
            if (!complete) {
                for (const auto& [key, value] : item.values)
                    text += key + QChar(u'=') + value + m_terminator;
                continue;
            }
            std::map<QString, QString> byKey;
            for (const auto& [key, value] : item.values)
                byKey[key] = value;
            if (const auto* storedItem = FindPrmsItemInCategories(stored, item.name)) {
                for (const auto& [key, value] : storedItem->values)
                    byKey.try_emplace(key, value);
            }
            for (const auto& [key, value] : byKey)
                text += key + QChar(u'=') + value + m_terminator;
        }
    }
    EndBody(text);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// Shifts, hands and pallets

template <class Gen>
rc::Result DataConvert<Gen>::ParseSft(const QString& text) {
    auto guard = Guard();
    auto& sfts = Stored<5>();
    typename CSfts::mapped_type sft;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        QStringList pieces;
        SplitTokens(u"=", pieces, line);
        QString key = pieces[0];
        if (key.contains(u"*S")) {
            sfts.erase(util::ParseInt(StripChars(key, u"*S").trimmed()));
            continue;
        }
        std::array<double, 4>* values;
        QStringView letters;
        if (key.contains(u"SP")) {
            values = &sft.sp;
            letters = u"SP";
        } else if (key.contains(u"SM")) {
            values = &sft.sm;
            letters = u"SM";
        } else if (key.contains(u'S')) {
            values = &sft.s;
            letters = u"S";
        } else {
            return rc::kDataConvertError;
        }
        key.remove(key.indexOf(letters), letters.size());
        const int number = util::ParseInt(key.trimmed());
        if (pieces.size() < 2)
            return rc::kDataConvertError;
        QStringList fields;
        SplitTokens(u" ", fields, pieces[1]);
        if (fields.size() > 4)
            return rc::kDataConvertError;
        for (qsizetype j = 0; j < fields.size(); ++j)
            (*values)[j] = util::ParseReal(QStringView(fields[j]));
        if (number >= 0) {
            sft.number = number;
            sft.deleted = false;
            sfts.Add(sft);
        }
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSft(const CSfts* given, QString& text) {
    auto guard = Guard();
    for (const auto& [number, sft] : Source(given)) {
        const QString n = datatext_detail::Num(number);
        if (sft.deleted) {
            text += QStringLiteral("*S") + PadRight(n, 4) + m_terminator;
            continue;
        }
        text += QChar(u'S') + PadRight(n, 4) + QChar(u'=') +
                datatext_detail::JoinReals(sft.s, 3, u" ") + m_terminator;
        text += QStringLiteral("SP") + PadRight(n, 3) + QChar(u'=') +
                datatext_detail::JoinReals(sft.sp, 3, u" ") + m_terminator;
        text += QStringLiteral("SM") + PadRight(n, 3) + QChar(u'=') +
                datatext_detail::JoinReals(sft.sm, 3, u" ") + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseHnd(const QString& text) {
    auto guard = Guard();
    auto& hnds = Stored<6>();
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (!line.startsWith(u'H')) {
            if (!line.contains(u"*H"))
                return rc::kDataConvertError;
            hnds.erase(util::ParseInt(StripChars(line, u"*H").trimmed()));
            continue;
        }
        QStringList pieces;
        SplitTokens(u"=", pieces, line);
        if (pieces.size() != 2)
            return rc::kDataConvertError;
        typename CHnds::mapped_type hnd;
        hnd.number = util::ParseInt(QString(pieces[0]).remove(u'H').trimmed());
        QStringList fields;
        SplitTokens(u",", fields, pieces[1]);
        if (fields.size() > 5)
            return rc::kDataConvertError;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString field = datatext_detail::TrimBlanks(fields[i]);
            switch (i) {
                case 0:
                    hnd.robot = util::ParseInt(QStringView(field));
                    break;
                case 1:
                    hnd.param[0] = util::ParseReal(QStringView(field));
                    hnd.mm = field.contains(u'.');
                    break;
                case 2:
                case 3:
                    hnd.param[i - 1] = util::ParseReal(QStringView(field));
                    break;
                default:
                    hnd.r = field;
            }
        }
        if (hnd.number >= 0)
            hnds.Add(hnd);
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteHnd(const CHnds* given, QString& text) {
    auto guard = Guard();
    for (const auto& [number, hnd] : Source(given)) {
        const QString n = datatext_detail::Num(number);
        if (hnd.deleted) {
            text += QStringLiteral("*H") + PadRight(n, 4) + m_terminator;
            continue;
        }
        const QString fields = PadLeft(datatext_detail::Num(hnd.robot), 4) + QChar(u',') +
                               PadLeft(util::FormatReal(hnd.param[0], hnd.mm ? 3 : 0), 8) +
                               QChar(u',') + PadLeft(util::FormatReal(hnd.param[1], 3), 8) +
                               QChar(u',') + PadLeft(util::FormatReal(hnd.param[2], 3), 8) +
                               QChar(u',') + PadLeft(hnd.r, 8);
        const QStringView stripped = StripChars(fields, u", ");
        if (!stripped.isEmpty())
            text += QChar(u'H') + PadRight(n, 4) + QChar(u'=') + stripped.toString() + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePlt(const QString& text) {
    auto guard = Guard();
    auto& plts = Stored<7>();
    typename CPlts::mapped_type open;
    bool pointsAllowed = false;
    auto numberAfter = [](QStringView line, QStringView key) {
        return util::ParseInt(StripLeadingChars(line, key).trimmed());
    };
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (line.contains(u"*PL")) {
            plts.erase(util::ParseInt(StripChars(line, u"*PL").trimmed()));
            continue;
        }
        if (!line.contains(u'=')) {
            if (open.number >= 0)
                plts.Add(open);
            open.number = util::ParseInt(StripLeadingChars(line, u"PL"));
            continue;
        }
        if (line.contains(u"PLN")) {
            const qsizetype at = line.indexOf(u"PLN=");
            const qsizetype from = at >= 0 ? at + 4 : line.indexOf(u'=') + 1;
            open.pln = datatext_detail::TrimBlanks(QStringView(line).sliced(from));
        } else if (line.contains(u"NX")) {
            open.nx = numberAfter(line, u"NX=");
        } else if (line.contains(u"NY")) {
            open.ny = numberAfter(line, u"NY=");
        } else if (line.contains(u"NZ")) {
            open.nz = numberAfter(line, u"NZ=");
        } else if (line.contains(u"PLP")) {
            open.plp = numberAfter(line, u"PLP=");
            pointsAllowed = open.plp != -1;
        } else if (line.contains(u"P[")) {
            // The pallet's points travel in the point table; these lines only
            // need a pallet that names its first point.
            if (!pointsAllowed)
                return rc::kDataConvertError;
        } else {
            return rc::kDataConvertError;
        }
    }
    if (open.number >= 0)
        plts.Add(open);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePlt(const CPlts* given, QString& text, bool omitPoints) {
    using datatext_detail::Num;
    auto guard = Guard();
    const auto& pnts = Stored<1>();
    for (const auto& [number, plt] : Source(given)) {
        const QString n = Num(number);
        if (plt.deleted) {
            text += QStringLiteral("*PL") + PadRight(n, 4) + m_terminator;
            continue;
        }
        text += QStringLiteral("PL") + PadRight(n, 2) + m_terminator;
        text += QStringLiteral("PLN=") + plt.pln + m_terminator;
        text += QStringLiteral("NX=") + PadRight(Num(plt.nx), 3) + m_terminator;
        text += QStringLiteral("NY=") + PadRight(Num(plt.ny), 3) + m_terminator;
        text += QStringLiteral("NZ=") + PadRight(Num(plt.nz), 3) + m_terminator;
        text += QStringLiteral("PLP=") + PadLeft(Num(plt.plp), 8) + m_terminator;
        // A pallet without a first point (-1) has no points to carry; its
        // reader would refuse point lines.
        if (omitPoints || plt.plp < 0)
            continue;
        for (int k = 1; k <= 5; ++k) {
            const std::int64_t pointNumber = std::int64_t(plt.plp) + k - 1;
            if (pointNumber > std::numeric_limits<int>::max())
                break;
            const auto* pnt = pnts.Find(int(pointNumber));
            if (!pnt)
                continue;
            text += QStringLiteral("P[") + Num(k) + QStringLiteral("]=");
            for (int i = 0; i < 6; ++i) {
                if (i)
                    text += u' ';
                text += PadLeft(util::FormatReal(pnt->axis[i], pnt->mm ? 3 : 0), 8);
            }
            if (pnt->mm)
                text += QChar(u' ') + Num(pnt->armType) + QChar(u' ') + Num(pnt->f1) + QChar(u' ') +
                        Num(pnt->f2);
            text += m_terminator;
        }
    }
    EndBody(text);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// General Ethernet ports, ION, area check outputs, calibrations, CNV

template <class Gen>
rc::Result DataConvert<Gen>::ParseGep(const QString& text) {
    auto guard = Guard();
    auto& geps = Stored<8>();
    typename CGeps::mapped_type open;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        if (line.contains(u"*GP")) {
            geps.erase(util::ParseInt(StripChars(line, u"*GP").trimmed()));
            continue;
        }
        if (!line.contains(u'=')) {
            if (open.number >= 0)
                geps.Add(open);
            // Each port starts from the initial values: the writer leaves out
            // the fields that are not set, so a port must not inherit them
            // from the port before it.
            open = {};
            open.number = util::ParseInt(StripLeadingChars(line, u"GP"));
            continue;
        }
        auto value = [&](QStringView keyEq) {
            return datatext_detail::TrimBlanks(StripLeadingChars(line, keyEq));
        };
        if (line.contains(u"MODE")) {
            open.mode = util::ParseInt(QStringView(value(u"MODE=")));
        } else if (line.contains(u"IPADRS")) {
            open.ipadrs = value(u"IPADRS=");
            open.ipadrsSet = true;
        } else if (line.contains(u"PORT")) {
            open.port = util::ParseInt(QStringView(value(u"PORT=")));
        } else if (line.contains(u"EOL")) {
            open.eol = util::ParseInt(QStringView(value(u"EOL=")));
        } else if (line.contains(u"TYPE")) {
            open.type = util::ParseInt(QStringView(value(u"TYPE=")));
        } else {
            return rc::kDataConvertError;
        }
    }
    if (open.number >= 0)
        geps.Add(open);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteGep(const CGeps* given, QString& text) {
    using datatext_detail::Num;
    auto guard = Guard();
    for (const auto& [number, gep] : Source(given)) {
        const QString n = Num(number);
        if (gep.deleted) {
            text += QStringLiteral("*GP") + PadRight(n, 4) + m_terminator;
            continue;
        }
        text += QStringLiteral("GP") + PadRight(n, 2) + m_terminator;
        if (gep.mode >= 0)
            text += QStringLiteral("MODE=") + Num(gep.mode) + m_terminator;
        if (gep.ipadrsSet)
            text += QStringLiteral("IPADRS=") + gep.ipadrs + m_terminator;
        if (gep.port >= 0)
            text += QStringLiteral("PORT=") + Num(gep.port) + m_terminator;
        if (gep.eol >= 0)
            text += QStringLiteral("EOL=") + Num(gep.eol) + m_terminator;
        if (gep.type >= 0)
            text += QStringLiteral("TYPE=") + Num(gep.type) + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseIon(const QString& text) {
    auto guard = Guard();
    Stored<9>().Add({StripChars(text, m_terminator).toString()});
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseCnv(const QString& text) {
    auto guard = Guard();
    // The writer ends the text with its own terminators; kept, they would
    // pile up with every save and load.
    QStringView body = text;
    while (!body.isEmpty() && m_terminator.contains(body.back()))
        body.chop(1);
    Stored<12>().Add({body.toString()});
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteIon(const CIons* given, QString& text) {
    auto guard = Guard();
    for (const auto& [key, ion] : Source(given))
        text += ion.text + m_terminator;
    text += m_terminator;
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteCnv(const CCnvs* given, QString& text) {
    auto guard = Guard();
    for (const auto& [key, cnv] : Source(given))
        text += cnv.text + m_terminator;
    text += m_terminator;
    return rc::kOk;
}

namespace datatext_detail {

inline void ReadNumber(int& target, QStringView field) {
    target = util::ParseInt(field);
}
inline void ReadNumber(double& target, QStringView field) {
    target = util::ParseReal(field);
}

template <class Fields, std::size_t... index>
void ReadNth(Fields fields, std::size_t j, QStringView field, std::index_sequence<index...>) {
    ((index == j ? ReadNumber(std::get<index>(fields), field) : void()), ...);
}

// Reads "<letters><number>=<v1>,<v2>,..." lines of the area check outputs and
// calibrations. `fieldsOf` ties the value fields of a record in line order;
// values a line leaves out keep what the line before set.
template <class C, class FieldsOf>
rc::Result ParseCommaRecords(const QList<QStringView>& lines, C& stored, QStringView letters,
                             FieldsOf fieldsOf) {
    typename C::mapped_type values;
    using Fields = decltype(fieldsOf(values));
    constexpr std::size_t kValues = std::tuple_size_v<Fields>;
    const QString deleteMark = QChar(u'*') + letters.toString();
    for (QStringView line : lines) {
        if (line.isEmpty())
            continue;
        if (line.contains(deleteMark)) {
            stored.erase(util::ParseInt(StripChars(line, deleteMark).trimmed()));
            continue;
        }
        QList<QStringView> pieces;
        SplitViews(u"=", pieces, line);
        if (pieces.size() != 2 || !pieces[0].contains(letters))
            return rc::kDataConvertError;
        const int number = util::ParseInt(StripChars(pieces[0], letters).trimmed());
        QList<QStringView> fields;
        SplitViews(u",", fields, pieces[1]);
        if (std::size_t(fields.size()) > kValues)
            return rc::kDataConvertError;
        for (qsizetype j = 0; j < fields.size(); ++j)
            ReadNth(fieldsOf(values), std::size_t(j), fields[j],
                    std::make_index_sequence<kValues>());
        if (number >= 0) {
            values.number = number;
            values.deleted = false;
            stored.Add(values);
        }
    }
    return rc::kOk;
}

}  // namespace datatext_detail

template <class Gen>
rc::Result DataConvert<Gen>::ParseAco(const QString& text) {
    auto guard = Guard();
    return datatext_detail::ParseCommaRecords(Lines(text), Stored<10>(), u"AC", [](auto& a) {
        return std::tie(a.robot, a.point1, a.point2, a.portType, a.portNo, a.logic);
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteAco(const CAcos* given, QString& text) {
    using datatext_detail::Num;
    auto guard = Guard();
    for (const auto& [number, aco] : Source(given)) {
        const QString n = Num(number);
        if (aco.deleted) {
            text += QStringLiteral("*AC") + PadRight(n, 4) + m_terminator;
            continue;
        }
        const QString values = Num(aco.robot) + QChar(u',') + Num(aco.point1) + QChar(u',') +
                               Num(aco.point2) + QChar(u',') + Num(aco.portType) + QChar(u',') +
                               Num(aco.portNo) + QChar(u',') + Num(aco.logic);
        text += QStringLiteral("AC") + PadRight(n, 4) + QChar(u'=') + values + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseClb(const QString& text) {
    auto guard = Guard();
    return datatext_detail::ParseCommaRecords(Lines(text), Stored<11>(), u"CL", [](auto& c) {
        return std::tie(c.robot, c.cameraSettingAxis, c.cameraDirection, c.scale, c.cameraAngle,
                        c.parameter1, c.parameter2, c.hPixel, c.vPixel);
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteClb(const CClbs* given, QString& text) {
    using datatext_detail::Num;
    using util::FormatReal;
    auto guard = Guard();
    for (const auto& [number, clb] : Source(given)) {
        const QString n = Num(number);
        if (clb.deleted) {
            text += QStringLiteral("*CL") + PadRight(n, 4) + m_terminator;
            continue;
        }
        const QString parameter1 = clb.cameraSettingAxis == 1 ? FormatTruncated(clb.parameter1)
                                                              : FormatReal(clb.parameter1, 3);
        const QString values = Num(clb.robot) + QChar(u',') + Num(clb.cameraSettingAxis) +
                               QChar(u',') + Num(clb.cameraDirection) + QChar(u',') +
                               FormatReal(clb.scale, 4) + QChar(u',') +
                               FormatReal(clb.cameraAngle, 3) + QChar(u',') + parameter1 +
                               QChar(u',') + FormatReal(clb.parameter2, 3) + QChar(u',') +
                               Num(clb.hPixel) + QChar(u',') + Num(clb.vPixel);
        text += QStringLiteral("CL") + PadRight(n, 4) + QChar(u'=') + values + m_terminator;
    }
    EndBody(text);
    return rc::kOk;
}

// ---------------------------------------------------------------------------
// READ replies

template <class Gen>
template <class F>
rc::Result DataConvert<Gen>::ForEachReplyLine(QStringView text, F f) {
    int position = 0;
    for (QStringView line : Lines(text)) {
        ++position;
        if (line.isEmpty() || line == u"END")
            continue;
        if (const rc::Result r = f(position, line); r != rc::kOk)
            return r;
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDir(const QString& text) {
    auto guard = Guard();
    auto& dirs = Stored<13>();
    return ForEachReplyLine(text, [&](int, QStringView line) {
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
        if (pieces.size() > 1) {
            // A line of a READ reply: the number inside the key, and the value.
            int number;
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
        const auto value = std::uint64_t(util::ParseLong(reply));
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
        const QStringView name = pieces.size() > 1 ? StripChars(pieces[1], m_terminator) : u"";
        names.Add({pieces[0].toString(), name.toString()});
        return rc::kOk;
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseLog(const QString& text) {
    auto guard = Guard();
    auto& logs = Stored<28>();
    return ForEachReplyLine(text, [&](int position, QStringView line) {
        datatext_detail::Tokenizer tokens(line);
        QStringView token;
        if (!tokens.Next(u":", token))
            return rc::kOk;
        typename Coll<28>::mapped_type log;
        log.number = position;
        QString* const parts[] = {&log.date, &log.time, &log.alarm};
        bool more = true;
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
        stored.Add({position, line.toString()});
        return rc::kOk;
    });
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseVar(const QString& text, const QString* name) {
    auto guard = Guard();
    auto& vars = Stored<36>();
    for (QStringView line : Lines(text)) {
        if (line == u"END")
            continue;
        if (name) {
            // The answer of a query of one variable, empty or not.
            vars.Add({*name, text.trimmed(), 0});
            continue;
        }
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return rc::kDataConvertError;
        const QString varName = line.left(eq).toString();
        QString value = line.sliced(eq + 1).toString();
        if (varName.endsWith(u'$'))
            value = StripChars(value, u"\"").toString();
        vars.Add({varName, value, 0});
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParsePltDefReply(const QString& text) {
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
        auto& point = def.points[row++];
        for (std::size_t j = 0; j < point.size(); ++j)
            point[j] = util::ParseReal(fields[qsizetype(j)]);
        return rc::kOk;
    });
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
    return WriteGlobals(sgis, text, u"SGI");
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSgr(const CSgrs* sgrs, QString& text) {
    return WriteGlobals(sgrs, text, u"SGR");
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteDonm(const CDonms* names, QString& text) {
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
