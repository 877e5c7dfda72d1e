#pragma once

// The breakpoint pane's list: state image, program number and name, line.
// A double-click opens the program at the row's line.

#include "gui/common/list/customlistctrl.h"

namespace gui::common::list {

class CBreakpointListCtrl : public CCustomListCtrl {
    Q_OBJECT

public:
    explicit CBreakpointListCtrl(QWidget* parent = nullptr);
};

}  // namespace gui::common::list
