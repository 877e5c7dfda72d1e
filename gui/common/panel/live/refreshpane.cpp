/*
 * Gives panes a periodic self-refresh. Each timer tick calls RequestUpdate, which sends the pane
 * its own update message. OnWindowMessage answers that message with UpdateContents' result and
 * hands every other message to the dockable base.
 */
#include "gui/common/panel/live/refreshpane.h"

#include "gui/common/list/combolistctrl.h"

#include <QTimerEvent>

namespace gui::common::panel {

CRefreshPane::CRefreshPane(const QString& title, std::uint32_t updateMessage, QWidget* parent)
    : CQvnDockablePane(title, parent), m_updateMessage(updateMessage) {}

CRefreshPane::~CRefreshPane() {
    StopUpdateTimer();
}

platform::LRESULT CRefreshPane::RequestUpdate() {
    return platform::SendMessage(this, m_updateMessage);
}

void CRefreshPane::StartUpdateTimer() {
    // A zero id means no timer runs, so repeated calls never start a second one. A changed
    // interval only applies at the next start after a stop.
    if (m_timerId == 0)
        m_timerId = startTimer(m_interval);
}

void CRefreshPane::StopUpdateTimer() {
    if (m_timerId == 0)
        return;
    killTimer(m_timerId);
    m_timerId = 0;
}

void CRefreshPane::SetUpListPane(int toolBarId, std::span<const ToolButton> buttons,
                                 const QString& toolBarText, list::CComboListCtrl* list) {
    // The list gets control id 1 and the pane as owner before it is placed under the toolbar.
    list->SetControlId(1);
    list->SetOwner(this);
    CreatePaneToolBar(toolBarId, buttons, toolBarText);
    SetPaneContent(list);
}

void CRefreshPane::timerEvent(QTimerEvent* /*event*/) {
    RequestUpdate();
}

bool CRefreshPane::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() == m_updateMessage) {
        message.setResult(UpdateContents());
        return true;
    }
    return CQvnDockablePane::OnWindowMessage(message);
}

}  // namespace gui::common::panel
