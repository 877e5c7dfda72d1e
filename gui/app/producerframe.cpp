/*
 * Builds and runs the project window: a main window holding the project tree view, a top toolbar,
 * a status bar with lock indicators and a bottom properties dock. The constructor wires the tree's
 * operations and registers the dialog and view factories. It then builds the command table, whose
 * QAction objects are shared by the menus and the toolbar. LoadFrame later restores the placement,
 * the docking state and the icon settings as the window is shown. A file-scope pointer records the
 * frame for ProjectFrame(); the constructor sets it and the destructor clears it. Window messages
 * from controller windows and documents, dropped files, paths passed to OpenFromElsewhere, suspend
 * notices from the system bus and minimising to the tray all end here and are handed on to the
 * tree's project operations.
 */
#include "gui/app/producerframe.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/firstread.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/app/armdeckapp.h"
#include "gui/app/controllerdialogs.h"
#include "gui/app/datafiletype.h"
#include "gui/app/producerview.h"
#include "gui/app/targetframefactory.h"
#include "gui/app/transferopeners.h"
#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/dlg/project/produceroptiondlg.h"
#include "gui/common/dlg/startup/splashscreendlg.h"
#include "gui/common/document/producerdoc.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/messageids.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/lockindicators.h"
#include "gui/common/wnd/tasktraywnd.h"
#include "gui/zan/dlg/maintenance/maintenanceopeners.h"
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "gui/zan/dlg/pointtrace/pointtraceopeners.h"
#include "gui/zan/dlg/programdialoghooks.h"
#include "gui/zan/dlg/stdcoord/wizardopeners.h"
#include "gui/zan/tree/zantargettree.h"
#include "gui/zan/view/jog/zanjogviewfactories.h"
#include "gui/zan/view/program/zanpgmeditview.h"
#include "util/appinifile.h"
#include "util/language.h"
#include "util/logmng.h"
#include "util/resultcodes.h"
#include "util/settingsstoreinfile.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolBar>

#include <algorithm>
#include <functional>

