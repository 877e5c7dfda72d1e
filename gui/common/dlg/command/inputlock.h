#pragma once

// The controller window's counted input lock: while any lock is held, the
// window's menu bar, toolbars, docks and central area are disabled, but not
// the window itself, since a disabled Qt window disables every dialog it
// parents (the Stop button of a running motion among them). Locks nest; the
// last one released enables again exactly the parts the first one disabled.
// A lock is held from construction, or from Lock(), until Unlock() or its
// destruction, so it cannot be leaked by an early return.

#include <QPointer>

class QMainWindow;

namespace gui::common::dlg {

class InputLock {
public:
    // `window` may be null: nothing is locked.
    explicit InputLock(QMainWindow* window, bool lock = true);
    ~InputLock() { Unlock(); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    void Lock();
    void Unlock();
    bool IsLocked() const { return m_locked; }

    // Locks the window holds now.
    static int Count(const QMainWindow* window);

private:
    QPointer<QMainWindow> m_window;
    bool m_locked = false;
};

}  // namespace gui::common::dlg
