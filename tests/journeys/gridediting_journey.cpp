// Editing in the grid windows as the user does it: a value beyond its range
// clamped, undone and redone from the tool bar, a row copied and pasted over
// another, and Save sending exactly the edited rows; the shift window's
// values typed and written; letters typed over a number left no mark.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <vector>

namespace {

using namespace gridsteps;
using testsupport::OpenGrid;

using gui::common::grid::CCustomGridCtrl;
using gui::common::grid::GridTable;
using testsupport::FakeController;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// Columns start at 1, so column 0 is left out. The texts are joined with single spaces, which
// makes two rows comparable as one string.
std::string Row(const GridTable* table, int row, int columns) {
    QStringList texts;
    for (int column = 1; column <= columns; ++column)
        texts << table->model()->index(row, column).data().toString();
    return texts.join(u' ').toStdString();
}

// Row 9 is point P9, read as 375.000 in its first column.
TEST(PointGrid, AClampedValueIsUndoneAndRedoneAndACopiedRowIsSavedWithIt) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    ExpectPointReads(fake);
    GridTable* table = OpenGrid(line.window, caption::kPoint);
    ASSERT_TRUE(table);
    const QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->index(9, 1).data().toString(), "375.000");

    testsupport::Click(table, model->index(9, 1));
    // Seven digits are beyond the column's range. The cell is clamped on Return and shows
    // 99999.999.
    testsupport::Type(QStringLiteral("1234567"));
    testsupport::Key(Qt::Key_Return);
    EXPECT_EQ(model->index(9, 1).data().toString(), "99999.999");

    // Undo brings back the value read, and Redo brings back the clamped one. Both go through the
    // tool bar buttons, not the keyboard.
    ASSERT_TRUE(ToolButton(table, cmd::kUndo));
    EXPECT_EQ(model->index(9, 1).data().toString(), "375.000");
    ASSERT_TRUE(ToolButton(table, cmd::kRedo));
    EXPECT_EQ(model->index(9, 1).data().toString(), "99999.999");

    ClickRowHeader(table, 9);
    // The whole row 9 is copied, after its header was clicked.
    ASSERT_TRUE(testsupport::Key(Qt::Key_C, Qt::ControlModifier));
    // The keys stay with the grid after the copy's wait.
    const int column = table->currentIndex().column();
    ASSERT_TRUE(testsupport::Key(Qt::Key_Down, Qt::NoModifier, table));
    EXPECT_EQ(table->currentIndex(), model->index(10, column));
    ClickRowHeader(table, 11);
    // Pasting over row 11 after selecting its header makes row 11 equal to row 9 in all six value
    // columns.
    ASSERT_TRUE(testsupport::Key(Qt::Key_V, Qt::ControlModifier, table));
    EXPECT_EQ(Row(table, 11, 6), Row(table, 9, 6));
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(table)), QStringList{});

    // Save's lines are counted from this point, so the reads made at opening do not count.
    const qsizetype before = fake.lines().size();
    const QByteArray written = "99999.999  100.000   50.000    0.000    0.000    0.000 0 0 0";
    // Only the edited row P9 and the pasted row P11 are written. Both carry the clamped first
    // value, padded to the controller's fixed width.
    testsupport::operation::ExpectWrite(fake, "@WRITE PNT",
                                        {"P9   =" + written, "P11  =" + written});
    testsupport::operation::ExpectWrite(fake, "@WRITE PNM", {"PN11  =PICK"});
    // After writing, the window reads names, points and comments again, in that order.
    ExpectPointReads(fake);
    // The copied row brought its name along.
    line.journey.Boxes().Answer(QStringLiteral("Name check is not executed."), QMessageBox::Yes);
    // Save is expected to send ten lines: PNT's opening, two points and an empty end line, then
    // PNM's opening, one name and an empty end line, then the three reads.
    EXPECT_EQ(SaveFromTools(table, fake, before, 10),
              "@WRITE PNT|P9   =" + written.toStdString() + "|P11  =" + written.toStdString() +
                  "||@WRITE PNM|PN11  =PICK||@!READ PNM|@!READ PNT|@!READ PCM");
    // The one box is the name-check question answered above.
    EXPECT_EQ(line.journey.Boxes().All().size(), 1u);
}

