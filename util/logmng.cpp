/*
 * Builds the single log the first time Instance is called and decides whether trace and debug
 * entries pass, from the switch file and the log folder. It counts accepted entries under the
 * lock, and WriteEntry and WriteLastError both end in Accept.
 */
#include "util/logmng.h"

#include "util/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace util {

CLogMng::CLogImpl::CLogImpl(const QString& programFolder, const QString& commonDataFolder) {
    const QFileInfo switchFile(QDir(programFolder).filePath(QStringLiteral("_logging_")));
    if (!commonDataFolder.isEmpty())
        m_logFolder = QDir(commonDataFolder).filePath(QStringLiteral("log")) + u'/';
    if (switchFile.exists() && !switchFile.isDir()) {
        m_trace = true;
        m_debug = true;
    }
    // A missing or unmakeable log folder turns trace and debug off even when the switch file
    // exists.
    if (m_logFolder.isEmpty() || !QDir().mkpath(m_logFolder)) {
        m_logFolder.clear();
        m_trace = false;
        m_debug = false;
    }
    Accept('I');  // "***** START LOGGING *****"
}

CLogMng::CLogImpl::~CLogImpl() {
    Accept('I'); /* "***** STOP LOGGING *****" */
}

bool CLogMng::CLogImpl::Accept(char level) {
    switch (level) {
        case 'E':
        case 'I':
        case 'W':
            break;
        case 'T':
            if (!m_trace)
                return false;
            break;
        case 'D':
            if (!m_debug)
                return false;
            break;
        default:
            return false;
    }
    // Only the counter is under the lock. The level checks read flags that are set once, in the
    // constructor.
    CriticalSection::AutoCriticalSection lock(&m_lock);
    ++m_accepted;
    return true;
}

CLogMng::CLogImpl& CLogMng::Instance() {
    // Made on first use, once the program's own folder is known.
    static CLogImpl log(QCoreApplication::applicationDirPath(), GetCommonDataFolder());
    return log;
}

bool CLogMng::WriteEntry(char level, const char* /*format*/) {
    return Instance().Accept(level);
}

bool CLogMng::WriteLastError(int errorCode) {
    // generic_category reads the number as an errno value. CR and LF are then removed so the text
    // stays on one line.
    QString text = QString::fromStdString(std::generic_category().message(errorCode));
    text.remove(u'\r').remove(u'\n');
    if (text.isEmpty())
        return Write('I', "%s", "win32 message nothing.");
    return Write('E', "LBL:%s,MID:%d,MSG:%s", "::LoadImage()", errorCode, text);
}

}  // namespace util
