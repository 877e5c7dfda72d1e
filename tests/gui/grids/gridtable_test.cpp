// The grid table and its delegate offscreen: keys, the editors' refusals,
// check and address cells, a clipboard round trip, and a printout.

#include "gui/common/grid/gridtable.h"
#include "gui/common/dlg/connect/inputipdlg.h"
#include "gui/common/grid/acogridctrl.h"
#include "gui/common/grid/clbgridctrl.h"
#include "gui/common/grid/customgriditem.h"
#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/grid/gridprinter.h"
#include "gui/common/grid/handgridctrl.h"
#include "gui/common/grid/pntgridctrl.h"
#include "gui/common/grid/shiftgridctrl.h"
#include "gui/common/widget/ipaddressedit.h"
#include "tests/gui/harness/modal.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace gui::common::grid;

// The table is shown and focused so that QTest key and mouse events reach it. grid is declared
// before table, so the table is destroyed first, while the grid it points to still exists.
template <class Grid>
struct Fixture {
    Grid grid;
    GridTable table;
    Fixture() {
        table.SetGrid(&grid);
        table.resize(700, 400);
        table.show();
        table.setFocus();
        table.setCurrentIndex(grid.index(0, 0));
    }
    // Viewport coordinates of a cell, used as click points for mouse events.
    QRect CellRect(int row, int column) { return table.visualRect(grid.index(row, column)); }
    // The line editor open on the current cell, or null when no editor is open.
    QLineEdit* Editor() {
        return qobject_cast<QLineEdit*>(table.indexWidget(table.currentIndex()));
    }
};

TEST(GridTableKeys, TypingEditsAndEnterMovesDownAndUp) {
    Fixture<CShiftGridCtrl> f;
    f.table.setCurrentIndex(f.grid.index(1, 0));
    // The first key typed on the table opens an editor that starts with that character. Later keys
    // go to the editor, and Enter commits "12", shown with three decimals, then moves down a row.
    QTest::keyClick(&f.table, '1');
    ASSERT_TRUE(f.Editor());
    QTest::keyClick(f.Editor(), '2');
    QTest::keyClick(f.Editor(), Qt::Key_Return);
    EXPECT_EQ(f.grid.GetCellText(1, 0), "12.000");
    EXPECT_EQ(f.table.currentIndex().row(), 2);

    QTest::keyClick(&f.table, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(f.table.currentIndex().row(), 1);
    QTest::keyClick(&f.table, Qt::Key_Left);
    EXPECT_EQ(f.table.currentIndex().column(), 0);
    // Delete clears the current cell directly on the table, without opening an editor.
    QTest::keyClick(&f.table, Qt::Key_Delete);
    EXPECT_EQ(f.grid.GetCellText(1, 0), "");
}

TEST(GridTableKeys, EditorsRefuseCharactersOfTheirKind) {
    Fixture<CACOGridCtrl> f;
    // Of "89a7", only the 7 is accepted here, so the editor reads "27".
    f.table.setCurrentIndex(f.grid.index(0, 4));  // Port No.: octal digits
    QTest::keyClicks(&f.table, "2");
    ASSERT_TRUE(f.Editor());
    QTest::keyClicks(f.Editor(), "89a7");
    EXPECT_EQ(f.Editor()->text(), "27");
    QTest::keyClick(f.Editor(), Qt::Key_Return);
    EXPECT_EQ(f.grid.GetCellText(0, 4), "27");

    f.table.setCurrentIndex(f.grid.index(0, 1));  // Point 1: digits and the sign
    QTest::keyClicks(&f.table, "5");
    ASSERT_TRUE(f.Editor());
    // Only the sign is accepted from ".x-", and it goes in front of the digits: "5" becomes "-5".
    QTest::keyClicks(f.Editor(), ".x-");
    EXPECT_EQ(f.Editor()->text(), "-5");
    QTest::keyClick(f.Editor(), Qt::Key_Escape);
    // Escape drops the typed text; the value is the one that completing
    // the row gave when Enter left it.
    EXPECT_EQ(f.grid.GetCellText(0, 1), "0");
}

TEST(GridTableCells, CheckCellTogglesByClickAndSpace) {
    Fixture<CHandGridCtrl> f;
    // Clicking the cell's centre ticks it, Space on the current cell unticks it, and the change
    // can be undone.
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, {}, f.CellRect(2, 4).center());
    EXPECT_EQ(f.grid.GetCellText(2, 4), "R");
    f.table.setCurrentIndex(f.grid.index(2, 4));
    QTest::keyClick(&f.table, Qt::Key_Space);
    EXPECT_EQ(f.grid.GetCellText(2, 4), "");
    EXPECT_TRUE(f.grid.CanUndo());
}

