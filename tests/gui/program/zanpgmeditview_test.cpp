// The newer generation's program view on the recording document inside a
// real controller window: opening, saving, run commands, breakpoint
// transfer, task tracking and the texts of the syntax check.

#include "gui/zan/view/program/zanpgmeditview.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/dlg/programdialogs.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/grid/pntgridctrl.h"
#include "gui/common/list/customlistctrl.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/common/view/printdirect.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/frame/zantargetpntgridframe.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "util/appinifile.h"
#include "util/codec.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

using testsupport::FakeDocument;
using Edit = common::edit::CQvnPgmEditCtrl;

// Drives CZanPgmEditView inside a real CZanTargetFrame over a FakeDocument that records commands,
// operations and pause calls, and answers scripted ones. The fixture stores MAIN as program 3,
// turns on the global replace-empty-lines setting, and restores that setting and the save-dialog
// hook afterwards. Open builds a child frame and view and runs OnInitialUpdate, which loads the
// named program from the store. Tests then compare editor text, markers, the breakpoint pane's
// rows, recorded command ids and the texts of captured message boxes. The syntax-check tests point
// the grammar library at the program folder and clear that folder again before asserting.
constexpr std::uint32_t kReadProgram = 0x4000;
constexpr std::uint32_t kReadDir = 0x400D;
constexpr std::uint32_t kErase = 0x3002;
constexpr std::uint32_t kQueryProgramTask = 0x0009;
constexpr std::uint32_t kLoad = 0x1002;
constexpr std::uint32_t kRun = 0x1005;
constexpr std::uint32_t kRunTo = 0x1006;
constexpr std::uint32_t kStep = 0x1008;
constexpr std::uint32_t kBreak = 0x100B;

// Builds a connected Ethernet controller named "Zan", with one command id scripted to reply "1".
// The connection info is fetched, changed and handed back through SetConnectionInfo.
std::shared_ptr<FakeDocument> Controller() {
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kName, "Zan");
    document->SetConnectionInfo(info);
    document->SetConnected(true);
    document->Script(0x37, {.reply = "1"});
    return document;
}

class ZanPgmEditView : public ::testing::Test {
protected:
    // LoadFrame must succeed before any view is opened. The setting lives in a process-wide
    // singleton, so its old value is kept for TearDown. It is forced to 1 so that saves turn empty
    // lines into "'" lines. MAIN goes both into the programs and into the directory.
    void SetUp() override {
        ASSERT_TRUE(window.LoadFrame());
        replaceEmptyLines = util::CAppIniFile::GetInstance().GetReplaceEmptyLines();
        util::CAppIniFile::GetInstance().GetReplaceEmptyLines() = 1;
        StoreProgram(3, "MAIN", "A\r\nB");
        StoreDirectory({{3, "MAIN"}});
    }
    // Puts back the global state that tests change: the setting and the save-dialog factory that
    // some tests install.
    void TearDown() override {
        util::CAppIniFile::GetInstance().GetReplaceEmptyLines() = replaceEmptyLines;
        common::tree::SaveProgramDialogFactory() = nullptr;
    }

