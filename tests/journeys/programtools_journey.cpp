// The program editor's writing tools as the user reaches them: find and
// replace in one program and in every program of the controller with the
// find result pane, the completion list and syntax tips while typing, the
// function selector inserting a statement, auto indent with the closing
// statement, a new program saved under a name and a program renamed in the
// window tree, and the print preview of a program.

#include "gui/common/edit/pgmtipwindow.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/edit/qvnpgmintellisensewnd.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/list/findresultlistctrl.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/functionselector/functionselectorpane.h"
#include "gui/common/view/pgmeditview.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using gui::common::frame::CTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::SentSince;
using testsupport::TypeInto;
using testsupport::program::ClickProgramButton;
using testsupport::program::ExpectProgramWindowPolling;
using testsupport::program::ExpectProgramWrite;
using testsupport::program::OpenControllerAndProgram;
using testsupport::program::ProgramWindow;
using testsupport::program::ProgramWritten;
namespace pgmcmd = gui::common::view::pgmcmd;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";
const QByteArray kMainAndSub = "1,,,100,10,m,,MAIN\r2,,,100,10,,,SUB\r";

// A check box clicked on its mark, as a user clicks it.
void ClickCheck(QAbstractButton* box) {
    testsupport::Click(box, QPoint(box->height() / 2, box->height() / 2));
}

// Whether a tool of a pane's tool bar shows checked.
bool ToolChecked(const QWidget* pane, const char* text) {
    const QString shown = QCoreApplication::translate("CQvnDockablePane", text);
    for (const QToolBar* bar : pane->findChildren<QToolBar*>()) {
        for (const QAction* action : bar->actions()) {
            if (action->text() == shown)
                return action->isChecked();
        }
    }
    ADD_FAILURE() << "no tool " << text;
    return false;
}

// The find pane opened from the program window's tool bar, its replace
// controls shown from the pane's own tool bar.
struct FindForm {
    QDockWidget* pane = nullptr;
    QComboBox* findBox = nullptr;
    QComboBox* replaceBox = nullptr;
    QComboBox* scope = nullptr;
    QCheckBox* wholeWord = nullptr;
    QPushButton* find = nullptr;
    QPushButton* findAll = nullptr;
    QPushButton* replace = nullptr;
    QPushButton* replaceAll = nullptr;
};

FindForm OpenFindAndReplace(const ProgramWindow& program) {
    FindForm form;
    if (!ClickProgramButton(program, gui::common::view::kFind))
        return form;
    form.pane = program.window->PaneOf(CTargetFrame::kFindPane);
    if (!form.pane || !testsupport::WaitUntil([&] { return form.pane->isVisible(); })) {
        ADD_FAILURE() << "the find pane did not show";
        return {};
    }
    // The pane's tools act as soon as it shows.
    const QString replaceTool = QCoreApplication::translate("CQvnDockablePane", "Replace");
    if (!testsupport::operation::ClickPaneTool(form.pane, replaceTool)) {
        ADD_FAILURE() << "no Replace in the find pane's tool bar, or not enabled";
        return {};
    }
    EXPECT_TRUE(ToolChecked(form.pane, "Replace"));
    EXPECT_FALSE(ToolChecked(form.pane, "Find"));
    form.findBox = form.pane->findChild<QComboBox*>("findBox");
    form.replaceBox = form.pane->findChild<QComboBox*>("replaceBox");
    form.scope = form.pane->findChild<QComboBox*>("scopeList");
    form.wholeWord = form.pane->findChild<QCheckBox*>("wholeWord");
    form.find = form.pane->findChild<QPushButton*>("find");
    form.findAll = form.pane->findChild<QPushButton*>("findAll");
    form.replace = form.pane->findChild<QPushButton*>("replace");
    form.replaceAll = form.pane->findChild<QPushButton*>("replaceAll");
    if (!form.replaceBox || !testsupport::WaitUntil([&] { return form.replaceBox->isVisible(); })) {
        ADD_FAILURE() << "the replace box did not show";
        return {};
    }
    return form;
}

gui::common::panel::CFindResultPane* ResultPane(const ProgramWindow& program) {
    return qobject_cast<gui::common::panel::CFindResultPane*>(
        program.window->PaneOf(CTargetFrame::kFindResultPane));
}

// The rows of the find result pane, "number,name,line" each.
QStringList ResultRows(const gui::common::panel::CFindResultPane* pane) {
    QStringList rows;
    const auto* list = pane->List();
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->GetItemText(row, 0) + "," + list->GetItemText(row, 1) + "," +
                    list->GetItemText(row, 2);
    return rows;
}

// The controller window's Save on the active program window.
bool Save(const ProgramWindow& program) {
    QAction* action = program.window->Commands().Action(gui::common::frame::cmd::kSave);
    if (!action || !testsupport::WaitUntil([action] { return action->isEnabled(); }))
        return false;
    return testsupport::ClickToolButton(program.window, action);
}

bool SavedOnce(const FakeController& fake, qsizetype from, const ProgramWindow& program) {
    return fake.lines().mid(from).contains("@!READ DIR") &&
           !program.frame->windowTitle().endsWith(" *");
}

