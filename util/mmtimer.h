#pragma once

// A millisecond stopwatch. Its holders read the elapsed time as the current
// clock minus the start (unsigned, so it survives the clock's wrap) and keep
// a frozen value while stopped. Linux timers are already fine-grained, so
// nothing needs the system timer resolution raised while one exists.

#include <cstdint>

namespace util {

class CMMTimer {
public:
    CMMTimer() : m_start(Now()) {}
    virtual ~CMMTimer() = default;

    // Milliseconds of a monotonic clock, wrapping at 2^32.
    static std::uint32_t Now();

    // Brings m_elapsed up to date and returns it (the frozen value while
    // stopped).
    std::uint32_t Update() {
        m_elapsed = m_stopped ? m_frozen : Now() - m_start;
        return m_elapsed;
    }
    void Freeze() {
        m_frozen = Now() - m_start;
        m_stopped = true;
    }

    std::uint32_t m_elapsed = 0;
    std::uint32_t m_start;
    std::uint32_t m_frozen = 0;
    bool m_stopped = false;
};

}  // namespace util
