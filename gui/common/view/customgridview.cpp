/*
 * Builds the base grid view: a GridTable showing a CCustomGridCtrl fills the view, with undo, redo
 * and clipboard shortcuts, a context menu, printing and the questions asked before changed data is
 * discarded or saved. The document comes from the controller window found as an IFDataHost port
 * among the parents, else from the one set with SetDocument. RunTableRead is the common path for
 * reading a table: it refuses while busy, asks to discard changes unless forced, runs the read
 * under a wait scope, then checks through QPointer that the view survived before it reports a
 * failure. A process-wide closing query keeps reads silent once the application is closing.
 */
#include "gui/common/view/customgridview.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gridprinter.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/print/printsetup.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/view/printdirect.h"
#include "platform/waitcursor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace gui::common::view {

namespace {

// A function-local static, built on first use; while it is empty, IsApplicationClosing answers
// false.
std::function<bool()>& ClosingQuery() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

void CCustomGridView::SetApplicationClosingQuery(std::function<bool()> query) {
    ClosingQuery() = std::move(query);
}

bool CCustomGridView::IsApplicationClosing() {
    return ClosingQuery() && ClosingQuery()();
}

void CCustomGridView::CloseDataWindow() {
    // The nearest QMdiSubWindow ancestor is closed; without one, the top-level window.
    QWidget* target = window();
    for (QObject* object = parent(); object; object = object->parent()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(object)) {
            target = child;
            break;
        }
    }
    // Queued, so the close runs after the current call has returned rather than while the caller
    // still uses the view.
    QMetaObject::invokeMethod(target, &QWidget::close, Qt::QueuedConnection);
}

bool CCustomGridView::RunTableRead(bool force, const QString& caption,
                                   const std::function<rc::Result(core::IFTargetDoc&)>& read) {
    if (IsBusy())
        return false;
    platform::WaitCursor cursor;
    // The view and its owner may be deleted while the read waits, so both are tracked with
    // QPointer and checked afterwards.
    const QPointer<CCustomGridView> self(this);
    const QPointer<QWidget> owner(OwnerWindow());
    rc::Result result = rc::kOk;
    bool cancelled = false;
    {
        // Marks the view busy for the block; the early returns inside it leave through the same
        // scope.
        BusyScope busy(*this);
        if (!force && !ConfirmDiscard())
            return false;
        const std::shared_ptr<core::IFTargetDoc> document = Document();
        if (!document)
            return false;
        // Held only for the read, so the wait is gone before any message is shown.
        CommandWaitScope wait(owner, document, tr("Please wait..."), caption);
        // The table a window opens with waits for a read still running
        // (the window may open from within its wait) instead of being
        // refused as busy and closing again.
        if (force)
            wait.BeginFirstRead();
        result = read(*document);
        // Read inside the block, because the wait scope is destroyed at its end.
        cancelled = wait.Cancelled();
    }
    // A deleted view, or a closing application, ends with false and no message.
    if (!self || IsApplicationClosing())
        return false;
    if (result == rc::kOk)
        return true;
    // A cancelled read shows no message, but a forced one still closes its window.
    if (!cancelled)
        ShowResultMessage(owner, result, QString());
    // A table that cannot be read at opening closes its window.
    if (force && self)
        CloseDataWindow();
    return false;
}

