// The table grids as models, without a view: change flags against the
// baseline, completing a started entry when its row is left, undo and redo,
// the clipboard texts and the value rules of each table.

#include "gui/common/grid/acogridctrl.h"
#include "gui/common/grid/clbgridctrl.h"
#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/grid/handgridctrl.h"
#include "gui/common/grid/palletgridctrl.h"
#include "gui/common/grid/pntgridctrl.h"
#include "gui/common/grid/shiftgridctrl.h"
#include "gui/common/localenumberformat.h"

#include <QLocale>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

// Declared in Qt's namespace, so googletest finds it by argument lookup and prints a QString as
// quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace gui::common::grid;

// Types a text into a cell as the in-place editor hands it over.
template <class Grid>
void Type(Grid& grid, int row, int column, const QString& text) {
    // Fails the test if the grid refuses the text.
    ASSERT_TRUE(grid.setData(grid.index(row, column), text, Qt::EditRole));
}

// Moves the selection to one cell.
void Select(CCustomGridCtrl& grid, int row, int column) {
    // A GridRange is {left column, top row, right column, bottom row}; one cell gives the same
    // column and row twice.
    grid.OnSelectionChanged({column, row, column, row});
}

// The texts of one row.
QStringList RowTexts(const CCustomGridCtrl& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.GetCellText(row, column);
    return texts;
}

// Restores the "." locale after a test that sets a comma locale.
struct LocaleGuard {
    // The destructor loads the C locale even when an assertion fails partway through, so later
    // tests read "." again.
    explicit LocaleGuard(const QLocale& locale) { gui::common::LoadLocaleNumberFormat(locale); }
    ~LocaleGuard() { gui::common::LoadLocaleNumberFormat(QLocale::c()); }
};

// Typing 7 and 8 over the baseline 5 and 6 marks both cells. Restoring 5 clears that cell's mark
// and colour, while the cell still holding 8 is marked and awaiting validation again. Restoring 6
// leaves the grid unmodified.
TEST(GridFlags, CellBackToBaselineClearsItsMarkAndRemarksTheOthers) {
    CACOGridCtrl grid;
    Select(grid, 0, 1);
    Type(grid, 0, 1, "5");
    Type(grid, 0, 2, "6");
    Select(grid, 1, 1);  // completes the entry
    // The current texts become the comparison point, with no change flags left.
    grid.SaveBaseline();
    grid.ClearRowFlags();
    EXPECT_FALSE(grid.IsModified());

    Select(grid, 0, 1);
    Type(grid, 0, 1, "7");
    Type(grid, 0, 2, "8");
    EXPECT_TRUE(grid.IsCellChanged(0, 1));
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::BackgroundRole).value<QColor>(),
              CCustomGridCtrl::kChangedColor);
    // Validating clears the awaiting marks, the changes stay.
    Select(grid, 1, 1);
    EXPECT_FALSE(grid.IsAwaitingValidation(0, 2));

    Type(grid, 0, 1, "5");
    EXPECT_FALSE(grid.IsCellChanged(0, 1));
    EXPECT_FALSE(grid.data(grid.index(0, 1), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid.IsCellChanged(0, 2));
    EXPECT_TRUE(grid.IsAwaitingValidation(0, 2));
    Type(grid, 0, 2, "6");
    EXPECT_FALSE(grid.IsModified());
}

// 30000 is clamped to 29999 as it is typed, but the other columns stay empty until the row is
// left. Moving to row 4 then fills the defaults.
TEST(GridValidation, OnlyLeavingTheRowOrABulkChangeCompletesTheEntry) {
    CACOGridCtrl grid;
    Select(grid, 3, 1);
    Type(grid, 3, 1, "30000");
    EXPECT_EQ(RowTexts(grid, 3), QStringList({"", "29999", "", "", "", ""}));
    // Another cell of the same row: not yet.
    Select(grid, 3, 4);
    EXPECT_EQ(grid.GetCellText(3, 0), "");
    Select(grid, 4, 4);
    EXPECT_EQ(RowTexts(grid, 3), QStringList({"INVALID", "29999", "0", "DO/SO", "20", "Off"}));
    EXPECT_FALSE(grid.IsAwaitingValidation(3, 1));

    // After a paste the next move validates even within the same row.
    Select(grid, 6, 0);
    // The two pasted values fill columns 1 and 2 of row 6, which is what the returned range says.
    const GridRange pasted = grid.PasteText(6, 1, "100\t200");
    EXPECT_EQ(pasted, (GridRange{1, 6, 2, 6}));
    // Selecting the pasted block and marking validation pending makes the next move complete the
    // row, even though it stays in row 6.
    grid.OnSelectionChanged(pasted);
    grid.SetValidationPending();
    Select(grid, 6, 3);
    EXPECT_EQ(RowTexts(grid, 6), QStringList({"INVALID", "100", "200", "DO/SO", "20", "Off"}));
}