// Find and Replace in MAIN, word by word: the first Replace finds, the
// second replaces that match, All Replace the rest; HALT keeps its A. All
// Find lists the three lines; what is saved is what the editor shows.
TEST(FindAndReplace, InOneProgramReplacesWholeWordsListsThemAndSavesThem) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program =
        OpenControllerAndProgram(journey, fake, "MAIN", "A=1\rB=A+1\rPRINT A\rHALT\r");
    ASSERT_TRUE(program.edit);
    const qsizetype before = fake.lines().size();
    const FindForm form = OpenFindAndReplace(program);
    ASSERT_TRUE(form.replaceAll);
    EXPECT_EQ(testsupport::FaultsOf(form.pane), "");
    EXPECT_FALSE(form.replace->isEnabled());

    TypeInto(form.findBox, "A");
    TypeInto(form.replaceBox, "CNT");
    ClickCheck(form.wholeWord);
    ASSERT_TRUE(form.wholeWord->isChecked());
    testsupport::Click(form.replace);
    EXPECT_EQ(program.edit->selectedText(), "A");
    EXPECT_EQ(program.edit->text(), "A=1\nB=A+1\nPRINT A\nHALT");
    testsupport::Click(form.replace);
    EXPECT_EQ(program.edit->text(), "CNT=1\nB=A+1\nPRINT A\nHALT");
    testsupport::Click(form.replaceAll);
    EXPECT_EQ(program.edit->text(), "CNT=1\nB=CNT+1\nPRINT CNT\nHALT");

    // All Find: one row a line, in the pane's header the total.
    TypeInto(form.findBox, "CNT");
    testsupport::Click(form.findAll);
    gui::common::panel::CFindResultPane* results = ResultPane(program);
    ASSERT_TRUE(results);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return results->isVisible() && results->HeaderText() == "Find Text:CNT, Total:3";
    })) << results->HeaderText().toStdString();
    EXPECT_EQ(ResultRows(results), (QStringList{"1,MAIN,1", "1,MAIN,2", "1,MAIN,3"}));
    EXPECT_EQ(testsupport::FaultsOf(program.window), "");

    // A text found nowhere is said so.
    journey.Boxes().Answer("Not Found: ZZZ", QMessageBox::Ok);
    TypeInto(form.findBox, "ZZZ");
    testsupport::Click(form.find);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(SentSince(fake, before), "");

    ExpectProgramWrite(fake, "MAIN", 1, {"CNT=1", "B=CNT+1", "PRINT CNT", "HALT"}, kMain);
    const qsizetype save = fake.lines().size();
    ASSERT_TRUE(Save(program));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return SavedOnce(fake, save, program); }));
    EXPECT_EQ(ProgramWritten(fake, save),
              (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "PGN=1", "CNT=1", "B=CNT+1",
                                 "PRINT CNT", "HALT", ""}));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"Not Found: ZZZ"});
}

// Over every program of the controller: All Find reads SUB, which no
// editor shows, and lists it with MAIN; All Replace opens SUB in its editor
// with the text replaced, and each program is saved with its own lines.
TEST(FindAndReplace, InAllProgramsReadsTheClosedOnesAndReplacesInEach) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMainAndSub, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program =
        OpenControllerAndProgram(journey, fake, "MAIN", "A=1\rCALL *SUB\rHALT\r");
    ASSERT_TRUE(program.edit);
    const FindForm form = OpenFindAndReplace(program);
    ASSERT_TRUE(form.replaceAll);
    testsupport::operation::Choose(form.scope, 2);
    ASSERT_EQ(form.scope->currentIndex(), 2);
    TypeInto(form.findBox, "A");
    ClickCheck(form.wholeWord);
    // One Find over every program has no place to go on from.
    EXPECT_FALSE(form.find->isEnabled());
    EXPECT_TRUE(form.findAll->isEnabled());

    fake.Expect("@!READ <SUB>", "NAME=SUB\rA=5\rPRINT A\rHALT\r\rEND\r");
    qsizetype before = fake.lines().size();
    testsupport::Click(form.findAll);
    gui::common::panel::CFindResultPane* results = ResultPane(program);
    ASSERT_TRUE(results);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return results->HeaderText() == "Find Text:A, Total:3";
    })) << results->HeaderText().toStdString();
    EXPECT_EQ(ResultRows(results), (QStringList{"2,SUB,1", "2,SUB,2", "1,MAIN,1"}));
    EXPECT_EQ(SentSince(fake, before), "@!READ <SUB>");

    // Read to be searched, and read again by the window it opens in.
    for (int read = 0; read < 2; ++read)
        fake.Expect("@!READ <SUB>", "NAME=SUB\rA=5\rPRINT A\rHALT\r\rEND\r");
    before = fake.lines().size();
    TypeInto(form.replaceBox, "CNT");
    testsupport::Click(form.replaceAll);
    auto* area = testsupport::Find<QMdiArea>(program.window, "DataWindows");
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 2; }));
    EXPECT_EQ(SentSince(fake, before), "@!READ <SUB>|@!READ <SUB>");
    const ProgramWindow sub =
        testsupport::program::ProgramWindowOf(program.window, area->subWindowList().value(1));
    ASSERT_TRUE(sub.edit);
    EXPECT_EQ(sub.edit->text(), "CNT=5\nPRINT CNT\nHALT");
    EXPECT_EQ(program.edit->text(), "CNT=1\nCALL *SUB\nHALT");
    EXPECT_EQ(testsupport::FaultsOf(sub.frame), "");

    for (const ProgramWindow& each : {program, sub}) {
        const bool isSub = each.frame == sub.frame;
        // The user clicks into the program to save.
        testsupport::Activate(program.window);
        testsupport::Click(each.edit->viewport());
        ASSERT_TRUE(testsupport::WaitUntil([&] { return area->activeSubWindow() == each.frame; }));
        const QList<QByteArray> lines = isSub ? QList<QByteArray>{"CNT=5", "PRINT CNT", "HALT"}
                                              : QList<QByteArray>{"CNT=1", "CALL *SUB", "HALT"};
        ExpectProgramWrite(fake, isSub ? "SUB" : "MAIN", isSub ? 2 : 1, lines, kMainAndSub);
        const qsizetype save = fake.lines().size();
        ASSERT_TRUE(Save(each));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return SavedOnce(fake, save, each); }));
        QList<QByteArray> expected{"@WRITE PGM", isSub ? "NAME=SUB" : "NAME=MAIN",
                                   isSub ? "PGN=2" : "PGN=1"};
        expected << lines << "";
        EXPECT_EQ(ProgramWritten(fake, save), expected);
    }
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// ---- typing

gui::common::edit::CQvnPgmIntelliSenseWnd* OpenPopup(const CQvnPgmEditCtrl* edit) {
    gui::common::edit::CQvnPgmIntelliSenseWnd* popup = edit->IntelliSenseWnd();
    return popup && popup->isVisible() ? popup : nullptr;
}

// The words the popup lists, in its order.
QStringList PopupWords(const CQvnPgmEditCtrl* edit) {
    QStringList words;
    if (auto* popup = OpenPopup(edit)) {
        for (int row = 0; row < popup->List()->count(); ++row)
            words << popup->List()->item(row)->text();
    }
    return words;
}

QString SelectedWord(const CQvnPgmEditCtrl* edit) {
    auto* popup = OpenPopup(edit);
    if (!popup || popup->List()->SelectedRow() < 0)
        return {};
    return popup->List()->item(popup->List()->SelectedRow())->text();
}

QString PopupTip(const CQvnPgmEditCtrl* edit) {
    auto* popup = OpenPopup(edit);
    auto* tip = popup ? popup->List()->TipWindow() : nullptr;
    return tip && tip->isVisible() ? tip->ShownText() : QString();
}

const QString kMoveP = "MOVE[<robot number>] P,<point expression>[,<option>...]";

