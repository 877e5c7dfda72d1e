// The bars and panes of the newer generation's controller window: ten
// toolbars in their rows, the docking panes in their places, and the
// toolbars' images and labels following the program's icon size and label
// setting.

#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/paneids.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/panel/qvndockablepane.h"
#include "gui/common/toolbarlook.h"
#include "gui/zan/frame/controllertoolbar.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/pane/zancurrentpositionpane.h"
#include "gui/zan/pane/zanfindresultpane.h"
#include "gui/zan/pane/zangripperjogpane.h"
#include "gui/zan/pane/zangripperstatuspane.h"
#include "gui/zan/pane/zaninputoutputpane.h"
#include "gui/zan/pane/zaniopane.h"
#include "gui/zan/pane/zanjogpane.h"
#include "gui/zan/pane/zanmonitorpane.h"
#include "gui/zan/pane/zansiowpane.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/pane/zantaskpane.h"
#include "gui/zan/pane/zanvariablepane.h"
#include "gui/zan/tree/zantargettree.h"
#include "util/logmng.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

#include <functional>

namespace gui::zan::frame {

namespace {

namespace cmd = common::frame::cmd;
namespace cf = common::frame;

// A toolbar button's image: a freedesktop icon name, else a standard image.
struct ButtonImage {
    int command;
    const char* themeName;
    QStyle::StandardPixmap fallback;
};

// Each entry is matched on its command; the gripper, edit and monitor commands share theme names
// and differ only in their fallback images.
constexpr ButtonImage kButtonImages[] = {
    {zcmd::kStop, "process-stop", QStyle::SP_BrowserStop},
    {zcmd::kReloadDir, "view-refresh", QStyle::SP_BrowserReload},
    {zcmd::kReloadCfg, "system-run", QStyle::SP_BrowserReload},
    {zcmd::kApplyAutoSpeed, "dialog-ok-apply", QStyle::SP_DialogApplyButton},
    {cmd::kServo, "system-shutdown", QStyle::SP_MediaPlay},
    {cmd::kOriginAll, "go-home", QStyle::SP_DirHomeIcon},
    {cmd::kOrigin, "go-home", QStyle::SP_DirHomeIcon},
    {zcmd::kGripperOrigin, "go-home", QStyle::SP_DirHomeIcon},
    {cmd::kJog, "transform-move", QStyle::SP_ArrowRight},
    {zcmd::kGripperJog, "transform-move", QStyle::SP_ArrowRight},
    {cmd::kPointTrace, "go-jump", QStyle::SP_ArrowForward},
    {zcmd::kGripperTrace, "go-jump", QStyle::SP_ArrowForward},
    {cmd::kNewProgram, "document-new", QStyle::SP_FileIcon},
    {cmd::kSyntaxCheck, "tools-check-spelling", QStyle::SP_DialogYesButton},
    {cmd::kDirectory, "folder", QStyle::SP_DirIcon},
    {cmd::kTask, "view-list-details", QStyle::SP_FileDialogDetailedView},
    {cmd::kBreakPoint, "media-record", QStyle::SP_MediaStop},
    {cmd::kInputOutput, "utilities-terminal", QStyle::SP_ComputerIcon},
    {cmd::kFindResult, "edit-find", QStyle::SP_FileDialogContentsView},
    {cmd::kSequenceExecutionFlag, "flag", QStyle::SP_FileDialogInfoView},
    {cmd::kPoint, "view-list-text", QStyle::SP_FileDialogListView},
    {cmd::kStdCoord, "measure", QStyle::SP_TitleBarMaxButton},
    {cmd::kShift, "transform-move", QStyle::SP_ArrowUp},
    {cmd::kHand, "transform-rotate", QStyle::SP_ArrowDown},
    {cmd::kPallet, "view-grid", QStyle::SP_FileDialogListView},
    {cmd::kAreaCheckOutput, "draw-rectangle", QStyle::SP_TitleBarNormalButton},
    {cmd::kCalibration, "camera-photo", QStyle::SP_DesktopIcon},
    {cmd::kCalibrationWizard, "tools-wizard", QStyle::SP_DesktopIcon},
    {cmd::kPrmController, "preferences-system", QStyle::SP_ComputerIcon},
    {cmd::kPrmRobot, "preferences-other", QStyle::SP_DriveHDIcon},
    {cmd::kPrmAxis, "preferences-desktop", QStyle::SP_DriveFDIcon},
    {cmd::kPrmDriver, "preferences-desktop-peripherals", QStyle::SP_DriveCDIcon},
    {cmd::kPrmIO, "network-wired", QStyle::SP_DriveNetIcon},
    {cmd::kBoardEnable, "checkbox", QStyle::SP_DialogYesButton},
    {cmd::kBoardParameter, "preferences-plugin", QStyle::SP_DriveDVDIcon},
    {zcmd::kGripperParameter, "preferences-other", QStyle::SP_DriveHDIcon},
    {cmd::kGeneralEthernetPort, "network-workgroup", QStyle::SP_DriveNetIcon},
    {cmd::kCamera, "camera-web", QStyle::SP_DesktopIcon},
    {cmd::kLight, "weather-clear", QStyle::SP_DialogResetButton},
    {cmd::kProperty, "document-properties", QStyle::SP_FileDialogInfoView},
    {cmd::kCheck, "dialog-information", QStyle::SP_MessageBoxInformation},
    {cmd::kAlarmHistory, "dialog-warning", QStyle::SP_MessageBoxWarning},
    {cmd::kControllerMonitor, "utilities-system-monitor", QStyle::SP_ComputerIcon},
    {zcmd::kGripperStatus, "dialog-information", QStyle::SP_MessageBoxInformation},
    {cmd::kCurrentPosition, "find-location", QStyle::SP_DirLinkIcon},
    {cmd::kDI, "go-next", QStyle::SP_MediaSeekForward},
    {cmd::kDO, "go-previous", QStyle::SP_MediaSeekBackward},
    {cmd::kMO, "go-down", QStyle::SP_ArrowDown},
    {cmd::kLO, "go-up", QStyle::SP_ArrowUp},
    {cmd::kTO, "chronometer", QStyle::SP_MediaPause},
    {cmd::kSI, "go-last", QStyle::SP_MediaSkipForward},
    {cmd::kSO, "go-first", QStyle::SP_MediaSkipBackward},
    {cmd::kSIW, "go-bottom", QStyle::SP_ToolBarVerticalExtensionButton},
    {cmd::kSOW, "go-top", QStyle::SP_ToolBarHorizontalExtensionButton},
    {cmd::kVariable, "accessories-calculator", QStyle::SP_FileDialogDetailedView},
    {cmd::kReload, "view-refresh", QStyle::SP_BrowserReload},
    {cmd::kSave, "document-save", QStyle::SP_DialogSaveButton},
    {cmd::kCut, "edit-cut", QStyle::SP_DialogDiscardButton},
    {cmd::kCopy, "edit-copy", QStyle::SP_FileLinkIcon},
    {cmd::kPaste, "edit-paste", QStyle::SP_DialogOpenButton},
    {cmd::kUndo, "edit-undo", QStyle::SP_ArrowBack},
    {cmd::kRedo, "edit-redo", QStyle::SP_ArrowForward},
    {zcmd::kConnect, nullptr, QStyle::SP_DriveNetIcon},
    {zcmd::kDisconnect, "network-offline", QStyle::SP_DialogCancelButton},
    {cmd::kControllerBackup, "document-save-as", QStyle::SP_DialogSaveButton},
    {cmd::kControllerRestore, "document-revert", QStyle::SP_DialogOpenButton},
};

// Does a linear search in which the first entry with the command wins; a command that is not
// listed gets an empty icon.
QIcon ButtonIcon(int command) {
    for (const ButtonImage& image : kButtonImages) {
        if (image.command != command)
            continue;
        // The connect entry has no theme name, so its image name goes in ThemedIcon's second
        // argument instead.
        if (command == zcmd::kConnect)
            return common::ThemedIcon(nullptr, "connect",
                                      QApplication::style()->standardIcon(image.fallback));
        return common::ThemedIcon(image.themeName, nullptr,
                                  QApplication::style()->standardIcon(image.fallback));
    }
    return {};
}

QString BarText(const char* text) {
    // The translation context is the frame's own, so texts marked with QT_TR_NOOP inside its
    // methods are looked up where tr() would look them up. Unmarked texts such as "DI" come back
    // unchanged when there is no translation.
    return QCoreApplication::translate("gui::zan::frame::CZanTargetFrame", text);
}

namespace pane = common::frame::pane;

}  // namespace

QToolBar* CZanTargetFrame::ToolBarOf(Bar bar) const {
    return qobject_cast<QToolBar*>(BarOf(bar));
}

// Creates the bar for one slot from (command, text) pairs and stores it in that slot. Only the
// controller slot gets a CControllerToolBar, and CreateControllerToolBar's cast depends on that.
QToolBar* CZanTargetFrame::NewToolBar(Bar slot, int id, const QString& caption,
                                      std::initializer_list<std::pair<int, const char*>> buttons) {
    auto* bar = slot == kControllerBar ? new CControllerToolBar(caption, *this)
                                       : new QToolBar(caption, this);
    // The object name carries the bar's id, because QMainWindow saves and restores bar positions
    // by object name.
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(id));
    // Bars may only dock at the top, which is where the row layout below places them.
    bar->setAllowedAreas(Qt::TopToolBarArea);
    for (const auto& [command, text] : buttons) {
        // Command 0 marks a separator, and its text is never read.
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = Commands().Action(command);
        // A command that has no action is logged and skipped; the rest of the bar is still built.
        if (!action) {
            util::LogUnexpected();
            continue;
        }
        // Setting the icon text and the tooltip from the same translated text keeps the label
        // under the icon and the hover text the same.
        action->setIconText(BarText(text));
        action->setToolTip(BarText(text));
        bar->addAction(action);
    }
    // After this, ToolBarOf and BarOf find the bar through its slot.
    SetBar(slot, bar);
    return bar;
}

