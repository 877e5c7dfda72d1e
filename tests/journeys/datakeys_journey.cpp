// The standard keys of the data windows as the user strikes them: Ctrl+S
// saves a program once, Ctrl+Z and Ctrl+Y undo and redo one typed value of
// the point window, Ctrl+C and Ctrl+V copy a cell, Ctrl+F opens Find, Ctrl+P
// prints, and the controller window's menus show each key beside its item.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {

using namespace gridsteps;
using gui::common::frame::CTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;
namespace caption = gui::common::frame::caption;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

// The Find pane shows and its search box has the keyboard.
bool FindHasTheKeys(CTargetFrame* window) {
    QDockWidget* pane = window->PaneOf(CTargetFrame::kFindPane);
    return pane && testsupport::WaitUntil([pane] {
               QWidget* focus = QApplication::focusWidget();
               return pane->isVisible() && focus && pane->isAncestorOf(focus);
           });
}

// Opens MAIN ("A=1", "HALT") on Line1 and types a line "B=2" at its end,
// with the save of the three lines scripted on the fake controller.
testsupport::program::ProgramWindow TypeALineIntoMain(Journey& journey, FakeController& fake) {
    const testsupport::program::ProgramWindow program =
        testsupport::program::OpenControllerAndProgram(journey, fake, "MAIN", "A=1\rHALT\r");
    if (!program.edit)
        return program;
    testsupport::Click(program.edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, program.edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, program.edit);
    testsupport::Type(QStringLiteral("B=2"), program.edit);
    testsupport::program::ExpectProgramWrite(fake, "MAIN", 1, {"A=1", "HALT", "B=2"}, kMain);
    return program;
}

TEST(DataKeys, CtrlSSavesTheTypedProgramOnceAndCtrlFOpensFind) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        "Line1", kMain, testsupport::program::ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const testsupport::program::ProgramWindow program = TypeALineIntoMain(journey, fake);
    ASSERT_TRUE(program.edit);
    const qsizetype before = fake.lines().size();
    // Struck at once, before the window's next idle update.
    ASSERT_TRUE(testsupport::Key(Qt::Key_S, Qt::ControlModifier, program.edit));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().mid(before).contains("@!READ DIR") &&
               !program.frame->windowTitle().endsWith(" *");
    }));
    EXPECT_EQ(testsupport::SentSince(fake, before),
              "@WRITE PGM|NAME=MAIN|PGN=1|A=1|HALT|B=2||@!READ DIR|@BREAK <MAIN>(0),0");

    ASSERT_TRUE(testsupport::Key(Qt::Key_F, Qt::ControlModifier, program.edit));
    EXPECT_TRUE(FindHasTheKeys(program.window));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// How the user saves the program other than with its key: a click on Save
// in the controller window's tool bar, or Save chosen in its Edit menu.
enum class SaveBy { ToolBar, Menu };

std::string NameOf(SaveBy by) {
    return by == SaveBy::ToolBar ? "ToolBar" : "Menu";
}
void PrintTo(SaveBy by, std::ostream* os) {
    *os << NameOf(by);
}

bool ClickSave(const testsupport::program::ProgramWindow& program, SaveBy by) {
    QAction* save = program.window->Commands().Action(cmd::kSave);
    if (!save || !testsupport::WaitUntil([save] { return save->isEnabled(); }))
        return false;
    if (by == SaveBy::ToolBar)
        return testsupport::ClickToolButton(program.window, save);
    const QStringList path{QCoreApplication::translate("CTargetFrame", "&Edit"),
                           QCoreApplication::translate("CTargetFrame", "&Save")};
    return testsupport::ClickMenu(program.window, path);
}

class ProgramSave : public ::testing::TestWithParam<SaveBy> {};

// The wait of the save takes the keyboard while it lasts; the keys the user
// strikes after it go on into the program.
TEST_P(ProgramSave, TheKeysStruckAfterTheSaveGoOnIntoTheProgram) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        "Line1", kMain, testsupport::program::ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const testsupport::program::ProgramWindow program = TypeALineIntoMain(journey, fake);
    ASSERT_TRUE(program.edit);
    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(ClickSave(program, GetParam()));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().mid(before).contains("@!READ DIR") &&
               !program.frame->windowTitle().endsWith(" *");
    }));
    EXPECT_EQ(testsupport::SentSince(fake, before),
              "@WRITE PGM|NAME=MAIN|PGN=1|A=1|HALT|B=2||@!READ DIR|@BREAK <MAIN>(0),0");

    // The save puts the caret at the start of its line.
    ASSERT_TRUE(testsupport::Key(Qt::Key_End, Qt::NoModifier, program.edit));
    ASSERT_TRUE(testsupport::Type(QStringLiteral("3"), program.edit));
    EXPECT_EQ(program.edit->text().split(u'\n').last(), "B=23");
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return program.frame->windowTitle().endsWith(" *"); }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    journey.ExpectAtClose(QCoreApplication::translate("gui::zan::view::CZanPgmEditView",
                                                      "Data has been changed.\nWould you like "
                                                      "to save the changes before closing?"),
                          QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramSave, ::testing::Values(SaveBy::ToolBar, SaveBy::Menu),
                         [](const auto& info) { return NameOf(info.param); });

