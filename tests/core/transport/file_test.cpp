/*
 * Tests the file transport, which reads and writes one whole file named by file connection
 * settings, and checks that the serial transport's text export saves files the same way. Small
 * helpers build file settings, read a file back and write raw bytes. The tests cover rejected
 * settings, a round trip with non-ASCII text, a zero byte that blocks loading, replacement by
 * rename rather than truncation, line operations the file transport refuses, and a full disk that
 * must leave the old file intact with no temporary file behind.
 */
#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/iofile.h"
#include "core/conn/ioserial.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using core::conn::IOFile;
namespace key = core::conninfo;

// Sets only the path; EXPECT rather than ASSERT lets the helper still return the settings when Set
// fails, and the failure message names the path.
std::shared_ptr<core::IFConnectionInfo> FileSettings(const QString& path) {
    auto info = core::CreateConnectionInfo(core::kConnectionFile);
    EXPECT_EQ(info->Set(key::kFilePath, path), rc::kOk) << path.toStdString();
    return info;
}

// The "<missing>" marker keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two failures differ: serial settings are the wrong connection type and are recorded in
// LastError, while file settings with nothing set give kInvalidParameter yet leave LastError at
// kOk.
TEST(FileTransport, KeepsOnlyFileSettingsWithADataKind) {
    IOFile file;
    EXPECT_EQ(file.SetConnectionInfo(core::CreateConnectionInfo(core::kConnectionSerial)),
              rc::kConnectionTypeError);
    EXPECT_EQ(file.LastError(), rc::kConnectionTypeError);
    IOFile other;
    EXPECT_EQ(other.SetConnectionInfo(core::CreateConnectionInfo(core::kConnectionFile)),
              rc::kInvalidParameter);
    EXPECT_EQ(other.LastError(), rc::kOk);
    // Without kept settings no file is touched.
    QString text = "unchanged";
    EXPECT_EQ(other.ReadAll(text), rc::kError);
    EXPECT_EQ(other.WriteAll(text), rc::kError);
    EXPECT_EQ(text, "unchanged");
}

TEST(FileTransport, ReadsAndWritesTheWholeFile) {
    testsupport::TempDir dir;
    IOFile file;
    ASSERT_EQ(file.SetConnectionInfo(FileSettings(dir.file("robot1.pgm"))), rc::kOk);

    QString text = "before";
    // With no file on disk the read fails and the text keeps its old value.
    EXPECT_EQ(file.ReadAll(text), rc::kError);  // no file yet
    EXPECT_EQ(text, "before");

    const QString program = "NAME=MAIN\r\nPGN=1\r\nMOVE P,P1\r\n\u00e9\r\n";
    ASSERT_EQ(file.WriteAll(program), rc::kOk);
    // The file holds é as the single byte 0xE9, so each character is written as one byte rather
    // than as UTF-8, and the read maps it back.
    EXPECT_EQ(Contents(dir.file("robot1.pgm")), "NAME=MAIN\r\nPGN=1\r\nMOVE P,P1\r\n\xe9\r\n");
    EXPECT_EQ(file.ReadAll(text), rc::kOk);
    EXPECT_EQ(text, program);

    // An empty file reads as nothing and leaves the text alone.
    ASSERT_EQ(file.WriteAll(QString()), rc::kOk);
    EXPECT_EQ(Contents(dir.file("robot1.pgm")), QByteArray());
    EXPECT_EQ(file.ReadAll(text), rc::kOk);
    EXPECT_EQ(text, program);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"robot1.pgm"});
}

TEST(FileTransport, ZeroByteInTheFileLoadsNothing) {
    testsupport::TempDir dir;
    // The explicit length keeps the bytes after the embedded zero, where a length taken from the C
    // string would stop at it.
    WriteFile(dir.file("cell.pnt"), QByteArray("P1=1 2 3\r\n\0P2=4 5 6\r\n", 22));
    IOFile file;
    ASSERT_EQ(file.SetConnectionInfo(FileSettings(dir.file("cell.pnt"))), rc::kOk);
    QString text = "kept";
    // A zero byte anywhere fails the whole read with a conversion error, so none of the file
    // replaces the text.
    EXPECT_EQ(file.ReadAll(text), rc::kDataConvertError);
    EXPECT_EQ(text, "kept");
}