    // Reads the current program set, adds one and writes the whole set back, so programs stored
    // earlier stay.
    void StoreProgram(int number, const QString& name, const QString& text) {
        core::CPgms programs;
        document->DataManager()->GetPgms(programs);
        programs.Add(core::CPgm{number, false, name, text});
        document->DataManager()->SetPgms(programs);
    }
    // Replaces the whole directory with the given entries.
    void StoreDirectory(std::initializer_list<std::pair<int, const char*>> entries) {
        core::CDirs directory;
        for (const auto& [number, name] : entries) {
            core::CDir dir;
            dir.number = number;
            dir.name = QString::fromLatin1(name);
            directory.Add(dir);
        }
        document->DataManager()->SetDirs(directory);
    }
    // Looks the program up by name and returns a default CPgm when none matches.
    core::CPgm Stored(const QString& name) {
        core::CPgms programs;
        document->DataManager()->GetPgms(programs);
        for (const auto& [number, program] : programs) {
            if (program.name == name)
                return program;
        }
        return {};
    }
    // A program of 0 or less stores empty task and monitor lists, meaning no task. Otherwise the
    // task is registered with itself as the second value, and its monitor carries the program,
    // line, status and 32. Both lists are replaced, not merged.
    void StoreTask(int task, int program, const QString& line, const QString& status) {
        core::CTsks tasks;
        core::CTskMons monitors;
        if (program > 0) {
            tasks.Add(core::CTsk{task, task});
            monitors.Add(core::CTskMon{task, program, line, status, 32});
        }
        document->DataManager()->SetTsks(tasks);
        document->DataManager()->SetTskMons(monitors);
    }
    // A program window with its view, as the window tree opens it.
    CZanPgmEditView* Open(const QString& title) {
        // OnInitialUpdate comes last and does the loading. A name missing from the store leaves
        // IsOpened false, and the window then closes itself (see AMissingProgramClosesItsWindow).
        auto* child = new common::frame::CTargetPgmEditFrame(&window);
        child->Create();
        auto* view = new CZanPgmEditView(&window, title);
        child->SetView(view);
        child->setWindowTitle(title);
        window.AddChildFrame(child);
        view->OnInitialUpdate();
        return view;
    }
    // What the user types replaces the whole text.
    static void Type(CZanPgmEditView& view, const QString& text) {
        // Going through ReplaceRange marks the view modified and records one undo step, as typing
        // does. UndoUnavailable checks rely on this.
        Edit* edit = view.GetEditCtrl();
        edit->ReplaceRange(0, int(edit->text().size()), text);
    }
    std::vector<std::uint32_t> Ids(std::initializer_list<std::uint32_t> wanted) const {
        // Keeps the log's order and duplicates and drops the other ids, so a test can assert a
        // command sequence.
        std::vector<std::uint32_t> ids;
        for (const auto& command : document->Commands()) {
            if (std::find(wanted.begin(), wanted.end(), command.id) != wanted.end())
                ids.push_back(command.id);
        }
        return ids;
    }
    pane::CZanBreakpointPane& Pane() {
        // The window's breakpoint pane must be a CZanBreakpointPane; the cast result is
        // dereferenced unchecked.
        return *dynamic_cast<pane::CZanBreakpointPane*>(
            window.PaneOf(common::frame::CTargetFrame::kBreakpointPane));
    }
    static bool HasMarker(CZanPgmEditView& view, int line, int marker) {
        // markersAtLine returns a mask with bit n set for marker n, and line is 0-based.
        return (view.GetEditCtrl()->markersAtLine(line) & (1 << marker)) != 0;
    }

    // Members are built in declaration order, so document must come before window, which takes it.
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = Controller();
    frame::CZanTargetFrame window{document};
    int replaceEmptyLines = 0;
};

// Opening turns the stored CRLF into LF. Saving "A\n\nB\n" with the setting on replaces the empty
// line with "'" and drops the trailing newline. The result is stored with CRLF and written back
// into the editor. The save reads the directory once and runs one operation with flag false. With
// the setting off, the empty line is dropped instead. Empty text stores "\r\n".
TEST_F(ZanPgmEditView, OpeningShowsTheStoredProgramAndSavingNormalisesIt) {
    CZanPgmEditView* view = Open("MAIN");
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(view->GetEditCtrl()->text(), "A\nB");
    EXPECT_EQ(view->ProgramNumber(), 3);
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(window.OpenEditorCount(), 1);
    // No outline rules, so no fold margin.
    EXPECT_EQ(view->GetEditCtrl()->marginWidth(2), 0);

    Type(*view, "A\n\nB\n");
    EXPECT_TRUE(view->IsModified());
    document->ClearRecords();
    ASSERT_TRUE(view->Save());
    EXPECT_EQ(Stored("MAIN").text, "A\r\n'\r\nB");
    EXPECT_EQ(view->GetEditCtrl()->text(), "A\n'\nB");
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(Ids({kReadDir}).size(), 1u);
    ASSERT_EQ(document->Operations().size(), 1u);
    EXPECT_FALSE(document->Operations()[0].flag);

    util::CAppIniFile::GetInstance().GetReplaceEmptyLines() = 0;
    Type(*view, "A\r\nB");
    Type(*view, "A\n\nB\n");
    ASSERT_TRUE(view->Save());
    EXPECT_EQ(Stored("MAIN").text, "A\r\nB");
    Type(*view, "");
    ASSERT_TRUE(view->Save());
    EXPECT_EQ(Stored("MAIN").text, "\r\n");
}

// 10000 lines are refused with one box. 9999 lines are stored, joined by 9998 newlines, since no
// newline trails the last line.
TEST_F(ZanPgmEditView, AProgramOfMoreThan9999LinesIsNotSaved) {
    CZanPgmEditView* view = Open("MAIN");
    Type(*view, QStringList(10000, "A").join(u'\n'));
    EXPECT_FALSE(view->Save());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Because the program is more than 9999 lines, you can not save.");
    Type(*view, QStringList(9999, "A").join(u'\n'));
    EXPECT_TRUE(view->Save());
    EXPECT_EQ(Stored("MAIN").text.count(u'\n'), 9998);
}

