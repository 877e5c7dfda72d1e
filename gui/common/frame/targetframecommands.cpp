// The command table of the controller window's menu 170 with its enable
// rules, and the menu itself.

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/dockall.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/print/printsetup.h"
#include "gui/common/view/datawindowcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace gui::common::frame {

namespace {

// A menu of resource 170: entries in order, 0 a separator, a negative id
// the start of a submenu (its title the text) and kEndSubmenu its end.
struct MenuEntry {
    // Besides a command id, only 0, kSubmenu and kEndSubmenu are read as layout markers, so no
    // command may use the values 0, -1 or -2.
    int id;
    // An untranslated source string that BuildMenu passes through Text. It is nullptr only on
    // separators and submenu ends, and BuildMenu never reads the text of those.
    const char* text;
};
// BuildMenu hangs each submenu off the top menu of its table, and kEndSubmenu returns to that top
// menu. Submenus therefore nest one level deep: a second kSubmenu before a kEndSubmenu starts a
// sibling, not a child.
constexpr int kSubmenu = -1;
constexpr int kEndSubmenu = -2;

// One top-level menu. The name becomes the QMenu's objectName, which MenuOf searches for, and the
// translated title is the text shown in the menu bar.
struct MenuTable {
    const char* name;
    const char* title;
    std::initializer_list<MenuEntry> entries;
};

// The table order is the order of the menu bar, and the entry order is the order inside each menu.
// When BuildMenu runs, any id that the command table does not yet hold gets a placeholder that
// stays disabled. For example, kSave and kGenerationGripper have no handler in CreateCommands.
const MenuTable kMenus[] = {
    {"File",
     QT_TRANSLATE_NOOP("CTargetFrame", "&File"),
     {{cmd::kPrint, QT_TRANSLATE_NOOP("CTargetFrame", "&Print...")},
      {cmd::kPrintPreview, QT_TRANSLATE_NOOP("CTargetFrame", "Print Pre&view")},
      {0, nullptr},
      {cmd::kPrintSetup, QT_TRANSLATE_NOOP("CTargetFrame", "Print &Setup...")},
      {0, nullptr},
      {cmd::kFileExport, QT_TRANSLATE_NOOP("CTargetFrame", "&File Export...")},
      {0, nullptr},
      {cmd::kExit, QT_TRANSLATE_NOOP("CTargetFrame", "E&xit")}}},
    {"Edit",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Edit"),
     {{cmd::kReload, QT_TRANSLATE_NOOP("CTargetFrame", "&Reload")},
      {cmd::kSave, QT_TRANSLATE_NOOP("CTargetFrame", "&Save")},
      {0, nullptr},
      {cmd::kCut, QT_TRANSLATE_NOOP("CTargetFrame", "Cut")},
      {cmd::kCopy, QT_TRANSLATE_NOOP("CTargetFrame", "Copy")},
      {cmd::kPaste, QT_TRANSLATE_NOOP("CTargetFrame", "Paste")},
      {0, nullptr},
      {cmd::kUndo, QT_TRANSLATE_NOOP("CTargetFrame", "Undo")},
      {cmd::kRedo, QT_TRANSLATE_NOOP("CTargetFrame", "Redo")}}},
    {"View",
     QT_TRANSLATE_NOOP("CTargetFrame", "&View"),
     {{kSubmenu, QT_TRANSLATE_NOOP("CTargetFrame", "&Toolbar")},
      {cmd::kControllerToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "Controller &Toolbar")},
      {cmd::kConnectionToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "Connect&ion Toolbar")},
      {cmd::kOperationToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "&Operation Toolbar")},
      {cmd::kProgramToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "&Program Toolbar")},
      {cmd::kCoordinateToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "&Coordinate System Toolbar")},
      {cmd::kParameterToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "P&arameter Toolbar")},
      {cmd::kSystemToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "S&ystem Toolbar")},
      {cmd::kDataTransferToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "Data T&ransfer Toolbar")},
      {cmd::kMonitorToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "Mo&nitor Toolbar")},
      {cmd::kEditToolbar, QT_TRANSLATE_NOOP("CTargetFrame", "&Edit Toolbar")},
      {0, nullptr},
      {cmd::kSmallIcons, QT_TRANSLATE_NOOP("CTargetFrame", "&Small Size Icons")},
      {cmd::kMediumIcons, QT_TRANSLATE_NOOP("CTargetFrame", "&Medium Size Icons")},
      {cmd::kLargeIcons, QT_TRANSLATE_NOOP("CTargetFrame", "&Large Size Icons")},
      {0, nullptr},
      {cmd::kTextLabels, QT_TRANSLATE_NOOP("CTargetFrame", "S&how Text Labels")},
      {kEndSubmenu, nullptr},
      {cmd::kWindowTree, QT_TRANSLATE_NOOP("CTargetFrame", "&Window Tree")},
      {cmd::kStatusBar, QT_TRANSLATE_NOOP("CTargetFrame", "&Status Bar")},
      {0, nullptr},
      {cmd::kControllerMonitor, QT_TRANSLATE_NOOP("CTargetFrame", "&Controller Monitor")},
      {cmd::kCurrentPosition, QT_TRANSLATE_NOOP("CTargetFrame", "Current &Position")},
      {cmd::kDI, "DI"},
      {cmd::kDO, "DO"},
      {cmd::kMO, "MO"},
      {cmd::kLO, "LO"},
      {cmd::kTO, "TO"},
      {cmd::kSI, "SI"},
      {cmd::kSO, "SO"},
      {cmd::kSIW, "SIW"},
      {cmd::kSOW, "SOW"},
      {cmd::kVariable, QT_TRANSLATE_NOOP("CTargetFrame", "&Variable")}}},
    {"Operation",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Operation"),
     {{cmd::kServo, QT_TRANSLATE_NOOP("CTargetFrame", "&Servo...")},
      {cmd::kOriginAll, QT_TRANSLATE_NOOP("CTargetFrame", "Origin(&All)...")},
      {cmd::kOrigin, QT_TRANSLATE_NOOP("CTargetFrame", "&Origin(Selected Robot)...")},
      {cmd::kJog, QT_TRANSLATE_NOOP("CTargetFrame", "&Jog")},
      {cmd::kPointTrace, QT_TRANSLATE_NOOP("CTargetFrame", "&Point Trace...")}}},
    {"Program",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Program"),
     {{cmd::kNewProgram, QT_TRANSLATE_NOOP("CTargetFrame", "&New Program")},
      {cmd::kOpenProgram, QT_TRANSLATE_NOOP("CTargetFrame", "&Open Program")},
      {cmd::kSyntaxCheck, QT_TRANSLATE_NOOP("CTargetFrame", "&Syntax Check")},
      {cmd::kDirectory, QT_TRANSLATE_NOOP("CTargetFrame", "&Directory...")},
      {cmd::kTask, QT_TRANSLATE_NOOP("CTargetFrame", "&Task")},
      {cmd::kBreakPoint, QT_TRANSLATE_NOOP("CTargetFrame", "&Break Point")},
      {cmd::kInputOutput, QT_TRANSLATE_NOOP("CTargetFrame", "&Input/Output")},
      {cmd::kFindResult, QT_TRANSLATE_NOOP("CTargetFrame", "Find &Result")},
      {cmd::kSequenceExecutionFlag,
       QT_TRANSLATE_NOOP("CTargetFrame", "Sequence Execution &Flag...")}}},
    {"Coordinate",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Coordinate System"),
     {{cmd::kPoint, QT_TRANSLATE_NOOP("CTargetFrame", "&Point")},
      {cmd::kStdCoord, QT_TRANSLATE_NOOP("CTargetFrame", "Standard &Coordinate...")},
      {cmd::kShift, QT_TRANSLATE_NOOP("CTargetFrame", "&Shift")},
      {cmd::kHand, QT_TRANSLATE_NOOP("CTargetFrame", "&Hand")},
      {cmd::kPallet, QT_TRANSLATE_NOOP("CTargetFrame", "P&allet")},
      {cmd::kAreaCheckOutput, QT_TRANSLATE_NOOP("CTargetFrame", "Area Check &Output")}}},
    {"Parameter",
     QT_TRANSLATE_NOOP("CTargetFrame", "P&arameter"),
     {{cmd::kPrmController, QT_TRANSLATE_NOOP("CTargetFrame", "&Controller")},
      {cmd::kPrmRobot, QT_TRANSLATE_NOOP("CTargetFrame", "&Robot")},
      {cmd::kPrmAxis, QT_TRANSLATE_NOOP("CTargetFrame", "&Axis")},
      {cmd::kPrmDriver, QT_TRANSLATE_NOOP("CTargetFrame", "&Driver")},
      {cmd::kPrmIO, QT_TRANSLATE_NOOP("CTargetFrame", "&IO")},
      {cmd::kBoardEnable, QT_TRANSLATE_NOOP("CTargetFrame", "Option Board &Enable")},
      {cmd::kBoardParameter, QT_TRANSLATE_NOOP("CTargetFrame", "Option Board &Parameter")},
      {cmd::kGeneralEthernetPort, QT_TRANSLATE_NOOP("CTargetFrame", "Ge&neral Ethernet Port")}}},
    {"System",
     QT_TRANSLATE_NOOP("CTargetFrame", "&System"),
     {{cmd::kProperty, QT_TRANSLATE_NOOP("CTargetFrame", "&Property...")},
      {cmd::kCheck, QT_TRANSLATE_NOOP("CTargetFrame", "&Check...")},
      {cmd::kAlarmHistory, QT_TRANSLATE_NOOP("CTargetFrame", "&Alarm History...")},
      {kSubmenu, QT_TRANSLATE_NOOP("CTargetFrame", "&Generation")},
      {cmd::kGenerationRobot, QT_TRANSLATE_NOOP("CTargetFrame", "&Robot...")},
      {cmd::kGenerationGripper, QT_TRANSLATE_NOOP("CTargetFrame", "&Gripper...")},
      {kEndSubmenu, nullptr},
      {cmd::kInitialize, QT_TRANSLATE_NOOP("CTargetFrame", "&Initialize...")},
      {cmd::kCommunicationSetting, QT_TRANSLATE_NOOP("CTargetFrame", "Communication &Setting...")},
      {cmd::kAccessLevel, QT_TRANSLATE_NOOP("CTargetFrame", "Access &Level...")}}},
    {"Tool",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Tool"),
     {{cmd::kControllerBackup, QT_TRANSLATE_NOOP("CTargetFrame", "Controller &Backup...")},
      {cmd::kControllerRestore, QT_TRANSLATE_NOOP("CTargetFrame", "Controller &Restore...")},
      {0, nullptr},
      {cmd::kOption, QT_TRANSLATE_NOOP("CTargetFrame", "&Option...")}}},
    {"Window",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Window"),
     {{cmd::kCascade, QT_TRANSLATE_NOOP("CTargetFrame", "&Cascade")},
      {cmd::kTileHorizontally, QT_TRANSLATE_NOOP("CTargetFrame", "Tile &Horizontally")},
      {cmd::kTileVertically, QT_TRANSLATE_NOOP("CTargetFrame", "Tile &Vertically")},
      {0, nullptr},
      {cmd::kDockAllPane, QT_TRANSLATE_NOOP("CTargetFrame", "&Dock All Pane")}}},
    {"Help",
     QT_TRANSLATE_NOOP("CTargetFrame", "&Help"),
     {{cmd::kAbout, QT_TRANSLATE_NOOP("CTargetFrame", "&About Armdeck...")}}},
};

