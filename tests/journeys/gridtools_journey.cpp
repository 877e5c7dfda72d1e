// The grids' tools as the user reaches them: a value typed into the hand
// window's Param1, File > Save after a paste, point find, a block copied and
// pasted, a point taught, a parameter edited and written in each parameter
// window, the option-board and calibration grids; the exact lines the
// controller received, what the user sees, and each window whole in every
// language.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/tree/projecttreemodel.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

namespace {

using namespace gridsteps;
using gui::common::grid::GridTable;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::OpenGrid;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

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
    testsupport::operation::ExpectWrite(fake, "@WRITE HND", {"H1   =1,    2000,   2.000,   3.000"});
    fake.Expect("@!READ HND", "BEGIN\rH1=1,2000,2.000,3.000\r\rEND\r");
    ASSERT_EQ(SaveFromMenu(table, fake, before, 4),
              "@WRITE HND|H1   =1,    2000,   2.000,   3.000||@!READ HND");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Cell(table, 1, 1) == "2000"; }));

    // Enter went down to H2; Up comes back.
    ASSERT_TRUE(testsupport::Key(Qt::Key_Up, Qt::NoModifier, table));
    ASSERT_TRUE(testsupport::Type(QStringLiteral("2500.5"), table));
    testsupport::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(table, 1, 1), "2500.500");
    line.journey.ExpectAtClose(QStringLiteral("Data has been changed"), QMessageBox::No);
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// The point window of Line1, its points read; null unless P9 shows.
GridTable* OpenPoints(Line1& line) {
    ExpectPointReads(*line.fake);
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    return table && Cell(table, 9, 1) == "375.000" ? table : nullptr;
}

// A point row copied by its header, pasted over another row by the keys,
// and File > Save from the menu: both rows and the copied name written.
TEST(PointWindow, FileSaveAfterAPasteWritesThePastedRow) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    GridTable* table = OpenPoints(line);
    ASSERT_TRUE(table);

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
    testsupport::operation::ExpectWrite(fake, "@WRITE PNT", {"P11  =" + written});
    testsupport::operation::ExpectWrite(fake, "@WRITE PNM", {"PN11  =PICK"});
    ExpectPointReads(fake);
    line.journey.Boxes().Answer(QStringLiteral("Name check is not executed."), QMessageBox::Yes);
    ASSERT_EQ(SaveFromMenu(table, fake, before, 9),
              "@WRITE PNT|P11  =" + written.toStdString() +
                  "||@WRITE PNM|PN11  =PICK||@!READ PNM|@!READ PNT|"
                  "@!READ PCM");
    EXPECT_EQ(line.journey.Boxes().All().size(), 1u);
}

