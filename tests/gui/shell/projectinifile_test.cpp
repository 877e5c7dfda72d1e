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

    const auto serial = project.GetTarget(0)->GetConnectionInfo();
    EXPECT_EQ(serial->Kind(), core::kConnectionSerial);
    EXPECT_EQ(serial->Get(ci::kName), QStringLiteral("Cell A"));
    EXPECT_EQ(serial->Get(ci::kSerialPort), QStringLiteral("3"));
    EXPECT_EQ(serial->Get(0x502), QStringLiteral("800"));
    EXPECT_EQ(serial->Get(0x503), QStringLiteral("768"));  // missing: the default
    EXPECT_FALSE(serial->Has(ci::kEthAddress));            // another kind's key is not read

    const auto ethernet = project.GetTarget(1)->GetConnectionInfo();
    EXPECT_EQ(ethernet->Get(ci::kEthAddress), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(ethernet->Get(ci::kEthPassword), QStringLiteral("legacy"));  // plain value accepted

    EXPECT_EQ(project.GetTarget(2)->ControllerType(), core::kRuz2Controller);
    EXPECT_EQ(project.FindTargetByFilePath(QStringLiteral("/data/cell.all")), project.GetTarget(2));
    EXPECT_EQ(project.FindTargetByFilePath(QStringLiteral("/data/CELL.all")), nullptr);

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

    CProjectIniFile reloaded;
    reloaded.SetPath(path);
    reloaded.LoadProject();
    ASSERT_EQ(reloaded.TargetCount(), 3u);
    EXPECT_EQ(reloaded.GetTarget(1)->GetConnectionInfo()->Get(ci::kEthPassword),
              QStringLiteral("legacy"));
}

TEST_F(ProjectFile, SkippedSectionsAreRenumberedOnSave) {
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
         "[TARGET1]\r\nCTRL_TYPE=1\r\nCONN_TYPE=3\r\n",
         1},
        {"missing section",
         "[PROJECT]\r\nTARGET_NUM=2\r\n[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=1\r\n", 1},
        {"absurd count",
         "[PROJECT]\r\nTARGET_NUM=2000000000\r\n"
         "[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=1\r\n"
         "[TARGET1]\r\nCTRL_TYPE=0\r\nCONN_TYPE=1\r\n"
         "[TARGET7]\r\nCTRL_TYPE=2\r\nCONN_TYPE=3\r\n",
         2},
        {"no file", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("renumber.prj");
        QFile::remove(path);
        if (!c.text.isEmpty())
            WriteFile(path, c.text);
        CProjectIniFile project;
        project.SetPath(path);
        project.LoadProject();
        ASSERT_EQ(project.TargetCount(), c.loaded);
        if (c.loaded == 0)
            continue;
        ASSERT_TRUE(project.SaveProject());
        util::PrivateProfile saved;
        saved.Load(path);
        EXPECT_EQ(saved.GetInt(u"PROJECT", u"TARGET_NUM", -1), int(c.loaded));
        for (std::size_t n = 0; n < c.loaded; ++n)
            EXPECT_NE(saved.GetInt(QStringLiteral("TARGET%1").arg(n), u"CTRL_TYPE", 0), 0);
        EXPECT_EQ(saved.GetInt(QStringLiteral("TARGET%1").arg(c.loaded), u"CTRL_TYPE", 0), 0);
    }
}

TEST_F(ProjectFile, RefusedValuesKeepTheDefault) {
    const QString path = WriteFile(Path("refused.prj"),
                                   "[PROJECT]\r\nTARGET_NUM=1\r\n[TARGET0]\r\nCTRL_TYPE=1\r\n"
                                   "CONN_TYPE=2\r\nCONN_INFO_COMMON_NAME=" +
                                       QByteArray(26, 'n') + "\r\n");
    CProjectIniFile project;
    project.SetPath(path);
    project.LoadProject();
    ASSERT_EQ(project.TargetCount(), 1u);
    EXPECT_EQ(project.GetTarget(0)->GetConnectionInfo()->Get(ci::kName), QString());
}

TEST_F(ProjectFile, TargetListKeepsEachDocumentOnce) {
    CProjectIniFile project;
    auto first = core::CreateTargetDoc(core::kZanController, core::kConnectionSerial);
    auto second = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    project.AddTarget(first);
    project.AddTarget(second);
    project.AddTarget(first);
    ASSERT_EQ(project.TargetCount(), 2u);
    project.RemoveTarget(first);
    ASSERT_EQ(project.TargetCount(), 1u);
    EXPECT_EQ(project.GetTarget(0), second);
}

TEST_F(ProjectFile, NewNamesSkipTakenFiles) {
    QString path;
    ASSERT_TRUE(gui::common::file::CreateNewProjectFile(path, QStringLiteral(".prj"), dir.path()));
    EXPECT_EQ(path, Path("Armdeck.prj"));
    WriteFile(Path("Armdeck1.prj"), "");
    ASSERT_TRUE(gui::common::file::CreateNewProjectFile(path, QStringLiteral(".prj"), dir.path()));
    EXPECT_EQ(path, Path("Armdeck2.prj"));

    // Saving without a path picks a free name in the common folder.
    // (Other tests of this program save projects there too.)
    CProjectIniFile project;
    ASSERT_TRUE(project.SaveProject());
    EXPECT_TRUE(project.Path().startsWith(util::CommonFolder() + QStringLiteral("/Armdeck")))
        << project.Path().toStdString();
    EXPECT_TRUE(QFile::exists(project.Path()));
    CProjectIniFile next;
    ASSERT_TRUE(next.SaveProject());
    EXPECT_NE(next.Path(), project.Path());
}

}  // namespace
