#pragma once

// The current-position pane: the selected robot's position in a plain
// table. The newer generation fills it (UpdateContents) and follows the
// robot selection (SetRobot, on 0x8001).

#include "gui/common/panel/live/refreshpane.h"

class QTableWidget;

namespace gui::common::panel {

class CCurrentPositionPane : public CRefreshPane {
    Q_OBJECT

public:
    static constexpr int kListId = 1638;

    explicit CCurrentPositionPane(const QString& title, QWidget* parent = nullptr);

    // The selected robot changed; the base does nothing.
    virtual void SetRobot(int robot);

    QTableWidget* List() const { return m_list; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    QTableWidget* m_list;
};

}  // namespace gui::common::panel