// Types `typed` into a cell holding `filled` (pasted at the cell) and
// leaves the row with Enter; the cell's text afterwards.
template <class Grid>
QString TypedOver(int row, int column, const QString& filled, const QString& typed) {
    // Sending the first character to the table opens the editor and the rest go to the editor.
    // "(no editor)" makes a missing editor fail the expectation instead of dereferencing null.
    Fixture<Grid> f;
    // Tabs spread the text over the following columns, so "375.000\t1.000" fills columns 1 and 2
    // of row 9.
    f.grid.PasteText(row, column, filled);
    f.table.setCurrentIndex(f.grid.index(row, column));
    QTest::keyClicks(&f.table, typed.left(1));
    QLineEdit* editor = f.Editor();
    if (!editor)
        return QStringLiteral("(no editor)");
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    return f.grid.GetCellText(row, column);
}

TEST(GridTableKeys, TypingOverAFilledNumberCellReplacesItsValueWhateverTheFirstCharacter) {
    // Results show three decimals. In the point grid, -0.0001 comes out as "0.000", while the
    // shift grid keeps the sign of -0.0004 as "-0.000".
    EXPECT_EQ(TypedOver<CPntGridCtrl>(9, 1, "375.000\t1.000", "-5"), "-5.000");
    EXPECT_EQ(TypedOver<CPntGridCtrl>(9, 1, "99999.999\t1.000", "-0.0001"), "0.000");
    EXPECT_EQ(TypedOver<CPntGridCtrl>(9, 1, "375.000\t1.000", "15"), "15.000");
    EXPECT_EQ(TypedOver<CShiftGridCtrl>(0, 0, "10.000", "-0.0004"), "-0.000");
    EXPECT_EQ(TypedOver<CHandGridCtrl>(0, 2, "12.000", "-5"), "-5.000");
    EXPECT_EQ(TypedOver<CClbGridCtrl>(0, 6, "12.000", "-5"), "-5.000");
}

TEST(GridTableKeys, KeysTheNumberEditorRefusesLeaveTheValueAsEscapeDoes) {
    // None of these return "(no editor)", so an editor opens even when its first key is refused.
    // The cell then keeps its pasted value.
    EXPECT_EQ(TypedOver<CPntGridCtrl>(5, 2, "100.000\t1.000", "abc"), "100.000");
    EXPECT_EQ(TypedOver<CShiftGridCtrl>(0, 0, "10.000", "-"), "10.000");
    EXPECT_EQ(TypedOver<CACOGridCtrl>(0, 4, "27", "9"), "27");
}

TEST(GridTableCells, TickingACheckCellMakesItsRowCurrentAndLeavingTheRowCompletesIt) {
    Fixture<CHandGridCtrl> f;
    f.table.setCurrentIndex(f.grid.index(1, 1));
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, {}, f.CellRect(2, 4).center());
    // Ticking also moves the current cell. Clicking row 5 leaves row 2, which completes it with
    // robot 1 and a zero value in column 1.
    EXPECT_EQ(f.table.currentIndex(), f.grid.index(2, 4));
    EXPECT_EQ(f.grid.GetCellText(2, 4), "R");
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, {}, f.CellRect(5, 2).center());
    EXPECT_EQ(f.grid.GetCellText(2, 0), "Robot 1");
    EXPECT_EQ(f.grid.Working(2).robot, 1);
    EXPECT_EQ(f.grid.GetCellText(2, 1), "0.000");
}