// Find in the point window: the text typed into the pane's find box, the
// targets and the whole-cell option ticked, Find clicked; the cell found is
// the current one, or "Not Found" is told.
struct FindCase {
    const char* name;
    const char* text;
    bool names;
    bool data;
    bool wholeCell;
    int row;  // -1: not found
    int column;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class PointFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(PointFind, FindsTheCellOrThePointOrSaysNotFound) {
    const FindCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    ExpectPointReads(*line.fake);
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);
    testsupport::Click(table, table->model()->index(2, 1));
    QDockWidget* pane = OpenFind(table);
    ASSERT_TRUE(pane);
    auto* box = testsupport::Find<QComboBox>(pane, QStringLiteral("findBox"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->lineEdit()->hasFocus()) << "Find puts the keyboard into the find box";
    testsupport::Type(QString::fromLatin1(c.text), box);
    Tick(pane, "pointName", c.names);
    Tick(pane, "pointData", c.data);
    Tick(pane, "pointComment", false);
    Tick(pane, "matchCase", false);
    Tick(pane, "wholeWord", c.wholeCell);

    const QString notFound = QStringLiteral("Not Found: %1").arg(QLatin1String(c.text));
    if (c.row < 0)
        line.journey.Boxes().Answer(notFound, QMessageBox::Ok);
    ASSERT_TRUE(testsupport::Click(testsupport::Find<QPushButton>(pane, QStringLiteral("find"))));
    if (c.row < 0) {
        ASSERT_TRUE(testsupport::WaitUntil([&] { return line.journey.Boxes().All().size() == 1; }));
        line.journey.Boxes().ExpectAllUsed();
        EXPECT_EQ(table->currentIndex(), table->model()->index(2, 1));
    } else {
        EXPECT_EQ(table->currentIndex(), table->model()->index(c.row, c.column));
        EXPECT_TRUE(table->selectionModel()->isSelected(table->currentIndex()));
        EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
    }
    EXPECT_EQ(box->itemText(0).toStdString(), c.text) << "the text kept in the history";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PointFind,
    ::testing::Values(
        // Without match case the text is found in any case.
        FindCase{"AName", "pick", true, false, false, 9, 0},
        FindCase{"AValue", "100.0", false, true, false, 9, 2},
        // Only names are searched: the value is not, and no point has that
        // number.
        FindCase{"AValueAmongNamesOnly", "100.0", true, false, false, -1, 0},
        // A whole cell: 100 is no cell's whole text, so it names point 100.
        FindCase{"APointNumberWhenNoWholeCellMatches", "100", false, true, true, 100, 0},
        FindCase{"APointNamedWithP", "P20", true, true, false, 20, 0},
        FindCase{"NothingAndNoPoint", "zzz", true, true, false, -1, 0}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return info.param.name; });

// The find pane floated by a double-click on its title bar is a window of
// its own: Find from the point tool bar brings the keyboard there.
TEST(PointFind, AFloatingFindPaneTakesTheKeysOfFind) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    ExpectPointReads(*line.fake);
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);
    QDockWidget* pane = OpenFind(table);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(testsupport::DoubleClick(pane, QPoint(pane->width() / 2, 4)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->isFloating() && pane->isVisible(); }));

    testsupport::Click(table, table->model()->index(2, 1));
    ASSERT_TRUE(OpenFind(table));
    auto* box = testsupport::Find<QComboBox>(pane, QStringLiteral("findBox"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return box->lineEdit()->hasFocus(); }));
    ASSERT_TRUE(testsupport::Type(QStringLiteral("pick"), box));
    Tick(pane, "pointName", true);
    ASSERT_TRUE(testsupport::Click(testsupport::Find<QPushButton>(pane, QStringLiteral("find"))));
    EXPECT_EQ(table->currentIndex(), table->model()->index(9, 0));
    EXPECT_EQ(testsupport::LayoutFaults(pane), QStringList{});
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// A block of two rows and two columns chosen by the keys, copied with
// Ctrl+C and pasted with Ctrl+V at another point: one undo step, the
// clipboard holding only the cells, and Save writing the pasted points
// completed with zeros.
TEST(PointWindow, ABlockCopiedAndPastedIsOneUndoStepAndIsWritten) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    ExpectPointReads(fake,
                     "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r"
                     "P10=-20.500 7.000 1.000 0.000 0.000 0.000 0 0 0\r\rEND\r");
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);

    testsupport::Click(table, table->model()->index(9, 1));
    ASSERT_TRUE(testsupport::Key(Qt::Key_Right, Qt::ShiftModifier, table));
    ASSERT_TRUE(testsupport::Key(Qt::Key_Down, Qt::ShiftModifier, table));
    ASSERT_TRUE(testsupport::Key(Qt::Key_C, Qt::ControlModifier, table));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "375.000\t100.000\n-20.500\t7.000");

    testsupport::Click(table, table->model()->index(14, 1));
    ASSERT_TRUE(testsupport::Key(Qt::Key_V, Qt::ControlModifier, table));
    EXPECT_EQ(Cell(table, 14, 1), "375.000");
    EXPECT_EQ(Cell(table, 14, 2), "100.000");
    EXPECT_EQ(Cell(table, 15, 1), "-20.500");
    EXPECT_EQ(Cell(table, 15, 2), "7.000");
    EXPECT_EQ(Cell(table, 14, 0), "") << "names are not part of the block";

    ASSERT_TRUE(Menu(table, cmd::kUndo));
    EXPECT_EQ(Cell(table, 14, 1), "");
    EXPECT_EQ(Cell(table, 15, 2), "");
    ASSERT_TRUE(Menu(table, cmd::kRedo));
    EXPECT_EQ(Cell(table, 15, 2), "7.000");
    // Leaving the pasted rows completes them.
    testsupport::Click(table, table->model()->index(3, 1));

    const qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(
        fake, "@WRITE PNT",
        {"P14  =375.000  100.000    0.000    0.000    0.000    0.000 0 0 0",
         "P15  =-20.500    7.000    0.000    0.000    0.000    0.000 0 0 0"});
    ExpectPointReads(fake);
    ASSERT_EQ(SaveFromMenu(table, fake, before, 7),
              "@WRITE PNT|P14  =375.000  100.000    0.000    0.000    0.000    0.000 0 0 0|"
              "P15  =-20.500    7.000    0.000    0.000    0.000    0.000 0 0 0||"
              "@!READ PNM|@!READ PNT|@!READ PCM");
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// A parameter window opened from the window tree, one value typed over, and
// File > Save: the controller receives the changed value alone and is read
// again. Only the data differ from window to window.
struct ParameterCase {
    const char* name;
    std::vector<int> path;
    QByteArray read;
    QByteArray reply;
    QList<std::pair<QByteArray, QByteArray>> alsoRead;  // what the window reads after
    int row;
    int column;
    const char* shown;
    const char* typed;
    const char* taken;  // what the cell shows after Enter
    QList<QByteArray> payload;
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterWindow : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterWindow, AValueTypedIsWrittenAloneAndReadAgain) {
    const ParameterCase& c = GetParam();
    Line1 line(testsupport::kEnglish,
               Polling(std::find(c.path.begin(), c.path.end(), caption::kGripper) != c.path.end()));
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    const auto expectReads = [&] {
        fake.Expect(c.read, c.reply);
        for (const auto& [read, reply] : c.alsoRead)
            fake.Expect(read, reply);
    };
    expectReads();
    WaitDialogTitles waits;
    GridTable* table = c.path.size() == 2
                           ? OpenGridAt(line.window, {c.path[0], c.path[1]})
                           : OpenGridAt(line.window, {c.path[0], c.path[1], c.path[2]});
    ASSERT_TRUE(table);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Cell(table, c.row, c.column) == c.shown; }))
        << Cell(table, c.row, c.column).toStdString();

    TypeInto(table, c.row, c.column, QString::fromLatin1(c.typed));
    EXPECT_EQ(Cell(table, c.row, c.column).toStdString(), c.taken);

    const qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, "@WRITE PRM", c.payload);
    expectReads();
    QList<QByteArray> expected{"@WRITE PRM"};
    expected << c.payload << QByteArray() << c.read;
    for (const auto& [read, reply] : c.alsoRead)
        expected << read;
    ASSERT_EQ(SaveFromMenu(table, fake, before, expected.size()),
              testsupport::operation::Joined(expected));
    // The controller's values are shown again, nothing marked changed.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Cell(table, c.row, c.column) == c.shown; }));
    // Each wait, for the reads and the write, is titled as the window.
    const QString title = DataWindow(table)->windowTitle();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(waits.titles, QStringList(3, title));
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

