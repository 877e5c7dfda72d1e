#pragma once

// The program started as a user starts it: build/bin/Armdeck as a process,
// under the offscreen platform, with the per-user folders (XDG_*) in a
// fresh temporary folder of its own and without the caller's language
// settings. ARMDECK_TEST_REPORT_LIBRARIES is set, so the program writes
// "syntax-check library: ..." to its standard error once it is running.

#include "tests/support/tempdir.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class ProgramProcess {
public:
    ProgramProcess();
    ~ProgramProcess();

    // Before Start(): an environment variable of the program.
    void SetEnv(const QString& name, const QString& value);
    void UnsetEnv(const QString& name);
    // Armdeck.ini in the program's settings folder, written before Start().
    bool WriteSettings(const QByteArray& content);

    // Starts the program (again, after an end: on the same folders).
    bool Start(const QStringList& arguments = {});
    // Waits (bounded) until the program says it runs; false when it ended
    // or did not say so.
    bool WaitUntilRunning();
    // Waits (bounded) until the standard error holds `text`.
    bool WaitForError(const QString& text);
    // Sends a signal to the program.
    void Signal(int signalNumber);
    // Waits (bounded) for the program's end; false when it did not end.
    bool WaitForEnd();

    // After the end: its exit code, and whether it exited (not killed by a
    // signal).
    int ExitCode() const { return m_process.exitCode(); }
    bool ExitedNormally() const { return m_process.exitStatus() == QProcess::NormalExit; }
    QString Output();
    QString Error();

    // The common settings folder (Armdeck.ini) and the per-user one
    // (Settings.bin).
    QString SettingsFolder() const;
    QString PerUserFolder() const;
    // Armdeck.ini as it is now; empty when missing.
    QString Settings() const;
    // The most recent project Armdeck.ini names; empty when none.
    QString RecentProject() const;
    // A file in the temporary folder.
    QString File(const QString& name) const { return m_home.file(name); }

private:
    TempDir m_home;
    QProcess m_process;
    QProcessEnvironment m_environment;
    QString m_output;
    QString m_error;
};

}  // namespace testsupport
