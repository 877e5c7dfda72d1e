#pragma once

// A pane that redraws itself from the document's data store on a 100 ms
// timer. Each tick sends the pane its update message, whose handler calls
// UpdateContents; the derived panes decide there whether there is work
// (hidden panes keep ticking).

#include "gui/common/panel/qvndockablepane.h"

namespace gui::common::list {
class CComboListCtrl;
}

namespace gui::common::panel {

namespace msg {
// A pane's update message to itself: the current-position pane's and the
// others'.
constexpr std::uint32_t kUpdatePosition = 0x9100;
constexpr std::uint32_t kUpdateContents = 0x9101;
}  // namespace msg

class CRefreshPane : public CQvnDockablePane {
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 100;

    CRefreshPane(const QString& title, std::uint32_t updateMessage, QWidget* parent = nullptr);
    ~CRefreshPane() override;

    // Sends the update message to the pane; its answer is UpdateContents'.
    virtual platform::LRESULT RequestUpdate();
    // Refreshes the pane's list; non-zero when a refresh was possible. The
    // base does nothing.
    virtual int UpdateContents() { return 0; }
    // Starts the refresh timer unless it runs.
    virtual void StartUpdateTimer();
    // Stops the refresh timer if it runs.
    virtual void StopUpdateTimer();

    // 0 while no timer runs.
    int UpdateTimerId() const { return m_timerId; }
    int RefreshInterval() const { return m_interval; }
    void SetRefreshInterval(int ms) { m_interval = ms; }

protected:
    // Lays the pane out as a list pane: its toolbar of `buttons` on top,
    // `list` (control id 1, telling the pane of its edits) below.
    void SetUpListPane(int toolBarId, std::span<const ToolButton> buttons,
                       const QString& toolBarText, list::CComboListCtrl* list);

    void timerEvent(QTimerEvent* event) override;
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    std::uint32_t m_updateMessage;
    int m_timerId = 0;
    int m_interval = kRefreshIntervalMs;
};

}  // namespace gui::common::panel