const QByteArray kUnitReads[][2] = {
    {"@!READ /ENCPLS/", "/ENCPLS/\rR1=16384,16384,16384,16384\rEND\r"},
    {"@!READ /GEAR/", "/GEAR/\rR1=1000,1000,1000,1000\rEND\r"},
    {"@!READ /LEAD/", "/LEAD/\rR1=20000,20000,20000,20000\rEND\r"},
};

const ParameterCase kParameterCases[] = {
    ParameterCase{"Controller",
                  {caption::kParameter, caption::kController},
                  "@!READ PRM(1)",
                  "'PRM(1)\r/PRMSKP/\rRC=1\r/SAFEMODE/\rRC=5\r\rEND\r",
                  {},
                  1,
                  0,
                  "5",
                  "-12",
                  "-12",
                  {"'PRM(1)", "/SAFEMODE/", "RC=-12"}},
    ParameterCase{"Robot",
                  {caption::kParameter, caption::kRobot},
                  "@!READ PRM(2)",
                  "'PRM(2)\r/WEIGHT/\rR1=10\r/ACCEL/\rR1=100\r\rEND\r",
                  {},
                  0,
                  0,
                  "10",
                  "12",
                  "12",
                  {"'PRM(2)", "/WEIGHT/", "R1=12"}},
    // Only the axis typed over is written, the others left empty.
    ParameterCase{"Axis",
                  {caption::kParameter, caption::kAxis},
                  "@!READ PRM(3)",
                  "'PRM(3)\r/SPDLMT/\rR1=100,200,300,400\r\rEND\r",
                  {{kUnitReads[0][0], kUnitReads[0][1]},
                   {kUnitReads[1][0], kUnitReads[1][1]},
                   {kUnitReads[2][0], kUnitReads[2][1]}},
                  0,
                  2,
                  "300",
                  "350",
                  "350",
                  {"'PRM(3)", "/SPDLMT/", "R1=,,350,"}},
    ParameterCase{"Driver",
                  {caption::kParameter, caption::kDriver},
                  "@!READ PRM(4)",
                  "'PRM(4)\r/CURLMT/\rR1=50,60,70,80\r\rEND\r",
                  {},
                  0,
                  0,
                  "50",
                  "55",
                  "55",
                  {"'PRM(4)", "/CURLMT/", "R1=55,,,"}},
    // Clamped to its definition's range.
    ParameterCase{"IO",
                  {caption::kParameter, caption::kIO},
                  "@!READ PRM(5)",
                  "'PRM(5)\r/ERPORT/\rRC=12\r\rEND\r",
                  {},
                  0,
                  0,
                  "12",
                  "300",
                  "277",
                  {"'PRM(5)", "/ERPORT/", "RC=277"}},
    ParameterCase{"BoardParameter",
                  {caption::kParameter, caption::kOption, caption::kBoardParameter},
                  "@!READ PRM(6)",
                  "'PRM(6)\r/OPTENBL/\rC1O=1,0,0,0\r/CCLSTN/\rC1O=3\r\rEND\r",
                  {},
                  0,
                  0,
                  "3",
                  "4",
                  "4",
                  {"'PRM(6)", "/CCLSTN/", "C1O=4"}},
    // One value of each gripper: the second written alone.
    ParameterCase{"Gripper",
                  {caption::kParameter, caption::kGripper},
                  "@!READ PRM(8)",
                  "'PRM(8)\r/GSPEED/\rG=10,20\r\rEND\r",
                  {},
                  0,
                  1,
                  "20",
                  "25",
                  "25",
                  {"'PRM(8)", "/GSPEED/", "G=,25"}}};