TEST_F(ZanPgmEditView, ACancelledFirstSaveErasesTheProgramAndKeepsTheWindow) {
    CZanPgmEditView* view = Open("Program1");
    EXPECT_TRUE(view->IsNewProgram());
    EXPECT_TRUE(view->GetEditCtrl()->text().isEmpty());
    common::tree::SaveProgramDialogFactory() = [](QWidget*) {
        return std::optional<common::tree::SavedProgram>({"NEWPGM", 7});
    };
    // The WriteData action cancels every wait dialog it finds, among top-level widgets and among
    // all widgets, so the save is cancelled during the write itself.
    document->SetOperationAction("WriteData", [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* wait = qobject_cast<common::dlg::CommandWaitDlg*>(widget))
                wait->OnCancel();
        }
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* wait = qobject_cast<common::dlg::CommandWaitDlg*>(widget))
                wait->OnCancel();
        }
    });
    Type(*view, "X");
    ASSERT_TRUE(view->GetEditCtrl()->ToggleBreakpoint(0));
    ASSERT_EQ(Pane().GetProgramLines("Program1", -1), "1");
    // After the cancel, one erase of PGM NEWPGM is sent. The view goes back to Program1 with
    // number 0, and the breakpoint stays under Program1.
    EXPECT_FALSE(view->Save());
    EXPECT_EQ(Pane().GetProgramLines("Program1", -1), "1");
    EXPECT_TRUE(Pane().GetProgramLines("NEWPGM", -1).isEmpty());
    const auto erased = document->CommandsWithId(kErase);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].arguments.at("type"), "PGM");
    EXPECT_EQ(erased[0].arguments.at("name"), "NEWPGM");
    EXPECT_EQ(view->ProgramName(), "Program1");
    EXPECT_EQ(view->ProgramNumber(), 0);
    EXPECT_TRUE(view->IsNewProgram());

    // Without the action the save completes. The view is renamed, NEWPGM is stored as 7, and the
    // breakpoint moves from Program1 to NEWPGM.
    document->SetOperationAction("WriteData", nullptr);
    EXPECT_TRUE(view->Save());
    EXPECT_EQ(view->ProgramName(), "NEWPGM");
    EXPECT_EQ(Stored("NEWPGM").number, 7);
    EXPECT_EQ(Pane().GetProgramLines("NEWPGM", 1), "1");
    EXPECT_TRUE(Pane().GetProgramLines("Program1", -1).isEmpty());
    EXPECT_FALSE(view->IsNewProgram());
}

// An unsaved Program2 has no compile action, Start is disabled and the syntax check is enabled.
// Once it is saved as SEQUENCE, Start is enabled and the compile action appears. Triggering it
// sends one command of its id.
TEST_F(ZanPgmEditView, TheToolbarRunsTheViewsCommandsAndANewSequenceGetsItsCompileButton) {
    CZanPgmEditView* view = Open("Program2");
    common::frame::CTargetPgmEditFrame* child = view->ProgramWindow();
    EXPECT_FALSE(child->ToolBarAction(common::view::pgmcmd::kSequenceCompile));
    view->Commands().UpdateAll();
    EXPECT_FALSE(child->ToolBarAction(common::view::pgmcmd::kStart)->isEnabled());
    EXPECT_TRUE(child->ToolBarAction(common::view::pgmcmd::kSyntaxCheck)->isEnabled());

    common::tree::SaveProgramDialogFactory() = [](QWidget*) {
        return std::optional<common::tree::SavedProgram>({"SEQUENCE", 9});
    };
    Type(*view, "DO(20)=DI(21)");
    ASSERT_TRUE(view->Save());
    view->Commands().UpdateAll();
    EXPECT_TRUE(child->ToolBarAction(common::view::pgmcmd::kStart)->isEnabled());
    QAction* compile = child->ToolBarAction(common::view::pgmcmd::kSequenceCompile);
    ASSERT_TRUE(compile);
    EXPECT_TRUE(compile->isEnabled());
    compile->trigger();
    EXPECT_EQ(document->CommandsWithId(0x200B).size(), 1u);
}

