#include "gui/common/frame/targetframe.h"

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/sidepanes.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/toolbarcustomizedlg.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/frame/toolbarlayout.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/messageids.h"
#include "gui/common/screenplacement.h"
#include "gui/common/windowdisposal.h"
#include "util/logmng.h"
#include "util/settingsstoreinfile.h"
#include "util/settingstable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace gui::common::frame {

namespace {

// The panes a close request asks besides the data windows (their name edits
// may refuse).
constexpr CTargetFrame::Pane kClosingPanes[] = {CTargetFrame::kDIPane, CTargetFrame::kDOPane,
                                                CTargetFrame::kSIPane, CTargetFrame::kSOPane};

// The least width of the data windows' area. The toolkit's own is a
// minimised data window's; that would keep the window too wide to tile three
// side by side on a common screen.
constexpr int kDataAreaLeastWidth = 100;

// The layout's value of the side panes' widths the user set, which a start
// in another language reads too.
const QString kSidePaneWidthsValue = util::SettingsTable::kSidePaneWidths.toString();

// A data window opened narrower than its tool bars is widened to show every
// button, as far as `room` allows, and moved left as far as it must to stay
// inside it.
void WidenForToolBars(CTargetChildFrame& child, const QSize& room) {
    if (child.isMaximized() || child.isMinimized())
        return;
    const int frameWidth = child.width() - child.Inner()->width();
    const int width =
        std::min(ToolBarRowsWidth(*child.Inner()) + frameWidth, std::max(room.width(), 0));
    if (width <= child.width())
        return;
    const int x = std::max(0, std::min(child.x(), room.width() - width));
    child.setGeometry(x, child.y(), width, child.height());
}

}  // namespace

CTargetFrame::CTargetFrame(std::shared_ptr<core::IFTargetDoc> document)
    : MessageWindow(nullptr),
      m_document(std::move(document)),
      m_mdiArea(new QMdiArea(this)),
      m_commands(new CommandTable(this)),
      m_toolBarLayout(std::make_unique<CToolBarLayout>()),
      m_sidePanes(*this, [this](const SidePanes::Widths& set) { KeepSidePaneWidths(set); }) {
    setObjectName(QStringLiteral("TargetFrame"));
    setWindowIcon(ApplicationIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdiArea->setViewMode(QMdiArea::SubWindowView);
    m_mdiArea->setObjectName(QStringLiteral("DataWindows"));
    m_mdiArea->setMinimumWidth(kDataAreaLeastWidth);
    setCentralWidget(m_mdiArea);
    setDockOptions(QMainWindow::AllowTabbedDocks | QMainWindow::AnimatedDocks);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (platform::SendMessage(
                this, msg::kChildFrameActivated,
                reinterpret_cast<platform::WPARAM>(qobject_cast<CTargetChildFrame*>(window)),
                0) != 0)
            util::LogUnexpected();
    });
    // The keyboard rule sees the keys of every widget of this window.
    qApp->installEventFilter(this);
    CreateCommands();
}

CTargetFrame::~CTargetFrame() {
    m_commands->Stop();
    m_document->SetCyclicPause(true);
}

bool CTargetFrame::IsOnline() const {
    const int kind = m_document->ConnectionKind();
    return kind == core::kConnectionSerial || kind == core::kConnectionEthernet;
}

bool CTargetFrame::LoadFrame() {
    const bool online = IsOnline();
    auto required = [](bool ok, bool log) {
        if (!ok && log)
            util::LogUnexpected();
        return ok;
    };
    if (online && !InitController())
        return false;
    if (!required(SetFrameTitle(), true) || !required(CreateMenuBar(), true))
        return false;
    CreateConnectionToolBar();
    CreateDataTransferToolBar();
    if (HasControllerToolBar() && !required(CreateControllerToolBar(), true))
        return false;
    // Each toolbar docks beside one made before it: the order sets the rows.
    CreateSystemToolBar();
    CreateOperationToolBar();
    CreateCoordinateToolBar();
    CreateProgramToolBar();
    CreateMonitorToolBar();
    CreateParameterToolBar();
    CreateEditToolBar();
    if (!required(CreateStatusBar(), true) || !required(CreateWindowTreePane(), true))
        return false;
    // The I/O panes join the current position pane as tabs: it comes first.
    CreateMonitorPane();
    CreateCurrentPositionPane();
    CreateDIPane();
    CreateDOPane();
    CreateMOPane();
    CreateLOPane();
    CreateTOPane();
    CreateSIPane();
    CreateSOPane();
    CreateSIWPane();
    CreateSOWPane();
    // Neither the communication log nor the DI/DO name panel is made: no
    // controller window shows them.
    CreateVariablePane();
    // The find and function selector panes join the jog pane.
    if (!required(CreateJogPane(), true) || !required(CreateTaskPane(), true) ||
        !required(CreateFindPane(), true) || !required(CreateFunctionSelectorPane(), true) ||
        !required(CreateBreakpointPane(), true))
        return false;
    if (!CreateInputOutputPane() || !CreateSyntaxCheckPane() || !CreateFindResultPane())
        return false;

    RestoreLayout();
    if (online)
        ResetToolBars();
    RestoreToolBars();
    // Cyclic passes follow each other without a pause while a window is open.
    m_document->SetCyclicPeriod(1);
    return true;
}