CCustomGridView::CCustomGridView(grid::CCustomGridCtrl* grid, QWidget* parent)
    : MessageWindow(parent), m_grid(grid), m_table(new grid::GridTable(this)) {
    // Reparented so the grid is deleted with the view; the table only shows it.
    m_grid->setParent(this);
    m_table->SetGrid(m_grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // Focus given to the view goes to the table, so the shortcuts below, which need focus inside
    // the view, work at once.
    setFocusProxy(m_table);
    AddShortcuts();
}

void CCustomGridView::AddShortcuts() {
    // The history and clipboard keys work wherever the view has the focus.
    const auto add = [this](QKeySequence::StandardKey key, auto handler) {
        auto* action = new QAction(this);
        // Starts from the platform's bindings for the key.
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        // Ctrl+Y redoes on every platform, as users of the tables expect.
        if (key == QKeySequence::Redo && !keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
            keys << QKeySequence(Qt::CTRL | Qt::Key_Y);
        action->setShortcuts(keys);
        // Limited to the view and its children, so several grid windows open at once do not take
        // each other's keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    add(QKeySequence::Undo, [this] {
        // Ignored while busy or while a cell is being edited, so the editor handles its own undo.
        if (!m_busy && !m_table->IsEditing())
            m_grid->Undo();
    });
    add(QKeySequence::Redo, [this] {
        if (!m_busy && !m_table->IsEditing())
            m_grid->Redo();
    });
    add(QKeySequence::Cut, [this] {
        // The shortcut fires regardless of menu state, so the enablement is tested again here.
        if (IsCutCopyEnabled())
            OnEditCut();
    });
    add(QKeySequence::Copy, [this] {
        if (IsCutCopyEnabled())
            OnEditCopy();
    });
    add(QKeySequence::Paste, [this] {
        if (IsPasteEnabled())
            OnEditPaste();
    });
    // Ctrl+P is the controller window's: it prints the active data window.
}

CCustomGridView::~CCustomGridView() = default;

frame::IFDataHost* CCustomGridView::ControllerWindow() const {
    // Searched from the parent, so a view without a controller window gets null.
    return frame::FindPort<frame::IFDataHost>(parent());
}

std::shared_ptr<core::IFTargetDoc> CCustomGridView::Document() const {
    // The controller's document takes precedence over the one set with SetDocument.
    if (frame::IFDataHost* window = ControllerWindow())
        return window->GetTargetDoc();
    return m_document;
}

void CCustomGridView::SetDocument(std::shared_ptr<core::IFTargetDoc> document) {
    m_document = std::move(document);
}

QWidget* CCustomGridView::OwnerWindow() {
    // Falls back to the view itself when there is no controller or it has no window.
    if (QWidget* window = frame::WindowOf(ControllerWindow()))
        return window;
    return this;
}

QString CCustomGridView::Subject() const {
    QString name;
    if (const auto document = Document()) {
        if (const auto info = document->GetConnectionInfo())
            name = info->Get(core::conninfo::kName);
    }
    // Example: connection name "Line1" and window title "Positions" give "Line1 - Positions";
    // without a name the result is " - Positions".
    return QStringLiteral("%1 - %2").arg(name, DataWindowTitle());
}

QString CCustomGridView::DataWindowTitle() const {
    QString caption = windowTitle();
    // The view's own title wins; otherwise the walk goes on past subwindows with empty titles
    // until one has a title.
    for (QObject* object = parent(); object && caption.isEmpty(); object = object->parent()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(object))
            caption = child->windowTitle();
    }
    return caption;
}

void CCustomGridView::OnInitialUpdate() {
    SetPrintTitle(Subject());
}

void CCustomGridView::SetPrintTitle(const QString& title) {
    m_grid->SetPrintTitle(title);
}

bool CCustomGridView::CanExecute() const {
    // An empty grid or a busy view disables the clipboard commands.
    return !m_busy && m_grid->rowCount() > 0;
}

void CCustomGridView::EndEditing() {
    // Commits the cell editor first, so IsModified sees what was typed and the selection is
    // checked afterwards.
    m_table->EndEditItem();
    m_grid->ValidateSelection();
}

bool CCustomGridView::IsModified() const {
    return m_grid->IsModified();
}

