/*
 * Implements the data windows in a controller window's multiple-document area: each wraps an inner
 * main window whose central widget is the data view and whose top area holds the window's own
 * toolbars. A subclass builds its toolbars in CreateToolBar, which Create reaches only once an
 * owning controller window is known, and answers window messages in OnWindowMessage, passing data
 * and export requests on to the view and rereading grids when the configuration is read again. A
 * close first lets the view keep or drop unsaved edits, then disposes of the window and tells the
 * owner. BroadcastToChildFrames sends one message, or a close request, to each data window of a
 * given class.
 */
#include "gui/common/frame/targetchildframe.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/view/datawindowcommands.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/windowdisposal.h"
#include "util/appinifile.h"
#include "util/logmng.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace gui::common::frame {

namespace {

namespace button {
constexpr int kSeqCmpl = 32966;
constexpr int kHandWizard = 33027;
constexpr int kPalletWizard = 33025;
constexpr int kShiftWizard = 33026;
}  // namespace button

}  // namespace

// When `owner` is not a CTargetFrame the cast leaves m_owner null, and Create then fails.
CTargetChildFrame::CTargetChildFrame(IFDataHost* owner)
    : MessageWindow(nullptr),
      m_owner(dynamic_cast<CTargetFrame*>(owner)),
      m_inner(new QMainWindow) {
    // Turned off again in closeEvent once a close is accepted, so deletion goes through
    // DisposeWindow instead.
    setAttribute(Qt::WA_DeleteOnClose);
    // The inner window is a plain widget inside the child window.
    m_inner->setWindowFlags(Qt::Widget);
    setWidget(m_inner);
}

CTargetFrame* CTargetChildFrame::Owner() const {
    return m_owner.data();
}

CTargetChildFrame::~CTargetChildFrame() = default;

// Fails, and logs, when no controller window owns this window; otherwise the subclass's
// CreateToolBar decides.
bool CTargetChildFrame::Create() {
    if (!m_owner) {
        util::LogUnexpected();
        return false;
    }
    return CreateToolBar();
}

void CTargetChildFrame::SetView(QWidget* view) {
    m_inner->setCentralWidget(view);
}

QWidget* CTargetChildFrame::ActiveView() const {
    return m_inner->centralWidget();
}

// Null when no view is set or the view is not a grid.
CGridViewOps* CTargetChildFrame::GridView() const {
    return dynamic_cast<CGridViewOps*>(ActiveView());
}

// Searches the bars in the order they were added and returns the first non-separator action whose
// data holds `id`; null when none does, which ShowSeqCmplButton uses to tell whether its button
// exists.
QAction* CTargetChildFrame::ToolBarAction(int id) const {
    for (QToolBar* bar : m_toolBars) {
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator() && action->data().toInt() == id)
                return action;
        }
    }
    return nullptr;
}

// A button with id 0 becomes a separator. Texts are translated here in the "DataWindow" context,
// since the callers only mark them. The bar is fixed in place and named after `controlId`.
QToolBar* CTargetChildFrame::AddToolBar(int controlId, const QString& title,
                                        std::initializer_list<ToolBarButton> buttons) {
    auto* bar = new QToolBar(title, m_inner);
    bar->setObjectName(QString::number(controlId));
    bar->setMovable(false);
    bar->setFloatable(false);
    for (const ToolBarButton& button : buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(QCoreApplication::translate("DataWindow", button.text));
        action->setData(button.id);
        // Enabled by the view that handles the command.
        action->setEnabled(false);
    }
    // Each bar after the first starts a new row instead of sharing the first bar's row.
    if (!m_toolBars.isEmpty())
        m_inner->addToolBarBreak(Qt::TopToolBarArea);
    m_inner->addToolBar(Qt::TopToolBarArea, bar);
    m_toolBars.append(bar);
    // Restyles every bar, so the new one matches the current text-label setting.
    ApplyTextLabels();
    return bar;
}

