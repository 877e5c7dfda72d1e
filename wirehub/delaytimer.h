#pragma once

// A one-shot timer whose callback runs on a thread of the timer's own, so
// that it fires while the manager's thread is busy or blocked. Starting it
// again replaces the shot still waiting; Kill drops it. The callback runs
// without any lock of the timer held; it must be safe from that thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class DelayTimer {
public:
    using Clock = std::chrono::steady_clock;

    explicit DelayTimer(std::function<void()> expired);
    ~DelayTimer();
    DelayTimer(const DelayTimer&) = delete;
    DelayTimer& operator=(const DelayTimer&) = delete;

    void Start(std::chrono::milliseconds delay);
    void Kill();

private:
    void Run();

    std::function<void()> m_expired;
    std::mutex m_mutex;
    std::condition_variable m_changed;  // with m_mutex: a new shot, a kill or the stop
    std::optional<Clock::time_point> m_due;
    bool m_stop = false;
    std::thread m_thread;  // started with the first shot
};
