// The point grid as a model: the value rules of typed text, completing a
// row when it is left, undo, the points-in-use mode, find and replace, and
// that a table view reads only the rows it shows.

#include "gui/common/grid/pntgridctrl.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/localenumberformat.h"
#include "util/codec.h"

#include <QApplication>
#include <QLocale>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <set>

// Declared inside Qt's namespace so that gtest finds this PrintTo by argument-dependent lookup and
// prints a failing QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace gui::common::grid;

// Goes through setData with the edit role, the path an item editor takes, so the column's rules
// for typed text apply. A refused edit fails the test, but an ASSERT inside a helper only returns
// from the helper, so the caller carries on.
void Type(CPntGridCtrl& grid, int row, int column, const QString& text) {
    ASSERT_TRUE(grid.setData(grid.index(row, column), text, Qt::EditRole));
}

// The range is given as column, row, column, row, so one cell repeats its corner. Moving the
// selection to another row is what makes the grid complete the row that was left.
void Select(CPntGridCtrl& grid, int row, int column) {
    grid.OnSelectionChanged({column, row, column, row});
}

// Collects every column of one row so a whole completed row can be compared in one expectation.
QStringList RowTexts(const CPntGridCtrl& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.GetCellText(row, column);
    return texts;
}

// Loads the number format of the given locale for one test. The destructor loads the C locale's
// format again, so a comma decimal cannot reach later tests even when an expectation fails.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale& locale) { gui::common::LoadLocaleNumberFormat(locale); }
    ~LocaleGuard() { gui::common::LoadLocaleNumberFormat(QLocale::c()); }
};

TEST(PointGrid, TypedTextsAreStoredByTheColumnRules) {
    struct Case {
        int column;
        const char* typed;
        const char* stored;
    };
    // What the cases show. Column 0 drops "-" and the space ("a-b c" becomes "abc") but keeps "_".
    // Column 1 rounds to three decimals (12345.6789 becomes 12345.679). Column 2 clamps 100000.5
    // to 99999.999. Column 3 turns -0.0001 into 0.000 with no sign. Columns 4 and 5 clamp text
    // with no point to ±99999999. Column 8 clamps 2 to 1, and column 9 clamps -3 to -1 and keeps
    // 0. Column 7 stores "Left" as "None" but keeps "Lefty". Column 10 keeps any text.
    const Case cases[] = {
        {0, "a-b c", "abc"},
        {0, "P_1x", "P_1x"},
        {1, "12345.6789", "12345.679"},
        {2, "100000.5", "99999.999"},
        {3, "-0.0001", "0.000"},
        {4, "123456789", "99999999"},
        {5, "-123456789", "-99999999"},
        {6, "12.7", "12.700"},
        {8, "2", "1"},
        {9, "-3", "-1"},
        {9, "0", "0"},
        {7, "Left", "None"},
        {7, "Lefty", "Lefty"},
        {10, "any text", "any text"},
    };
    // A new grid for each case keeps one case's clamp or change mark out of the next. The mark is
    // expected even where the stored text differs from what was typed.
    for (const Case& c : cases) {
        CPntGridCtrl grid;
        Type(grid, 5, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(grid.GetCellText(5, c.column), QString::fromUtf8(c.stored))
            << c.column << " " << c.typed;
        EXPECT_TRUE(grid.IsCellChanged(5, c.column));
    }
    // The names-edited flag is raised by an edit to column 0 even though its text was filtered.
    CPntGridCtrl grid;
    Type(grid, 0, 0, "a-b");
    EXPECT_TRUE(grid.NamesEdited());
}

TEST(PointGrid, CommentKeepsWhatFitsInSixteenBytesOfTheCodePage) {
    // The process-wide code page is saved so it can be restored before the expectations run.
    const QByteArray saved = util::CodePage();
    ASSERT_TRUE(util::SetCodePage("Shift_JIS"));
    CPntGridCtrl grid;
    // Each of these kana takes two bytes in Shift_JIS. Eight of them fill the 16 bytes, so the
    // ninth is dropped.
    Type(grid, 0, 10, QString::fromUtf8("あいうえおかきくけ"));
    // With a one-byte "a" first, seven kana give 1 + 14 = 15 bytes. An eighth kana would make 17,
    // so it is dropped with the ninth.
    Type(grid, 1, 10, QString::fromUtf8("aあいうえおかきくけ"));
    util::SetCodePage(saved);
    EXPECT_EQ(grid.GetCellText(0, 10), QString::fromUtf8("あいうえおかきく"));
    EXPECT_EQ(grid.GetCellText(1, 10), QString::fromUtf8("aあいうえおかき"));
}

TEST(PointGrid, LeavingARowCompletesItsData) {
    CPntGridCtrl grid;
    Select(grid, 3, 1);
    Type(grid, 3, 1, "10.5");
    // Selecting row 4 leaves row 3, which completes row 3.
    Select(grid, 4, 1);
    Type(grid, 4, 1, "10");
    // Row 3 was typed with a decimal point, so it is filled as millimetres: axes "0.000", arm type
    // "None" and "0" in columns 8 and 9. Row 4 was typed as "10", so it gets plain "0" axes and
    // leaves columns 7 to 10 empty.
    Select(grid, 5, 1);
    EXPECT_EQ(RowTexts(grid, 3), QStringList({"", "10.500", "0.000", "0.000", "0.000", "0.000",
                                              "0.000", "None", "0", "0", ""}));
    EXPECT_EQ(RowTexts(grid, 4), QStringList({"", "10", "0", "0", "0", "0", "0", "", "", "", ""}));
    // A name alone is no data: nothing is filled in.
    Type(grid, 5, 0, "N");
    // Leaving row 5, which holds only a name.
    Select(grid, 6, 0);
    EXPECT_EQ(grid.GetCellText(5, 1), "");
}

TEST(PointGrid, CommaLocaleCountsAsDecimalPointForAxesAndTheMillimetreTest) {
    // Under German the decimal separator is a comma, so "10,5" has to be read as 10.5.
    LocaleGuard locale{QLocale(QLocale::German)};
    CPntGridCtrl grid;
    Select(grid, 0, 1);
    Type(grid, 0, 1, "10,5");
    // The cell is stored with a point, not with the locale's comma.
    EXPECT_EQ(grid.GetCellText(0, 1), "10.500");
    // Leaving the row shows that the comma also decided millimetres: the arm type is filled as
    // "None", as it is for the row typed "10.500" in the test above.
    Select(grid, 1, 1);
    EXPECT_EQ(grid.GetCellText(0, 7), "None");
    EXPECT_EQ(grid.GetCellText(0, 2), "0.000");
}

TEST(PointGrid, UndoRestoresTextAndMarkAndRedoReapplies) {
    CPntGridCtrl grid;
    // StoreField puts text in with no change mark. SaveBaseline then makes this state the
    // unmodified one, so undoing back to it clears IsModified.
    grid.StoreField(2, 1, "7");
    grid.SaveBaseline();
    Type(grid, 2, 1, "9");
    EXPECT_TRUE(grid.IsCellChanged(2, 1));
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetCellText(2, 1), "7");
    EXPECT_FALSE(grid.IsModified());
    // Redo brings back the change mark together with the text.
    ASSERT_TRUE(grid.Redo());
    EXPECT_EQ(grid.GetCellText(2, 1), "9");
    EXPECT_TRUE(grid.IsCellChanged(2, 1));
}

