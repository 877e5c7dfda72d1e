// Data files worked on offline, as a user does from the project window: a
// file opened through Open File, a value typed into its window, saved, the
// window closed and opened again from the project tree; a controller's data
// exported to a file; a file of no data kind refused with its message and
// left as it was; Open File's and New File's OK waiting for a path or a
// name; paths the language's code page cannot hold, kept whole in the
// project and the settings across a restart. Every window and dialog passes
// the layout check in each language.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

namespace {

using gui::common::grid::GridTable;
using testsupport::FileBytes;
using testsupport::Journey;
using testsupport::MessageTexts;
using testsupport::WriteFileBytes;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

using testsupport::operation::ChooseCommand;

using testsupport::Shown;

using testsupport::FileBeside;

// Closes a window by its title bar and waits until it has gone.
bool CloseAndWait(QMainWindow* window) {
    const QPointer<QMainWindow> guarded(window);
    testsupport::CloseWindow(window);
    return testsupport::WaitUntil([&] { return !guarded || !guarded->isVisible(); });
}

const QByteArray kTwoPoints =
    "P1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
    "P2=  110.000  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n";

// A data file of one kind or of all: what it holds, the grid the user types
// into and the file it must be once saved.
struct FileCase {
    const char* name;
    const char* file;
    QByteArray before;
    int node;
    int row;
    int column;
    const char* typed;
    const char* shown;
    QByteArray after;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(DataFile, AValueTypedAndSavedIsInTheFileAndInTheWindowOpenedAgain) {
    const FileCase& data = GetParam();
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QString::fromUtf8(data.file));
    ASSERT_TRUE(WriteFileBytes(path, data.before));

    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = testsupport::OpenGrid(window, data.node);
    ASSERT_TRUE(table);
    testsupport::TypeInto(table, data.row, data.column, QString::fromUtf8(data.typed));
    EXPECT_EQ(table->model()->index(data.row, data.column).data().toString(), data.shown);
    // Not on disk before the user saves.
    EXPECT_EQ(FileBytes(path), data.before);

    ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FileBytes(path) != data.before; }));
    EXPECT_EQ(FileBytes(path).toStdString(), data.after.toStdString());

    // Saved: the window closes without a question, and the file's item in
    // the project tree opens it again with the value typed.
    ASSERT_TRUE(CloseAndWait(window));
    QMainWindow* again = journey.OpenController(QFileInfo(path).fileName());
    ASSERT_TRUE(again);
    GridTable* reopened = testsupport::OpenGrid(again, data.node);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->model()->index(data.row, data.column).data().toString(), data.shown);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DataFile,
    ::testing::Values(
        FileCase{"Points", "cell.pnt", kTwoPoints, caption::kPoint, 2, 1, "-12.5", "-12.500",
                 "P1   =100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
                 "P2   =-12.500  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n\r\n"},
        FileCase{"All", "cell.all",
                 "[PNT]\r\n" + kTwoPoints +
                     "[SFT]\r\nS1=    1.000    2.000    3.000    4.000\r\n[END]\r\n",
                 caption::kPoint, 1, 3, "350", "350.000",
                 "[PNT]\r\n"
                 "P1   =100.000  200.000  350.000    0.000    0.000    0.000 0 0 0\r\n"
                 "P2   =110.000  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n\r\n"
                 "[SFT]\r\n"
                 "S1   =1.000 2.000 3.000 4.000\r\n"
                 "SP1  =0.000 0.000 0.000 0.000\r\n"
                 "SM1  =0.000 0.000 0.000 0.000\r\n\r\n"
                 "[END]\r\n"},
        FileCase{"Shifts", "cell.sft", "S1=    1.000    2.000    3.000    4.000\r\n",
                 caption::kShift, 3, 1, "7.25", "7.250",
                 "S1   =1.000 7.250 3.000 4.000\r\n"
                 "SP1  =0.000 0.000 0.000 0.000\r\n"
                 "SM1  =0.000 0.000 0.000 0.000\r\n\r\n"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Every point of a file deleted with the user's keys and saved: the file
// holds none, and its window opened again shows none.
TEST(DataFile, EveryPointDeletedAndSavedStaysDeletedAtTheNextOpen) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QStringLiteral("gone.pnt"));
    ASSERT_TRUE(WriteFileBytes(path, kTwoPoints));
    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = testsupport::OpenGrid(window, caption::kPoint);
    ASSERT_TRUE(table);
    testsupport::Click(table, table->model()->index(1, 1));
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, table);
    testsupport::Key(Qt::Key_Delete, Qt::NoModifier, table);
    ASSERT_EQ(table->model()->index(2, 1).data().toString(), "");

    ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FileBytes(path) != kTwoPoints; }));
    EXPECT_EQ(FileBytes(path), QByteArray());

    // Saved: the window closes without a question and opens again empty.
    ASSERT_TRUE(CloseAndWait(window));
    QMainWindow* again = journey.OpenController(QFileInfo(path).fileName());
    ASSERT_TRUE(again);
    GridTable* reopened = testsupport::OpenGrid(again, caption::kPoint);
    ASSERT_TRUE(reopened);
    for (int row : {1, 2})
        EXPECT_EQ(reopened->model()->index(row, 1).data().toString(), "") << "P" << row;
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// A data file's window exported to another file while an edit is not saved
// yet: the copy holds the edit, the file keeps its bytes until the user
// saves, and then holds the edit too.
TEST(DataFileExport, AnEditNotSavedYetGoesIntoTheCopyAndStaysForTheSave) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QStringLiteral("cell.pnt"));
    ASSERT_TRUE(WriteFileBytes(path, kTwoPoints));
    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = testsupport::OpenGrid(window, caption::kPoint);
    ASSERT_TRUE(table);
    testsupport::TypeInto(table, 1, 2, QStringLiteral("250"));

    const QByteArray edited =
        "P1   =100.000  250.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
        "P2   =110.000  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n\r\n";
    const QString copy = FileBeside(journey, QStringLiteral("copy.pnt"));
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), testsupport::PasteFilePath(copy));
    journey.Boxes().Answer(Shown("gui::common::frame::CTargetFrame", "Completed."),
                           QMessageBox::Ok);
    ASSERT_TRUE(ChooseCommand(window, cmd::kFileExport));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(FileBytes(copy).toStdString(), edited.toStdString());
    EXPECT_EQ(FileBytes(path), kTwoPoints);
    EXPECT_EQ(table->model()->index(1, 2).data().toString(), "250.000");

    ASSERT_TRUE(ChooseCommand(window, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FileBytes(path) != kTwoPoints; }));
    EXPECT_EQ(FileBytes(path).toStdString(), edited.toStdString());
    ASSERT_TRUE(CloseAndWait(window));
    EXPECT_EQ(MessageTexts(journey), QStringList{"Completed."});
}