// The data-window commands and the caption of the window-tree node each
// opens.
constexpr struct {
    // The command registered through AddDataCommand. Entries such as kCalibration, kCamera and
    // kLight are registered even though no kMenus entry shows them.
    int id;
    // A caption id, turned into text by WindowTreeCaption. That text is both the action's default
    // label and the text OpenNodeByCaption looks for in the window tree, so the tree's node must
    // carry exactly that caption.
    int caption;
} kNodeCommands[] = {
    {cmd::kNewProgram, caption::kNewProgram},
    {cmd::kPoint, caption::kPoint},
    {cmd::kShift, caption::kShift},
    {cmd::kHand, caption::kHand},
    {cmd::kPallet, caption::kPallet},
    {cmd::kAreaCheckOutput, caption::kAreaCheckOutput},
    {cmd::kCalibration, caption::kCalibration},
    {cmd::kCalibrationWizard, caption::kCalibrationWizard},
    {cmd::kPrmController, caption::kController},
    {cmd::kPrmRobot, caption::kRobot},
    {cmd::kPrmAxis, caption::kAxis},
    {cmd::kPrmIO, caption::kIO},
    {cmd::kBoardEnable, caption::kBoardEnable},
    {cmd::kBoardParameter, caption::kBoardParameter},
    {cmd::kGeneralEthernetPort, caption::kGeneralEthernetPort},
    {cmd::kCamera, caption::kCamera},
    {cmd::kLight, caption::kLight},
};

