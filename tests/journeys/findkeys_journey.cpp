// Ctrl+F as the user strikes it in a data window, then the word looked for
// and Return, each key going wherever the keyboard is: the find pane shows
// with its find text taking the keys, so the word lands there, Return finds
// it, and the program or the points stay as they were. In a program window,
// in the point window and in the windows of a data file worked on offline.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using gridsteps::Cell;
using gridsteps::ExpectPointReads;
using gridsteps::Line1;
using gui::common::frame::CTargetFrame;
using gui::common::grid::GridTable;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::SentSince;
using testsupport::program::ProgramWindow;
namespace caption = gui::common::frame::caption;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";

// What the find pane's find text holds; "<no find text>" without one.
QString FindText(const CTargetFrame* window) {
    const QDockWidget* pane = window ? window->PaneOf(CTargetFrame::kFindPane) : nullptr;
    const auto* box = pane ? pane->findChild<QComboBox*>(QStringLiteral("findBox")) : nullptr;
    return box ? box->currentText() : QStringLiteral("<no find text>");
}

// The find pane's find text has the keyboard: its caret blinks there.
bool FindTextHasTheKeys(const CTargetFrame* window) {
    const QDockWidget* pane = window ? window->PaneOf(CTargetFrame::kFindPane) : nullptr;
    const auto* box = pane ? pane->findChild<QComboBox*>(QStringLiteral("findBox")) : nullptr;
    return box && testsupport::WaitUntil([box] { return box->hasFocus(); }, 3000);
}

// Ctrl+F struck in `data`; once the find pane shows its caret, `word` typed
// and Return struck wherever the keyboard is, as the user goes on.
bool FindByKeys(QWidget* data, const QString& word) {
    if (!testsupport::Key(Qt::Key_F, Qt::ControlModifier, data))
        return false;
    EXPECT_TRUE(FindTextHasTheKeys(qobject_cast<CTargetFrame*>(data->window())));
    return testsupport::Type(word) && testsupport::Key(Qt::Key_Return);
}

// The window title of the data window around `widget`.
QString DataWindowTitle(QWidget* widget) {
    QWidget* window = gridsteps::DataWindow(widget);
    return window ? window->windowTitle() : QStringLiteral("<no data window>");
}

// The cell the grid shows as current, "row,column".
QString CurrentCell(const GridTable* table) {
    const QModelIndex current = table->currentIndex();
    return QStringLiteral("%1,%2").arg(current.row()).arg(current.column());
}

// The program window of the program `name` a double-click on its item in
// the window tree of `window` opens, once it shows.
ProgramWindow OpenProgramOf(CTargetFrame* window, const QString& name) {
    auto* tree = testsupport::Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
    auto* area = testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    if (!tree || !area)
        return {};
    const QModelIndex item = testsupport::FindItem(tree, name);
    if (!item.isValid()) {
        ADD_FAILURE() << "no item " << name.toStdString() << " in the window tree";
        return {};
    }
    if (!testsupport::ShowItem(tree, item) || !testsupport::DoubleClick(tree, item))
        return {};
    QMdiSubWindow* opened = nullptr;
    testsupport::WaitUntil([&] {
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        opened = windows.isEmpty() ? nullptr : windows.last();
        return opened != nullptr;
    });
    return opened ? testsupport::program::ProgramWindowOf(window, opened) : ProgramWindow{};
}

