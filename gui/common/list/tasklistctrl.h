#pragma once

// The task pane's list: one row per task. A double-click opens the task's
// program at its current line. Cells keep the style's colours.

#include "gui/common/list/customlistctrl.h"

namespace gui::common::list {

class CTaskListCtrl : public CCustomListCtrl {
    Q_OBJECT

public:
    explicit CTaskListCtrl(QWidget* parent = nullptr);

    QColor CellTextColor(int row, int column) const override;
};

}  // namespace gui::common::list
