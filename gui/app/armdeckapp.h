#pragma once

// The application object: owns the order of start-up and shut-down, the
// single-instance guard, the user-interface language, the toolbar look and
// the placement handed to the next frame window that is created.

#include "gui/app/singleinstance.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/screenplacement.h"
#include "gui/common/uiservices.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace gui::app {

class CMainFrame;
class CProducerFrame;
class TerminationSignals;

// The session manager's request to save the program's data, as the program
// answers it (QSessionManager in the program; a port, so that the answer can
// be driven without a session).
class SessionRequest {
public:
    virtual ~SessionRequest() = default;
    // Asks the manager whether the user may be asked now; true when so.
    virtual bool AllowsInteraction() = 0;
    // The user cancelled: the logout or shutdown does not happen.
    virtual void Cancel() = 0;
    // Done asking the user.
    virtual void Release() = 0;
};

class CArmdeckApp : public QObject {
    Q_OBJECT

public:
    struct Options {
        // The program's own folder: the language libraries and the
        // syntax-check library are found from it.
        QString programFolder;
        // File name of the single-instance socket.
        QString instanceName = QString::fromLatin1(SingleInstance::kName);
        // The project window shows the splash at creation (when the start
        // dialog is not in use).
        bool showSplash = true;
    };

    explicit CArmdeckApp(Options options, QObject* parent = nullptr);
    ~CArmdeckApp() override;

    // The one application object; nullptr outside its life.
    static CArmdeckApp* Instance();

    // Start-up; false ends the program (another instance runs, the start
    // dialog was cancelled, the command line names no readable file).
    // `arguments` are the program's (ParseCommandLine); a project file named
    // there is opened as the project.
    bool InitInstance(const QStringList& arguments);
    // The exit code after a start that ended the program: 1 when the
    // command line named a file that cannot be opened, else 0.
    int StartExitCode() const { return m_startExitCode; }
    // The termination signal that ended the start while it waited for the
    // running program's answer; 0 when none did.
    int EndingSignal() const { return m_endingSignal; }
    // Shut-down after the message loop; returns the exit code.
    int ExitInstance(int exitCode);

    // Why the file the command line names cannot be opened; empty when it
    // can (a project file that reads as a project, any other readable file).
    static QString CommandLineFileRefusal(const QString& file);

    int LanguageId() const { return m_languageId; }
    int& IconSize() { return m_iconSize; }
    bool& ShowTextLabels() { return m_showTextLabels; }
    // Placement that the next frame window gets when it is created.
    QRect& FramePlacement() { return m_framePlacement; }
    CProducerFrame* ProjectWindow() const;
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }

    // The about box.
    void OnAppAbout();

    // Ends the program as File > Exit does, with nobody there to answer: a
    // termination signal or the session's end. Open dialogs are cancelled,
    // every question is answered No (no unsaved window edit is written
    // anywhere), and what Exit saves is saved: the settings, the project and
    // the window places. A window that stays busy is waited for a while;
    // then the program saves the same and ends without it.
    void EndWithoutQuestions();
    // Ends so on each of `terminations`' signals. A start that waits for
    // the running program's answer has nothing to end yet: it stops
    // waiting at once, InitInstance returns false and EndingSignal() names
    // the signal. (The session manager's requests to save are answered from
    // the start, by CommitSessionData.)
    void EndOn(TerminationSignals& terminations);
    // A logout, a shutdown or a checkpoint asks the program to save its data;
    // the program runs on, and ends when the session does. When the manager
    // lets the user be asked, the questions of File > Exit are asked, Yes
    // saving an edit, and a Cancel cancels the logout; otherwise what Exit
    // saves without a question is saved (no unsaved window edit is written).
    void CommitSessionData(SessionRequest& request);
    static constexpr int kEndAttempts = 50;

    // Integers kept in "Settings.bin" under a section.
    static int GetProfileInt(const QString& section, const QString& entry, int def);
    static bool WriteProfileInt(const QString& section, const QString& entry, int value);

private:
    // The translations of the language, and its code page.
    void LoadTexts();
    void ApplyLanguage();
    bool RunStartDialogs();
    void LoadRecentProject();
    void OpenCommandLineFile(const QString& path);
    // The answer to another start that asks for the window (and `file`).
    HandOver TakeHandOver(const QString& file);
    // Files to open once the window is free: handed over by a later start,
    // or a data file named on the command line.
    void QueueFile(const QString& path);
    void OpenQueuedFiles();
    void TryEnd();
    void OnTerminationSignal(int signalNumber);

    Options m_options;
    SingleInstance m_instance;
    // Every window the program shows opens whole on the screen.
    common::WindowsOnScreen m_windowsOnScreen;
    int m_languageId = 0;
    int m_startExitCode = 0;
    int m_endingSignal = 0;
    int m_iconSize = 16;
    bool m_showTextLabels = true;
    QRect m_framePlacement{QPoint(0, 0), QPoint(256, 768)};
    common::file::CProjectIniFile::LoadReport m_recentProjectReport;
    QPointer<CProducerFrame> m_projectWindow;
    std::unique_ptr<CMainFrame> m_mainFrame;
    // The start has made the project window and ended.
    bool m_started = false;
    QStringList m_queuedFiles;
    QTimer m_fileTimer;
    static constexpr int kFileRetryMs = 50;
    QTimer m_endTimer;
    int m_endAttempts = 0;
    bool m_committingSession = false;
    // The services the end replaced, given back when the application goes.
    common::UiServices* m_answeringUi = nullptr;
};

// The data-kind keywords, in the order the transfer dialogs list them.
const QStringList& DataKindKeywords();

}  // namespace gui::app
