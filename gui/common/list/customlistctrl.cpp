/*
 * Builds the pane lists' columns from a ColumnSpec table and turns a double-click into a request
 * to the pane host to open a program at a line.
 */
#include "gui/common/list/customlistctrl.h"

#include "gui/common/panel/panehost.h"
#include "util/numbertext.h"

#include <QCoreApplication>

namespace gui::common::list {

// Each spec is appended at the current column count. A null header gives an empty title without a
// translation lookup, and edit columns are registered as neither read-only nor combo.
void CCustomListCtrl::InsertColumns(std::span<const ColumnSpec> columns) {
    for (const ColumnSpec& spec : columns) {
        const int column = columnCount();
        InsertColumn(
            column,
            spec.header ? QCoreApplication::translate("CCustomListCtrl", spec.header) : QString(),
            spec.alignment, spec.width);
        if (spec.kind == kReadOnlyColumn)
            AddReadOnlyColumn(column);
        else if (spec.kind == kComboColumn)
            AddComboColumn(column);
    }
}

void CCustomListCtrl::SetProgramColumns(int nameColumn, int lineColumn) {
    m_nameColumn = nameColumn;
    m_lineColumn = lineColumn;
}

void CCustomListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handles the double-click first, so the selection is up to date before the row is
    // read.
    CComboListCtrl::mouseDoubleClickEvent(event);
    const int row = FirstSelectedRow();
    if (m_nameColumn < 0 || row < 0)
        return;
    const QString name = GetItemText(row, m_nameColumn);
    if (name.isEmpty())
        return;
    const int line = util::TextToInt(GetItemText(row, m_lineColumn), 0);
    // When no pane host is found for this widget, nothing is opened.
    if (panel::IFPaneHost* host = panel::FindPaneHost(this))
        host->OpenProgramAtLine(name, line);
}

}  // namespace gui::common::list
