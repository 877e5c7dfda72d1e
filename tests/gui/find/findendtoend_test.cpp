// The find-result pane through the real core to the fake controller over a
// pseudo-terminal: the programs it reads for a search of every program of the
// controller, and what it lists and opens from them.

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/list/findresultlistctrl.h"
#include "gui/zan/pane/zanfindresultpane.h"
#include "tests/gui/find/stubprogramview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using common::panel::FindRequest;
using common::tree::TreeView;

// Runs the find-result pane against the real core and the fake controller, with a program view
// factory that serves programs from the data manager.
class FindEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake, "Line1");
        ASSERT_NE(document, nullptr);
        // Lines the fake received while connecting are counted here, so Sent() shows only the
        // lines a test caused.
        probeLines = fake.lines().size();
        // The editor shows the program as the controller sent it.
        common::tree::TreeViewFactoryOf(TreeView::kProgram) =
            [this](common::frame::IFDataHost&, const QString& caption) -> QWidget* {
            // The view is built from the programs the data manager holds. Only a program whose
            // name equals the caption gets a view; otherwise the factory returns nullptr.
            core::CPgms programs;
            document->DataManager()->GetPgms(programs);
            for (const auto& [number, program] : programs) {
                if (program.name == caption)
                    return new testgui::StubProgramView(number, program.name, program.text);
            }
            return nullptr;
        };
        // The directory reply is queued before the window is built, and it lists FOO and BAR.
        fake.Expect("@!READ DIR", "1,,,100,10,m,,FOO\r2,,,50,5,,,BAR\r\rEND\r");
        window = std::make_unique<testgui::TreeWindow>(document);
        window->Install();
        pane = new CZanFindResultPane("Find Result", window.get());
        window->InstallPane(common::frame::CTargetFrame::kFindResultPane, pane);
        window->show();
    }
    void TearDown() override {
        // The factory captures `this`, so it is cleared before the fixture goes away. The window
        // is destroyed before the document is disconnected.
        common::tree::TreeViewFactoryOf(TreeView::kProgram) = nullptr;
        window.reset();
        if (document)
            document->Disconnect();
    }
    QList<QByteArray> Sent() const { return fake.lines().mid(probeLines); }
    void ExpectPrograms() {
        fake.Expect("@!READ <FOO>", "NAME=FOO\rMOVE P1\rDELAY 100\rMOVE P2,MOVE P3\r\rEND\r");
        fake.Expect("@!READ <BAR>", "NAME=BAR\rHALT\r\rEND\r");
    }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<testgui::TreeWindow> window;
    CZanFindResultPane* pane = nullptr;
    int probeLines = 0;
};

TEST_F(FindEndToEnd, FindAllReadsEveryProgramAndListsItsLines) {
    ExpectPrograms();
    // The search runs on after FindAll returns 1, so the test waits until IsSearching turns false.
    ASSERT_EQ(pane->FindAll("MOVE", FindRequest::kAllControllerDocuments, 0), 1);
    ASSERT_TRUE(testsupport::WaitUntil([this] { return !pane->IsSearching(); }));
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ DIR", "@!READ <FOO>", "@!READ <BAR>"}));
    ASSERT_EQ(pane->RowCount(), 2);
    EXPECT_EQ(pane->List()->GetItemText(0, 1), "FOO");
    EXPECT_EQ(pane->List()->GetItemText(0, 2), "1");
    EXPECT_EQ(pane->List()->GetItemText(1, 2), "3");
    EXPECT_EQ(pane->HeaderText(), "Find Text:MOVE, Total:2");
    // Read, not opened.
    EXPECT_TRUE(window->MdiArea().subWindowList().isEmpty());
}

TEST_F(FindEndToEnd, FindOpensTheFirstProgramHoldingTheText) {
    ExpectPrograms();
    // Opening reads it again.
    fake.Expect("@!READ <BAR>", "NAME=BAR\rHALT\r\rEND\r");
    ASSERT_EQ(pane->Find("HALT", FindRequest::kAllControllerDocuments, 0), 1);
    EXPECT_EQ(Sent(),
              (QList<QByteArray>{"@!READ DIR", "@!READ <FOO>", "@!READ <BAR>", "@!READ <BAR>"}));
    QMdiSubWindow* opened = window->MdiArea().currentSubWindow();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "BAR");
    // The opened subwindow is the program edit frame. Its active view is the stub the factory
    // built, and that view has the match selected.
    auto* view = dynamic_cast<testgui::StubProgramView*>(
        qobject_cast<common::frame::CTargetPgmEditFrame*>(opened)->ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Control()->selectedText(), "HALT");
    // No message box was shown, so there was no "Not Found".
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::pane
