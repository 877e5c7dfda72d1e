/*
 * Sets up the task list with seven read-only columns and points the double-click at the program
 * name and line. It also drops the base's blue text, so every cell keeps the style colour.
 */
#include "gui/common/list/tasklistctrl.h"

namespace gui::common::list {

namespace {

constexpr ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Task No."), Qt::AlignLeft, 70, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Task State"), Qt::AlignLeft, 120, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM No."), Qt::AlignLeft, 70, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Name"), Qt::AlignLeft, 120, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "PGM Line"), Qt::AlignLeft, 70, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Task Priority"), Qt::AlignLeft, 90, kReadOnlyColumn},
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Task ECD"), Qt::AlignLeft, 250, kReadOnlyColumn},
};
// PGM Name and PGM Line are the fourth and fifth entries of kColumns, so the indices are 3 and 4.
constexpr int kNameColumn = 3;
constexpr int kLineColumn = 4;

}  // namespace

CTaskListCtrl::CTaskListCtrl(QWidget* parent) : CCustomListCtrl(parent) {
    InsertColumns(kColumns);
    SetProgramColumns(kNameColumn, kLineColumn);
    // Sets the characters the edit field accepts to digits and the dot.
    SetValidChars(QStringLiteral("0123456789."));
}

// An invalid colour for every cell keeps the style's text colour, even for cells that are not
// read-only.
QColor CTaskListCtrl::CellTextColor(int /*row*/, int /*column*/) const {
    return {};
}

}  // namespace gui::common::list
