#pragma once

// An event: signalled or not, reset by hand (manual reset) or by the one wait
// it releases (auto reset). Every operation but Wait runs under the object's
// own lock; Wait runs outside it so that Set can reach a waiting thread.

#include "util/criticalsection.h"

#include <cstdint>
#include <memory>

namespace util {

class CSignal : public CriticalSection {
public:
    static constexpr std::uint32_t kWaitSignalled = 0;
    static constexpr std::uint32_t kWaitTimeout = 258;
    static constexpr std::uint32_t kWaitFailed = 0xFFFFFFFF;
    static constexpr std::uint32_t kInfinite = 0xFFFFFFFF;

    CSignal() = default;
    ~CSignal() override;

    // Replaces any event by a new one.
    virtual bool Create(bool manualReset, bool initiallySignalled);
    virtual void Set();
    virtual void Reset();
    virtual void Close();
    // kWaitSignalled, kWaitTimeout, or kWaitFailed when no event exists.
    virtual std::uint32_t Wait(std::uint32_t milliseconds);
    virtual bool IsSet();

protected:
    // Releases the current waiters, then forgets the event.
    virtual void DoClose();

private:
    struct Event;
    std::shared_ptr<Event> m_event;
};

}  // namespace util