// The scripted query result makes the view treat MAIN as in no task. It sends the query with pgmno
// "3", then a load by name without tskno, then the run. The cycle is paused with 1 and resumed
// with 0, and the task error report is enabled.
TEST_F(ZanPgmEditView, StartLoadsAProgramInNoTaskAndRunsItWithTheMonitorPaused) {
    CZanPgmEditView* view = Open("MAIN");
    document->ClearRecords();
    document->Script(kQueryProgramTask, {.result = 0x40030002});
    view->OnStart();
    EXPECT_EQ(Ids({kQueryProgramTask, kLoad, kRun}),
              (std::vector<std::uint32_t>{kQueryProgramTask, kLoad, kRun}));
    EXPECT_EQ(document->CommandsWithId(kQueryProgramTask)[0].arguments.at("pgmno"), "3");
    EXPECT_EQ(document->CommandsWithId(kLoad)[0].arguments.at("pgmname"), "MAIN");
    EXPECT_FALSE(document->CommandsWithId(kLoad)[0].arguments.count("tskno"));
    std::vector<int> pauses;
    for (const auto& call : document->CyclicCalls()) {
        if (call.op == FakeDocument::CyclicOp::kPause)
            pauses.push_back(call.value);
    }
    EXPECT_EQ(pauses, (std::vector<int>{1, 0}));
    EXPECT_TRUE(window.IsTaskErrorReportEnabled());

    // With the script used up, the query's default reply leads straight to the run, with no load
    // and no box.
    document->ClearRecords();
    view->OnStart();
    EXPECT_EQ(Ids({kQueryProgramTask, kLoad, kRun}),
              (std::vector<std::uint32_t>{kQueryProgramTask, kRun}));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(ZanPgmEditView, RunToSendsTheCaretLineAndASecondStepWaitsForTheFirst) {
    CZanPgmEditView* view = Open("MAIN");
    Type(*view, "A\nB\nC\nD\nE\nF");
    ASSERT_TRUE(view->Save());
    view->GetEditCtrl()->setCursorPosition(4, 0);
    view->OnRunTo();
    ASSERT_EQ(document->CommandsWithId(kRunTo).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(kRunTo)[0].arguments.at("lineno"), "5");

    QPointer<CZanPgmEditView> guard(view);
    // The nested OnStep runs while the first step's command is executing: the view is busy and
    // sends nothing. Only one step is recorded, and busy is cleared afterwards.
    document->Script(kStep, {.action = [guard](core::IFCommand&, core::IFDataManager&) {
                         EXPECT_TRUE(guard->IsBusy());
                         guard->OnStep();
                     }});
    view->OnStep();
    EXPECT_EQ(document->CommandsWithId(kStep).size(), 1u);
    EXPECT_FALSE(view->IsBusy());
}

TEST_F(ZanPgmEditView, ResentBreakpointsClearTheProgramThenSetEachRowInListOrder) {
    CZanPgmEditView* view = Open("MAIN");
    pane::CZanBreakpointPane& pane = Pane();
    pane.AddBreakpoint(2, "3", "MAIN", "12");
    pane.AddBreakpoint(4, "3", "MAIN", "4");
    pane.AddBreakpoint(8, "3", "MAIN", "9");
    pane.AddBreakpoint(2, "5", "SUB", "1");
    document->ClearRecords();
    view->ResendBreakpoints();
    std::vector<std::pair<QString, QString>> sent;
    for (const auto& command : document->CommandsWithId(kBreak))
        sent.emplace_back(command.arguments.at("type"), command.arguments.at("bps"));
    // One OFF with "0" clears the program before any ON. The ONs follow the pane's list order,
    // which puts 4 before 12 although 12 was added first. The row added with 8 is neither sent nor
    // kept, and SUB's row is untouched.
    EXPECT_EQ(sent,
              (std::vector<std::pair<QString, QString>>{{"OFF", "0"}, {"ON", "4"}, {"ON", "12"}}));
    EXPECT_EQ(pane.GetProgramLines("MAIN", -1), "4,12");
    EXPECT_EQ(pane.GetProgramLines("MAIN", 1), "4,12");
    EXPECT_EQ(pane.GetProgramLines("SUB", 2), "1");
}

TEST_F(ZanPgmEditView, LoadingRestoresMarkersAndClosingWithNoDropsPendingRows) {
    Pane().AddBreakpoint(2, "3", "MAIN", "2");
    Pane().AddBreakpoint(4, "3", "MAIN", "1");
    CZanPgmEditView* view = Open("MAIN");
    EXPECT_EQ(Pane().GetProgramLines("MAIN", -1), "2");
    EXPECT_TRUE(HasMarker(*view, 1, Edit::kMarkerBreakpoint));
    EXPECT_FALSE(HasMarker(*view, 0, Edit::kMarkerBreakpoint));

    // The line-1 row is added again while an edit is pending. Answering No discards the edit,
    // drops that row (only "2" stays) and closes the editor.
    Pane().AddBreakpoint(4, "3", "MAIN", "1");
    Edit* edit = view->GetEditCtrl();
    edit->ReplaceRange(int(edit->text().size()), int(edit->text().size()), "\nC");
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_TRUE(view->ConfirmDiscard());
    EXPECT_EQ(Pane().GetProgramLines("MAIN", 1), "2");
    EXPECT_EQ(window.OpenEditorCount(), 0);
}

TEST_F(ZanPgmEditView, TheTaskIsFollowedIntoCommonAndBack) {
    // COMMON has twelve lines, and the directory lists it as program 1 next to MAIN.
    StoreProgram(1, "COMMON",
                 "C1\r\nC2\r\nC3\r\nC4\r\nC5\r\nC6\r\nC7\r\nC8\r\nC9\r\nC10\r\nC11\r\nC12");
    StoreDirectory({{1, "COMMON"}, {3, "MAIN"}});
    CZanPgmEditView* view = Open("MAIN");
    ASSERT_TRUE(view->IsCommonAvailable());
    ASSERT_TRUE(view->IsExecLineShown());
    Type(*view, "A\nB\nC\nD\nE\nF");
    ASSERT_TRUE(view->Save());
    // The save stored MAIN alone.
    StoreProgram(1, "COMMON",
                 "C1\r\nC2\r\nC3\r\nC4\r\nC5\r\nC6\r\nC7\r\nC8\r\nC9\r\nC10\r\nC11\r\nC12");

    // Line "C12" puts the view on COMMON, read-only, with the execution marker on its twelfth line
    // (index 11). The title shows task 3.
    StoreTask(3, 3, "C12", "R");
    view->UpdateTaskState();
    EXPECT_TRUE(view->IsShowingCommon());
    EXPECT_TRUE(view->GetEditCtrl()->text().startsWith("C1\nC2"));
    EXPECT_TRUE(view->GetEditCtrl()->isReadOnly());
    EXPECT_TRUE(HasMarker(*view, 11, Edit::kMarkerExecution));
    EXPECT_EQ(view->ProgramWindow()->windowTitle(), "3:MAIN ,Task3");

    // Line "5" returns to MAIN with the marker on index 4. Status R keeps the editor read-only,
    // and status S shows the error marker and allows editing.
    StoreTask(3, 3, "5", "R");
    view->UpdateTaskState();
    EXPECT_FALSE(view->IsShowingCommon());
    EXPECT_EQ(view->GetEditCtrl()->text(), "A\nB\nC\nD\nE\nF");
    EXPECT_TRUE(HasMarker(*view, 4, Edit::kMarkerExecution));
    EXPECT_TRUE(view->GetEditCtrl()->isReadOnly());

    StoreTask(3, 3, "5", "S");
    view->UpdateTaskState();
    EXPECT_TRUE(HasMarker(*view, 4, Edit::kMarkerExecutionError));
    EXPECT_FALSE(view->GetEditCtrl()->isReadOnly());

    // With no task, both markers go and the title shows Unregistered. A later edit adds " *" on
    // the next update.
    StoreTask(3, 0, "", "");
    view->UpdateTaskState();
    EXPECT_FALSE(HasMarker(*view, 4, Edit::kMarkerExecutionError));
    EXPECT_FALSE(HasMarker(*view, 4, Edit::kMarkerExecution));
    EXPECT_EQ(view->ProgramWindow()->windowTitle(), "3:MAIN ,Unregistered");
    Type(*view, "Z");
    view->UpdateTaskState();
    EXPECT_EQ(view->ProgramWindow()->windowTitle(), "3:MAIN ,Unregistered *");
}

TEST_F(ZanPgmEditView, TheCheckTakesAnOpenCommonAsTypedAndAClosedOneAsStored) {
    StoreProgram(1, "COMMON", "X\r\nY");
    StoreDirectory({{1, "COMMON"}, {3, "MAIN"}});
    CZanPgmEditView* main = Open("MAIN");
    int number = -1;
    // COMMON is closed, so its text is read from the controller as program COMMON. The result is
    // the name line, then each line ending in CRLF, and the number is 1.
    EXPECT_EQ(main->BuildCommonText(&number), QByteArray("COMMON\r\nX\r\nY\r\n"));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(document->CommandsWithId(kReadProgram).back().arguments.at("name"), "COMMON");

    CZanPgmEditView* common = Open("COMMON");
    // While COMMON is open, its typed text is used as it stands: the empty line is kept, not
    // replaced. COMMON's own view gets empty text and number 0.
    Type(*common, "X\n\nZ");
    EXPECT_EQ(main->BuildCommonText(&number), QByteArray("COMMON\r\nX\r\n\r\nZ\r\n"));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(common->BuildCommonText(&number).isEmpty());
    EXPECT_EQ(number, 0);
}

TEST_F(ZanPgmEditView, TheCheckTakesPointNamesFromAnOpenPointWindowAsEdited) {
    CZanPgmEditView* main = Open("MAIN");
    auto* points =
        testgui::OpenTableView<CZanPntGridView, frame::CZanTargetPntGridFrame>(window, "Point");
    auto& grid = points->PointGrid();
    // The grid cell of point 5 is renamed in the open window, and the check takes "PN5=EDITED"
    // from it without any controller read.
    grid.SetCellText(grid.PointToRow(5), common::grid::CPntGridCtrl::kNameColumn, "EDITED");
    document->ClearRecords();
    EXPECT_TRUE(main->BuildPointNameText().contains("PN5=EDITED\r\n"));
    EXPECT_TRUE(document->CommandsWithId(0x4003).empty()) << "nothing read from the controller";
}

TEST_F(ZanPgmEditView, TheRealLibraryFindsAForWithoutNextOnTheCheckedLine) {
    // The folder is cleared right after the check, so no later test loads the real library.
    common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    CZanPgmEditView* view = Open("MAIN");
    Type(*view, "A=1\n\nFOR I=1 TO 3\nA=A+1\n");
    view->OnSyntaxCheck();
    common::SetGrammexLibraryFolder({});
    // The empty line became a comment line, in the editor too.
    EXPECT_EQ(view->GetEditCtrl()->text(), "A=1\n'\nFOR I=1 TO 3\nA=A+1");
    // The check sends one command of this id. Some row's message carries ".219:", and row 0 names
    // MAIN.
    const auto read = document->CommandsWithId(0x4003);
    EXPECT_EQ(read.size(), 1u);
    auto* pane = qobject_cast<pane::CZanSyntaxCheckPane*>(
        window.PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_TRUE(pane);
    ASSERT_GE(pane->List()->rowCount(), 1);
    bool found = false;
    for (int row = 0; row < pane->List()->rowCount(); ++row)
        found = found || pane->List()->GetItemText(row, 2).contains(".219:");
    EXPECT_TRUE(found) << pane->List()->GetItemText(0, 2).toStdString();
    EXPECT_TRUE(pane->List()->GetItemText(0, 0).contains("MAIN"));
}

// A line longer than 255 bytes reaches the library as several lines, the
// pieces after the first being checked as statements of their own; every
// finding still names the editor's line: the pieces' findings the long line,
// the FOR without its NEXT the line below it.
TEST_F(ZanPgmEditView, FindingsAfterALongLineNameTheirEditorLines) {
    common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    CZanPgmEditView* view = Open("MAIN");
    Type(*view, "' " + QString(600, u'X') + "\nFOR I=1 TO 3\nA=A+1");
    view->OnSyntaxCheck();
    common::SetGrammexLibraryFolder({});
    auto* pane = qobject_cast<pane::CZanSyntaxCheckPane*>(
        window.PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_TRUE(pane);
    QStringList findings;
    // For MAIN's rows, collects the editor line from column 1 and the code before ':' from column
    // 2.
    for (int row = 0; row < pane->List()->rowCount(); ++row) {
        if (pane->List()->GetItemText(row, 0).contains("MAIN")) {
            findings << pane->List()->GetItemText(row, 1) + u' ' +
                            pane->List()->GetItemText(row, 2).section(u':', 0, 0);
        }
    }
    // 5.201 a syntax error, 5.219 a FOR without NEXT.
    EXPECT_EQ(findings, QStringList({"1 5.201", "1 5.201", "2 5.219"}));
}

TEST_F(ZanPgmEditView, WithoutTheLibraryOrItsEntryTheCheckChangesNothing) {
    // noLibrary stays empty, so loading fails. noEntry holds a library that loads but lacks the
    // check's entry.
    testsupport::TempDir noLibrary;
    testsupport::TempDir noEntry;
    // A library of another kind under the check's file name.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARMDECK_PROGRAM_DIR "/libArmdeckResJpn.so"),
                            noEntry.file(QFileInfo(common::GrammexLibraryPath()).fileName())));
    for (const QString& folder : {noLibrary.path(), noEntry.path()}) {
        SCOPED_TRACE(folder.toStdString());
        common::SetGrammexLibraryFolder(folder);
        CZanPgmEditView* view = Open("MAIN");
        Type(*view, "A=1\n\nB=2\n");
        // The check must leave the undo state untouched, so a single undo removes exactly the
        // typing.
        const bool undo = view->GetEditCtrl()->isUndoAvailable();
        document->ClearRecords();
        view->OnSyntaxCheck();
        common::SetGrammexLibraryFolder({});
        // The empty line survives, because the check stops before any rewrite, command or box.
        EXPECT_EQ(view->GetEditCtrl()->text(), "A=1\n\nB=2\n");
        EXPECT_EQ(view->GetEditCtrl()->isUndoAvailable(), undo);
        view->GetEditCtrl()->undo();
        EXPECT_EQ(view->GetEditCtrl()->text(), "A\nB");  // the typing alone is undone
        EXPECT_TRUE(document->Commands().empty());
        EXPECT_TRUE(ui->Boxes().empty());
    }
}

// The English interface writes windows-1252, the Japanese one Shift_JIS: a
// character the code page cannot hold stops the save before anything is
// written, with the line and the character named; the edits stay.
TEST_F(ZanPgmEditView, TextTheCodePageCannotHoldIsNotSaved) {
    CZanPgmEditView* view = Open("MAIN");
    const QString text = QString::fromUtf16(u"A=1\nPRINT \"\u65e5\u672c\u8a9e\u30c6\u30b9\u30c8\"");
    Type(*view, text);
    document->ClearRecords();
    EXPECT_FALSE(view->Save());
    EXPECT_TRUE(document->Operations().empty());
    EXPECT_TRUE(document->Commands().empty());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(
        ui->Texts()[0].startsWith(QString::fromUtf16(u"Line 2 holds the character \"\u65e5\"")))
        << ui->Texts()[0].toStdString();
    EXPECT_TRUE(ui->Texts()[0].contains("windows-1252"));
    EXPECT_EQ(view->GetEditCtrl()->text(), text);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(Stored("MAIN").text, "A\r\nB");

    // The code page is reset straight after the save, before any assertion can fail, so Shift_JIS
    // never leaks into later tests. In Shift_JIS the same text is stored, with CRLF.
    ASSERT_TRUE(util::SetCodePage("Shift_JIS"));
    const bool saved = view->Save();
    util::SetCodePage(util::kDefaultCodePage);
    EXPECT_TRUE(saved);
    EXPECT_EQ(Stored("MAIN").text, QString(text).replace(u'\n', QStringLiteral("\r\n")));
    EXPECT_FALSE(view->IsModified());
}

// Print direct goes to the printer of the run at once, without a dialog.
TEST_F(ZanPgmEditView, PrintDirectPrintsTheProgramWithoutADialog) {
    testsupport::TempDir dir;
    const QString pdf = dir.file("direct.pdf");
    // The hook makes the direct print write a PDF into the temp folder. It is cleared after
    // printing, and a non-empty file shows that something was printed.
    common::view::DirectPrinterSetup() = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    CZanPgmEditView* view = Open("MAIN");
    view->OnFilePrintDirect();
    common::view::DirectPrinterSetup() = nullptr;
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(ui->Boxes().empty());
}

// The task still stands on its line after a save: the marker stays.
TEST_F(ZanPgmEditView, ASaveKeepsTheExecutionLine) {
    CZanPgmEditView* view = Open("MAIN");
    Type(*view, "A\nB\nC\nD");
    ASSERT_TRUE(view->Save());
    // Task 2 stands at line "3" with status S, which puts the error marker on index 2.
    StoreTask(2, 3, "3", "S");
    view->UpdateTaskState();
    ASSERT_TRUE(HasMarker(*view, 2, Edit::kMarkerExecutionError));
    Edit* edit = view->GetEditCtrl();
    // Appending "\n\nE" leaves the lines before the marker unchanged. The save only turns the
    // empty line into "'", so the marker stays on index 2 after the save and after the next
    // update.
    edit->ReplaceRange(int(edit->text().size()), int(edit->text().size()), "\n\nE");
    ASSERT_TRUE(view->Save());
    EXPECT_EQ(edit->text(), "A\nB\nC\nD\n'\nE");
    EXPECT_TRUE(HasMarker(*view, 2, Edit::kMarkerExecutionError));
    view->UpdateTaskState();
    EXPECT_TRUE(HasMarker(*view, 2, Edit::kMarkerExecutionError));
}

TEST_F(ZanPgmEditView, SavingCommonMakesTheViewsShowingItReadItAgain) {
    StoreProgram(1, "COMMON", "X\r\nY");
    StoreDirectory({{1, "COMMON"}, {3, "MAIN"}});
    CZanPgmEditView* main = Open("MAIN");
    CZanPgmEditView* common = Open("COMMON");
    // The common toggle is disabled while the execution line is shown and after COMMON's window
    // gains edits. It is enabled otherwise, so COMMON is saved before toggling.
    QAction* toggle = main->Commands().Action(common::view::pgmcmd::kCommon);
    main->Commands().UpdateAll();
    EXPECT_FALSE(toggle->isEnabled());  // while the execution line is shown
    main->OnExecLine();
    main->Commands().UpdateAll();
    EXPECT_TRUE(toggle->isEnabled());
    Type(*common, "X\nY\n");
    main->Commands().UpdateAll();
    EXPECT_FALSE(toggle->isEnabled());  // COMMON's window holds edits
    ASSERT_TRUE(common->Save());
    EXPECT_TRUE(main->Commands().Execute(common::view::pgmcmd::kCommon));
    ASSERT_TRUE(main->IsShowingCommon());
    EXPECT_EQ(main->GetEditCtrl()->text(), "X\nY");
    EXPECT_TRUE(main->GetEditCtrl()->isReadOnly());

    Type(*common, "X\nY\nZ");
    document->ClearRecords();
    // Saving COMMON sends exactly one program read, the one by which the view showing COMMON
    // refreshes its text.
    ASSERT_TRUE(common->Save());
    // The save stored COMMON alone; the other view read it again.
    EXPECT_EQ(document->CommandsWithId(kReadProgram).size(), 1u);
    EXPECT_EQ(main->GetEditCtrl()->text(), "X\nY\nZ");

    // Toggling back shows MAIN's own text, editable again.
    main->ToggleCommon();
    EXPECT_FALSE(main->IsShowingCommon());
    EXPECT_EQ(main->GetEditCtrl()->text(), "A\nB");
    EXPECT_FALSE(main->GetEditCtrl()->isReadOnly());
}

TEST_F(ZanPgmEditView, RemoveAllBreakpointsAnsweredNoChangesNothing) {
    CZanPgmEditView* view = Open("MAIN");
    ASSERT_TRUE(view->GetEditCtrl()->ToggleBreakpoint(1));
    ASSERT_EQ(Pane().GetProgramLines("MAIN", 1), "2");
    document->ClearRecords();
    // Answering No leaves the pane row and the marker in place and sends no break command. Yes
    // clears both.
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_TRUE(view->Commands().Execute(common::view::pgmcmd::kRemoveAllBreakpoints));
    EXPECT_EQ(ui->Texts().back(), "Are you sure you want to delete?");
    EXPECT_EQ(Pane().GetProgramLines("MAIN", 1), "2");
    EXPECT_TRUE(HasMarker(*view, 1, Edit::kMarkerBreakpoint));
    EXPECT_TRUE(document->CommandsWithId(kBreak).empty());

    ui->QueueAnswer(QMessageBox::Yes);
    view->Commands().Execute(common::view::pgmcmd::kRemoveAllBreakpoints);
    EXPECT_TRUE(Pane().GetProgramLines("MAIN", -1).isEmpty());
    EXPECT_FALSE(HasMarker(*view, 1, Edit::kMarkerBreakpoint));
}

TEST_F(ZanPgmEditView, TheEditorsRightButtonOpensTheBreakpointAndBookmarkMenu) {
    CZanPgmEditView* view = Open("MAIN");
    window.show();
    QStringList items;
    // The timer fires while the context menu runs, collects its texts and closes it. Empty texts
    // are separators. If no popup is active, items stays empty and the comparison fails.
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            items << action->text();
        menu->close();
    });
    QWidget* viewport = view->GetEditCtrl()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            viewport->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(viewport, &event);
    EXPECT_EQ(items, (QStringList{"Toggle Breakpoint\tF9", "Remove All Breakpoints", "",
                                  "Toggle Bookmark\tCtrl+F2", "Next Bookmark\tF2",
                                  "Previous Bookmark\tShift+F2", "", "Go to line..."}));
}

