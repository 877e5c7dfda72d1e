#pragma once

// Takes a document command lock on the user-interface thread without
// freezing it: window messages keep being handled while another thread holds
// the lock. Held until destruction.

#include <mutex>

namespace core {

class PumpingLock {
public:
    explicit PumpingLock(std::recursive_mutex& lock);
    ~PumpingLock();
    PumpingLock(const PumpingLock&) = delete;
    PumpingLock& operator=(const PumpingLock&) = delete;

private:
    std::recursive_mutex& m_lock;
};

}  // namespace core
