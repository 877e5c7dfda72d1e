// Data files of a document on temporary folders (save, load, export, clear),
// commands applied to a data-file document, and the checks WriteData and
// ReadData make before anything is sent.

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
#include "tests/support/crlf.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace core;
using testsupport::TempDir;

namespace {

// A listed program with only its number and name.
CDir Dir(int number, const QString& name) {
    // Fields other than the number and name keep the values a default CDir has.
    CDir dir;
    dir.number = number;
    dir.name = name;
    return dir;
}

// Pairs a generation's constant with its data converter: FileDocTest creates documents from
// kGeneration and renders stores with Convert, so each typed test runs once per generation.
struct ZanGen {
    static constexpr int kGeneration = kZanController;
    using Convert = zan::ZanDataConvert;
};
struct Ruz2Gen {
    static constexpr int kGeneration = kRuz2Controller;
    using Convert = ruz2::Ruz2DataConvert;
};

using testsupport::Crlf;

// A missing or unreadable file reads as an empty array, the same as an empty file; where the two
// must be told apart the tests ask QFileInfo.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Typed fixture: Store, Prms and Item come from the generation's converter, so Fill, MakeItem and
// Text share one body for both generations.
template <class Gen>
class FileDocTest : public testing::Test {
protected:
    using Convert = typename Gen::Convert;
    using Store = typename Convert::Store;
    using Prms = typename Convert::CPrms;
    using Item = typename decltype(Prms::mapped_type::items)::value_type;

    // A document whose connection is the data file at `name` in the folder.
    std::shared_ptr<IFTargetDoc> FileDoc(const QString& name) {
        // Each call builds a new document on the same path, which lets one document save and a
        // second, fresh one load the same file.
        auto document = CreateTargetDoc(Gen::kGeneration, kConnectionFile);
        auto info = document->GetConnectionInfo();
        EXPECT_EQ(info->Set(conninfo::kFilePath, dir.file(name)), rc::kOk);
        EXPECT_EQ(document->SetConnectionInfo(info), rc::kOk);
        return document;
    }

    // The static_cast relies on the document's data manager being the store type of the same
    // generation's converter.
    static Store& StoreOf(const std::shared_ptr<IFTargetDoc>& document) {
        return static_cast<Store&>(*document->DataManager());
    }

    // The stored data of a kind as a file holds it; pallets with or without
    // their points.
    static QString Text(const std::shared_ptr<IFTargetDoc>& document, int kind,
                        bool omitPoints = false) {
        // Renders with CRLF line ends, the form a saved file has, so the result can be compared
        // with file bytes; rendering two documents this way compares their stores for one kind.
        QString text;
        EXPECT_EQ(Convert(QStringLiteral("\r\n"), StoreOf(document))
                      .WriteDataText(text, kind, omitPoints),
                  rc::kOk);
        return text;
    }

    // The requires-expression picks SetName for item types that have it and assigns the name field
    // otherwise, so one call builds items of either generation.
    static Item MakeItem(const QString& name, const PrmValues& values) {
        Item item;
        if constexpr (requires { item.SetName(name); })
            item.SetName(name);
        else
            item.name = name;
        item.values = values;
        return item;
    }

