#pragma once

// The task pane: one row per program task with its state, program, line,
// priority and error. The newer generation fills the rows (UpdateContents)
// and handles the toolbar's commands.

#include "gui/common/panel/live/refreshpane.h"

namespace gui::common::list {
class CTaskListCtrl;
}

namespace gui::common::panel {

class CTaskPane : public CRefreshPane {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 224;
    static constexpr int kStartCommand = 32829;
    static constexpr int kStopCommand = 32830;
    static constexpr int kResetCommand = 32831;
    static constexpr int kStartAllCommand = 32832;
    static constexpr int kStopAllCommand = 32833;
    static constexpr int kResetAllCommand = 32834;
    static constexpr int kLoadCommand = 32835;
    static constexpr int kCutCommand = 32836;
    static constexpr int kPriorityCommand = 32867;

    explicit CTaskPane(const QString& title, QWidget* parent = nullptr);

    list::CTaskListCtrl* List() const { return m_list; }

private:
    list::CTaskListCtrl* m_list;
};

}  // namespace gui::common::panel