// Puts the new bar immediately left of the bar in `leftOf`, in that bar's row. If that slot is
// still empty, the new bar goes at the end of the top area instead.
void CZanTargetFrame::PlaceToolBar(QToolBar* bar, Bar leftOf) {
    if (QToolBar* right = ToolBarOf(leftOf)) {
        insertToolBar(right, bar);
        return;
    }
    addToolBar(Qt::TopToolBarArea, bar);
}

// Rows: Controller, Data Transfer, Connection; Edit, Operation, System;
// Program, Coordinate System (hidden); Parameter, Monitor (hidden). The base
// creates them in an order in which each joins a row made before it.
void CZanTargetFrame::CreateConnectionToolBar() {
    // The first bar in the first row; the next two bars are inserted to its left.
    addToolBar(Qt::TopToolBarArea,
               NewToolBar(kConnectionBar, zcmd::kConnectionToolBar, tr("Connect"),
                          {{zcmd::kConnect, QT_TR_NOOP("Connect")},
                           {zcmd::kDisconnect, QT_TR_NOOP("Disconnect")}}));
}

// Inserted left of Connection, so the row reads Data Transfer, Connection.
void CZanTargetFrame::CreateDataTransferToolBar() {
    PlaceToolBar(NewToolBar(kDataTransferBar, zcmd::kDataTransferToolBar, tr("Data Transfer"),
                            {{cmd::kControllerBackup, QT_TR_NOOP("Backup")},
                             {cmd::kControllerRestore, QT_TR_NOOP("Restore")}}),
                 kConnectionBar);
}

