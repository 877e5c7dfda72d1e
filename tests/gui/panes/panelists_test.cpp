/*
 * Check that each pane list builds the columns its table asks for, and that double-clicking a row
 * asks the host to open the row's program at its line. The lists sit as the central widget of a
 * FakePaneHost, which records each open request instead of opening anything. Other tests cover the
 * variable list's state colours and a locked available-variables list ignoring clicks.
 */
#include "gui/common/list/breakpointlistctrl.h"
#include "gui/common/list/findresultlistctrl.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/list/variableavailablelistctrl.h"
#include "gui/common/list/variablelistctrl.h"
#include "tests/gui/panes/fakepanehost.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::list {
namespace {

// Header text of each column, left to right.
QStringList Headers(const CComboListCtrl& list) {
    QStringList headers;
    for (int column = 0; column < list.columnCount(); ++column)
        headers << list.horizontalHeaderItem(column)->text();
    return headers;
}

// Per column: 'r' read-only, 'e' edit, 'c' combo.
QString Kinds(const CComboListCtrl& list) {
    QString kinds;
    // A combo column reads 'c' even if it is also read-only. Read-only is judged on row 0.
    for (int column = 0; column < list.columnCount(); ++column)
        kinds += list.IsComboColumn(column) ? u'c' : list.IsCellReadOnly(column, 0) ? u'r' : u'e';
    return kinds;
}

TEST(PaneLists, ColumnsFollowTheirTables) {
    CBreakpointListCtrl breakpoints;
    CFindResultListCtrl findResults;
    CTaskListCtrl tasks;
    CVariableListCtrl variables;
    CVariableAvailableListCtrl available;
    // The available-variables list has no columns until InitColumns. The other lists build theirs
    // on construction.
    available.InitColumns();
    struct Case {
        const char* name;
        const CComboListCtrl& list;
        QStringList headers;
        QString kinds;
        QString validChars;
        int firstWidth;
    } cases[] = {
        {"breakpoint",
         breakpoints,
         {"", "PGM No.", "PGM Name", "PGM Line"},
         "rrrr",
         "0123456789.",
         30},
        {"find result", findResults, {"PGM No.", "PGM Name", "PGM Line"}, "rrr", "", 70},
        {"task",
         tasks,
         {"Task No.", "Task State", "PGM No.", "PGM Name", "PGM Line", "Task Priority", "Task ECD"},
         "rrrrrrr",
         "0123456789.",
         70},
        {"variable", variables, {"Name", "Value"}, "re", "", 120},
        {"available", available, {"Name"}, "r", "", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Headers(c.list), c.headers);
        EXPECT_EQ(Kinds(c.list), c.kinds);
        EXPECT_EQ(c.list.ValidChars(), c.validChars);
        EXPECT_EQ(c.list.columnWidth(0), c.firstWidth);
        EXPECT_EQ(c.list.selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(c.list.showGrid());
    }
    // A few columns are checked beyond the first: the task list's seventh is 250 wide, and the
    // breakpoint header's first is centred.
    EXPECT_EQ(tasks.columnWidth(6), 250);
    EXPECT_TRUE(breakpoints.horizontalHeaderItem(0)->textAlignment() & Qt::AlignHCenter);
}

class ListInHost : public ::testing::Test {
protected:
    // Each call replaces the host's central widget. QMainWindow then deletes the previous list, so
    // only the latest pointer stays valid.
    template <typename List>
    List* Make() {
        auto* list = new List;
        host.setCentralWidget(list);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        return list;
    }
    // Double-clicks the centre of the row's column-1 cell.
    void DoubleClick(CComboListCtrl* list, int row) {
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    testgui::FakePaneHost host;
};

// In the breakpoint list, column 2 holds the program name and column 3 the line. Row 1's "x1" is
// not a number.
TEST_F(ListInHost, DoubleClickOpensTheRowsProgramAtItsLine) {
    auto* list = Make<CBreakpointListCtrl>();
    list->InsertItem(0, "");
    list->SetItemText(0, 1, "3");
    list->SetItemText(0, 2, "MAIN");
    list->SetItemText(0, 3, "12");
    list->InsertItem(1, "");
    list->SetItemText(1, 2, "SUB");
    list->SetItemText(1, 3, "x1");
    DoubleClick(list, 0);
    DoubleClick(list, 1);
    ASSERT_EQ(host.opened.size(), 2u);
    EXPECT_EQ(host.opened[0], std::make_pair(QString("MAIN"), 12));
    // A line that is no number opens the program at line 0.
    EXPECT_EQ(host.opened[1], std::make_pair(QString("SUB"), 0));
}

// A task row with an empty program-name column opens nothing. The find-result list takes the name
// from column 1 and the line from column 2, so PICK opens at 7.
TEST_F(ListInHost, DoubleClickOnATaskWithoutProgramDoesNothing) {
    auto* list = Make<CTaskListCtrl>();
    list->InsertItem(0, "1");
    list->SetItemText(0, 1, "STOP");
    DoubleClick(list, 0);
    EXPECT_TRUE(host.opened.empty());

    auto* results = Make<CFindResultListCtrl>();
    results->InsertItem(0, "1");
    results->SetItemText(0, 1, "PICK");
    results->SetItemText(0, 2, "7");
    DoubleClick(results, 0);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], std::make_pair(QString("PICK"), 7));
}

// A name ending in the invalid mark greys the whole row. A valid row has a light-blue name and a
// white value, and row 2's value is silver because the row is read-only.
TEST(PaneLists, VariableRowsAreColouredByState) {
    CVariableListCtrl list;
    list.InsertItem(0, "A" + CVariableListCtrl::InvalidMark());
    list.SetItemText(0, 1, "5");
    list.InsertItem(1, "B");
    list.SetItemText(1, 1, "6");
    list.InsertItem(2, "C");
    list.AddReadOnlyRow(2);
    const QColor grey(0x80, 0x80, 0x80);
    EXPECT_EQ(list.CellBackground(0, 0), grey);
    EXPECT_EQ(list.CellBackground(0, 1), grey);
    EXPECT_EQ(list.CellBackground(1, 0), QColor(0x99, 0xCC, 0xFF));
    EXPECT_EQ(list.CellBackground(1, 1), QColor(Qt::white));
    EXPECT_EQ(list.CellBackground(2, 1), QColor(0xC0, 0xC0, 0xC0));
    // The task list keeps the style's colours, also for editable cells.
    CTaskListCtrl tasks;
    tasks.InsertItem(0, "1");
    EXPECT_FALSE(tasks.CellTextColor(0, 1).isValid());
}

TEST_F(ListInHost, ALockedAvailableListTakesNoClicks) {
    auto* list = Make<CVariableAvailableListCtrl>();
    list->InitColumns();
    list->AddVariable("PA");
    list->AddVariable("PB");
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(0, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    // Computes the check box's centre through the style, so the click lands on the indicator
    // whatever the platform style.
    const QPoint box = list->style()
                           ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)
                           .center();

    // While locked, neither a click nor a double-click on the box checks it, and no row ends up
    // selected (-1).
    list->SetLocked(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->FirstSelectedRow(), -1);

    list->SetLocked(false);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Checked);
}

}  // namespace
}  // namespace gui::common::list