TEST(GridTableCells, AddressCellOpensTheDialogAtTheDefaultAddress) {
    Fixture<CGepGridCtrl> f;
    QString shown;
    // The handler is installed before F2 because the dialog is modal and would block the test. The
    // handler records the address the dialog starts with and then accepts a new one.
    testgui::WhenModal([&](QWidget& dialog) {
        auto* edit = dialog.findChild<gui::common::widget::CIpAddressEdit*>();
        shown = edit->text();
        edit->setText("10.0.0.5");
        static_cast<QDialog&>(dialog).accept();
    });
    f.table.setCurrentIndex(f.grid.index(1, 1));
    QTest::keyClick(&f.table, Qt::Key_F2);
    EXPECT_EQ(shown, "192.168.0.2");
    EXPECT_EQ(f.grid.GetCellText(1, 1), "10.0.0.5");

    // Cancel keeps the empty cell, yet counts as one edit.
    const std::size_t undos = f.grid.UndoCount();
    testgui::WhenModal([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    const QRect cell = f.CellRect(3, 1);
    // The click lands on the cell's button, which opens the dialog just as F2 does.
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, {},
                      CCustomGridItem::ButtonRect(cell).center());
    EXPECT_EQ(f.grid.GetCellText(3, 1), "");
    EXPECT_EQ(f.grid.UndoCount(), undos + 1);
}

TEST(GridTableClipboard, CopyAndPasteABlockRoundTrip) {
    Fixture<CACOGridCtrl> f;
    f.grid.PasteText(0, 0, "Robot 2\t10\t20\tSO\t30\tON\nRobot 3\t11\t21\tMO\t31\tOff");
    // Ranges run left, top, right, bottom: {1, 0, 4, 1} covers columns 1 to 4 of rows 0 and 1,
    // which the copied text confirms.
    f.table.SelectRange({1, 0, 4, 1});
    ASSERT_TRUE(f.table.Copy());
    EXPECT_EQ(QApplication::clipboard()->text(), "10\t20\tSO\t30\n11\t21\tMO\t31");
    f.table.setCurrentIndex(f.grid.index(5, 1));
    // Pasting at row 5, column 1 fills the same block shape there, which then becomes the
    // selection {1, 5, 4, 6}.
    ASSERT_TRUE(f.table.Paste());
    EXPECT_EQ(f.grid.CopyText({1, 5, 4, 6}, false, false), "10\t20\tSO\t30\n11\t21\tMO\t31");
    EXPECT_EQ(f.table.SelectedRange(), (GridRange{1, 5, 4, 6}));

    // Whole rows carry their labels in the text, not in the cells.
    f.table.SelectRange({0, 0, 5, 0});
    ASSERT_TRUE(f.table.Copy());
    // A whole row's copy starts with its row label, "AC0", but pasting at row 9, column 0 puts
    // only the cell text into the cells.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("AC0\tRobot 2"));
    ASSERT_TRUE(f.table.Cut());
    EXPECT_EQ(f.grid.GetCellText(0, 0), "");
    f.table.setCurrentIndex(f.grid.index(9, 0));
    ASSERT_TRUE(f.table.Paste());
    EXPECT_EQ(f.grid.GetCellText(9, 0), "Robot 2");
}

TEST(GridPrinting, PageBreaksShareTheRows) {
    using Pages = std::vector<std::pair<int, int>>;
    // Pairs are the first and last row of each page. With 20 and 100, each page takes five rows,
    // so 11 rows need a third page holding row 10 alone. With 20 and 10, each page still takes one
    // row.
    EXPECT_EQ(PageBreaks(0, 20, 100), Pages{});
    EXPECT_EQ(PageBreaks(10, 20, 100), (Pages{{0, 4}, {5, 9}}));
    EXPECT_EQ(PageBreaks(11, 20, 100), (Pages{{0, 4}, {5, 9}, {10, 10}}));
    EXPECT_EQ(PageBreaks(3, 20, 10), (Pages{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(GridPrinting, ShiftTablePrintsThreePdfPages) {
    testsupport::TempDir dir;
    const QString path = dir.file("shifts.pdf");
    CShiftGridCtrl grid;
    grid.SetPrintTitle("Robot cell - Shift");
    grid.PasteText(0, 0, "1\t2\t3\t4");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    GridPrinter printout(grid, QFont(), {100, 100, 100, 100}, 50, 22);
    // PageCount is checked against the printer before Print, and the PDF is then checked for the
    // same count.
    ASSERT_EQ(printout.PageCount(printer), 3);
    ASSERT_TRUE(printout.Print(printer));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    // The pattern counts "/Type /Page" objects, and the demand for a following character other
    // than 's' keeps out the "/Pages" tree object.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
}

}  // namespace
