// The newer generation's find-result pane over program editors of a real
// controller window and its window tree, with a recording document: Find in
// one, all open and all controller programs, Replace, Replace All, and Find
// All on its worker.

#include "gui/zan/pane/zanfindresultpane.h"
#include "core/commandids.h"
#include "core/idatamanager.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/list/findresultlistctrl.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/functionselector/functionselectorformview.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/common/view/findformview.h"
#include "tests/gui/find/stubprogramview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using common::edit::CQvnPgmEditCtrl;
using common::panel::FindRequest;
using testgui::StubProgramView;
using testsupport::FakeDocument;

// Drives CZanFindResultPane's Find, Replace, ReplaceAll and FindAll over StubProgramView editors
// in a TreeWindow. Program pairs a name with its CRLF text. SetUp stores five programs with
// matching directory entries, answers directory reads from m_directory, and points the program
// tree-view factory at the stored text. Opening a program through the window tree therefore issues
// document reads, which ReadNames lists in order. FindAll runs on a worker, so tests call
// WaitForSearch before reading Rows, where each row is "number name line". TearDown clears the
// factory before dropping the window.
struct Program {
    const char* name;
    const char* text;
};

class ZanFindResult : public ::testing::Test {
protected:
    void SetUp() override {
        common::dlg::ResetSilencedQuestions();
        document->SetConnected(true);
        // Numbered in order: FOO 1, BAR 2, BAZ 3, OPEN1 4, OPEN2 5. These are the first columns of
        // the FindAll rows.
        Store({{"FOO", "A=1\r\nB=2"},
               {"BAR", "MOVE P1\r\nDELAY 10\r\nMOVE P2"},
               {"BAZ", "MOVE P3"},
               {"OPEN1", "X=1\r\nMOVE P4\r\nY=MOVE"},
               {"OPEN2", "MOVE P5"}});
        // The lambda reads m_directory when the command runs, so it sees the entries Store has
        // already added.
        document->SetDefault(core::cmdid::kReadDirectory,
                             {.action = [this](core::IFCommand&, core::IFDataManager& store) {
                                 store.SetDirs(m_directory);
                             }});
        // This factory is a global slot. It builds the view from the stored program whose name is
        // the caption, or returns null for an unknown name.
        common::tree::TreeViewFactoryOf(common::tree::TreeView::kProgram) =
            [this](common::frame::IFDataHost&, const QString& caption) -> QWidget* {
            core::CPgms programs;
            document->DataManager()->GetPgms(programs);
            for (const auto& [number, program] : programs) {
                if (program.name == caption)
                    return new StubProgramView(number, program.name, program.text);
            }
            return nullptr;
        };
        window = std::make_unique<testgui::TreeWindow>(document);
        window->Install();
        pane = new CZanFindResultPane("Find Result", window.get());
        window->InstallPane(common::frame::CTargetFrame::kFindResultPane, pane);
        window->show();
        // Clears the records so commands sent while the window was built never show in ReadNames.
        document->ClearRecords();
    }
    void TearDown() override {
        // Cleared first, because the stored lambda captures this fixture and must not outlive it.
        common::tree::TreeViewFactoryOf(common::tree::TreeView::kProgram) = nullptr;
        window.reset();
    }