CWindowTreeOps* CTargetFrame::WindowTree() const {
    QDockWidget* pane = m_panes[kWindowTreePane];
    if (!pane)
        return nullptr;
    if (auto* ops = dynamic_cast<CWindowTreeOps*>(pane))
        return ops;
    return dynamic_cast<CWindowTreeOps*>(pane->widget());
}

void CTargetFrame::AddChildFrame(CTargetChildFrame* child) {
    child->setWindowIcon(windowIcon());
    m_mdiArea->addSubWindow(child);
    child->show();
    WidenForToolBars(*child, m_mdiArea->viewport()->size());
}

void CTargetFrame::EnableClose(bool enable) {
    if (!enable) {
        ++m_busyCount;
        return;
    }
    if (m_busyCount > 0)
        --m_busyCount;
}

bool CTargetFrame::IsBusy() const {
    if (!isEnabled() || !IsCloseEnabled())
        return true;
    // A modal dialog over this window or over one of its own dialogs.
    for (QWidget* widget = QApplication::activeModalWidget(); widget;
         widget = widget->parentWidget()) {
        if (widget == this)
            return true;
    }
    return false;
}

bool CTargetFrame::IsAnyPaneActive() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const QPointer<QDockWidget>& pane : m_panes) {
        if (pane && pane->isVisible() && pane->isAncestorOf(focus))
            return true;
    }
    return false;
}

CToolBarFuncBase* CTargetFrame::ActiveEditTarget() const {
    return dynamic_cast<CToolBarFuncBase*>(m_activeView.data());
}

void CTargetFrame::CloseStdCoordWizard() {
    delete m_dialogs[kStdCoordWizard].data();
}

void CTargetFrame::CloseCalibrationWizard() {
    delete m_dialogs[kCalibrationWizard].data();
}

bool CTargetFrame::IsParameterCommandEnabled(int /*commandId*/) const {
    const int kind =
        core::ParseDataKind(m_document->ConnectionInfo()->Get(core::conninfo::kFileExtension));
    return kind == core::kDataFileAll || kind == core::kDataFilePrm;
}

rc::Result CTargetFrame::ReadDataKind(unsigned /*kind*/) {
    return rc::kOk;
}

bool CTargetFrame::CreateMenuBar() {
    util::LogUnexpected();
    return true;
}

bool CTargetFrame::CreateControllerToolBar() {
    util::LogUnexpected();
    return true;
}

bool CTargetFrame::CreateStatusBar() {
    util::LogUnexpected();
    return true;
}

bool CTargetFrame::CreateWindowTreePane() {
    util::LogUnexpected();
    return true;
}

bool CTargetFrame::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case msg::kChildFrameClosed:
            message.setResult(
                OnChildFrameClosed(reinterpret_cast<CTargetChildFrame*>(message.wParam())));
            return true;
        case msg::kChildFrameActivated:
            message.setResult(
                OnChildFrameActivated(reinterpret_cast<CTargetChildFrame*>(message.wParam())));
            return true;
        default:
            return false;
    }
}

platform::LRESULT CTargetFrame::OnChildFrameClosed(CTargetChildFrame* child) {
    if (!child) {
        util::LogUnexpected();
        return -1;
    }
    if (m_activeView && child->isAncestorOf(m_activeView))
        m_activeView = nullptr;
    CWindowTreeOps* tree = WindowTree();
    if (tree && !tree->OnChildFrameClosed(child)) {
        util::LogUnexpected();
        return -1;
    }
    return 0;
}

platform::LRESULT CTargetFrame::OnChildFrameActivated(CTargetChildFrame* child) {
    // The find form follows the kind of the active data window.
    if (auto* find = dynamic_cast<CFindPaneOps*>(m_panes[kFindPane].data())) {
        QWidget* view = child ? child->ActiveView() : nullptr;
        if (qobject_cast<CTargetPntGridFrame*>(child))
            find->SetMode(1, view);
        else if (qobject_cast<CTargetPgmEditFrame*>(child))
            find->SetMode(2, view);
        else
            find->SetMode(0, nullptr);
        find->FitToContent();
    }
    m_activeView = child ? child->ActiveView() : nullptr;
    return 0;
}

void CTargetFrame::resizeEvent(QResizeEvent* event) {
    MessageWindow::resizeEvent(event);
    QueueSidePanesWidth();
}

void CTargetFrame::showEvent(QShowEvent* event) {
    MessageWindow::showEvent(event);
    QueueSidePanesWidth();
}

void CTargetFrame::GiveSidePanesTheirWidth() {
    m_sidePanes.GiveTheirWidth();
}

void CTargetFrame::QueueSidePanesWidth() {
    if (m_sidePanesQueued)
        return;
    m_sidePanesQueued = true;
    // Once the window has laid its panes out at its new size.
    QTimer::singleShot(0, this, [this] {
        m_sidePanesQueued = false;
        if (isVisible())
            m_sidePanes.GiveTheirWidth(true);
    });
}

