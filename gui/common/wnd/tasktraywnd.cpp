/*
 * Keeps a tray icon and routes its clicks through this message window. A plain click is sent to
 * this same object as the tray notice, and OnWindowMessage turns that notice into
 * restoreRequested. Create and Close may each be called more than once.
 */
#include "gui/common/wnd/tasktraywnd.h"

#include "gui/common/messageids.h"

#include <QSystemTrayIcon>

namespace gui::common::wnd {

CTaskTrayWnd::CTaskTrayWnd(QObject* owner) : MessageWindow(owner) {
    setObjectName(QStringLiteral("TaskTrayWnd"));
}

CTaskTrayWnd::~CTaskTrayWnd() {
    Close();
}

void CTaskTrayWnd::Create(const QIcon& icon) {
    // A second Create keeps the first icon and ignores the new one.
    if (m_icon)
        return;
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setToolTip(QStringLiteral("Armdeck"));
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Only a plain activation is forwarded; double clicks and context clicks send
                // nothing.
                if (why == QSystemTrayIcon::Trigger)
                    platform::SendMessage(this, msg::kTrayIconNotify, kIconId, kLeftButtonDown);
            });
    m_icon->show();
}

void CTaskTrayWnd::Close() {
    if (!m_icon)
        return;
    m_icon->hide();
    delete m_icon;
    m_icon = nullptr;
}

bool CTaskTrayWnd::IsIconShown() const {
    return m_icon && m_icon->isVisible();
}

bool CTaskTrayWnd::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() != msg::kTrayIconNotify)
        return false;
    if (message.wParam() == platform::WPARAM(kIconId) && message.lParam() == kLeftButtonDown)
        emit restoreRequested();
    // Every tray notice is consumed here, even one whose id or value does not restore.
    return true;
}

}  // namespace gui::common::wnd
