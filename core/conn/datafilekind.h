#pragma once

// Kinds of data file, named by their extension.

#include <QStringView>

namespace core {

enum DataFileKind : int {
    kDataFileNone = 0,
    kDataFileAll = 1,
    kDataFilePgm = 2,
    kDataFilePst = 3,
    kDataFilePnt = 4,
    kDataFilePcm = 5,
    kDataFilePnm = 6,
    kDataFilePrm = 7,
    kDataFileSft = 8,
    kDataFileHnd = 9,
    kDataFilePlt = 10,
    kDataFileGep = 11,
    kDataFileIon = 12,
    kDataFileAco = 13,
    kDataFileClb = 14,
    kDataFileCnv = 15,
};

// The kind an extension names: dots at either end are ignored and case does
// not matter (".pgm", "PGM" and "Pgm." are all kDataFilePgm); 0 for any other
// text.
int ParseDataKind(QStringView text);

// The upper-case name of a kind ("ALL" .. "CNV"), or nullptr for 0 and
// unknown codes.
const char* DataKindName(int kind);

}  // namespace core