TEST_F(ZanPgmEditView, GoToLineMovesTheCaretToTheLineTyped) {
    CZanPgmEditView* view = Open("MAIN");
    // The handler runs once the dialog is modal: it starts at "1", and typing 2 moves the caret to
    // line index 1.
    testgui::WhenModal([](QWidget& dialog) {
        auto* goTo = qobject_cast<common::dlg::CGotoLineDlg*>(&dialog);
        ASSERT_TRUE(goTo);
        EXPECT_EQ(goTo->Edit()->text(), "1");
        goTo->Edit()->setText("2");
        goTo->accept();
    });
    EXPECT_TRUE(view->Commands().Execute(common::view::pgmcmd::kGoToLine));
    EXPECT_EQ(view->GetEditCtrl()->CaretLine(), 1);
}

TEST_F(ZanPgmEditView, InsertingIntoAReadOnlyEditorIsRefused) {
    CZanPgmEditView* view = Open("MAIN");
    view->GetEditCtrl()->setCursorPosition(1, 0);
    view->InsertText("CHGPRI <MAIN>,3 ");
    EXPECT_EQ(view->GetEditCtrl()->text(), "A\nCHGPRI <MAIN>,3 B");
    EXPECT_TRUE(view->IsModified());
    view->GetEditCtrl()->setReadOnly(true);
    view->InsertText(",S=50");
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Cannot insert it, because editing is prohibited.");
}

TEST_F(ZanPgmEditView, AMissingProgramClosesItsWindow) {
    CZanPgmEditView* view = Open("GONE");
    // The close is deferred, so events are processed before the check. QPointer turns null once
    // the frame is destroyed.
    QPointer<QWidget> child = view->ProgramWindow();
    EXPECT_FALSE(view->IsOpened());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(child.isNull());
}

}  // namespace
}  // namespace gui::zan::view