bool CCustomGridView::ConfirmDiscard() {
    EndEditing();
    if (!IsModified())
        return true;
    // Cancel is the default, so only an explicit Ok discards.
    return Ui().ShowMessage(
               this, tr("Data has been changed.\nChanges will be discarded but Are you sure?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Cancel,
               QString()) == QMessageBox::Ok;
}

QMessageBox::StandardButton CCustomGridView::AskSaveBeforeClose() {
    EndEditing();
    // No when nothing changed, so the caller goes on without saving or asking.
    if (!IsModified())
        return QMessageBox::No;
    // Several windows may ask in turn (at exit): each names its controller
    // and table.
    return Ui().ShowMessage(
        this,
        Subject() + QStringLiteral("\n\n") +
            tr("Data has been changed.\nWould you like to save the changes before closing?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
        QMessageBox::No, AppCaption());
}

void CCustomGridView::AskSaveChangesToFile() {
    frame::IFDataHost* window = ControllerWindow();
    // Asks at most once per controller: nothing is asked without one or once AskedBeforeRead is
    // set.
    if (!window || window->AskedBeforeRead())
        return;
    // The controller may go while the box is open, so every use after it goes through this guard.
    const frame::PortPointer<frame::IFDataHost> guard(window);
    const auto answer = Ui().ShowMessage(
        this,
        tr("Data has been changed.\nSave to a file before get the controller data?\n"
           "If selected [No], the changed data discard."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes, AppCaption());
    if (answer == QMessageBox::Yes && guard)
        guard->ExportAllData();
    // Set whatever the answer, so the question is not repeated.
    if (guard)
        guard->AskedBeforeRead() = 1;
}

bool CCustomGridView::IsCutCopyEnabled() const {
    return m_table->IsCopyEnabled() && CanExecute();
}

bool CCustomGridView::IsPasteEnabled() const {
    return m_table->IsPasteEnabled() && CanExecute();
}

void CCustomGridView::OnEditCut() {
    RunClipboard(Clip::kCut);
}

void CCustomGridView::OnEditCopy() {
    RunClipboard(Clip::kCopy);
}

void CCustomGridView::OnEditPaste() {
    RunClipboard(Clip::kPaste);
}

void CCustomGridView::OnEditClear() {
    RunClipboard(Clip::kClear);
}

void CCustomGridView::RunClipboard(Clip operation) {
    // Only cut and copy refuse several ranges; paste and clear accept them.
    if ((operation == Clip::kCut || operation == Clip::kCopy) &&
        m_table->SelectedRanges().size() > 1) {
        Message(this, tr("This command can't be used on multiple selection."), QMessageBox::Ok,
                QMessageBox::Warning);
        return;
    }
    // The wait scope is held through the switch, while the table operation runs.
    CommandWaitScope wait(OwnerWindow(), Document(), tr("Please wait..."), QString(), false);
    switch (operation) {
        case Clip::kCut:
            m_table->Cut();
            break;
        case Clip::kCopy:
            m_table->Copy();
            break;
        case Clip::kPaste:
            m_table->Paste();
            break;
        case Clip::kClear:
            m_table->Clear();
            break;
    }
}

// A grid of one row has nothing worth printing.
bool CCustomGridView::IsPrintEnabled() const {
    return m_grid->rowCount() >= 2;
}

bool CCustomGridView::PrintTo(QPagedPaintDevice& device) const {
    std::vector<int> widths;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        widths.push_back(m_table->isColumnHidden(column) ? 0 : m_table->columnWidth(column));
    // Font, header width and row height are taken from the table, so the printout follows the
    // on-screen sizes.
    const grid::GridPrinter printer(*m_grid, m_table->font(), std::move(widths),
                                    m_table->verticalHeader()->width(),
                                    m_table->verticalHeader()->defaultSectionSize());
    return printer.Print(device);
}

void CCustomGridView::OnFilePrint() {
    if (!IsPrintEnabled())
        return;
    EndEditing();
    QPrinter printer(QPrinter::HighResolution);
    // The kept setup is applied before the dialog opens, and is kept again only after the user
    // accepts.
    print::CPrintSetup::Apply(printer);
    GuardedDialog<QPrintDialog> dialog(&printer, this);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    print::CPrintSetup::Keep(printer);
    PrintTo(printer);
}

void CCustomGridView::OnFilePrintDirect() {
    if (!IsPrintEnabled())
        return;
    EndEditing();
    QPrinter printer(QPrinter::HighResolution);
    print::CPrintSetup::Apply(printer);
    // Prints with the kept setup and no dialog.
    SetUpDirectPrinter(printer);
    PrintTo(printer);
}

void CCustomGridView::OnFilePrintPreview() {
    if (!IsPrintEnabled())
        return;
    EndEditing();
    QPrinter printer(QPrinter::HighResolution);
    print::CPrintSetup::Apply(printer);
    GuardedDialog<QPrintPreviewDialog> preview(&printer, this);
    // The preview asks for a repaint through this signal each time it redraws, and each repaint
    // prints the grid again.
    connect(preview.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintTo(*target); });
    preview.Exec();
}

bool CCustomGridView::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        // Both handled messages reply 0, whatever the read or write gives.
        case frame::msg::kDataChanged:
            ReadTable(true);
            message.setResult(0);
            return true;
        case frame::msg::kStoreForExport:
            WriteData(true);
            message.setResult(0);
            return true;
        default:
            return false;
    }
}

void CCustomGridView::contextMenuEvent(QContextMenuEvent* event) {
    // A keyboard request, no current row or a click outside the table is ignored and passes to the
    // parent.
    if (event->reason() == QContextMenuEvent::Keyboard || m_table->CurrentRow() < 0 ||
        !m_table->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    // Without a parent: the window may go while the menu is open.
    QMenu menu;
    QAction* cut = menu.addAction(tr("Cu&t"), this, &CCustomGridView::OnEditCut);
    QAction* copy = menu.addAction(tr("&Copy"), this, &CCustomGridView::OnEditCopy);
    QAction* paste = menu.addAction(tr("&Paste"), this, &CCustomGridView::OnEditPaste);
    // Enablement is worked out each time the menu opens, from the current selection and busy
    // state.
    cut->setEnabled(IsCutCopyEnabled());
    copy->setEnabled(IsCutCopyEnabled());
    paste->setEnabled(IsPasteEnabled());
    menu.exec(event->globalPos());
}

}  // namespace gui::common::view
