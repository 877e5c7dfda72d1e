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
        case kDataFileAll:
            return ParseSections(text, false);
        case kDataFilePst:
            return ParseSections(text, true);
        case kDataFilePgm:
            return ParsePgm(text);
        case kDataFilePnt:
            return ParsePnt(text);
        case kDataFilePcm:
            return ParsePcm(text);
        case kDataFilePnm:
            return ParsePnm(text);
        case kDataFilePrm:
            return ParsePrm(text, kPrmAll, 0);
        case kDataFileSft:
            return ParseSft(text);
        case kDataFileHnd:
            return ParseHnd(text);
        case kDataFilePlt:
            return ParsePlt(text);
        case kDataFileGep:
            return ParseGep(text);
        case kDataFileIon:
            return ParseIon(text);
        case kDataFileAco:
            return ParseAco(text);
        case kDataFileClb:
            return ParseClb(text);
        case kDataFileCnv:
            return ParseCnv(text);
        default:
            return rc::kUnsupported;
    }
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseSections(const QString& text, bool pst) {
    int current = kDataFileNone;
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
        for (const DataFileSection& section : kDataFileSections) {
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
        return current == kDataFileNone ? rc::kUnsupported : rc::kDataConvertError;
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WriteDataText(QString& text, int kind, bool option) {
    auto guard = Guard();
    switch (kind) {
        case kDataFileAll:
            return WriteSections(text, false, option);
        case kDataFilePst:
            return WriteSections(text, true, option);
        case kDataFilePgm:
            return WritePgm(nullptr, text, 0);
        case kDataFilePnt:
            return WritePnt(nullptr, text);
        case kDataFilePcm:
            return WritePcm(nullptr, text);
        case kDataFilePnm:
            return WritePnm(nullptr, text);
        case kDataFilePrm:
            return WritePrm(nullptr, text, false);
        case kDataFileSft:
            return WriteSft(nullptr, text);
        case kDataFileHnd:
            return WriteHnd(nullptr, text);
        case kDataFilePlt:
            return WritePlt(nullptr, text, option);
        case kDataFileGep:
            return WriteGep(nullptr, text);
        case kDataFileIon:
            return WriteIon(nullptr, text);
        case kDataFileAco:
            return WriteAco(nullptr, text);
        case kDataFileClb:
            return WriteClb(nullptr, text);
        case kDataFileCnv:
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
    static_assert(std::size(counts) == std::size(kDataFileSections));
    rc::Result result = rc::kOk;
    for (std::size_t i = 0; i < std::size(kDataFileSections); ++i) {
        const DataFileSection& section = kDataFileSections[i];
        if ((pst && !section.inPst) || counts[i] == 0)
            continue;
        text += QStringView(section.header);
        text += m_terminator;
        rc::Result r;
        if (section.kind == kDataFilePgm) {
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