INSTANTIATE_TEST_SUITE_P(Windows, ParameterWindow, ::testing::ValuesIn(kParameterCases),
                         [](const ::testing::TestParamInfo<ParameterCase>& info) {
                             return info.param.name;
                         });

// The axis parameters of two robots, one tab each: a switch of tabs is
// refused while a value is changed, and once it is saved robot 2's tab
// shows its axes and writes its own key.
TEST(ParameterWindow, RobotTabsWaitForTheSaveAndWriteTheirOwnRobot) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    const QByteArray reply = "'PRM(3)\r/SPDLMT/\rR1=100,200,300,400\rR2=500,600,700,800\r\rEND\r";
    const auto expectReads = [&] {
        fake.Expect("@!READ PRM(3)", reply);
        for (const auto& [read, answer] : kUnitReads)
            fake.Expect(read, answer);
    };
    expectReads();
    GridTable* table = OpenGridAt(line.window, {caption::kParameter, caption::kAxis});
    ASSERT_TRUE(table);
    auto* tabs = testsupport::Find<QTabBar>(DataWindow(table), QStringLiteral("robotTabs"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Robot2");
    ASSERT_EQ(Cell(table, 0, 0), "100");

    TypeInto(table, 0, 0, QStringLiteral("150"));
    line.journey.Boxes().Answer(QStringLiteral("Please switch the tab after save."),
                                QMessageBox::Ok);
    ASSERT_TRUE(testsupport::Click(tabs, tabs->tabRect(1).center()));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return line.journey.Boxes().All().size() == 1; }));
    line.journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(Cell(table, 0, 0), "150");

    qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, "@WRITE PRM", {"'PRM(3)", "/SPDLMT/", "R1=150,,,"});
    expectReads();
    ASSERT_EQ(SaveFromMenu(table, fake, before, 9),
              "@WRITE PRM|'PRM(3)|/SPDLMT/|R1=150,,,||@!READ PRM(3)|@!READ /ENCPLS/|"
              "@!READ /GEAR/|@!READ /LEAD/");

    ASSERT_TRUE(testsupport::Click(tabs, tabs->tabRect(1).center()));
    ASSERT_EQ(tabs->currentIndex(), 1);
    const QModelIndex axis2 = table->model()->index(0, 5);
    ASSERT_FALSE(table->isColumnHidden(axis2.column()));
    EXPECT_EQ(axis2.data().toString(), "600");
    TypeInto(table, 0, 5, QStringLiteral("650"));
    before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, "@WRITE PRM", {"'PRM(3)", "/SPDLMT/", "R2=,650,,"});
    expectReads();
    ASSERT_EQ(SaveFromMenu(table, fake, before, 9),
              "@WRITE PRM|'PRM(3)|/SPDLMT/|R2=,650,,||@!READ PRM(3)|@!READ /ENCPLS/|"
              "@!READ /GEAR/|@!READ /LEAD/");
    EXPECT_EQ(tabs->currentIndex(), 1) << "the tab chosen stays after the read";
    EXPECT_EQ(line.journey.Boxes().All().size(), 1u);
}