void CTargetChildFrame::ApplyTextLabels() {
    // A nonzero setting puts text beside the icons; zero shows icons only.
    const bool labels = util::CAppIniFile::GetInstance().GetShowTextLabels() != 0;
    for (QToolBar* bar : m_toolBars)
        bar->setToolButtonStyle(labels ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

bool CTargetChildFrame::CanClose() {
    return CanCloseGrid();
}

bool CTargetChildFrame::CanCloseGrid() {
    CGridViewOps* grid = GridView();
    if (!grid)
        return true;
    // Cancel keeps the window open; Yes closes it only if writing the data succeeds; any other
    // answer closes it without saving.
    switch (grid->QueryClose()) {
        case QMessageBox::Cancel:
            return false;
        case QMessageBox::Yes:
            return grid->WriteData(false);
        default:
            return true;
    }
}

// Ends editing first so a cell still being edited counts as a change. An unmodified grid is left
// as it is; a modified one may be saved to a file before being read again, which drops the edits
// from the grid.
void CTargetChildFrame::RereadModifiedGrid() {
    CGridViewOps* grid = GridView();
    if (!grid)
        return;
    grid->EndEditing();
    if (!grid->IsModified())
        return;
    grid->AskSaveChangesToFile();
    grid->ReadData(true);
}

// kDataChanged and kStoreForExport reach the view unchanged, and its answer becomes this window's
// result. Returns false for anything else, so the caller can handle it.
bool CTargetChildFrame::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case msg::kDataChanged:
        case msg::kStoreForExport:
            message.setResult(platform::SendMessage(ActiveView(), message.message(),
                                                    message.wParam(), message.lParam()));
            return true;
        case msg::kTextLabelsChanged:
            ApplyTextLabels();
            message.setResult(0);
            return true;
        default:
            return false;
    }
}

// A refused CanClose ignores the event and the window stays open; so does a close the base class
// did not accept.
void CTargetChildFrame::closeEvent(QCloseEvent* event) {
    if (!CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The area has let the window go; it is deleted once no call chain of
    // its own is on the stack, not by the close itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    DisposeWindow(this);
    // Sent only for a close that went through; a nonzero answer from the owner is logged as
    // unexpected, but the close still stands.
    if (m_owner && platform::SendMessage(m_owner, msg::kChildFrameClosed,
                                         reinterpret_cast<platform::WPARAM>(this), 0) != 0)
        util::LogUnexpected();
}

// The base handler is called by name: a virtual call would land back in the subclass override,
// which calls this function again, without end.
bool CTargetChildFrame::OnRereadMessage(platform::WindowMessage& message) {
    if (message.message() == msg::kConfigurationReread) {
        RereadModifiedGrid();
        message.setResult(0);
        return true;
    }
    return CTargetChildFrame::OnWindowMessage(message);
}

bool CTargetAcoFrame::OnWindowMessage(platform::WindowMessage& message) {
    return OnRereadMessage(message);
}

bool CTargetPntGridFrame::OnWindowMessage(platform::WindowMessage& message) {
    return OnRereadMessage(message);
}

namespace {

// A wizard button: opens the controller window's wizard while connected.
void AddWizardButton(CTargetChildFrame& child, QToolBar* bar, int id,
                     void (CTargetFrame::*open)()) {
    // Does nothing when the bar or the button is missing. The connections use `child` as context,
    // and the timer is its child, so neither outlives the window the lambdas refer to by
    // reference.
    QAction* action = child.ToolBarAction(id);
    if (!bar || !action)
        return;
    QObject::connect(action, &QAction::triggered, &child, [&child, open] {
        if (CTargetFrame* owner = child.Owner())
            (owner->*open)();
    });
    auto update = [&child, action] {
        CTargetFrame* owner = child.Owner();
        // Enabled only while an owner exists and its document is connected; checked at once and
        // then each idle period.
        action->setEnabled(owner && owner->GetTargetDoc()->IsConnected());
    };
    update();
    // The view's own updates run on the owner's idle timer as well.
    auto* timer = new QTimer(&child);
    QObject::connect(timer, &QTimer::timeout, &child, update);
    timer->start(CommandTable::kIdlePeriodMs);
}

}  // namespace

bool CTargetHandFrame::CreateToolBar() {
    QToolBar* bar =
        AddToolBar(3200, WindowTreeCaption(caption::kHand),
                   {{button::kHandWizard, QT_TRANSLATE_NOOP("DataWindow", "Hand Wizard")}});
    AddWizardButton(*this, bar, button::kHandWizard, &CTargetFrame::OpenHandWizard);
    return true;
}

// Edit Point is enabled by the view; only the wizard button is wired here.
bool CTargetPalletFrame::CreateToolBar() {
    QToolBar* bar =
        AddToolBar(403, WindowTreeCaption(caption::kPallet),
                   {{view::kPalletEditPoint, QT_TRANSLATE_NOOP("DataWindow", "Edit Point")},
                    {button::kPalletWizard, QT_TRANSLATE_NOOP("DataWindow", "Pallet Wizard")}});
    AddWizardButton(*this, bar, button::kPalletWizard, &CTargetFrame::OpenPalletWizard);
    return true;
}

bool CTargetShiftFrame::CreateToolBar() {
    QToolBar* bar =
        AddToolBar(367, WindowTreeCaption(caption::kShift),
                   {{button::kShiftWizard, QT_TRANSLATE_NOOP("DataWindow", "Shift Wizard")}});
    AddWizardButton(*this, bar, button::kShiftWizard, &CTargetFrame::OpenShiftWizard);
    return true;
}

// Unlike OnRereadMessage, a reread or a reload always reads the grid again, even unmodified,
// offering to save first only when it was modified. Both messages answer 0 even when there is no
// grid.
bool CTargetPrmFrame::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case msg::kConfigurationReread:
        case msg::kConfigurationReloaded:
            if (CGridViewOps* grid = GridView()) {
                grid->EndEditing();
                if (grid->IsModified())
                    grid->AskSaveChangesToFile();
                grid->ReadData(true);
            }
            message.setResult(0);
            return true;
        case msg::kUnitColumnsChanged:
            if (CGridViewOps* grid = GridView())
                grid->UpdateUnitColumns(message.lParam());
            message.setResult(0);
            return true;
        default:
            return CTargetChildFrame::OnWindowMessage(message);
    }
}

