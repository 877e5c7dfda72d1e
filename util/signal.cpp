#include "util/signal.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace util {

// Shared with the waiters, so a wait in progress outlives a Close.
struct CSignal::Event {
    std::mutex mutex;
    std::condition_variable changed;
    bool manualReset = false;
    bool signalled = false;
    std::uint64_t pulses = 0;  // a pulse releases whoever waits at that moment
    bool closed = false;       // no wait may begin any more
};

CSignal::~CSignal() {
    DoClose();
}

bool CSignal::Create(bool manualReset, bool initiallySignalled) {
    AutoCriticalSection lock(this);
    Close();
    auto event = std::make_shared<Event>();
    event->manualReset = manualReset;
    event->signalled = initiallySignalled;
    m_event = std::move(event);
    return true;
}

void CSignal::Set() {
    AutoCriticalSection lock(this);
    if (!m_event)
        return;
    {
        std::scoped_lock eventLock(m_event->mutex);
        m_event->signalled = true;
    }
    m_event->changed.notify_all();
}

void CSignal::Reset() {
    AutoCriticalSection lock(this);
    if (!m_event)
        return;
    std::scoped_lock eventLock(m_event->mutex);
    m_event->signalled = false;
}

void CSignal::Close() {
    DoClose();
}

std::uint32_t CSignal::Wait(std::uint32_t milliseconds) {
    std::shared_ptr<Event> event;
    {
        AutoCriticalSection lock(this);  // only to read the handle
        event = m_event;
    }
    if (!event)
        return kWaitFailed;
    std::unique_lock eventLock(event->mutex);
    // Closed after the handle was read: the closing pulse has already gone
    // out and would never reach this wait.
    if (event->closed)
        return kWaitFailed;
    const std::uint64_t pulses = event->pulses;
    const auto released = [&] { return event->signalled || event->pulses != pulses; };
    if (milliseconds == kInfinite)
        event->changed.wait(eventLock, released);
    else if (!event->changed.wait_for(eventLock, std::chrono::milliseconds(milliseconds), released))
        return kWaitTimeout;
    if (event->signalled && !event->manualReset)
        event->signalled = false;
    return kWaitSignalled;
}

bool CSignal::IsSet() {
    AutoCriticalSection lock(this);
    if (!m_event)
        return false;
    std::scoped_lock eventLock(m_event->mutex);
    const bool set = m_event->signalled;
    if (set && !m_event->manualReset)
        m_event->signalled = false;  // a zero-time wait consumes an auto-reset signal
    return set;
}

void CSignal::DoClose() {
    AutoCriticalSection lock(this);
    if (!m_event)
        return;
    {
        std::scoped_lock eventLock(m_event->mutex);
        ++m_event->pulses;
        m_event->closed = true;
    }
    m_event->changed.notify_all();
    m_event.reset();
}

}  // namespace util