bool CZanTargetFrame::CreateControllerToolBar() {
    // Passing the kControllerBar slot makes NewToolBar create a CControllerToolBar.
    QToolBar* bar = NewToolBar(kControllerBar, zcmd::kControllerToolBar, tr("Standard"),
                               {{zcmd::kApplyAutoSpeed, QT_TR_NOOP("Apply")},
                                {0, nullptr},
                                {zcmd::kStop, QT_TR_NOOP("Stop")},
                                {0, nullptr},
                                {zcmd::kReloadDir, QT_TR_NOOP("Reload DIR")},
                                {zcmd::kReloadCfg, QT_TR_NOOP("Reload CFG")}});
    if (!bar) {
        util::LogUnexpected();
        return false;
    }
    // The cast is valid because NewToolBar creates a CControllerToolBar for this slot.
    m_controllerBar = static_cast<CControllerToolBar*>(bar);
    // Going left of Data Transfer completes the first row: Controller, Data Transfer, Connection.
    PlaceToolBar(bar, kDataTransferBar);
    return true;
}

void CZanTargetFrame::CreateSystemToolBar() {
    // The break starts the second row, and System is its first bar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, NewToolBar(kSystemBar, zcmd::kSystemToolBar, tr("System"),
                                              {{cmd::kProperty, QT_TR_NOOP("Property")},
                                               {cmd::kCheck, QT_TR_NOOP("Check")},
                                               {cmd::kAlarmHistory, QT_TR_NOOP("Alarm History")}}));
}