// The controller's data written to a file of the kind the name gives: the
// controller is read first, then the file holds what it sent.
struct ExportCase {
    const char* name;
    const char* file;
    QList<std::pair<QByteArray, QByteArray>> reads;
    QByteArray written;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class Export : public ::testing::TestWithParam<ExportCase> {};

TEST_P(Export, AControllersDataGoesToTheFileNamed) {
    const ExportCase& data = GetParam();
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    const QString path = FileBeside(journey, QString::fromUtf8(data.file));

    const qsizetype before = fake.lines().size();
    for (const auto& [line, reply] : data.reads)
        fake.Expect(line, reply);
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), testsupport::PasteFilePath(path));
    journey.Boxes().Answer(Shown("gui::common::frame::CTargetFrame", "Completed."),
                           QMessageBox::Ok);
    ASSERT_TRUE(ChooseCommand(window, cmd::kFileExport));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(before)) {
        if (!line.startsWith("@?"))  // the window's polls
            sent << line;
    }
    QList<QByteArray> reads;
    for (const auto& [line, reply] : data.reads)
        reads << line;
    EXPECT_EQ(sent, reads);
    EXPECT_EQ(FileBytes(path).toStdString(), data.written.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Export,
    ::testing::Values(
        ExportCase{"Points",
                   "line1.pnt",
                   {{"@!READ PNT", "BEGIN\rP3=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\rEND\r"}},
                   "P3   =1.000    2.000    3.000    0.000    0.000    0.000 0 0 0\r\n\r\n"},
        ExportCase{"Shifts",
                   "line1.sft",
                   {{"@!READ SFT", "BEGIN\rS2=1.000 2.000 3.000 4.000\r\rEND\r"}},
                   "S2   =1.000 2.000 3.000 4.000\r\n"
                   "SP2  =0.000 0.000 0.000 0.000\r\n"
                   "SM2  =0.000 0.000 0.000 0.000\r\n\r\n"}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

// A file that is no data file of its kind: Open File tells so, adds
// nothing to the project, and the file keeps every byte.
struct RefusedCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    const char* box;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsRefusedWithItsMessageAndLeftAsItWas) {
    const RefusedCase& data = GetParam();
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QString::fromUtf8(data.file));
    ASSERT_TRUE(WriteFileBytes(path, data.bytes));
    QAbstractItemView* tree = journey.ProjectTree();
    const QModelIndex files =
        testsupport::FindItem(tree, Shown("gui::common::tree::ProjectTreeModel", "File"));
    const int rows = tree->model()->rowCount(files);

    journey.Boxes().Drive(
        Shown("gui::common::dlg::COpenFileDialog", "Open File"), [&](QDialog& dialog) {
            auto* location = dialog.findChild<QLineEdit*>();
            testsupport::Click(location);
            testsupport::Type(path, location);
            testsupport::Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
    journey.Boxes().Answer(QString::fromUtf8(data.box), QMessageBox::Ok);
    testsupport::DoubleClick(
        tree,
        testsupport::FindItem(tree, Shown("gui::common::tree::ProjectTreeModel", "Open File")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    EXPECT_EQ(journey.Boxes().All().back().text, data.box);
    EXPECT_EQ(tree->model()->rowCount(files), rows);
    EXPECT_FALSE(testsupport::FindItem(tree, QString::fromUtf8(data.file)).isValid());
    EXPECT_FALSE(journey.ControllerWindow(QString::fromUtf8(data.file)));
    EXPECT_EQ(FileBytes(path), data.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(RefusedCase{"NoDataKind", "notes.txt", "[PNT]\r\n" + kTwoPoints + "[END]\r\n",
                                  "Datafile Illegal Ext."},
                      RefusedCase{"ShiftsInAPointFile", "cell.pnt",
                                  "S1=    1.000    2.000    3.000    4.000\r\n",
                                  "Data Convert Error."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// What the user meets in a dialog whose OK waits for a text: OK greyed at
// first, a click on it leaving the dialog open, and OK working once the text
// is typed into the dialog's line field (and then clicked).
struct OkWaits {
    bool okAtFirst = true;
    bool openAfterClick = false;
    bool okAfterTyping = false;
};

void DriveOkThatWaitsForText(Journey& journey, const QString& title, const QString& text,
                             OkWaits& seen) {
    journey.Boxes().Drive(title, [&seen, text](QDialog& dialog) {
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        seen.okAtFirst = ok->isEnabled();
        testsupport::Click(ok);
        QCoreApplication::processEvents();
        seen.openAfterClick = dialog.isVisible();
        auto* field = dialog.findChild<QLineEdit*>();
        testsupport::Click(field);
        testsupport::Type(text, field);
        seen.okAfterTyping = ok->isEnabled();
        testsupport::Click(ok);
    });
}

// Double-clicks an item of the project window's tree by its text, and waits
// until every box the journey answers has shown.
bool DoubleClickInProjectTree(Journey& journey, const QString& text) {
    QAbstractItemView* tree = journey.ProjectTree();
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, text));
    return journey.Boxes().WaitAllAnswered();
}

void ExpectOkWaited(const OkWaits& seen) {
    EXPECT_FALSE(seen.okAtFirst);
    EXPECT_TRUE(seen.openAfterClick);
    EXPECT_TRUE(seen.okAfterTyping);
}

// Open File's OK waits for a location: greyed while it is empty (a click
// does nothing), it opens the file once a path is typed.
TEST(OpenFile, OkIsGreyedUntilALocationIsTyped) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QStringLiteral("cell.all"));
    ASSERT_TRUE(WriteFileBytes(path, "[PNT]\r\n" + kTwoPoints + "[END]\r\n"));
    OkWaits seen;
    DriveOkThatWaitsForText(journey, Shown("gui::common::dlg::COpenFileDialog", "Open File"), path,
                            seen);
    ASSERT_TRUE(DoubleClickInProjectTree(
        journey, Shown("gui::common::tree::ProjectTreeModel", "Open File")));

    ExpectOkWaited(seen);
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return journey.ControllerWindow(QStringLiteral("cell.all")) != nullptr; }));
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

// New File's OK waits for a name in the same way; the file named is listed
// in the project tree and opens in its window, whole in each language.
class NewFile : public ::testing::TestWithParam<int> {};

TEST_P(NewFile, OkIsGreyedUntilANameIsTypedThenTheFileOpensInItsWindow) {
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    OkWaits seen;
    DriveOkThatWaitsForText(journey, Shown("gui::common::dlg::CNewFileDialog", "New File"),
                            QStringLiteral("cell"), seen);
    ASSERT_TRUE(DoubleClickInProjectTree(journey,
                                         Shown("gui::common::tree::ProjectTreeModel", "New File")));

    ExpectOkWaited(seen);
    QMainWindow* window = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return (window = journey.ControllerWindow(QStringLiteral("cell.all"))) != nullptr;
    }));
    EXPECT_TRUE(testsupport::FindItem(journey.ProjectTree(), QStringLiteral("cell.all")).isValid());
    EXPECT_EQ(testsupport::FaultsOf(window), "");
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, NewFile, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// What the user sees of a data file, whole in each language: Open File, the
// file's window and its point window, and the export's report.
class DataFileLayout : public ::testing::TestWithParam<int> {};

