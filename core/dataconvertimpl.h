#pragma once

// Definitions of DataConvert; included only where a generation's converter
// is instantiated.

#include "core/dataconvertdetail.h"
#include "core/dataconvertprm.h"
#include "core/dataconvertprograms.h"
#include "core/dataconvertreplies.h"
#include "core/dataconvertsections.h"

namespace core {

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

}  // namespace core
