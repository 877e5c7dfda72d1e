/*
 * Keeps one hidden LockState child per main window that holds the lock count and the parts the
 * first lock disabled. Each InputLock adds at most one to that count. The first lock disables the
 * window's input parts that are enabled; the last unlock enables exactly those again.
 */
#include "gui/common/dlg/command/inputlock.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <vector>

namespace gui::common::dlg {
namespace {

// The count and the parts disabled, a hidden child of the window.
class LockState : public QObject {
public:
    // As a child of the window, the state is deleted with it, and the object name lets Of find it
    // again.
    explicit LockState(QMainWindow* window) : QObject(window) {
        setObjectName(QStringLiteral("inputLockState"));
    }

    // With create false, returns null for a window that has never been locked.
    static LockState* Of(const QMainWindow* window, bool create) {
        auto* state = window->findChild<LockState*>(QStringLiteral("inputLockState"),
                                                    Qt::FindDirectChildrenOnly);
        if (!state && create)
            state = new LockState(const_cast<QMainWindow*>(window));
        return state;
    }

    int count = 0;
    // Only the parts this lock state disabled; QPointer skips any deleted since.
    std::vector<QPointer<QWidget>> disabled;
};

// Collects the menu widget, then the toolbars and docks that are direct children, then the central
// widget.
std::vector<QWidget*> InputParts(QMainWindow& window) {
    std::vector<QWidget*> parts;
    if (QWidget* menu = window.menuWidget())
        parts.push_back(menu);
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        parts.push_back(bar);
    for (QDockWidget* dock : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        parts.push_back(dock);
    if (QWidget* central = window.centralWidget())
        parts.push_back(central);
    return parts;
}

}  // namespace

InputLock::InputLock(QMainWindow* window, bool lock) : m_window(window) {
    if (lock)
        Lock();
}

void InputLock::Lock() {
    // A lock object counts once: a repeated Lock, or one on a null or destroyed window, does
    // nothing.
    if (m_locked || !m_window)
        return;
    m_locked = true;
    LockState* state = LockState::Of(m_window, true);
    // Post-increment: only the lock that takes the count from 0 to 1 disables parts; nested locks
    // only count.
    if (state->count++ > 0)
        return;
    // Parts disabled on their own stay so; only ours are enabled again.
    for (QWidget* part : InputParts(*m_window)) {
        // isEnabledTo ignores the window's own enabled state. A part already disabled on its own
        // is not recorded, so it stays disabled after the last unlock.
        if (part->isEnabledTo(m_window)) {
            part->setEnabled(false);
            state->disabled.emplace_back(part);
        }
    }
}

void InputLock::Unlock() {
    if (!m_locked)
        return;
    m_locked = false;
    // The object counts as unlocked even when its window is gone.
    if (!m_window)
        return;
    LockState* state = LockState::Of(m_window, false);
    // Pre-decrement: with two locks held, the first Unlock takes the count from 2 to 1 and
    // returns; the second takes it from 1 to 0 and enables the parts.
    if (!state || --state->count > 0)
        return;
    for (const QPointer<QWidget>& part : state->disabled) {
        if (part)
            part->setEnabled(true);
    }
    state->disabled.clear();
}

int InputLock::Count(const QMainWindow* window) {
    const LockState* state = window ? LockState::Of(window, false) : nullptr;
    // 0 for a null window or one never locked.
    return state ? state->count : 0;
}

}  // namespace gui::common::dlg