void CZanTargetFrame::CreateOperationToolBar() {
    // Inserted left of System; Edit then goes left of Operation, which gives Edit, Operation,
    // System.
    PlaceToolBar(NewToolBar(kOperationBar, zcmd::kOperationToolBar, tr("Operation"),
                            {{cmd::kServo, QT_TR_NOOP("Servo")},
                             {cmd::kOriginAll, QT_TR_NOOP("Origin(All)")},
                             {cmd::kOrigin, QT_TR_NOOP("Origin(Robot)")},
                             {zcmd::kGripperOrigin, QT_TR_NOOP("Origin(Gripper)")},
                             {cmd::kJog, QT_TR_NOOP("Jog")},
                             {zcmd::kGripperJog, QT_TR_NOOP("Jog(Gripper)")},
                             {cmd::kPointTrace, QT_TR_NOOP("Point Trace")},
                             {zcmd::kGripperTrace, QT_TR_NOOP("Trace(Gripper)")}}),
                 kSystemBar);
}

void CZanTargetFrame::CreateCoordinateToolBar() {
    // The break starts the third row, which ends with the Coordinate System bar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea,
               NewToolBar(kCoordinateBar, zcmd::kCoordinateToolBar, tr("Coordinate System"),
                          {{cmd::kPoint, QT_TR_NOOP("Point")},
                           {cmd::kStdCoord, QT_TR_NOOP("Std.Coordinate")},
                           {cmd::kShift, QT_TR_NOOP("Shift")},
                           {cmd::kHand, QT_TR_NOOP("Hand")},
                           {cmd::kPallet, QT_TR_NOOP("Pallet")},
                           {cmd::kAreaCheckOutput, QT_TR_NOOP("Area Check")},
                           {cmd::kCalibration, QT_TR_NOOP("Calibration")},
                           {cmd::kCalibrationWizard, QT_TR_NOOP("Calibration Wizard")}}));
}