TEST(PointGrid, OnlyPointsInUseMapsRowsToPointsAndKeepsHiddenChanges) {
    CPntGridCtrl grid;
    grid.StoreField(7, 0, "A");
    grid.StoreField(120, 1, "5");
    grid.SaveBaseline();
    // In this mode only points with data get rows. Row 0 is point 7 and row 1 is point 120, and
    // PointToRow gives -1 for a point that has no row.
    grid.ToggleUsedPointsOnly();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.GetRowHeaderText(0), "P7");
    EXPECT_EQ(grid.PointToRow(120), 1);
    EXPECT_EQ(grid.PointToRow(8), -1);
    // A point cleared while shown stays flagged by its number.
    grid.OnSelectionChanged({0, 1, 10, 1});
    grid.Clear({{0, 1, 10, 1}});
    // After the rebuild point 120 has no data and no row. Its change is still kept under the point
    // number, so a save can still reach it.
    grid.RebuildPointsInUse();
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(grid.IsModified());
    EXPECT_EQ(grid.FlaggedKeys(), std::vector<int>({120}));
    EXPECT_TRUE(grid.IsKeyCellChanged(120, 1));
}

TEST(PointGrid, FindWrapsSearchesTheStartCellLastAndHonoursOptions) {
    CPntGridCtrl grid;
    grid.StoreField(3, 0, "abc");
    grid.StoreField(29999, 10, "xABCx");
    grid.StoreField(10, 1, "125");
    // The search starts at the last cell, which itself holds "xABCx". Matching ignores case
    // without options, and the cell after the last one is row 0.
    GridCell position{29999, 10};
    // Wraps from the last cell to row 0.
    ASSERT_TRUE(grid.FindText("ABC", 7, 0, position, position));
    EXPECT_EQ(position, GridCell({3, 0}));
    // The start cell is tried last.
    ASSERT_TRUE(grid.FindText("abc", 7, 0, position, position));
    EXPECT_EQ(position, GridCell({29999, 10}));
    ASSERT_TRUE(grid.FindText("abc", 7, 0, position, position));
    EXPECT_EQ(position, GridCell({3, 0}));
    // Whole cell and match case; targets.
    GridCell cell{0, 0};
    // No cell is exactly "ABC" in that case: "abc" differs in case and "xABCx" has more text.
    EXPECT_FALSE(
        grid.FindText("ABC", 7, CPntGridCtrl::kMatchCase | CPntGridCtrl::kWholeCell, cell, cell));
    // With targets 1, column 0 is searched, and whole-cell mode does not accept "bc" for "abc".
    EXPECT_FALSE(grid.FindText("bc", 1, CPntGridCtrl::kWholeCell, cell, cell));
    // "abc" is in columns 0 and 10, and targets 2 reaches neither. Targets 0 searches nothing.
    EXPECT_FALSE(grid.FindText("abc", 2, 0, cell, cell));
    EXPECT_FALSE(grid.FindText("abc", 0, 0, cell, cell));
    // The point is a plain character in a find.
    EXPECT_FALSE(grid.FindText("1.5", 2, 0, cell, cell));
}