TEST_P(DataFileLayout, OpenFileTheFilesWindowsAndTheExportShowTheirTextsWhole) {
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    const QString path = FileBeside(journey, QStringLiteral("cell.all"));
    ASSERT_TRUE(WriteFileBytes(path, "[PNT]\r\n" + kTwoPoints + "[END]\r\n"));
    QMainWindow* window = testsupport::OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    EXPECT_EQ(testsupport::FaultsOf(window), "");
    GridTable* table = testsupport::OpenGrid(window, caption::kPoint);
    ASSERT_TRUE(table);
    EXPECT_EQ(testsupport::FaultsOf(window), "");

    const QString copy = FileBeside(journey, QStringLiteral("copy.pnt"));
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), testsupport::PasteFilePath(copy));
    journey.Boxes().Answer(Shown("gui::common::frame::CTargetFrame", "Completed."),
                           QMessageBox::Ok);
    ASSERT_TRUE(ChooseCommand(window, cmd::kFileExport));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(FileBytes(copy),
              "P1   =100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
              "P2   =110.000  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Languages, DataFileLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// With English texts, a data file in a folder of Japanese name is added
// to the project through Open File, and the project saved as a file in a
// folder of German name; after the program ended and started again, the
// recent project is the one open and its data file opens with its points.
TEST(DataFilePaths, AFolderTheCodePageCannotHoldComesBackAfterARestart) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString dataFolder =
        FileBeside(journey, QStringLiteral("\u30c7\u30fc\u30bf \u65e5\u672c"));
    const QString projectFolder =
        FileBeside(journey, QStringLiteral("dir with spaces \u00c4\u00d6"));
    ASSERT_TRUE(QDir().mkpath(dataFolder) && QDir().mkpath(projectFolder));
    const QString data = dataFolder + QStringLiteral("/cell.pnt");
    const QString project = projectFolder + QStringLiteral("/drei \u00fc.prj");
    ASSERT_TRUE(WriteFileBytes(data, kTwoPoints));

    QMainWindow* window = testsupport::OpenDataFile(journey, data);
    ASSERT_TRUE(window);
    ASSERT_TRUE(CloseAndWait(window));
    auto* frame = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(frame);
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), testsupport::PasteFilePath(project));
    ASSERT_TRUE(
        Journey::ChooseMenu(frame, frame->Commands().Action(gui::app::cmd::kSaveProjectAs)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    ASSERT_TRUE(journey.Exit());
    ASSERT_TRUE(journey.Restart());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), project);
    frame = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(frame);
    frame->Commands().UpdateAll();
    const QAction* recent = frame->Commands().Action(gui::app::cmd::kRecentProject);
    EXPECT_EQ(recent->text(), QStringLiteral("&1 drei \u00fc.prj"));
    EXPECT_EQ(recent->toolTip(), QDir::toNativeSeparators(project));

    QMainWindow* again = journey.OpenController(QStringLiteral("cell.pnt"));
    ASSERT_TRUE(again);
    GridTable* table = testsupport::OpenGrid(again, caption::kPoint);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->model()->index(2, 1).data().toString(), "110.000");
    EXPECT_EQ(MessageTexts(journey), QStringList{});
}

}  // namespace
