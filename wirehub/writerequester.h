#pragma once

// The write thread of a transport. It never writes: whenever the out-buffer
// holds text, the transport's pause is over and the descriptor can take
// bytes, it asks the manager's thread for a write (kNotifyWrite) and waits
// until that write has run (WriteDone) before it asks again.

#include "util/signal.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

struct CommLink;

class WriteRequester {
public:
    using Clock = std::chrono::steady_clock;

    WriteRequester(CommLink& link, int fd, std::uintptr_t wParam);
    ~WriteRequester();
    WriteRequester(const WriteRequester&) = delete;
    WriteRequester& operator=(const WriteRequester&) = delete;

    void Start();
    void Stop();

    // The end of one write ("WriteEnd"); the next request waits until resumeAt.
    void WriteDone(Clock::time_point resumeAt = {});

private:
    void Run();
    bool WaitForText();
    bool WaitWritable();
    bool PauseUntil(Clock::time_point resumeAt);

    CommLink& m_link;
    int m_fd;
    std::uintptr_t m_wParam;
    int m_wakeFd = -1;
    std::atomic<bool> m_running{false};
    util::CSignal m_writeEnd;  // "WriteEnd": auto reset
    std::mutex m_pauseMutex;
    Clock::time_point m_resumeAt;
    std::thread m_thread;
};
