// A name chosen in a save dialog gets the extension of its kind and
// replaces no file unasked: the user types a name without the extension,
// or with a dot of its own ("line.v2"), the dialog adds the extension and
// asks before replacing that file, and No keeps it byte for byte: Save
// Project As Name, New Project, File Export, the alarm history's Save. New
// Project writes nothing until the project that is open may go: Cancel at a
// window's question about its unsaved edit keeps every file.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"
#include "util/paths.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>

namespace {

using testsupport::FileBeside;
using testsupport::FileBytes;
using testsupport::Journey;
using testsupport::MessageTexts;
using testsupport::ReplaceQuestion;
using testsupport::WriteFileBytes;

// Another project, with its own controller.
const QByteArray kOtherProject =
    "[PROJECT]\r\nTARGET_NUM=1\r\n[TARGET1]\r\nCTRL_TYPE=1\r\n"
    "CONN_TYPE=2\r\nCONN_INFO_COMMON_NAME=Cell2\r\n";

// The program list the controller sends: MAIN alone.
const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

// A command of the project window's menus, by its access keys.
bool ChooseProjectCommand(Journey& journey, int id) {
    auto* frame = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    return frame && Journey::ChooseMenu(frame, frame->Commands().Action(id));
}

// Every file of the project's folder and of the program's own folder: its
// path on a line, then its bytes.
std::string Files(const Journey& journey) {
    QByteArray files;
    for (const QString& folder : {QFileInfo(journey.ProjectPath()).path(), util::CommonFolder()}) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
            files += file.filePath().toUtf8() + '\n' + FileBytes(file.filePath()) + '\n';
    }
    return files.toStdString();
}

QString ProjectPath() {
    return gui::common::file::CProjectIniFile::GetInstance().Path();
}

// Save Project As Name and New Project with the name of another project's
// file typed without its ".prj", or with a dot of its own ("line.v2" does
// not end in ".prj"): the dialog asks about the name with ".prj"; No keeps
// that file and the project where it was, Yes writes the project there and
// nothing under the name as typed.
struct TypedProjectName {
    const char* story;
    int command;
    const char* typed;
    // New Project's dialog opens in the program's own folder: the user types
    // the whole path there.
    bool wholePath;
    // What the project written holds.
    const char* holds;
};

void PrintTo(const TypedProjectName& row, std::ostream* out) {
    *out << row.story;
}

class ProjectNameTyped : public ::testing::TestWithParam<TypedProjectName> {};

TEST_P(ProjectNameTyped, AsksAboutTheNameWithItsExtensionAndWritesThere) {
    const TypedProjectName& row = GetParam();
    Journey journey;
    journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    const QString name = QString::fromLatin1(row.typed);
    const QString typed = row.wholePath ? FileBeside(journey, name) : name;
    const QString written = FileBeside(journey, name + ".prj");
    ASSERT_TRUE(WriteFileBytes(written, kOtherProject));

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        testsupport::TypeFileName(dialog, typed);
        // Asked and answered No: the dialog is still there for another name.
        ASSERT_TRUE(dialog.isVisible());
        testsupport::CancelFileDialog(dialog);
    });
    journey.Boxes().Answer(ReplaceQuestion(name + ".prj"), QMessageBox::No);
    ASSERT_TRUE(ChooseProjectCommand(journey, row.command));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey), QStringList{ReplaceQuestion(name + ".prj")});
    EXPECT_EQ(FileBytes(written), kOtherProject);
    EXPECT_EQ(ProjectPath(), journey.ProjectPath());
    journey.Boxes().ClearShown();

    journey.Boxes().Drive(QStringLiteral("QFileDialog"),
                          [&](QDialog& dialog) { testsupport::TypeFileName(dialog, typed); });
    journey.Boxes().Answer(ReplaceQuestion(name + ".prj"), QMessageBox::Yes);
    ASSERT_TRUE(ChooseProjectCommand(journey, row.command));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(ProjectPath(), written);
    EXPECT_TRUE(FileBytes(written).contains(row.holds));
    EXPECT_FALSE(FileBytes(written).contains("Cell2"));
    EXPECT_FALSE(QFileInfo::exists(FileBeside(journey, name)));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProjectNameTyped,
    ::testing::Values(TypedProjectName{"SavingAsAnotherProjectsNameWithoutItsExtension",
                                       gui::app::cmd::kSaveProjectAs, "other", false,
                                       "CONN_INFO_COMMON_NAME=Line1"},
                      TypedProjectName{"SavingAsANameWithADot", gui::app::cmd::kSaveProjectAs,
                                       "line.v2", false, "CONN_INFO_COMMON_NAME=Line1"},
                      TypedProjectName{"NewProjectWithANameWithADot", gui::app::cmd::kNewProject,
                                       "line.v2", true, "[PROJECT]\r\nTARGET_NUM=0\r\n"}),
    [](const auto& info) { return std::string(info.param.story); });