// A letter at a statement's start opens the words of that letter; typing on
// narrows them to the statement, Tab writes it; a comma after it opens its
// options with its syntax beside them; Space after a statement shows its
// syntax below the line. What is saved is what was typed.
TEST(ProgramTyping, CompletionListsAndSyntaxTipsFollowWhatIsTyped) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(journey, fake, "MAIN", "HALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Key(Qt::Key_Up, Qt::NoModifier, edit);
    const qsizetype before = fake.lines().size();

    testsupport::Type("M", edit);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return OpenPopup(edit) != nullptr; }));
    EXPECT_EQ(PopupWords(edit),
              (QStringList{"MCHREF", "MID$", "MO", "MOTOR", "MOTOR OFF", "MOTOR ON", "MOTOR PWR",
                           "MOVE C", "MOVE L", "MOVE P", "MOVEI P", "MOVET P"}));
    EXPECT_EQ(SelectedWord(edit), "MCHREF");
    EXPECT_EQ(testsupport::FaultsOf(OpenPopup(edit)), "");
    testsupport::Type("OVE P", edit);
    EXPECT_EQ(SelectedWord(edit), "MOVE P");
    EXPECT_EQ(PopupTip(edit), kMoveP);
    testsupport::Key(Qt::Key_Tab, Qt::NoModifier, edit);
    EXPECT_FALSE(OpenPopup(edit));
    EXPECT_EQ(edit->text(), "MOVE P\nHALT");

    testsupport::Type(",", edit);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return OpenPopup(edit) != nullptr; }));
    const QStringList options = PopupWords(edit);
    EXPECT_TRUE(options.contains("P") && options.contains("S=") && options.contains("DS="))
        << options.join(' ').toStdString();
    EXPECT_EQ(PopupTip(edit), kMoveP);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, edit);
    EXPECT_FALSE(OpenPopup(edit));
    // A letter inside a statement opens nothing.
    testsupport::Type("P1", edit);
    EXPECT_FALSE(OpenPopup(edit));

    // Space after a statement at the line's start: its syntax below.
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Type("MOVE", edit);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, edit);
    testsupport::Key(Qt::Key_Space, Qt::NoModifier, edit);
    ASSERT_TRUE(edit->TipWindow());
    EXPECT_TRUE(edit->TipWindow()->isVisible());
    EXPECT_TRUE(edit->TipWindow()->ShownText().startsWith(kMoveP))
        << edit->TipWindow()->ShownText().toStdString();
    testsupport::Type("L", edit);
    EXPECT_FALSE(edit->TipWindow()->isVisible());
    // A comma after the second word: the options of "MOVE L".
    testsupport::Type(",", edit);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return OpenPopup(edit) != nullptr; }));
    EXPECT_EQ(PopupTip(edit), "MOVE[<robot number>] L,<point expression>[,<option>...]");
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, edit);
    testsupport::Type("P2", edit);
    EXPECT_EQ(edit->text(), "MOVE P,P1\nMOVE L,P2\nHALT");
    EXPECT_EQ(SentSince(fake, before), "");

    ExpectProgramWrite(fake, "MAIN", 1, {"MOVE P,P1", "MOVE L,P2", "HALT"}, kMain);
    const qsizetype save = fake.lines().size();
    ASSERT_TRUE(Save(program));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return SavedOnce(fake, save, program); }));
    EXPECT_EQ(ProgramWritten(fake, save),
              (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "PGN=1", "MOVE P,P1", "MOVE L,P2",
                                 "HALT", ""}));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The pointer resting on the character at `offset` of the program.
void RestOn(CQvnPgmEditCtrl* edit, qsizetype offset) {
    const long position =
        edit->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0UL, long(offset));
    const int x =
        int(edit->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y =
        int(edit->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    testsupport::Hover(
        edit->viewport(),
        QPoint(x + 2, y + int(edit->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT)) / 2));
}

// Where the pointer rests in the program: a variable's value, asked of the
// controller; a statement's syntax; in a comment, nothing (and nothing
// asked).
TEST(ProgramTyping, ThePointerRestingOnAWordShowsItsSyntaxOrItsValue) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program =
        OpenControllerAndProgram(journey, fake, "MAIN", "B=A(3)+1 ' MOVE\rMOVE P,P1\rHALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    testsupport::Click(edit->viewport());
    const QString text = edit->text();
    const auto restOn = [&](qsizetype offset) { RestOn(edit, offset); };

    fake.Expect("@?A(3)", "12\rOK\r");
    restOn(text.indexOf("A(3)") + 1);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return edit->HoverTipText() == "A(3)=12"; }))
        << edit->HoverTipText().toStdString();

    restOn(text.indexOf("\nMOVE") + 2);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return edit->HoverTipText() == kMoveP; }))
        << edit->HoverTipText().toStdString();
    restOn(text.indexOf("' MOVE") + 3);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return edit->HoverTipText().isEmpty(); }))
        << edit->HoverTipText().toStdString();
    EXPECT_EQ(fake.lines().count("@?A(3)"), 1);
}

// The tip the pointer rests on, shown now (none while hidden).
QWidget* ShownHoverTip() {
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (each->inherits("QTipLabel") && each->isVisible())
            return each;
    }
    return nullptr;
}

// What the tips of a statement and of a variable read in the language of
// the interface: the statement's syntax in the language's terms, a
// variable's value as the controller gave it; each shows whole on the
// screen.
class HoverTips : public ::testing::TestWithParam<int> {};

