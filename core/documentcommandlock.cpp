#include "core/documentcommandlock.h"

namespace core {

namespace {

// How long a waiting user command goes without handling its messages.
constexpr auto kLongestUserNap = std::chrono::milliseconds(1);
// How long the monitor waits for a release before it looks again whether it
// should still wait (stop, pause).
constexpr auto kLongestMonitorNap = std::chrono::milliseconds(1);

// Counts a waiting user command for as long as it waits, also when its pump
// unwinds.
class UserWaiting {
public:
    explicit UserWaiting(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~UserWaiting() { --m_count; }
    UserWaiting(const UserWaiting&) = delete;
    UserWaiting& operator=(const UserWaiting&) = delete;

private:
    std::atomic<int>& m_count;
};

}  // namespace

void DocumentCommandLock::lock() {
    m_mutex.lock();
    Entered();
}

bool DocumentCommandLock::try_lock() {
    if (!m_mutex.try_lock())
        return false;
    Entered();
    return true;
}

void DocumentCommandLock::unlock() {
    const bool released = --m_depth == 0;
    if (released)
        m_owner.store(std::thread::id());
    m_mutex.unlock();
    if (!released)
        return;
    {
        std::scoped_lock lock(m_releaseMutex);
        ++m_releases;
    }
    m_released.notify_all();
}

void DocumentCommandLock::Entered() {
    if (m_depth++ == 0)
        m_owner.store(std::this_thread::get_id());
}

void DocumentCommandLock::LockForUser(const std::function<void()>& pump) {
    // From here on the monitor starts no further query; the one it runs now
    // ends and lets go. Counted before the first try: a query that began
    // between a failed try and the count would be waited for as well.
    UserWaiting waiting(m_usersWaiting);
    for (;;) {
        const std::uint64_t seen = Releases();
        if (try_lock())
            return;
        if (pump)
            pump();
        WaitForRelease(seen, kLongestUserNap);
    }
}

bool DocumentCommandLock::TryLockForMonitor() {
    if (HeldByThisThread()) {
        lock();  // at once: it is ours
        return true;
    }
    if (IsUserWaiting())
        return false;
    return try_lock();
}

bool DocumentCommandLock::LockForMonitor(const std::function<bool()>& keepTrying) {
    for (;;) {
        if (!keepTrying())
            return false;
        const std::uint64_t seen = Releases();
        if (TryLockForMonitor())
            return true;
        WaitForRelease(seen, kLongestMonitorNap);
    }
}

std::uint64_t DocumentCommandLock::Releases() const {
    std::scoped_lock lock(m_releaseMutex);
    return m_releases;
}

void DocumentCommandLock::WaitForRelease(std::uint64_t seen,
                                         std::chrono::microseconds timeout) const {
    std::unique_lock lock(m_releaseMutex);
    m_released.wait_for(lock, timeout, [&] { return m_releases != seen; });
}

}  // namespace core
