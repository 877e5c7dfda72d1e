// Breakpoints as the user works them: set in the program window with F9,
// listed in the breakpoint pane and sent; moved with their line by an edit
// and sent again at its save; deleted from the pane, which takes the
// editor's marker and the controller's breakpoint with it.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/list/breakpointlistctrl.h"
#include "gui/common/view/pgmeditview.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using gui::zan::pane::CZanBreakpointPane;
using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

// The lines (1-based) holding a breakpoint marker (one that waits for the
// program's save too).
QList<int> MarkedLines(const CQvnPgmEditCtrl* edit) {
    const unsigned mask = (1u << CQvnPgmEditCtrl::kMarkerBreakpoint) |
                          (1u << CQvnPgmEditCtrl::kMarkerBreakpointStale);
    QList<int> lines;
    for (int line = 0; line < edit->lines(); ++line) {
        if (edit->markersAtLine(line) & mask)
            lines << line + 1;
    }
    return lines;
}

// The pane's rows as "program:line".
QStringList Rows(const CZanBreakpointPane* pane) {
    QStringList rows;
    for (int row = 0; row < pane->RowCount(); ++row)
        rows << pane->List()->GetItemText(row, 2) + u':' + pane->List()->GetItemText(row, 3);
    return rows;
}

// Line1 with MAIN open in its program window and the breakpoint pane open;
// no task runs.
class Breakpoints : public ::testing::Test {
protected:
    void SetUp() override {
        op::ExpectWindowPolling(fake);
        fake.Expect({.expect = "@?TASKS", .reply = "0\rOK\r", .repeat = true});
        ASSERT_TRUE(journey.Start());
        window = op::OpenLine1(journey);
        ASSERT_TRUE(window);
        auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
        auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
        fake.Expect("@!READ <MAIN>", "NAME=MAIN\rA=1\rB=2\rC=3\rD=4\rHALT\r\rEND\r");
        testsupport::DoubleClick(tree, testsupport::FindItem(tree, "MAIN"));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
        auto* frame =
            qobject_cast<gui::common::frame::CTargetPgmEditFrame*>(area->subWindowList()[0]);
        auto* view =
            frame ? dynamic_cast<gui::common::view::CPgmEditView*>(frame->ActiveView()) : nullptr;
        ASSERT_TRUE(view);
        edit = view->GetEditCtrl();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return edit->text().startsWith("A=1"); }));
        pane = op::OpenPane<CZanBreakpointPane>(window, gui::common::frame::caption::kBreakPoint,
                                                gui::common::frame::CTargetFrame::kBreakpointPane);
        ASSERT_TRUE(pane);
    }

    // F9 on line 3, which the controller takes.
    void SetOnLineThree() {
        fake.Expect("@BREAK <MAIN>(3),1", "OK\r");
        testsupport::Click(edit->viewport());
        testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
        testsupport::Key(Qt::Key_Down, Qt::NoModifier, edit);
        testsupport::Key(Qt::Key_Down, Qt::NoModifier, edit);
        testsupport::Key(Qt::Key_F9, Qt::NoModifier, edit);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->RowCount() == 1; }));
    }

    // A line typed at the top, which moves the breakpoint to line 4.
    void TypeALineAbove() {
        testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
        testsupport::Type("Z=0", edit);
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    }

    // Save from the window's toolbar; the program is written, the directory
    // read again, the breakpoints cleared and `resent` sent.
    void Save(const QList<QByteArray>& resent) {
        fake.Expect("@WRITE PGM", "READY\r");
        for (const char* line : {"NAME=MAIN", "PGN=1", "Z=0", "A=1", "B=2", "C=3", "D=4", "HALT"})
            fake.Expect(line, "");
        fake.Expect("", "OK\r");
        fake.Expect("@!READ DIR", kMain + "\rEND\r");
        fake.Expect("@BREAK <MAIN>(0),0", "OK\r");
        for (const QByteArray& line : resent)
            fake.Expect(line, "OK\r");
        QAction* save = window->Commands().Action(gui::common::frame::cmd::kSave);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return save->isEnabled(); }));
        const qsizetype from = fake.lines().size();
        ASSERT_TRUE(testsupport::ClickToolButton(window, save));
        ASSERT_TRUE(
            op::WaitForLine(fake, resent.isEmpty() ? "@BREAK <MAIN>(0),0" : resent.last(), from));
    }

    // Delete on the pane's only row.
    void DeleteFromThePane() {
        testsupport::Click(pane->List(), pane->List()->model()->index(0, 1));
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return op::PaneTool(pane, QStringLiteral("Delete"))->isEnabled(); }));
        ASSERT_TRUE(op::ClickPaneTool(pane, QStringLiteral("Delete")));
    }

    Journey journey;
    FakeController& fake = journey.AddEthernetController("Line1", kMain);
    op::CZanTargetFrame* window = nullptr;
    CQvnPgmEditCtrl* edit = nullptr;
    CZanBreakpointPane* pane = nullptr;
};