TEST_P(HoverTips, ShowWholeInTheLanguage) {
    struct Expected {
        QString hand;
        QString move;
    };
    const Expected expected = [&]() -> Expected {
        switch (GetParam()) {
            case testsupport::kJapanese:
                return {QStringLiteral(
                            "HAND[<ロボット番号>] H<ハンド定義番号>=<式1>,<式2>,<式3>,<式4>\n"
                            "HAND[<ロボット番号>] H<ハンド定義番号>=<式1>,<式2>,<式3>,<式4>[,R]"),
                        QStringLiteral("MOVE[<ロボット番号>] P,<ポイント式>[,<オプション>...]")};
            case testsupport::kChinese:
                return {
                    QStringLiteral("HAND[<机器人编号>] "
                                   "H<机械手定义编号>=<表达式1>,<表达式2>,<表达式3>,<表达式4>\n"
                                   "HAND[<机器人编号>] "
                                   "H<机械手定义编号>=<表达式1>,<表达式2>,<表达式3>,<表达式4>[,R]"),
                    QStringLiteral("MOVE[<机器人编号>] P,<点表达式>[,<选项>...]")};
            default:
                return {QStringLiteral("HAND[<robot number>] H<hand definition number>=<expression "
                                       "1>,<expression 2>,<expression 3>,<expression 4>\n"
                                       "HAND[<robot number>] H<hand definition number>=<expression "
                                       "1>,<expression 2>,<expression 3>,<expression 4>[,R]"),
                        kMoveP};
        }
    }();
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(
        journey, fake, "MAIN", "HAND H1=1,2,3,4\rMOVE P,P1\rB=A(3)+1\rHALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    testsupport::Click(edit->viewport());
    const QString text = edit->text();
    const auto restOn = [&](qsizetype offset) { RestOn(edit, offset); };
    // The tip shown with `tip`'s text, whole and within the screen.
    const auto shows = [&](const QString& tip) {
        if (!testsupport::WaitUntil([&] {
                const QWidget* shown = ShownHoverTip();
                const auto* label = qobject_cast<const QLabel*>(shown);
                return edit->HoverTipText() == tip && label && label->text() == tip;
            }))
            return "no tip: " + edit->HoverTipText().toStdString();
        const QWidget* shown = ShownHoverTip();
        const QRect screen = shown->screen()->availableGeometry();
        if (!screen.contains(shown->frameGeometry()))
            return std::string("beyond the screen");
        return testsupport::FaultsOf(shown);
    };

    restOn(text.indexOf("HAND") + 1);
    EXPECT_EQ(shows(expected.hand), "");
    restOn(text.indexOf("MOVE") + 1);
    EXPECT_EQ(shows(expected.move), "");
    fake.Expect("@?A(3)", "12\rOK\r");
    restOn(text.indexOf("A(3)") + 1);
    EXPECT_EQ(shows("A(3)=12"), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, HoverTips, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// Enter at the end of a line: the new line's indentation and the closing
// statement written below it, as the program stands.
struct IndentCase {
    const char* program;  // the editor's text before; Enter at the end of the line holding "|"
    const char* after;    // after Enter, "|" at the caret
};

// Types `program` as the user would, each line above the one typed before
// (a line break at a line's start is a plain one), and puts the caret at the
// end of the line marked "|".
void TypeBottomUp(CQvnPgmEditCtrl* edit, const QString& program) {
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Delete, Qt::NoModifier, edit);
    const QStringList lines = program.split(u'\n');
    int marked = 0;
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (i < lines.size() - 1) {
            testsupport::Key(Qt::Key_Home, Qt::NoModifier, edit);
            testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
            testsupport::Key(Qt::Key_Up, Qt::NoModifier, edit);
        }
        QString line = lines[i];
        if (line.endsWith(u'|')) {
            marked = i;
            line.chop(1);
        }
        testsupport::Type(line, edit);
        // The completion list the line's first letter opened.
        testsupport::Key(Qt::Key_Escape, Qt::NoModifier, edit);
    }
    for (int i = 0; i < marked; ++i)
        testsupport::Key(Qt::Key_Down, Qt::NoModifier, edit);
    testsupport::Key(Qt::Key_End, Qt::NoModifier, edit);
}

TEST(ProgramTyping, EnterIndentsOpenedBlocksAndWritesTheirClosingStatement) {
    const IndentCase cases[] = {
        {"FOR I=1 TO 3|\nHALT", "FOR I=1 TO 3\n    |\nNEXT\nHALT"},
        {"SELECT CASE A|", "SELECT CASE A\n    |\nEND SELECT"},
        {"SELECT CASE A\n    CASE 1|\nEND SELECT",
         "SELECT CASE A\n    CASE 1\n        |\nEND SELECT"},
        {"IF A=1 THEN|", "IF A=1 THEN\n    |\nENDIF"},
        {"IF A=1|", "IF A=1\n|"},
        {"'FOR I=1 TO 3|", "'FOR I=1 TO 3\n|"},
        {"REM FOR|", "REM FOR\n|"},
        {"WHILE A<3|\nWEND", "WHILE A<3\n    |\nWEND"},
        {"  SUB *ROUTINE|", "  SUB *ROUTINE\n      |\n  END SUB"},
    };
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(journey, fake, "MAIN", "HALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    testsupport::Click(edit->viewport());
    const qsizetype before = fake.lines().size();
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.program);
        const QString typed = QString::fromLatin1(c.program);
        TypeBottomUp(edit, typed);
        ASSERT_EQ(edit->text(), QString(typed).remove(u'|'));
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
        QString shown = edit->text();
        shown.insert(edit->CaretOffset(), u'|');
        EXPECT_EQ(shown.toStdString(), c.after);
    }
    EXPECT_EQ(SentSince(fake, before), "");
    journey.ExpectAtClose(QStringLiteral("Data has been changed."), QMessageBox::No);
}

// ---- the function selector

struct FunctionSelector {
    QDockWidget* pane = nullptr;
    QComboBox* findBox = nullptr;
    QPushButton* findNext = nullptr;
    QPushButton* insert = nullptr;
};

FunctionSelector OpenFunctionSelector(const ProgramWindow& program) {
    FunctionSelector selector;
    if (!ClickProgramButton(program, pgmcmd::kFunctionSelector))
        return selector;
    QDockWidget* pane = program.window->PaneOf(CTargetFrame::kFunctionSelectorPane);
    if (!pane || !testsupport::WaitUntil([&] { return pane->isVisible(); })) {
        ADD_FAILURE() << "the function selector did not show";
        return selector;
    }
    selector.pane = pane;
    selector.findBox = pane->findChild<QComboBox*>("findBox");
    selector.findNext = pane->findChild<QPushButton*>("findNext");
    selector.insert = pane->findChild<QPushButton*>("insert");
    return selector;
}

// The input fields the chosen form shows: "label=" each.
QStringList FieldLabels(const QDockWidget* pane) {
    QStringList labels;
    const QWidget* fields = pane->findChild<QWidget*>("inputFields");
    for (int row = 0; fields; ++row) {
        auto* edit = fields->findChild<QLineEdit*>(QStringLiteral("field%1").arg(row));
        if (!edit)
            break;
        const QLabel* label = nullptr;
        for (const QLabel* each : fields->findChildren<QLabel*>()) {
            if (each->buddy() == edit)
                label = each;
        }
        labels << (label ? testsupport::ShownText(label->text()) : QString()) + "=" +
                      (edit->isVisible() ? "" : "(hidden)");
    }
    return labels;
}

