// The grids' tools as the user reaches them: a value typed into the hand
// window's Param1, File > Save after a paste, point find, a block copied and
// pasted, a parameter edited and written in each parameter window, the
// option-board and calibration grids; the exact lines the controller
// received, what the user sees, and each window whole in every language.

#include "gui/common/commandtable.h"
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
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace {

using gui::common::grid::GridTable;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::OpenGrid;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

QWidget* DataWindow(QWidget* table) {
    QWidget* widget = table;
    while (widget && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

CZanTargetFrame* Frame(const QWidget* table) {
    return qobject_cast<CZanTargetFrame*>(table->window());
}

// A command of the controller window's menus, by its access keys struck
// wherever the keyboard is.
bool Menu(const QWidget* table, int command) {
    CZanTargetFrame* frame = Frame(table);
    return frame && Journey::ChooseMenu(frame, frame->Commands().Action(command));
}

// The lines sent since `from` but for the polling, "|" between.
std::string SentSince(const FakeController& fake, qsizetype from) {
    return testsupport::operation::Joined(
        testsupport::operation::CommandsSince(fake, from, {"@?"}));
}

// A value typed over a cell, ended with Enter.
void TypeInto(GridTable* table, int row, int column, const QString& text) {
    testsupport::Click(table, table->model()->index(row, column));
    testsupport::Type(text);
    testsupport::Key(Qt::Key_Return);
}

QString Cell(const GridTable* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

const QByteArray kPoints = "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

void ExpectPointReads(FakeController& fake, const QByteArray& points = kPoints) {
    fake.Expect("@!READ PNM", "BEGIN\rPN9=PICK\r\rEND\r");
    fake.Expect("@!READ PNT", points);
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
}

// A click on a row's header, which selects the row.
void ClickRowHeader(GridTable* table, int row) {
    QHeaderView* header = table->verticalHeader();
    testsupport::Click(header->viewport(),
                       QPoint(header->width() / 2,
                              header->sectionViewportPosition(row) + header->sectionSize(row) / 2));
}

// The controller window of Line1 opened, with the polling it does.
struct Line1 {
    Journey journey;
    FakeController* fake = nullptr;
    CZanTargetFrame* window = nullptr;

    explicit Line1(int language = testsupport::kEnglish) : journey(language) {
        fake = &journey.AddEthernetController(QStringLiteral("Line1"), {},
                                              testsupport::operation::ExpectWindowPolling);
    }
    bool Open() {
        if (!journey.Start())
            return false;
        window = testsupport::operation::OpenLine1(journey);
        return window != nullptr;
    }
};

// The window opens with the keyboard in its grid: arrow keys choose
// Param1, what is typed is taken, and after File > Save the keys still
// reach the grid.
TEST(HandWindow, AValueTypedIntoParam1IsShownAndWritten) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    fake.Expect("@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000\r\rEND\r");
    GridTable* table = OpenGrid(line.window, caption::kHand);
    ASSERT_TRUE(table);
    ASSERT_EQ(Cell(table, 1, 1), "1500");
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(table)), QStringList{});

    ASSERT_TRUE(testsupport::Key(Qt::Key_Down, Qt::NoModifier, table));
    ASSERT_TRUE(testsupport::Key(Qt::Key_Right, Qt::NoModifier, table));
    ASSERT_TRUE(testsupport::Type(QStringLiteral("2000"), table));
    testsupport::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(table, 1, 1), "2000");

    const qsizetype before = fake.lines().size();
    fake.Expect("@WRITE HND", "READY\r");
    fake.Expect("H1   =1,    2000,   2.000,   3.000", "");
    fake.Expect("", "OK\r");
    fake.Expect("@!READ HND", "BEGIN\rH1=1,2000,2.000,3.000\r\rEND\r");
    ASSERT_TRUE(Menu(table, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().size() - before >= 4; }));
    EXPECT_EQ(SentSince(fake, before), "@WRITE HND|H1   =1,    2000,   2.000,   3.000||@!READ HND");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Cell(table, 1, 1) == "2000"; }));

    // Enter went down to H2; Up comes back.
    ASSERT_TRUE(testsupport::Key(Qt::Key_Up, Qt::NoModifier, table));
    ASSERT_TRUE(testsupport::Type(QStringLiteral("2500.5"), table));
    testsupport::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(table, 1, 1), "2500.500");
    line.journey.ExpectAtClose(QStringLiteral("Data has been changed"), QMessageBox::No);
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// A point row copied by its header, pasted over another row by the keys,
// and File > Save from the menu: both rows and the copied name written.
TEST(PointWindow, FileSaveAfterAPasteWritesThePastedRow) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    ExpectPointReads(fake);
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);
    ASSERT_EQ(Cell(table, 9, 1), "375.000");

    testsupport::Click(table, table->model()->index(9, 1));
    ClickRowHeader(table, 9);
    ASSERT_TRUE(testsupport::Key(Qt::Key_C, Qt::ControlModifier, table));
    testsupport::Click(table, table->model()->index(11, 1));
    ClickRowHeader(table, 11);
    ASSERT_TRUE(Menu(table, cmd::kPaste));
    EXPECT_EQ(Cell(table, 11, 1), "375.000");
    EXPECT_EQ(Cell(table, 11, 0), "PICK");

    const qsizetype before = fake.lines().size();
    const QByteArray written = "375.000  100.000   50.000    0.000    0.000    0.000 0 0 0";
    fake.Expect("@WRITE PNT", "READY\r");
    fake.Expect("P11  =" + written, "");
    fake.Expect("", "OK\r");
    fake.Expect("@WRITE PNM", "READY\r");
    fake.Expect("PN11  =PICK", "");
    fake.Expect("", "OK\r");
    ExpectPointReads(fake);
    line.journey.Boxes().Answer(QStringLiteral("Name check is not executed."), QMessageBox::Yes);
    ASSERT_TRUE(Menu(table, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().size() - before >= 9; }));
    EXPECT_EQ(SentSince(fake, before), "@WRITE PNT|P11  =" + written.toStdString() +
                                           "||@WRITE PNM|PN11  =PICK||@!READ PNM|@!READ PNT|"
                                           "@!READ PCM");
    EXPECT_EQ(fake.unexpected().join('|').toStdString(), "");
    EXPECT_EQ(line.journey.Boxes().All().size(), 1u);
}

}  // namespace