void CZanTargetFrame::CreateProgramToolBar() {
    // Inserted left of Coordinate System, giving Program, Coordinate System.
    PlaceToolBar(NewToolBar(kProgramBar, zcmd::kProgramToolBar, tr("Program"),
                            {{cmd::kNewProgram, QT_TR_NOOP("New Program")},
                             {cmd::kSyntaxCheck, QT_TR_NOOP("Syntax Check")},
                             {cmd::kDirectory, QT_TR_NOOP("Directory")},
                             {cmd::kTask, QT_TR_NOOP("Task")},
                             {cmd::kBreakPoint, QT_TR_NOOP("Break Point")},
                             {cmd::kInputOutput, QT_TR_NOOP("Input/Output")},
                             {cmd::kFindResult, QT_TR_NOOP("Find Result")},
                             {cmd::kSequenceExecutionFlag, QT_TR_NOOP("Sequence Flag")}}),
                 kCoordinateBar);
    // Both bars are hidden at first; this needs the Coordinate bar to exist already, or BarOf
    // returns nothing to hide.
    for (Bar bar : {kProgramBar, kCoordinateBar})
        BarOf(bar)->hide();
}

void CZanTargetFrame::CreateMonitorToolBar() {
    // The break starts the fourth row, which ends with the Monitor bar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea,
               NewToolBar(kMonitorBar, zcmd::kMonitorToolBar, tr("Monitor"),
                          {{cmd::kControllerMonitor, QT_TR_NOOP("Controller")},
                           {zcmd::kGripperStatus, QT_TR_NOOP("Gripper Status")},
                           {cmd::kCurrentPosition, QT_TR_NOOP("Current Position")},
                           {cmd::kDI, "DI"},
                           {cmd::kDO, "DO"},
                           {cmd::kMO, "MO"},
                           {cmd::kLO, "LO"},
                           {cmd::kTO, "TO"},
                           {cmd::kSI, "SI"},
                           {cmd::kSO, "SO"},
                           {cmd::kSIW, "SIW"},
                           {cmd::kSOW, "SOW"},
                           {cmd::kVariable, QT_TR_NOOP("Variable")}}));
}

void CZanTargetFrame::CreateParameterToolBar() {
    // Inserted left of Monitor, giving Parameter, Monitor.
    PlaceToolBar(NewToolBar(kParameterBar, zcmd::kParameterToolBar, tr("Parameter"),
                            {{cmd::kPrmController, QT_TR_NOOP("Controller")},
                             {cmd::kPrmRobot, QT_TR_NOOP("Robot")},
                             {cmd::kPrmAxis, QT_TR_NOOP("Axis")},
                             {cmd::kPrmDriver, QT_TR_NOOP("Driver")},
                             {cmd::kPrmIO, QT_TR_NOOP("IO")},
                             {cmd::kBoardEnable, QT_TR_NOOP("Opt.Board Enable")},
                             {cmd::kBoardParameter, QT_TR_NOOP("Opt.Board")},
                             {zcmd::kGripperParameter, QT_TR_NOOP("Gripper")},
                             {cmd::kGeneralEthernetPort, QT_TR_NOOP("Gen.Ethernet")},
                             {cmd::kCamera, QT_TR_NOOP("Camera")},
                             {cmd::kLight, QT_TR_NOOP("Light")}}),
                 kMonitorBar);
    // Same as the Program row: both bars start hidden, and the Monitor bar must already exist.
    for (Bar bar : {kParameterBar, kMonitorBar})
        BarOf(bar)->hide();
}

void CZanTargetFrame::CreateEditToolBar() {
    // Left of Operation, so Edit is the first bar in the second row.
    PlaceToolBar(NewToolBar(kEditBar, zcmd::kEditToolBar, tr("Edit"),
                            {{cmd::kReload, QT_TR_NOOP("Reload")},
                             {cmd::kSave, QT_TR_NOOP("Save")},
                             {0, nullptr},
                             {cmd::kCut, QT_TR_NOOP("Cut")},
                             {cmd::kCopy, QT_TR_NOOP("Copy")},
                             {cmd::kPaste, QT_TR_NOOP("Paste")},
                             {0, nullptr},
                             {cmd::kUndo, QT_TR_NOOP("Undo")},
                             {cmd::kRedo, QT_TR_NOOP("Redo")}}),
                 kOperationBar);
}