// Eleven edits keep ten undo steps, so the step from empty to "1" is lost: undoing everything
// leaves "1.000" and one redo gives "2.000". Any new edit empties the redo list.
TEST(GridUndo, ElevenEditsKeepTenAndANewEditEmptiesRedo) {
    CShiftGridCtrl grid;
    for (int i = 0; i < 11; ++i)
        Type(grid, 0, 0, QString::number(i + 1));
    EXPECT_EQ(grid.UndoCount(), 10u);
    int undone = 0;
    while (grid.Undo())
        ++undone;
    EXPECT_EQ(undone, 10);
    EXPECT_EQ(grid.GetCellText(0, 0), "1.000");
    EXPECT_TRUE(grid.CanRedo());
    ASSERT_TRUE(grid.Redo());
    EXPECT_EQ(grid.GetCellText(0, 0), "2.000");
    Type(grid, 5, 1, "3");
    EXPECT_FALSE(grid.CanRedo());
}

// Three lines of two values fill rows 2 to 4 in columns 1 and 2. One undo empties all three rows,
// asks for {1,2,2,4} to be selected, leaves validation pending and returns the grid to unmodified.
TEST(GridUndo, UndoOfAPasteRestoresItsRowsAndAsksToSelectThem) {
    CPalletGridCtrl grid;
    GridRange selected;
    QObject::connect(&grid, &CCustomGridCtrl::SelectRangeRequested,
                     [&](const GridRange& range) { selected = range; });
    grid.PasteText(2, 1, "2\t3\n4\t5\n6\t7");
    EXPECT_EQ(grid.GetCellText(4, 2), "7");
    ASSERT_TRUE(grid.Undo());
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(RowTexts(grid, row), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(selected, (GridRange{1, 2, 2, 4}));
    EXPECT_TRUE(grid.IsValidationPending());
    EXPECT_FALSE(grid.IsModified());
}

TEST(GridClipboard, PasteNearTheEndAndPastAHiddenColumn) {
    CACOGridCtrl grid;
    // Three lines at the second-to-last row: the third is dropped.
    const QString text = "1\t2\n3\t4\n5\t6\n";
    // Only rows 30 and 31 remain for the pasted lines, so the range stops at row 31.
    EXPECT_EQ(grid.CalcPasteRange(30, 1, text), (GridRange{1, 30, 2, 31}));
    EXPECT_EQ(grid.PasteText(30, 1, text), (GridRange{1, 30, 2, 31}));
    EXPECT_EQ(grid.GetCellText(31, 2), "4");
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetCellText(31, 2), "");

    // A hidden column inside the block: its cell moves one column on.
    grid.SetColumnHidden(2, true);
    // The hidden column 2 is skipped, so the block spans columns 1 to 3: 7 lands in column 1 and
    // 300 in column 3, which refuses it.
    EXPECT_EQ(grid.CalcPasteRange(0, 1, "7\t300"), (GridRange{1, 0, 3, 0}));
    grid.PasteText(0, 1, "7\t300\r");
    EXPECT_EQ(grid.GetCellText(0, 1), "7");
    EXPECT_EQ(grid.GetCellText(0, 2), "");
    EXPECT_EQ(grid.GetCellText(0, 3), "DO/SO");  // "300" is no port type
    // An empty line stores an empty start cell.
    grid.PasteText(0, 1, "\n9");
    EXPECT_EQ(grid.GetCellText(0, 1), "");
    EXPECT_EQ(grid.GetCellText(1, 1), "9");
}