// The standard keys of the data windows, each shown beside its command's
// menu item. Each key has one taker. The window takes Save, Find and Print
// and runs the command on the active data window as its menu item does; the
// edit keys belong to the focused program editor (its key map) or grid (its
// history and clipboard keys), which edit that data window themselves.
constexpr struct {
    int id;
    QKeyCombination key;
    // When true, AddDataKeys gives the window a live shortcut that runs the command. When false,
    // the key only appears beside the menu item, through BuildMenu, and the focused editor or grid
    // handles the keystroke.
    bool windowTakes;
} kDataKeys[] = {
    {cmd::kSave, Qt::CTRL | Qt::Key_S, true},  {cmd::kUndo, Qt::CTRL | Qt::Key_Z, false},
    {cmd::kRedo, Qt::CTRL | Qt::Key_Y, false}, {cmd::kCut, Qt::CTRL | Qt::Key_X, false},
    {cmd::kCopy, Qt::CTRL | Qt::Key_C, false}, {cmd::kPaste, Qt::CTRL | Qt::Key_V, false},
    {view::kFind, Qt::CTRL | Qt::Key_F, true}, {cmd::kPrint, Qt::CTRL | Qt::Key_P, true},
};

// The "CTargetFrame" context must match the one used in the QT_TRANSLATE_NOOP markers of kMenus,
// otherwise the lookup finds no translation and the source text is shown.
QString Text(const char* text) {
    return QCoreApplication::translate("CTargetFrame", text);
}

