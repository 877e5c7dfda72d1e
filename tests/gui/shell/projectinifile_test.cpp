/*
 * Tests the project file reader and writer against hand-written files with CRLF lines. A file has
 * a [PROJECT] section giving TARGET_NUM and one TARGETn section per controller, holding its
 * controller type, connection type and CONN_INFO keys. Loading builds target documents plus a
 * report of refused values. Saving renumbers the kept targets, writes refused values back as read,
 * protects passwords and records why a save failed. Other cases cover files that are not projects,
 * unsaved new data files, duplicate targets and choosing free file names, each in its own
 * temporary folder.
 */
#include "gui/common/file/projectinifile.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/file/newprojectfile.h"
#include "tests/support/tempdir.h"
#include "util/paths.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using gui::common::file::CProjectIniFile;
namespace ci = core::conninfo;

// Returns the path, so a test can write a file and keep its name in one expression.
QString WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

class ProjectFile : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    QString Path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }
};

TEST_F(ProjectFile, EachConnectionKindKeepsItsOwnKeys) {
    const QString path = WriteFile(Path("kinds.prj"),
                                   "[PROJECT]\r\nTARGET_NUM=3\r\n"
                                   "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=1\r\n"
                                   "CONN_INFO_COMMON_NAME=Cell A\r\nCONN_INFO_SERIAL_COMPORT=3\r\n"
                                   "CONN_INFO_ETH_ADDR=10.0.0.1\r\nKEY_WND_RIGHT=800\r\n"
                                   "[TARGET1]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                                   "CONN_INFO_ETH_ADDR=192.168.0.10\r\nCONN_INFO_ETH_PORT=23\r\n"
                                   "CONN_INFO_ETH_PASSWORD=legacy\r\n"
                                   "[TARGET2]\r\nCTRL_TYPE=2\r\nCONN_TYPE=3\r\n"
                                   "CONN_INFO_FILE_PATH=/data/cell.all\r\n"
                                   "CONN_INFO_ETH_ADDR=10.0.0.2\r\n");
    CProjectIniFile project;
    project.SetPath(path);
    project.LoadProject();
    ASSERT_EQ(project.TargetCount(), 3u);

    // CONN_TYPE 1 loads as serial. Only the keys of that kind and the common keys are read, so the
    // Ethernet address in this section is dropped.
    const auto serial = project.GetTarget(0)->GetConnectionInfo();
    EXPECT_EQ(serial->Kind(), core::kConnectionSerial);
    EXPECT_EQ(serial->Get(ci::kName), QStringLiteral("Cell A"));
    EXPECT_EQ(serial->Get(ci::kSerialPort), QStringLiteral("3"));
    // The key numbered 0x502 returns the 800 written as KEY_WND_RIGHT.
    EXPECT_EQ(serial->Get(0x502), QStringLiteral("800"));
    EXPECT_EQ(serial->Get(0x503), QStringLiteral("768"));  // missing: the default
    EXPECT_FALSE(serial->Has(ci::kEthAddress));            // another kind's key is not read

    const auto ethernet = project.GetTarget(1)->GetConnectionInfo();
    EXPECT_EQ(ethernet->Get(ci::kEthAddress), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(ethernet->Get(ci::kEthPassword), QStringLiteral("legacy"));  // plain value accepted

    EXPECT_EQ(project.GetTarget(2)->ControllerType(), core::kRuz2Controller);
    // The file-path lookup compares case-sensitively, so the same path in another case finds no
    // target.
    EXPECT_EQ(project.FindTargetByFilePath(QStringLiteral("/data/cell.all")), project.GetTarget(2));
    EXPECT_EQ(project.FindTargetByFilePath(QStringLiteral("/data/CELL.all")), nullptr);

    // The saved file drops keys of other kinds and gains defaults the file lacked, such as the
    // speed option of 20. It stores the password only in protected form, so the plain text appears
    // nowhere in the file.
    ASSERT_TRUE(project.SaveProject());
    util::PrivateProfile saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_ETH_ADDR", u"absent"),
              QStringLiteral("absent"));
    EXPECT_EQ(saved.GetString(u"TARGET2", u"CONN_INFO_ETH_ADDR", u"absent"),
              QStringLiteral("absent"));
    EXPECT_EQ(saved.GetString(u"TARGET2", u"CONN_INFO_FILE_PATH", u""),
              QStringLiteral("/data/cell.all"));
    EXPECT_EQ(saved.GetString(u"TARGET0", u"KEY_GUI_POINT_TRACE_OPT_SPEED_VALUE", u""),
              QStringLiteral("20"));
    const QString password = saved.GetString(u"TARGET1", u"CONN_INFO_ETH_PASSWORD", u"");
    EXPECT_TRUE(util::IsProtectedText(password)) << password.toStdString();
    EXPECT_EQ(util::UnprotectText(password), QStringLiteral("legacy"));
    EXPECT_FALSE(QFile(path).readAll().contains("legacy"));

    // A fresh reader unprotects the stored password, so protection round-trips to the same plain
    // value.
    CProjectIniFile reloaded;
    reloaded.SetPath(path);
    reloaded.LoadProject();
    ASSERT_EQ(reloaded.TargetCount(), 3u);
    EXPECT_EQ(reloaded.GetTarget(1)->GetConnectionInfo()->Get(ci::kEthPassword),
              QStringLiteral("legacy"));
}

