/*
 * Reads and writes the bodies of shifts, hands, pallets, Ethernet ports, ION and CNV text, area
 * check outputs and calibrations, each reader and writer using the same key letters so that a
 * written body reads back. Keyed readers walk the body line by line. A line with * before the
 * letters erases that number from the stored collection, while other lines fill a record that is
 * added only when its number is not negative. An unknown line fails the whole call but keeps what
 * was added before it. Pallet and port bodies open a record at a line without '=' and add it when
 * the next one opens or the body ends; shifts merge their S, SP and SM lines; area check outputs
 * and calibrations share ParseCommaRecords. Writers emit a * line for deleted entries and the
 * record's lines otherwise, then EndBody, except ION and CNV, which end with one more terminator,
 * and the pallet pair also moves the pallets' points to and from the point table.
 */
#pragma once

// Shift, hand, pallet, Ethernet port, ION, area check output, calibration and
// CNV bodies.
// One of the files that define DataConvert; included by
// core/dataconvertimpl.h only.

#include "core/dataconvertdetail.h"

#include <set>

namespace core {

// ---------------------------------------------------------------------------
// Shifts, hands and pallets

template <class Gen>
rc::Result DataConvert<Gen>::ParseSft(const QString& text) {
    // The guard lives until the method returns, so every change to the store below happens while
    // it is held.
    auto guard = Guard();
    auto& sfts = Stored<5>();
    // The shifts this body has given lines so far: a further line of one of
    // them completes it, wherever it stands in the body.
    std::set<int> given;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        QStringList pieces;
        SplitTokens(u"=", pieces, line);
        QString key = pieces[0];
        // A delete line erases the shift both from the store and from given, so later lines of
        // that number in this body start again from zeros.
        if (key.contains(u"*S")) {
            const int number = util::ParseInt(StripChars(key, u"*S").trimmed());
            sfts.erase(number);
            given.erase(number);
            continue;
        }
        using Sft = typename CSfts::mapped_type;
        using Values = std::array<double, 4> Sft::*;
        Values values;
        QStringView letters;
        // SP and SM are tested before the bare S, since both contain S. The first match picks the
        // array the values go to and the letters that are cut from the key.
        if (key.contains(u"SP")) {
            values = &Sft::sp;
            letters = u"SP";
        } else if (key.contains(u"SM")) {
            values = &Sft::sm;
            letters = u"SM";
        } else if (key.contains(u'S')) {
            values = &Sft::s;
            letters = u"S";
        } else {
            return rc::kDataConvertError;
        }
        // Only the first occurrence of the letters is removed, and the trimmed rest of the key is
        // the number. For example, SP12 gives the letters SP and the number 12.
        key.remove(key.indexOf(letters), letters.size());
        const int number = util::ParseInt(key.trimmed());
        // A line needs a value part with at most four blank-separated reals. These checks come
        // before the negative-number skip, so a bad line fails even when its number would be
        // ignored.
        if (pieces.size() < 2)
            return rc::kDataConvertError;
        QStringList fields;
        SplitTokens(u" ", fields, pieces[1]);
        if (fields.size() > 4)
            return rc::kDataConvertError;
        if (number < 0)
            continue;
        // A shift's lines fill only that shift: what its lines do not give
        // is zero, never the values of another shift.
        Sft sft;
        // Only a shift already given in this body is read back from the store; stored values from
        // before the body are not merged. For example, S1=1 2 followed by SP1=3 leaves shift 1
        // with s 1 2 0 0, sp 3 0 0 0 and sm all zero.
        if (given.contains(number))
            sft = *sfts.Find(number);
        // number and deleted are set on every line, so a stored shift that was marked deleted is
        // live again once a line of it is read.
        sft.number = number;
        sft.deleted = false;
        // The chosen array is cleared first, so a line with fewer than four values leaves the
        // remaining ones at zero.
        sft.*values = {};
        for (qsizetype j = 0; j < fields.size(); ++j)
            (sft.*values)[j] = util::ParseReal(QStringView(fields[j]));
        sfts.Add(sft);
        given.insert(number);
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteSft(const CSfts* given, QString& text) {
    auto guard = Guard();
    for (const auto& [number, sft] : Source(given)) {
        const QString n = datatext_detail::Num(number);
        // A deleted shift writes only its *S line, which ParseSft turns back into an erase.
        if (sft.deleted) {
            text += QStringLiteral("*S") + PadRight(n, 4) + m_terminator;
            continue;
        }
        // Each live shift writes all three arrays through JoinReals with 3, so ParseSft can
        // rebuild it from its own lines; S pads the number with PadRight to 4, and SP and SM pad
        // it to 3.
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
        // Lines that do not start with H must be delete lines; any other line fails the call.
        if (!line.startsWith(u'H')) {
            if (!line.contains(u"*H"))
                return rc::kDataConvertError;
            hnds.erase(util::ParseInt(StripChars(line, u"*H").trimmed()));
            continue;
        }
        QStringList pieces;
        SplitTokens(u"=", pieces, line);
        // A hand line needs exactly one '='. The number is the key with every H removed, and each
        // line starts a fresh hand, so nothing is merged.
        if (pieces.size() != 2)
            return rc::kDataConvertError;
        typename CHnds::mapped_type hnd;
        hnd.number = util::ParseInt(QString(pieces[0]).remove(u'H').trimmed());
        QStringList fields;
        SplitTokens(u",", fields, pieces[1]);
        if (fields.size() > 5)
            return rc::kDataConvertError;
        // Up to five comma fields fill, in order, robot, the three params and r, and missing
        // fields keep their initial values. The first param also sets mm when its text has a
        // decimal point.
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
        // A hand with a negative number is read but not stored.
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
        // The first param gets 3 decimals when mm is set and none otherwise, matching ParseHnd,
        // which sets mm from a decimal point in that field. The other params get 3 decimals, and
        // every field is padded left.
        const QString fields = PadLeft(datatext_detail::Num(hnd.robot), 4) + QChar(u',') +
                               PadLeft(util::FormatReal(hnd.param[0], hnd.mm ? 3 : 0), 8) +
                               QChar(u',') + PadLeft(util::FormatReal(hnd.param[1], 3), 8) +
                               QChar(u',') + PadLeft(util::FormatReal(hnd.param[2], 3), 8) +
                               QChar(u',') + PadLeft(hnd.r, 8);
        // If nothing is left once StripChars takes commas and blanks off, no H line is written for
        // the hand.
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
    // open is the pallet being read; it is added when the next header line comes or when the body
    // ends.
    typename CPlts::mapped_type open;
    // Point lines are accepted only after the current pallet has had a PLP line with a value other
    // than -1.
    bool pointsAllowed = false;
    // A pallet file brings its points along; with a point table of its own
    // (a file of all data), the points are that table's.
    auto& pnts = Stored<1>();
    // Points are taken only if the point table was empty when the body began; otherwise point
    // lines are checked but dropped.
    const bool takePoints = pnts.empty();
    // The point lines of each pallet of this body, by their place 1 to 5.
    // They are the points from the pallet's first point on, so they are
    // stored only at the end, for the pallets the body leaves stored and
    // from the first point each one ends with: a point of a pallet never
    // stored, or one it no longer reaches, would be read but never written.
    using Pnt = typename CPnts::mapped_type;
    std::map<int, std::map<int, Pnt>> palletPoints;
    const auto storePoints = [&] {
        for (const auto& [pallet, points] : palletPoints) {
            const auto* plt = plts.Find(pallet);
            if (!plt || plt->plp < 0)
                continue;
            for (auto [k, pnt] : points) {
                // Point k of a pallet is number plp + k - 1, worked out in 64 bits, so plp 100 and
                // k 3 give point 102. A number past int range, or one already in the table, is
                // skipped. Since pallets are walked in ascending order, the lower pallet wins
                // where two overlap.
                const std::int64_t number = std::int64_t(plt->plp) + k - 1;
                if (number > std::numeric_limits<int>::max() || pnts.Find(int(number)))
                    continue;
                pnt.number = int(number);
                pnts.Add(pnt);
            }
        }
    };
    const auto numberAfter = [](QStringView line, QStringView key) {
        return util::ParseInt(StripLeadingChars(line, key).trimmed());
    };
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        // A delete line drops the pallet together with any points collected for it in this body.
        if (line.contains(u"*PL")) {
            const int number = util::ParseInt(StripChars(line, u"*PL").trimmed());
            plts.erase(number);
            palletPoints.erase(number);
            continue;
        }
        // A line without '=' is a header. The open pallet is stored if its number is not negative,
        // and a new one begins with the number after PL.
        if (!line.contains(u'=')) {
            if (open.number >= 0)
                plts.Add(open);
            // A new pallet starts from nothing: a line it lacks is not taken
            // from the pallet before.
            open = typename CPlts::mapped_type();
            pointsAllowed = false;
            open.number = util::ParseInt(StripLeadingChars(line, u"PL"));
            // Points collected for an earlier block of the same number are dropped, so only the
            // points of the last block count.
            palletPoints.erase(open.number);
            continue;
        }
        // PLN is tested first, so text inside a pallet name cannot be taken for another key. Its
        // value is what follows PLN=, or else what follows the first '='.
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
            // The pallet's points travel in the point table, where its writer
            // finds them again: without them a pallet file would lose its
            // points on the next save.
            if (!pointsAllowed) {
                // Before the error is returned, the points already collected are stored for
                // pallets already in the store; the open pallet itself is not added.
                storePoints();
                return rc::kDataConvertError;
            }
            if (!takePoints || open.number < 0)
                continue;
            // The index k sits between P[ and ]. The ']' must come before the '=' and k must be 1
            // to 5, or else the line is ignored.
            const qsizetype from = line.indexOf(u"P[") + 2;
            const qsizetype close = line.indexOf(u']', from);
            const qsizetype equals = line.indexOf(u'=', from);
            if (close < 0 || equals < close)
                continue;
            const int k = util::ParseInt(line.sliced(from, close - from).trimmed());
            if (k < 1 || k > 5)
                continue;
            Pnt pnt;
            // A line whose values cannot be read is dropped. try_emplace keeps the first line
            // given for each k.
            if (datatext_detail::ReadPointValues(line.sliced(equals + 1), pnt))
                palletPoints[open.number].try_emplace(k, pnt);
        } else {
            storePoints();
            return rc::kDataConvertError;
        }
    }
    // The last pallet has no header after it, so it is added here, before points are stored
    // against the final pallet table.
    if (open.number >= 0)
        plts.Add(open);
    storePoints();
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePlt(const CPlts* given, QString& text, bool omitPoints) {
    using datatext_detail::Num;
    auto guard = Guard();
    // Points are read from the stored point table here, whichever collection supplies the pallets.
    const auto& pnts = Stored<1>();
    for (const auto& [number, plt] : Source(given)) {
        const QString n = Num(number);
        if (plt.deleted) {
            text += QStringLiteral("*PL") + PadRight(n, 4) + m_terminator;
            continue;
        }
        // Each live pallet writes its header and then the five value lines in a form ParsePlt
        // accepts.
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
        // Up to five points are written, numbered plp to plp + 4. The loop stops once a number
        // would leave int range, and points missing from the table are skipped, so the reader
        // relies on k rather than on line order.
        for (int k = 1; k <= 5; ++k) {
            const std::int64_t pointNumber = std::int64_t(plt.plp) + k - 1;
            if (pointNumber > std::numeric_limits<int>::max())
                break;
            const auto* pnt = pnts.Find(int(pointNumber));
            if (!pnt)
                continue;
            text += QStringLiteral("P[") + Num(k) + QStringLiteral("]=");
            // Six axis values are written, with 3 decimals for mm points and none otherwise, each
            // padded left to 8; mm points add armType, f1 and f2.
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
    // open is the port being read; it is added at the next header or when the body ends.
    typename CGeps::mapped_type open;
    for (QStringView line : Lines(text)) {
        if (line.isEmpty())
            continue;
        // A delete line erases the port from the store.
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
        // value takes the key's characters off the front through StripLeadingChars and then trims
        // the blanks; that works for the numeric keys, while the address is handled on its own
        // below.
        auto value = [&](QStringView keyEq) {
            return datatext_detail::TrimBlanks(StripLeadingChars(line, keyEq));
        };
        // Keys are matched anywhere in the line, in this order. A line with none of the five keys
        // fails the call and leaves the open port unadded.
        if (line.contains(u"MODE")) {
            open.mode = util::ParseInt(QStringView(value(u"MODE=")));
        } else if (line.contains(u"IPADRS")) {
            // The key is taken off as a whole: the value may begin with any
            // of its characters.
            open.ipadrs = line.startsWith(u"IPADRS=") ? datatext_detail::TrimBlanks(line.sliced(7))
                                                      : value(u"IPADRS=");
            // ipadrsSet is set even for an empty address, so WriteGep writes that line back.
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
        // A negative mode, port, eol or type counts as unset and writes no line, so ParseGep
        // leaves the initial value in place.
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
    // The whole body becomes one ION record, with terminator characters taken off through
    // StripChars.
    Stored<9>().Add({StripChars(text, m_terminator).toString()});
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseCnv(const QString& text) {
    auto guard = Guard();
    // The writer ends the text with its own terminators; kept, they would
    // pile up with every save and load.
    QStringView body = text;
    // Only trailing terminator characters are chopped, so leading ones and those inside the text
    // stay.
    while (!body.isEmpty() && m_terminator.contains(body.back()))
        body.chop(1);
    Stored<12>().Add({body.toString()});
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteIon(const CIons* given, QString& text) {
    auto guard = Guard();
    // Each record is written with a terminator, and the body ends with one more instead of
    // EndBody.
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
    // As with ION, one extra terminator ends the body; ParseCnv chops it off again together with
    // the record's own.
    text += m_terminator;
    return rc::kOk;
}

namespace datatext_detail {

// The overloads pick integer or real parsing from the type of the field being filled.
inline void ReadNumber(int& target, QStringView field) {
    target = util::ParseInt(field);
}
inline void ReadNumber(double& target, QStringView field) {
    target = util::ParseReal(field);
}

// The fold makes one test per tuple index and calls ReadNumber only for the index equal to j.
// fields holds references, so the record itself changes; for ParseAco, j 3 writes portType.
template <class Fields, std::size_t... index>
void ReadNth(Fields fields, std::size_t j, QStringView field, std::index_sequence<index...>) {
    ((index == j ? ReadNumber(std::get<index>(fields), field) : void()), ...);
}

// Reads "<letters><number>=<v1>,<v2>,..." lines of the area check outputs and
// calibrations. `fieldsOf` ties the value fields of a record in line order;
// values a line leaves out keep what the line before set.
template <class Lines, class C, class FieldsOf>
rc::Result ParseCommaRecords(const Lines& lines, C& stored, QStringView letters,
                             FieldsOf fieldsOf) {
    // values carries over from line to line; number and deleted are set only when it is stored.
    typename C::mapped_type values;
    using Fields = decltype(fieldsOf(values));
    constexpr std::size_t kValues = std::tuple_size_v<Fields>;
    const QString deleteMark = QChar(u'*') + letters.toString();
    for (QStringView line : lines) {
        if (line.isEmpty())
            continue;
        // A line holding * and the letters anywhere erases that number.
        if (line.contains(deleteMark)) {
            stored.erase(util::ParseInt(StripChars(line, deleteMark).trimmed()));
            continue;
        }
        QList<QStringView> pieces;
        SplitViews(u"=", pieces, line);
        // A record line needs exactly one '=' with the letters in its key, and no more comma
        // fields than the record has values.
        if (pieces.size() != 2 || !pieces[0].contains(letters))
            return rc::kDataConvertError;
        const int number = util::ParseInt(StripChars(pieces[0], letters).trimmed());
        QList<QStringView> fields;
        SplitViews(u",", fields, pieces[1]);
        if (std::size_t(fields.size()) > kValues)
            return rc::kDataConvertError;
        // For area check outputs, AC1=1,2,3 followed by AC2=4 stores AC2 with robot 4, while
        // point1 2 and point2 3 are kept from AC1.
        for (qsizetype j = 0; j < fields.size(); ++j)
            ReadNth(fieldsOf(values), std::size_t(j), fields[j],
                    std::make_index_sequence<kValues>());
        // A line with a negative number still changes values for the lines after it, but is not
        // stored.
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
    // The tied order must match the order in which WriteAco joins the values.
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
        // The six integers are joined by commas in the order ParseAco ties them.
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
    // Integer and real fields are mixed here; ReadNth parses each one by its own type.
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
        // parameter1 goes through FormatTruncated when cameraSettingAxis is 1 and gets 3 decimals
        // otherwise. scale gets 4 decimals and the other reals 3.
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

}  // namespace core