// Windows of the central area laid out in a row or a column.
void TileSubWindows(QMdiArea& area, bool horizontally) {
    // Only visible, non-minimized windows share the space. Hidden and minimized windows keep their
    // place and state.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    // Returning here keeps the divisions below from dividing by zero.
    if (windows.isEmpty())
        return;
    // Geometry is set in viewport coordinates, so the windows fill the visible area from its
    // top-left corner.
    const QRect space = area.viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        // Restores a maximized window first, because otherwise it would keep filling the area and
        // ignore the geometry set next.
        window->showNormal();
        if (horizontally) {
            // "Horizontally" stacks full-width rows. Integer division leaves any remainder unused:
            // a 500-pixel viewport with 3 windows gives rows of 166 at y = 0, 166 and 332, leaving
            // 2 pixels free at the bottom.
            const int height = space.height() / count;
            window->setGeometry(0, i * height, space.width(), height);
        } else {
            const int width = space.width() / count;
            window->setGeometry(i * width, 0, width, space.height());
        }
    }
}

}  // namespace

// Online, every bar or pane toggle is enabled. Offline, it is enabled only when ShowsOfflineBars()
// holds and the widget exists. The check mark requires enabled, existing and visible, so an
// offline bar that is visible but disallowed shows as disabled and unchecked.
void CTargetFrame::UpdateBarRule(QAction& action, QWidget* widget) const {
    const bool enabled = IsOnline() || (ShowsOfflineBars() && widget);
    action.setEnabled(enabled);
    action.setChecked(enabled && widget && widget->isVisible());
}

// Used by commands that run long transfers or wizards: they need a controller connection and a
// state in which IsCloseEnabled() allows closing.
void CTargetFrame::UpdateBusyRule(QAction& action) const {
    action.setEnabled(IsOnline() && IsCloseEnabled());
}

// Reads the command id from the action's data and applies DataRuleEnables to it.
void CTargetFrame::UpdateDataRule(QAction& action) const {
    action.setEnabled(DataRuleEnables(action.data().toInt()));
}

