#pragma once

// Takes a document command lock on the user-interface thread without
// freezing it: window messages keep being handled while another thread holds
// the lock, and the cyclic monitor lets the waiting user command go first.
// Held until destruction.

namespace core {

class DocumentCommandLock;

class PumpingLock {
public:
    explicit PumpingLock(DocumentCommandLock& lock);
    ~PumpingLock();
    PumpingLock(const PumpingLock&) = delete;
    PumpingLock& operator=(const PumpingLock&) = delete;

private:
    DocumentCommandLock& m_lock;
};

}  // namespace core