// Each field clicked and typed into, in order.
void FillFields(const QDockWidget* pane, const QStringList& values) {
    for (int row = 0; row < values.size(); ++row) {
        auto* edit = pane->findChild<QLineEdit*>(QStringLiteral("field%1").arg(row));
        ASSERT_TRUE(edit) << row;
        testsupport::Click(edit);
        testsupport::Type(values[row], edit);
    }
}

// A form found in the tree by its text and one in the list, their fields
// filled and inserted at the caret; a keyword heading inserts nothing; a
// text found nowhere is said so. The statements are saved as inserted.
TEST(FunctionSelector, AFormFoundAndFilledInIsInsertedAtTheCaretAndSaved) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(journey, fake, "MAIN", "HALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Key(Qt::Key_Up, Qt::NoModifier, edit);
    const qsizetype before = fake.lines().size();

    const FunctionSelector selector = OpenFunctionSelector(program);
    ASSERT_TRUE(selector.insert);
    EXPECT_FALSE(selector.insert->isEnabled());
    // Its tools act as soon as it shows.
    ASSERT_TRUE(testsupport::operation::ClickPaneTool(
        selector.pane, QCoreApplication::translate("CQvnDockablePane", "Category")));
    EXPECT_TRUE(ToolChecked(selector.pane, "Category"));
    EXPECT_FALSE(ToolChecked(selector.pane, "Alphabetical"));
    // By category: the FOR form.
    TypeInto(selector.findBox, "FOR <");
    testsupport::Click(selector.findNext);
    EXPECT_EQ(FieldLabels(selector.pane), (QStringList{"control variable=", "start=", "end="}));
    EXPECT_TRUE(selector.insert->isEnabled());
    testsupport::WaitUntil([&] { return testsupport::FaultsOf(selector.pane).empty(); });
    EXPECT_EQ(testsupport::FaultsOf(selector.pane), "");
    FillFields(selector.pane, {"I", "1", "10"});
    testsupport::Click(selector.insert);
    EXPECT_EQ(edit->text(), "FOR I=1 TO 10\nNEXT \nHALT");

    // Alphabetical: the heading CHGPRI first, then its first form.
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    ASSERT_TRUE(testsupport::operation::ClickPaneTool(
        selector.pane, QCoreApplication::translate("CQvnDockablePane", "Alphabetical")));
    EXPECT_TRUE(ToolChecked(selector.pane, "Alphabetical"));
    EXPECT_FALSE(ToolChecked(selector.pane, "Category"));
    TypeInto(selector.findBox, "CHGPRI");
    testsupport::Click(selector.findNext);
    EXPECT_EQ(FieldLabels(selector.pane), QStringList{});
    EXPECT_FALSE(selector.insert->isEnabled());
    testsupport::Click(selector.findNext);
    EXPECT_EQ(FieldLabels(selector.pane), (QStringList{"program name=", "task priority="}));
    FillFields(selector.pane, {"MAIN", "3"});
    testsupport::Click(selector.insert);
    EXPECT_EQ(edit->text(), "FOR I=1 TO 10\nNEXT \nHALT\nCHGPRI <MAIN>,3 ");
    EXPECT_EQ(testsupport::FaultsOf(selector.pane), "");

    // The form with the most fields shows them all.
    TypeInto(selector.findBox, "P<point no>=");
    testsupport::Click(selector.findNext);
    EXPECT_EQ(FieldLabels(selector.pane).size(), 7);
    // Once the pane has laid the new fields out.
    testsupport::WaitUntil([&] { return testsupport::FaultsOf(selector.pane).empty(); });
    EXPECT_EQ(testsupport::FaultsOf(selector.pane), "");

    journey.Boxes().Answer("Not Found: ZZZ", QMessageBox::Ok);
    TypeInto(selector.findBox, "ZZZ");
    testsupport::Click(selector.findNext);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(journey.Boxes().All().back().title.toStdString(), "Function Selector");
    EXPECT_EQ(SentSince(fake, before), "");

    const QList<QByteArray> lines{"FOR I=1 TO 10", "NEXT ", "HALT", "CHGPRI <MAIN>,3 "};
    ExpectProgramWrite(fake, "MAIN", 1, lines, kMain);
    const qsizetype save = fake.lines().size();
    ASSERT_TRUE(Save(program));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return SavedOnce(fake, save, program); }));
    QList<QByteArray> written{"@WRITE PGM", "NAME=MAIN", "PGN=1"};
    written << lines << "";
    EXPECT_EQ(ProgramWritten(fake, save), written);
}

// ---- program names

// A new program typed and saved: the Save Program dialog refuses an empty
// name and a name the controller has, drops what a name cannot hold,
// proposes the first free number; the program is written under the name and
// number given and shows in the window tree.
TEST(ProgramNames, ANewProgramIsSavedUnderAFreeNameAndNumberAndShowsInTheTree) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController("Line1"));
    ASSERT_TRUE(window);
    auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
    ASSERT_TRUE(area);
    qsizetype before = fake.lines().size();
    ASSERT_TRUE(Journey::ChooseMenu(
        window, window->Commands().Action(gui::common::frame::cmd::kNewProgram)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    const ProgramWindow program =
        testsupport::program::ProgramWindowOf(window, area->subWindowList().value(0));
    ASSERT_TRUE(program.edit);
    EXPECT_EQ(program.frame->windowTitle().toStdString(), "Program1");
    // The breakpoints of the controller, read by the first program window.
    EXPECT_EQ(SentSince(fake, before), "@!READ DBP");
    before = fake.lines().size();
    EXPECT_EQ(testsupport::FaultsOf(program.frame), "");
    testsupport::Click(program.edit->viewport());
    testsupport::Type("A=1", program.edit);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, program.edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, program.edit);
    testsupport::Type("HALT", program.edit);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, program.edit);
    EXPECT_EQ(SentSince(fake, before), "");

    // The directory as the controller has it at each OK, then after the write.
    fake.Expect("@!READ DIR", kMain + "\rEND\r");
    fake.Expect("@!READ DIR", kMain + "\rEND\r");
    const QByteArray directory = kMain + "2,,,100,10,,,NEW_1\r";
    ExpectProgramWrite(fake, "NEW_1", 2, {"A=1", "HALT"}, directory);
    // The main program, for the new program's icon in the tree.
    fake.Expect("@?MAINPG", "1\rOK\r");
    fake.Expect("@?PGM$(1)", "MAIN\rOK\r");
    QStringList layout{"<not driven>"};
    QString proposed;
    journey.Boxes().Drive("Save Program", [&](QDialog& dialog) {
        layout = testsupport::LayoutFaults(&dialog);
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        QAbstractButton* ok = testsupport::FindButton(&dialog, "OK");
        if (edits.size() != 2 || !ok) {
            ADD_FAILURE() << "no name and number fields or OK";
            dialog.reject();
            return;
        }
        QLineEdit* name = edits[0];
        proposed = edits[1]->text();
        journey.Boxes().Answer("Enter valid program name.", QMessageBox::Ok);
        testsupport::Click(ok);
        journey.Boxes().Answer("The chosen program name already exists.", QMessageBox::Ok);
        testsupport::Click(name);
        testsupport::Type("ma-i n", name);
        EXPECT_EQ(name->text().toStdString(), "MAIN");
        testsupport::Click(ok);
        testsupport::Click(name);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, name);
        testsupport::Type("new_1", name);
        testsupport::Click(ok);
    });
    ASSERT_TRUE(Save(program));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().count("@!READ DIR") == 4 &&
               !program.frame->windowTitle().endsWith(" *");
    })) << program.frame->windowTitle().toStdString();
    EXPECT_EQ(layout, QStringList{});
    EXPECT_EQ(proposed.toStdString(), "2");
    EXPECT_EQ(SentSince(fake, before),
              "@!READ DIR|@!READ DIR|@WRITE PGM|NAME=NEW_1|PGN=2|A=1|HALT||@!READ DIR|"
              "@BREAK <NEW_1>(0),0");
    EXPECT_EQ(journey.Boxes().Texts(), (QStringList{"Name:\nNo.:", "Enter valid program name.",
                                                    "The chosen program name already exists."}));
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(testsupport::FindItem(tree, "NEW_1").isValid());
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return program.frame->windowTitle() == "2:NEW_1 ,Unregistered";
    })) << program.frame->windowTitle().toStdString();
    // Now on the controller, the program takes breakpoints.
    const QAction* breakpoint =
        program.frame->ToolBarAction(gui::common::view::pgmcmd::kBreakpoint);
    EXPECT_TRUE(breakpoint && breakpoint->isEnabled());
}