namespace gui::app {
namespace {

// The frame most recently constructed, or nullptr once it is destroyed.
CProducerFrame* g_projectFrame = nullptr;

// Where the settings store keeps the window's workspace state.
const QString kWorkspaceKey = QStringLiteral("Workspace\\ProducerFrame");
// Value names under kWorkspaceKey: the QMainWindow state blob written by saveState, and a separate
// 0 or 1 flag for the status bar, which saveState does not cover.
const QString kStateValue = QStringLiteral("State");
const QString kStatusBarValue = QStringLiteral("StatusBar");
// Raised when the window's toolbars or panes change, so that an older state
// is not applied to them.
constexpr int kWindowStateVersion = 1;
// The narrowest placement the window opens with: enough for the toolbar and
// a path in the properties pane (the first start's stored width is 256).
constexpr int kMinOpenWidth = 400;

// Every settings read and write in this file goes through the one object GetInstance returns, so a
// value written by one command is what the next updater reads.
util::CAppIniFile& Settings() {
    return util::CAppIniFile::GetInstance();
}

// The toolbar's commands and their images of the icon table, shown on the
// buttons and the menu items alike.
constexpr struct {
    // Command id of the action. CreateToolBar adds these actions to the toolbar in this order, and
    // RebuildToolBar gives them their icons.
    int command;
    // Index into the icon table, passed to common::AppIcon.
    int icon;
} kCommandImages[] = {{cmd::kConnectToggle, common::icon::kConnect},
                      {cmd::kNewFile, common::icon::kNewFile},
                      {cmd::kOpenFile, common::icon::kOpenFile}};

}  // namespace

// The current project window, or nullptr before the first frame is built and after it is
// destroyed.
CProducerFrame* ProjectFrame() {
    return g_projectFrame;
}

CProducerFrame::CProducerFrame(bool showSplash, QWidget* parent)
    : MessageWindow(parent),
      m_document(new common::document::CProducerDoc(this)),
      m_view(new CProducerView(this)),
      m_toolBar(new QToolBar(this)),
      m_commands(new common::CommandTable(this)),
      m_showSplash(showSplash) {
    g_projectFrame = this;
    // A program started anew in the same process (a restart) ends nothing
    // yet.
    ForgetProjectCloseRequest();
    core::ResumeFirstReads();
    setObjectName(QStringLiteral("ProducerFrame"));
    setWindowTitle(common::AppCaption());
    setWindowIcon(common::ApplicationIcon());
    setCentralWidget(m_view);

    // saveState and restoreState match a toolbar by its object name, so renaming it makes a stored
    // toolbar layout no longer apply.
    m_toolBar->setObjectName(QStringLiteral("Standard"));
    m_toolBar->setWindowTitle(tr("Standard"));
    // The toolbar may dock only at the top edge.
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    common::widget::CLockIndicators::AddTo(*statusBar());

    m_properties = new common::panel::CProducerPropertiesPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_properties);
    m_view->ProjectTreeCtrl()->SetPropertiesPanel(m_properties);
    // Three time-outs in a row are told here, which disconnects the document.
    m_view->ProjectTreeCtrl()->Model().SetNotifyWindow(this);
    // Transfer and controller dialogs are attached to the tree before any command can reach them.
    InstallTransferOpeners(*m_view->ProjectTreeCtrl(), this);
    RegisterControllerDialogs(*m_view->ProjectTreeCtrl(), this);
    // Drops reach the tree only through these two callbacks, and DropFiles checks that each one is
    // set before it calls it.
    m_treeOperations.openProjectFile = [this](const QString& path) {
        m_view->ProjectTreeCtrl()->Operations().OpenProjectFile(path);
    };
    m_treeOperations.openDataFile = [this](const QString& path) {
        m_view->ProjectTreeCtrl()->Operations().OpenDataFile(path);
    };
    // Controller windows that the tree opens are made by NewTargetFrame.
    m_view->ProjectTreeCtrl()->Operations().SetFrameFactory(NewTargetFrame);
    // Each project file that the operations switch to is pushed to the front of the recent list at
    // once, through RememberProject.
    connect(&m_view->ProjectTreeCtrl()->Operations(),
            &common::tree::ProjectOperations::projectFileChanged, this,
            &CProducerFrame::RememberProject);
    // The shared factories send Options and About back to this frame, so other windows open the
    // same dialogs as this frame's menu does.
    auto& dialogs = common::frame::DialogFactories();
    dialogs.options = [this] { ShowOptions(); };
    dialogs.about = [this] { m_commands->Execute(cmd::kAbout); };
    // These registrations run every time a frame is constructed, including a restart in the same
    // process.
    zan::dlg::RegisterWizardFactories();
    zan::dlg::RegisterMaintenanceFactories();
    zan::dlg::RegisterPointTraceFactories();
    zan::tree::RegisterTableViews();
    zan::view::RegisterProgramView();
    zan::dlg::RegisterProgramDialogs();
    zan::view::RegisterJogViews();

    // The order is required: CreateMenus and CreateToolBar look up by id the actions made by
    // CreateCommands, and CreateToolBar uses them without a null check.
    CreateCommands();
    CreateMenus();
    CreateToolBar();
    setAcceptDrops(true);
    ConnectPowerNotice();

    // The retry timer is only set up here. OnCloseTimer runs at each kCloseRetryMs tick once the
    // timer is started.
    m_closeTimer.setInterval(kCloseRetryMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &CProducerFrame::OnCloseTimer);
}

CProducerFrame::~CProducerFrame() {
    // The command table is stopped first, because its callbacks capture this frame, its view and
    // pointers into the tree.
    m_commands->Stop();
    // Cleared only when no newer frame has taken the pointer since this one was made.
    if (g_projectFrame == this)
        g_projectFrame = nullptr;
}