// A replace changes the text itself, in the cells a find stops on and in
// no other: "1.5" leaves 125 alone, "." is a point.
TEST(PointGrid, ReplaceChangesTheTextItselfWhereFindFindsIt) {
    struct Case {
        const char* cell;
        const char* find;
        const char* replacement;
        int options;
        const char* result;
    };
    // Cases, traced. Matching ignores case unless exact is set ("abAB" with "ab" gives "xx", so
    // every occurrence is replaced). ".", "(" and ".*" are plain characters, and "$2" in the
    // replacement is kept as typed. With whole, only a cell equal to the find text changes, and
    // "ab" equals "AB" unless exact is set too. An empty cell stays empty.
    const int whole = CPntGridCtrl::kWholeCell;
    const int exact = CPntGridCtrl::kMatchCase;
    const Case cases[] = {
        {"125", "1.5", "7", 0, "125"},
        {"a.5b", ".", "-", 0, "a-5b"},
        {"$1 .*", ".*", "$2", 0, "$1 $2"},
        {"a(b", "(", "-", 0, "a-b"},
        {"abAB", "ab", "x", 0, "xx"},
        {"Pick", "pick", "place", 0, "place"},
        {"Pick", "pick", "place", exact, "Pick"},
        {"ab", "a", "x", whole, "ab"},
        {"ab", "a.", "x", whole, "ab"},
        {"ab", "AB", "x", whole, "x"},
        {"ab", "AB", "x", whole | exact, "ab"},
        {"", "a", "x", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " / " + c.find);
        const QString cell = QString::fromUtf8(c.cell);
        const QString find = QString::fromUtf8(c.find);
        const QString result =
            CPntGridCtrl::ReplacedText(cell, find, QString::fromUtf8(c.replacement), c.options);
        EXPECT_EQ(result, QString::fromUtf8(c.result));
        // A replace changes a cell exactly when CellMatches says find would stop on it, so find
        // and replace cannot disagree about a cell.
        EXPECT_EQ(result != cell, CPntGridCtrl::CellMatches(cell, find, c.options));
    }
}

TEST(PointGrid, ReplaceChangesOneFoundCellOfATargetColumnAsOneUndoStep) {
    CPntGridCtrl grid;
    // The last argument of ReplaceText is the one cell it works on. It returns false when find
    // would not stop on that cell for the same targets and options.
    grid.StoreField(9, 1, "375");
    grid.StoreField(12, 0, "ab");
    // Find does not stop on 375 for "3.5": nor does a replace change it.
    GridCell cell{0, 0};
    EXPECT_FALSE(grid.FindText("3.5", 2, 0, cell, cell));
    EXPECT_FALSE(grid.ReplaceText("3.5", "4", 2, 0, {9, 1}));
    EXPECT_EQ(grid.GetCellText(9, 1), "375");
    // "75" inside "375" is replaced, giving "380".
    EXPECT_TRUE(grid.ReplaceText("75", "80", 2, 0, {9, 1}));
    EXPECT_EQ(grid.GetCellText(9, 1), "380");
    // Whole cell, case, and a column that is no target.
    EXPECT_FALSE(grid.ReplaceText("a", "x", 1, CPntGridCtrl::kWholeCell, {12, 0}));
    EXPECT_FALSE(grid.ReplaceText("AB", "x", 1, CPntGridCtrl::kMatchCase, {12, 0}));
    // Targets 4 does not reach column 0, so the name is left as it is.
    EXPECT_FALSE(grid.ReplaceText("ab", "x", 4, 0, {12, 0}));
    // Whole-cell mode ignoring case takes "AB" as matching "ab".
    EXPECT_TRUE(grid.ReplaceText("AB", "ba", 1, CPntGridCtrl::kWholeCell, {12, 0}));
    EXPECT_EQ(grid.GetCellText(12, 0), "ba");
    // Each replaced cell is one undo step.
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetCellText(12, 0), "ab");
    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(grid.GetCellText(9, 1), "375");
}

