#pragma once

// The find-result pane's list: program number and name, line of each hit.
// A double-click opens the program at the row's line.

#include "gui/common/list/customlistctrl.h"

namespace gui::common::list {

class CFindResultListCtrl : public CCustomListCtrl {
    Q_OBJECT

public:
    explicit CFindResultListCtrl(QWidget* parent = nullptr);
};

}  // namespace gui::common::list