// A choice of a drop-down cell: the cell double-clicked, its list's entry
// clicked, Enter.
bool Choose(GridTable* table, int row, int column, const QString& choice) {
    if (!testsupport::DoubleClick(table, table->model()->index(row, column)))
        return false;
    QWidget* popup = nullptr;
    if (!testsupport::WaitUntil([&] { return (popup = QApplication::activePopupWidget()); }))
        return false;
    auto* list = popup->findChild<QAbstractItemView*>();
    if (!list || !testsupport::Click(list, testsupport::FindItem(list, choice)))
        return false;
    return testsupport::Key(Qt::Key_Return);
}

const QByteArray kUnits = "/CNTTYP/\rC1=1\rC2=1\rEND\r";
const QByteArray kBoards = "BEGIN\rC1O1:DIO,V1.00\rC2O3:CCL,V2.10\r\rEND\r";

void ExpectBoardReads(FakeController& fake, const QByteArray& enables) {
    fake.Expect("@!READ /CNTTYP/", kUnits);
    fake.Expect("@!READ OPT", kBoards);
    fake.Expect("@!READ /OPTENBL/", enables);
}

// The option boards of two units: each slot's board and version as the
// controller lists them, the enable chosen from the list, and Save writing
// the four enables of that unit alone.
TEST(OptionBoardWindow, AnEnableChosenWritesItsUnitsFourValues) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    ExpectBoardReads(fake, "/OPTENBL/\rC1O=1,0,0,0\rC2O=0,0,1,0\rEND\r");
    WaitDialogTitles waits;
    GridTable* table =
        OpenGridAt(line.window, {caption::kParameter, caption::kOption, caption::kBoardEnable});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->rowCount(), 8);
    EXPECT_EQ(table->model()->headerData(6, Qt::Vertical).toString(), "C2O3");
    EXPECT_EQ(Cell(table, 0, 0), "DIO");
    EXPECT_EQ(Cell(table, 0, 1), "V1.00");
    EXPECT_EQ(Cell(table, 0, 2), "VALID");
    EXPECT_EQ(Cell(table, 6, 0), "CCL");
    EXPECT_EQ(Cell(table, 6, 2), "VALID");
    EXPECT_EQ(Cell(table, 5, 2), "INVALID");

    ASSERT_TRUE(Choose(table, 6, 2, QStringLiteral("INVALID")));
    EXPECT_EQ(Cell(table, 6, 2), "INVALID");

    const qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, "@WRITE PRM",
                                        {"'PRM(6)", "/OPTENBL/", "C2O=0,0,0,0"});
    ExpectBoardReads(fake, "/OPTENBL/\rC1O=1,0,0,0\rC2O=0,0,0,0\rEND\r");
    ASSERT_EQ(SaveFromMenu(table, fake, before, 8),
              "@WRITE PRM|'PRM(6)|/OPTENBL/|C2O=0,0,0,0||@!READ /CNTTYP/|@!READ OPT|"
              "@!READ /OPTENBL/");
    EXPECT_EQ(Cell(table, 6, 2), "INVALID");
    EXPECT_EQ(waits.titles, QStringList(3, DataWindow(table)->windowTitle()));
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// The camera calibration of a calibration file (the controller's
// calibration window shows only with a vision board): values typed and
// clamped, the camera axis chosen, File > Save writing the file.
const QByteArray kCalibration = "CL1   =2,0,1,1.5000,90.000,3.000,4.000,640,480\r\n\r\n";