// Each Add takes an id, the menu text, the action to run and optionally an updater that sets the
// text, check or enabled state. The trailing true is passed for the items that show a check mark.
void CProducerFrame::CreateCommands() {
    auto& t = *m_commands;
    // The desktops' Quit key, which Qt's own themes map on no platform.
    t.Add(cmd::kExit, tr("E&xit"), [this] {
         // Queued, so the close and any dialog it raises start after the menu or shortcut that
         // triggered it has returned, not inside the action's own handler.
         QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
     })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Toggles from the current hidden state. The updater reads that state again, so the check mark
    // also follows a toolbar hidden in some other way.
    t.Add(
        cmd::kToolbar, tr("&Toolbar"), [this] { m_toolBar->setVisible(m_toolBar->isHidden()); },
        [this](QAction& a) { a.setChecked(!m_toolBar->isHidden()); }, true);
    // The group makes the three icon-size items exclusive, so only one can be checked at a time.
    m_iconSizes = new QActionGroup(this);
    const struct {
        int id;
        const char* text;
        int size;
    } sizes[] = {{cmd::kSmallIcons, QT_TR_NOOP("&Small Size Icons"), 16},
                 {cmd::kMediumIcons, QT_TR_NOOP("&Medium Size Icons"), 24},
                 {cmd::kLargeIcons, QT_TR_NOOP("&Large Size Icons"), 32}};
    for (const auto& s : sizes) {
        const int size = s.size;
        // QT_TR_NOOP only marks these texts for extraction, and tr() translates them here. The
        // check comes from the stored size, so a stored size other than 16, 24 or 32 checks none
        // of the items, while RebuildToolBar shows 16.
        QAction* action = t.Add(
            s.id, tr(s.text), [this, size] { SetIconSize(size); },
            [size](QAction& a) { a.setChecked(Settings().GetIconSize() == size); }, true);
        m_iconSizes->addAction(action);
    }
    t.Add(
        cmd::kTextLabels, tr("S&how Text Labels"),
        [this] {
            // Flips the stored flag through its reference, writing 0 or 1. It mirrors the flag in
            // the application object when there is one, then rebuilds the toolbar with or without
            // labels.
            int& labels = Settings().GetShowTextLabels();
            labels = labels ? 0 : 1;
            if (auto* app = CArmdeckApp::Instance())
                app->ShowTextLabels() = labels != 0;
            RebuildToolBar();
        },
        [](QAction& a) { a.setChecked(Settings().GetShowTextLabels() != 0); }, true);
    t.Add(
        cmd::kStatusBar, tr("&Status Bar"),
        [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this](QAction& a) { a.setChecked(!statusBar()->isHidden()); }, true);

    t.Add(
        cmd::kProperties, tr("&Properties"),
        [this] { m_properties->setVisible(m_properties->isHidden()); },
        [this](QAction& a) { a.setChecked(!m_properties->isHidden()); }, true);
    t.Add(cmd::kOption, tr("&Option..."), [this] { ShowOptions(); });
    t.Add(cmd::kDataTransfer, tr("&Data Transfer..."),
          [this] { m_view->ProjectTreeCtrl()->Operations().OpenDataTransfer(); });

    // The commands below capture these raw pointers, so the view and its tree must outlive the
    // command table.
    common::tree::CProducerTreeCtrl* tree = m_view->ProjectTreeCtrl();
    common::tree::ProjectOperations* project = &tree->Operations();
    t.Add(cmd::kNewConnect, tr("&New Connect"), [project] { project->AddTarget(); });
    // One toolbar button covers three cases, chosen by the selected item: an item that is not
    // online adds a target, a connected one disconnects, and any other connects.
    t.Add(cmd::kConnectToggle, tr("Connect"), [tree, project] {
        common::RunGuarded([tree, project] {
            common::tree::TreeItem* item = tree->SelectedItem();
            if (!common::tree::ProjectTreeModel::IsOnlineItem(item))
                project->AddTarget();
            else if (common::tree::ProjectTreeModel::IsItemConnected(item))
                project->Disconnect();
            else
                project->Connect();
        });
    });
    // Connect and Disconnect name what they do to the selected item.
    t.Add(
        cmd::kConnect, tr("&Connect"),
        [project] { common::RunGuarded([project] { project->Connect(); }); },
        [tree](QAction& a) {
            const common::tree::TreeItem* item = tree->SelectedItem();
            // For a data-file item this action reads Open and Disconnect reads Close. Enabling
            // still follows CanConnect and IsItemConnected.
            const bool file = common::tree::ProjectTreeModel::IsDataFileItem(item);
            a.setText(file ? tr("Op&en") : tr("&Connect"));
            a.setEnabled(common::tree::ProjectTreeModel::CanConnect(item));
        });
    t.Add(
        cmd::kDisconnect, tr("&Disconnect"),
        [project] { common::RunGuarded([project] { project->Disconnect(); }); },
        [tree](QAction& a) {
            const common::tree::TreeItem* item = tree->SelectedItem();
            const bool file = common::tree::ProjectTreeModel::IsDataFileItem(item);
            a.setText(file ? tr("&Close") : tr("&Disconnect"));
            a.setEnabled(common::tree::ProjectTreeModel::IsItemConnected(item));
        });
    // Connect All waits for a controller to connect, Disconnect All for one
    // to disconnect or a window of one to close.
    using common::tree::ProjectTreeModel;
    // True when some target item is online and passes `is`. Items that are not online never count.
    const auto anyController = [tree](const std::function<bool(common::tree::TreeItem*)>& is) {
        for (common::tree::TreeItem* item : tree->Model().TargetItems()) {
            if (ProjectTreeModel::IsOnlineItem(item) && is(item))
                return true;
        }
        return false;
    };
    t.Add(
        cmd::kConnectAll, tr("Connect &All"),
        [project] { common::RunGuarded([project] { project->ConnectAll(); }); },
        [anyController](QAction& a) {
            a.setEnabled(anyController([](common::tree::TreeItem* item) {
                return !ProjectTreeModel::IsItemConnected(item);
            }));
        });
    t.Add(
        cmd::kDisconnectAll, tr("Disconnect A&ll"),
        [project] { common::RunGuarded([project] { project->DisconnectAll(); }); },
        [anyController](QAction& a) {
            // An item that is not connected but still has a window also enables Disconnect All, so
            // a window left open can be closed this way.
            a.setEnabled(anyController([](common::tree::TreeItem* item) {
                return ProjectTreeModel::IsItemConnected(item) ||
                       ProjectTreeModel::GetItemWindow(item) != nullptr;
            }));
        });
    // Guarded: dropped while another project operation runs. The item's
    // operation takes the guard itself.
    t.Add(cmd::kActivate, QString(), [project] {
        if (common::ProjectBusyCount() == 0)
            project->ActivateItem();
    });
    t.Add(cmd::kNewFile, tr("&New File..."),
          [project] { common::RunGuarded([project] { project->NewDataFile(); }); });
    t.Add(cmd::kOpenFile, tr("&Open File..."),
          [project] { common::RunGuarded([project] { project->OpenDataFile(); }); });
    t.Add(cmd::kOpenAlarmHistoryFile, tr("Open &Alarm History File..."),
          [tree] { zan::dlg::OpenAlarmHistoryFile(tree); });
    t.Add(cmd::kOpenProject, tr("Open &Project..."), [project] { project->OpenProject(); });
    t.Add(cmd::kNewProject, tr("New Pro&ject..."),
          [project] { common::RunGuarded([project] { project->NewProject(); }); });
    // One action per recent slot, kMaxRecent in all, made up front. The updater shows only the
    // slots the list fills, so the menu grows and shrinks without adding or removing actions.
    for (int n = 0; n < util::CAppIniFile::kMaxRecent; ++n) {
        t.Add(
            cmd::kRecentProject + n, QString(),
            [project, n] {
                // The list is read again when the action runs. If the list is now shorter than the
                // slot, for example slot 3 of a two-entry list, nothing happens.
                const auto& recent = Settings().GetRecentList();
                if (std::size_t(n) >= recent.size())
                    return;
                // A copy, not a reference into the list, because opening the project can change
                // the list through RememberProject while the path is still in use.
                const QString path = recent[std::size_t(n)];
                common::RunGuarded([project, &path] { project->OpenRecentProject(path); });
            },
            [n](QAction& a) {
                const auto& recent = Settings().GetRecentList();
                const bool listed = std::size_t(n) < recent.size();
                a.setVisible(listed);
                if (!listed)
                    return;
                const QString& path = recent[std::size_t(n)];
                QString name = QFileInfo(path).fileName();
                // A lone & would become an accelerator, so each one is doubled. With n = 0 and
                // file name a&b, the text becomes "&1 a&&b": the digit 1 is the accelerator and
                // the ampersand shows once.
                name.replace(u'&', QLatin1String("&&"));
                a.setText(QStringLiteral("&%1 %2").arg(n + 1).arg(name));
                // The menu text holds only the file name, so the tooltip and the status tip carry
                // the full path with native separators.
                a.setToolTip(QDir::toNativeSeparators(path));
                a.setStatusTip(QDir::toNativeSeparators(path));
            });
    }
    t.Add(cmd::kSaveProjectAs, tr("&Save Project As Name..."),
          [project] { project->SaveProjectAs(); });
    // Greyed while no controller window is open: there is nothing to arrange.
    const auto anyControllerWindow = [tree](QAction& a) {
        a.setEnabled(!tree->Model().CollectTargetWindows().empty());
    };
    t.Add(
        cmd::kCascadeWindows, tr("&Cascade Windows"),
        [project] { project->CascadeTargetWindows(); }, anyControllerWindow);
    t.Add(
        cmd::kTileWindows, tr("&Tile Windows"), [this] { m_view->TileTargetWindows(); },
        anyControllerWindow);

    const struct {
        int id;
        QString text;
        int language;
    } languages[] = {{cmd::kEnglish, tr("&English"), util::kLangEnglish},
                     // The names of the languages read the same in every language.
                     {cmd::kJapanese, QString::fromUtf8("日本語(&J)"), util::kLangJapanese},
                     {cmd::kChinese, QString::fromUtf8("中国语(&C)"), util::kLangChinese}};
    // Each language item is checked and disabled while util::LanguageId() equals its language, so
    // the current language cannot be chosen again.
    for (const auto& l : languages) {
        const int language = l.language;
        t.Add(
            l.id, l.text, [this, language] { ChooseLanguage(language); },
            [language](QAction& a) {
                const bool current = util::LanguageId() == language;
                a.setEnabled(!current);
                a.setChecked(current);
            },
            true);
    }

    // About goes through the application object when one exists. Otherwise the splash dialog runs
    // modally in its About mode, parented to this frame.
    t.Add(cmd::kAbout, tr("&About Armdeck..."), [this] {
        if (auto* app = CArmdeckApp::Instance()) {
            app->OnAppAbout();
            return;
        }
        common::dlg::CSplashScreenDlg about(common::dlg::CSplashScreenDlg::kAbout, this);
        about.exec();
    });
}

