/*
 * Wraps a program edit control in a view that fills it, routes the editor's context menu and the
 * view's keys through a command table, and mirrors those commands onto the buttons of the program
 * window's tool bars. A monitor timer runs from construction to destruction; each tick updates the
 * task state and every command's state, which the wired tool bar buttons follow through their
 * changed connections. OnInitialUpdate configures the editor from the colouring set and the stored
 * options and wires the tool bars, so it has to run once the view sits inside its program window.
 * Printing builds a printer from the editor with the shared print setup, and the Edit menu
 * handlers either ask the editor directly or mirror a command from the table.
 */
#include "gui/common/view/pgmeditview.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/programdialogs.h"
#include "gui/common/edit/pgmprinter.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/print/printsetup.h"
#include "gui/common/uiservices.h"
#include "gui/common/view/pgmwordtables.h"
#include "gui/common/view/printdirect.h"
#include "util/appinifile.h"
#include "util/logmng.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimerEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace gui::common::view {

CPgmEditView::CPgmEditView(frame::IFDataHost* window, const QString& title, QWidget* parent)
    : CCustomEditView(parent),
      m_programName(title),
      m_window(window),
      m_edit(new edit::CQvnPgmEditCtrl(this, this)),
      m_commands(new CommandTable(this)) {
    // Zero margins let the editor fill the view, and the focus proxy passes focus given to the
    // view on to the editor.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    m_edit->SetToolTips(true);
    m_edit->SetEditorFont(util::CAppIniFile::GetInstance().GetOptions().fontSize);
    // Each caret move updates the line and column text of the program window.
    connect(m_edit, &QsciScintilla::cursorPositionChanged, this, [this] { ShowCaret(); });
    // The editor's right button opens the view's menu, not the control's own.
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContextMenu(m_edit->viewport()->mapToGlobal(at)); });
    CreateCommands();
    StartMonitorTimer();
}

CPgmEditView::~CPgmEditView() {
    StopMonitorTimer();
}

// Walks up the parent chain to the nearest program window; outside one it returns null, and
// ShowCaret and WireToolBar then do nothing.
frame::CTargetPgmEditFrame* CPgmEditView::ProgramWindow() const {
    for (QObject* object = parent(); object; object = object->parent()) {
        if (auto* window = qobject_cast<frame::CTargetPgmEditFrame*>(object))
            return window;
    }
    return nullptr;
}

std::shared_ptr<core::IFTargetDoc> CPgmEditView::TargetDoc() const {
    // The document comes through the data host given at construction; without a host there is
    // none.
    return m_window ? m_window->GetTargetDoc() : nullptr;
}

bool CPgmEditView::IsFileController() const {
    const auto document = TargetDoc();
    return document && document->ConnectionKind() == core::kConnectionFile;
}

void CPgmEditView::CreateCommands() {
    CommandTable& table = *m_commands;
    // Turns a predicate into an updater that enables the action by the predicate's current answer
    // whenever the table refreshes it.
    const auto enabledIf = [](auto rule) {
        return [rule](QAction& action) { action.setEnabled(rule()); };
    };
    const auto breakpoints = enabledIf([this] { return AreBreakpointsEnabled(); });
    const auto bookmarks = enabledIf([this] { return AreBookmarksEnabled(); });
    // Both ids run the same handler under the same rule, so a button or menu item carrying either
    // id toggles the breakpoint.
    for (int id : {pgmcmd::kToggleBreakpoint, pgmcmd::kBreakpoint})
        table.Add(
            id, tr("Toggle Breakpoint\tF9"), [this] { OnToggleBreakpoint(); }, breakpoints);
    table.Add(
        pgmcmd::kRemoveAllBreakpoints, tr("Remove All Breakpoints"),
        [this] { OnRemoveAllBreakpoints(); }, breakpoints);
    for (int id : {pgmcmd::kToggleBookmark, pgmcmd::kBookmark})
        table.Add(
            id, tr("Toggle Bookmark\tCtrl+F2"), [this] { m_edit->ToggleBookmark(); }, bookmarks);
    table.Add(
        pgmcmd::kNextBookmark, tr("Next Bookmark\tF2"), [this] { m_edit->NextBookmark(); },
        bookmarks);
    table.Add(
        pgmcmd::kPreviousBookmark, tr("Previous Bookmark\tShift+F2"),
        [this] { m_edit->PreviousBookmark(); }, bookmarks);
    table.Add(pgmcmd::kGoToLine, tr("Go to line..."), [this] { OnGoToLine(); });
    table.Add(kSaveCommand, tr("Save"), [this] { Save(); });
    // The keys work wherever the view has the focus.
    const std::pair<int, QKeySequence> keys[] = {
        {pgmcmd::kToggleBreakpoint, QKeySequence(Qt::Key_F9)},
        {pgmcmd::kToggleBookmark, QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {pgmcmd::kNextBookmark, QKeySequence(Qt::Key_F2)},
        {pgmcmd::kPreviousBookmark, QKeySequence(Qt::SHIFT | Qt::Key_F2)},
    };
    for (const auto& [id, key] : keys) {
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(key);
        shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // id is copied into the capture because C++17 lambdas cannot capture a structured binding
        // directly; each key then runs the table's command for that id.
        connect(shortcut, &QAction::triggered, this, [this, id = id] { m_commands->Execute(id); });
        addAction(shortcut);
    }
    auto* selectAll = new QAction(this);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut sits on the view but with its children in context, so Ctrl+A selects the
    // editor's text while the editor has the focus.
    connect(selectAll, &QAction::triggered, m_edit, [this] { m_edit->selectAll(); });
    addAction(selectAll);
    // Ctrl+O and Ctrl+N do nothing while the editor has the focus.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::Key_N)}) {
        // These actions have no handler, so their keys are taken here and run nothing.
        auto* swallow = new QAction(this);
        swallow->setShortcut(key);
        swallow->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(swallow);
    }
}