TEST(GridClipboard, CopyWithHeadersAndThePrivateCellsType) {
    CHandGridCtrl grid;
    grid.PasteText(0, 0, "Robot 2\t100\t1.5\t2\tR");
    // The second flag adds the row header "H0" before each row, and the third adds a line of
    // column headers that starts with a tab. The empty second row copies as a lone tab between its
    // two empty cells.
    EXPECT_EQ(grid.CopyText({1, 0, 2, 1}, false, false), "100.000\t1.500\n\t");
    EXPECT_EQ(grid.CopyText({0, 0, 4, 0}, true, false), "H0\tRobot 2\t100.000\t1.500\t2.000\tR");
    EXPECT_EQ(grid.CopyText({1, 0, 2, 0}, true, true), "\tParam1\tParam2\nH0\t100.000\t1.500");

    std::unique_ptr<QMimeData> data(grid.CopyMimeData({0, 0, 4, 0}, true, true));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->text().startsWith("\tRobot\tParam1"));
    // Pasting prefers the cells: no row label lands in a cell.
    grid.Paste(5, 0, *data);
    EXPECT_EQ(RowTexts(grid, 5), QStringList({"Robot 2", "100.000", "1.500", "2.000", "R"}));
    // A range holding only empty cells gives no clipboard data at all.
    EXPECT_EQ(grid.CopyMimeData({1, 9, 1, 9}, false, false), nullptr);  // nothing but an empty cell
}

// Two ranges give two undo steps, and validation becomes pending afterwards.
TEST(GridClipboard, ClearIsOneUndoStepPerRange) {
    CShiftGridCtrl grid;
    grid.PasteText(0, 0, "1\t2\t3\t4\n5\t6\t7\t8");
    grid.ClearUndoHistory();
    EXPECT_TRUE(grid.Clear({GridRange{0, 0, 1, 0}, GridRange{2, 1, 3, 1}}));
    EXPECT_EQ(grid.GetCellText(0, 0), "");
    EXPECT_EQ(grid.GetCellText(1, 3), "");
    EXPECT_TRUE(grid.IsValidationPending());
    EXPECT_EQ(grid.UndoCount(), 2u);
}

// The edits in typed are applied in order; then the text of one cell is compared with shown.
struct ValueCase {
    const char* name;
    std::function<std::unique_ptr<CCustomGridCtrl>()> make;
    std::vector<std::tuple<int, int, QString>> typed;  // row, column, text
    int row;
    int column;
    QString shown;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class GridValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GridValues, TypedTextIsClampedAndShown) {
    const ValueCase& c = GetParam();
    auto grid = c.make();
    for (const auto& [row, column, text] : c.typed)
        ASSERT_TRUE(grid->setData(grid->index(row, column), text, Qt::EditRole));
    EXPECT_EQ(grid->GetCellText(c.row, c.column), c.shown);
}

// Wraps construction in a plain function so that a case can hold it as a std::function.
template <class Grid>
std::unique_ptr<CCustomGridCtrl> Make() {
    return std::make_unique<Grid>();
}

