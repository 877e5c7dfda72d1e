/*
 * Shows a CCustomGridCtrl model in a table view through a CCustomGridItem delegate the view
 * creates for itself. SetGrid attaches the model and routes the grid's select-range requests to
 * SelectRange and its model resets to ApplySizes. Copy, Cut, Paste and Clear read the selection
 * through SelectedRange or SelectedRanges and hand the work to the grid. The edit and
 * keyPressEvent overrides decide which keys move, clear or start an edit. Enter pressed inside an
 * editor comes back through the delegate's EnterPressed signal. After each selection change,
 * selectionChanged reports the newest range to the grid.
 */
#include "gui/common/grid/gridtable.h"

#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/customgriditem.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace gui::common::grid {

namespace {

// Room beside a text: the header's sort mark and frame, a cell's padding
// and grid line.
constexpr int kHeaderMargin = 16;
constexpr int kCellMargin = 12;

// GridRange is filled in the order left, top, right, bottom, so the arguments must keep that
// order.
GridRange ToRange(const QItemSelectionRange& range) {
    return {range.left(), range.top(), range.right(), range.bottom()};
}

}  // namespace

GridTable::GridTable(QWidget* parent) : QTableView(parent), m_delegate(new CCustomGridItem(this)) {
    setItemDelegate(m_delegate);
    // AnyKeyPressed lets typing open an editor; the edit override below makes such an edit start
    // with an empty text.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    // With Fixed mode, each row keeps the default size set in ApplySizes and no row is measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(true);
    // The delegate reports the direction of Enter; up is true for Shift+Enter and moves one row
    // up.
    connect(m_delegate, &CCustomGridItem::EnterPressed, this,
            [this](bool up) { MoveCurrent(up ? -1 : 1); });
}

// setModel runs even for a null grid, so passing null detaches the previous model; the connections
// and sizing happen only for a real grid.
void GridTable::SetGrid(CCustomGridCtrl* grid) {
    m_grid = grid;
    setModel(grid);
    if (!grid)
        return;
    connect(grid, &CCustomGridCtrl::SelectRangeRequested, this, &GridTable::SelectRange);
    connect(grid, &QAbstractItemModel::modelReset, this, &GridTable::ApplySizes);
    ApplySizes();
}

// Sizes are recomputed here and after every model reset. Row height is the font height plus 6
// pixels. The row header width comes from the grid, measured with the header's own font.
void GridTable::ApplySizes() {
    if (!m_grid)
        return;
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(m_grid->RowHeaderWidth(verticalHeader()->fontMetrics()));
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        // A header text wider than the column widens it (translations), as
        // does a value the column must show whole.
        int width = std::max(
            m_grid->ColumnWidth(column),
            horizontalHeader()->fontMetrics().horizontalAdvance(m_grid->ColumnName(column)) +
                kHeaderMargin);
        // Each sample value the grid lists for the column can widen it further. Example: grid
        // width 100, header text 110 px, gives 126; a sample of 130 px then gives 142.
        for (const QString& sample : m_grid->ColumnSamples(column))
            width = std::max(width, fontMetrics().horizontalAdvance(sample) + kCellMargin);
        setColumnWidth(column, width);
        // The hidden state is taken from the grid again on each pass, so a reset can show or hide
        // columns.
        setColumnHidden(column, m_grid->IsColumnHidden(column));
    }
}

// The last range of the selection is the one added most recently. With no selection, the current
// cell is a one-cell range: a current cell at row 3, column 2 gives {2, 3, 2, 3}. With neither,
// the result is the invalid all -1 range.
GridRange GridTable::SelectedRange() const {
    const QItemSelection selection =
        selectionModel() ? selectionModel()->selection() : QItemSelection();
    if (!selection.isEmpty())
        return ToRange(selection.last());
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return {current.column(), current.row(), current.column(), current.row()};
    return {};
}

// Returns an empty list when the view has no selection model.
QList<GridRange> GridTable::SelectedRanges() const {
    QList<GridRange> ranges;
    if (!selectionModel())
        return ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges << ToRange(range);
    return ranges;
}