void CPgmEditView::WireToolBar() {
    frame::CTargetPgmEditFrame* window = ProgramWindow();
    if (!window)
        return;
    static constexpr char kWired[] = "programViewWired";
    for (QToolBar* bar : window->ToolBars()) {
        for (QAction* button : bar->actions()) {
            const int id = button->data().toInt();
            QAction* command = m_commands->Action(id);
            // Separators, buttons with no matching command and buttons already marked are skipped;
            // the mark keeps a second call from connecting the same button twice.
            if (button->isSeparator() || !command || button->property(kWired).toBool())
                continue;
            button->setProperty(kWired, true);
            button->setCheckable(command->isCheckable());
            // The button mirrors the command's enabled and checked state now and on every change;
            // the QPointer makes a late change do nothing once the button is gone.
            const auto follow = [button = QPointer<QAction>(button), command] {
                if (!button)
                    return;
                button->setEnabled(command->isEnabled());
                button->setChecked(command->isChecked());
            };
            follow();
            connect(command, &QAction::changed, button, follow);
            // After a click every command is refreshed at once, since the command may change the
            // state of others.
            connect(button, &QAction::triggered, this, [this, id] {
                m_commands->Execute(id);
                m_commands->UpdateAll();
            });
        }
    }
}

void CPgmEditView::OnInitialUpdate() {
    if (!m_edit) {
        // Configuration needs the editor; without one this is logged and skipped.
        util::LogUnexpected();
        return;
    }
    m_edit->LoadEditXMLSettings(m_colouringSet);
    m_edit->SetLineNumbersMargin(kLineNumberMargin);
    // The colouring sets hold no outline rules: no fold margin, which could
    // never show anything.
    m_edit->setFolding(QsciScintilla::NoFoldStyle);
    m_edit->SetIntelliSense(true);
    m_edit->SetMarginBreakpoints(true);
    ApplyEditorOptions();
    WireToolBar();
    // Shows the starting caret position in the window before any cursor move.
    ShowCaret();
}

void CPgmEditView::ApplyEditorOptions() {
    const util::CAppIniFile::Options& options = util::CAppIniFile::GetInstance().GetOptions();
    m_edit->SetEditorFont(options.fontSize);
    m_edit->SetTabSize(options.tabSize);
    // The stored options are integers; any non-zero value turns the feature on.
    m_edit->SetAutoIndentOption(options.autoIndent != 0);
    m_edit->SetAutoBlockEndInsertion(options.autoBlockEndInsertion != 0);
    m_edit->SetCompleteWord(options.completeWord != 0);
    m_edit->SetSyntaxTipOption(options.syntaxTip != 0);
    m_edit->SetVariableTooltip(options.variableTooltip != 0);
}

bool CPgmEditView::IsModified() const {
    // Breakpoints that no longer match the text count as a change even when the text is unchanged.
    return m_edit->IsTextModified() || m_edit->IsBreakpointsStale();
}