    void Store(std::initializer_list<Program> programs) {
        core::CPgms stored;
        // Numbers start at 1 and follow the list order. m_directory builds up across calls, while
        // SetPgms gets only this call's programs.
        int number = 1;
        for (const Program& program : programs) {
            core::CPgm pgm;
            pgm.number = number;
            pgm.name = QString::fromLatin1(program.name);
            pgm.text = QString::fromLatin1(program.text);
            stored.Add(pgm);
            core::CDir dir;
            dir.number = number;
            dir.name = pgm.name;
            m_directory.Add(dir);
            ++number;
        }
        document->DataManager()->SetPgms(stored);
    }
    // Opens a program's editor through the window tree.
    CQvnPgmEditCtrl* Open(const QString& name) {
        window->OpenProgramAtLine(name, 1);
        return Control(name);
    }
    CQvnPgmEditCtrl* Control(const QString& name) const {
        // Only program edit frames whose active view is a StubProgramView count; the first name
        // match wins.
        for (QMdiSubWindow* sub : window->MdiArea().subWindowList()) {
            auto* frame = qobject_cast<common::frame::CTargetPgmEditFrame*>(sub);
            auto* view = frame ? dynamic_cast<StubProgramView*>(frame->ActiveView()) : nullptr;
            if (view && view->ProgramName() == name)
                return view->Control();
        }
        return nullptr;
    }
    QString ActiveName() const {
        auto* frame =
            qobject_cast<common::frame::CTargetPgmEditFrame*>(window->MdiArea().currentSubWindow());
        auto* view = frame ? dynamic_cast<StubProgramView*>(frame->ActiveView()) : nullptr;
        // Empty when the current subwindow is not a program editor.
        return view ? view->ProgramName() : QString();
    }
    std::vector<QString> ReadNames() const {
        std::vector<QString> names;
        // Names of the recorded program reads, in the order they were sent.
        for (const auto& command : document->CommandsWithId(core::cmdid::kReadProgram))
            names.push_back(command.arguments.at("name"));
        return names;
    }
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < pane->RowCount(); ++row) {
            // Columns 0 to 2 joined by spaces, for example "4 OPEN1 3".
            rows << QStringLiteral("%1 %2 %3")
                        .arg(pane->List()->GetItemText(row, 0), pane->List()->GetItemText(row, 1),
                             pane->List()->GetItemText(row, 2));
        }
        return rows;
    }
    bool WaitForSearch() {
        // True once the pane stops searching, false if WaitUntil gives up first.
        return testsupport::WaitUntil([this] { return !pane->IsSearching(); });
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    std::unique_ptr<testgui::TreeWindow> window;
    CZanFindResultPane* pane = nullptr;
    core::CDirs m_directory;
};