// The {0, nullptr} entries split the buttons into groups with separators.
bool CTargetPntGridFrame::CreateToolBar() {
    AddToolBar(197, WindowTreeCaption(caption::kPoint),
               {{32871, QT_TRANSLATE_NOOP("DataWindow", "Teach(mm)")},
                {32870, QT_TRANSLATE_NOOP("DataWindow", "Teach(pls)")},
                {0, nullptr},
                {33015, QT_TRANSLATE_NOOP("DataWindow", "Gripper Teach(mm)")},
                {33016, QT_TRANSLATE_NOOP("DataWindow", "Gripper Teach(pls)")},
                {0, nullptr},
                {view::kFind, QT_TRANSLATE_NOOP("DataWindow", "Find")},
                {0, nullptr},
                {32967, QT_TRANSLATE_NOOP("DataWindow", "Trace")},
                {0, nullptr},
                {32981, QT_TRANSLATE_NOOP("DataWindow", "Name Check")}});
    return true;
}

// The point view setting is saved only once the grid has agreed to close, so a cancelled close
// records nothing.
bool CTargetPntGridFrame::CanClose() {
    if (!CanCloseGrid())
        return false;
    SavePointViewSetting();
    return true;
}

// Writes 1 or 0 under the point view key and hands the connection information back to the
// document; does nothing without a grid, an owner or connection information.
void CTargetPntGridFrame::SavePointViewSetting() {
    CGridViewOps* grid = GridView();
    CTargetFrame* owner = Owner();
    if (!grid || !owner)
        return;
    const auto document = owner->GetTargetDoc();
    auto info = document->GetConnectionInfo();
    if (!info)
        return;
    info->Set(viewkey::kPointViewShowOnlyPointInUse,
              QString::number(grid->ShowsOnlyPointsInUse() ? 1 : 0));
    document->SetConnectionInfo(info);
}

