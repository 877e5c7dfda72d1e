/*
 * Ties the section bodies together for both generations. ParseDataText and WriteDataText send one
 * data-file kind to its body parser or writer, each under the store's recursive lock. A whole
 * text, or its pst form, goes through ParseSections, which finds the header lines, cuts the text
 * between them, and hands each body back to ParseDataText with the kind of the header that opened
 * it. WriteSections writes a header and a body for each non-empty stored collection, then closes
 * with "[END]". EndBody gives each written body its last terminator.
 */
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
void DataConvert<Gen>::EndBody(QString& text) const {
    // The check is on the whole text, so a body written after a header, or after any earlier text,
    // always gets one more terminator and ends in an empty line; a text still empty stays empty.
    if (!text.isEmpty())
        text += m_terminator;
}

template <class Gen>
rc::Result DataConvert<Gen>::ParseDataText(const QString& text, int kind) {
    // The lock is recursive, so the body parsers, and ParseSections calling back here for each
    // section, only re-enter it.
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
    // The kind of the section whose body is being read; kDataFileNone until the first header, so
    // anything before that header is handed on with that kind.
    int current = kDataFileNone;
    // Whether the lines since the last header were closed by "[END]".
    bool closed = false;
    // Where the lines after the last header begin. Only lines that start
    // with "[" may be headers: the text is searched for those alone, and
    // each section is parsed where it stands.
    qsizetype bodyStart = 0;
    // Data is any character outside the terminator: blanks count, so a body made only of empty
    // lines is skipped, while one of blank lines is parsed.
    auto hasData = [this](QStringView body) {
        return std::any_of(body.begin(), body.end(),
                           [this](QChar c) { return !m_terminator.contains(c); });
    };
    auto parseBody = [&](qsizetype bodyEnd, int kind) {
        const QStringView body = QStringView(text).sliced(bodyStart, bodyEnd - bodyStart);
        if (!hasData(body))
            return rc::kOk;
        // Other kinds get the body without a copy: QString::fromRawData wraps the characters of
        // `text`, which outlives the call.
        if (kind != kDataFileIon && kind != kDataFileCnv)
            return ParseDataText(QString::fromRawData(body.data(), body.size()), kind);
        // These two keep their text whole: without the empty lines, each
        // line with the terminator.
        LineGatherer lines(m_terminator);
        for (QStringView line : Lines(body)) {
            if (!line.isEmpty())
                lines.Add(line);
        }
        return ParseDataText(lines.Text(true), kind);
    };
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at + 1)) {
        // A "[" counts only at the very start of the text or right after a terminator character,
        // so one inside a line such as "A=[1]" is passed over.
        if (at > 0 && !m_terminator.contains(text[at - 1]))
            continue;
        const qsizetype lineEnd = FindAnyOf(text, m_terminator, at);
        // The whole line up to its terminator is compared, so a header with trailing blanks is not
        // taken as a header and stays part of the body.
        const QStringView line = QStringView(text).sliced(at, lineEnd - at);
        int ending = -1;
        for (const DataFileSection& section : kDataFileSections) {
            if ((!pst || section.inPst) &&
                line.compare(QStringView(section.header), Qt::CaseInsensitive) == 0) {
                // A header closes the section before it: `ending` takes that section's kind and
                // `current` the new one.
                ending = current;
                current = section.kind;
                closed = false;
                break;
            }
        }
        // "[END]" closes the current section without opening another; `current` keeps its kind.
        if (ending < 0 && line.compare(QStringView(kEndLine), Qt::CaseInsensitive) == 0) {
            ending = current;
            closed = true;
        }
        if (ending < 0)
            continue;
        // The body ends where this header line begins; the first failing body ends the parse, and
        // the sections parsed before it stay in the store.
        if (const rc::Result r = parseBody(at, ending); r != rc::kOk)
            return r;
        bodyStart = lineEnd;
        // The next body starts at this line's terminator, which hasData ignores, and the search
        // goes on after the line.
        at = lineEnd - 1;
    }
    // A section that no header or "[END]" closes is a cut-off text: say so
    // rather than drop it. Lines after "[END]" are not data.
    if (hasData(QStringView(text).sliced(bodyStart)) && !closed)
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
    // counts[i] is used as the size of section i's collection, so this list must follow
    // kDataFileSections' order (kind 3 before kind 2); the static_assert checks only the lengths.
    const std::size_t counts[] = {
        Stored<0>().size(),  Stored<1>().size(), Stored<3>().size(),  Stored<2>().size(),
        Stored<4>().size(),  Stored<5>().size(), Stored<6>().size(),  Stored<7>().size(),
        Stored<8>().size(),  Stored<9>().size(), Stored<10>().size(), Stored<11>().size(),
        Stored<12>().size(),
    };
    static_assert(std::size(counts) == std::size(kDataFileSections));
    // Room for the whole text at once: a program takes its text, any other
    // element a line or a few.
    qsizetype estimate = 0;
    // For example, programs of 1000 and 500 characters named "A" and "B" plus 10 points reserve
    // 1017 + 517 + 640 = 2174 more characters.
    for (const auto& [number, pgm] : Stored<0>())
        estimate += pgm.text.size() + pgm.name.size() + 16;
    for (std::size_t i = 1; i < std::size(counts); ++i)
        estimate += qsizetype(counts[i]) * 64;
    text.reserve(text.size() + estimate);
    rc::Result result = rc::kOk;
    for (std::size_t i = 0; i < std::size(kDataFileSections); ++i) {
        const DataFileSection& section = kDataFileSections[i];
        // A section with no stored element writes not even its header; in pst form only sections
        // marked inPst are written.
        if ((pst && !section.inPst) || counts[i] == 0)
            continue;
        text += QStringView(section.header);
        text += m_terminator;
        rc::Result r;
        if (section.kind == kDataFilePgm) {
            // Programs go into a body of their own, so EndBody in WritePgm looks only at what
            // WritePgm wrote and not at the header before it.
            QString body;
            r = WriteDataText(body, section.kind, option);
            text += body;
        } else {
            r = WriteDataText(text, section.kind, option);
        }
        // The first failure is the one returned, but the later sections are still written.
        if (result == rc::kOk)
            result = r;
    }
    // "[END]" is written even when no section was, and ParseSections reads such a text as closed
    // and empty.
    text += QStringView(kEndLine);
    text += m_terminator;
    return result;
}

}  // namespace core