TEST_F(ZanFindResult, FindInTheCurrentProgramWrapsToItsFirstMatch) {
    CQvnPgmEditCtrl* open1 = Open("OPEN1");
    ASSERT_NE(open1, nullptr);
    document->ClearRecords();
    EXPECT_EQ(pane->Find("MOVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->selectedText(), "MOVE");
    EXPECT_EQ(open1->CaretLine(), 1);
    EXPECT_EQ(pane->Find("MOVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->CaretLine(), 2);
    // The caret after the last match: back to the first.
    EXPECT_EQ(pane->Find("MOVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->CaretLine(), 1);
    // Whole word and case.
    EXPECT_EQ(pane->Find("move", FindRequest::kCurrentDocument, FindRequest::kMatchCase), 0);
    EXPECT_EQ(pane->Find("P", FindRequest::kCurrentDocument, FindRequest::kWholeWord), 0);
    // A search of the current program reads nothing from the controller.
    EXPECT_TRUE(ReadNames().empty());
}

TEST_F(ZanFindResult, FindInAllOpenProgramsGoesOnInTheNextEditor) {
    ASSERT_NE(Open("OPEN2"), nullptr);
    CQvnPgmEditCtrl* open1 = Open("OPEN1");
    ASSERT_EQ(ActiveName(), "OPEN1");
    // The caret is put after OPEN1's last character.
    open1->SetCaretOffset(open1->ProgramText().size());
    // OPEN1's only way on is round to its top: OPEN2 comes first.
    EXPECT_EQ(pane->Find("P5", FindRequest::kAllOpenDocuments, 0), 1);
    EXPECT_EQ(ActiveName(), "OPEN2");
    EXPECT_EQ(Control("OPEN2")->selectedText(), "P5");
    // Found nowhere else: back to the wrapped match of the first editor.
    EXPECT_EQ(pane->Find("P5", FindRequest::kAllOpenDocuments, 0), 1);
    EXPECT_EQ(ActiveName(), "OPEN2");
    // A text found in no open editor returns 0.
    EXPECT_EQ(pane->Find("NOWHERE", FindRequest::kAllOpenDocuments, 0), 0);
}

TEST_F(ZanFindResult, FindInAllProgramsOpensTheFirstUnopenedProgramHoldingTheText) {
    ASSERT_NE(Open("OPEN1"), nullptr);
    document->ClearRecords();
    // The scan flag starts set, so this search reads the unopened programs from the controller.
    ASSERT_TRUE(pane->ScanFlag());
    EXPECT_EQ(pane->Find("DELAY", FindRequest::kAllControllerDocuments, 0), 1);
    // FOO read and passed over, BAR read and opened (the tree reads it again).
    EXPECT_EQ(ReadNames(), (std::vector<QString>{"FOO", "BAR", "BAR"}));
    ASSERT_EQ(ActiveName(), "BAR");
    EXPECT_EQ(Control("BAR")->selectedText(), "DELAY");
    EXPECT_TRUE(ui->Boxes().empty());

    // A scan without a match clears the flag.
    document->ClearRecords();
    EXPECT_EQ(pane->Find("NOWHERE", FindRequest::kAllControllerDocuments, 0), 0);
    // Only unopened programs are read, in store order; BAR and OPEN1 are open by now.
    EXPECT_EQ(ReadNames(), (std::vector<QString>{"FOO", "BAZ", "OPEN2"}));
    EXPECT_FALSE(pane->ScanFlag());

    // Then Find goes on in the open editors: nothing more is read. BAR's
    // selection holds another text, so its search starts at its top and the
    // match before the selection counts as wrapped: OPEN1 comes first.
    document->ClearRecords();
    EXPECT_EQ(pane->Find("MOVE", FindRequest::kAllControllerDocuments, 0), 1);
    EXPECT_TRUE(ReadNames().empty());
    EXPECT_EQ(ActiveName(), "OPEN1");
    EXPECT_EQ(Control("OPEN1")->selectedText(), "MOVE");
    // The copy of a program sets the flag again.
    static_cast<common::tree::CFindResultOps*>(pane)->MarkProgramListOutOfDate();
    EXPECT_TRUE(pane->ScanFlag());
}

TEST_F(ZanFindResult, AFailedReadIsSkippedACancelledOneEndsTheSearch) {
    // With a read answered by a timeout, the search still reaches BAR and opens it.
    document->Script(core::cmdid::kReadProgram, {.result = rc::kTimeout});
    EXPECT_EQ(pane->Find("DELAY", FindRequest::kAllControllerDocuments, 0), 1);
    EXPECT_EQ(ActiveName(), "BAR");

    window->MdiArea().closeAllSubWindows();
    // Delivers pending deferred deletes so the closed editors are gone before the next search
    // looks for open ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document->ClearRecords();
    // Set again so the next search scans the controller programs.
    pane->SetScanFlag(true);
    // The cancel is clicked from inside the read, while its wait dialog is up. A failed assertion
    // here returns only from the lambda.
    document->Script(core::cmdid::kReadProgram,
                     {.action = [this](core::IFCommand&, core::IFDataManager&) {
                         auto* wait = window->findChild<common::dlg::CommandWaitDlg*>();
                         ASSERT_NE(wait, nullptr);
                         wait->CancelButton()->click();
                     }});
    // Cancelled: no "Not Found" follows.
    FindRequest request{FindRequest::kFind, "DELAY", "", FindRequest::kAllControllerDocuments, 0};
    // Sent as a message, with the request passed by address, rather than through Find. This is the
    // path that can show "Not Found", as the last FindAll test shows.
    platform::SendMessage(pane, common::panel::msg::kFindRequest, 0,
                          reinterpret_cast<platform::LPARAM>(&request));
    // The search stops after the cancelled read of FOO.
    EXPECT_EQ(ReadNames(), (std::vector<QString>{"FOO"}));
    EXPECT_TRUE(ui->Boxes().empty());
    // The flag stays set because the scan did not finish.
    EXPECT_TRUE(pane->ScanFlag());
}

TEST_F(ZanFindResult, ReplaceActsOnOneMatchReplaceAllOnEvery) {
    CQvnPgmEditCtrl* open2 = Open("OPEN2");
    CQvnPgmEditCtrl* open1 = Open("OPEN1");
    document->ClearRecords();
    // The first Replace selects the match, the next replaces it.
    EXPECT_EQ(pane->Replace("MOVE", "DRIVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->selectedText(), "MOVE");
    EXPECT_EQ(pane->Replace("MOVE", "DRIVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->ProgramText(), "X=1\nDRIVE P4\nY=MOVE");

    // Only OPEN1's remaining MOVE, on its last line, is replaced; OPEN2 is left alone. A repeat
    // finds nothing and returns 0.
    EXPECT_EQ(pane->ReplaceAll("MOVE", "GO", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(open1->ProgramText(), "X=1\nDRIVE P4\nY=GO");
    EXPECT_EQ(open2->ProgramText(), "MOVE P5");
    EXPECT_EQ(pane->ReplaceAll("MOVE", "GO", FindRequest::kCurrentDocument, 0), 0);

    // All open programs; an empty replacement deletes.
    EXPECT_EQ(pane->ReplaceAll("P", "", FindRequest::kAllOpenDocuments, FindRequest::kWholeWord),
              0);
    // The trailing space is part of the search text, so OPEN2's "MOVE P5" becomes "P5".
    EXPECT_EQ(pane->ReplaceAll("MOVE ", "", FindRequest::kAllOpenDocuments, 0), 1);
    EXPECT_EQ(open2->ProgramText(), "P5");
    EXPECT_TRUE(ReadNames().empty());

    // All programs: the unopened ones holding the text are opened and edited.
    EXPECT_EQ(pane->ReplaceAll("MOVE", "GO", FindRequest::kAllControllerDocuments, 0), 1);
    ASSERT_NE(Control("BAR"), nullptr);
    EXPECT_EQ(Control("BAR")->ProgramText(), "GO P1\nDELAY 10\nGO P2");
    EXPECT_EQ(Control("BAZ")->ProgramText(), "GO P3");
    EXPECT_EQ(Control("FOO"), nullptr);
}

TEST_F(ZanFindResult, FindAllListsEachLineOnceOnItsWorker) {
    ASSERT_NE(Open("OPEN1"), nullptr);
    Control("OPEN1")->SetProgramText("MOVE P1,MOVE P2\nX=1\nMOVE P3");
    ASSERT_NE(Open("OPEN2"), nullptr);
    // The active editor, OPEN2, is searched before OPEN1.
    EXPECT_EQ(pane->FindAll("MOVE", FindRequest::kAllOpenDocuments, 0), 1);
    // Still searching when FindAll returns, with its wait dialog visible.
    ASSERT_TRUE(pane->IsSearching());
    EXPECT_TRUE(pane->WaitDialog()->isVisible());
    ASSERT_TRUE(WaitForSearch());
    EXPECT_EQ(Rows(), (QStringList{"5 OPEN2 1", "4 OPEN1 1", "4 OPEN1 3"}));
    EXPECT_EQ(pane->HeaderText(), "Find Text:MOVE, Total:3");

    // The current program only.
    EXPECT_EQ(pane->FindAll("MOVE", FindRequest::kCurrentDocument, 0), 1);
    ASSERT_TRUE(WaitForSearch());
    // OPEN2 is the current program.
    EXPECT_EQ(Rows(), (QStringList{"5 OPEN2 1"}));

    // Every program: the unopened ones are read, not opened.
    document->ClearRecords();
    EXPECT_EQ(pane->FindAll("MOVE", FindRequest::kAllControllerDocuments, 0), 1);
    ASSERT_TRUE(WaitForSearch());
    // Only the three unopened programs are read, in store order. Their rows come before those of
    // the open editors.
    EXPECT_EQ(ReadNames(), (std::vector<QString>{"FOO", "BAR", "BAZ"}));
    EXPECT_EQ(Rows(), (QStringList{"2 BAR 1", "2 BAR 3", "3 BAZ 1", "5 OPEN2 1", "4 OPEN1 1",
                                   "4 OPEN1 3"}));
    EXPECT_EQ(pane->HeaderText(), "Find Text:MOVE, Total:6");
    // Reading for FindAll opens no new subwindow; the two editors are still the only ones.
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 2);
}

TEST_F(ZanFindResult, ARestartedFindAllDropsTheOldRun) {
    // Long enough that the first run is still searching when it is replaced.
    QString text;
    for (int line = 0; line < 20000; ++line)
        text += QStringLiteral("MOVE P%1\n").arg(line);
    ASSERT_NE(Open("OPEN1"), nullptr);
    Control("OPEN1")->SetProgramText(text + "DELAY 1");
    EXPECT_EQ(pane->FindAll("MOVE", FindRequest::kCurrentDocument, 0), 1);
    EXPECT_EQ(pane->FindAll("DELAY", FindRequest::kCurrentDocument, 0), 1);
    ASSERT_TRUE(WaitForSearch());
    // Nothing of the first run arrives afterwards either.
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), (QStringList{"4 OPEN1 20001"}));
    EXPECT_EQ(pane->HeaderText(), "Find Text:DELAY, Total:1");
}

TEST_F(ZanFindResult, CancelEndsFindAllWithoutItsTotal) {
    ASSERT_NE(Open("OPEN1"), nullptr);
    ASSERT_EQ(pane->FindAll("MOVE", FindRequest::kCurrentDocument, 0), 1);
    ASSERT_NE(pane->WaitDialog(), nullptr);
    pane->WaitDialog()->CancelButton()->click();
    // Searching stops as soon as Cancel is clicked.
    EXPECT_FALSE(pane->IsSearching());
    QCoreApplication::processEvents();
    // The header still appears after events are processed, with a total of 0 and no rows.
    EXPECT_EQ(pane->HeaderText(), "Find Text:MOVE, Total:0");
    EXPECT_TRUE(Rows().isEmpty());

    // Nothing to search: "Not Found".
    window->MdiArea().closeAllSubWindows();
    // No editor is open, so a FindAll of the current program finds nothing to search and shows
    // "Not Found".
    FindRequest request{FindRequest::kFindAll, "MOVE", "", FindRequest::kCurrentDocument, 0};
    platform::SendMessage(pane, common::panel::msg::kFindRequest, 0,
                          reinterpret_cast<platform::LPARAM>(&request));
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Not Found: MOVE");
}

}  // namespace
}  // namespace gui::zan::pane

namespace gui::zan::pane {
namespace {

// The controller window's own panes: the find form of its find pane reaches
// its find-result pane, and the function selector its program editors.
TEST(ZanFindPanes, TheControllerWindowWiresTheFindPanes) {
    testgui::ScopedUiServices ui;
    const auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    document->SetConnected(true);
    // Robots 1 and 2.
    document->Script(0x37, {.reply = "1"});
    document->Script(0x37, {.reply = "2"});
    testgui::TreeWindow window(document);
    // LoadFrame builds the window's own panes, which are looked up below.
    ASSERT_TRUE(window.LoadFrame());
    auto* result = dynamic_cast<CZanFindResultPane*>(
        window.PaneOf(common::frame::CTargetFrame::kFindResultPane));
    ASSERT_NE(result, nullptr);
    auto* findPane = dynamic_cast<common::panel::CFindPane*>(
        window.PaneOf(common::frame::CTargetFrame::kFindPane));
    ASSERT_NE(findPane, nullptr);
    auto* form = qobject_cast<common::view::CFindFormView*>(findPane->Form());
    ASSERT_NE(form, nullptr);
    auto* selector = dynamic_cast<common::panel::CFunctionSelectorPane*>(
        window.PaneOf(common::frame::CTargetFrame::kFunctionSelectorPane));
    ASSERT_NE(selector, nullptr);
    EXPECT_NE(qobject_cast<common::panel::CFunctionSelectorFormView*>(selector->Form()), nullptr);

    // A program window: Find All from the form lists its lines.
    auto* child = new common::frame::CTargetPgmEditFrame(&window);
    ASSERT_TRUE(child->Create());
    child->SetView(new StubProgramView(7, "MAIN", "MOVE P1\nMOVE P2"));
    window.AddChildFrame(child);
    form->Ui().findBox->setEditText("MOVE");
    // Starting from the find form, the request reaches the result pane and lists both lines of
    // MAIN.
    form->Request(FindRequest::kFindAll);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !result->IsSearching(); }));
    EXPECT_EQ(result->RowCount(), 2);
    EXPECT_EQ(result->HeaderText(), "Find Text:MOVE, Total:2");
    // A successful Find All shows no message box.
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::pane
