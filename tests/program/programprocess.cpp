/*
 * Runs the program under test as a child process with an environment kept apart from the host, and
 * lets tests read what it writes to standard output, standard error and its settings file. The
 * constructor builds the environment once; SetEnv and UnsetEnv edit it, and each Start hands the
 * current copy to the process, so changes made after a Start only reach the next one. Output and
 * Error collect text across calls, because each read empties the process's own buffer.
 * WaitForError, WaitUntilRunning and WaitForEnd block for at most kWaitMs.
 */
#include "tests/program/programprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <csignal>

namespace testsupport {
namespace {

// Bounds of the waits: generous, for a slow and busy machine.
constexpr int kWaitMs = 60000;

}  // namespace

ProgramProcess::ProgramProcess() : m_environment(QProcessEnvironment::systemEnvironment()) {
    // Points every XDG folder into m_home, so the settings a run reads and writes are never the
    // real user's.
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const QString dir = m_home.file(QString::fromLatin1(name));
        QDir().mkpath(dir);
        m_environment.insert(QString::fromLatin1(name), dir);
    }
    // Qt expects the runtime folder to be readable and writable by its owner only.
    QFile::setPermissions(m_home.file("XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Removes locale and display variables taken from the host, so a test starts from known values
    // and sets only the ones it checks.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                             "WAYLAND_DISPLAY", "SESSION_MANAGER"})
        m_environment.remove(QString::fromLatin1(name));
    m_environment.insert("LANG", "C.UTF-8");
    m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Makes the program report each loaded library on standard error, which the language tests
    // look for.
    m_environment.insert("ARMDECK_TEST_REPORT_LIBRARIES", "1");
    // Creating the folder here lets WriteSettings open Armdeck.ini before any run has made the
    // folder.
    QDir().mkpath(SettingsFolder());
}

ProgramProcess::~ProgramProcess() {
    // Kills a run the test left behind, so it does not outlive this object.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
}

void ProgramProcess::SetEnv(const QString& name, const QString& value) {
    m_environment.insert(name, value);
}

void ProgramProcess::UnsetEnv(const QString& name) {
    m_environment.remove(name);
}

QString ProgramProcess::SettingsFolder() const {
    return m_home.file("XDG_DATA_HOME/Korvell/Armdeck");
}

QString ProgramProcess::PerUserFolder() const {
    return m_home.file("XDG_CONFIG_HOME/Korvell/Armdeck");
}

bool ProgramProcess::WriteSettings(const QByteArray& content) {
    QFile file(SettingsFolder() + "/Armdeck.ini");
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString ProgramProcess::Settings() const {
    QFile file(SettingsFolder() + "/Armdeck.ini");
    // An empty string means no file; the tests use this to check that a run wrote nothing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ProgramProcess::RecentProject() const {
    // Takes Recent1 from the [Project] section, stopping at the next '['. For example,
    // "[Project]\r\nRecent1=/h/a.prj\r\n" gives "/h/a.prj"; with no match it gives an empty
    // string.
    static const QRegularExpression recent(
        QStringLiteral("\\[Project\\][^\\[]*Recent1=([^\r\n]+)"));
    return recent.match(Settings()).captured(1);
}

bool ProgramProcess::Start(const QStringList& arguments) {
    // Clears text collected from the previous run, so Output and Error only ever hold this run's
    // text.
    m_output.clear();
    m_error.clear();
    m_process.setProcessEnvironment(m_environment);
    m_process.setWorkingDirectory(m_home.path());
    m_process.start(QStringLiteral(ARMDECK_PROGRAM), arguments);
    return m_process.waitForStarted(kWaitMs);
}

bool ProgramProcess::WaitForError(const QString& text) {
    QDeadlineTimer deadline(kWaitMs);
    // Polls in 100 ms steps. After the process has ended or time has run out, it checks once more,
    // because the last text may arrive together with the end.
    while (!Error().contains(text)) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return Error().contains(text);
        m_process.waitForReadyRead(100);
    }
    return true;
}

bool ProgramProcess::WaitUntilRunning() {
    return WaitForError(QStringLiteral("syntax-check library: "));
}

void ProgramProcess::Signal(int signalNumber) {
    ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
}

bool ProgramProcess::WaitForEnd() {
    return m_process.waitForFinished(kWaitMs);
}

QString ProgramProcess::Output() {
    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
    return m_output;
}

QString ProgramProcess::Error() {
    m_error += QString::fromUtf8(m_process.readAllStandardError());
    return m_error;
}

}  // namespace testsupport
