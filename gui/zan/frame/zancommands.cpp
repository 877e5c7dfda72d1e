// The commands the newer generation's window handles itself: Stop, Reset
// Alarm, the reloads and the connection, the operation and gripper dialogs,
// the edit commands of the active data window, icon size and labels, the
// parameter commands, Dock All, the gripper presence and the window's
// messages.

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/dockall.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/messageids.h"
#include "gui/common/resultmessage.h"
#include "gui/common/toolbarlook.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/tree/zantargettree.h"
#include "util/appinifile.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace gui::zan::frame {

namespace {

namespace cmd = common::frame::cmd;
namespace cf = common::frame;
using common::frame::CToolBarFuncBase;

// Local names for the ids this file sends or matches: the stop code and the alarm reset run as
// window commands, and the other four are window messages that OnWindowMessage handles.
constexpr std::uint32_t kStopCode = core::spcode::kStop;
constexpr std::uint32_t kAlarmReset = core::cmdid::kAlarmReset;
constexpr std::uint32_t kPointsChanged = common::frame::msg::kPointsChanged;
constexpr std::uint32_t kReselectRobot = common::frame::msg::kReselectRobot;
constexpr std::uint32_t kTaskError = common::frame::msg::kTaskError;
constexpr std::uint32_t kWaitCancelled = common::msg::kCommandWaitCancelled;

// The texts of menu 170, translated where the menu is.
QString MenuText(const char* text) {
    // Translates in the "CTargetFrame" context, so the texts shared with menu 170 use the
    // translations already made for that menu.
    return QCoreApplication::translate("CTargetFrame", text);
}

// Translates in this class's own context, which is the context the QT_TRANSLATE_NOOP entries of
// kGripperMenuItems are registered under, so their texts translate when the items are inserted.
QString Text(const char* text) {
    return QCoreApplication::translate("gui::zan::frame::CZanTargetFrame", text);
}

// Shows an information box with only OK and an empty caption; OnResetAlarm uses it for its
// refusals.
void Inform(QWidget* window, const QString& text) {
    common::Ui().ShowMessage(window, text, QMessageBox::Ok, QMessageBox::Information,
                             QMessageBox::NoButton, QString());
}

// The gripper items of the popup menus: item, text, and the item it goes
// in front of (0: the end of a menu holding the point trace item).
constexpr struct {
    // The command id whose action is taken from the command table and placed in the menu.
    int command;
    const char* text;
    int anchor;
    // When false, the item is inserted only while the window is online. In the table, only the
    // gripper parameter item is also offered offline.
    bool offlineToo;
} kGripperMenuItems[] = {
    {zcmd::kGripperOrigin,
     QT_TRANSLATE_NOOP("gui::zan::frame::CZanTargetFrame", "O&rigin(Gripper)..."), cmd::kJog,
     false},
    {zcmd::kGripperJog, QT_TRANSLATE_NOOP("gui::zan::frame::CZanTargetFrame", "Jo&g(Gripper)"),
     cmd::kPointTrace, false},
    {zcmd::kGripperTrace,
     QT_TRANSLATE_NOOP("gui::zan::frame::CZanTargetFrame", "Point &Trace(Gripper)..."), 0, false},
    {zcmd::kGripperStatus, QT_TRANSLATE_NOOP("gui::zan::frame::CZanTargetFrame", "&Gripper Status"),
     cmd::kCurrentPosition, false},
    {zcmd::kGripperParameter, QT_TRANSLATE_NOOP("gui::zan::frame::CZanTargetFrame", "&Gripper"),
     cmd::kGeneralEthernetPort, true},
};

// Finds the action in a menu whose data holds the command id, skipping separators; returns null
// when the menu has no such action.
QAction* ActionIn(QMenu& menu, int command) {
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

}  // namespace

// Registers one edit command. Its text is picked by the id's offset from cmd::kReload, so kReload
// through kPaste must be consecutive and in the order of the texts array; for example, kReload + 1
// must be kSave to get "&Save". Both the action and the update go to the active edit target. With
// no target, the action does nothing and the item is disabled.
void CZanTargetFrame::AddEditCommand(int id, void (CToolBarFuncBase::*action)(),
                                     void (CToolBarFuncBase::*update)(QAction&)) {
    const char* texts[] = {"&Reload", "&Save", "Undo", "Redo", "Cut", "Copy", "Paste"};
    const QString text = MenuText(texts[id - cmd::kReload]);
    Commands().Add(
        id, text,
        [this, id, action] {
            CToolBarFuncBase* target = ActiveEditTarget();
            if (!target)
                return;
            // Only Save pauses the project window's cyclic work: the call sends lParam 1 before
            // the save and 0 after it, so the pause ends as soon as the save returns.
            const bool save = id == cmd::kSave;
            QObject* project = ProjectWindow();
            if (save && project)
                platform::SendMessage(project, common::msg::kPauseCyclic, 0, 1);
            (target->*action)();
            if (save && project)
                platform::SendMessage(project, common::msg::kPauseCyclic, 0, 0);
        },
        [this, update](QAction& a) {
            if (CToolBarFuncBase* target = ActiveEditTarget())
                (target->*update)(a);
            else
                a.setEnabled(false);
        });
}

// Adds this window's commands to the command table, or replaces existing ones. online reports
// IsOnline. notBusy enables an item only while IsCloseEnabled holds, so Apply is greyed while the
// window is busy.
void CZanTargetFrame::CreateZanCommands() {
    auto& t = Commands();
    auto online = [this] { return IsOnline(); };
    auto notBusy = [this](QAction& a) { a.setEnabled(IsCloseEnabled()); };

    // Edit commands go to the active data window's view.
    AddEditCommand(cmd::kReload, &CToolBarFuncBase::OnReload, &CToolBarFuncBase::OnUpdateReload);
    AddEditCommand(cmd::kSave, &CToolBarFuncBase::OnSave, &CToolBarFuncBase::OnUpdateSave);
    AddEditCommand(cmd::kUndo, &CToolBarFuncBase::OnUndo, &CToolBarFuncBase::OnUpdateUndo);
    AddEditCommand(cmd::kRedo, &CToolBarFuncBase::OnRedo, &CToolBarFuncBase::OnUpdateRedo);
    AddEditCommand(cmd::kCut, &CToolBarFuncBase::OnCut, &CToolBarFuncBase::OnUpdateCut);
    AddEditCommand(cmd::kCopy, &CToolBarFuncBase::OnCopy, &CToolBarFuncBase::OnUpdateCopy);
    AddEditCommand(cmd::kPaste, &CToolBarFuncBase::OnPaste, &CToolBarFuncBase::OnUpdatePaste);

    // Icon size and labels.
    for (const auto& [id, text, size] : {std::tuple{cmd::kSmallIcons, "&Small Size Icons", 16},
                                         std::tuple{cmd::kMediumIcons, "&Medium Size Icons", 24},
                                         std::tuple{cmd::kLargeIcons, "&Large Size Icons", 32}}) {
        // Each icon size is a checkable item, checked when the stored size equals its own; for
        // example, Medium is checked while the ini file holds 24.
        t.Add(
            id, MenuText(text), [this, size = size] { SetIconSizeEverywhere(size, false); },
            [size = size](QAction& a) {
                a.setChecked(util::CAppIniFile::GetInstance().GetIconSize() == size);
            },
            true);
    }
    // The labels item passes size 0 with toggleLabels, so the stored icon size is left alone and
    // only the label flag flips.
    t.Add(
        cmd::kTextLabels, MenuText("S&how Text Labels"), [this] { SetIconSizeEverywhere(0, true); },
        [](QAction& a) { a.setChecked(util::CAppIniFile::GetInstance().GetShowTextLabels() != 0); },
        true);

    // Controller toolbar.
    t.Add(
        zcmd::kApplyAutoSpeed, tr("Apply"), [this] { OnApplyAutoSpeed(); }, notBusy);
    t.Add(zcmd::kStop, tr("Stop"), [this] { OnStop(); });
    t.Add(zcmd::kReloadDir, tr("Reload DIR"), [this] { ReloadDirectory(); });
    t.Add(zcmd::kReloadCfg, tr("Reload CFG"), [this] { OnReloadConfig(); });
    // Reconnect and Connect both run OnConnect, but only Connect has an update handler that limits
    // when it is offered.
    t.Add(cmd::kReconnect, tr("Reconnect"), [this] { OnConnect(); });
    // Connect is enabled only for an online window whose document is not connected; Disconnect is
    // enabled only while the document is connected, whether the window is online or not.
    t.Add(
        zcmd::kConnect, tr("Connect"), [this] { OnConnect(); },
        [this, online](QAction& a) { a.setEnabled(online() && !GetTargetDoc()->IsConnected()); });
    t.Add(
        zcmd::kDisconnect, tr("Disconnect"), [this] { OnDisconnectCommand(); },
        [this](QAction& a) { a.setEnabled(GetTargetDoc()->IsConnected()); });

    // Operation dialogs.
    delete t.Action(cmd::kOrigin);
    // The existing Origin entry was deleted just above and is added again here, so this window's
    // handler and its online-only update replace the ones the table held. Origin (All) is replaced
    // in the same way.
    t.Add(
        cmd::kOrigin, MenuText("&Origin(Selected Robot)..."),
        [this] { OpenOriginDialog(SelectedRobot()); },
        [online](QAction& a) { a.setEnabled(online()); });
    delete t.Action(cmd::kOriginAll);
    t.Add(
        cmd::kOriginAll, MenuText("Origin(&All)..."),
        [this] { OpenOriginAllDialog(SelectedRobot()); },
        [online](QAction& a) { a.setEnabled(online()); });

    // Grippers.
    auto anyGripperOnline = [this, online](QAction& a) {
        // The gripper origin and trace dialogs need both a gripper and an online window.
        a.setEnabled(HasAnyGripper() && online());
    };
    t.Add(
        zcmd::kGripperOrigin, tr("O&rigin(Gripper)..."),
        [this] { OpenGripperOriginDialog(SelectedRobot()); }, anyGripperOnline);
    t.Add(
        zcmd::kGripperTrace, tr("Point &Trace(Gripper)..."),
        [this] { OpenGripperTraceDialog(SelectedRobot()); }, anyGripperOnline);
    t.Add(
        zcmd::kGripperJog, tr("Jo&g(Gripper)"),
        [this] {
            // Jog toggles its pane: a visible pane is hidden, and otherwise ShowGripperJogPane
            // shows and raises it. The update clears the check once the gripper or the online
            // state goes, even while the pane stays visible.
            if (m_gripperJogPane && m_gripperJogPane->isVisible())
                m_gripperJogPane->hide();
            else
                ShowGripperJogPane();
        },
        [this, online](QAction& a) {
            a.setEnabled(HasAnyGripper() && online());
            a.setChecked(HasAnyGripper() && online() && m_gripperJogPane &&
                         m_gripperJogPane->isVisible());
        },
        true);
    t.Add(
        zcmd::kGripperStatus, tr("&Gripper Status"),
        [this] {
            // Gripper Status toggles its pane in the same way as Jog, with the same rule for the
            // check mark.
            if (m_gripperStatusPane && m_gripperStatusPane->isVisible())
                m_gripperStatusPane->hide();
            else
                ShowGripperStatusPane();
        },
        [this, online](QAction& a) {
            a.setEnabled(HasAnyGripper() && online());
            a.setChecked(HasAnyGripper() && online() && m_gripperStatusPane &&
                         m_gripperStatusPane->isVisible());
        },
        true);
    t.Add(
        zcmd::kGripperParameter, tr("&Gripper"),
        [this] { OpenNodeByCaption(cf::caption::kGripper); },
        [this, online](QAction& a) {
            // The gripper parameter item is also offered offline, as long as the stored parameters
            // hold category 8 (see IsParameterCommandEnabled).
            a.setEnabled(HasAnyGripper() &&
                         (online() || IsParameterCommandEnabled(zcmd::kGripperParameter)));
        });
    delete t.Action(cmd::kPrmDriver);
    t.Add(
        cmd::kPrmDriver, MenuText("&Driver"), [this] { OpenNodeByCaption(cf::caption::kDriver); },
        [this, online](QAction& a) {
            // The replacement Driver item is enabled online, or offline when the stored parameters
            // hold category 4.
            a.setEnabled(online() || IsParameterCommandEnabled(cmd::kPrmDriver));
        });
    t.Add(
        cmd::kGenerationGripper, MenuText("&Gripper..."),
        [this] { RunModal(common::frame::DialogFactories().gripperGeneration); },
        [this, online](QAction& a) {
            // Gripper generation needs the gripper board flag, which LoadGripperConfig sets only
            // online, plus an online window that is not busy.
            a.setEnabled(m_gripperBoard && online() && IsCloseEnabled());
        });
    t.Add(
        zcmd::kVisionCommSetting, tr("Vision Unit Communication Setting..."),
        [this] { RunModal(common::frame::DialogFactories().visionCommSetting); },
        [this](QAction& a) { a.setEnabled(GetTargetDoc()->IsConnected() && m_visionOption); });
    delete t.Action(cmd::kDockAllPane);
    t.Add(
        cmd::kDockAllPane, MenuText("&Dock All Pane"), [this] { DockAllWithGrippers(); },
        [this](QAction& a) {
            // Dock All is enabled when any pane in sight floats. The two gripper panes are checked
            // here as well, because DockAllWithGrippers docks them too.
            bool floating = common::frame::AnyFloatingInSight(*this);
            for (QDockWidget* pane : {m_gripperJogPane.data(), m_gripperStatusPane.data()})
                floating = floating || (pane && pane->isFloating() && pane->isVisible());
            a.setEnabled(floating);
        });
}

void CZanTargetFrame::OnStop() {
    // Stop is sent at once, with no question asked.
    common::RunWindowCommand(*this, GetTargetDoc(), kStopCode);
}

void CZanTargetFrame::OnResetAlarm() {
    // The question box runs its own event loop, during which the window can be destroyed; self
    // then reads null and nothing further touches this.
    QPointer<CZanTargetFrame> self(this);
    if (common::Ui().ShowMessage(this, tr("Reset Alarm?"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Question, QMessageBox::NoButton,
                                 common::AppCaption()) != QMessageBox::Yes ||
        !self)
        return;
    // Reset Alarm is refused while OnReconnect or OnReloadConfig has its flag set, since those
    // flags are cleared only when those reads finish.
    if (m_reconnecting) {
        Inform(this, tr("For during reconnecting, can not run."));
        return;
    }
    if (m_readingConfiguration) {
        Inform(this, tr("During the configuration reading of the robot, can not run."));
        return;
    }
    common::RunWindowCommand(*this, GetTargetDoc(), kAlarmReset);
}

// Changes the stored icon size, or flips the label flag, and then rebuilds the toolbars: the
// project window's through its RebuildToolBar slot, and every top-level CTargetFrame's through
// UpdateToolBars. All of this runs while the project window's cyclic work is paused.
void CZanTargetFrame::SetIconSizeEverywhere(int size, bool toggleLabels) {
    QObject* project = ProjectWindow();
    if (project)
        platform::SendMessage(project, common::msg::kPauseCyclic, 0, 1);
    auto& settings = util::CAppIniFile::GetInstance();
    if (toggleLabels) {
        // Any nonzero flag becomes 0 and 0 becomes 1.
        settings.GetShowTextLabels() = settings.GetShowTextLabels() ? 0 : 1;
    } else {
        settings.GetIconSize() = size;
        common::SetRunIconSize(0);
    }
    // The project window keeps its toolbar in step too.
    if (project)
        QMetaObject::invokeMethod(project, "RebuildToolBar");
    // Every open target frame is updated, not only this one, so the other controller windows
    // follow the new size.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<common::frame::CTargetFrame*>(window))
            frame->UpdateToolBars();
    }
    if (project)
        platform::SendMessage(project, common::msg::kPauseCyclic, 0, 0);
}

void CZanTargetFrame::DockAllWithGrippers() {
    // DockAllPanes handles the frame's usual panes; the two gripper panes are not covered by it,
    // so they are docked here.
    DockAllPanes();
    for (QDockWidget* pane : {m_gripperJogPane.data(), m_gripperStatusPane.data()}) {
        if (pane && pane->isFloating())
            pane->setFloating(false);
    }
}

// Copies the stored parameters and looks for the category. When the data manager is not a
// ZanDataManager, the copy stays empty and the answer is false.
bool CZanTargetFrame::HasParameterCategory(int category) const {
    core::zan::CPrms parameters;
    if (auto* store = dynamic_cast<core::zan::ZanDataManager*>(GetTargetDoc()->DataManager().get()))
        store->GetPrms(parameters);
    return parameters.Find(category) != nullptr;
}

// Maps a parameter command to its stored category and reports whether that category exists; for
// example, kPrmDriver maps to 4. Both board commands share category 6. An id that is not in the
// table gives false.
bool CZanTargetFrame::IsParameterCommandEnabled(int commandId) const {
    static constexpr struct {
        int command;
        int category;
    } kCategories[] = {{cmd::kPrmController, 1},  {cmd::kPrmRobot, 2},
                       {cmd::kPrmAxis, 3},        {cmd::kPrmDriver, 4},
                       {cmd::kPrmIO, 5},          {cmd::kBoardEnable, 6},
                       {cmd::kBoardParameter, 6}, {zcmd::kGripperParameter, 8}};
    for (const auto& entry : kCategories) {
        if (entry.command == commandId)
            return HasParameterCategory(entry.category);
    }
    return false;
}

// Online, the controller's option lines decide: the name runs from index 5 up to the first comma,
// or to the end when there is no comma. For example, "xxxxxGripper,1" yields "Gripper". Offline,
// only a file connection qualifies, judged by the stored parameter categories; -1 accepts category
// 7 or 8.
bool CZanTargetFrame::IsGripperAvailable(int category) const {
    const auto document = GetTargetDoc();
    if (IsOnline()) {
        core::COpts options;
        document->DataManager()->GetOpts(options);
        for (const auto& [number, line] : options) {
            const qsizetype comma = line.text.indexOf(u',');
            const QString name = line.text.mid(5, comma < 0 ? -1 : comma - 5);
            if (name == QLatin1String("Gripper"))
                return true;
        }
        return false;
    }
    if (document->ConnectionKind() != core::kConnectionFile)
        return false;
    if (category == -1)
        return HasParameterCategory(7) || HasParameterCategory(8);
    return HasParameterCategory(category);
}

void CZanTargetFrame::ShowGripperButtons(bool show) {
    // Sets visibility on every toolbar action whose data matches one of the command ids; a toolbar
    // that is missing is skipped.
    auto setVisible = [this](Bar bar, std::initializer_list<int> commands, bool visible) {
        QToolBar* toolBar = ToolBarOf(bar);
        if (!toolBar)
            return;
        for (QAction* action : toolBar->actions()) {
            if (std::find(commands.begin(), commands.end(), action->data().toInt()) !=
                commands.end())
                action->setVisible(visible);
        }
    };
    // The operation and monitor buttons change only while online. The gripper parameter button
    // always follows show, because that command also works offline.
    if (IsOnline()) {
        setVisible(kOperationBar, {zcmd::kGripperOrigin, zcmd::kGripperJog, zcmd::kGripperTrace},
                   show);
        setVisible(kMonitorBar, {zcmd::kGripperStatus}, show);
    }
    setVisible(kParameterBar, {zcmd::kGripperParameter}, show);
}

void CZanTargetFrame::ApplyGripperAvailability() {
    // With a gripper, the tree gets its gripper items and the buttons show; offline, the jog and
    // status panes are hidden to match their items, which are disabled offline. Without a gripper,
    // the tree items are removed, the gripper origin and trace dialogs close, both panes hide and
    // the buttons hide.
    auto* tree = dynamic_cast<tree::CZanTargetTreePane*>(PaneOf(kWindowTreePane));
    if (HasAnyGripper()) {
        if (tree)
            tree->AddGripperItems();
        if (!IsOnline()) {
            for (QDockWidget* pane : {m_gripperJogPane.data(), m_gripperStatusPane.data()}) {
                if (pane)
                    pane->hide();
            }
        }
        ShowGripperButtons(true);
        return;
    }
    if (tree)
        tree->RemoveGripperItems();
    for (QWidget* dialog : {m_gripperOriginDialog.data(), m_gripperTraceDialog.data()}) {
        if (dialog)
            dialog->close();
    }
    for (QDockWidget* pane : {m_gripperJogPane.data(), m_gripperStatusPane.data()}) {
        if (pane)
            pane->hide();
    }
    ShowGripperButtons(false);
}

void CZanTargetFrame::InsertGripperMenuItems(QMenu* menu) {
    // Adds the gripper commands to a popup menu. An item already in the menu is skipped, so a menu
    // shown again gets no duplicates. An item is also left out when its anchor is missing; for
    // example, a menu without Jog gets no gripper origin item.
    if (!menu || !HasAnyGripper())
        return;
    for (const auto& item : kGripperMenuItems) {
        if ((!IsOnline() && !item.offlineToo) || ActionIn(*menu, item.command))
            continue;
        QAction* action = Commands().Action(item.command);
        if (!action)
            continue;
        // setText changes the shared action, so every menu and toolbar showing this action also
        // shows the translated text.
        action->setText(Text(item.text));
        if (item.anchor == 0) {
            if (ActionIn(*menu, cmd::kPointTrace))
                menu->addAction(action);
        } else if (QAction* anchor = ActionIn(*menu, item.anchor)) {
            menu->insertAction(anchor, action);
        }
    }
}

// Dialogs.

void CZanTargetFrame::OpenModeless(QPointer<QWidget>& slot,
                                   const common::frame::TargetDialogFactories::Modeless& factory) {
    // Keeps one dialog per slot. An existing dialog is raised and activated. Otherwise the factory
    // creates one as this window's child; the QPointer slot clears itself when that dialog is
    // destroyed, so the next call creates a new one. An empty factory opens nothing.
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    if (!factory)
        return;
    slot = factory(*this, this);
    if (slot)
        slot->show();
}

// An empty factory does nothing.
void CZanTargetFrame::RunModal(const common::frame::TargetDialogFactories::Modal& factory) {
    if (factory)
        factory(*this);
}

namespace {
using Factories = common::frame::TargetDialogFactories;
}  // namespace

void CZanTargetFrame::OpenAlarmHistory() {
    OpenModeless(DialogSlot(kAlarmHistoryDialog), common::frame::DialogFactories().alarmHistory);
}
void CZanTargetFrame::OpenSystemCheck() {
    OpenModeless(DialogSlot(kSystemCheckDialog), common::frame::DialogFactories().systemCheck);
}
void CZanTargetFrame::OpenSystemProperty() {
    OpenModeless(DialogSlot(kSystemPropertyDialog),
                 common::frame::DialogFactories().systemProperty);
}
void CZanTargetFrame::OpenOriginDialog(int /*robot*/) {
    OpenModeless(m_originDialog, common::frame::DialogFactories().origin);
}
void CZanTargetFrame::CloseOriginDialog() {
    // Deleting through the QPointer does nothing when no dialog is open, and it leaves the slot
    // null. The other Close methods below work the same way.
    delete m_originDialog.data();
}
void CZanTargetFrame::OpenOriginAllDialog(int /*robot*/) {
    OpenModeless(m_originAllDialog, common::frame::DialogFactories().originAll);
}
void CZanTargetFrame::CloseOriginAllDialog() {
    delete m_originAllDialog.data();
}
void CZanTargetFrame::OpenGripperOriginDialog(int /*robot*/) {
    OpenModeless(m_gripperOriginDialog, common::frame::DialogFactories().gripperOrigin);
}
void CZanTargetFrame::CloseGripperOriginDialog() {
    delete m_gripperOriginDialog.data();
}
void CZanTargetFrame::OpenGripperTraceDialog(int /*robot*/) {
    OpenModeless(m_gripperTraceDialog, common::frame::DialogFactories().gripperTrace);
}
void CZanTargetFrame::CloseGripperTraceDialog() {
    delete m_gripperTraceDialog.data();
}
void CZanTargetFrame::OpenDirectory() {
    RunModal(common::frame::DialogFactories().directory);
}
void CZanTargetFrame::OpenSequenceExecutionFlag() {
    RunModal(common::frame::DialogFactories().sequenceExecutionFlag);
}
void CZanTargetFrame::OpenRobotGeneration() {
    RunModal(common::frame::DialogFactories().robotGeneration);
}
void CZanTargetFrame::OpenInitialize() {
    RunModal(common::frame::DialogFactories().initialize);
}
void CZanTargetFrame::OpenCommunicationSetting() {
    RunModal(common::frame::DialogFactories().communicationSetting);
}
void CZanTargetFrame::OpenAccessLevel() {
    RunModal(common::frame::DialogFactories().accessLevel);
}

void CZanTargetFrame::ShowGripperJogPane() {
    // Does nothing when the pane was never created; the same holds for the status pane below.
    if (m_gripperJogPane) {
        m_gripperJogPane->show();
        m_gripperJogPane->raise();
    }
}

void CZanTargetFrame::ShowGripperStatusPane() {
    if (m_gripperStatusPane) {
        m_gripperStatusPane->show();
        m_gripperStatusPane->raise();
    }
}

// Handles this generation's messages and passes every other message to CTargetFrame.
// kPointsChanged is posted, not sent, to whichever trace dialogs are open. A cancelled wait is
// only acknowledged with 0.
bool CZanTargetFrame::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case kPointsChanged:
            for (QWidget* dialog : {DialogOf(kPointTraceDialog),
                                    static_cast<QWidget*>(m_gripperTraceDialog.data())}) {
                if (dialog)
                    platform::PostMessage(dialog, kPointsChanged, 0, 0);
            }
            message.setResult(0);
            return true;
        case kReselectRobot:
            OnRobotSelected();
            message.setResult(0);
            return true;
        case kTaskError:
            message.setResult(OnTaskError(message.wParam(), message.lParam()));
            return true;
        case kWaitCancelled:
            message.setResult(0);
            return true;
        case cf::msg::kStartMonitoring:
            // The result is -1 when the window is online but the document is not connected.
            message.setResult(OnStartMonitor());
            return true;
        default:
            return CTargetFrame::OnWindowMessage(message);
    }
}

}  // namespace gui::zan::frame
