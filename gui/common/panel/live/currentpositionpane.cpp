/*
 * Builds the current-position pane. It is a read-only table with no selection and no row header,
 * refreshed through kUpdatePosition on the base's timer. The robot-changed message is caught here
 * and passed on to SetRobot.
 */
#include "gui/common/panel/live/currentpositionpane.h"

#include "gui/common/frame/framemessages.h"

#include <QHeaderView>
#include <QTableWidget>

namespace gui::common::panel {

CCurrentPositionPane::CCurrentPositionPane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdatePosition, parent), m_list(new QTableWidget) {
    m_list->setObjectName(QStringLiteral("List%1").arg(kListId));
    m_list->setShowGrid(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->verticalHeader()->hide();
    SetPaneContent(m_list);
    StartUpdateTimer();
}

void CCurrentPositionPane::SetRobot(int /*robot*/) {}

bool CCurrentPositionPane::OnWindowMessage(platform::WindowMessage& message) {
    // The robot-changed message is answered here with result 0 and not handed to the base; its
    // wParam carries the robot number.
    if (message.message() == frame::msg::kRobotChanged) {
        SetRobot(static_cast<int>(message.wParam()));
        message.setResult(0);
        return true;
    }
    return CRefreshPane::OnWindowMessage(message);
}

}  // namespace gui::common::panel
