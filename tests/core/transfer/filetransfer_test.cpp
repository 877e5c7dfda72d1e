// Data-file sides of a transfer on a temporary folder: the listing of a file,
// the content a data file takes from a transfer text, and whole transfers
// from one file to another of every kind.
#include "transferside.h"

#include "tests/support/tempdir.h"

#include <QDir>

namespace transfer_test {
namespace {

using namespace Qt::StringLiterals;
using testsupport::TempDir;

// A data file with every section.
const QString kWholeFile = Crlf({
    "[PGM]",
    "NAME=MAIN",
    "PGN=1",
    "MOVE P,P1",
    "HALT",
    "NAME=SUB",
    "PGN=3",
    "RETURN",
    "[PNT]",
    "P1=1 2 3 4 5 6",
    "P2=10 20 30 40 50 60",
    "[PCM]",
    "PC1=first",
    "[PNM]",
    "PN1=HOME",
    "[PRM]",
    "'PRM(1)",
    "/SPEED/",
    "M1=10",
    "[SFT]",
    "S1=1 2 3 4",
    "[HND]",
    "H1=0,10.5,0,0",
    "[PLT]",
    "PL0",
    "PLN=PALLET",
    "NX=3",
    "NY=2",
    "NZ=1",
    "PLP=100",
    "[GEP]",
    "GP0",
    "IPADRS=10.0.0.1",
    "[ION]",
    "DO(0)=LAMP",
    "[ACO]",
    "AC1=0,100,101,0,20,1",
    "[CLB]",
    "CL1=1,1,0,0.05,90,12.7,3.5,640,480",
    "[CNV]",
    "X=1",
    "[END]",
});

// Passed as the name generator below, so runs are labelled Zan and Ruz2 rather than by index.
const char* GenerationName(const testing::TestParamInfo<int>& info) {
    return info.param == kZanGeneration ? "Zan" : "Ruz2";
}

class FileTransfer : public testing::TestWithParam<int> {
protected:
    // Writes content as Latin-1 bytes, so it must stay within Latin-1, then opens a file side on
    // it; the extension of name picks the kind.
    std::unique_ptr<Side> FileWith(const QString& name, const QString& content) {
        EXPECT_TRUE(WriteFileBytes(dir.file(name), content.toLatin1()));
        return Side::File(GetParam(), dir.file(name));
    }
    // Returns the listed texts in iteration order, checking that their numbers run 1, 2, 3 with no
    // gap.
    static QStringList Tags(IFDataManager& store) {
        CTags tags;
        store.GetTags(tags);
        QStringList texts;
        for (const auto& [number, tag] : tags) {
            EXPECT_EQ(number, texts.size() + 1);
            texts << tag.text;
        }
        return texts;
    }

    TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(Generations, FileTransfer,
                         testing::Values(int(kZanGeneration), int(kRuz2Generation)),
                         GenerationName);

// A stale tag numbered 40 is planted first; a listing replaces the whole list. The list names
// sections, not their contents, with program names after [PGM] and PNM before PCM whatever the
// file's order. CNV is never listed, so only.cnv lists nothing yet succeeds, and params.prm lists
// [PRM] without any header in the file.
TEST_P(FileTransfer, ListsWhatTheFileHolds) {
    struct Case {
        const char* name;
        QString content;
        QStringList tags;
    } cases[] = {
        {"whole.all",
         kWholeFile,
         {u"[PGM]"_s, u"NAME=MAIN"_s, u"NAME=SUB"_s, u"[PNT]"_s, u"[PNM]"_s, u"[PCM]"_s, u"[PRM]"_s,
          u"[SFT]"_s, u"[HND]"_s, u"[PLT]"_s, u"[GEP]"_s, u"[ION]"_s, u"[ACO]"_s, u"[CLB]"_s}},
        {"points.pst",
         Crlf({"[PNT]", "P1=1 2 3 4 5 6", "[PCM]", "PC1=c", "[PNM]", "PN1=n", "[END]"}),
         {u"[PNT]"_s, u"[PNM]"_s, u"[PCM]"_s}},
        {"params.prm", Crlf({"'PRM(1)", "/SPEED/", "M1=10"}), {u"[PRM]"_s}},
        {"only.cnv", Crlf({"X=1"}), {}},
    };
    for (const Case& c : cases) {
        auto side = FileWith(QString::fromUtf8(c.name), c.content);
        side->store->ModifyTags([](CTags& tags) { tags.Add({40, u"stale"_s}); });
        EXPECT_EQ(side->LoadTransferList(), rc::kOk) << c.name;
        EXPECT_EQ(Tags(*side->store), c.tags) << c.name;
    }
}

// A missing file and a folder both count as missing, and a point line with no value is a convert
// error. The tag planted before each failed listing is still there afterwards.
TEST_P(FileTransfer, ListingFailsWithoutAReadableFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.all"_s));
    ASSERT_TRUE(WriteFileBytes(dir.file(u"broken.pnt"_s), "P1=1 2 3 4 5 6\r\nP2\r\n"));
    struct Case {
        const char* name;
        rc::Result result;
    } cases[] = {
        {"missing.all", rc::kDatafileMissing},
        {"folder.all", rc::kDatafileMissing},
        {"broken.pnt", rc::kDataConvertError},
    };
    for (const Case& c : cases) {
        auto side = Side::File(GetParam(), dir.file(QString::fromUtf8(c.name)));
        side->store->ModifyTags([](CTags& tags) { tags.Add({1, u"[PNT]"_s}); });
        EXPECT_EQ(side->LoadTransferList(), c.result) << c.name;
        EXPECT_EQ(Tags(*side->store), QStringList{u"[PNT]"_s}) << c.name;
    }
    // A controller's document has no file to list; its choice is emptied.
    Side controller(GetParam(), kConnectionEthernet);
    controller.Choose({"PNT"});
    EXPECT_EQ(controller.LoadTransferList(), rc::kDatafileMissing);
    EXPECT_TRUE(controller.sections.empty());
}

// The whole-file kind keeps the text as it is. PST keeps its sections with their headers and
// [END], and a single kind keeps just its own lines, without the header. Here the [XYZ] and "[PNT]
// " lines are dropped, while P[2]=3 stays.
TEST(FileText, WholeTextOrTheFileOwnSection) {
    const QString text = Crlf({"[PGM]", "NAME=A", "[pnt]", "P1=1", "[XYZ]", "P[2]=3", "[PNT] ", "",
                               "[PCM]", "PC1=c", "[END]"});
    struct Case {
        const char* what;
        QString text;
        int kind;
        rc::Result result;
        QString fileText;
    } cases[] = {
        {"whole file", text, kDataFileAll, rc::kOk, text},
        {"point set", text, kDataFilePst, rc::kOk,
         Crlf({"[PNT]", "P1=1", "P[2]=3", "", "[PCM]", "PC1=c", "[END]"})},
        {"point set without points",
         Crlf({"[PGM]", "NAME=A", "[END]"}),
         kDataFilePst,
         rc::kDatafileEmpty,
         {}},
        {"own section only", text, kDataFilePnt, rc::kOk, Crlf({"P1=1", "P[2]=3", ""})},
        {"closed by [END]", text, kDataFilePcm, rc::kOk, Crlf({"PC1=c"})},
        {"section without lines", Crlf({"[PNM]", "[END]"}), kDataFilePnm, rc::kOk, {}},
        {"own section missing", text, kDataFilePrm, rc::kDatafileEmpty, {}},
        {"empty text", {}, kDataFileAll, rc::kDatafileEmpty, {}},
        {"no data file", text, kDataFileNone, rc::kDatafileIllegalExt, {}},
    };
    for (const Case& c : cases) {
        // Seeded, so an equal result shows that FileText replaced the text; it is compared only on
        // success.
        QString fileText = u"old"_s;
        EXPECT_EQ(transfer::FileText(c.text, kCrLf, c.kind, fileText), c.result) << c.what;
        if (c.result == rc::kOk) {
            EXPECT_EQ(fileText, c.fileText) << c.what;
        }
    }
}

// Neither an empty text nor one without points may touch the file: its bytes stay as before.
TEST_P(FileTransfer, NothingIsWrittenWhenTheTextCannotFillTheFile) {
    const QByteArray before = "P1=1 2 3 4 5 6\r\n";
    auto points = FileWith(u"dst.pnt"_s, QString::fromLatin1(before));
    for (QString text : {QString(), Crlf({"[PGM]", "NAME=A", "HALT", "[END]"})}) {
        EXPECT_EQ(points->WriteTransferData(text), rc::kDatafileEmpty);
        EXPECT_EQ(ReadFileBytes(dir.file(u"dst.pnt"_s)), before);
    }

    // A file side never given a path refuses the write with its own result.
    Side unnamed(GetParam(), kConnectionFile);
    // A copy, since WriteTransferData takes the text by non-const reference.
    QString text = kWholeFile;
    EXPECT_EQ(unnamed.WriteTransferData(text), rc::kDatafilePathEmpty);
}

// What destination files hold before a transfer, in the part their kind
// takes.
const QString kDestinationFile =
    Crlf({"[PGM]", "NAME=OTHER", "PGN=5", "X=1", "[PNT]", "P9=9 9 9 9 9 9", "[END]"});

// A whole transfer as the transfer dialog runs it between two data files: the
// source lists its file, the destination loads its own, the source composes
// and the destination writes. Every kind of destination file gets the
// source's data of its sections laid over its own.
TEST_P(FileTransfer, FromFileToFileOfEveryKind) {
    const int kinds[] = {kDataFileAll, kDataFilePgm, kDataFilePst, kDataFilePnt, kDataFilePcm,
                         kDataFilePnm, kDataFilePrm, kDataFileSft, kDataFileHnd, kDataFilePlt,
                         kDataFileGep, kDataFileIon, kDataFileAco, kDataFileClb, kDataFileCnv};
    auto source = FileWith(u"source.all"_s, kWholeFile);
    ASSERT_EQ(source->LoadTransferList(), rc::kOk);
    source->Choose(
        {"PNT", "PCM", "PNM", "PRM", "SFT", "HND", "PLT", "GEP", "ION", "ACO", "CLB", "CNV"});
    source->ChooseProgram(u"SUB"_s);
    source->ChooseProgram(u"MAIN"_s);
    for (int kind : kinds) {
        // The lowercased kind name becomes the extension, which sets the destination's kind.
        const QString name = u"destination."_s + QString::fromLatin1(DataKindName(kind)).toLower();
        SCOPED_TRACE(name.toStdString());
        // Kinds the destination text does not fill start as the source's own.
        QString before;
        // kDestinationFile has only PGM and PNT sections. For any other kind FileText fails there,
        // and the source's own section seeds the file instead.
        if (transfer::FileText(kDestinationFile, kCrLf, kind, before) != rc::kOk)
            transfer::FileText(kWholeFile, kCrLf, kind, before);
        auto destination = FileWith(name, before);
        ASSERT_EQ(destination->LoadFile(), rc::kOk);
        // The destination's data with the source's whole file laid over it.
        Side expected(GetParam(), kConnectionFile);
        Side nothing(GetParam(), kConnectionFile);
        ASSERT_EQ(Parse(*expected.store, kDestinationFile), rc::kOk);
        ASSERT_EQ(Parse(*expected.store, kWholeFile), rc::kOk);

        // The source composes its transfer text for the destination document, filling
        // source->text.
        ASSERT_EQ(source->doc->ComposeTransferData(destination->doc), rc::kOk);
        ASSERT_EQ(destination->WriteTransferData(source->text), rc::kOk);

        // A fresh side reloads the written file, so the checks read what reached the disk, not the
        // destination's memory.
        auto written = Side::File(GetParam(), dir.file(name));
        ASSERT_EQ(written->LoadFile(), rc::kOk);
        for (int section :
             {kDataFilePnt, kDataFilePcm, kDataFilePnm, kDataFilePrm, kDataFileSft, kDataFileHnd,
              kDataFilePlt, kDataFileGep, kDataFileIon, kDataFileAco, kDataFileClb, kDataFileCnv}) {
            // A section is held by the whole file, by its own kind, or by PST for the PNT to PNM
            // range of kinds.
            const bool held =
                kind == kDataFileAll || kind == section ||
                (kind == kDataFilePst && section >= kDataFilePnt && section <= kDataFilePnm);
            EXPECT_EQ(Written(*written->store, section),
                      Written(*(held ? expected : nothing).store, section))
                << DataKindName(section);
        }
        // Transferred programs go without numbers: the file numbers them anew.
        CPgms pgms;
        written->store->GetPgms(pgms);
        // Program files and whole files are the only kinds that keep programs; every other kind
        // reloads with none.
        if (kind != kDataFileAll && kind != kDataFilePgm) {
            EXPECT_TRUE(pgms.empty());
            continue;
        }
        // Three programs: MAIN at 1 and SUB at 2, though the source numbered SUB 3, and the
        // destination's OTHER still at 5. The PGN line is left out of the stored text.
        ASSERT_EQ(pgms.size(), 3u);
        EXPECT_EQ(pgms[1].name, u"MAIN"_s);
        EXPECT_EQ(pgms[1].text, u"MOVE P,P1\r\nHALT"_s);
        EXPECT_EQ(pgms[2].name, u"SUB"_s);
        EXPECT_EQ(pgms[5].name, u"OTHER"_s);
    }
}

}  // namespace
}  // namespace transfer_test
