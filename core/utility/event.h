#pragma once

// An event one thread waits for and another sets. An auto-reset event wakes
// one waiter and resets itself; a manual-reset event stays set until Reset().

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace core::utility {

class Event {
public:
    enum class Reset { Auto, Manual };

    explicit Event(Reset mode = Reset::Auto) : m_manual(mode == Reset::Manual) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Clear();
    bool IsSet() const;

    // Waits until the event is set; false when `timeout` passed first.
    void Wait();
    bool WaitFor(std::chrono::milliseconds timeout);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
    bool m_manual;
};

}  // namespace core::utility