bool CPgmEditView::ConfirmDiscard() {
    // Nothing changed means nothing to lose, so there is no question; otherwise Cancel is the
    // default answer.
    if (!IsModified())
        return true;
    return Ui().ShowMessage(
               this, tr("Data has been changed.\nChanges will be discarded but Are you sure?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Cancel,
               QString()) == QMessageBox::Ok;
}

void CPgmEditView::ClearMarkers() {
    m_edit->ClearBreakpointMarkers();
    m_edit->ClearBookmarks();
    // -1 is passed as the execution line alongside clearing the breakpoint markers and bookmarks.
    m_edit->SetExecutionLine(-1);
}

void CPgmEditView::StartMonitorTimer() {
    // 0 stands for no timer, which is also what startTimer returns on failure, so a second start
    // never adds a second timer.
    if (m_monitorTimer == 0)
        m_monitorTimer = startTimer(kMonitorTimerMs);
}

void CPgmEditView::StopMonitorTimer() {
    if (m_monitorTimer != 0)
        killTimer(m_monitorTimer);
    // Reset even when no timer ran, so a later start works again.
    m_monitorTimer = 0;
}

void CPgmEditView::timerEvent(QTimerEvent* event) {
    // Timers other than the monitor go to the base class.
    if (event->timerId() != m_monitorTimer) {
        CCustomEditView::timerEvent(event);
        return;
    }
    UpdateTaskState();
    m_commands->UpdateAll();
}

void CPgmEditView::LoadSyntaxTips() {
    const SyntaxTips tables = ParseSyntaxTips(LoadWordTable(kSyntaxTipTable));
    // Cleared first, so loading again replaces the tips instead of adding to them.
    m_edit->ClearSyntaxTips();
    for (auto it = tables.tips.cbegin(); it != tables.tips.cend(); ++it)
        m_edit->AddSyntaxTip(it.key(), it.value());
}

void CPgmEditView::LoadCompletionWords() {
    m_edit->SetCompletionEntries(ParseCompletionWords(LoadWordTable(kCompletionWordTable)));
}

void CPgmEditView::GoToLine(int line) {
    m_edit->GoToLine(std::max(line, 1) - 1);
    m_edit->setFocus();
}

void CPgmEditView::InsertText(const QString& text) {
    edit::CQvnPgmEditCtrl* edit = m_edit;
    if (edit->isReadOnly()) {
        // The box belongs to the data window when there is a host, otherwise to the view.
        Ui().ShowMessage(m_window ? frame::WindowOf(m_window.get()) : this,
                         tr("Cannot insert it, because editing is prohibited."), QMessageBox::Ok,
                         QMessageBox::Critical, QMessageBox::NoButton, AppCaption());
        return;
    }
    const int caret = edit->CaretOffset();
    // An empty range at the caret turns the replace into an insert, e.g. caret 10 replaces [10,10)
    // with the text.
    edit->ReplaceRange(caret, caret, text);
    edit->setFocus();
}

void CPgmEditView::ShowCaret() {
    int line = 0;
    int column = 0;
    m_edit->getCursorPosition(&line, &column);
    if (frame::CTargetPgmEditFrame* window = ProgramWindow())
        window->SetCaretText(line + 1, column + 1);
}

void CPgmEditView::OnToggleBreakpoint() {
    m_edit->ToggleBreakpoint();
}

void CPgmEditView::OnRemoveAllBreakpoints() {
    // All breakpoints go only on Yes; No or closing the box keeps them.
    if (Ui().ShowMessage(this, tr("Are you sure you want to delete?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                         QMessageBox::NoButton, AppCaption()) == QMessageBox::Yes)
        m_edit->RemoveAllBreakpoints();
}

void CPgmEditView::OnGoToLine() {
    GuardedDialog<dlg::CGotoLineDlg> dialog(this, 1);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    // The dialog's line counts from 1, the editor's from 0.
    m_edit->GoToLine(dialog->Line() - 1);
    m_edit->setFocus();
}

void CPgmEditView::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->globalPos());
}

void CPgmEditView::ShowContextMenu(const QPoint& at) {
    // Without a parent: the window may go while the menu is open.
    QMenu menu;
    // The states are refreshed before the table's actions are put in the menu, so the menu opens
    // with current enabled states.
    m_commands->UpdateAll();
    for (int id :
         {pgmcmd::kToggleBreakpoint, pgmcmd::kRemoveAllBreakpoints, 0, pgmcmd::kToggleBookmark,
          pgmcmd::kNextBookmark, pgmcmd::kPreviousBookmark, 0, pgmcmd::kGoToLine}) {
        // 0 in the list marks a separator, not a command.
        if (id == 0)
            menu.addSeparator();
        else
            menu.addAction(m_commands->Action(id));
    }
    menu.exec(at);
}

// ---- printing

void CPgmEditView::OnFilePrint() {
    std::unique_ptr<edit::PgmPrinter> printer = m_edit->CreatePrinter(QPrinter::HighResolution);
    // The shared setup is applied before the dialog so that it shows the stored choices; Keep
    // stores the new ones only when the dialog is accepted.
    print::CPrintSetup::Apply(*printer);
    GuardedDialog<QPrintDialog> dialog(printer.get(), this);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    print::CPrintSetup::Keep(*printer);
    m_edit->Print(*printer);
}

void CPgmEditView::PrintDirect() {
    std::unique_ptr<edit::PgmPrinter> printer = m_edit->CreatePrinter(QPrinter::HighResolution);
    print::CPrintSetup::Apply(*printer);
    // No dialog here: the stored setup plus the direct-print settings decide the output.
    SetUpDirectPrinter(*printer);
    m_edit->Print(*printer);
}

void CPgmEditView::OnFilePrintPreview() {
    std::unique_ptr<edit::PgmPrinter> printer = m_edit->CreatePrinter(QPrinter::HighResolution);
    print::CPrintSetup::Apply(*printer);
    GuardedDialog<QPrintPreviewDialog> preview(printer.get(), this);
    // Each repaint the preview asks for prints the editor's text again into the printer made
    // above.
    connect(preview.get(), &QPrintPreviewDialog::paintRequested, this,
            [this, &printer](QPrinter*) { m_edit->Print(*printer); });
    preview.Exec();
}

// ---- the Edit menu

void CPgmEditView::UpdateLike(int id, QAction& action) {
    // A key struck right after an edit comes before the next idle update.
    m_commands->Refresh(id);
    // The table's command is brought up to date first; an id the table does not hold leaves the
    // menu item disabled.
    const QAction* command = m_commands->Action(id);
    action.setEnabled(command && command->isEnabled());
}
void CPgmEditView::OnUpdateReload(QAction& action) {
    UpdateLike(pgmcmd::kReload, action);
}
void CPgmEditView::OnReload() {
    m_commands->Execute(pgmcmd::kReload);
}
void CPgmEditView::OnUpdateSave(QAction& action) {
    UpdateLike(pgmcmd::kSave, action);
}
void CPgmEditView::OnSave() {
    m_commands->Execute(pgmcmd::kSave);
}

void CPgmEditView::OnUpdateUndo(QAction& action) {
    // Undo, Redo, Cut and Paste change the text, so a read-only editor disables them, while Copy
    // stays available there.
    action.setEnabled(!m_edit->isReadOnly() && m_edit->isUndoAvailable());
}
void CPgmEditView::OnUndo() {
    m_edit->undo();
}
void CPgmEditView::OnUpdateRedo(QAction& action) {
    action.setEnabled(!m_edit->isReadOnly() && m_edit->isRedoAvailable());
}
void CPgmEditView::OnRedo() {
    m_edit->redo();
}
void CPgmEditView::OnUpdateCut(QAction& action) {
    action.setEnabled(!m_edit->isReadOnly() && m_edit->hasSelectedText());
}
void CPgmEditView::OnCut() {
    m_edit->cut();
}
void CPgmEditView::OnUpdateCopy(QAction& action) {
    action.setEnabled(m_edit->hasSelectedText());
}
void CPgmEditView::OnCopy() {
    m_edit->copy();
}
void CPgmEditView::OnUpdatePaste(QAction& action) {
    action.setEnabled(!m_edit->isReadOnly());
}
void CPgmEditView::OnPaste() {
    m_edit->paste();
}
void CPgmEditView::OnUpdateFind(QAction& action) {
    // Find follows the table's command with the shared find id, so the menu item and the tool bar
    // button agree.
    UpdateLike(kFind, action);
}
void CPgmEditView::OnFind() {
    m_commands->Execute(kFind);
}

}  // namespace gui::common::view