TEST(FileTransport, WriteReplacesTheFileInsteadOfTruncatingIt) {
    testsupport::TempDir dir;
    const QString path = dir.file("cell.all");
    WriteFile(path, "[PGM]\r\n[END]\r\n");
    // This handle is opened before the write and still refers to the old file after the new one is
    // renamed over it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    IOFile file;
    ASSERT_EQ(file.SetConnectionInfo(FileSettings(path)), rc::kOk);
    ASSERT_EQ(file.WriteAll("[PNT]\r\n[END]\r\n"), rc::kOk);
    // A reader of the old file still sees all of it: the new text went to a
    // file of its own, renamed into place once complete.
    EXPECT_EQ(old.readAll(), "[PGM]\r\n[END]\r\n");
    EXPECT_EQ(Contents(path), "[PNT]\r\n[END]\r\n");
    // A folder that does not exist fails and creates nothing.
    ASSERT_EQ(file.SetConnectionInfo(FileSettings(dir.file("gone/cell.all"))), rc::kOk);
    EXPECT_EQ(file.WriteAll("x"), rc::kDatafileSaveFailed);
    EXPECT_FALSE(QFile::exists(dir.file("gone")));
}

TEST(FileTransport, LineOperationsAreNotSupported) {
    IOFile file;
    QByteArray bytes;
    QString text;
    // Every line-oriented call answers kConnectionTypeError, because the file transport has no
    // stream to open.
    const rc::Result results[] = {
        file.Open(),      file.TakeReceived(bytes), file.TakeReceived(text),
        file.Send(bytes), file.Send(text),          file.SaveText("/tmp/x.pgm", text),
    };
    for (rc::Result result : results)
        EXPECT_EQ(result, rc::kConnectionTypeError);
    EXPECT_FALSE(file.IsOpen());
    // Both buffer lengths stay zero, and LastError keeps the type error from the refused calls.
    EXPECT_EQ(file.ReceiveBufferLength(), 0);
    EXPECT_EQ(file.SendBufferLength(), 0);
    EXPECT_EQ(file.LastError(), rc::kConnectionTypeError);
}

TEST(StreamTransportSaveText, WritesTheFileWholeWhetherOpenOrNot) {
    testsupport::TempDir dir;
    core::conn::IOSerial serial;
    // SaveText works on a serial transport that was never opened, since it writes a file and not
    // the port.
    EXPECT_EQ(serial.SaveText(dir.file("export.pnt"), "P1=1 2 3\r\n"), rc::kOk);
    EXPECT_EQ(Contents(dir.file("export.pnt")), "P1=1 2 3\r\n");
    EXPECT_EQ(serial.SaveText(dir.file("missing/export.pnt"), "P1=1\r\n"), rc::kDatafileSaveFailed);
    EXPECT_FALSE(QFile::exists(dir.file("missing")));
}

// A disk that fills during the write: the write fails, says why, and the
// file keeps every byte it held; no temporary file is left behind.
TEST(FileTransport, AWriteOntoAFullDiskFailsAndKeepsTheFile) {
    testsupport::TempDir dir;
    const QString path = dir.file("cell.pnt");
    const QByteArray old = "P1=1 2 3 4 5 6\r\n";
    WriteFile(path, old);
    // 200 copies of the 16-byte line make 3200 bytes, more than the 1024-byte limit set below, so
    // the write fails partway.
    const QString grown = QString("P1=1 2 3 4 5 6\r\n").repeated(200);
    IOFile file;
    ASSERT_EQ(file.SetConnectionInfo(FileSettings(path)), rc::kOk);
    core::conn::IOSerial serial;
    // Both writers run the same checks, each reached through IFIOBase so LastFileError is read the
    // same way.
    struct Case {
        const char* name;
        core::conn::IFIOBase& transport;
        std::function<rc::Result()> write;
    } cases[] = {
        {"save", file, [&] { return file.WriteAll(grown); }},
        {"export", serial, [&] { return serial.SaveText(path, grown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rc::Result result = rc::kOk;
        {
            // The inner scope lifts the size limit before the checks, so reading the file back and
            // the final write are not limited.
            testsupport::FileSizeLimit disk(1024);
            result = c.write();
        }
        EXPECT_EQ(result, rc::kDatafileSaveFailed);
        // The message joins the native form of the path with the system's text for the error.
        EXPECT_EQ(c.transport.LastFileError(), QDir::toNativeSeparators(path) + ": File too large");
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"cell.pnt"});
    }
    // With the limit gone the same write succeeds, and LastFileError is cleared to empty.
    EXPECT_EQ(file.WriteAll(grown), rc::kOk);
    EXPECT_EQ(Contents(path).size(), grown.size());
    EXPECT_EQ(file.LastFileError(), "");
}

}  // namespace
