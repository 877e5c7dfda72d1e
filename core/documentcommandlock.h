#pragma once

// The document command lock: re-entrant, held by a command for its whole
// run. A user command comes first: from the moment the user-interface thread
// waits for the lock, the cyclic monitor takes it for no further query, so
// the user waits at most for the query in flight (a task or message pass,
// which holds the lock across its queries, lets go before its next query).
//
// lock, try_lock and unlock make it a plain re-entrant lockable for the
// standard lock holders; they neither wait with priority nor defer to it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace core {

class DocumentCommandLock {
public:
    DocumentCommandLock() = default;
    DocumentCommandLock(const DocumentCommandLock&) = delete;
    DocumentCommandLock& operator=(const DocumentCommandLock&) = delete;

    void lock();
    bool try_lock();
    void unlock();

    // The user-interface thread's way in: marks a user command as waiting
    // and returns holding the lock. `pump` runs between tries, at least
    // every millisecond, and may itself take the lock again for a nested
    // command.
    void LockForUser(const std::function<void()>& pump);

    // The monitor's way in: takes the lock when it is free at once and no
    // user command waits for it. The thread that holds it already, a kind 0
    // or 34 pass, always takes it again.
    bool TryLockForMonitor();
    // The monitor's wait for the lock: tries as TryLockForMonitor until it
    // succeeds, or returns false without the lock as soon as `keepTrying`
    // gives false (looked at before every try, at least every millisecond).
    bool LockForMonitor(const std::function<bool()>& keepTrying);

    // Counts the releases; a waiter takes it before trying, then waits for
    // it to change.
    std::uint64_t Releases() const;
    // Returns after a release since `seen`, or after `timeout`.
    void WaitForRelease(std::uint64_t seen, std::chrono::microseconds timeout) const;

    bool IsUserWaiting() const { return m_usersWaiting.load() > 0; }
    bool HeldByThisThread() const { return m_owner.load() == std::this_thread::get_id(); }
    // Held by this thread and not re-entered: a pass between its queries.
    bool HeldOnceByThisThread() const { return HeldByThisThread() && m_depth == 1; }

private:
    // The calling thread has just taken m_mutex.
    void Entered();

    std::recursive_mutex m_mutex;
    // Written by the holder alone; read by others only to learn that they
    // are not the holder.
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
    std::atomic<int> m_usersWaiting{0};

    mutable std::mutex m_releaseMutex;
    mutable std::condition_variable m_released;
    std::uint64_t m_releases = 0;
};

}  // namespace core
