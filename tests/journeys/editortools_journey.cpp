// The program editor's tools as the user reaches them: the syntax check
// from the program window's tool bar with its findings, a double-click on
// one that goes to its line, the count of a check with exactly as many
// findings as the pane lists, and Go to line from the editor's context menu.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/list/customlistctrl.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "gui/common/view/pgmeditview.h"
#include "tests/support/journey.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QToolBar>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using gui::common::frame::CTargetPgmEditFrame;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::SentSince;
using testsupport::program::ClickProgramButton;
using testsupport::program::ExpectProgramWindowPolling;
using testsupport::program::OpenMain;
using testsupport::program::ProgramWindow;
namespace pgmcmd = gui::common::view::pgmcmd;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

gui::common::panel::CSyntaxCheckPane* SyntaxPane(const ProgramWindow& program) {
    return program.window->findChild<gui::common::panel::CSyntaxCheckPane*>();
}

// What a syntax check of MAIN reads from the controller besides the
// program: COMMON (empty), the point names and the I/O names of the four
// kinds.
void ExpectSyntaxCheckReads(FakeController& fake) {
    fake.Expect("@!READ <COMMON>", "NAME=COMMON\r\rEND\r");
    fake.Expect("@!READ PNM", "BEGIN\r\rEND\r");
    for (const char* kind : {"DINM", "DONM", "SINM", "SONM"})
        fake.Expect(QByteArray("@!READ ") + kind + "()", "\r\rEND\r");
}

const char kSyntaxCheckReads[] =
    "@!READ <COMMON>|@!READ PNM|@!READ DINM()|@!READ DONM()|@!READ SINM()|@!READ SONM()";

// `count` lines, each one syntax error.
QByteArray FaultyLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "A=\r";
    return lines;
}

TEST(EditorTools, TheSyntaxCheckListsTheFindingsAndADoubleClickGoesToTheLine) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, "A=1\rB=\rC=3\rD=\rHALT\r");
    ASSERT_TRUE(program.edit);

    ExpectSyntaxCheckReads(fake);
    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(ClickProgramButton(program, pgmcmd::kSyntaxCheck));
    gui::common::panel::CSyntaxCheckPane* pane = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        pane = SyntaxPane(program);
        return pane && pane->isVisible() && pane->HeaderText() == "Total Error : 2";
    })) << (pane ? pane->HeaderText().toStdString() : "no pane");
    EXPECT_EQ(SentSince(fake, before), kSyntaxCheckReads);
    auto* list = pane->findChild<gui::common::list::CCustomListCtrl*>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), "Program[1:MAIN]");
    EXPECT_EQ(list->GetItemText(0, 1), "2");
    EXPECT_EQ(list->GetItemText(1, 1), "4");
    EXPECT_EQ(testsupport::LayoutFaults(program.window), QStringList{});

    testsupport::DoubleClick(list, list->model()->index(1, 0));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        int line = -1;
        int index = -1;
        program.edit->getCursorPosition(&line, &index);
        return line == 3;
    }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

int CaretLine(const CQvnPgmEditCtrl* edit) {
    int line = -1;
    int index = -1;
    edit->getCursorPosition(&line, &index);
    return line;
}

// Go to line from the editor's context menu, a bookmark set and found again
// with the keys, and a typed line undone and redone: nothing of it reaches
// the controller.
TEST(EditorTools, GoToLineBookmarksAndUndoRedoWorkFromTheKeysAndTheContextMenu) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, "A=1\rB=2\rC=3\rD=4\rHALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    const qsizetype before = fake.lines().size();
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
    ASSERT_EQ(CaretLine(edit), 0);

    QStringList layout{QStringLiteral("<not driven>")};
    journey.Boxes().Drive(QStringLiteral("Go To"), [&](QDialog& dialog) {
        layout = testsupport::LayoutFaults(&dialog);
        auto* line = dialog.findChild<QLineEdit*>();
        QAbstractButton* ok = testsupport::FindButton(&dialog, QStringLiteral("OK"));
        if (!line || !ok) {
            ADD_FAILURE() << "no line field or OK button";
            dialog.reject();
            return;
        }
        testsupport::Click(line);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, line);
        testsupport::Type(QStringLiteral("4"), line);
        testsupport::Click(ok);
    });
    ASSERT_TRUE(
        testsupport::ContextMenu(edit->viewport(), QPoint(40, 5), QStringLiteral("Go to line...")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(layout, QStringList{});
    EXPECT_EQ(CaretLine(edit), 3);

    // A bookmark on line 4; from the top, F2 finds it.
    testsupport::Key(Qt::Key_F2, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
    ASSERT_EQ(CaretLine(edit), 0);
    testsupport::Key(Qt::Key_F2, Qt::NoModifier, edit);
    EXPECT_EQ(CaretLine(edit), 3);

    // A line typed at the end, undone, redone.
    const QString text = edit->text();
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Type(QStringLiteral("E=5"), edit);
    const QString typed = edit->text();
    ASSERT_TRUE(typed.endsWith(QStringLiteral("E=5"))) << typed.toStdString();
    for (int i = 0; i < 10 && edit->text() != text; ++i)
        testsupport::Key(Qt::Key_Z, Qt::ControlModifier, edit);
    EXPECT_EQ(edit->text(), text);
    for (int i = 0; i < 10 && edit->text() != typed; ++i)
        testsupport::Key(Qt::Key_Y, Qt::ControlModifier, edit);
    EXPECT_EQ(edit->text(), typed);
    EXPECT_EQ(SentSince(fake, before), "");
    EXPECT_EQ(journey.Boxes().All().size(), 1u);
    // The typed line is still unsaved when the program closes.
    journey.ExpectAtClose(QStringLiteral("Data has been changed."), QMessageBox::No);
}

// The pane lists at most 100 findings: exactly 100 are all of them, more
// interrupt the check.
struct FindingCase {
    int faults;
    const char* header;
};

std::string NameOf(const FindingCase& c) {
    return "Faults" + std::to_string(c.faults);
}
void PrintTo(const FindingCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class SyntaxCheckCount : public ::testing::TestWithParam<FindingCase> {};

TEST_P(SyntaxCheckCount, TheHeaderSaysInterruptedOnlyWhenThereWereMore) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, FaultyLines(GetParam().faults));
    ASSERT_TRUE(program.edit);
    ExpectSyntaxCheckReads(fake);
    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(ClickProgramButton(program, pgmcmd::kSyntaxCheck));
    gui::common::panel::CSyntaxCheckPane* pane = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        pane = SyntaxPane(program);
        return pane && pane->isVisible() &&
               pane->findChild<gui::common::list::CCustomListCtrl*>()->rowCount() > 0;
    }));
    EXPECT_EQ(SentSince(fake, before), kSyntaxCheckReads);
    EXPECT_EQ(pane->HeaderText().toStdString(), GetParam().header);
    EXPECT_EQ(pane->findChild<gui::common::list::CCustomListCtrl*>()->rowCount(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, SyntaxCheckCount,
    ::testing::Values(
        FindingCase{100, "Total Error : 100"},
        FindingCase{101, "Number of errors has exceeded 100. Syntax check has been interrupted."}),
    [](const auto& info) { return NameOf(info.param); });

}  // namespace