// The menus hold the same QAction objects as the command table and the toolbar, so text, check and
// enabled state are shared. Each menu is handed to the table's Watch.
void CProducerFrame::CreateMenus() {
    auto& t = *m_commands;
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(tr("&File"));
    file->addAction(t.Action(cmd::kNewConnect));
    file->addAction(t.Action(cmd::kConnect));
    file->addAction(t.Action(cmd::kDisconnect));
    file->addAction(t.Action(cmd::kConnectAll));
    file->addAction(t.Action(cmd::kDisconnectAll));
    file->addSeparator();
    file->addAction(t.Action(cmd::kNewFile));
    file->addAction(t.Action(cmd::kOpenFile));
    file->addAction(t.Action(cmd::kOpenAlarmHistoryFile));
    file->addSeparator();
    file->addAction(t.Action(cmd::kNewProject));
    file->addAction(t.Action(cmd::kOpenProject));
    m_recentMenu = file->addMenu(tr("&Recent Projects"));
    for (int n = 0; n < util::CAppIniFile::kMaxRecent; ++n)
        m_recentMenu->addAction(t.Action(cmd::kRecentProject + n));
    // Nothing to choose from: the entry is greyed.
    connect(file, &QMenu::aboutToShow, this, [this] {
        // Runs when File opens, so an empty recent list greys the submenu entry itself, not just
        // its hidden slots.
        m_recentMenu->menuAction()->setEnabled(!Settings().GetRecentList().empty());
    });
    // Watched here because the recent submenu is not in the list passed to Watch at the end.
    t.Watch(m_recentMenu);
    file->addAction(t.Action(cmd::kSaveProjectAs));
    file->addSeparator();
    file->addAction(t.Action(cmd::kExit));

    QMenu* view = bar->addMenu(tr("&View"));
    QMenu* toolbars = view->addMenu(tr("&Toolbar"));
    toolbars->addAction(t.Action(cmd::kToolbar));
    toolbars->addSeparator();
    toolbars->addAction(t.Action(cmd::kSmallIcons));
    toolbars->addAction(t.Action(cmd::kMediumIcons));
    toolbars->addAction(t.Action(cmd::kLargeIcons));
    toolbars->addSeparator();
    toolbars->addAction(t.Action(cmd::kTextLabels));
    view->addAction(t.Action(cmd::kStatusBar));
    view->addAction(t.Action(cmd::kProperties));

    QMenu* tools = bar->addMenu(tr("T&ools"));
    tools->addAction(t.Action(cmd::kDataTransfer));
    tools->addSeparator();
    tools->addAction(t.Action(cmd::kOption));
    QMenu* language = tools->addMenu(tr("&Language"));
    language->addAction(t.Action(cmd::kEnglish));
    language->addAction(t.Action(cmd::kJapanese));
    language->addAction(t.Action(cmd::kChinese));

    QMenu* windows = bar->addMenu(tr("&Window"));
    windows->addAction(t.Action(cmd::kTileWindows));
    windows->addAction(t.Action(cmd::kCascadeWindows));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(t.Action(cmd::kAbout));

    for (QMenu* menu : {file, view, toolbars, tools, language, windows, help})
        t.Watch(menu);
}