// New Project over a project that exists, typed without ".prj", while a
// connected controller window holds an unsaved edit in MAIN: the user
// agrees to disconnect and to replace the file, then cancels at MAIN's
// question. Every file is as it was, no file is new, and the window keeps
// its edit.
class NewProjectOver : public ::testing::TestWithParam<const char*> {};

TEST_P(NewProjectOver, CancelAtTheEditsQuestionKeepsEveryFile) {
    Journey journey;
    testsupport::FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), kMain);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(WriteFileBytes(FileBeside(journey, QStringLiteral("other.prj")), kOtherProject));
    const testsupport::program::ProgramWindow program =
        testsupport::program::OpenMain(journey, fake, "A=1\rHALT\r");
    ASSERT_TRUE(program.edit);
    testsupport::Click(program.edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, program.edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, program.edit);
    testsupport::Type(QStringLiteral("B=2"), program.edit);
    ASSERT_TRUE(program.edit->text().endsWith("B=2"));
    const std::string before = Files(journey);

    const QString name = QString::fromLatin1(GetParam());
    journey.Boxes().Answer(QStringLiteral("Disconnect the controller"), QMessageBox::Yes);
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        testsupport::TypeFileName(dialog, FileBeside(journey, name));
    });
    journey.Boxes().Answer(ReplaceQuestion(name + ".prj"), QMessageBox::Yes);
    journey.Boxes().Answer(QStringLiteral("Data has been changed."), QMessageBox::Cancel);
    ASSERT_TRUE(ChooseProjectCommand(journey, gui::app::cmd::kNewProject));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    EXPECT_EQ(Files(journey), before);
    EXPECT_EQ(ProjectPath(), journey.ProjectPath());
    EXPECT_TRUE(program.window->isVisible());
    EXPECT_TRUE(program.edit->text().endsWith("B=2"));
    // Left unsaved at the end.
    journey.ExpectAtClose(QStringLiteral("Data has been changed."), QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Names, NewProjectOver, ::testing::Values("other", "journey"),
                         [](const auto& info) {
                             return std::string(info.param) == "other" ? "AnotherProject"
                                                                       : "TheOpenProject";
                         });

// File Export from a data file's window, the name of a file that exists
// typed without its extension: asked first, and No keeps that file.
TEST(SavedName, ExportingOverADataFileTypedWithoutItsExtensionAsksAndNoKeepsIt) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QByteArray points = "P1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n";
    const QByteArray kept = "P9=    1.000    2.000    3.000    0.000    0.000    0.000 0 0 0\r\n";
    const QString path = FileBeside(journey, QStringLiteral("cell.pnt"));
    const QString copy = FileBeside(journey, QStringLiteral("copy.pnt"));
    ASSERT_TRUE(WriteFileBytes(path, points));
    ASSERT_TRUE(WriteFileBytes(copy, kept));
    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        testsupport::TypeFileName(dialog, FileBeside(journey, QStringLiteral("copy")));
        ASSERT_TRUE(dialog.isVisible());
        testsupport::CancelFileDialog(dialog);
    });
    journey.Boxes().Answer(ReplaceQuestion(QStringLiteral("copy.pnt")), QMessageBox::No);
    ASSERT_TRUE(
        testsupport::operation::ChooseCommand(window, gui::common::frame::cmd::kFileExport));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey), QStringList{ReplaceQuestion(QStringLiteral("copy.pnt"))});
    EXPECT_EQ(FileBytes(copy), kept);
    EXPECT_EQ(FileBytes(path), points);
    EXPECT_FALSE(QFileInfo::exists(FileBeside(journey, QStringLiteral("copy"))));
}

