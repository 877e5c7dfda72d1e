/*
 * The window-tree control: each item's node data chooses, in OpenItem, an expand, a pane, a dialog
 * or a view on the controller window, reached through the window's IFWindowPanes port. A
 * double-click, Enter and the menu's Open command all end in OpenItem. The context menu selects
 * its row first, because RunProgramCommand works on SelectedItem. Label edits begin in edit(),
 * which asks BeginLabelEdit and limits the editor, and end when the model's labelEdited signal
 * reaches EndLabelEdit through a queued connection. Program windows are held as QPointers, so a
 * window already destroyed reads as null and is dropped from the list.
 */
#include "gui/common/tree/targettreectrl.h"

#include "gui/common/appicons.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/tree/targettreeservices.h"
#include "platform/message.h"
#include "util/logmng.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include <array>

namespace gui::common::tree {

using frame::CTargetChildFrame;
using frame::IFWindowPanes;

// Returns false so that each operation here can return the result of this call directly.
bool LogUnsupported() {
    util::CLogMng::Write('E', "unsuported.");
    return false;
}

// One factory per TreeView value, default-constructed on first use and shared for the program's
// life. at() throws std::out_of_range for an index of kCount or above.
TreeViewFactory& TreeViewFactoryOf(TreeView view) {
    static std::array<TreeViewFactory, static_cast<std::size_t>(TreeView::kCount)> factories;
    return factories.at(static_cast<std::size_t>(view));
}

SaveProgramDialog& SaveProgramDialogFactory() {
    static SaveProgramDialog factory;
    return factory;
}

CTargetTreeCtrl::CTargetTreeCtrl(frame::IFDataHost* window,
                                 std::shared_ptr<core::IFTargetDoc> document, QWidget* parent)
    : CQvTreeCtrl(parent),
      m_window(window),
      m_document(std::move(document)),
      m_model(new TreeItemModel(this)) {
    setObjectName(QStringLiteral("WindowTreeCtrl"));
    // F2 renames; so do the menus (an edit asked for in code). Clicks never
    // do: a click or double-click opens.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    // The model is created with this control as its QObject parent, and SetModel does not take
    // ownership, so the control's lifetime bounds the model's.
    SetModel(m_model);
    // The edited text is taken once the editor has closed.
    connect(
        m_model, &TreeItemModel::labelEdited, this,
        [this](TreeItem* item, const QString& text) {
            // The queued call runs after the editor has gone, and by then the item may have been
            // deleted. Contains climbs the item's parent links, so only an item still in the tree
            // reaches EndLabelEdit.
            if (m_model->Contains(item))
                EndLabelEdit(item, text);
        },
        Qt::QueuedConnection);
}

CTargetTreeCtrl::~CTargetTreeCtrl() = default;

IFWindowPanes* CTargetTreeCtrl::WindowPanes() const {
    return frame::PortOf<IFWindowPanes>(ControllerWindow());
}

QWidget* CTargetTreeCtrl::Window() const {
    return frame::WindowOf(ControllerWindow());
}

void CTargetTreeCtrl::BuildImageList() {
    std::vector<QIcon> images;
    images.reserve(image::kCount);
    // One icon per image index, in order, so an item's image index i shows the icon from
    // TreeImagePath(i).
    for (int index = 0; index < image::kCount; ++index)
        images.push_back(ImageIcon(TreeImagePath(index)));
    SetImageList(std::move(images));
}

void CTargetTreeCtrl::BuildProgramMenu(QMenu& menu) {
    // Cleared first so that building the same menu again does not duplicate its actions.
    menu.clear();
    const std::pair<int, QString> items[] = {
        {programcmd::kOpen, tr("&Open")},
        {programcmd::kCopy, tr("Co&py")},
        {programcmd::kRename, tr("&Rename")},
        {programcmd::kDelete, tr("&Delete")},
        {programcmd::kSetMain, tr("Setting Main Program")},
    };
    for (const auto& [id, text] : items)
        menu.addAction(text)->setData(id);
}

bool CTargetTreeCtrl::IsItemValid(TreeItem* item) {
    if (!item)
        return false;
    if (item->Data())
        return true;
    // An item without node data cannot be opened or given a menu, so it is logged as unexpected.
    util::LogUnexpected();
    return false;
}

bool CTargetTreeCtrl::OpenItem(TreeItem* item) {
    const CTLParam* data = NodeData(item);
    if (!data) {
        util::LogUnexpected();
        return false;
    }
    switch (data->kind) {
        case CTLPCategory::kKind:
            // A category opens only as the program list; && skips ExpandProgramList for any other
            // code and returns false.
            return data->code == node::kOpenProgramList && ExpandProgramList(item);
        case CTLPAction::kKind:
            if (data->code == node::kActNewProgram)
                return NewProgram();
            return OpenAction(data->code);
        case CTLPDialog::kKind:
            return OpenDialog(data->code);
        case CTLPView::kKind:
            if (data->code == node::kViewProgram) {
                // Opening waits for the controller; a second open meanwhile
                // is dropped.
                if (m_openGuard)
                    return false;
                m_openGuard = true;
                // Opening may destroy this control. The QPointer turns null in that case, so the
                // guard is reset only while the object still exists.
                const QPointer<CTargetTreeCtrl> self(this);
                const bool opened = OpenProgramEditor(item);
                if (self)
                    m_openGuard = false;
                return opened;
            }
            return OpenView(item, data->code);
        default:
            return false;
    }
}

bool CTargetTreeCtrl::OpenView(TreeItem* item, int code) {
    switch (code) {
        case node::kViewParameter:
            return OpenParameterView(item);
        case node::kViewOptEnable:
            return OpenOptEnableView(item);
        case node::kViewAco:
            return OpenAcoView(item);
        case node::kViewClb:
            return OpenClbView(item);
        case node::kViewGep:
            return OpenGepView(item);
        case node::kViewPoint:
            return OpenPointView(item);
        case node::kViewShift:
            return OpenShiftView(item);
        case node::kViewHand:
            return OpenHandView(item);
        case node::kViewPallet:
            return OpenPalletView(item);
        default:
            return false;
    }
}

void CTargetTreeCtrl::ShowPane(int pane) const {
    IFWindowPanes* panes = WindowPanes();
    if (!panes)
        return;
    // The int is cast back to the pane enum; a pane the window does not have yields a null dock
    // and nothing is shown.
    if (QDockWidget* dock = panes->PaneOf(static_cast<IFWindowPanes::Pane>(pane))) {
        dock->show();
        dock->raise();
        dock->activateWindow();
    }
}

bool CTargetTreeCtrl::OpenAction(int code) {
    IFWindowPanes* panes = WindowPanes();
    if (!panes)
        return false;
    using P = IFWindowPanes;
    // Jog and syntax check have their own calls on the port; every other pane goes through
    // ShowPane.
    switch (code) {
        case node::kActJog:
            panes->ShowJogPane();
            return true;
        case node::kActSyntaxCheck:
            panes->ShowSyntaxCheckPane();
            return true;
        case node::kActMonitor:
            ShowPane(P::kMonitorPane);
            return true;
        case node::kActCurrentPosition:
            ShowPane(P::kCurrentPositionPane);
            return true;
        case node::kActVariable:
            ShowPane(P::kVariablePane);
            return true;
        case node::kActTask:
            ShowPane(P::kTaskPane);
            return true;
        case node::kActBreakpoint:
            ShowPane(P::kBreakpointPane);
            return true;
        case node::kActInputOutput:
            ShowPane(P::kInputOutputPane);
            return true;
        case node::kActFindResult:
            ShowPane(P::kFindResultPane);
            return true;
        default:
            break;
    }
    // The I/O panes DI to SOW, in the order of their codes.
    static constexpr int kIOPanes[] = {P::kDIPane, P::kDOPane, P::kMOPane,  P::kLOPane, P::kTOPane,
                                       P::kSIPane, P::kSOPane, P::kSIWPane, P::kSOWPane};
    // The codes kActDI to kActSOW index the table in order; for example, kActDI + 2 shows kMOPane.
    // Codes outside that range open nothing and return false.
    if (code >= node::kActDI && code <= node::kActSOW) {
        ShowPane(kIOPanes[code - node::kActDI]);
        return true;
    }
    return false;
}

bool CTargetTreeCtrl::OpenDialog(int code) {
    IFWindowPanes* panes = WindowPanes();
    if (!panes)
        return false;
    // Read once before the switch; only the origin and gripper dialogs use the robot, while the
    // servo and point trace dialogs take the window as their parent.
    const int robot = panes->SelectedRobot();
    switch (code) {
        case node::kDlgServo:
            panes->OpenServoDialog(Window());
            return true;
        case node::kDlgOriginAll:
            panes->OpenOriginAllDialog(robot);
            return true;
        case node::kDlgOrigin:
            panes->OpenOriginDialog(robot);
            return true;
        case node::kDlgPointTrace:
            panes->OpenPointTraceDialog(Window());
            return true;
        case node::kDlgGripperOrigin:
            panes->OpenGripperOriginDialog(robot);
            return true;
        case node::kDlgGripperTrace:
            panes->OpenGripperTraceDialog(robot);
            return true;
        case node::kDlgAlarmHistory:
            panes->OpenAlarmHistory();
            return true;
        case node::kDlgCheck:
            panes->OpenSystemCheck();
            return true;
        case node::kDlgProperty:
            panes->OpenSystemProperty();
            return true;
        case node::kDlgStdCoord:
            panes->OpenStdCoordWizard();
            return true;
        case node::kDlgDirectory:
            panes->OpenDirectory();
            return true;
        case node::kDlgSequenceFlag:
            panes->OpenSequenceExecutionFlag();
            return true;
        case node::kDlgCalibrationWizard:
            panes->OpenCalibrationWizard();
            return true;
        default:
            return false;
    }
}

bool CTargetTreeCtrl::ShowContextMenu(const QPoint& globalPos) {
    // The menu position is global, so it is mapped into viewport coordinates before the row is
    // looked up.
    TreeItem* item = ItemAt(viewport()->mapFromGlobal(globalPos));
    if (!item)
        return false;
    if (!item->Data()) {
        util::LogUnexpected();
        return false;
    }
    // The row is selected before the program check, so a right-click on any node selects it even
    // when no menu follows.
    SelectItem(item);
    if (!IsProgramNode(item))
        return false;
    // Without a parent: the window may go while the menu is open.
    QMenu menu;
    BuildProgramMenu(menu);
    connect(&menu, &QMenu::triggered, this,
            [this](QAction* action) { RunProgramCommand(action->data().toInt()); });
    // A runner set by a test takes the place of the modal exec. In both cases `menu` lives until
    // this function returns.
    if (m_menuRunner)
        m_menuRunner(menu, globalPos);
    else
        menu.exec(globalPos);
    // True only when a program menu was shown, whether or not a command was chosen.
    return true;
}

void CTargetTreeCtrl::RunProgramCommand(int command) {
    // The row that ShowContextMenu selected; it may be null, and it is passed as is to the chosen
    // operation.
    TreeItem* item = SelectedItem();
    switch (command) {
        case programcmd::kOpen:
            OpenItem(item);
            break;
        case programcmd::kCopy:
            CopyProgram(item);
            break;
        case programcmd::kRename:
            EditLabel(item);
            break;
        case programcmd::kDelete:
            DeleteProgram(item);
            break;
        case programcmd::kSetMain:
            SetMainProgram(item);
            break;
        default:
            break;
    }
}

TreeItem* CTargetTreeCtrl::FindItemByWindow(const CTargetChildFrame* window,
                                            TreeItem* start) const {
    if (!window)
        return nullptr;
    // Walks the whole tree from the root even when `start` is given, and skips items with no
    // ancestor equal to `start`. The first view node in pre-order whose window is `window` wins.
    return m_model->FindItem([window, start](TreeItem* item) {
        if (start) {
            // Only the subtree of `start`.
            const TreeItem* up = item;
            while (up && up != start)
                up = up->Parent();
            if (!up)
                return false;
        }
        const CTLPView* view = ViewData(item);
        return view && view->window == window;
    });
}

bool CTargetTreeCtrl::OnWindowClosed(CTargetChildFrame* window) {
    m_programWindows.removeAll(window);
    // Also drops entries whose window was already destroyed, which read as null.
    m_programWindows.removeAll(nullptr);
    TreeItem* item = FindItemByWindow(window);
    if (!item) {
        util::LogUnexpected();
        return false;
    }
    // The node keeps its data but no longer points at the closed window, so FindItemByWindow will
    // not match it.
    ViewData(item)->window = nullptr;
    return true;
}

void CTargetTreeCtrl::AddProgramNode(const QString& name, CTargetChildFrame* window) {
    TreeItem* list = FindByCaption(*m_model, frame::caption::kOpenProgram);
    // A null list node (no "open program" caption in the tree) makes InsertChild return null,
    // which is logged. The node data is then destroyed with the call's argument.
    TreeItem* item = m_model->InsertChild(name, list, image::kPlain, image::kPlain,
                                          std::make_unique<CTLPView>(node::kViewProgram));
    if (!item) {
        util::LogUnexpected();
        return;
    }
    ViewData(item)->window = window;
}

bool CTargetTreeCtrl::OpenProgramEditor(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenProgramAtLine(const QString&, int) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::IsItemWindowOpen(const QString&) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::ExpandProgramList(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::CopyProgram(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::DeleteProgram(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::SetMainProgram(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenPointView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::NewProgram() {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenParameterView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenOptEnableView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenAcoView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenClbView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenGepView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenShiftView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenHandView(TreeItem*) {
    return LogUnsupported();
}
bool CTargetTreeCtrl::OpenPalletView(TreeItem*) {
    return LogUnsupported();
}

void CTargetTreeCtrl::ShowPoint(int point) {
    TreeItem* item = FindByCaption(*m_model, frame::caption::kPoint);
    if (!item)
        return;
    // Opening first lets the point node get a window; its active view, if it has one, receives the
    // search.
    OpenPointView(item);
    const CTLPView* view = ViewData(item);
    QWidget* target = view && view->window ? view->window->ActiveView() : nullptr;
    if (!target)
        return;
    panel::FindRequest request;
    // For example, point 12 becomes the search text "P12".
    request.findText = QStringLiteral("P%1").arg(point);
    platform::SendMessage(target, panel::msg::kFindRequest,
                          reinterpret_cast<platform::WPARAM>(this),
                          reinterpret_cast<platform::LPARAM>(&request));
}

bool CTargetTreeCtrl::CloseOpenWindows() {
    while (!m_programWindows.isEmpty()) {
        // close() may destroy the window, so a QPointer copy is taken. A window already gone is
        // dropped without asking.
        const QPointer<CTargetChildFrame> window = m_programWindows.front();
        if (!window) {
            m_programWindows.removeFirst();
            continue;
        }
        // A window that refuses to close stops the loop, which leaves it and all later windows in
        // the list.
        if (!window->close())
            return false;
        // Removed by address, because closing may already have removed it from the list through
        // OnWindowClosed.
        m_programWindows.removeAll(window.data());
    }
    return true;
}

bool CTargetTreeCtrl::BeginLabelEdit(TreeItem*) {
    return true;
}

void CTargetTreeCtrl::EndLabelEdit(TreeItem*, const QString&) {}

bool CTargetTreeCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The view offers every click, double-click and key as a possible edit;
    // only a trigger that edits here may ask the item (and show why not).
    if (trigger != QAbstractItemView::AllEditTriggers && !(editTriggers() & trigger))
        return CQvTreeCtrl::edit(index, trigger, event);
    TreeItem* item = ItemOf(index);
    // A veto from BeginLabelEdit, or a position with no item, opens no editor.
    if (!item || !BeginLabelEdit(item))
        return false;
    if (!CQvTreeCtrl::edit(index, trigger, event))
        return false;
    if (auto* field = qobject_cast<QLineEdit*>(indexWidget(index))) {
        // Names of ASCII letters, digits and "_".
        field->setMaxLength(kMaxProgramName);
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9_]*")), field));
    }
    return true;
}

void CTargetTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Opening may destroy this control, so the base handler runs only if the QPointer still holds
    // it.
    const QPointer<CTargetTreeCtrl> self(this);
    TreeItem* item = ItemAt(event->position().toPoint());
    if (item)
        OpenItem(item);
    else
        util::LogUnexpected();
    // Then as any tree: a category opens or closes.
    if (self)
        CQvTreeCtrl::mouseDoubleClickEvent(event);
}

void CTargetTreeCtrl::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Repeats, edits in progress and any modifier except the keypad's go to the base, so only a
    // plain Enter opens.
    if (!enter || event->isAutoRepeat() || state() == QAbstractItemView::EditingState ||
        event->modifiers() & ~Qt::KeypadModifier) {
        CQvTreeCtrl::keyPressEvent(event);
        return;
    }
    if (TreeItem* item = SelectedItem())
        OpenItem(item);
    // Accepted even when nothing is selected, so Enter never passes to the parent.
    event->accept();
}

void CTargetTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->globalPos());
    // Accepted whether or not a menu was shown, so the event never reaches the parent widget.
    event->accept();
}

}  // namespace gui::common::tree
