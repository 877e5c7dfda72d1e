// Paths in the project file and the settings file come back as they were,
// whatever the language's code page when they were written and when they
// are read; files written before read as they did.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/file/projectinifile.h"
#include "tests/support/tempdir.h"
#include "util/appinifile.h"
#include "util/codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using gui::common::file::CProjectIniFile;
namespace ci = core::conninfo;

// Each path is written under every one of these code pages and read back under every one, so the
// nested loops below try all nine pairs.
const char* const kCodePages[] = {util::kDefaultCodePage, util::kJapaneseCodePage,
                                  util::kChineseCodePage};

// Creates or truncates the file and writes the bytes; true only when the open succeeds and every
// byte was written, so the default makes an empty file.
bool MakeFile(const QString& path, const QByteArray& bytes = {}) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Raw bytes as stored, with no decoding, so the checks see exactly what was written; a file that
// cannot be opened gives an empty array.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PathCase {
    const char* name;
    const char16_t* folder;  // the folder that holds the project and its data file
    bool asItIs;             // stored as it is rather than marked
};

// Lets the test framework print a parameter by its case name.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredPaths : public ::testing::TestWithParam<PathCase> {
protected:
    // Every test here changes the code page; restoring it also when an assertion ends the test
    // early keeps later tests under the default.
    void TearDown() override { util::SetCodePage(util::kDefaultCodePage); }
    testsupport::TempDir dir;
};

// The recent project and the data-file controller's path, written under
// each language and read under each.
TEST_P(StoredPaths, ComeBackWholeUnderEveryLanguage) {
    const QString folder = dir.path() + u'/' + QString::fromUtf16(GetParam().folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString project = folder + QStringLiteral("/cell.prj");
    const QString data = folder + QStringLiteral("/cell.pnt");
    ASSERT_TRUE(MakeFile(data, "P1=1 2 3 0 0 0 0 0 0\r\n"));
    const QString settings = dir.file(QStringLiteral("Armdeck.ini"));

    // Each round rewrites both files, so the reads in that round see only what was written under
    // this code page.
    for (const char* written : kCodePages) {
        ASSERT_TRUE(util::SetCodePage(written));
        {
            // The block ends ini before the file's bytes are read below; the next block does the
            // same for the project file.
            util::CAppIniFile ini(settings);
            ini.GetRecentList() = {project};
            ASSERT_TRUE(ini.SaveAppSettings());
        }
        {
            CProjectIniFile file;
            auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionFile);
            auto info = document->GetConnectionInfo();
            ASSERT_EQ(info->Set(ci::kFilePath, data), rc::kOk);
            document->SetConnectionInfo(info);
            file.AddTarget(document);
            ASSERT_TRUE(file.SaveProjectAs(project));
        }
        // None of the folder names holds '?' or 0x1A, so either byte in the files can only come
        // from a character the code page could not hold.
        for (const QByteArray& bytes : {Bytes(settings), Bytes(project)}) {
            // No character stood in for by a substitute byte.
            EXPECT_FALSE(bytes.contains('\x1a')) << written;
            EXPECT_FALSE(bytes.contains('?')) << written;
        }
        const QByteArray stored = GetParam().asItIs ? project.toUtf8() : "file:///";
        EXPECT_TRUE(Bytes(settings).contains("Recent1=" + stored)) << Bytes(settings).toStdString();
        for (const char* read : kCodePages) {
            SCOPED_TRACE(std::string("written in ") + written + ", read in " + read);
            ASSERT_TRUE(util::SetCodePage(read));
            util::CAppIniFile ini(settings);
            // Exactly one recent entry, equal to the path written, whatever the code page of the
            // writing and of this read.
            EXPECT_EQ(ini.GetRecentList(), std::deque<QString>{project});
            CProjectIniFile file;
            file.SetPath(project);
            EXPECT_EQ(file.LoadProject().Text(), QString());
            ASSERT_EQ(file.TargetCount(), 1u);
            const auto loaded = file.GetTarget(0)->GetConnectionInfo();
            EXPECT_EQ(loaded->Get(ci::kFilePath), data);
            EXPECT_EQ(loaded->Get(ci::kName), QStringLiteral("cell.pnt"));
        }
    }
}

