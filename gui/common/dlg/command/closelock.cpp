/*
 * Works like the frame-based close lock, but reaches the window through its IFDataHost port, which
 * it looks up once at construction. Each Lock count is one EnableClose(false) on that port and
 * Release gives every one back. While any count is held, the filter swallows the dialog's close.
 */
#include "gui/common/dlg/command/closelock.h"

#include "gui/common/frame/windowports.h"

#include <QEvent>
#include <QWidget>

namespace gui::common::dlg {

CloseLock::CloseLock(QWidget* dialog, QObject* window)
    : m_dialog(dialog), m_window(window), m_host(frame::FindPort<frame::IFDataHost>(window)) {
    if (dialog)
        dialog->installEventFilter(this);
}

CloseLock::~CloseLock() {
    Release();
}

void CloseLock::Lock(int times) {
    for (; times > 0; --times) {
        ++m_held;
        // The QPointer test keeps the raw m_host from being used once the window is destroyed.
        if (m_window && m_host)
            m_host->EnableClose(false);
    }
}

void CloseLock::Release() {
    // m_held still reaches zero when the window or its port is missing, so the count is never left
    // owed.
    for (; m_held > 0; --m_held) {
        if (m_window && m_host)
            m_host->EnableClose(true);
    }
}

bool CloseLock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialog && event->type() == QEvent::Close && IsHeld()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gui::common::dlg