TEST_F(Breakpoints, SetInTheEditorListedSentMovedBySaveAndDeletedFromThePane) {
    qsizetype before = fake.lines().size();
    SetOnLineThree();
    EXPECT_EQ(Rows(pane).join(u',').toStdString(), "MAIN:3");
    EXPECT_EQ(MarkedLines(edit), QList<int>{3});
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@BREAK <MAIN>(3),1");

    // A line typed above it moves it to line 4; the save writes the program
    // and sends the breakpoints again.
    TypeALineAbove();
    EXPECT_EQ(MarkedLines(edit), QList<int>{4});
    before = fake.lines().size();
    Save({"@BREAK <MAIN>(4),1"});
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})),
              "@WRITE PGM|NAME=MAIN|PGN=1|Z=0|A=1|B=2|C=3|D=4|HALT||@!READ DIR|"
              "@BREAK <MAIN>(0),0|@BREAK <MAIN>(4),1");
    EXPECT_EQ(Rows(pane).join(u',').toStdString(), "MAIN:4");
    EXPECT_EQ(MarkedLines(edit), QList<int>{4});

    // Deleted from the pane: the controller's breakpoint and the marker go.
    before = fake.lines().size();
    fake.Expect("@BREAK <MAIN>(4),0", "OK\r");
    DeleteFromThePane();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->RowCount() == 0; }));
    EXPECT_EQ(MarkedLines(edit), QList<int>{});
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@BREAK <MAIN>(4),0");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_F(Breakpoints,
       OneDeletedFromThePaneAfterUnsavedEditsMovedItIsClearedWhereTheControllerHoldsIt) {
    SetOnLineThree();
    // A line typed above it, not saved: the controller still holds line 3.
    TypeALineAbove();
    ASSERT_EQ(Rows(pane).join(u',').toStdString(), "MAIN:4");

    const qsizetype before = fake.lines().size();
    DeleteFromThePane();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return MarkedLines(edit).isEmpty(); }));
    // Nothing is sent yet: the pane keeps the controller's line until the
    // program goes out.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "");
    EXPECT_EQ(Rows(pane).join(u',').toStdString(), "MAIN:3");

    const qsizetype saved = fake.lines().size();
    Save({});
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->RowCount() == 0; }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, saved, {"@?"})),
              "@WRITE PGM|NAME=MAIN|PGN=1|Z=0|A=1|B=2|C=3|D=4|HALT||@!READ DIR|@BREAK <MAIN>(0),0");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The breakpoint pane whole in each language, with a breakpoint listed.
class BreakpointPaneLayout : public ::testing::TestWithParam<int> {};

TEST_P(BreakpointPaneLayout, TheBreakpointPaneShowsItsTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(
        "Line1", kMain, [](FakeController& f) { f.Expect("@!READ DBP", "0,PG1,3\r\rEND\r"); });
    op::ExpectWindowPolling(fake);
    fake.Expect({.expect = "@?PGM$(1)", .reply = "MAIN\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* pane =
        op::OpenPane<CZanBreakpointPane>(window, gui::common::frame::caption::kBreakPoint,
                                         gui::common::frame::CTargetFrame::kBreakpointPane);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->RowCount() == 1; }));
    EXPECT_EQ(Rows(pane).join(u',').toStdString(), "MAIN:3");
    EXPECT_EQ(testsupport::LayoutFaults(pane).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, BreakpointPaneLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
