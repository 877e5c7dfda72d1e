/*
 * Sets up the variable pane's list with a read-only name column and an editable value column, and
 * colours each cell's background by row state and column.
 */
#include "gui/common/list/variablelistctrl.h"

#include "gui/common/list/colorref.h"

namespace gui::common::list {

namespace {

constexpr ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Name"), Qt::AlignLeft, 120, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Value"), Qt::AlignLeft, 120, kEditColumn},
};
constexpr int kValueColumn = 1;

}  // namespace

CVariableListCtrl::CVariableListCtrl(QWidget* parent) : CCustomListCtrl(parent) {
    InsertColumns(kColumns);
}

QString CVariableListCtrl::InvalidMark() {
    return tr(" (Invalid)");
}

// The invalid mark wins over the column, so a marked row is grey in both cells. A read-only value
// cell can only come from a read-only row, since the value column itself is editable. For example,
// an unmarked row listed with AddReadOnlyRow shows its value on silver.
QColor CVariableListCtrl::CellBackground(int row, int column) const {
    if (GetItemText(row, 0).contains(InvalidMark()))
        return ColorFromRef(kInvalidBackground);
    if (column == 0)
        return ColorFromRef(kNameBackground);
    if (column == kValueColumn && IsCellReadOnly(column, row))
        return ColorFromRef(kReadOnlyBackground);
    return ColorFromRef(kValueBackground);
}

}  // namespace gui::common::list