// A grid window opened from the window tree, one cell typed over, and Save
// from the tool bar: the lines the controller receives, and the values it
// sends back shown. Only the data differ from grid to grid.
struct GridCase {
    // One grid window and one cell in it. `shown` is the cell as read; `typed` is what is typed
    // over it; `write` and `payload` are the block Save must send; `readBack`, when set, is the
    // reply to a read that follows the save.
    const char* name;
    int node;
    QByteArray read;
    QByteArray readReply;
    int row;
    int column;
    const char* shown;  // the cell after the read
    const char* typed;
    const char* saved;  // the cell after the save
    QByteArray write;
    QList<QByteArray> payload;
    QByteArray readBack;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridSave : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridSave, ATypedValueIsWrittenAsTheControllerExpectsIt) {
    const GridCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    fake.Expect(c.read, c.readReply);
    // The read is expected before the window opens, because the window reads its data as it opens.
    GridTable* table = OpenGrid(line.window, c.node);
    ASSERT_TRUE(table);
    const QModelIndex cell = table->model()->index(c.row, c.column);
    ASSERT_EQ(cell.data().toString().toStdString(), c.shown);
    // The layout is checked with the data in place, before anything is typed.
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(table)), QStringList{});

    testsupport::Click(table, cell);
    testsupport::Type(QString::fromLatin1(c.typed));
    testsupport::Key(Qt::Key_Return);
    const qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, c.write, c.payload);
    // Some windows read their data back after the write.
    QList<QByteArray> expected{c.write};
    expected << c.payload << QByteArray();
    // Every case listed leaves `readBack` empty, so for these cases Save sends the block alone.
    if (!c.readBack.isEmpty()) {
        fake.Expect(c.read, c.readBack);
        expected << c.read;
    }
    EXPECT_EQ(SaveFromTools(table, fake, before, expected.size()),
              expected.join('|').toStdString());
    // The cell is allowed time to take its saved form. In the Shift case, for example, "9" is
    // typed and "9.000" is shown.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return cell.data().toString() == c.saved; }))
        << cell.data().toString().toStdString();
    // No box may appear for a save that succeeds.
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridSave,
    ::testing::Values(GridCase{"AreaCheckOutput",
                               caption::kAreaCheckOutput,
                               "@!READ ACO",
                               "BEGIN\rAC0=1,5,6,2,21,1\r\rEND\r",
                               0,
                               3,
                               "SO",
                               "MO",
                               "MO",
                               "@WRITE ACO",
                               {"AC0   =1,5,6,3,21,1"},
                               ""},
                      GridCase{
                          "GeneralEthernetPort",
                          caption::kGeneralEthernetPort,
                          "@!READ GEP",
                          "BEGIN\rGP2\rMODE=1\rIPADRS=10.0.0.9\rPORT=5000\rEOL=0\rTYPE=1\r\rEND\r",
                          2,
                          2,
                          "5000",
                          "5001",
                          "5001",
                          "@WRITE GEP",
                          {"GP2 ", "MODE=1", "IPADRS=10.0.0.9", "PORT=5001", "EOL=0", "TYPE=1"},
                          ""},
                      GridCase{"Pallet",
                               caption::kPallet,
                               "@!READ PLT",
                               "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r",
                               5,
                               1,
                               "2",
                               "4",
                               "4",
                               "@WRITE PLT",
                               {"PL5 ", "PLN=XY", "NX=4  ", "NY=3  ", "NZ=1  ", "PLP=     100"},
                               ""},
                      GridCase{"Shift",
                               caption::kShift,
                               "@!READ SFT",
                               "BEGIN\rS1=1.000 2.000 3.000 4.000\rSP1=5.000 6.000 7.000 8.000\r"
                               "SM1=0.000 0.000 0.000 0.000\r\rEND\r",
                               4,
                               1,
                               "6.000",
                               "9",
                               "9.000",
                               "@WRITE SFT",
                               {"S1   =1.000 2.000 3.000 4.000", "SP1  =5.000 9.000 7.000 8.000",
                                "SM1  =0.000 0.000 0.000 0.000"},
                               ""}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

// Letters typed over a number cell of a grid window, then Enter: the editor
// refuses every key, and the cell keeps its value with no change mark. A
// value typed into another cell is then saved with File > Save, and the
// controller receives that value alone. Only the data differ from window to
// window.
struct NumberCellCase {
    // One window for the letters test. `row` and `column` name the cell typed over with letters;
    // `editRow` and `editColumn` name the cell given a valid value. `readsAgain` adds the opening
    // reads after the write; `deleteKeeps` also checks that Delete leaves the cell as it is.
    const char* name;
    std::vector<int> path;  // in the window tree
    QList<std::pair<QByteArray, QByteArray>> reads;
    int row;  // the cell typed over with letters
    int column;
    const char* shown;
    int editRow;  // the cell given a value
    int editColumn;
    const char* typed;
    QByteArray write;
    QList<QByteArray> payload;
    bool readsAgain;   // the window reads its data after the write
    bool deleteKeeps;  // Delete leaves the cell as it is too
};

void PrintTo(const NumberCellCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberCell : public ::testing::TestWithParam<NumberCellCase> {};

TEST_P(NumberCell, LettersTypedOverANumberLeaveItAndSaveSendsOnlyTheValueTyped) {
    const NumberCellCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    for (const auto& [read, reply] : c.reads)
        fake.Expect(read, reply);
    // A path of one names a window directly. A path of two names a window under a node of the
    // tree, as the robot parameters do.
    GridTable* table = c.path.size() == 1 ? OpenGrid(line.window, c.path[0])
                                          : OpenGridAt(line.window, {c.path[0], c.path[1]});
    ASSERT_TRUE(table);
    // The check waits until the cell shows its read value, since some windows fill in after they
    // open.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Cell(table, c.row, c.column) == c.shown; }))
        << Cell(table, c.row, c.column).toStdString();

    TypeInto(table, c.row, c.column, QStringLiteral("abc"));
    EXPECT_EQ(Cell(table, c.row, c.column).toStdString(), c.shown);
    const QModelIndex cell = table->model()->index(c.row, c.column);
    // The cell must not carry the change colour, or Save would count it as edited.
    EXPECT_NE(cell.data(Qt::BackgroundRole), QVariant(CCustomGridCtrl::kChangedColor));
    // Only the robot parameter case checks Delete, and its value must not be emptied either.
    if (c.deleteKeeps) {
        testsupport::Click(table, cell);
        testsupport::Key(Qt::Key_Delete);
        EXPECT_EQ(Cell(table, c.row, c.column).toStdString(), c.shown);
    }
    // A valid value is typed into another cell, so Save has exactly one edit to send.
    TypeInto(table, c.editRow, c.editColumn, QString::fromLatin1(c.typed));

    const qsizetype before = fake.lines().size();
    testsupport::operation::ExpectWrite(fake, c.write, c.payload);
    QList<QByteArray> expected{c.write};
    expected << c.payload << QByteArray();
    // The reads go out again in the same order as at opening, each answered with its opening
    // reply.
    if (c.readsAgain) {
        for (const auto& [read, reply] : c.reads) {
            fake.Expect(read, reply);
            expected << read;
        }
    }
    // Save comes from the File menu here rather than the tool bar. The lines must match exactly,
    // so the cell typed over with letters adds nothing.
    ASSERT_EQ(SaveFromMenu(table, fake, before, expected.size()),
              testsupport::operation::Joined(expected));
    // The letters cell still shows its read value after the save and any reread.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Cell(table, c.row, c.column) == c.shown; }));
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// Two points are read, P5 and P9. The Point case types letters over P5's second value and types
// 7.5 into P9's first, which is written as 7.500.
const QByteArray kTwoPoints =
    "BEGIN\rP5=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r"
    "P9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

// Each window writes only what changed. Shift, Pallet and EthernetPort resend the whole block or
// group that holds the edited cell, while Hand rewrites H4 in its padded form. For the robot
// parameter, only the edited section goes into the PRM block.
const NumberCellCase kNumberCellCases[] = {
    NumberCellCase{"Point",
                   {caption::kPoint},
                   {{"@!READ PNM", "BEGIN\r\rEND\r"},
                    {"@!READ PNT", kTwoPoints},
                    {"@!READ PCM", "BEGIN\r\rEND\r"}},
                   5,
                   2,
                   "100.000",
                   9,
                   1,
                   "7.5",
                   "@WRITE PNT",
                   {"P9   =7.500  100.000   50.000    0.000    0.000    0.000 0 0 0"},
                   true,
                   false},
    NumberCellCase{"Shift",
                   {caption::kShift},
                   {{"@!READ SFT",
                     "BEGIN\rS1=1.000 2.000 3.000 4.000\rSP1=5.000 6.000 7.000 8.000\r"
                     "SM1=0.000 0.000 0.000 0.000\r\rEND\r"}},
                   3,
                   0,
                   "1.000",
                   4,
                   1,
                   "9",
                   "@WRITE SFT",
                   {"S1   =1.000 2.000 3.000 4.000", "SP1  =5.000 9.000 7.000 8.000",
                    "SM1  =0.000 0.000 0.000 0.000"},
                   false,
                   false},
    NumberCellCase{"Hand",
                   {caption::kHand},
                   {{"@!READ HND", "BEGIN\rH4=1,1500,2.000,3.000\r\rEND\r"}},
                   4,
                   1,
                   "1500",
                   4,
                   2,
                   "4",
                   "@WRITE HND",
                   {"H4   =1,    1500,   4.000,   3.000"},
                   true,
                   false},
    NumberCellCase{"Pallet",
                   {caption::kPallet},
                   {{"@!READ PLT", "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r"}},
                   5,
                   2,
                   "3",
                   5,
                   1,
                   "4",
                   "@WRITE PLT",
                   {"PL5 ", "PLN=XY", "NX=4  ", "NY=3  ", "NZ=1  ", "PLP=     100"},
                   false,
                   false},
    NumberCellCase{"AreaCheckOutput",
                   {caption::kAreaCheckOutput},
                   {{"@!READ ACO", "BEGIN\rAC0=1,5,6,2,21,1\r\rEND\r"}},
                   0,
                   1,
                   "5",
                   0,
                   2,
                   "7",
                   "@WRITE ACO",
                   {"AC0   =1,5,7,2,21,1"},
                   false,
                   false},
    NumberCellCase{"GeneralEthernetPort",
                   {caption::kGeneralEthernetPort},
                   {{"@!READ GEP",
                     "BEGIN\rGP2\rMODE=1\rIPADRS=10.0.0.9\rPORT=5000\rEOL=0\rTYPE=1\r"
                     "GP3\rMODE=1\rIPADRS=10.0.0.9\rPORT=6000\rEOL=0\rTYPE=1\r\rEND\r"}},
                   2,
                   2,
                   "5000",
                   3,
                   2,
                   "6001",
                   "@WRITE GEP",
                   {"GP3 ", "MODE=1", "IPADRS=10.0.0.9", "PORT=6001", "EOL=0", "TYPE=1"},
                   false,
                   false},
    // A parameter always holds a value: Delete does not empty it either.
    NumberCellCase{"RobotParameter",
                   {caption::kParameter, caption::kRobot},
                   {{"@!READ PRM(2)", "'PRM(2)\r/WEIGHT/\rR1=10\r/ACCEL/\rR1=100\r\rEND\r"}},
                   1,
                   0,
                   "100",
                   0,
                   0,
                   "12",
                   "@WRITE PRM",
                   {"'PRM(2)", "/WEIGHT/", "R1=12"},
                   true,
                   true}};

// The test's name is taken from the case name.
INSTANTIATE_TEST_SUITE_P(Grids, NumberCell, ::testing::ValuesIn(kNumberCellCases),
                         [](const ::testing::TestParamInfo<NumberCellCase>& info) {
                             return info.param.name;
                         });

}  // namespace
