#pragma once

// The process-wide log. It filters entries by level and keeps nothing:
// callers may log freely and must not depend on any output. Levels: 'E'
// error, 'W' warning, 'I' information (always taken), 'T' trace and 'D'
// debug (taken only while the switch file "_logging_" lies beside the
// program and the log folder could be made).

#include "util/criticalsection.h"

#include <QString>

#include <cstdint>

namespace util {

class CLogMng {
public:
    virtual ~CLogMng() = default;

    class CLogImpl;

    // Returns whether the entry was taken. Arguments are never formatted.
    template <typename... Args>
    static bool Write(char level, const char* format, Args&&...) {
        return WriteEntry(level, format);
    }
    // Logs the system's text for an error number (errno) at level 'E'.
    static bool WriteLastError(int errorCode);

    static CLogImpl& Instance();

private:
    static bool WriteEntry(char level, const char* format);
};

// The 'E' entry "unexpected.": a step that should not fail did, and the
// caller goes on as well as it can.
inline void LogUnexpected() {
    CLogMng::Write('E', "unexpected.");
}

class CLogMng::CLogImpl : public CLogMng {
public:
    // `programFolder` holds the switch file; the log folder is
    // `commonDataFolder` + "log/". An empty common data folder disables the
    // log folder, and with it trace and debug.
    CLogImpl(const QString& programFolder, const QString& commonDataFolder);
    ~CLogImpl() override;

    bool Accept(char level);

    QString LogFolder() const { return m_logFolder; }
    bool TraceEnabled() const { return m_trace; }
    bool DebugEnabled() const { return m_debug; }
    // Entries that went through the lock, for tests of the filter.
    std::uint64_t AcceptedCount() const { return m_accepted; }

private:
    QString m_logFolder;
    bool m_trace = false;
    bool m_debug = false;
    std::uint64_t m_accepted = 0;
    CriticalSection m_lock;
};

}  // namespace util