void CTargetFrame::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    if (!IsCloseEnabled()) {
        event->ignore();
        return;
    }
    if (!BroadcastToChildFrames(*m_mdiArea, CTargetChildFrame::staticMetaObject, kCloseRequest, 0,
                                0, true)) {
        event->ignore();
        return;
    }
    for (Pane pane : kClosingPanes) {
        auto* closing = dynamic_cast<CPaneCloseOps*>(m_panes[pane].data());
        if (closing && !closing->CanClose()) {
            event->ignore();
            return;
        }
    }
    m_closing = true;
    SaveLayout();
    event->accept();
    // The project window reads the placement and lets the document go.
    if (m_projectWindow && platform::SendMessage(m_projectWindow, common::msg::kTargetFrameClosed,
                                                 reinterpret_cast<platform::WPARAM>(this), 0) != 0)
        util::LogUnexpected();
    DisposeWindow(this);
}

bool CTargetFrame::AskAboutEdits() {
    QList<QPointer<CTargetChildFrame>> children;
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* frame = qobject_cast<CTargetChildFrame*>(child); frame && !IsDisposed(frame))
            children.append(frame);
    }
    // A box's loop may close a window on the way.
    for (const QPointer<CTargetChildFrame>& child : children) {
        if (child && !child->CanClose())
            return false;
    }
    for (Pane pane : kClosingPanes) {
        auto* closing = dynamic_cast<CPaneCloseOps*>(m_panes[pane].data());
        if (closing && !closing->CanClose())
            return false;
    }
    return true;
}

bool CTargetFrame::IsKeyRuleEvent(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == this;
}

bool CTargetFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!IsKeyRuleEvent(watched, event))
        return MessageWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier))
        return false;
    switch (key->key()) {
        case Qt::Key_N:
            // No new document from a controller window.
            event->accept();
            return true;
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Z:
        case Qt::Key_Y:
            // In a pane the focused control edits itself; elsewhere the key
            // reaches the data window's shortcuts.
            if (event->type() == QEvent::ShortcutOverride && IsAnyPaneActive()) {
                event->accept();
                return true;
            }
            return false;
        default:
            return false;
    }
}

QString CTargetFrame::LayoutKey() const {
    return QStringLiteral("ControllerWindow\\%1\\%2")
        .arg(m_document->ControllerType())
        .arg(IsOnline() ? QStringLiteral("Online") : QStringLiteral("Offline"));
}

void CTargetFrame::RestoreLayout() {
    util::CSettingsStoreInFile store;
    QByteArray state;
    QString widths;
    if (!store.Open(LayoutKey()))
        return;
    if (store.Read(QStringLiteral("DockState"), state))
        restoreState(state);
    if (store.Read(kSidePaneWidthsValue, widths))
        m_sidePanes.RestoreWidths(widths);
}

void CTargetFrame::SaveLayout() {
    util::CSettingsStoreInFile store;
    // The widths the user set are kept as they are set (KeepSidePaneWidths):
    // the window of this kind that closes last may have had none set.
    if (store.CreateKey(LayoutKey()))
        store.Write(QStringLiteral("DockState"), saveState());
    SaveToolBars();
}

void CTargetFrame::KeepSidePaneWidths(const SidePanes::Widths& set) {
    // Each window of a kind opens with the widths the kind keeps; the one
    // set last, in any of its windows, is the one kept.
    util::CSettingsStoreInFile store;
    QString text;
    if (store.Open(LayoutKey()))
        store.Read(kSidePaneWidthsValue, text);
    SidePanes::Widths widths = SidePanes::Read(text);
    for (const auto& [name, width] : set)
        widths[name] = width;
    if (store.CreateKey(LayoutKey()))
        store.Write(kSidePaneWidthsValue, SidePanes::Written(widths));
}

void CTargetFrame::RestoreToolBars() {
    m_toolBarLayout->SetCustomizeHandler([this](QToolBar* bar) { OpenToolBarCustomize(bar); });
    m_toolBarLayout->Capture(*this);
    util::CSettingsStoreInFile store;
    QString text;
    if (store.Open(LayoutKey()) && store.Read(QStringLiteral("ToolBars"), text))
        m_toolBarLayout->Restore(text);
}

void CTargetFrame::SaveToolBars() {
    util::CSettingsStoreInFile store;
    if (store.CreateKey(LayoutKey()))
        store.Write(QStringLiteral("ToolBars"), m_toolBarLayout->Save());
}

void CTargetFrame::OpenToolBarCustomize(QToolBar* bar) {
    if (!m_customizeDialog) {
        m_customizeDialog = new CToolBarCustomizeDlg(
            *m_toolBarLayout, [this] { SaveToolBars(); }, this);
        m_customizeDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    auto* dialog = static_cast<CToolBarCustomizeDlg*>(m_customizeDialog.data());
    if (bar)
        dialog->SelectToolBar(bar);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QMenu* CTargetFrame::createPopupMenu() {
    QMenu* menu = MessageWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(m_commands->Action(cmd::kCustomize));
    return menu;
}

}  // namespace gui::common::frame