// Requests without a grid, or with an invalid range, are ignored. A non-null m_grid means setModel
// has run with it, so a selection model exists.
void GridTable::SelectRange(const GridRange& range) {
    if (!m_grid || !range.IsValid())
        return;
    const QModelIndex topLeft = m_grid->index(range.top, range.left);
    const QModelIndex bottomRight = m_grid->index(range.bottom, range.right);
    // NoUpdate moves the current cell to the top-left corner without touching the selection;
    // ClearAndSelect then replaces the whole selection with the block.
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

// Only the editor on the current cell is found. Its text is committed before it closes, and NoHint
// keeps the current cell where it is.
void GridTable::EndEditItem() {
    if (!IsEditing())
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// A current cell alone is enough to enable copying, because SelectedRange falls back to it.
bool GridTable::IsCopyEnabled() const {
    return m_grid && !m_grid->IsBusy() && SelectedRange().IsValid();
}

bool GridTable::IsPasteEnabled() const {
    // The clipboard can hold no data at all, so the pointer is checked. Any plain text qualifies,
    // as does the grid's own cells format.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return m_grid && !m_grid->IsBusy() && data &&
           (data->hasText() ||
            data->hasFormat(QString::fromLatin1(CCustomGridCtrl::kCellsMimeType)));
}

bool GridTable::Copy() {
    if (!IsCopyEnabled())
        return false;
    const GridRange range = SelectedRange();
    // Only the newest range is copied. With 5 columns, left 0 and right 4 count as whole rows; the
    // same test on rows decides whole columns.
    const bool wholeRows = range.left == 0 && range.right == m_grid->columnCount() - 1;
    const bool wholeColumns = range.top == 0 && range.bottom == m_grid->rowCount() - 1;
    QMimeData* data = m_grid->CopyMimeData(range, wholeRows, wholeColumns);
    if (!data)
        return false;
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(data);
    return true;
}

bool GridTable::Cut() {
    // The short-circuit runs Clear only after a successful Copy; a failing Clear still leaves the
    // copied data on the clipboard.
    return Copy() && Clear();
}

bool GridTable::Paste() {
    if (!m_grid || IsEditing() || !IsPasteEnabled())
        return false;
    // Into the selection's first cell: a row selected by its header keeps
    // the current cell's column, and a copied row pasted there would shift
    // every value into the next column.
    const GridRange selected = SelectedRange();
    const QModelIndex current = currentIndex();
    // Without a selection, the current cell is used: a current cell at row 4, column 2 pastes
    // there. With neither, pasting starts at 0, 0.
    const int row = selected.IsValid() ? selected.top : current.isValid() ? current.row() : 0;
    const int column = selected.IsValid()  ? selected.left
                       : current.isValid() ? current.column()
                                           : 0;
    // The grid returns the block it filled; an invalid block means nothing was pasted.
    const GridRange pasted = m_grid->Paste(row, column, *QApplication::clipboard()->mimeData());
    if (!pasted.IsValid())
        return false;
    // Selecting the pasted block goes through selectionChanged to the grid before validation is
    // marked pending.
    SelectRange(pasted);
    m_grid->SetValidationPending();
    return true;
}

// Unlike Copy, this clears every selected range. It does nothing while editing, so Delete inside
// an editor stays with the editor.
bool GridTable::Clear() {
    if (!m_grid || IsEditing())
        return false;
    return m_grid->Clear(SelectedRanges());
}

// Keeps the column and clamps the row: with 10 rows, moving down from row 9 stays at row 9.
// Without a current cell, it goes to the top-left cell whatever the direction.
void GridTable::MoveCurrent(int rows) {
    if (!m_grid || m_grid->rowCount() == 0)
        return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        setCurrentIndex(m_grid->index(0, 0));
        return;
    }
    const int row = std::clamp(current.row() + rows, 0, m_grid->rowCount() - 1);
    setCurrentIndex(m_grid->index(row, current.column()));
}

bool GridTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // An edit started by a typed character begins with an empty text: a
    // number editor would otherwise toggle the sign of the old value.
    const bool typed = trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress;
    // A press on a check cell toggles it in the delegate, before the view
    // would move the current cell: the cell becomes current first, so the
    // row left is completed and the toggled row is the one completed next.
    if (event && event->type() == QEvent::MouseButtonPress && index.isValid() &&
        index.data(kCellKindRole).toInt() == static_cast<int>(CellKind::kCheck) &&
        index != currentIndex())
        setCurrentIndex(index);
    // The flag is set only around the base call and reset afterwards, so later edits by F2 or
    // double-click keep the value.
    m_delegate->SetStartEmpty(typed);
    const bool started = QTableView::edit(index, trigger, event);
    m_delegate->SetStartEmpty(false);
    return started;
}

void GridTable::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without an editor, Enter only moves the current cell. With one, the key goes on to
            // the base view.
            if (!IsEditing()) {
                MoveCurrent(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
                return;
            }
            break;
        case Qt::Key_Left: {
            const QModelIndex current = currentIndex();
            // visualIndex compares display positions, so a column moved to the front counts as
            // first. Without a current cell, Left is dropped. In the first column it is dropped
            // unless Shift is held.
            const bool first =
                current.isValid() && horizontalHeader()->visualIndex(current.column()) == 0;
            if (!current.isValid() || (first && !event->modifiers().testFlag(Qt::ShiftModifier)))
                return;
            break;
        }
        case Qt::Key_Delete:
            // Clears every selected range, not just the newest.
            if (!IsEditing()) {
                Clear();
                return;
            }
            break;
        default:
            // Only printable characters start an edit in place; control key
            // combinations go on to the view.
            if (!(event->modifiers() &
                  (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                !event->text().isEmpty() && !event->text()[0].isPrint() &&
                event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab &&
                event->key() != Qt::Key_Escape)
                return;
            break;
    }
    QTableView::keyPressEvent(event);
}

void GridTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // The base runs first. The grid then gets SelectedRange, which falls back to the current cell
    // when nothing is selected.
    QTableView::selectionChanged(selected, deselected);
    if (m_grid)
        m_grid->OnSelectionChanged(SelectedRange());
}

}  // namespace gui::common::grid