// F2 on a program of the window tree: a name another program has is refused
// with its message, a program whose editor is open cannot be renamed, a
// new name is sent (what a name cannot hold dropped, in upper case) and the
// tree shows it.
TEST(ProgramNames, ARenameInTheTreeIsSentAndANameInUseIsRefused) {
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMainAndSub, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow sub = OpenControllerAndProgram(journey, fake, "SUB", "HALT\r");
    ASSERT_TRUE(sub.edit);
    auto* tree = testsupport::Find<QAbstractItemView>(sub.window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    const qsizetype before = fake.lines().size();

    const auto rename = [&](const QString& from, const QString& typed) {
        testsupport::Activate(sub.window);
        testsupport::Click(tree, testsupport::FindItem(tree, from));
        testsupport::Key(Qt::Key_F2, Qt::NoModifier, tree);
        if (typed.isEmpty())
            return;
        QWidget* editor = nullptr;
        ASSERT_TRUE(testsupport::WaitUntil([&] {
            editor = testsupport::OpenEditor(tree);
            return editor != nullptr;
        }));
        EXPECT_EQ(testsupport::FaultsOf(editor), "");
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, editor);
        testsupport::Type(typed, editor);
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, editor);
    };

    journey.Boxes().Answer("You can't rename while opening program editor.", QMessageBox::Ok);
    rename("SUB", {});
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_FALSE(testsupport::OpenEditor(tree));

    journey.Boxes().Answer("The chosen program name already exists.", QMessageBox::Ok);
    rename("MAIN", "sub");
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_TRUE(testsupport::FindItem(tree, "MAIN").isValid());
    EXPECT_EQ(SentSince(fake, before), "");

    fake.Expect("@REN <MAIN> TO <NEW1>", "END\r");
    fake.Expect("@!READ DIR", "1,,,100,10,m,,NEW1\r2,,,100,10,,,SUB\r\rEND\r");
    // The main program, for its icon.
    fake.Expect("@?MAINPG", "1\rOK\r");
    fake.Expect("@?PGM$(1)", "NEW1\rOK\r");
    rename("MAIN", "new-1");
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FindItem(tree, "NEW1").isValid(); }));
    EXPECT_FALSE(testsupport::FindItem(tree, "MAIN").isValid());
    EXPECT_EQ(SentSince(fake, before), "@REN <MAIN> TO <NEW1>|@!READ DIR");
    EXPECT_EQ(journey.Boxes().Texts(),
              (QStringList{"You can't rename while opening program editor.",
                           "The chosen program name already exists."}));
}

// ---- rows

// Comments of 256, 257, 258, 512 and 513 characters: rows of 256 each, the
// rest on the next rows; Go to line lands on the line's first row; the
// print preview lays the program out on one page; the lines are saved as
// they were, the rows being the screen's only.
TEST(ProgramRows, ARowHolds256CharactersWhateverTheLinesLength) {
    const int lengths[] = {256, 257, 258, 512, 513};
    QByteArray lines;
    QList<QByteArray> written;
    for (const int length : lengths) {
        written << "'" + QByteArray(length - 1, 'X');
        lines += written.back() + "\r";
    }
    // The last line, which has no line break after it, of 257.
    written << "'" + QByteArray(256, 'Y');
    lines += written.back() + "\r";
    Journey journey;
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(journey, fake, "MAIN", lines);
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;

    // Each line's first row, and the rows within it.
    int row = 0;
    int offset = 0;
    for (const int length : lengths) {
        SCOPED_TRACE(length);
        for (int within = 0; within < length; within += 256) {
            EXPECT_EQ(edit->OffsetOfDisplayRow(row), offset + within) << row;
            EXPECT_EQ(edit->DisplayRowOfOffset(offset + within), row);
            ++row;
        }
        offset += length + 1;
    }
    EXPECT_EQ(edit->OffsetOfDisplayRow(row), offset);  // the last line
    EXPECT_EQ(edit->OffsetOfDisplayRow(row + 1), offset + 256);
    EXPECT_EQ(edit->OffsetOfDisplayRow(row + 2), -1);
    EXPECT_FALSE(edit->text().endsWith(u'\n'));
    EXPECT_EQ(edit->lines(), 6);
    // Ctrl+End: the caret after the last character, on its own row.
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, edit);
    EXPECT_EQ(edit->CaretOffset(), edit->text().size());
    EXPECT_EQ(edit->DisplayRowOfOffset(edit->CaretOffset()), row + 1);

    // Go to line 5: the caret on its first row.
    testsupport::Click(edit->viewport());
    journey.Boxes().Drive("Go To", [&](QDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>();
        QAbstractButton* ok = testsupport::FindButton(&dialog, "OK");
        ASSERT_TRUE(line && ok);
        testsupport::Click(line);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, line);
        testsupport::Type("5", line);
        testsupport::Click(ok);
    });
    ASSERT_TRUE(
        testsupport::ContextMenu(edit->viewport(), QPoint(40, 5), QStringLiteral("Go to line...")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(edit->DisplayRowOfOffset(edit->CaretOffset()), 7);

    int pages = 0;
    journey.Boxes().Drive(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                          [&](QDialog& dialog) {
                              if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                                  pages = preview->pageCount();
                              testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                          });
    ASSERT_TRUE(Journey::ChooseMenu(
        program.window, program.window->Commands().Action(gui::common::frame::cmd::kPrintPreview)));
    EXPECT_EQ(pages, 1);

    // A blank typed at the end of the line of 256 and taken away again.
    testsupport::Key(Qt::Key_Home, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_End, Qt::NoModifier, edit);
    testsupport::Type(" ", edit);
    EXPECT_EQ(edit->OffsetOfDisplayRow(1), 256);
    testsupport::Key(Qt::Key_Backspace, Qt::NoModifier, edit);
    EXPECT_EQ(edit->OffsetOfDisplayRow(1), 257);
    ExpectProgramWrite(fake, "MAIN", 1, written, kMain);
    const qsizetype save = fake.lines().size();
    ASSERT_TRUE(Save(program));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return SavedOnce(fake, save, program); }));
    QList<QByteArray> sent{"@WRITE PGM", "NAME=MAIN", "PGN=1"};
    sent << written << "";
    EXPECT_EQ(ProgramWritten(fake, save), sent);
}

