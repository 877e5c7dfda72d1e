#pragma once

// The base of the panes that show output of the program.

#include "gui/common/panel/qvndockablepane.h"

namespace gui::common::panel {

class COutputPanel : public CQvnDockablePane {
    Q_OBJECT

public:
    using CQvnDockablePane::CQvnDockablePane;

    // Appends a text to the output.
    virtual void OutputText(const QString& text) = 0;
};

}  // namespace gui::common::panel