// File Export from a point file's window, a name with a dot of its own
// typed: the file is written with the point file's extension, by which its
// kind is known, and nothing under the name as typed.
TEST(SavedName, ExportingANameWithADotWritesItWithItsKindsExtension) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    // As the export writes them: the copy is byte for byte the file.
    const QByteArray points =
        "P1   =100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n\r\n";
    const QString path = FileBeside(journey, QStringLiteral("cell.pnt"));
    ASSERT_TRUE(WriteFileBytes(path, points));
    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& dialog) {
        testsupport::TypeFileName(dialog, FileBeside(journey, QStringLiteral("points.rev2")));
    });
    journey.Boxes().Answer(testsupport::Shown("gui::common::frame::CTargetFrame", "Completed."),
                           QMessageBox::Ok);
    ASSERT_TRUE(
        testsupport::operation::ChooseCommand(window, gui::common::frame::cmd::kFileExport));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(FileBytes(FileBeside(journey, QStringLiteral("points.rev2.pnt"))), points);
    EXPECT_FALSE(QFileInfo::exists(FileBeside(journey, QStringLiteral("points.rev2"))));
}

// The alarm history's Save, a file that exists named without ".alr": asked
// first, and No keeps that file. A name with a dot of its own is written
// with ".alr".
TEST(SavedName, SavingTheAlarmHistoryPutsItsExtensionOnTheNameAndAsksBeforeReplacing) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    testsupport::operation::ExpectWindowPolling(fake);
    fake.Expect("@!READ VER", "BEGIN\rV1.00\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rRBT1\r\rEND\r");
    fake.Expect("@!READ LOG", "BEGIN\r1:2026/12/15,08:00:00,12.600:SYS,Emergency stop on\r\rEND\r");
    ASSERT_TRUE(journey.Start());
    const QString history = FileBeside(journey, QStringLiteral("history.alr"));
    const QByteArray kept = "//Date\r\nkept\r\n";
    ASSERT_TRUE(WriteFileBytes(history, kept));
    auto* window = testsupport::operation::OpenLine1(journey);
    ASSERT_TRUE(window);
    QWidget* dialog = testsupport::operation::OpenDialog(
        window, gui::common::frame::cmd::kAlarmHistory, QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    auto* save = testsupport::Find<QPushButton>(dialog, QStringLiteral("save"));
    ASSERT_TRUE(save && testsupport::WaitUntil([&] { return save->isEnabled(); }));

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& files) {
        testsupport::TypeFileName(files, FileBeside(journey, QStringLiteral("history")));
        ASSERT_TRUE(files.isVisible());
        testsupport::CancelFileDialog(files);
    });
    journey.Boxes().Answer(ReplaceQuestion(QStringLiteral("history.alr")), QMessageBox::No);
    testsupport::Click(save);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(MessageTexts(journey), QStringList{ReplaceQuestion(QStringLiteral("history.alr"))});
    EXPECT_EQ(FileBytes(history), kept);
    EXPECT_FALSE(QFileInfo::exists(FileBeside(journey, QStringLiteral("history"))));
    journey.Boxes().ClearShown();

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), [&](QDialog& files) {
        testsupport::TypeFileName(files, FileBeside(journey, QStringLiteral("history.v2")));
    });
    journey.Boxes().Answer(testsupport::Shown("gui::zan::dlg::CZanLogDialog", "Completed."),
                           QMessageBox::Ok);
    testsupport::Click(save);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_TRUE(FileBytes(FileBeside(journey, QStringLiteral("history.v2.alr")))
                    .contains("//Alarm History\r\n1:\t2026/12/15,08:00:00,"));
    EXPECT_FALSE(QFileInfo::exists(FileBeside(journey, QStringLiteral("history.v2"))));
}

}  // namespace
