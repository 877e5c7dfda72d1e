#pragma once

// The project window: menu bar, the "Standard" toolbar, status bar and the
// project view. It owns the project-level commands, receives the notices of
// controller windows and documents, guards project operations against
// re-entry, and runs the close sequence of the whole program.

#include "gui/common/messagewindow.h"
#include "gui/common/wnd/tasktraywnd.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QActionGroup;
class QMenu;
class QToolBar;

namespace gui::common {
class CommandTable;
}
namespace gui::common::document {
class CProducerDoc;
}
namespace gui::common::panel {
class CProducerPropertiesPanel;
}
namespace gui::common::tree {
class CProducerTreeCtrl;
}

namespace gui::app {

class CProducerView;

// Command ids of the project window.
namespace cmd {
constexpr int kExit = 57665;
constexpr int kToolbar = 32942;
constexpr int kSmallIcons = 32972;
constexpr int kMediumIcons = 32973;
constexpr int kLargeIcons = 32974;
constexpr int kTextLabels = 32975;
constexpr int kStatusBar = 59393;
constexpr int kOption = 32901;
constexpr int kEnglish = 32964;
constexpr int kJapanese = 32965;
constexpr int kChinese = 33003;
constexpr int kAbout = 57664;
constexpr int kNewConnect = 32990;
constexpr int kOpenProject = 32893;
constexpr int kNewProject = 32894;
// The recent projects, newest first: kRecentProject + 0 .. kMaxRecent - 1.
constexpr int kRecentProject = 57616;
constexpr int kSaveProjectAs = 32896;
constexpr int kCascadeWindows = 32904;
constexpr int kTileWindows = 32906;
constexpr int kNewFile = 32786;
constexpr int kOpenFile = 32787;
constexpr int kOpenAlarmHistoryFile = 33005;
constexpr int kProperties = 32940;
constexpr int kDataTransfer = 32919;
constexpr int kConnectToggle = 32785;
constexpr int kConnect = 32900;
constexpr int kDisconnect = 32897;
constexpr int kConnectAll = 32898;
constexpr int kDisconnectAll = 32899;
constexpr int kActivate = 32917;
}  // namespace cmd

class CProducerFrame : public common::MessageWindow<QMainWindow> {
    Q_OBJECT

public:
    static constexpr int kCloseRetryMs = 100;

    // Operations of the project tree that the window starts. Empty ones do
    // nothing.
    struct TreeOperations {
        std::function<void(const QString& path)> openProjectFile;
        std::function<void(const QString& path)> openDataFile;
    };

    explicit CProducerFrame(bool showSplash = true, QWidget* parent = nullptr);
    ~CProducerFrame() override;

    // Places the window as stored in the application settings, shows it and
    // builds its toolbar.
    void LoadFrame();
    // Applies the icon size and text-label setting to the toolbar.
    Q_INVOKABLE void RebuildToolBar();
    // The close of File > Exit with nobody there to answer: no box asks
    // whether to exit without a project that could not be written. True
    // once the window has closed.
    bool CloseWithoutQuestions();
    // Saves what the close saves (the window places, the project, the
    // settings) and ends the program without closing the controller windows
    // (whose unsaved edits are not written).
    void EndAtOnce();
    // The session manager asks for the data to be saved (a logout, a
    // shutdown, a checkpoint); the program runs on and ends, if at all, when
    // the session does. SaveForSession saves what the close saves (the window
    // places, the project, the settings) without a question;
    // AskAndSaveForSession first asks what File > Exit asks (unsaved edits,
    // a project that could not be written) and closes nothing: false when the
    // user cancelled.
    void SaveForSession();
    bool AskAndSaveForSession();
    // Another instance asked for the window.
    void RaiseFromElsewhere();
    // A file another instance handed over: a project opens as File > Open
    // Project opens it (asking before it closes the controller windows),
    // any other file as a dropped one.
    void OpenFromElsewhere(const QString& path);
    // The window has closed for good (the program is ending).
    bool IsClosed() const { return m_closed; }
    // A close has begun and its outcome is not known yet: the user is asked
    // whether to end, or the close waits for a running command.
    bool IsClosing() const { return m_inCloseSequence || m_closeTimer.isActive(); }
    // Toolbar, status bar and pane visibility and docking, kept in the
    // settings store: saved when the window closes, restored by LoadFrame.
    void SaveWindowState();
    void RestoreWindowState();

    common::CommandTable& Commands() { return *m_commands; }
    CProducerView* View() const { return m_view; }
    QToolBar* ToolBar() const { return m_toolBar; }
    TreeOperations& Tree() { return m_treeOperations; }
    common::wnd::CTaskTrayWnd* TrayWindow() const { return m_tray; }
    common::panel::CProducerPropertiesPanel* PropertiesPane() const { return m_properties; }

    // Dropped files, one after another (also reached by drag and drop).
    void DropFiles(const QStringList& paths);
    // The system is about to sleep: every connected controller is
    // disconnected.
    void DisconnectAllOnSuspend();

signals:
    // The window has closed for good; the program ends.
    void destroyedProject();
    // A close was refused or cancelled: the program runs on.
    void closeAbandoned();

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void OnPrepareForSleep(bool sleeping);

private:
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    // The toolbar's Connect: toggles the selected online controller's
    // connection, or connects a new controller.
    void ConnectPowerNotice();
    void SetIconSize(int size);
    void ChooseLanguage(int languageId);
    void ShowOptions();
    void OnCloseTimer();
    // True when the window may close now; false when it stays, or when the
    // close waits for a running command.
    bool MayCloseNow();
    bool RunCloseSequence();
    // The end's first questions: no window busy, and a project that could
    // not be written lost only when the user says so.
    bool MayEnd(common::tree::CProducerTreeCtrl& tree);
    void StorePlacement();
    // The window has closed for good: saves and tells the application.
    void FinishClose();
    // Recent list, project file and application settings.
    void SaveOnDestroy();
    void SaveProjectAndSettings();
    // Lists `path` first among the recent projects, in the settings file too.
    void RememberProject(const QString& path);
    void ShowTray();
    void RestoreFromTray();

    common::document::CProducerDoc* m_document;
    CProducerView* m_view;
    common::panel::CProducerPropertiesPanel* m_properties = nullptr;
    QToolBar* m_toolBar;
    common::CommandTable* m_commands;
    QActionGroup* m_iconSizes = nullptr;
    QPointer<common::wnd::CTaskTrayWnd> m_tray;
    // File > Recent Projects.
    QMenu* m_recentMenu = nullptr;
    QTimer m_closeTimer;
    TreeOperations m_treeOperations;
    bool m_showSplash;
    bool m_closed = false;
    bool m_inCloseSequence = false;
    bool m_withoutQuestions = false;
};

// The one project window; nullptr when none exists.
CProducerFrame* ProjectFrame();
// Set once the project window was asked to close while a command wait
// dialog was up; reset when the user keeps the program and when a project
// window starts anew in the same process.
bool ProjectCloseRequested();
void ForgetProjectCloseRequest();

}  // namespace gui::app