void CZanTargetFrame::UpdateToolBars() {
    // Reapplies the program's icon size and label setting to all ten bars.
    const int size = common::ToolBarIconSize();
    const Qt::ToolButtonStyle style =
        common::ToolBarTextLabels() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    for (Bar slot : {kControllerBar, kOperationBar, kProgramBar, kCoordinateBar, kParameterBar,
                     kSystemBar, kMonitorBar, kEditBar, kConnectionBar, kDataTransferBar}) {
        QToolBar* bar = ToolBarOf(slot);
        // A slot whose bar was never made is skipped.
        if (!bar)
            continue;
        bar->setToolButtonStyle(style);
        bar->setIconSize(QSize(size, size));
        for (QAction* action : bar->actions()) {
            // The command is read from the action's data; data that is not a number reads as 0,
            // and that action keeps its icon.
            const int command = action->data().toInt();
            if (!action->isSeparator() && command != 0)
                action->setIcon(ButtonIcon(command));
        }
    }
    // Tells the child frames in the MDI area that the label setting changed.
    common::frame::BroadcastToChildFrames(MdiArea(), cf::CTargetChildFrame::staticMetaObject,
                                          cf::msg::kTextLabelsChanged, 0, 0, false);
    // Only these eight panes receive the label change message.
    for (Pane slot : {kDIPane, kDOPane, kSIPane, kSOPane, kFindPane, kTaskPane, kBreakpointPane,
                      kVariablePane}) {
        if (QDockWidget* dock = PaneOf(slot))
            platform::SendMessage(dock, cf::msg::kTextLabelsChanged, 0, 0);
    }
}

// Panes.

void CZanTargetFrame::AddPaneTab(Pane slot, QDockWidget* dock, int id, bool hidden) {
    // Adds the pane at the bottom and makes it a tab of the current position pane, unless it is
    // that pane itself or that pane does not exist yet.
    AddPane(slot, dock, id, Qt::BottomDockWidgetArea);
    if (QDockWidget* position = PaneOf(kCurrentPositionPane); position && position != dock)
        tabifyDockWidget(position, dock);
    // A hidden tab stays in the saved layout but is not visible until it is opened.
    if (hidden)
        dock->hide();
}

namespace {

// Starting size of the tree, monitor and gripper panes.
constexpr QSize kPlainPaneSize(200, 200);

}  // namespace

bool CZanTargetFrame::CreateWindowTreePane() {
    auto* tree = new tree::CZanTargetTreePane(this, GetTargetDoc());
    // The tree is sized first so that its size hint can set the width of the left area.
    tree->SetInitialSize(kPlainPaneSize);
    AddPane(kWindowTreePane, tree, pane::kWindowTree, Qt::LeftDockWidgetArea);
    // Sets the left dock area's width to the tree's preferred width.
    resizeDocks({tree}, {tree->sizeHint().width()}, Qt::Horizontal);
    return true;
}

void CZanTargetFrame::CreateMonitorPane() {
    auto* monitor = new ::gui::zan::pane::CZanMonitorPane(tr("Controller Monitor"), this);
    monitor->SetInitialSize(kPlainPaneSize);
    AddPane(kMonitorPane, monitor, pane::kMonitor, Qt::LeftDockWidgetArea);
    // Qt::Vertical places the monitor under the tree; without a tree, it stays a separate left
    // dock.
    if (QDockWidget* tree = PaneOf(kWindowTreePane))
        splitDockWidget(tree, monitor, Qt::Vertical);
}

namespace {

// Starting size of the live panes, half the size of kPlainPaneSize in each direction.
constexpr QSize kLivePaneSize(100, 100);

// A live pane of the generation at its initial size.
template <typename PaneClass>
PaneClass* LivePane(const QString& caption, QWidget* frame) {
    auto* pane = new PaneClass(caption, frame);
    pane->SetInitialSize(kLivePaneSize);
    return pane;
}

}  // namespace

