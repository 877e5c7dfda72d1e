/*
 * Helpers of the transfer that touch no widgets: they accept data-file extensions, turn a source's
 * tag list into tree rows, turn checked rows into a TransferSet, and word failure codes.
 * ListTransferRows feeds CDataTransferTree::SetRows, and AddRowToTransferSet takes the rows back
 * from CheckedRows one at a time.
 */
#include "gui/common/dlg/transfer/transferselection.h"

#include "core/conn/datafilekind.h"
#include "gui/common/resultmessage.h"
#include "util/resulttext.h"
#include "util/splittext.h"

namespace gui::common::dlg::transfer {
namespace {

constexpr int kTransferFileKinds[] = {
    core::kDataFileAll, core::kDataFilePgm, core::kDataFilePst, core::kDataFilePnt,
    core::kDataFilePnm, core::kDataFilePcm, core::kDataFilePrm, core::kDataFileSft,
    core::kDataFileHnd, core::kDataFilePlt,
};

const QString kProgramEntry = QStringLiteral("NAME=");

}  // namespace

bool IsDataFileExtension(const QString& extension) {
    for (int kind : kTransferFileKinds) {
        // Compared without regard to case against the extension of each listed kind.
        if (extension.compare(core::DataFileExtension(kind), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const std::vector<QString>& ListedSections() {
    // Built once, on the first call, in the order of the section table, with the CNV section
    // dropped.
    static const std::vector<QString> sections = [] {
        std::vector<QString> list;
        for (const core::DataFileSection& section : core::kDataFileSections) {
            if (section.kind != core::kDataFileCnv)
                list.push_back(QString::fromLatin1(section.name));
        }
        return list;
    }();
    return sections;
}

std::vector<TransferRow> ListTransferRows(const core::CTags& tags) {
    std::vector<TransferRow> rows;
    bool sectionSeen = false;
    for (const auto& [number, tag] : tags) {
        // Any entry that does not start with "NAME=" is taken as a section header. Its brackets
        // are stripped from both ends ("[PNT]" becomes "PNT"), and a keyword that is not listed is
        // skipped.
        if (!tag.text.startsWith(kProgramEntry)) {
            QString keyword = tag.text;
            while (keyword.startsWith(u'[') || keyword.startsWith(u']'))
                keyword.remove(0, 1);
            while (keyword.endsWith(u'[') || keyword.endsWith(u']'))
                keyword.chop(1);
            const auto& listed = ListedSections();
            if (std::find(listed.begin(), listed.end(), keyword) == listed.end())
                continue;
            // Once "PGM" has been seen, every later program entry nests under it, even after other
            // sections; programs that come before it stay at the top level.
            if (keyword == kProgramSection)
                sectionSeen = true;
            rows.push_back({false, keyword, QString(), false});
            continue;
        }
        QStringList pieces;
        // "NAME=MAIN" splits into "NAME" and "MAIN", and the second piece is the name; an entry
        // with fewer than two pieces is dropped.
        util::SplitText(tag.text, QStringLiteral("="), pieces);
        if (pieces.size() < 2)
            continue;
        rows.push_back({true, QString(), pieces.at(1), sectionSeen});
    }
    return rows;
}

void AddRowToTransferSet(const TransferRow& row, core::TransferSet& set) {
    const QString programs = QString::fromUtf16(kProgramSection);
    // For example, the rows PGM, MAIN and SUB give the section PGM = 1 and the programs 0 = MAIN
    // and 1 = SUB; the PGM row itself adds nothing.
    if (!row.program) {
        if (row.keyword != programs)
            set.sections[row.keyword] = 1;
        return;
    }
    set.sections[programs] = 1;
    // The index is the current count, so programs are numbered 0, 1, 2 in the order they are
    // added.
    const int index = int(set.programs.size());
    set.programs[index] = {row.name, 1};
}

bool IsControllerRefusal(rc::Result code) {
    return (static_cast<std::uint32_t>(code) & 0xF0000000u) == 0xF0000000u;
}

QString TransferErrorText(rc::Result code) {
    QString text;
    util::ResultCodeToText(code, text);
    // Without a parent widget; an empty formatted text falls back to the raw text.
    const QString formatted = FormatControllerError(nullptr, text);
    return formatted.isEmpty() ? text : formatted;
}

}  // namespace gui::common::dlg::transfer
