/*
 * Answers lookups over the one section table: a section by file kind or by stored kind, the read
 * commands of a file kind, and kinds to names and extensions and back. Each lookup scans the table
 * in order, and the first matching row wins.
 */
#include "core/conn/datafilekind.h"

namespace core {

const DataFileSection* FindDataFileSection(int kind) {
    for (const DataFileSection& section : kDataFileSections) {
        if (section.kind == kind)
            return &section;
    }
    return nullptr;
}

const DataFileSection* FindStoreSection(int storeKind) {
    for (const DataFileSection& section : kDataFileSections) {
        if (section.storeKind == storeKind)
            return &section;
    }
    return nullptr;
}

std::vector<std::uint32_t> ReadCommandsOf(int kind) {
    std::vector<std::uint32_t> ids;
    for (const DataFileSection& section : kDataFileSections) {
        // For PST the rows marked inPst are taken in table order (PNT, PCM, PNM). Every other code
        // matches only its own row, so ALL and unknown codes match none.
        if (kind == kDataFilePst ? section.inPst : section.kind == kind)
            ids.push_back(section.readId);
    }
    // An empty list means ALL, 0 or an unknown code, which all fall back to the single
    // read-everything command.
    if (ids.empty())
        ids.push_back(kReadAllId);
    return ids;
}

int ParseDataKind(QStringView text) {
    // Every leading and trailing dot goes, so "..pgm." still matches PGM.
    while (text.startsWith(u'.'))
        text = text.mid(1);
    while (text.endsWith(u'.'))
        text.chop(1);
    for (int kind = kDataFileAll; kind <= kDataFileCnv; ++kind) {
        if (text.compare(QLatin1String(DataKindName(kind)), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return kDataFileNone;
}

const char* DataKindName(int kind) {
    switch (kind) {
        case kDataFileAll:
            return "ALL";
        case kDataFilePst:
            return "PST";
        default: {
            const DataFileSection* section = FindDataFileSection(kind);
            return section ? section->name : nullptr;
        }
    }
}

QString DataFileExtension(int kind) {
    const char* name = DataKindName(kind);
    return name ? u'.' + QString::fromLatin1(name).toLower() : QString();
}

}  // namespace core
