/*
 * Lists variable names, each with a check box on its column-0 item, and can be locked. While
 * locked, mouse presses, releases and double-clicks are swallowed. AdjustCellOption then draws
 * check-box cells disabled but copies the active palette into the disabled one, so only the box
 * looks greyed. InitColumns must run before AddVariable, which relies on the name column existing.
 */
#include "gui/common/list/variableavailablelistctrl.h"

#include <QMouseEvent>

namespace gui::common::list {

namespace {

constexpr ColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("CCustomListCtrl", "Name"), Qt::AlignLeft, 120, kReadOnlyColumn},
};

}  // namespace

// No columns are made here; InitColumns adds them.
CVariableAvailableListCtrl::CVariableAvailableListCtrl(QWidget* parent) : CCustomListCtrl(parent) {}

void CVariableAvailableListCtrl::InitColumns() {
    InsertColumns(kColumns);
}

// Rows are appended at the end, and the check box is put on the column-0 item that InsertItem
// creates.
int CVariableAvailableListCtrl::AddVariable(const QString& name) {
    const int row = InsertItem(rowCount(), name);
    QTableWidgetItem* cell = item(row, 0);
    cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
    cell->setCheckState(Qt::Unchecked);
    return row;
}

void CVariableAvailableListCtrl::SetLocked(bool locked) {
    m_locked = locked;
    // Repaints so the check boxes switch between normal and disabled drawing at once.
    viewport()->update();
}

// Accepting the event without calling the base leaves selection, focus and editing unchanged.
void CVariableAvailableListCtrl::mousePressEvent(QMouseEvent* event) {
    if (m_locked) {
        event->accept();
        return;
    }
    CCustomListCtrl::mousePressEvent(event);
}

// The check box changes on the release, so a locked list swallows it too.
void CVariableAvailableListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (m_locked) {
        event->accept();
        return;
    }
    CCustomListCtrl::mouseReleaseEvent(event);
}

// A locked list also swallows double-clicks, so no program is opened and no cell is edited.
void CVariableAvailableListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_locked) {
        event->accept();
        return;
    }
    CCustomListCtrl::mouseDoubleClickEvent(event);
}

void CVariableAvailableListCtrl::AdjustCellOption(QStyleOptionViewItem& option,
                                                  const QModelIndex& /*index*/) const {
    // Only cells that draw a check indicator change, and only while locked.
    if (!m_locked || !(option.features & QStyleOptionViewItem::HasCheckIndicator))
        return;
    // The style draws a disabled item's check box greyed; the text and the
    // selection keep their normal colours.
    option.state &= ~QStyle::State_Enabled;
    for (const auto role : {QPalette::Text, QPalette::Highlight, QPalette::HighlightedText,
                            QPalette::Base, QPalette::Window}) {
        option.palette.setColor(QPalette::Disabled, role,
                                option.palette.color(QPalette::Active, role));
    }
}

}  // namespace gui::common::list