// The test name carries the case name, such as
// Paths/StoredPaths.ComeBackWholeUnderEveryLanguage/Japanese. AsciiSigns keeps a backslash, a
// percent sign and a trailing file: in a name still stored as it is.
INSTANTIATE_TEST_SUITE_P(
    Paths, StoredPaths,
    ::testing::Values(PathCase{"Ascii", u"cell-1_a.b with spaces", true},
                      PathCase{"Latin1", u"drei \u00fc Stra\u00dfe \u00c4\u00d6", false},
                      PathCase{"Japanese", u"\u30c9\u30ad\u30e5\u30e1\u30f3\u30c8", false},
                      PathCase{"Chinese", u"\u6587\u6863", false},
                      PathCase{"Mixed", u"dir with spaces ~\u00c4\u00d6\u65e5\u672c", false},
                      PathCase{"AsciiSigns", u"~back\\slash 100% file:", true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Settings and projects written before, in the language's own code page,
// read as they always did.
TEST(StoredPathsWrittenBefore, ReadAsTheyDid) {
    struct Case {
        const char* codePage;
        QByteArray folder;  // in that code page
        const char16_t* expected;
    };
    // One case per code page in kCodePages, each with the folder name as that code page's bytes
    // and the text it must read as.
    const Case cases[] = {
        {util::kDefaultCodePage, "\xC4\xD6 dir", u"\u00c4\u00d6 dir"},
        {util::kJapaneseCodePage, "\x83\x68\x83\x4c\x83\x85\x83\x81\x83\x93\x83\x67",
         u"\u30c9\u30ad\u30e5\u30e1\u30f3\u30c8"},
        {util::kChineseCodePage, "\xce\xc4\xb5\xb5", u"\u6587\u6863"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        testsupport::TempDir dir;
        // The folder is made under its Unicode name, so only a path decoded to that name points at
        // the files made here.
        const QString folder = dir.path() + u'/' + QString::fromUtf16(c.expected);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(MakeFile(folder + QStringLiteral("/old.prj")));
        ASSERT_TRUE(MakeFile(folder + QStringLiteral("/old.pnt")));
        const QByteArray base = QFile::encodeName(dir.path()) + '/' + c.folder;
        // The reading below runs under the case's own code page.
        ASSERT_TRUE(util::SetCodePage(c.codePage));
        const QString settings = dir.file(QStringLiteral("Armdeck.ini"));
        ASSERT_TRUE(MakeFile(settings, "[Project]\r\nRecent1=" + base + "/old.prj\r\n"));
        // The project file itself sits at the top of the temporary directory; only the paths
        // recorded in it point into the folder.
        const QString project = dir.file(QStringLiteral("old.prj"));
        ASSERT_TRUE(MakeFile(project,
                             "[PROJECT]\r\nTARGET_NUM=1\r\n[TARGET0]\r\nCTRL_TYPE=1\r\n"
                             "CONN_TYPE=3\r\nCONN_INFO_FILE_PATH=" +
                                 base + "/old.pnt\r\n"));

        util::CAppIniFile ini(settings);
        EXPECT_EQ(ini.GetRecentList(), std::deque<QString>{folder + QStringLiteral("/old.prj")});
        CProjectIniFile file;
        file.SetPath(project);
        EXPECT_EQ(file.LoadProject().Text(), QString());
        ASSERT_EQ(file.TargetCount(), 1u);
        EXPECT_EQ(file.GetTarget(0)->GetConnectionInfo()->Get(ci::kFilePath),
                  folder + QStringLiteral("/old.pnt"));
    }
    // This test has no fixture to restore the code page, so it is restored here.
    util::SetCodePage(util::kDefaultCodePage);
}

}  // namespace