TEST_F(ProjectFile, SkippedSectionsAreRenumberedOnSave) {
    // Type 0, an unknown controller type and a section that is absent are all left out. A
    // TARGET_NUM of two billion still loads only the valid sections present, TARGET0 and TARGET7,
    // for 2.
    const struct {
        const char* name;
        QByteArray text;
        std::size_t loaded;
    } cases[] = {
        {"zero type",
         "[PROJECT]\r\nTARGET_NUM=3\r\n[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
         "[TARGET1]\r\nCTRL_TYPE=0\r\nCONN_TYPE=2\r\n"
         "[TARGET2]\r\nCTRL_TYPE=2\r\nCONN_TYPE=1\r\n",
         2},
        {"unknown type",
         "[PROJECT]\r\nTARGET_NUM=2\r\n[TARGET0]\r\nCTRL_TYPE=3\r\nCONN_TYPE=2\r\n"
         "[TARGET1]\r\nCTRL_TYPE=1\r\nCONN_TYPE=3\r\nCONN_INFO_FILE_PATH=/data/a.pgm\r\n",
         1},
        {"missing section",
         "[PROJECT]\r\nTARGET_NUM=2\r\n[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=1\r\n", 1},
        {"absurd count",
         "[PROJECT]\r\nTARGET_NUM=2000000000\r\n"
         "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=1\r\n"
         "[TARGET1]\r\nCTRL_TYPE=0\r\nCONN_TYPE=1\r\n"
         "[TARGET7]\r\nCTRL_TYPE=2\r\nCONN_TYPE=3\r\nCONN_INFO_FILE_PATH=/data/b.pgm\r\n",
         2},
        {"no file", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("renumber.prj");
        // All cases share one file name, so any old file is removed first. The "no file" case then
        // loads from a path with nothing there.
        QFile::remove(path);
        if (!c.text.isEmpty())
            WriteFile(path, c.text);
        CProjectIniFile project;
        project.SetPath(path);
        project.LoadProject();
        ASSERT_EQ(project.TargetCount(), c.loaded);
        // With nothing loaded the save is skipped.
        if (c.loaded == 0)
            continue;
        ASSERT_TRUE(project.SaveProject());
        util::PrivateProfile saved;
        saved.Load(path);
        EXPECT_EQ(saved.GetInt(u"PROJECT", u"TARGET_NUM", -1), int(c.loaded));
        for (std::size_t n = 0; n < c.loaded; ++n)
            EXPECT_NE(saved.GetInt(QStringLiteral("TARGET%1").arg(n), u"CTRL_TYPE", 0), 0);
        // The section just past the last index has no controller type, so the renumbered list ends
        // exactly at the loaded count.
        EXPECT_EQ(saved.GetInt(QStringLiteral("TARGET%1").arg(c.loaded), u"CTRL_TYPE", 0), 0);
    }
}

// Values and sections the program cannot take are told once, at load, and
// written back as they were read while nobody changed them.
TEST_F(ProjectFile, RefusedValuesAreReportedAndWrittenBackAsRead) {
    // A 26-character name is refused here, along with an address out of range.
    const QByteArray longName(26, 'n');
    const QString path = WriteFile(Path("refused.prj"),
                                   "[PROJECT]\r\nTARGET_NUM=3\r\n"
                                   "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                                   "CONN_INFO_COMMON_NAME=" +
                                       longName +
                                       "\r\nCONN_INFO_ETH_ADDR=999.1.1.1\r\n"
                                       "[TARGET1]\r\nCTRL_TYPE=1\r\nCONN_TYPE=4\r\n"
                                       "CONN_INFO_COMMON_NAME=Later\r\nCONN_INFO_LINK=fiber\r\n"
                                       "[TARGET2]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
                                       "CONN_INFO_ETH_ADDR=10.0.0.1\r\nCONN_INFO_ETH_PORT=\r\n");
    CProjectIniFile project;
    project.SetPath(path);
    // The report lists refusals in section order as "SECTION: KEY=value". TARGET0's port is listed
    // although the file has no port key, so a missing port is reported like an empty one.
    const auto report = project.LoadProject();
    EXPECT_EQ(report.status, CProjectIniFile::LoadReport::kLoaded);
    EXPECT_EQ(report.refused, (QStringList{"TARGET0: CONN_INFO_COMMON_NAME=" + longName,
                                           "TARGET0: CONN_INFO_ETH_ADDR=999.1.1.1",
                                           "TARGET0: CONN_INFO_ETH_PORT=", "TARGET1: CONN_TYPE=4",
                                           "TARGET2: CONN_INFO_ETH_PORT="}));
    EXPECT_TRUE(report.Text().contains(path));
    ASSERT_EQ(project.TargetCount(), 2u);  // the unknown kind is not a controller here
    const auto first = project.GetTarget(0)->GetConnectionInfo();
    EXPECT_EQ(first->Get(ci::kName), QString());
    EXPECT_EQ(first->Get(ci::kEthPort), QString());  // not port 0
    // A value changed since the load is written as it is now.
    auto second = project.GetTarget(1)->GetConnectionInfo();
    ASSERT_EQ(second->Set(ci::kEthPort, QStringLiteral("10001")), rc::kOk);
    project.GetTarget(1)->SetConnectionInfo(second);

    ASSERT_TRUE(project.SaveProject());
    util::PrivateProfile saved;
    ASSERT_TRUE(saved.Load(path));
    // The two loaded targets become TARGET0 and TARGET1. The refused section is written after them
    // as TARGET2, whole and with its keys in the order read.
    EXPECT_EQ(saved.GetInt(u"PROJECT", u"TARGET_NUM", -1), 3);
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_COMMON_NAME", u""), longName);
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_ETH_ADDR", u""), "999.1.1.1");
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_ETH_PORT", u"absent"), "");
    EXPECT_EQ(saved.GetString(u"TARGET1", u"CONN_INFO_ETH_PORT", u""), "10001");
    EXPECT_EQ(saved.Keys(u"TARGET2"),
              (QStringList{"CTRL_TYPE", "CONN_TYPE", "CONN_INFO_COMMON_NAME", "CONN_INFO_LINK"}));
    EXPECT_EQ(saved.GetString(u"TARGET2", u"CONN_TYPE", u""), "4");
    EXPECT_EQ(saved.GetString(u"TARGET2", u"CONN_INFO_LINK", u""), "fiber");

    // The next load finds the same, and tells it again.
    CProjectIniFile reloaded;
    reloaded.SetPath(path);
    // Four refusals now, one fewer than the five at first: the second target's empty port was
    // replaced by 10001 before the save.
    EXPECT_EQ(reloaded.LoadProject().refused.size(), 4);
}

TEST_F(ProjectFile, AFileWithoutTheProjectSectionIsRefusedAndNeverWritten) {
    const QByteArray text = "[Notes]\r\nTARGET_NUM=2\r\nmilk\r\n";
    const QString notes = WriteFile(Path("notes.prj"), text);
    // A file without a [PROJECT] section is refused, while a file that does not exist at all is
    // not.
    const auto check = CProjectIniFile::CheckFile(notes);
    EXPECT_EQ(check.status, CProjectIniFile::LoadReport::kNotAProject);
    EXPECT_TRUE(check.Text().contains(QStringLiteral("is not a project file")));
    EXPECT_FALSE(CProjectIniFile::CheckFile(Path("missing.prj")).Refused());

    CProjectIniFile project;
    project.SetPath(notes);
    EXPECT_TRUE(project.LoadProject().Refused());
    // Loading a refused file clears the path, so the later save goes to a new file and the notes
    // stay byte for byte as written.
    EXPECT_TRUE(project.Path().isEmpty());
    ASSERT_TRUE(project.SaveProject());  // into a new file of its own
    EXPECT_NE(project.Path(), notes);
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

TEST_F(ProjectFile, AFailedSaveTellsWhyAndKeepsThePath) {
    const QString plain = WriteFile(Path("plain"), "not a folder");
    const QString kept = WriteFile(Path("kept.prj"), "[PROJECT]\r\nTARGET_NUM=0\r\n");
    CProjectIniFile project;
    project.SetPath(kept);
    // The target folder is a regular file, so the save fails, keeps the old path, and names the
    // wanted path in the error with the system's reason on a further line.
    EXPECT_FALSE(project.SaveProjectAs(plain + QStringLiteral("/moved.prj")));
    EXPECT_EQ(project.Path(), kept);
    EXPECT_TRUE(project.SaveError().contains(plain + QStringLiteral("/moved.prj")))
        << project.SaveError().toStdString();
    EXPECT_GT(project.SaveError().split(u'\n').size(), 1);  // the system's reason

    // A data folder where nothing can be made: no file, no path.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    // With the data folder impossible to make, a project with no path cannot get a default file
    // either.
    qputenv("XDG_DATA_HOME", (plain + QStringLiteral("/data")).toLocal8Bit());
    CProjectIniFile fresh;
    EXPECT_FALSE(fresh.SaveProject());
    qputenv("XDG_DATA_HOME", home);
    EXPECT_TRUE(fresh.Path().isEmpty());
    EXPECT_FALSE(fresh.SaveError().isEmpty());
}

// A data file whose path the settings refuse is told at the load and kept
// on the next save, its name, settings and path text as they were.
TEST_F(ProjectFile, ADataFileWithARefusedPathIsKeptAsItWas) {
    const QString path = WriteFile(Path("refusedfile.prj"),
                                   "[PROJECT]\r\nTARGET_NUM=1\r\n"
                                   "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=3\r\n"
                                   "CONN_INFO_COMMON_NAME=Cell\r\n"
                                   "CONN_INFO_FILE_PATH=/data/cell.txt\r\n");
    CProjectIniFile project;
    project.SetPath(path);
    const auto report = project.LoadProject();
    EXPECT_TRUE(report.refused.contains("TARGET0: CONN_INFO_FILE_PATH=/data/cell.txt"))
        << report.refused.join(u'\n').toStdString();
    ASSERT_EQ(project.TargetCount(), 1u);
    ASSERT_TRUE(project.SaveProject());
    util::PrivateProfile saved;
    ASSERT_TRUE(saved.Load(path));
    EXPECT_EQ(saved.GetInt(u"PROJECT", u"TARGET_NUM", -1), 1);
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_COMMON_NAME", u""), "Cell");
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_FILE_PATH", u""), "/data/cell.txt");
    EXPECT_EQ(saved.GetInt(u"TARGET0", u"CONN_TYPE", -1), 3);
}

TEST_F(ProjectFile, ANewDataFileThatWasNeverWrittenIsNotStored) {
    // Builds a file-connected document with one connection setting. A document given only a name
    // has no file path, and the save leaves it out.
    const auto dataFile = [](const QString& setting, int key) {
        auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionFile);
        auto info = document->GetConnectionInfo();
        EXPECT_EQ(info->Set(key, setting), rc::kOk);
        document->SetConnectionInfo(info);
        return document;
    };
    CProjectIniFile project;
    project.AddTarget(dataFile(QStringLiteral("new.pgm"), ci::kName));  // New File, not saved
    project.AddTarget(dataFile(Path("cell.pgm"), ci::kFilePath));
    ASSERT_TRUE(project.SaveProjectAs(Path("files.prj")));
    util::PrivateProfile saved;
    ASSERT_TRUE(saved.Load(Path("files.prj")));
    // Only the document with a path is stored, so the count is 1 and no second section exists.
    EXPECT_EQ(saved.GetInt(u"PROJECT", u"TARGET_NUM", -1), 1);
    EXPECT_EQ(saved.GetString(u"TARGET0", u"CONN_INFO_FILE_PATH", u""), Path("cell.pgm"));
    EXPECT_FALSE(saved.HasSection(u"TARGET1"));
}

TEST_F(ProjectFile, TargetListKeepsEachDocumentOnce) {
    CProjectIniFile project;
    auto first = core::CreateTargetDoc(core::kZanController, core::kConnectionSerial);
    auto second = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    project.AddTarget(first);
    project.AddTarget(second);
    // Adding the same document again is ignored. Removing it leaves the other document at index 0.
    project.AddTarget(first);
    ASSERT_EQ(project.TargetCount(), 2u);
    project.RemoveTarget(first);
    ASSERT_EQ(project.TargetCount(), 1u);
    EXPECT_EQ(project.GetTarget(0), second);
}

TEST_F(ProjectFile, NewNamesSkipTakenFiles) {
    QString path;
    ASSERT_TRUE(gui::common::file::CreateNewProjectFile(path, QStringLiteral(".prj"), dir.path()));
    // The first call takes the bare name. Since the next call does not return it again, that file
    // stays in place.
    EXPECT_EQ(path, Path("Armdeck.prj"));
    WriteFile(Path("Armdeck1.prj"), "");
    // With the file for suffix 1 written by hand, the next call skips to suffix 2.
    ASSERT_TRUE(gui::common::file::CreateNewProjectFile(path, QStringLiteral(".prj"), dir.path()));
    EXPECT_EQ(path, Path("Armdeck2.prj"));

    // Saving without a path picks a free name in the common folder.
    // (Other tests of this program save projects there too.)
    CProjectIniFile project;
    // A project with no path saves under a free name in the common folder, and a second new
    // project gets a different file there.
    ASSERT_TRUE(project.SaveProject());
    EXPECT_TRUE(project.Path().startsWith(util::CommonFolder() + QStringLiteral("/Armdeck")))
        << project.Path().toStdString();
    EXPECT_TRUE(QFile::exists(project.Path()));
    CProjectIniFile next;
    ASSERT_TRUE(next.SaveProject());
    EXPECT_NE(next.Path(), project.Path());
}

}  // namespace
