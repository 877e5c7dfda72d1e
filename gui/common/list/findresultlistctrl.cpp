/*
 * Sets up the find-result list with three read-only columns and points the double-click at the
 * name and line columns.
 */
#include "gui/common/list/findresultlistctrl.h"

namespace gui::common::list {

namespace {

constexpr ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM No."), Qt::AlignLeft, 70, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Name"), Qt::AlignLeft, 120, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Line"), Qt::AlignLeft, 70, kReadOnlyColumn},
};
// With no image column, the name is column 1 and the line is column 2.
constexpr int kNameColumn = 1;
constexpr int kLineColumn = 2;

}  // namespace

CFindResultListCtrl::CFindResultListCtrl(QWidget* parent) : CCustomListCtrl(parent) {
    InsertColumns(kColumns);
    SetProgramColumns(kNameColumn, kLineColumn);
}

}  // namespace gui::common::list
