/*
 * Sets up the breakpoint list with four read-only columns, the first with no header, and points
 * the double-click at the name and line columns.
 */
#include "gui/common/list/breakpointlistctrl.h"

namespace gui::common::list {

namespace {

constexpr ColumnSpec kColumns[] = {
    {nullptr, Qt::AlignHCenter, 30, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM No."), Qt::AlignLeft, 70, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Name"), Qt::AlignLeft, 120, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Line"), Qt::AlignLeft, 70, kReadOnlyColumn},
};
// Indices into kColumns, counted from the headerless first column, so PGM Name is 2 and PGM Line
// is 3.
constexpr int kNameColumn = 2;
constexpr int kLineColumn = 3;

}  // namespace

CBreakpointListCtrl::CBreakpointListCtrl(QWidget* parent) : CCustomListCtrl(parent) {
    InsertColumns(kColumns);
    SetProgramColumns(kNameColumn, kLineColumn);
    SetValidChars(QStringLiteral("0123456789."));
}

}  // namespace gui::common::list
