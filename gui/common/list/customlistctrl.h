#pragma once

// The pane lists: the editable list with its columns made from a table, and
// the double-click that opens a program at the line a row names.

#include "gui/common/list/combolistctrl.h"

#include <span>

namespace gui::common::list {

struct ColumnSpec {
    const char* header;  // untranslated, context "CCustomListCtrl"; null: none
    Qt::Alignment alignment;
    int width;
    ColumnKind kind;
};

class CCustomListCtrl : public CComboListCtrl {
    Q_OBJECT

public:
    using CComboListCtrl::CComboListCtrl;

    // Appends the columns, registering read-only and combo columns.
    void InsertColumns(std::span<const ColumnSpec> columns);

protected:
    // A double-click opens the program named in `nameColumn` of the first
    // selected row at the line in `lineColumn` (0 when that is no number),
    // through the controller window; nothing without a selected row or
    // program name. Off unless set.
    void SetProgramColumns(int nameColumn, int lineColumn);

    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_nameColumn = -1;
    int m_lineColumn = -1;
};

}  // namespace gui::common::list
