#pragma once

// Kinds of data file, named by their extension, and the one table of the
// data kinds a controller reads and writes whole: each kind's section in a
// data file or a transfer, the stored collection it fills, the file that
// holds only it and the commands that read and write it.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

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

struct DataFileSection {
    int kind;                // DataFileKind of a file holding only this section
    const char* name;        // section name and upper-case extension: "PGM"
    const char16_t* header;  // the section's header line: "[PGM]"
    int storeKind;           // data kind of the stored collection
    std::uint32_t readId;    // command that reads the whole kind
    std::uint32_t writeId;   // command that writes it
    bool inPst;              // part of a point-set file
};

// The sections in the order data files and transfers write them.
inline constexpr DataFileSection kDataFileSections[] = {
    {kDataFilePgm, "PGM", u"[PGM]", 0, 0x4000, 0x5001, false},
    {kDataFilePnt, "PNT", u"[PNT]", 1, 0x4001, 0x5002, true},
    {kDataFilePcm, "PCM", u"[PCM]", 3, 0x4002, 0x5003, true},
    {kDataFilePnm, "PNM", u"[PNM]", 2, 0x4003, 0x5004, true},
    {kDataFilePrm, "PRM", u"[PRM]", 4, 0x4004, 0x5005, false},
    {kDataFileSft, "SFT", u"[SFT]", 5, 0x4005, 0x5006, false},
    {kDataFileHnd, "HND", u"[HND]", 6, 0x4006, 0x5007, false},
    {kDataFilePlt, "PLT", u"[PLT]", 7, 0x4007, 0x5008, false},
    {kDataFileGep, "GEP", u"[GEP]", 8, 0x4008, 0x5009, false},
    {kDataFileIon, "ION", u"[ION]", 9, 0x4009, 0x500A, false},
    {kDataFileAco, "ACO", u"[ACO]", 10, 0x400A, 0x500B, false},
    {kDataFileClb, "CLB", u"[CLB]", 11, 0x400B, 0x500C, false},
    {kDataFileCnv, "CNV", u"[CNV]", 12, 0x400C, 0x500D, false},
};

// The command that reads every kind at once.
inline constexpr std::uint32_t kReadAllId = 0x402A;

// The section of a file kind, or null for ALL, PST and unknown codes.
const DataFileSection* FindDataFileSection(int kind);
// The section that fills a stored data kind, or null.
const DataFileSection* FindStoreSection(int storeKind);

// The commands that read a file kind whole from the controller, in order: a
// section's read, the point-set sections' reads, or for ALL and any other
// code the read of everything.
std::vector<std::uint32_t> ReadCommandsOf(int kind);

// The kind an extension names: dots at either end are ignored and case does
// not matter (".pgm", "PGM" and "Pgm." are all kDataFilePgm); 0 for any other
// text.
int ParseDataKind(QStringView text);

// The upper-case name of a kind ("ALL" .. "CNV"), or nullptr for 0 and
// unknown codes.
const char* DataKindName(int kind);

// The extension of a kind's files with its dot (".pgm"); empty for 0 and
// unknown codes.
QString DataFileExtension(int kind);

}  // namespace core