bool CTargetPgmEditFrame::CreateToolBar() {
    m_taskText = new QLabel(this);
    m_caretText = new QLabel(this);
    m_taskText->setMinimumWidth(100);
    m_caretText->setMinimumWidth(75);
    // The task label stretches across the status bar, while the caret label stays at its right.
    Inner()->statusBar()->addWidget(m_taskText, 1);
    Inner()->statusBar()->addPermanentWidget(m_caretText);
    SetTaskText(QString());
    SetCaretText(1, 1);

    // Kept for ShowSeqCmplButton, which adds and removes a button on this bar.
    m_mainBar = AddToolBar(139, QString(),
                           {{view::kFind, QT_TRANSLATE_NOOP("DataWindow", "Find")},
                            {32971, QT_TRANSLATE_NOOP("DataWindow", "Function Selector")},
                            {32886, QT_TRANSLATE_NOOP("DataWindow", "SyntaxCheck")},
                            {button::kSeqCmpl, QT_TRANSLATE_NOOP("DataWindow", "SEQ CMPL")}});
    AddToolBar(208, QString(),
               {{view::pgmcmd::kStart, QT_TRANSLATE_NOOP("DataWindow", "Start")},
                {view::pgmcmd::kStop, QT_TRANSLATE_NOOP("DataWindow", "Stop")},
                {view::pgmcmd::kStep, QT_TRANSLATE_NOOP("DataWindow", "Step")},
                {view::pgmcmd::kNext, QT_TRANSLATE_NOOP("DataWindow", "Next")},
                {view::pgmcmd::kSkip, QT_TRANSLATE_NOOP("DataWindow", "Skip")},
                {view::pgmcmd::kRunTo, QT_TRANSLATE_NOOP("DataWindow", "RunTo")},
                {view::pgmcmd::kReset, QT_TRANSLATE_NOOP("DataWindow", "Reset")},
                {0, nullptr},
                {view::pgmcmd::kBreakpoint, QT_TRANSLATE_NOOP("DataWindow", "Breakpoint")},
                {view::pgmcmd::kBookmark, QT_TRANSLATE_NOOP("DataWindow", "Bookmark")},
                {view::pgmcmd::kCommon, QT_TRANSLATE_NOOP("DataWindow", "Common")},
                {view::pgmcmd::kExecLine, QT_TRANSLATE_NOOP("DataWindow", "Exec Line")}});
    return true;
}

void CTargetPgmEditFrame::SetTaskText(const QString& ecd) {
    if (m_taskText)
        m_taskText->setText(tr("Task ECD: %1").arg(ecd));
}

void CTargetPgmEditFrame::SetCaretText(int line, int column) {
    if (m_caretText)
        m_caretText->setText(tr("Ln: %1, Col: %2").arg(line).arg(column));
}

// Mode 1 adds a disabled SEQ CMPL button at the end of the main bar if it is absent; any other
// mode removes and deletes it if present. Repeated calls change nothing: mode 1 twice adds one
// button.
void CTargetPgmEditFrame::ShowSeqCmplButton(int mode) {
    if (!m_mainBar)
        return;
    QAction* button = ToolBarAction(button::kSeqCmpl);
    if (mode == 1 && !button) {
        QAction* action = m_mainBar->addAction(tr("SEQ CMPL"));
        action->setData(button::kSeqCmpl);
        action->setEnabled(false);
    } else if (mode != 1 && button) {
        m_mainBar->removeAction(button);
        delete button;
    }
}

// A program editor closes only if it confirms discarding; any other view closes without a grid
// check.
bool CTargetPgmEditFrame::CanClose() {
    auto* editor = dynamic_cast<CEditViewOps*>(ActiveView());
    return !editor || editor->ConfirmDiscard();
}

// `kind` matches through inheritance, so subclasses count; disposed windows are skipped. With
// `stopRule`, the first refused close or nonzero answer returns false and the windows after it get
// nothing: of three windows, if the second answers 1, the third is never sent the message.
// Otherwise the result is true.
bool BroadcastToChildFrames(QMdiArea& area, const QMetaObject& kind, std::uint32_t message,
                            platform::WPARAM wParam, platform::LPARAM lParam, bool stopRule) {
    // Windows closed on the way leave the list: walk a guarded copy.
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder))
        children.append(child);
    for (const QPointer<QMdiSubWindow>& child : children) {
        if (!child || IsDisposed(child) || !child->metaObject()->inherits(&kind))
            continue;
        if (message == kCloseRequest) {
            const bool closed = child->close();
            if (stopRule && !closed)
                return false;
            continue;
        }
        const platform::LRESULT answer = platform::SendMessage(child, message, wParam, lParam);
        if (stopRule && answer != 0)
            return false;
    }
    return true;
}

}  // namespace gui::common::frame
