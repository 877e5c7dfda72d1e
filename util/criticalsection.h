/*
 * Wraps a std::recursive_mutex, so a thread that already holds the lock may take it again.
 * AutoCriticalSection locks in its constructor and unlocks in its destructor, so every way out of
 * a scope releases the lock.
 */
#pragma once

// A re-entrant lock, and its scoped holder.

#include <mutex>

namespace util {

class CriticalSection {
public:
    CriticalSection() = default;
    virtual ~CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

    class AutoCriticalSection {
    public:
        // The section must outlive the holder, which keeps only its pointer.
        explicit AutoCriticalSection(CriticalSection* section) : m_section(section) {
            m_section->Lock();
        }
        ~AutoCriticalSection() { m_section->Unlock(); }
        AutoCriticalSection(const AutoCriticalSection&) = delete;
        AutoCriticalSection& operator=(const AutoCriticalSection&) = delete;

    private:
        CriticalSection* m_section;
    };

private:
    std::recursive_mutex m_mutex;
};

}  // namespace util