// A replacement that leaves no number in an axis cell keeps its value, as a
// paste of it does; an empty one empties it, as Delete does.
TEST(PointGrid, AReplacementThatLeavesNoNumberKeepsTheAxisValue) {
    // Traces on "375.000". "375"→"x" would leave "x.000" and "3"→"-" gives "-75.000". The first
    // has no number, so the cell keeps 375.000, while the second is a number and is stored. "12"
    // is stored as typed, without decimals, and an empty replacement empties the cell.
    const int whole = CPntGridCtrl::kWholeCell;
    const struct {
        const char* find;
        const char* replacement;
        int options;
        const char* result;
    } cases[] = {
        {"375.000", "abc", whole, "375.000"},
        {"375", "x", 0, "375.000"},
        {"375.000", "-", whole, "375.000"},
        {"3", "-", 0, "-75.000"},
        {"375.000", "12", whole, "12"},
        {"375.000", "", whole, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " -> " + c.replacement);
        // A new grid for each case leaves at most one step to undo, so Undo succeeds only if that
        // replace made one.
        CPntGridCtrl grid;
        grid.StoreField(9, 1, "375.000");
        const bool replaced = grid.ReplaceText(c.find, c.replacement, 2, c.options, {9, 1});
        EXPECT_EQ(grid.GetCellText(9, 1), c.result);
        // ReplaceText reports true exactly when the stored text changed.
        EXPECT_EQ(replaced, QString::fromUtf8(c.result) != "375.000");
        EXPECT_EQ(grid.Undo(), replaced) << "one undo step, only for a change";
    }
}

// Records the rows whose cells a view asks for.
class CountingPointGrid : public CPntGridCtrl {
public:
    // GetCellText is overridden so that every row a view reads for display lands in the set. A row
    // read many times counts once.
    QString GetCellText(int row, int column) const override {
        rows.insert(row);
        return CPntGridCtrl::GetCellText(row, column);
    }
    // Mutable because the reads come through a const method.
    mutable std::set<int> rows;
};

TEST(PointGrid, ATableViewReadsOnlyTheRowsItShows) {
    CountingPointGrid grid;
    // Every point gets text in columns 0 and 10, so every row has something a view could read.
    for (int point = 0; point < CPntGridCtrl::kPoints; ++point) {
        grid.StoreField(point, 0, QStringLiteral("N%1").arg(point));
        grid.StoreField(point, 10, QStringLiteral("C%1").arg(point));
    }
    GridTable table;
    table.SetGrid(&grid);
    table.resize(1024, 768);
    // Showing the table and running the event loop lays it out, and grab() paints it, which makes
    // the view ask for the cells it draws.
    table.show();
    QApplication::processEvents();
    table.grab();
    const std::size_t opened = grid.rows.size();
    // A 768-pixel-high view shows some tens of rows. Between 10 and 100 rows read, all below row
    // 100, means only the first page was read.
    EXPECT_GT(opened, 10u);
    EXPECT_LT(opened, 100u);
    EXPECT_LT(*grid.rows.rbegin(), 100);
    // The record is emptied so that only the reads caused by the scroll are counted.
    grid.rows.clear();
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    QApplication::processEvents();
    table.grab();
    ASSERT_FALSE(grid.rows.empty());
    EXPECT_LT(grid.rows.size(), 100u);
    // Scrolled to the end, every row read is among the last 100.
    EXPECT_GT(*grid.rows.begin(), CPntGridCtrl::kPoints - 100);
}

TEST(PointGrid, AxisAndArmTypeColumnsShowTheirWidestValuesWhole) {
    CPntGridCtrl grid;
    const struct {
        int column;
        const char* text;
    } kWidest[] = {{1, "-99999.999"}, {6, "-99999999"}, {CPntGridCtrl::kArmTypeColumn, "Righty"}};
    // Each of these is the longest text its column can hold: a clamped axis value with three
    // decimals, the clamped pulse value and "Righty" in the arm type column.
    for (const auto& cell : kWidest)
        grid.StoreField(1, cell.column, QString::fromLatin1(cell.text));
    GridTable table;
    table.SetGrid(&grid);
    QStyleOptionViewItem option;
    // The style option is filled from the table and its font, so the delegate measures as the view
    // would.
    option.initFrom(&table);
    option.font = table.font();
    for (const auto& cell : kWidest) {
        const QModelIndex index = grid.index(1, cell.column);
        ASSERT_EQ(index.data().toString(), cell.text);
        // The text's size hint must not be wider than the column's width, so the widest value is
        // shown whole.
        EXPECT_LE(table.itemDelegate()->sizeHint(option, index).width(),
                  table.columnWidth(cell.column))
            << cell.text;
    }
}

}  // namespace