bool CZanTargetFrame::CreateCurrentPositionPane() {
    // This pane is the tab group that the I/O, variable, task and other bottom panes join, so it
    // must exist before them.
    AddPane(kCurrentPositionPane,
            LivePane<::gui::zan::pane::CZanCurrentPositionPane>(tr("Current Position"), this),
            pane::kCurrentPosition, Qt::BottomDockWidgetArea);
    return true;
}

namespace {

// The I/O and serial-word panes at the live panes' initial size.
QDockWidget* KindPane(const char* kind, QWidget* frame) {
    // The kind serves as both the caption and the pane's second constructor argument.
    const QString caption = QLatin1String(kind);
    QDockWidget* pane = nullptr;
    // SIW and SOW become word panes; every other kind becomes a bit I/O pane.
    if (caption == QLatin1String("SIW") || caption == QLatin1String("SOW")) {
        auto* words = new ::gui::zan::pane::CZanSIOWPane(caption, caption, frame);
        words->SetInitialSize(kLivePaneSize);
        pane = words;
    } else {
        auto* io = new ::gui::zan::pane::CZanIOPane(caption, caption, frame);
        io->SetInitialSize(kLivePaneSize);
        pane = io;
    }
    return pane;
}

}  // namespace

bool CZanTargetFrame::CreateDIPane() {
    // The DI through SOW creators differ only in their slot, kind and pane id; each one becomes a
    // tab of the current position pane.
    AddPaneTab(kDIPane, KindPane("DI", this), pane::kDI);
    return true;
}
bool CZanTargetFrame::CreateDOPane() {
    AddPaneTab(kDOPane, KindPane("DO", this), pane::kDO);
    return true;
}
bool CZanTargetFrame::CreateMOPane() {
    AddPaneTab(kMOPane, KindPane("MO", this), pane::kMO);
    return true;
}
bool CZanTargetFrame::CreateLOPane() {
    AddPaneTab(kLOPane, KindPane("LO", this), pane::kLO);
    return true;
}
bool CZanTargetFrame::CreateTOPane() {
    AddPaneTab(kTOPane, KindPane("TO", this), pane::kTO);
    return true;
}
bool CZanTargetFrame::CreateSIPane() {
    AddPaneTab(kSIPane, KindPane("SI", this), pane::kSI);
    return true;
}
bool CZanTargetFrame::CreateSOPane() {
    AddPaneTab(kSOPane, KindPane("SO", this), pane::kSO);
    return true;
}
bool CZanTargetFrame::CreateSIWPane() {
    AddPaneTab(kSIWPane, KindPane("SIW", this), pane::kSIW);
    return true;
}
bool CZanTargetFrame::CreateSOWPane() {
    AddPaneTab(kSOWPane, KindPane("SOW", this), pane::kSOW);
    return true;
}

bool CZanTargetFrame::CreateVariablePane() {
    // Unlike the other panes, the variable pane keeps its own initial size instead of
    // kLivePaneSize.
    AddPaneTab(kVariablePane, new ::gui::zan::pane::CZanVariablePane(tr("Variable"), this),
               pane::kVariable);
    return true;
}

bool CZanTargetFrame::CreateJogPane() {
    // The jog pane docks on the right on its own, without joining any tab group.
    AddPane(kJogPane, LivePane<::gui::zan::pane::CZanJogPane>(tr("Jog"), this), pane::kJog,
            Qt::RightDockWidgetArea);
    return true;
}

// The base creators make the pane; the generation makes it a hidden tab of
// the current position pane.
namespace {
// Runs `create`, then looks up its dock with `created`, and returns false if either step fails.
// The dock is always hidden, but it becomes a tab only when `position` is non-null.
template <typename Create>
bool AsHiddenTab(QMainWindow& frame, QDockWidget* position, Create create,
                 const std::function<QDockWidget*()>& created) {
    if (!create())
        return false;
    QDockWidget* dock = created();
    if (!dock)
        return false;
    if (position)
        frame.tabifyDockWidget(position, dock);
    dock->hide();
    return true;
}
}  // namespace

