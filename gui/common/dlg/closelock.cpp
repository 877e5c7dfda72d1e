/*
 * Counts this dialog's locks on a target frame. Each count is one EnableClose(false) on the frame,
 * and Release gives every one back. An event filter installed on the dialog ignores the dialog's
 * own close while any lock is held.
 */
#include "gui/common/dlg/closelock.h"

#include "gui/common/frame/targetframe.h"

#include <QEvent>
#include <QWidget>

namespace gui::common::dlg {

CloseLock::CloseLock(QWidget* dialog, frame::CTargetFrame* window)
    : m_dialog(dialog), m_window(window) {
    if (dialog)
        dialog->installEventFilter(this);
}

CloseLock::~CloseLock() {
    Release();
}

void CloseLock::Lock(int times) {
    // Makes one EnableClose(false) call per count, so Release can match each call with one
    // EnableClose(true).
    for (; times > 0; --times) {
        ++m_held;
        if (m_window)
            m_window->EnableClose(false);
    }
}

void CloseLock::Release() {
    // Counts down to zero even when the frame is gone, so a second Release, or the destructor
    // after Release, makes no calls.
    for (; m_held > 0; --m_held) {
        if (m_window)
            m_window->EnableClose(true);
    }
}

bool CloseLock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialog && event->type() == QEvent::Close && IsHeld()) {
        // Both ignoring the event and returning true stop it, so the dialog stays open.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace gui::common::dlg