// Subscribes to logind's PrepareForSleep signal on the system bus. Without a connected system bus
// the frame gets no suspend notice and nothing else changes.
void CProducerFrame::ConnectPowerNotice() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // QDBusConnection::connect takes a slot signature, so OnPrepareForSleep must stay a declared
    // slot taking one bool.
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                this, SLOT(OnPrepareForSleep(bool)));
}

// login1 sends true before the system suspends and false after it resumes. Only true leads to a
// disconnect, and nothing reconnects on resume.
void CProducerFrame::OnPrepareForSleep(bool sleeping) {
    if (sleeping)
        DisconnectAllOnSuspend();
}

void CProducerFrame::DisconnectAllOnSuspend() {
    m_view->ProjectTreeCtrl()->Operations().DisconnectAllOnSuspend();
}

void CProducerFrame::LoadFrame() {
    const auto& placement = Settings().GetProducerPlacement();
    QRect rect(QPoint(placement.left, placement.top), QPoint(placement.right, placement.bottom));
    // Stored in the application object and read back from it, so the rest of this method places
    // the object's value.
    if (auto* app = CArmdeckApp::Instance()) {
        app->FramePlacement() = rect;
        rect = app->FramePlacement();
    }
    // A width or height of 1 or less counts as no stored placement: the window keeps its default
    // geometry, and only the docking state, the splash and the show mode apply.
    const bool placed = rect.width() > 1 && rect.height() > 1;
    if (placed) {
        // A QRect built from two corners counts both ends, while the stored right and bottom lie
        // one past the edge. For example, left 0 and right 256 give width 257, and this trims it
        // back to 256.
        rect = rect.adjusted(0, 0, -1, -1);
        // setWidth keeps the top-left corner, so a stored width of 256 opens 400 wide from the
        // same left edge.
        rect.setWidth(std::max(rect.width(), kMinOpenWidth));
        // On the screens there are now, not on one that has gone.
        common::RestorePlace(*this, rect);
    }
    // Applied before the first show, so the toolbar and dock positions are in place when the
    // window appears.
    RestoreWindowState();
    // The splash runs modally with no parent, because the frame itself is not shown yet.
    if (m_showSplash) {
        common::dlg::CSplashScreenDlg splash(common::dlg::CSplashScreenDlg::kSplash, nullptr);
        splash.exec();
    }
    if (placement.showCmd == common::kShowMaximized) {
        showMaximized();
    } else {
        showNormal();
        // Whole on the screen with the window system's frame, once known.
        if (placed)
            common::RestorePlace(*this, rect, common::WindowFrame(this));
    }
    // The icons, the icon size and the label style are applied last, from the stored settings.
    RebuildToolBar();
}