TEST(FindKey, InAProgramTheWordTypedIsFoundAndTheProgramIsLeftAsItWas) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        "Line1", kMain, testsupport::program::ExpectProgramWindowPolling);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = testsupport::program::OpenMain(journey, fake, "A=1\rB=2\rHALT\r");
    ASSERT_TRUE(program.edit);
    testsupport::Click(program.edit->viewport());
    ASSERT_TRUE(testsupport::Key(Qt::Key_Home, Qt::ControlModifier, program.edit));
    const qsizetype before = fake.lines().size();

    ASSERT_TRUE(FindByKeys(program.edit, QStringLiteral("HALT")));
    EXPECT_EQ(FindText(program.window), "HALT");
    EXPECT_EQ(program.edit->selectedText(), "HALT");
    EXPECT_EQ(program.edit->text(), "A=1\nB=2\nHALT");

    // Struck again from the program: the word typed takes the place of the
    // one the find text held.
    testsupport::Click(program.edit->viewport());
    ASSERT_TRUE(testsupport::Key(Qt::Key_Home, Qt::ControlModifier, program.edit));
    ASSERT_TRUE(FindByKeys(program.edit, QStringLiteral("B=2")));
    EXPECT_EQ(FindText(program.window), "B=2");
    EXPECT_EQ(program.edit->selectedText(), "B=2");

    EXPECT_EQ(program.edit->text(), "A=1\nB=2\nHALT");
    EXPECT_FALSE(program.frame->windowTitle().endsWith(" *"))
        << program.frame->windowTitle().toStdString();
    EXPECT_EQ(SentSince(fake, before), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// P9 is 375.000 100.000 50.000 as read, named PICK.
TEST(FindKey, InThePointWindowTheWordTypedIsFoundOrSaidNotFoundAndNoPointChanges) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    ExpectPointReads(*line.fake);
    GridTable* table = testsupport::OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);
    testsupport::Click(table, table->model()->index(1, 1));
    const QString p1 = Cell(table, 1, 1);
    const qsizetype before = line.fake->lines().size();

    // The point's number: its name cell.
    ASSERT_TRUE(FindByKeys(table, QStringLiteral("P9")));
    EXPECT_EQ(FindText(line.window), "P9");
    EXPECT_EQ(CurrentCell(table), "9,0");

    line.journey.Boxes().Answer(QStringLiteral("Not Found: QQ"), QMessageBox::Ok);
    testsupport::Click(table, table->model()->index(1, 1));
    ASSERT_TRUE(FindByKeys(table, QStringLiteral("QQ")));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(FindText(line.window), "QQ");

    EXPECT_EQ(Cell(table, 9, 1), "375.000");
    EXPECT_EQ(Cell(table, 1, 1), p1);
    EXPECT_FALSE(DataWindowTitle(table).endsWith(" *")) << DataWindowTitle(table).toStdString();
    EXPECT_EQ(SentSince(*line.fake, before), "");
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{"Not Found: QQ"});
}

// A data file of a program and two points opened from the project window:
// the key finds in its program window and in its point window, and the
// file is left as it was.
TEST(FindKey, InTheWindowsOfADataFileTheWordTypedIsFoundAndTheFileIsLeftAsItWas) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    const QString path = testsupport::FileBeside(journey, QStringLiteral("cell.all"));
    const QByteArray file =
        "[PGM]\r\nNAME=MAIN\r\nPGN=1\r\nA=1\r\nHALT\r\n"
        "[PNT]\r\n"
        "P1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
        "P2=  110.000  210.000  310.000    0.000    0.000    0.000 0 0 0\r\n"
        "[END]\r\n";
    ASSERT_TRUE(testsupport::WriteFileBytes(path, file));
    auto* window = qobject_cast<CTargetFrame*>(testsupport::OpenDataFile(journey, path));
    ASSERT_TRUE(window);

    const ProgramWindow program = OpenProgramOf(window, QStringLiteral("MAIN"));
    ASSERT_TRUE(program.edit);
    testsupport::Click(program.edit->viewport());
    ASSERT_TRUE(testsupport::Key(Qt::Key_Home, Qt::ControlModifier, program.edit));
    ASSERT_TRUE(FindByKeys(program.edit, QStringLiteral("HALT")));
    EXPECT_EQ(FindText(window), "HALT");
    EXPECT_EQ(program.edit->selectedText(), "HALT");
    EXPECT_EQ(program.edit->text(), "A=1\nHALT");
    EXPECT_FALSE(program.frame->windowTitle().endsWith(" *"))
        << program.frame->windowTitle().toStdString();

    GridTable* table = testsupport::OpenGrid(window, caption::kPoint);
    ASSERT_TRUE(table);
    testsupport::Click(table, table->model()->index(1, 1));
    ASSERT_TRUE(FindByKeys(table, QStringLiteral("P2")));
    EXPECT_EQ(FindText(window), "P2");
    EXPECT_EQ(CurrentCell(table), "2,0");
    EXPECT_EQ(Cell(table, 2, 2), "210.000");
    EXPECT_FALSE(DataWindowTitle(table).endsWith(" *")) << DataWindowTitle(table).toStdString();

    EXPECT_EQ(testsupport::FileBytes(path), file);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