// A printed page as read: its header, date and page number, and its rows
// from the top: the line number a row begins with (0 on a row that
// continues a line) and the row's text.
struct PrintedPage {
    QString header;
    QString date;
    QString footer;
    QList<std::pair<int, QString>> rows;
};

PrintedPage ReadPage(QList<testsupport::program::PrintedText> texts) {
    PrintedPage page;
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.at.y() < b.at.y(); });
    // The texts of a row stand on its baseline (a text of several scripts
    // comes in pieces, each font on its own).
    QList<QList<testsupport::program::PrintedText>> rows;
    for (const auto& each : texts) {
        if (rows.isEmpty() ||
            each.at.y() - rows.back().front().at.y() > rows.back().front().height / 2)
            rows.emplaceBack();
        rows.back().append(each);
    }
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.at.x() < b.at.x(); });
    }
    // The header with the date at its right on top, the page number at the
    // bottom.
    if (rows.size() < 2 || rows.front().size() < 2)
        return page;
    page.date = rows.front().takeLast().text;
    for (const auto& each : rows.takeFirst())
        page.header += each.text;
    for (const auto& each : rows.takeLast())
        page.footer += each.text;
    // The program's text stands right of the line numbers.
    qreal textLeft = 1e9;
    for (const auto& row : rows) {
        for (const auto& each : row) {
            if (!each.text.front().isDigit())
                textLeft = std::min(textLeft, each.at.x());
        }
    }
    for (const auto& row : rows) {
        page.rows.append({0, QString()});
        for (const auto& each : row) {
            if (each.at.x() < textLeft)
                page.rows.back().first = each.text.trimmed().toInt();
            else
                page.rows.back().second += each.text;
        }
    }
    return page;
}

// A program of several pages, with lines longer than a printed row (and
// than a screen row), previewed and paged through with the preview's
// buttons: each page has the header and its number, the rows follow each
// other by characters, each line's first row with its number, and no row
// is lost or repeated at a page break. The preview passes the layout check
// at each page.
class ProgramPrintPreview : public ::testing::TestWithParam<int> {};

