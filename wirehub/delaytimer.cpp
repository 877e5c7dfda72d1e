/*
 * Keeps one due time under a mutex. Start arms it and launches the worker thread on first use,
 * Kill clears it, and the destructor sets the stop flag and joins the thread.
 */
#include "wirehub/delaytimer.h"

DelayTimer::DelayTimer(std::function<void()> expired) : m_expired(std::move(expired)) {}

DelayTimer::~DelayTimer() {
    {
        std::scoped_lock lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void DelayTimer::Start(std::chrono::milliseconds delay) {
    {
        std::scoped_lock lock(m_mutex);
        m_due = Clock::now() + delay;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
}

void DelayTimer::Kill() {
    {
        std::scoped_lock lock(m_mutex);
        m_due.reset();
    }
    m_changed.notify_all();
}

void DelayTimer::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (!m_due) {
            m_changed.wait(lock);
            continue;
        }
        if (Clock::now() < *m_due) {
            m_changed.wait_until(lock, *m_due);
            continue;
        }
        // The due time is cleared before the unlocked call, so a Start made during the callback
        // arms a new shot instead of being lost.
        m_due.reset();
        lock.unlock();
        m_expired();
        lock.lock();
    }
}