TEST(CalibrationFile, TypedValuesAreClampedAndSaved) {
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("camera.clb"));
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kCalibration));
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = OpenDataFile(journey, path);
    ASSERT_TRUE(window);
    GridTable* table = OpenGrid(window, caption::kCalibration);
    ASSERT_TRUE(table);
    EXPECT_EQ(Cell(table, 1, 0), "Robot 2");
    EXPECT_EQ(Cell(table, 1, 1), "Fix");
    EXPECT_EQ(Cell(table, 1, 2), "Up");
    EXPECT_EQ(Cell(table, 1, 3), "1.5000");
    EXPECT_EQ(Cell(table, 1, 5), "3.000");
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(table)), QStringList{});

    TypeInto(table, 1, 3, QStringLiteral("12345"));
    EXPECT_EQ(Cell(table, 1, 3), "10000.0000");
    TypeInto(table, 1, 4, QStringLiteral("-400"));
    EXPECT_EQ(Cell(table, 1, 4), "-359.999");
    TypeInto(table, 1, 5, QStringLiteral("12.7"));
    EXPECT_EQ(Cell(table, 1, 5), "12.700");
    // On the second arm Parameter1 is a whole number.
    ASSERT_TRUE(Choose(table, 1, 1, QStringLiteral("2nd Arm")));
    EXPECT_EQ(Cell(table, 1, 1), "2nd Arm");
    EXPECT_EQ(Cell(table, 1, 5), "12");

    ASSERT_TRUE(Menu(table, cmd::kSave));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FileBytes(path).contains("10000"); }));
    EXPECT_EQ(testsupport::FileBytes(path).toStdString(),
              "CL1   =2,1,1,10000.0000,-359.999,12,4.000,640,480\r\n\r\n");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// Teach in the point window as the user does it: a click on the point's
// cell, Teach clicked on the tool bar, the question answered Yes. A position
// read that gives no position (answered without one, or refused) teaches
// nothing: P9 keeps what it showed, not the position the read before gave
// P11, and the user is told. The next read that gives a position is taught.
struct TeachCase {
    const char* name;
    int command;
    const char* read;      // the position read's line
    const char* position;  // a reply with a position
    const char* taught;    // the point's cells 1 to 9 then, "|" between
    const char* failed;    // a reply without a position
    const char* told;      // the box that tells it
};

void PrintTo(const TeachCase& c, std::ostream* out) {
    *out << c.name;
}

class PointTeach : public ::testing::TestWithParam<TeachCase> {};

TEST_P(PointTeach, AReadWithoutAPositionTeachesNothingAndIsTold) {
    const TeachCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    GridTable* table = OpenPoints(line);
    ASSERT_TRUE(table);
    auto* child = qobject_cast<gui::common::frame::CTargetChildFrame*>(DataWindow(table));
    ASSERT_TRUE(child);
    QAction* teach = child->ToolBarAction(c.command);
    ASSERT_TRUE(teach);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return teach->isEnabled(); }));

    const auto rowTexts = [&](int row) {
        QStringList texts;
        for (int column = 1; column <= 9; ++column)
            texts << Cell(table, row, column);
        return texts.join('|').toStdString();
    };
    // The lines since `from` but for the window's polling.
    const auto sent = [&](qsizetype from) {
        QList<QByteArray> lines;
        for (const QByteArray& sentLine : fake.lines().mid(from)) {
            if (!testsupport::operation::WindowPolling().contains(sentLine))
                lines << sentLine;
        }
        return testsupport::operation::Joined(lines);
    };
    const auto teachRow = [&](int row, const QByteArray& reply) {
        // Teach is greyed until the teach before it has ended.
        const bool enabled = testsupport::WaitUntil([&] {
            for (QToolBar* bar : Frame(table)->findChildren<QToolBar*>()) {
                if (QWidget* button = bar->widgetForAction(teach))
                    return button->isEnabled();
            }
            return false;
        });
        if (!enabled)
            return false;
        testsupport::Click(table, table->model()->index(row, 1));
        fake.Expect("@?ORIGIN 1,0", "1\rOK\r");
        fake.Expect(c.read, reply);
        line.journey.Boxes().Answer(QStringLiteral("Teach current position to P%1?").arg(row),
                                    QMessageBox::Yes);
        return testsupport::ClickToolButton(Frame(table), teach);
    };
    const std::string expected = std::string("@?ORIGIN 1,0|") + c.read;

    // P11 taught: its read stores a position.
    qsizetype before = fake.lines().size();
    ASSERT_TRUE(teachRow(11, c.position));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return rowTexts(11) == c.taught; })) << rowTexts(11);
    EXPECT_EQ(sent(before), expected);

    // P9's read gives no position: P9 stays as it was.
    const std::string p9 = rowTexts(9);
    before = fake.lines().size();
    line.journey.Boxes().Answer(QLatin1String(c.told), QMessageBox::Ok);
    ASSERT_TRUE(teachRow(9, c.failed));
    const bool told = line.journey.Boxes().WaitAllAnswered();
    EXPECT_EQ(sent(before), expected);
    EXPECT_EQ(rowTexts(9), p9);
    ASSERT_TRUE(told) << c.told;
    ASSERT_EQ(line.journey.Boxes().All().size(), 3u);
    EXPECT_TRUE(line.journey.Boxes().All().back().text.contains(QLatin1String(c.told)));
    EXPECT_EQ(line.journey.Boxes().All().back().answered, QStringLiteral("OK"));

    // The next read gives a position: P9 takes it.
    before = fake.lines().size();
    ASSERT_TRUE(teachRow(9, c.position));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return rowTexts(9) == c.taught; })) << rowTexts(9);
    EXPECT_EQ(sent(before), expected);
    EXPECT_EQ(line.journey.Boxes().All().size(), 4u);

    line.journey.ExpectAtClose(QStringLiteral("Data has been changed"), QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, PointTeach,
    ::testing::Values(
        TeachCase{"PulsesAnsweredEmpty", gui::zan::view::CZanPntGridView::kTeachPulseCommand,
                  "$where[1]", "100 200 300 400 500 600\rOK\r", "100|200|300|400|500|600|||",
                  "OK\r", "Get Error."},
        TeachCase{"MillimetresAnsweredEmpty", gui::zan::view::CZanPntGridView::kTeachMmCommand,
                  "$whrxy[1]", "100.5 200.25 10 0 0 0 1 0 1\rOK\r",
                  "100.500|200.250|10.000|0.000|0.000|0.000|Righty|0|1", "OK\r", "Get Error."},
        TeachCase{"PulsesRefused", gui::zan::view::CZanPntGridView::kTeachPulseCommand, "$where[1]",
                  "100 200 300 400 500 600\rOK\r", "100|200|300|400|500|600|||", "NG=3.11\r",
                  "3.11"}),
    [](const ::testing::TestParamInfo<TeachCase>& info) { return std::string(info.param.name); });