// Online, every id is enabled except the vision range, which also needs IsVisionAvailable(-1).
// Offline, the data-file kind parsed from the connection's file extension decides. A kind of none
// disables everything, and any id without a case falls to false. For example, kServo or kDirectory
// is disabled offline even with an all-kinds file.
bool CTargetFrame::DataRuleEnables(int id) const {
    if (IsOnline()) {
        // The test compares numeric ids, so every command whose id lies between kCamera and
        // kCalibrationWizard is gated on vision, not just those two.
        if (id >= cmd::kCamera && id <= cmd::kCalibrationWizard)
            return IsVisionAvailable(-1);
        return true;
    }
    const int kind =
        core::ParseDataKind(m_document->ConnectionInfo()->Get(core::conninfo::kFileExtension));
    if (kind == core::kDataFileNone)
        return false;
    // True when the parsed kind is one of the listed kinds. kDataFileAll appears in every list, so
    // an all-data file enables each file-based command.
    auto any = [kind](std::initializer_list<int> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    switch (id) {
        case cmd::kNewProgram:
        case cmd::kSyntaxCheck:
        case cmd::kFindResult:
            return any({core::kDataFileAll, core::kDataFilePgm});
        case cmd::kPoint:
            return any({core::kDataFileAll, core::kDataFilePst, core::kDataFilePnt,
                        core::kDataFilePcm, core::kDataFilePnm});
        case cmd::kShift:
            return any({core::kDataFileAll, core::kDataFileSft});
        case cmd::kHand:
            return any({core::kDataFileAll, core::kDataFileHnd});
        case cmd::kPallet:
            return any({core::kDataFileAll, core::kDataFilePlt});
        case cmd::kPrmController:
        case cmd::kPrmRobot:
        case cmd::kPrmAxis:
        case cmd::kPrmIO:
        case cmd::kBoardEnable:
        case cmd::kBoardParameter:
            // Parameter commands defer to IsParameterCommandEnabled instead of a kind list.
            // kPrmDriver has no case here and so is disabled offline.
            return IsParameterCommandEnabled(id);
        case cmd::kAreaCheckOutput:
            return any({core::kDataFileAll, core::kDataFileAco});
        case cmd::kGeneralEthernetPort:
            return any({core::kDataFileAll, core::kDataFileGep});
        case cmd::kCamera:
            return IsVisionAvailable(9);
        case cmd::kLight:
            return IsVisionAvailable(10);
        // A calibration file alone is enough. An all-data file also needs vision.
        // kCalibrationWizard has no case and stays disabled offline.
        case cmd::kCalibration:
            if (kind == core::kDataFileClb)
                return true;
            return kind == core::kDataFileAll && IsVisionAvailable(-1);
        default:
            return false;
    }
}

// A null widget means the pane or bar does not exist, so the toggle does nothing. raise() brings a
// dock that is tabbed behind another to the front when it is shown.
void CTargetFrame::TogglePane(QWidget* widget) {
    if (!widget)
        return;
    if (widget->isVisible()) {
        widget->hide();
        return;
    }
    widget->show();
    widget->raise();
}

// The pane is looked up in m_panes on each trigger and update, not when the command is registered,
// so a pane created later is still found.
void CTargetFrame::AddToggle(int id, const QString& text, Pane pane) {
    m_commands->Add(
        id, text, [this, pane] { TogglePane(m_panes[pane]); },
        [this, pane](QAction& a) { UpdateBarRule(a, m_panes[pane]); }, true);
}

// The same as the pane overload, but it reads m_bars, so bars created after registration are
// picked up too.
void CTargetFrame::AddToggle(int id, const QString& text, Bar bar) {
    m_commands->Add(
        id, text, [this, bar] { TogglePane(m_bars[bar]); },
        [this, bar](QAction& a) { UpdateBarRule(a, m_bars[bar]); }, true);
}

// Commands registered here are enabled or disabled only by DataRuleEnables, through
// UpdateDataRule.
void CTargetFrame::AddDataCommand(int id, const QString& text, std::function<void()> action) {
    m_commands->Add(id, text, std::move(action), [this](QAction& a) { UpdateDataRule(a); });
}

// Registers every command the frame handles with its action and, in most cases, an update rule.
// BuildMenu fills any id it does not find with a disabled placeholder, so the commands are meant
// to be registered before the menu is built.
void CTargetFrame::CreateCommands() {
    auto& t = *m_commands;
    const struct {
        int id;
        const char* text;
        Bar bar;
    } bars[] = {
        {cmd::kControllerToolbar, "Controller &Toolbar", kControllerBar},
        {cmd::kConnectionToolbar, "Connect&ion Toolbar", kConnectionBar},
        {cmd::kOperationToolbar, "&Operation Toolbar", kOperationBar},
        {cmd::kProgramToolbar, "&Program Toolbar", kProgramBar},
        {cmd::kCoordinateToolbar, "&Coordinate System Toolbar", kCoordinateBar},
        {cmd::kParameterToolbar, "P&arameter Toolbar", kParameterBar},
        {cmd::kSystemToolbar, "S&ystem Toolbar", kSystemBar},
        {cmd::kDataTransferToolbar, "Data T&ransfer Toolbar", kDataTransferBar},
        {cmd::kMonitorToolbar, "Mo&nitor Toolbar", kMonitorBar},
    };
    for (const auto& bar : bars)
        AddToggle(bar.id, Text(bar.text), bar.bar);
    // Unlike the other bar toggles, the Edit toolbar ignores the online state: it is enabled
    // whenever the bar exists.
    t.Add(
        cmd::kEditToolbar, Text("&Edit Toolbar"), [this] { TogglePane(m_bars[kEditBar]); },
        [this](QAction& a) {
            a.setEnabled(m_bars[kEditBar] != nullptr);
            a.setChecked(m_bars[kEditBar] && m_bars[kEditBar]->isVisible());
        },
        true);
    // No enable rule is set here, only the check mark that follows the pane's visibility.
    t.Add(
        cmd::kWindowTree, Text("&Window Tree"), [this] { TogglePane(m_panes[kWindowTreePane]); },
        [this](QAction& a) {
            a.setChecked(m_panes[kWindowTreePane] && m_panes[kWindowTreePane]->isVisible());
        },
        true);
    // Uses isHidden(), the bar's own hidden flag, rather than isVisible(), which is also false
    // while the whole window is hidden. This keeps the check mark correct before the window is
    // shown.
    t.Add(
        cmd::kStatusBar, Text("&Status Bar"),
        [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this](QAction& a) { a.setChecked(!statusBar()->isHidden()); }, true);

    const struct {
        int id;
        const char* text;
        Pane pane;
    } panes[] = {
        {cmd::kControllerMonitor, "&Controller Monitor", kMonitorPane},
        {cmd::kCurrentPosition, "Current &Position", kCurrentPositionPane},
        {cmd::kDI, "DI", kDIPane},
        {cmd::kDO, "DO", kDOPane},
        {cmd::kMO, "MO", kMOPane},
        {cmd::kLO, "LO", kLOPane},
        {cmd::kTO, "TO", kTOPane},
        {cmd::kSI, "SI", kSIPane},
        {cmd::kSO, "SO", kSOPane},
        {cmd::kSIW, "SIW", kSIWPane},
        {cmd::kSOW, "SOW", kSOWPane},
        {cmd::kVariable, "&Variable", kVariablePane},
        {cmd::kTask, "&Task", kTaskPane},
        {cmd::kBreakPoint, "&Break Point", kBreakpointPane},
    };
    for (const auto& pane : panes)
        AddToggle(pane.id, Text(pane.text), pane.pane);
    // Enabled only online, and shown unchecked offline even if the pane is visible.
    t.Add(
        cmd::kInputOutput, Text("&Input/Output"), [this] { TogglePane(m_panes[kInputOutputPane]); },
        [this](QAction& a) {
            a.setEnabled(IsOnline());
            a.setChecked(IsOnline() && m_panes[kInputOutputPane] &&
                         m_panes[kInputOutputPane]->isVisible());
        },
        true);
    // The enable rule comes from the data rule (offline it needs a program file or an all-data
    // file), and the check mark comes from the pane's visibility. The init-captures copy the
    // structured bindings into the lambdas, because C++17 lambdas cannot capture them directly.
    for (const auto& [id, text, pane] :
         {std::tuple{cmd::kSyntaxCheck, "&Syntax Check", kSyntaxCheckPane},
          std::tuple{cmd::kFindResult, "Find &Result", kFindResultPane}}) {
        t.Add(
            id, Text(text), [this, pane = pane] { TogglePane(m_panes[pane]); },
            [this, pane = pane](QAction& a) {
                UpdateDataRule(a);
                a.setChecked(m_panes[pane] && m_panes[pane]->isVisible());
            },
            true);
    }
    // Showing goes through ShowJogPane rather than TogglePane, so this works even while
    // m_panes[kJogPane] is still null. Hiding happens only when the pane exists and is visible.
    t.Add(
        cmd::kJog, Text("&Jog"),
        [this] {
            QDockWidget* jog = m_panes[kJogPane];
            if (jog && jog->isVisible())
                jog->hide();
            else
                ShowJogPane();
        },
        [this](QAction& a) {
            // Jogging needs a controller, whatever the window shows.
            a.setEnabled(IsOnline());
            a.setChecked(IsOnline() && m_panes[kJogPane] && m_panes[kJogPane]->isVisible());
        },
        true);

    // The caption id is copied into the lambda. The action starts out labelled with the tree
    // caption, and BuildMenu then relabels the ids that appear in kMenus with their menu text.
    for (const auto& node : kNodeCommands) {
        const int caption = node.caption;
        AddDataCommand(node.id, WindowTreeCaption(caption),
                       [this, caption] { OpenNodeByCaption(caption); });
    }
    // These dialog commands use the data rule: online they are always enabled, and offline they
    // have no case in DataRuleEnables and are disabled.
    AddDataCommand(cmd::kServo, Text("&Servo..."), [this] { OpenServoDialog(this); });
    AddDataCommand(cmd::kPointTrace, Text("&Point Trace..."),
                   [this] { OpenPointTraceDialog(this); });
    AddDataCommand(cmd::kDirectory, Text("&Directory..."), [this] { OpenDirectory(); });
    AddDataCommand(cmd::kSequenceExecutionFlag, Text("Sequence Execution &Flag..."),
                   [this] { OpenSequenceExecutionFlag(); });
    AddDataCommand(cmd::kStdCoord, Text("Standard &Coordinate..."),
                   [this] { OpenStdCoordWizard(); });
    AddDataCommand(cmd::kProperty, Text("&Property..."), [this] { OpenSystemProperty(); });
    AddDataCommand(cmd::kCheck, Text("&Check..."), [this] { OpenSystemCheck(); });
    AddDataCommand(cmd::kAlarmHistory, Text("&Alarm History..."), [this] { OpenAlarmHistory(); });
    AddDataCommand(cmd::kInitialize, Text("&Initialize..."), [this] { OpenInitialize(); });
    AddDataCommand(cmd::kCommunicationSetting, Text("Communication &Setting..."),
                   [this] { OpenCommunicationSetting(); });
    AddDataCommand(cmd::kAccessLevel, Text("Access &Level..."), [this] { OpenAccessLevel(); });

    // Robot generation, backup and restore all use the busy rule: online, and only while
    // IsCloseEnabled() holds.
    t.Add(
        cmd::kGenerationRobot, Text("&Robot..."), [this] { OpenRobotGeneration(); },
        [this](QAction& a) { UpdateBusyRule(a); });
    t.Add(
        cmd::kControllerBackup, Text("Controller &Backup..."), [this] { RunTargetTransfer(true); },
        [this](QAction& a) { UpdateBusyRule(a); });
    t.Add(
        cmd::kControllerRestore, Text("Controller &Restore..."),
        [this] { RunTargetTransfer(false); }, [this](QAction& a) { UpdateBusyRule(a); });
    // No update rule is given. If the dialog factory is empty, triggering the command does
    // nothing.
    t.Add(cmd::kOption, Text("&Option..."), [] {
        if (const auto& options = DialogFactories().options)
            options();
    });
    t.Add(cmd::kAbout, Text("&About Armdeck..."), [] {
        if (const auto& about = DialogFactories().about)
            about();
    });
    // Each command holds a pointer to a member function of CPrintViewOps. kPrintDirect is
    // registered here but appears in no kMenus entry.
    for (const auto& [id, text, print] :
         {std::tuple{cmd::kPrint, "&Print...", &CPrintViewOps::OnFilePrint},
          std::tuple{cmd::kPrintDirect, "Print direct", &CPrintViewOps::OnFilePrintDirect},
          std::tuple{cmd::kPrintPreview, "Print Pre&view", &CPrintViewOps::OnFilePrintPreview}}) {
        t.Add(
            id, Text(text),
            [this, print = print] {
                // If the active view is gone or is not a print view, the cast yields null and the
                // command does nothing.
                if (auto* view = dynamic_cast<CPrintViewOps*>(m_activeView.data()))
                    (view->*print)();
            },
            [this](QAction& a) {
                // Enabled only when the active view supports printing and reports
                // IsPrintEnabled().
                const auto* view = dynamic_cast<const CPrintViewOps*>(m_activeView.data());
                a.setEnabled(view && view->IsPrintEnabled());
            });
    }
    // The text is translated in the "DataWindow" context. Both running the command and its enable
    // state are delegated to the active edit target, and the command is disabled when there is
    // none.
    t.Add(
        view::kFind, QCoreApplication::translate("DataWindow", "Find"),
        [this] {
            if (CToolBarFuncBase* target = ActiveEditTarget())
                target->OnFind();
        },
        [this](QAction& a) {
            if (CToolBarFuncBase* target = ActiveEditTarget())
                target->OnUpdateFind(a);
            else
                a.setEnabled(false);
        });
    t.Add(cmd::kPrintSetup, Text("Print &Setup..."), [this] { print::CPrintSetup::Run(this); });
    t.Add(cmd::kFileExport, Text("&File Export..."), [this] { OnFileExport(); });
    // The close is queued, so it runs after the menu's trigger handling has returned rather than
    // from inside the action's signal.
    t.Add(cmd::kExit, Text("E&xit"),
          [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    // Greyed while no bar or pane floats in sight: nothing to dock.
    t.Add(
        cmd::kDockAllPane, Text("&Dock All Pane"), [this] { DockAllPanes(); },
        [this](QAction& a) { a.setEnabled(AnyFloatingInSight(*this)); });
    t.Add(cmd::kCustomize, Text("Customize..."), [this] { OpenToolBarCustomize(nullptr); });
    // Greyed while no data window is open: there is nothing to arrange.
    const auto anyDataWindow = [this](QAction& a) {
        // Counts every sub-window, including hidden or minimized ones. Tiling skips those, so
        // tiling can be enabled yet move nothing when every window is minimized.
        a.setEnabled(!m_mdiArea->subWindowList().isEmpty());
    };
    t.Add(
        cmd::kCascade, Text("&Cascade"), [this] { m_mdiArea->cascadeSubWindows(); }, anyDataWindow);
    t.Add(
        cmd::kTileHorizontally, Text("Tile &Horizontally"),
        [this] { TileSubWindows(*m_mdiArea, true); }, anyDataWindow);
    t.Add(
        cmd::kTileVertically, Text("Tile &Vertically"),
        [this] { TileSubWindows(*m_mdiArea, false); }, anyDataWindow);
    // The key shortcuts are added last, once every command they execute is registered.
    AddDataKeys();
}

// Only Save, Find and Print have windowTakes set, so they are the only keys that get a live
// shortcut. Each call adds a new set of shortcut actions to the area, owned by the frame.
void CTargetFrame::AddDataKeys() {
    for (const auto& key : kDataKeys) {
        if (!key.windowTakes)
            continue;
        // The command's state is taken when the key is struck, not at the
        // last idle update: Save right after typing saves.
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(key.key));
        shortcut->setShortcutContext(Qt::WindowShortcut);
        // Execute runs the command registered under the id, so a key and its menu item take the
        // same path.
        connect(shortcut, &QAction::triggered, this,
                [this, id = key.id] { m_commands->Execute(id); });
        // The keys belong to the data windows' area: the input lock that
        // makes the window inert disables the area, and with it the keys.
        m_mdiArea->addAction(shortcut);
    }
}

// backup chooses between backup and restore. If the transfer factory is empty, nothing happens.
void CTargetFrame::RunTargetTransfer(bool backup) {
    if (const auto& transfer = DialogFactories().targetTransfer)
        transfer(*this, backup);
}

// False when there is no window tree or when the tree finds no node whose text equals the caption.
bool CTargetFrame::OpenNodeByCaption(int captionId) {
    CWindowTreeOps* tree = WindowTree();
    return tree && tree->OpenNodeByCaption(WindowTreeCaption(captionId));
}

// Clears the menu bar and rebuilds it from kMenus. Placeholders added on an earlier run are
// already in the table, so Has keeps a rebuild from adding them twice.
void CTargetFrame::BuildMenu() {
    auto& t = *m_commands;
    QMenuBar* bar = menuBar();
    bar->clear();
    // Commands the window does not handle show disabled.
    auto actionOf = [&t](const MenuEntry& entry) {
        // A placeholder has no handler, and its update rule always disables it.
        if (!t.Has(entry.id))
            t.Add(entry.id, Text(entry.text), {}, [](QAction& a) { a.setEnabled(false); });
        return t.Action(entry.id);
    };
    for (const MenuTable& table : kMenus) {
        QMenu* menu = bar->addMenu(Text(table.title));
        menu->setObjectName(QString::fromLatin1(table.name));
        t.Watch(menu);
        QMenu* current = menu;
        for (const MenuEntry& entry : table.entries) {
            if (entry.id == 0) {
                current->addSeparator();
            } else if (entry.id == kSubmenu) {
                // The submenu is attached to the top menu of the table, not to current, which is
                // why nesting stays at one level.
                current = menu->addMenu(Text(entry.text));
                t.WatchSubmenu(current);
            } else if (entry.id == kEndSubmenu) {
                current = menu;
            } else {
                QAction* action = actionOf(entry);
                // The menu shows the menu's own text (the node commands carry
                // the node's caption).
                action->setText(Text(entry.text));
                current->addAction(action);
            }
        }
    }
    // The keys shown beside their items; the actions take no key themselves
    // (a widget shortcut of a menu item never matches).
    for (const auto& key : kDataKeys) {
        // This runs after the menu loop, so the keys of placeholder commands such as Undo and Cut
        // already have actions. A null action is skipped.
        if (QAction* action = t.Action(key.id)) {
            action->setShortcut(QKeySequence(key.key));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
    // Registers the menu bar under kMenuBar so that BarOf can return it.
    SetBar(kMenuBar, bar);
}

// Finds a top-level menu by the name set from MenuTable::name, for example "Edit". findChild
// searches recursively and returns null when no menu has that name.
QMenu* CTargetFrame::MenuOf(const QString& objectName) const {
    return menuBar()->findChild<QMenu*>(objectName);
}

// Gathers every floating toolbar and dock widget, visible or not, in a fixed order that
// DockAllPanes then follows. The data transfer and connection bars come last. Any bar that is
// missing or is not a QToolBar is skipped.
std::vector<QWidget*> FloatingBarsAndPanes(const CTargetFrame& window) {
    using Bar = CTargetFrame::Bar;
    using Pane = CTargetFrame::Pane;
    std::vector<QWidget*> floating;
    const auto bars = [&](std::initializer_list<Bar> ids) {
        for (Bar bar : ids) {
            if (auto* toolBar = qobject_cast<QToolBar*>(window.BarOf(bar));
                toolBar && toolBar->isFloating())
                floating.push_back(toolBar);
        }
    };
    bars({CTargetFrame::kMenuBar, CTargetFrame::kControllerBar, CTargetFrame::kOperationBar,
          CTargetFrame::kProgramBar, CTargetFrame::kCoordinateBar, CTargetFrame::kParameterBar,
          CTargetFrame::kSystemBar, CTargetFrame::kMonitorBar, CTargetFrame::kEditBar});
    for (Pane pane : {CTargetFrame::kWindowTreePane, CTargetFrame::kCurrentPositionPane,
                      CTargetFrame::kDIPane,         CTargetFrame::kDOPane,
                      CTargetFrame::kMOPane,         CTargetFrame::kLOPane,
                      CTargetFrame::kTOPane,         CTargetFrame::kSIPane,
                      CTargetFrame::kSOPane,         CTargetFrame::kSIWPane,
                      CTargetFrame::kSOWPane,        CTargetFrame::kVariablePane,
                      CTargetFrame::kJogPane,        CTargetFrame::kSyntaxCheckPane,
                      CTargetFrame::kTaskPane,       CTargetFrame::kFindPane,
                      CTargetFrame::kBreakpointPane, CTargetFrame::kInputOutputPane,
                      CTargetFrame::kFindResultPane, CTargetFrame::kFunctionSelectorPane,
                      CTargetFrame::kMonitorPane}) {
        if (QDockWidget* dock = window.PaneOf(pane); dock && dock->isFloating())
            floating.push_back(dock);
    }
    bars({CTargetFrame::kDataTransferBar, CTargetFrame::kConnectionBar});
    return floating;
}

// Hidden floating widgets do not count, so Dock All stays disabled when every floating widget is
// hidden.
bool AnyFloatingInSight(const CTargetFrame& window) {
    const std::vector<QWidget*> floating = FloatingBarsAndPanes(window);
    return std::any_of(floating.begin(), floating.end(),
                       [](const QWidget* widget) { return widget->isVisible(); });
}

// Toolbars are appended to the top toolbar area in list order. Docks are taken out of floating
// mode, back into the window's dock layout. Hidden floating widgets are docked as well.
void CTargetFrame::DockAllPanes() {
    for (QWidget* widget : FloatingBarsAndPanes(*this)) {
        if (auto* toolBar = qobject_cast<QToolBar*>(widget))
            addToolBar(Qt::TopToolBarArea, toolBar);
        else if (auto* pane = qobject_cast<QDockWidget*>(widget))
            pane->setFloating(false);
    }
}

}  // namespace gui::common::frame
