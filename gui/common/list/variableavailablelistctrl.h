#pragma once

// The list of the available-variables dialog: variable names with check
// boxes. While locked it takes no clicks, so no check box changes, and its
// check boxes are drawn disabled.

#include "gui/common/list/customlistctrl.h"

namespace gui::common::list {

class CVariableAvailableListCtrl : public CCustomListCtrl {
    Q_OBJECT

public:
    explicit CVariableAvailableListCtrl(QWidget* parent = nullptr);

    // Called by the owner after creating the list: the name column,
    // read-only, and check boxes.
    void InitColumns();
    // Adds a row with an unchecked box; returns its index.
    int AddVariable(const QString& name);

    void SetLocked(bool locked);
    bool IsLocked() const { return m_locked; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void AdjustCellOption(QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_locked = false;
};

}  // namespace gui::common::list