bool CZanTargetFrame::CreateTaskPane() {
    // The task pane becomes a hidden tab of the current position pane whenever that pane exists.
    return AsHiddenTab(
        *this, PaneOf(kCurrentPositionPane),
        [this] {
            AddPane(kTaskPane, LivePane<::gui::zan::pane::CZanTaskPane>(tr("Task"), this),
                    pane::kTask, Qt::BottomDockWidgetArea);
            return true;
        },
        [this] { return PaneOf(kTaskPane); });
}

bool CZanTargetFrame::CreateBreakpointPane() {
    // Same as the task pane: a hidden tab beside the current position pane.
    return AsHiddenTab(
        *this, PaneOf(kCurrentPositionPane),
        [this] {
            AddPane(kBreakpointPane,
                    LivePane<::gui::zan::pane::CZanBreakpointPane>(tr("Breakpoint"), this),
                    pane::kBreakpoint, Qt::BottomDockWidgetArea);
            return true;
        },
        [this] { return PaneOf(kBreakpointPane); });
}

bool CZanTargetFrame::CreateInputOutputPane() {
    AddPaneTab(kInputOutputPane,
               LivePane<::gui::zan::pane::CZanInputOutputPane>(tr("Input/Output"), this),
               pane::kInputOutput);
    return true;
}

bool CZanTargetFrame::CreateSyntaxCheckPane() {
    return AsHiddenTab(
        *this, IsOnline() ? PaneOf(kCurrentPositionPane) : nullptr,
        [this] {
            AddPane(kSyntaxCheckPane,
                    LivePane<::gui::zan::pane::CZanSyntaxCheckPane>(tr("Syntax Check"), this),
                    pane::kSyntaxCheck, Qt::BottomDockWidgetArea);
            return true;
        },
        [this] { return PaneOf(kSyntaxCheckPane); });
}

bool CZanTargetFrame::CreateFindResultPane() {
    return AsHiddenTab(
        *this, IsOnline() ? PaneOf(kCurrentPositionPane) : nullptr,
        [this] {
            AddPane(kFindResultPane,
                    LivePane<::gui::zan::pane::CZanFindResultPane>(tr("Find Result"), this),
                    pane::kFindResult, Qt::BottomDockWidgetArea);
            return true;
        },
        [this] { return PaneOf(kFindResultPane); });
}

bool CZanTargetFrame::CreateGripperJogPane() {
    auto* dock = LivePane<::gui::zan::pane::CZanGripperJogPane>(tr("Jog(Gripper)"), this);
    // Replaces the 100 by 100 that LivePane set with 200 by 200.
    dock->SetInitialSize(kPlainPaneSize);
    // This pane bypasses AddPane, so it is given its own object name here for the saved window
    // state, and it is reached through m_gripperJogPane rather than through a pane slot.
    dock->setObjectName(QStringLiteral("Pane%1").arg(pane::kGripperJog));
    // Can be docked in any area, although it starts on the right.
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    m_gripperJogPane = dock;
    return true;
}

bool CZanTargetFrame::CreateGripperStatusPane() {
    auto* dock = LivePane<::gui::zan::pane::CZanGripperStatusPane>(tr("Gripper Status"), this);
    dock->SetInitialSize(kPlainPaneSize);
    dock->setObjectName(QStringLiteral("Pane%1").arg(pane::kGripperStatus));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // Joins the current position tab group when that pane exists, then starts hidden like the task
    // and breakpoint panes.
    if (QDockWidget* position = PaneOf(kCurrentPositionPane))
        tabifyDockWidget(position, dock);
    dock->hide();
    // Stored in its own member, because this pane has no pane slot.
    m_gripperStatusPane = dock;
    return true;
}

}  // namespace gui::zan::frame
