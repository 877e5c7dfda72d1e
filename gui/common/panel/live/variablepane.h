#pragma once

// The variable pane: watched variables with their values. The newer
// generation starts the refresh, fills the rows and handles the toolbar's
// commands.

#include "gui/common/panel/live/refreshpane.h"

namespace gui::common::list {
class CVariableListCtrl;
}

namespace gui::common::panel {

class CVariablePane : public CRefreshPane {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 450;
    static constexpr int kReloadCommand = 32943;
    static constexpr int kSetCommand = 32944;
    static constexpr int kAutoUpdateCommand = 32945;
    static constexpr int kAvailableCommand = 32946;

    explicit CVariablePane(const QString& title, QWidget* parent = nullptr);

    list::CVariableListCtrl* List() const { return m_list; }

private:
    list::CVariableListCtrl* m_list;
};

}  // namespace gui::common::panel