// Writes under kWorkspaceKey, and writes nothing when that key cannot be created.
void CProducerFrame::SaveWindowState() {
    util::CSettingsStoreInFile store;
    if (!store.CreateKey(kWorkspaceKey))
        return;
    store.Write(kStateValue, saveState(kWindowStateVersion));
    store.Write(kStatusBarValue, std::uint32_t(statusBar()->isHidden() ? 0 : 1));
}

// A missing key or value keeps the defaults. restoreState ignores a blob saved under another
// version number, so raising kWindowStateVersion drops old layouts.
void CProducerFrame::RestoreWindowState() {
    util::CSettingsStoreInFile store;
    if (!store.Open(kWorkspaceKey))
        return;
    QByteArray state;
    if (store.Read(kStateValue, state))
        restoreState(state, kWindowStateVersion);
    // Defaults to shown, so only a stored 0 hides the status bar.
    std::uint32_t statusBarShown = 1;
    if (store.Read(kStatusBarValue, statusBarShown))
        statusBar()->setVisible(statusBarShown != 0);
}

void CProducerFrame::CreateToolBar() {
    // A button's label is the menu text without its accelerator, also where a
    // translation writes it as "(&N)" after the text.
    static const QRegularExpression kAccelerator(QStringLiteral("\\(&\\w\\)|&(?=[^&])|\\.\\.\\.$"));
    for (const auto& image : kCommandImages) {
        QAction* action = m_commands->Action(image.command);
        // For example, "&Open File..." gives "Open File" and "Open(&O)" gives "Open", while in
        // "a&&b" only the second & is removed, leaving "a&b". The label is set once here, so text
        // that an updater sets later does not reach the button's label.
        action->setIconText(action->text().remove(kAccelerator));
        m_toolBar->addAction(action);
    }
}