// Every window of these journeys whole in each language, at the size it
// opens at: the point window with its find pane, the hand window, each
// parameter window (a gripper's too), the option boards and a calibration
// file's window.
class GridToolsLayout : public ::testing::TestWithParam<int> {};

TEST_P(GridToolsLayout, EveryWindowShowsItsTextsWhole) {
    Line1 line(GetParam(), Polling(true));
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    ExpectPointReads(fake);
    GridTable* points = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(points);
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(points)), QStringList{}) << "point window";
    QDockWidget* find = OpenFind(points);
    ASSERT_TRUE(find);
    EXPECT_EQ(testsupport::LayoutFaults(find), QStringList{}) << "find pane";

    fake.Expect("@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000,R\r\rEND\r");
    GridTable* hands = OpenGrid(line.window, caption::kHand);
    ASSERT_TRUE(hands);
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(hands)), QStringList{}) << "hand window";

    for (const ParameterCase& c : kParameterCases) {
        fake.Expect(c.read, c.reply);
        for (const auto& [read, reply] : c.alsoRead)
            fake.Expect(read, reply);
        GridTable* table = c.path.size() == 2
                               ? OpenGridAt(line.window, {c.path[0], c.path[1]})
                               : OpenGridAt(line.window, {c.path[0], c.path[1], c.path[2]});
        ASSERT_TRUE(table) << c.name;
        EXPECT_EQ(testsupport::LayoutFaults(DataWindow(table)), QStringList{}) << c.name;
    }

    ExpectBoardReads(fake, "/OPTENBL/\rC1O=1,0,0,0\rC2O=0,0,1,0\rEND\r");
    GridTable* boards =
        OpenGridAt(line.window, {caption::kParameter, caption::kOption, caption::kBoardEnable});
    ASSERT_TRUE(boards);
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(boards)), QStringList{}) << "option boards";

    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("camera.clb"));
    ASSERT_TRUE(testsupport::WriteFileBytes(path, kCalibration));
    QMainWindow* file = OpenDataFile(line.journey, path);
    ASSERT_TRUE(file);
    GridTable* calibration = OpenGrid(file, caption::kCalibration);
    ASSERT_TRUE(calibration);
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(calibration)), QStringList{}) << "calibration";
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, GridToolsLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
