#pragma once

// A lock the holding thread may take again, and its scoped holder.

#include <mutex>

namespace core::utility {

class LockObject {
public:
    LockObject() = default;
    LockObject(const LockObject&) = delete;
    LockObject& operator=(const LockObject&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a LockObject for its own lifetime, so every path out of the locked
// region, exceptions included, leaves the lock.
class ScopedLock {
public:
    explicit ScopedLock(LockObject& lock) : m_lock(lock) { m_lock.lock(); }
    ~ScopedLock() { m_lock.unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    LockObject& m_lock;
};

}  // namespace core::utility