    // Something of every kind of program data.
    static void Fill(Store& store) {
        // Programs 1 and 3 feed the directory rebuilt in ReadsOfADataFileComeFromTheStore, and SUB
        // is the program later tests erase.
        store.ModifyPgms([](CPgms& c) {
            c.Add({1, false, "MAIN", "' main\r\nMOVE P,P1\r\nHALT"});
            c.Add({3, false, "SUB", "RETURN"});
        });
        store.ModifyPnts([](CPnts& c) {
            c.Add({1, false, false, {1, -2, 3, 4, 5, 6}, 0, 0, 0});
            c.Add({10, true, false, {100.5, -0.25, 0, 180, 1, 0.001}, 1, 2, 3});
        });
        store.ModifyPnms([](CPnms& c) { c.Add({10, false, "HOME"}); });
        store.ModifyPcms([](CPcms& c) { c.Add({10, false, "a comment"}); });
        // Parameter categories 0 and 2; the item /TWO/ in category 2 is the one read back by name
        // later.
        store.ModifyPrms([](Prms& c) {
            c.Add({0, {MakeItem("\\AXIS\\", {{"M1", "1"}, {"M2", "-2"}})}});
            c.Add({2, {MakeItem("/TWO/", {{"R", "2"}})}});
        });
        store.ModifySfts([](CSfts& c) {
            c.Add({0, false, {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}});
        });
        store.ModifyHnds([](CHnds& c) { c.Add({0, false, true, 1, {10.5, 2.25, -3}, "R"}); });
        store.ModifyPlts([](CPlts& c) { c.Add({0, false, "PALLET", 3, 2, 1, 10}); });
        store.ModifyGeps([](CGeps& c) { c.Add({0, false, 0, "192.168.0.2", true, 1000, 0, 1}); });
        store.ModifyIons([](CIons& c) { c.Add({"DO(0)=LAMP\r\nDI(1)=SENSOR"}); });
        store.ModifyAcos([](CAcos& c) { c.Add({1, false, 1, 100, 101, 0, 20, 1}); });
        store.ModifyClbs([](CClbs& c) { c.Add({0, false, 1, 1, 0, 0.05, 90, 12, 3.5, 640, 480}); });
        store.ModifyCnvs([](CCnvs& c) { c.Add({"CNV1=1\r\nCNV2=2"}); });
    }