// Only sizes 16, 24 and 32 are used. Any other stored value shows as 16, but the stored value is
// left as it is.
void CProducerFrame::RebuildToolBar() {
    int size = Settings().GetIconSize();
    if (size != 16 && size != 24 && size != 32)
        size = 16;
    m_toolBar->setToolButtonStyle(Settings().GetShowTextLabels() ? Qt::ToolButtonTextUnderIcon
                                                                 : Qt::ToolButtonIconOnly);
    // The icon table is reloaded and the icons reassigned on every rebuild; the icon size is set
    // last.
    common::LoadAppIcons();
    for (const auto& image : kCommandImages) {
        if (QAction* action = m_commands->Action(image.command))
            action->setIcon(common::AppIcon(image.icon));
    }
    m_toolBar->setIconSize(QSize(size, size));
}

// Called by the three icon-size items with 16, 24 or 32. It writes the setting through its
// reference, mirrors it in the application object when there is one, then rebuilds the toolbar.
void CProducerFrame::SetIconSize(int size) {
    Settings().GetIconSize() = size;
    if (auto* app = CArmdeckApp::Instance())
        app->IconSize() = size;
    RebuildToolBar();
}

// Only the stored choice changes. The translation already loaded stays until the next start, which
// reads the choice again through ChosenLanguage or StartLanguage.
void CProducerFrame::ChooseLanguage(int languageId) {
    Settings().GetLang() = languageId;
    common::Message(this, tr("Language settings have been changed. Please restart the Armdeck."));
}

// Reached both from the Option menu item and from the shared dialog factory set in the
// constructor. m_view is checked before the editors are updated.
void CProducerFrame::ShowOptions() {
    // The open program editors take the new options at once.
    if (common::dlg::CProducerOptionDlg::Open(this) == QDialog::Accepted && m_view)
        m_view->ProjectTreeCtrl()->Operations().ApplyEditorOptionsToAll();
}

// A path whose suffix is not the project type goes through the same filter as a drop, so unknown
// and point-name files are ignored. A project file opens as a recent project, inside RunGuarded.
void CProducerFrame::OpenFromElsewhere(const QString& path) {
    if (FindDataFileType(u'.' + QFileInfo(path).suffix()) != kProjectFileType) {
        DropFiles({path});
        return;
    }
    common::RunGuarded(
        [this, &path] { m_view->ProjectTreeCtrl()->Operations().OpenRecentProject(path); });
}