// P9 is 375.000 100.000 50.000 as read.
TEST(DataKeys, InThePointWindowUndoRedoCopyPasteSaveFindAndPrintActOnce) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    ExpectPointReads(*line.fake);
    GridTable* table = testsupport::OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);

    TypeInto(table, 9, 1, QStringLiteral("1"));
    TypeInto(table, 9, 2, QStringLiteral("2"));
    // One stroke undoes one value.
    ASSERT_TRUE(testsupport::Key(Qt::Key_Z, Qt::ControlModifier, table));
    EXPECT_EQ(Cell(table, 9, 2), "100.000");
    EXPECT_EQ(Cell(table, 9, 1), "1.000");
    ASSERT_TRUE(testsupport::Key(Qt::Key_Y, Qt::ControlModifier, table));
    EXPECT_EQ(Cell(table, 9, 2), "2.000");
    EXPECT_EQ(Cell(table, 9, 1), "1.000");

    testsupport::Click(table, table->model()->index(9, 1));
    ASSERT_TRUE(testsupport::Key(Qt::Key_C, Qt::ControlModifier, table));
    testsupport::Click(table, table->model()->index(9, 3));
    ASSERT_TRUE(testsupport::Key(Qt::Key_V, Qt::ControlModifier, table));
    EXPECT_EQ(Cell(table, 9, 3), "1.000");

    const qsizetype before = line.fake->lines().size();
    const QByteArray written = "1.000    2.000    1.000    0.000    0.000    0.000 0 0 0";
    testsupport::operation::ExpectWrite(*line.fake, "@WRITE PNT", {"P9   =" + written});
    ExpectPointReads(*line.fake);
    ASSERT_TRUE(testsupport::Key(Qt::Key_S, Qt::ControlModifier, table));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return SentSince(*line.fake, before).find("@!READ PCM") != std::string::npos; }));
    EXPECT_EQ(SentSince(*line.fake, before),
              "@WRITE PNT|P9   =" + written.toStdString() + "||@!READ PNM|@!READ PNT|@!READ PCM");

    int printDialogs = 0;
    line.journey.Boxes().Drive(QCoreApplication::translate("QPrintDialog", "Print"),
                               [&](QDialog& dialog) {
                                   ++printDialogs;
                                   testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                               });
    testsupport::Click(table, table->model()->index(9, 1));
    ASSERT_TRUE(testsupport::Key(Qt::Key_P, Qt::ControlModifier, table));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(printDialogs, 1);

    testsupport::Click(table, table->model()->index(9, 1));
    ASSERT_TRUE(testsupport::Key(Qt::Key_F, Qt::ControlModifier, table));
    EXPECT_TRUE(FindHasTheKeys(line.window));
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{});
}

// What a menu draws for an item: its text, then a tab and its key when it
// has one.
struct MenuLook : QMenu {
    using QMenu::initStyleOption;
};

QString Drawn(QMenu* menu, const QAction* action) {
    QStyleOptionMenuItem option;
    const auto look = &MenuLook::initStyleOption;
    (menu->*look)(&option, action);
    return option.text;
}

// The key a menu shows beside the item of `command`, the menu opened by a
// click on its title and closed again with Escape.
QString ShownKey(QMainWindow* window, const char* menuName, int command) {
    auto* frame = qobject_cast<CTargetFrame*>(window);
    QMenu* menu = window->menuBar()->findChild<QMenu*>(QLatin1String(menuName));
    QAction* action = frame ? frame->Commands().Action(command) : nullptr;
    if (!menu || !action || !testsupport::Activate(window))
        return QStringLiteral("<no menu>");
    QMenuBar* bar = window->menuBar();
    testsupport::Click(bar, bar->actionGeometry(menu->menuAction()).center());
    if (!testsupport::WaitUntil([menu] { return testsupport::OpenMenu() == menu; }))
        return QStringLiteral("<not open>");
    const QString drawn = Drawn(menu, action);
    testsupport::Key(Qt::Key_Escape, Qt::NoModifier, menu);
    testsupport::WaitUntil([menu] { return !menu->isVisible(); });
    const qsizetype tab = drawn.indexOf(u'\t');
    return tab < 0 ? QString() : drawn.mid(tab + 1);
}

class DataKeyMenus : public ::testing::TestWithParam<int> {};

TEST_P(DataKeyMenus, ShowEachKeyBesideItsItem) {
    Line1 line(GetParam());
    ASSERT_TRUE(line.Open());
    const struct {
        const char* menu;
        int command;
        const char* key;
    } items[] = {
        {"File", cmd::kPrint, "Ctrl+P"}, {"Edit", cmd::kSave, "Ctrl+S"},
        {"Edit", cmd::kCut, "Ctrl+X"},   {"Edit", cmd::kCopy, "Ctrl+C"},
        {"Edit", cmd::kPaste, "Ctrl+V"}, {"Edit", cmd::kUndo, "Ctrl+Z"},
        {"Edit", cmd::kRedo, "Ctrl+Y"},
    };
    for (const auto& item : items)
        EXPECT_EQ(ShownKey(line.window, item.menu, item.command), QLatin1String(item.key))
            << item.menu << " " << item.command;
    EXPECT_TRUE(testsupport::ShowsLanguage(line.window, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, DataKeyMenus, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