TEST_P(ProgramPrintPreview, PagesThroughEveryRowOnce) {
    QStringList written;
    QByteArray lines;
    for (int line = 1; line <= 120; ++line) {
        // Every third line is long, 300 or 600 characters; blanks in some.
        const int length = line % 3 ? 12 : (line % 2 ? 300 : 600);
        QString text = QStringLiteral("'L%1-").arg(line);
        for (int digit = 0; text.size() < length; ++digit)
            text += line % 4 == 0 && digit % 7 == 0 ? u' ' : QChar(u'0' + digit % 10);
        written << text;
        lines += text.toLatin1() + "\r";
    }
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenControllerAndProgram(journey, fake, "MAIN", lines);
    ASSERT_TRUE(program.edit);

    int pageCount = 0;
    QList<int> shown;
    QStringList faults;
    QList<QList<testsupport::program::PrintedText>> pages;
    const auto tool = [](QDialog& dialog, const char* text) -> QAbstractButton* {
        const QString shownText = QCoreApplication::translate("QPrintPreviewDialog", text);
        for (auto* button : dialog.findChildren<QToolButton*>()) {
            if (button->defaultAction() && button->defaultAction()->text() == shownText)
                return button;
        }
        ADD_FAILURE() << "no " << text;
        return nullptr;
    };
    journey.Boxes().Drive(
        QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"), [&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QAbstractButton* next = tool(dialog, "Next page");
            ASSERT_TRUE(preview && next);
            pageCount = preview->pageCount();
            pages = testsupport::program::PreviewPages(preview);
            faults << testsupport::LayoutFaults(&dialog);
            shown << preview->currentPage();
            for (int page = 1; page < pageCount; ++page) {
                testsupport::Click(next);
                shown << preview->currentPage();
                // The view shows the page it names.
                EXPECT_EQ(testsupport::program::PageInView(preview), preview->currentPage());
                faults << testsupport::LayoutFaults(&dialog);
            }
            testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
        });
    testsupport::Click(program.edit->viewport());
    ASSERT_TRUE(Journey::ChooseMenu(
        program.window, program.window->Commands().Action(gui::common::frame::cmd::kPrintPreview)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");

    ASSERT_GT(pageCount, 1);
    ASSERT_EQ(pages.size(), pageCount);
    QList<int> paged;
    for (int page = 1; page <= pageCount; ++page)
        paged << page;
    EXPECT_EQ(shown, paged);

    const QString header =
        "Line1 - " + QCoreApplication::translate("gui::common::edit::CQvnPgmEditCtrl", "Program") +
        "[1:MAIN]";
    QStringList printed;
    int nextNumber = 1;
    qsizetype rowWidth = 0;
    qsizetype rowsPerPage = 0;
    for (int index = 0; index < pages.size(); ++index) {
        SCOPED_TRACE(index + 1);
        const PrintedPage page = ReadPage(pages[index]);
        EXPECT_EQ(page.header, header);
        EXPECT_EQ(page.date, QDate::currentDate().toString("yyyy/MM/dd"));
        EXPECT_EQ(page.footer, QStringLiteral("- %1 -").arg(index + 1));
        ASSERT_FALSE(page.rows.isEmpty());
        // Every page but the last is full.
        if (index == 0) {
            rowsPerPage = page.rows.size();
        } else if (index + 1 < pages.size()) {
            EXPECT_EQ(page.rows.size(), rowsPerPage);
        }
        for (const auto& [number, text] : page.rows) {
            if (number != 0) {
                EXPECT_EQ(number, nextNumber);
                nextNumber = number + 1;
                printed << text;
                continue;
            }
            ASSERT_FALSE(printed.isEmpty()) << "a page begins with no line";
            // The row before was full: rows continue by characters.
            if (rowWidth == 0)
                rowWidth = printed.back().size();
            EXPECT_EQ(printed.back().size() % rowWidth, 0) << printed.back().toStdString();
            printed.back() += text;
        }
    }
    EXPECT_GT(rowWidth, 0);
    EXPECT_EQ(printed, written);
    // Nothing more than the text needs.
    qsizetype rows = 0;
    for (const QString& line : written)
        rows += std::max<qsizetype>(1, (line.size() + rowWidth - 1) / rowWidth);
    EXPECT_EQ(pageCount, (rows + rowsPerPage - 1) / rowsPerPage);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramPrintPreview, testsupport::AllLanguages(),
                         testsupport::LanguageName);

// ---- every window of the tools, in each language

// The find pane with its replace controls, the find result pane, the
// completion list, the function selector with a form's fields, the Save
// Program dialog, the rename field and the print preview, as they open in
// the language of the interface.
class ProgramToolWindows : public ::testing::TestWithParam<int> {};

TEST_P(ProgramToolWindows, ShowWholeInTheLanguage) {
    Journey journey(GetParam());
    FakeController& fake =
        journey.AddEthernetController("Line1", kMain, ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program =
        OpenControllerAndProgram(journey, fake, "MAIN", "A=1\rPRINT A\rHALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;

    const FindForm form = OpenFindAndReplace(program);
    ASSERT_TRUE(form.replaceAll);
    EXPECT_EQ(testsupport::FaultsOf(form.pane), "");
    TypeInto(form.findBox, "A");
    testsupport::Click(form.findAll);
    gui::common::panel::CFindResultPane* results = ResultPane(program);
    ASSERT_TRUE(results);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return results->List()->rowCount() == 3; }));
    EXPECT_EQ(testsupport::FaultsOf(results), "");

    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Type("M", edit);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return OpenPopup(edit) != nullptr; }));
    EXPECT_EQ(testsupport::FaultsOf(OpenPopup(edit)), "");
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, edit);

    const FunctionSelector selector = OpenFunctionSelector(program);
    ASSERT_TRUE(selector.insert);
    TypeInto(selector.findBox, "CHGPRI <<");
    testsupport::Click(selector.findNext);
    ASSERT_EQ(FieldLabels(selector.pane).size(), 2);
    testsupport::WaitUntil([&] { return testsupport::FaultsOf(selector.pane).empty(); });
    EXPECT_EQ(testsupport::FaultsOf(selector.pane), "");
    EXPECT_EQ(testsupport::FaultsOf(program.window), "");

    // Go to line from the editor's context menu; cancelled.
    QStringList goToFaults{"<not driven>"};
    journey.Boxes().Drive(QCoreApplication::translate("gui::common::dlg::CGotoLineDlg", "Go To"),
                          [&](QDialog& dialog) {
                              goToFaults = testsupport::LayoutFaults(&dialog);
                              testsupport::Click(dialog.findChild<QDialogButtonBox*>()->button(
                                  QDialogButtonBox::Cancel));
                          });
    ASSERT_TRUE(testsupport::ContextMenu(
        edit->viewport(), QPoint(40, 5),
        QCoreApplication::translate("gui::common::view::CPgmEditView", "Go to line...")));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(goToFaults, QStringList{});

    // The print preview of the program, closed with Escape.
    int pages = 0;
    QStringList previewFaults{"<not driven>"};
    journey.Boxes().Drive(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                          [&](QDialog& dialog) {
                              previewFaults = testsupport::LayoutFaults(&dialog);
                              if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                                  pages = preview->pageCount();
                              testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                          });
    testsupport::Click(edit->viewport());
    ASSERT_TRUE(Journey::ChooseMenu(
        program.window, program.window->Commands().Action(gui::common::frame::cmd::kPrintPreview)));
    EXPECT_EQ(previewFaults, QStringList{});
    EXPECT_EQ(pages, 1);

    // Save Program, from a new program; cancelled.
    QStringList saveFaults{"<not driven>"};
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::CSavePgmDlg", "Save Program"),
        [&](QDialog& dialog) {
            saveFaults = testsupport::LayoutFaults(&dialog);
            // OK without a name: its message (whose layout the watcher checks).
            journey.Boxes().Answer(QCoreApplication::translate("gui::common::dlg::CSavePgmDlg",
                                                               "Enter valid program name."),
                                   QMessageBox::Ok);
            if (QAbstractButton* ok =
                    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok))
                testsupport::Click(ok);
            testsupport::Click(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
    auto* area = testsupport::Find<QMdiArea>(program.window, "DataWindows");
    ASSERT_TRUE(area);
    ASSERT_TRUE(Journey::ChooseMenu(
        program.window, program.window->Commands().Action(gui::common::frame::cmd::kNewProgram)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 2; }));
    const ProgramWindow created =
        testsupport::program::ProgramWindowOf(program.window, area->activeSubWindow());
    ASSERT_TRUE(created.edit);
    EXPECT_EQ(testsupport::FaultsOf(created.frame), "");
    testsupport::Click(created.edit->viewport());
    testsupport::Type("HALT", created.edit);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, created.edit);
    ASSERT_TRUE(Save(created));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(saveFaults, QStringList{});

    // Both programs are left unsaved.
    const QString unsaved = QCoreApplication::translate(
        "gui::zan::view::CZanPgmEditView",
        "Data has been changed.\nWould you like to save the changes before closing?");
    journey.ExpectAtClose(unsaved, QMessageBox::No);
    journey.ExpectAtClose(unsaved, QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramToolWindows, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