// Brings the window back from the tray if it is there and un-minimises it, then shows, raises and
// activates it.
void CProducerFrame::RaiseFromElsewhere() {
    if (m_tray)
        RestoreFromTray();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// A handled message returns true with its result stored in the message. Any other message returns
// false, meaning it was not handled here.
bool CProducerFrame::OnWindowMessage(platform::WindowMessage& message) {
    using namespace common::msg;
    switch (message.message()) {
        case kTargetFrameClosed: {
            // The guard lives until this case returns, covering the tree's handling of the closed
            // window.
            common::ProjectBusyGuard guard;
            // wParam carries the closing window's object pointer. A missing view or a window the
            // tree does not know is logged and answered with -1.
            auto* window = reinterpret_cast<QObject*>(message.wParam());
            if (!m_view || !m_view->ProjectTreeCtrl()->Operations().OnTargetWindowClosed(window)) {
                util::LogUnexpected();
                message.setResult(-1);
                return true;
            }
            // Closing a controller window brings the project window forward, out of the tray too.
            if (m_tray)
                RestoreFromTray();
            raise();
            activateWindow();
            message.setResult(0);
            return true;
        }
        case kProjectAccepted:
            message.setResult(1);
            return true;
        case kTargetNotify:
        case kTargetRenamed:
        case kTargetReconnected:
        case kPauseCyclic: {
            // wParam goes through core::FindTargetDoc, and the code allows the document found to
            // be null.
            const auto document =
                core::FindTargetDoc(reinterpret_cast<const core::IFTargetDoc*>(message.wParam()));
            // Only a notify whose lParam is rc::kDisconnected disconnects the document, and it
            // does so before the view is told.
            if (message.message() == kTargetNotify &&
                message.lParam() == platform::LPARAM(rc::kDisconnected) && document)
                document->Disconnect();
            message.setResult(
                m_view->OnTargetMessage(message.message(), document, message.lParam()));
            return true;
        }
        default:
            return false;
    }
}

bool CProducerFrame::event(QEvent* event) {
    // Ctrl+N is the project window's own key: no New-document shortcut may
    // take it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl+N with no other modifier is taken. Accepting the override delivers it as an
        // ordinary key event, so with Shift or another modifier the key goes on as usual.
        if (key->key() == Qt::Key_N && key->modifiers() == Qt::ControlModifier) {
            event->accept();
            return true;
        }
    }
    return MessageWindow::event(event);
}

void CProducerFrame::RememberProject(const QString& path) {
    // The next start opens the project it finds first in the list, also
    // after an end without the close sequence.
    auto& recent = Settings().GetRecentList();
    // A path already first in the list is not written again, so reopening the same project saves
    // nothing. Any other path goes to AddRecentProject with the kMaxRecent limit, and the settings
    // are saved at once.
    if (!recent.empty() && recent.front() == path)
        return;
    AddRecentProject(recent, path, util::CAppIniFile::kMaxRecent);
    Settings().SaveAppSettings();
}

void CProducerFrame::changeEvent(QEvent* event) {
    // The base handler runs for every event. After that, only a state change that leaves the
    // window minimised, with the tray option on, hides it to the tray.
    MessageWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized() && Settings().GetUseTaskTray() != 0)
        ShowTray();
}

void CProducerFrame::ShowTray() {
    // Without a notification area there would be no way back: minimise only.
    if (m_tray || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // A tray object is made for each hide and deleted on restore. Its restore request is queued,
    // so RestoreFromTray runs after the tray's signal has returned.
    m_tray = new common::wnd::CTaskTrayWnd(this);
    connect(m_tray, &common::wnd::CTaskTrayWnd::restoreRequested, this,
            &CProducerFrame::RestoreFromTray, Qt::QueuedConnection);
    m_tray->Create(windowIcon());
    // Hidden, not left minimised, so only the tray icon remains as a way back.
    hide();
}

void CProducerFrame::RestoreFromTray() {
    // With no tray object, the method only shows, raises and activates the window.
    if (m_tray) {
        m_tray->Close();
        // Deleted later, not at once, because this method can run from the tray's own request.
        m_tray->deleteLater();
        m_tray = nullptr;
    }
    showNormal();
    raise();
    activateWindow();
}

void CProducerFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here. Non-local and unknown files are filtered out only
    // on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CProducerFrame::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // The drop is accepted even when none of its paths can be used.
    event->acceptProposedAction();
    DropFiles(paths);
}

// Files are handled in order, each inside its own RunGuarded call. No suffix gives -1, and any
// type of 0 or below, or the point-name type, is skipped. For example, a file named "data" with no
// suffix is ignored.
void CProducerFrame::DropFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        const QString suffix = QFileInfo(path).suffix();
        const int type = suffix.isEmpty() ? -1 : FindDataFileType(u'.' + suffix);
        if (type == kProjectFileType) {
            common::RunGuarded([this, &path] {
                if (m_treeOperations.openProjectFile)
                    m_treeOperations.openProjectFile(path);
            });
        } else if (type > 0 && type != kPointNameFileType) {
            common::RunGuarded([this, &path] {
                if (m_treeOperations.openDataFile)
                    m_treeOperations.openDataFile(path);
            });
        }
    }
}

}  // namespace gui::app