    // Every file a test writes goes into this temporary folder.
    TempDir dir;
};

using Generations = testing::Types<ZanGen, Ruz2Gen>;
TYPED_TEST_SUITE(FileDocTest, Generations);

TYPED_TEST(FileDocTest, EveryKindOfDataFileSavesAndLoads) {
    // Runs from kDataFileAll through kDataFileCnv; the file name, with its extension from
    // DataKindName in lower case, is the only place the kind is given to the document.
    for (int kind = kDataFileAll; kind <= kDataFileCnv; ++kind) {
        const QString extension = QString::fromLatin1(DataKindName(kind)).toLower();
        SCOPED_TRACE(extension.toStdString());
        const QString name = QStringLiteral("data.") + extension;

        auto source = this->FileDoc(name);
        this->Fill(this->StoreOf(source));
        ASSERT_EQ(source->SaveFile(), rc::kOk);
        const QByteArray bytes = ReadFile(this->dir.file(name));
        ASSERT_FALSE(bytes.isEmpty());
        // Every newline in the saved bytes belongs to a CRLF pair: the count of CRLF equals the
        // count of bare newlines.
        EXPECT_EQ(QString(bytes).count(QStringLiteral("\r\n")), bytes.count('\n'));

        // A program already stored goes, whatever the file's kind.
        auto loaded = this->FileDoc(name);
        // Program 99 is not among Fill's records, so finding it after the load would mean the load
        // merged into the store instead of replacing it.
        this->StoreOf(loaded).ModifyPgms([](CPgms& c) { c.Add({99, false, "OLD", ""}); });
        ASSERT_EQ(loaded->LoadFile(), rc::kOk);
        // Compared as std::string so a failing check prints both texts.
        EXPECT_EQ(this->Text(loaded, kind).toStdString(), this->Text(source, kind).toStdString());
        CPgms programs;
        this->StoreOf(loaded).GetPgms(programs);
        EXPECT_FALSE(programs.contains(99));
    }
}

// A controller document refuses file operations by connection type; a file document without a path
// fails saving for the empty path and loading as missing.
TYPED_TEST(FileDocTest, FileFailures) {
    auto controller = CreateTargetDoc(TypeParam::kGeneration, kConnectionEthernet);
    EXPECT_EQ(controller->SaveFile(), rc::kConnectionTypeError);
    EXPECT_EQ(controller->LoadFile(), rc::kConnectionTypeError);

    auto unnamed = CreateTargetDoc(TypeParam::kGeneration, kConnectionFile);
    EXPECT_EQ(unnamed->SaveFile(), rc::kDatafilePathEmpty);
    EXPECT_EQ(unnamed->LoadFile(), rc::kDatafileMissing);

    // A store with nothing to write is not saved, so no file appears and the later load finds
    // none.
    auto empty = this->FileDoc(QStringLiteral("empty.pnt"));
    EXPECT_EQ(empty->SaveFile(), rc::kDatafileEmpty);
    EXPECT_FALSE(QFileInfo::exists(this->dir.file(QStringLiteral("empty.pnt"))));
    EXPECT_EQ(empty->LoadFile(), rc::kDatafileMissing);

    ASSERT_TRUE(QDir(this->dir.path()).mkdir(QStringLiteral("folder.pnt")));
    // A folder carrying a data file's name counts as missing, not as a failed load.
    EXPECT_EQ(this->FileDoc(QStringLiteral("folder.pnt"))->LoadFile(), rc::kDatafileMissing);

    // A file that may be there but cannot be reached is no missing file.
    ASSERT_TRUE(QFile::link(this->dir.file(QStringLiteral("loop.pnt")),
                            this->dir.file(QStringLiteral("loop.pnt"))));
    // The link points at itself, so opening fails although a directory entry exists.
    EXPECT_EQ(this->FileDoc(QStringLiteral("loop.pnt"))->LoadFile(), rc::kDatafileLoadFailed);
    // The folder keeps only write permission, so the file inside cannot be reached; its
    // permissions are put back afterwards so the folder can be removed with the rest.
    if (::geteuid() != 0) {  // root reads any folder
        ASSERT_TRUE(QDir(this->dir.path()).mkdir(QStringLiteral("locked")));
        QFile(this->dir.file(QStringLiteral("locked/in.pnt"))).open(QIODevice::WriteOnly);
        QFile::setPermissions(this->dir.file(QStringLiteral("locked")), QFileDevice::WriteOwner);
        EXPECT_EQ(this->FileDoc(QStringLiteral("locked/in.pnt"))->LoadFile(),
                  rc::kDatafileLoadFailed);
        QFile::setPermissions(
            this->dir.file(QStringLiteral("locked")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A file that cannot be parsed: its failure is the result.
    QFile broken(this->dir.file(QStringLiteral("broken.pgm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[PGM]\r\nthis is no program\r\n");
    broken.close();
    // EXPECT_NE leaves open which failure code the unreadable content yields.
    EXPECT_NE(this->FileDoc(QStringLiteral("broken.pgm"))->LoadFile(), rc::kOk);
}

TYPED_TEST(FileDocTest, ExportWritesTheStoredKindWithCrLf) {
    // A controller document exports its stored data; each refused case must leave no file behind.
    auto document = CreateTargetDoc(TypeParam::kGeneration, kConnectionEthernet);
    struct Case {
        const char* name;
        const char* path;
        rc::Result result;
    };
    const Case refused[] = {
        {"no path", "", rc::kDatafilePathEmpty},
        {"unknown extension", "x.txt", rc::kDatafileIllegalExt},
        {"no extension", "x", rc::kDatafileIllegalExt},
        {"nothing stored", "x.pnt", rc::kDatafileEmpty},
    };
    for (const Case& c : refused) {
        // An empty path in the table means an empty QString, not the folder itself.
        const QString path = *c.path ? this->dir.file(QString::fromLatin1(c.path)) : QString();
        EXPECT_EQ(document->ExportDataFile(path), c.result) << c.name;
        EXPECT_FALSE(!path.isEmpty() && QFileInfo::exists(path)) << c.name;
    }

    // With the store filled, export.pnt holds only the points and equals the store's point text,
    // so the kind follows the extension.
    this->Fill(this->StoreOf(document));
    const QString path = this->dir.file(QStringLiteral("export.pnt"));
    ASSERT_EQ(document->ExportDataFile(path), rc::kOk);
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(QString(bytes), this->Text(document, kDataFilePnt));
    EXPECT_TRUE(bytes.contains("\r\n"));

    // A document whose connection is a data file refuses to export elsewhere, even with data
    // stored.
    auto file = this->FileDoc(QStringLiteral("own.pnt"));
    this->Fill(this->StoreOf(file));
    EXPECT_EQ(file->ExportDataFile(this->dir.file(QStringLiteral("other.pnt"))),
              rc::kConnectionTypeError);
}

TYPED_TEST(FileDocTest, ReadsOfADataFileComeFromTheStore) {
    // The document is never connected: reads on a data-file document are answered from its store.
    auto document = this->FileDoc(QStringLiteral("data.all"));
    auto& store = this->StoreOf(document);
    this->Fill(store);
    store.ModifyDirs([](CDirs& c) { c.Add(Dir(7, "KEPT")); });

    // 0x400D rebuilds the directory from the stored programs: 1 MAIN and 3 SUB come from Fill, and
    // entry 7, added with no program, is kept, giving three entries.
    auto readDir = CreateCommand(0x400D);
    ASSERT_EQ(document->ExecuteCommand(readDir), rc::kOk);
    CDirs dirs;
    store.GetDirs(dirs);
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[1].name, QStringLiteral("MAIN"));
    EXPECT_EQ(dirs[3].name, QStringLiteral("SUB"));
    EXPECT_EQ(dirs[3].number, 3);
    EXPECT_EQ(dirs[7].name, QStringLiteral("KEPT"));

    auto readPrm = CreateCommand(0x4004);
    // Reading parameter /TWO/ by name puts the found item under category -1 and leaves category 2
    // with its item.
    readPrm->Param(QStringLiteral("name")) = QStringLiteral("/TWO/");
    ASSERT_EQ(document->ExecuteCommand(readPrm), rc::kOk);
    typename TestFixture::Prms prms;
    store.GetPrms(prms);
    ASSERT_TRUE(prms.contains(-1));
    ASSERT_EQ(prms[-1].items.size(), 1);
    EXPECT_EQ(prms[-1].items[0].name, QStringLiteral("/TWO/"));
    EXPECT_EQ(prms[2].items.size(), 1);  // the category itself stays

    // Other reads leave the store as it was.
    CPnts before, after;
    // A point read, 0x4001, answers without touching the stored points.
    store.GetPnts(before);
    ASSERT_EQ(document->ExecuteCommand(CreateCommand(0x4001)), rc::kOk);
    store.GetPnts(after);
    EXPECT_EQ(before, after);
    EXPECT_FALSE(document->IsConnected());
}

TYPED_TEST(FileDocTest, EditsOfADataFileRewriteTheFile) {
    const QString path = this->dir.file(QStringLiteral("data.all"));
    auto document = this->FileDoc(QStringLiteral("data.all"));
    auto& store = this->StoreOf(document);
    this->Fill(store);

    // The data write adds P5 and saves the whole store back to data.all, the same text as
    // rendering kind all.
    auto write = CreateCommand(0x5002);
    write->Param(QStringLiteral("data")) = Crlf({"P5=9 9 9 9 9 9"});
    ASSERT_EQ(document->ExecuteCommand(write), rc::kOk);
    CPnts points;
    store.GetPnts(points);
    EXPECT_TRUE(points.contains(5));
    EXPECT_EQ(QString(ReadFile(path)), this->Text(document, kDataFileAll));

    // Saved as: the store changes, the file does not.
    const QByteArray saved = ReadFile(path);
    auto saveAs = CreateCommand(0x5002);
    saveAs->Param(QStringLiteral("data")) = Crlf({"P6=1 1 1 1 1 1"});
    // common_saveas set to 1 keeps the edit in the store only.
    saveAs->Param(QStringLiteral("common_saveas")) = QStringLiteral("1");
    ASSERT_EQ(document->ExecuteCommand(saveAs), rc::kOk);
    store.GetPnts(points);
    EXPECT_TRUE(points.contains(6));
    EXPECT_EQ(ReadFile(path), saved);

    // A utility command edits the store and saves.
    auto erase = CreateCommand(0x3002);
    erase->Param(QStringLiteral("type")) = QStringLiteral("PGM");
    erase->Param(QStringLiteral("name")) = QStringLiteral("SUB");
    // Erasing SUB saves the file again, and that save also carries P6, which the saved-as write
    // had put only in the store.
    ASSERT_EQ(document->ExecuteCommand(erase), rc::kOk);
    EXPECT_FALSE(ReadFile(path).contains("SUB"));
    EXPECT_EQ(QString(ReadFile(path)), this->Text(document, kDataFileAll));
    EXPECT_TRUE(ReadFile(path).contains("P6 "));
}

// An edit that leaves the file's kind with no record writes the file with
// none: the records erased do not come back at the next open.
TYPED_TEST(FileDocTest, AnEditThatLeavesNoRecordEmptiesTheFile) {
    // Before the erase the file holds just program SUB.
    const QString path = this->dir.file(QStringLiteral("one.pgm"));
    auto document = this->FileDoc(QStringLiteral("one.pgm"));
    this->StoreOf(document).ModifyPgms([](CPgms& c) { c.Add({3, false, "SUB", "RETURN"}); });
    ASSERT_EQ(document->SaveFile(), rc::kOk);
    ASSERT_TRUE(ReadFile(path).contains("SUB"));

    auto erase = CreateCommand(0x3002);
    erase->Param(QStringLiteral("type")) = QStringLiteral("PGM");
    erase->Param(QStringLiteral("name")) = QStringLiteral("SUB");
    ASSERT_EQ(document->ExecuteCommand(erase), rc::kOk);
    // The file stays, with zero bytes, and loading it gives kOk with no programs, unlike the
    // absent file in FileFailures, which loads as missing.
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(ReadFile(path), QByteArray());

    auto again = this->FileDoc(QStringLiteral("one.pgm"));
    ASSERT_EQ(again->LoadFile(), rc::kOk);
    CPgms programs;
    this->StoreOf(again).GetPgms(programs);
    EXPECT_TRUE(programs.empty());
}

// A pallet file keeps the five points it shows through an edit of the
// pallet and its save, byte for byte.
TYPED_TEST(FileDocTest, APalletFileKeepsItsPointsThroughAnEdit) {
    const QString path = this->dir.file(QStringLiteral("tray.plt"));
    // Point lines in mixed number formats; a load followed by a save must give them back
    // unchanged.
    const QByteArray points =
        "P[1]= 100.000  200.000  300.000    0.000    0.000   90.000 1 0 0\r\n"
        "P[2]=     100      200      300        0        0        0\r\n"
        "P[3]= -10.500    0.000    0.000    0.000    0.000    0.000 0 0 0\r\n"
        "P[4]=   1.000    2.000    3.000    4.000    5.000    6.000 0 0 0\r\n"
        "P[5]=   7.000    8.000    9.000   10.000   11.000   12.000 0 0 0\r\n";
    // Head and tail around the NX line, the only line the pallet write should change.
    const QByteArray head = "PL0 \r\nPLN=XY\r\n";
    const QByteArray tail = "NY=2  \r\nNZ=1  \r\nPLP=      10\r\n" + points + "\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head + "NX=3  \r\n" + tail);
    file.close();
    auto document = this->FileDoc(QStringLiteral("tray.plt"));
    ASSERT_EQ(document->LoadFile(), rc::kOk);
    ASSERT_EQ(document->SaveFile(), rc::kOk);
    EXPECT_EQ(ReadFile(path).toStdString(), (head + "NX=3  \r\n" + tail).toStdString());

    CPlts pallets;
    // The pallet written matches the file's PLN XY, NY 2, NZ 1 and PLP 10, with NX raised from 3
    // to 4.
    pallets.Add({0, false, "XY", 4, 2, 1, 10});
    ASSERT_EQ(document->WriteData(pallets, nullptr, false), rc::kOk);
    EXPECT_EQ(ReadFile(path).toStdString(), (head + "NX=4  \r\n" + tail).toStdString());
}

// A data file that cannot be written fails the edit that wanted it saved,
// with the reason, and keeps every byte it held.
TYPED_TEST(FileDocTest, AnEditThatCannotBeSavedFails) {
    const QString path = this->dir.file(QStringLiteral("data.all"));
    auto document = this->FileDoc(QStringLiteral("data.all"));
    this->Fill(this->StoreOf(document));
    ASSERT_EQ(document->SaveFile(), rc::kOk);
    const QByteArray saved = ReadFile(path);

    auto write = CreateCommand(0x5002);
    write->Param(QStringLiteral("data")) = Crlf({"P5=9 9 9 9 9 9"});
    auto erase = CreateCommand(0x3002);
    erase->Param(QStringLiteral("type")) = QStringLiteral("PGM");
    erase->Param(QStringLiteral("name")) = QStringLiteral("SUB");
    for (const auto& command : {write, erase}) {
        {
            // The size limit, half the saved file, holds only inside this block, so the command's
            // save fails while the checks after the block and the final write run without it.
            testsupport::FileSizeLimit disk(saved.size() / 2);
            EXPECT_EQ(document->ExecuteCommand(command), rc::kDatafileSaveFailed);
        }
        EXPECT_EQ(command->result, rc::kDatafileSaveFailed);
        // The failed save leaves the saved bytes as they were, and LastFileError names the file in
        // native form with the system's reason.
        EXPECT_EQ(ReadFile(path), saved);
        EXPECT_EQ(document->LastFileError(),
                  QDir::toNativeSeparators(path) + QStringLiteral(": File too large"));
    }
    // The write that failed before now succeeds, and its success clears the last file error.
    ASSERT_EQ(document->ExecuteCommand(write), rc::kOk);
    EXPECT_TRUE(ReadFile(path).contains("P5   ="));
    EXPECT_EQ(document->LastFileError(), QString());
}

TYPED_TEST(FileDocTest, WriteAndReadChecksBeforeSending) {
    // Not connected: whatever passes the checks ends in kNotConnected.
    auto document = CreateTargetDoc(TypeParam::kGeneration, kConnectionEthernet);
    auto& store = this->StoreOf(document);

    // Builds count programs named prefix followed by 1, 2, and so on, each holding HALT.
    auto programs = [](int count, const char* prefix) {
        CPgms pgms;
        for (int i = 1; i <= count; ++i)
            pgms.Add({i, false, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i), "HALT"});
        return pgms;
    };
    struct Case {
        const char* name;
        int listed;  // directory entries, named D1, D2, ...; -1 never read
        int written;
        const char* prefix;
        rc::Result result;
    };
    // The limit is 100 programs, counting listed names with new ones: 96 + 5 = 101 is refused,
    // while 96 + 4 = 100 passes the check and fails only for not being connected. Written names D1
    // to D3 are already listed, so 100 stays 100.
    const Case cases[] = {
        {"96 listed and 5 new", 96, 5, "N", rc::kTooManyPrograms},
        {"96 listed and 4 new", 96, 4, "N", rc::kNotConnected},
        {"never read, 101", -1, 101, "N", rc::kTooManyPrograms},
        {"never read, 100", -1, 100, "N", rc::kNotConnected},
        {"listed names do not count", 100, 3, "D", rc::kNotConnected},
    };
    for (const Case& c : cases) {
        CDirs dirs;
        // A listed count of -1 runs this loop no times, so the directory is set empty and only the
        // written programs count.
        for (int i = 1; i <= c.listed; ++i)
            dirs.Add(Dir(i, QStringLiteral("D%1").arg(i)));
        store.SetDirs(dirs);
        QString reply = QStringLiteral("stale");
        EXPECT_EQ(document->WriteData(programs(c.written, c.prefix), &reply, false), c.result)
            << c.name;
    }

    QString reply;
    // Tags are neither written nor read whole, so both directions refuse them before the
    // connection matters.
    EXPECT_EQ(document->WriteData(CTags(), &reply, false), rc::kIllegalArgument);
    CTags tags;
    EXPECT_EQ(document->ReadData(tags, &reply), rc::kIllegalArgument);
    // Parameters of the other generation are not ours.
    if constexpr (TypeParam::kGeneration == kZanController) {
        EXPECT_EQ(document->WriteData(ruz2::CPrms(), nullptr, false), rc::kIllegalArgument);
    } else {
        EXPECT_EQ(document->WriteData(zan::CPrms(), nullptr, false), rc::kIllegalArgument);
    }

    // A failed read leaves the caller's collection alone.
    CPnts mine;
    // Point 4 must still be there after the failed read.
    mine.Add({4, false, false, {}, 0, 0, 0});
    EXPECT_EQ(document->ReadData(mine, &reply), rc::kNotConnected);
    EXPECT_TRUE(mine.contains(4));

    // Saved as: nothing is sent and the store takes the collection.
    CPnts points;
    points.Add({8, false, false, {1, 2, 3, 4, 5, 6}, 0, 0, 0});
    // The third argument true is the saved-as case: the store takes the points with nothing sent,
    // and the time-out count stays 0.
    EXPECT_EQ(document->WriteData(points, nullptr, true), rc::kOk);
    CPnts stored;
    store.GetPnts(stored);
    EXPECT_TRUE(stored.contains(8));
    EXPECT_EQ(document->TimeoutCount(), 0);
}

// Each case fills all five groups again, clears by selector, then reads which groups still hold
// data as one digit each.
TEST(ClearData, SelectorsEmptyTheirGroups) {
    auto document = CreateTargetDoc(kZanController, kConnectionEthernet);
    auto& store = static_cast<zan::ZanDataManager&>(*document->DataManager());
    auto fill = [&] {
        store.ModifyPgms([](CPgms& c) { c.Add({1, false, "A", ""}); });
        store.ModifyDirs([](CDirs& c) { c.Add(Dir(1, "A")); });
        store.ModifyTsks([](CTsks& c) { c.Add({1, 1}); });
        store.ModifyWheres([](CWheres& c) { c.Add({1}); });
        store.ModifyQuerySpis([](zan::CQuerySpis& c) { c.Add({1, "SPI"}); });
    };
    auto held = [&] {
        std::string groups;
        CPgms pgms;
        store.GetPgms(pgms);
        CDirs dirs;
        store.GetDirs(dirs);
        CTsks tsks;
        store.GetTsks(tsks);
        CWheres wheres;
        store.GetWheres(wheres);
        zan::CQuerySpis spis;
        store.GetQuerySpis(spis);
        for (bool has :
             {!pgms.empty(), !dirs.empty(), !tsks.empty(), !wheres.empty(), !spis.empty()})
            groups += has ? '1' : '0';
        return groups;
    };
    struct Case {
        int selector;
        rc::Result result;
        const char* left;  // program, system, status, monitored, SPI
    };
    // Selector 0 clears all but SPI, 1 only programs, 2 system, status and monitored, 3 system, 4
    // status and monitored, 5 monitored; 6 and -1 are refused and clear nothing.
    const Case cases[] = {
        {0, rc::kOk, "00001"},
        {1, rc::kOk, "01111"},
        {2, rc::kOk, "10001"},
        {3, rc::kOk, "10111"},
        {4, rc::kOk, "11001"},
        {5, rc::kOk, "11101"},
        {6, rc::kIllegalArgument, "11111"},
        {-1, rc::kIllegalArgument, "11111"},
    };
    for (const Case& c : cases) {
        fill();
        EXPECT_EQ(document->ClearData(c.selector), c.result) << c.selector;
        EXPECT_EQ(held(), c.left) << c.selector;
    }
}

}  // namespace
