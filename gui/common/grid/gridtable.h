#pragma once

// The one table view of every grid. Rows have one fixed height and the row
// header one fixed width, never sized from the contents, so a table of
// thousands of rows opens at once. Keys: Enter moves the current cell down
// (Shift+Enter up), also out of an editor; Left in the first column does
// nothing; Delete clears the selection; a typed character starts editing
// with an empty text (what is typed replaces the value, whatever the first
// character; F2 and a double-click edit the value as it stands). A click on
// a check cell makes it current before it toggles.
// Every selection change goes to the grid (which validates the rows left)
// before the grid announces it.

#include "gui/common/grid/gridrange.h"

#include <QTableView>

namespace gui::common::grid {

class CCustomGridCtrl;
class CCustomGridItem;

class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(QWidget* parent = nullptr);

    // Shows a grid (not owned); the table takes its column widths.
    void SetGrid(CCustomGridCtrl* grid);
    CCustomGridCtrl* Grid() const { return m_grid; }
    CCustomGridItem* Delegate() const { return m_delegate; }

    // The newest selection range, and all of them in selection order.
    GridRange SelectedRange() const;
    QList<GridRange> SelectedRanges() const;
    void SelectRange(const GridRange& range);
    int CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

    // Ends an edit in place, keeping the typed text.
    void EndEditItem();
    bool IsEditing() const { return state() == EditingState; }

    // The clipboard: a block goes out as text and as the private cells
    // type; a block over all columns carries the row labels, one over all
    // rows the column names. Each returns whether it did something.
    bool Copy();
    bool Cut();
    bool Paste();
    bool Clear();
    bool IsCopyEnabled() const;
    bool IsPasteEnabled() const;
    bool IsClearEnabled() const { return IsCopyEnabled(); }

    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void MoveCurrent(int rows);
    void ApplySizes();

    CCustomGridCtrl* m_grid = nullptr;
    CCustomGridItem* m_delegate;
};

}  // namespace gui::common::grid
