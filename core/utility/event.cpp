/*
 * A mutex-guarded flag and a condition variable make up the event: Set raises the flag and wakes
 * waiters, and the wait calls take the flag down again when the event resets itself.
 */
#include "core/utility/event.h"

namespace core::utility {

void Event::Set() {
    {
        std::scoped_lock lock(m_mutex);
        m_set = true;
    }
    // An auto-reset event needs only one waiter woken, because that waiter clears the flag.
    if (m_manual)
        m_changed.notify_all();
    else
        m_changed.notify_one();
}

void Event::Clear() {
    std::scoped_lock lock(m_mutex);
    m_set = false;
}

bool Event::IsSet() const {
    std::scoped_lock lock(m_mutex);
    return m_set;
}

void Event::Wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
    // Cleared while the lock is still held, so each Set lets only one waiter through.
    if (!m_manual)
        m_set = false;
}

bool Event::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout, [this] { return m_set; }))
        return false;
    if (!m_manual)
        m_set = false;
    return true;
}

}  // namespace core::utility