// The accepted value can depend on earlier cells of the row. After "2nd Arm", 12.7 shows as 12,
// but after "Fix" it shows as 12.700. With 10 and 20 already typed, the pallet's 200 becomes 163.
// A tiny negative shows as "0.000" in calibration but as "-0.000" in shifts.
INSTANTIATE_TEST_SUITE_P(
    Tables, GridValues,
    ::testing::Values(
        ValueCase{"AcoPoint", Make<CACOGridCtrl>, {{0, 1, "30000"}}, 0, 1, "29999"},
        ValueCase{"AcoNegativePoint", Make<CACOGridCtrl>, {{0, 1, "-5"}}, 0, 1, "0"},
        ValueCase{"AcoPortLow", Make<CACOGridCtrl>, {{0, 4, "7"}}, 0, 4, "20"},
        ValueCase{"AcoPortHigh", Make<CACOGridCtrl>, {{0, 4, "300"}}, 0, 4, "277"},
        ValueCase{"ClbScale", Make<CClbGridCtrl>, {{0, 3, "12345"}}, 0, 3, "10000.0000"},
        ValueCase{"ClbAngle", Make<CClbGridCtrl>, {{0, 4, "-400"}}, 0, 4, "-359.999"},
        ValueCase{"ClbNegativeZero", Make<CClbGridCtrl>, {{0, 6, "-0.0001"}}, 0, 6, "0.000"},
        ValueCase{"ClbSecondArmParameter",
                  Make<CClbGridCtrl>,
                  {{0, 1, "2nd Arm"}, {0, 5, "12.7"}},
                  0,
                  5,
                  "12"},
        ValueCase{
            "ClbFixParameter", Make<CClbGridCtrl>, {{0, 1, "Fix"}, {0, 5, "12.7"}}, 0, 5, "12.700"},
        ValueCase{"GepPortZero", Make<CGepGridCtrl>, {{0, 2, "0"}}, 0, 2, "1"},
        ValueCase{"GepPortHigh", Make<CGepGridCtrl>, {{0, 2, "70000"}}, 0, 2, "65535"},
        ValueCase{"HandPulse", Make<CHandGridCtrl>, {{0, 1, "1500"}}, 0, 1, "1500"},
        ValueCase{"HandMillimetre", Make<CHandGridCtrl>, {{0, 1, "1500.0"}}, 0, 1, "1500.000"},
        ValueCase{"HandRealClamped", Make<CHandGridCtrl>, {{0, 1, "20000.5"}}, 0, 1, "9999.999"},
        ValueCase{"HandMarkedR",
                  Make<CHandGridCtrl>,
                  {{0, 0, "Robot 1"}, {0, 1, "1500"}, {0, 4, "R"}},
                  0,
                  1,
                  "1500.000"},
        ValueCase{"HandParam2", Make<CHandGridCtrl>, {{0, 2, "20000"}}, 0, 2, "9999.999"},
        ValueCase{"PalletNx",
                  Make<CPalletGridCtrl>,
                  {{0, 2, "10"}, {0, 3, "20"}, {0, 1, "200"}},
                  0,
                  1,
                  "163"},
        ValueCase{"PalletNxZero", Make<CPalletGridCtrl>, {{0, 1, "0"}}, 0, 1, "1"},
        ValueCase{"ShiftClamped", Make<CShiftGridCtrl>, {{0, 0, "12345"}}, 0, 0, "9999.999"},
        ValueCase{"ShiftTiny", Make<CShiftGridCtrl>, {{1, 2, "-0.0004"}}, 1, 2, "-0.000"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// Leaving a row fills every empty cell of its entry with that table's defaults.
TEST(GridValues, CompletedEntriesOfEachTable) {
    CClbGridCtrl clb;
    Select(clb, 0, 2);
    Type(clb, 0, 2, "Up");
    Select(clb, 1, 0);
    EXPECT_EQ(RowTexts(clb, 0),
              QStringList({"Robot 1", "Fix", "Up", "0.0000", "0.000", "0.000", "0.000", "0", "0"}));

    CGepGridCtrl gep;
    Select(gep, 2, 0);
    Type(gep, 2, 0, "Client");
    // An emptied cell stays empty until its row is left.
    Type(gep, 2, 1, "");
    EXPECT_EQ(gep.GetCellText(2, 1), "");
    Select(gep, 3, 0);
    EXPECT_EQ(RowTexts(gep, 2), QStringList({"Client", "192.168.0.2", "1", "CRLF"}));
    // The GEP table has eight rows, and the last one's header is "GP7".
    EXPECT_EQ(gep.rowCount(), 8);
    EXPECT_EQ(gep.GetRowHeaderText(7), "GP7");

    CHandGridCtrl hand;
    Select(hand, 0, 4);
    Type(hand, 0, 4, "R");
    Select(hand, 1, 4);
    EXPECT_EQ(RowTexts(hand, 0), QStringList({"Robot 1", "0.000", "0.000", "0.000", "R"}));

    CPalletGridCtrl pallet;
    Select(pallet, 0, 3);
    Type(pallet, 0, 3, "4");
    Select(pallet, 1, 3);
    EXPECT_EQ(RowTexts(pallet, 0), QStringList({"XY", "1", "1", "4", "0"}));

    CShiftGridCtrl shift;
    Select(shift, 4, 1);
    Type(shift, 4, 1, "2.5");
    Select(shift, 9, 1);
    // One shift entry spans rows 3 to 5, four columns each. Editing row 4 fills all twelve cells,
    // and the mask has one bit for each of them.
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(RowTexts(shift, row).join(','),
                  row == 4 ? "0.000,2.500,0.000,0.000" : "0.000,0.000,0.000,0.000");
    EXPECT_EQ(shift.Working(1).mask, 0xFFFu);
    EXPECT_EQ(shift.GetRowHeaderText(5), "SM1");
    // Emptying the twelve cells leaves an empty entry.
    shift.Clear({GridRange{0, 3, 3, 5}});
    Select(shift, 0, 0);
    EXPECT_TRUE(shift.IsRecordEmpty(1));
}

// A number cell of each table, in a row filled by a paste and taken as the
// baseline, as a read leaves it.
struct NumberCellCase {
    const char* name;
    std::function<std::unique_ptr<CCustomGridCtrl>()> make;
    int row;
    const char* filled;  // pasted at the row's first column
    int column;
    const char* shown;
};

void PrintTo(const NumberCellCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberCells : public ::testing::TestWithParam<NumberCellCase> {};

// After a baseline is taken, any edit or paste that reads as no number is refused. The shown text
// stays, no undo step is added and the grid stays unmodified. A text that starts with digits is
// accepted.
TEST_P(NumberCells, AnEditEndingEmptyOrAsNoNumberKeepsTheValue) {
    const NumberCellCase& c = GetParam();
    auto grid = c.make();
    grid->PasteText(c.row, 0, QString::fromLatin1(c.filled));
    grid->SetValidationPending();
    // Moving three rows down leaves the row and also leaves a shift entry's three rows, so the
    // pasted row is completed.
    Select(*grid, c.row + 3, 0);
    grid->SaveBaseline();
    grid->ClearRowFlags();
    grid->ClearUndoHistory();
    ASSERT_EQ(grid->GetCellText(c.row, c.column), c.shown);
    ASSERT_TRUE(grid->IsNumberCell(c.row, c.column));

    const QModelIndex cell = grid->index(c.row, c.column);
    for (const QString text : {"", "abc", "-", ".", "-.", " "}) {
        EXPECT_FALSE(grid->setData(cell, text, Qt::EditRole)) << text.toStdString();
        EXPECT_EQ(grid->GetCellText(c.row, c.column), c.shown) << text.toStdString();
    }
    EXPECT_FALSE(grid->CanUndo());
    // A pasted cell that is no number is left as it was too.
    for (const QString text : {"abc", "-", " x"})
        grid->PasteText(c.row, c.column, text);
    EXPECT_EQ(grid->GetCellText(c.row, c.column), c.shown);
    EXPECT_FALSE(grid->IsModified());

    // A text that starts with a number is read as far as it goes.
    EXPECT_TRUE(grid->setData(cell, "7abc", Qt::EditRole));
    EXPECT_TRUE(grid->IsCellChanged(c.row, c.column));
}

// A leading tab leaves the first column empty. The calibration's 2.5 in column 3 shows with four
// decimals.
INSTANTIATE_TEST_SUITE_P(
    Tables, NumberCells,
    ::testing::Values(
        NumberCellCase{"Points", Make<CPntGridCtrl>, 5, "\t375.000\t100.000", 2, "100.000"},
        NumberCellCase{"AcoOctalPort", Make<CACOGridCtrl>, 0, "Robot 1\t5\t6\tDO\t30\tOff", 4,
                       "30"},
        NumberCellCase{"Calibration", Make<CClbGridCtrl>, 0, "\t\t\t2.5", 3, "2.5000"},
        NumberCellCase{"Gep", Make<CGepGridCtrl>, 2, "Client\t10.0.0.9\t5000\tCRLF", 2, "5000"},
        NumberCellCase{"Hands", Make<CHandGridCtrl>, 1, "Robot 1\t1500\t2.000\t3.000", 1, "1500"},
        NumberCellCase{"Pallets", Make<CPalletGridCtrl>, 5, "XY\t2\t3\t1\t100", 1, "2"},
        NumberCellCase{"Shifts", Make<CShiftGridCtrl>, 4, "5.000\t6.000\t7.000\t8.000", 1,
                       "6.000"}),
    [](const ::testing::TestParamInfo<NumberCellCase>& info) { return info.param.name; });

// Under a comma locale, typed text is read with either separator, but values still show with ".".
// "1500,0" counts as having a decimal point, so it shows as a real value and noPoint stays false.
TEST(GridValues, CommaLocaleReadsTypedNumbersWithEitherSeparator) {
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    CShiftGridCtrl shift;
    Type(shift, 0, 0, "12,5");
    Type(shift, 0, 1, "7.25");
    EXPECT_EQ(shift.GetCellText(0, 0), "12.500");
    EXPECT_EQ(shift.GetCellText(0, 1), "7.250");

    CHandGridCtrl hand;
    Type(hand, 0, 1, "1500,0");
    EXPECT_EQ(hand.GetCellText(0, 1), "1500.000");
    EXPECT_FALSE(hand.Working(0).noPoint);
}

}  // namespace
