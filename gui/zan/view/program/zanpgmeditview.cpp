/*
 * Implements the program edit view's open, read, write and close paths, with the lookups they rely
 * on. Ports of the controller window (panes, data services, task errors) are fetched through
 * PortOf on each use, so a window that is gone yields null. Reading fills the data manager's store
 * through controller commands run under a wait dialog, then copies the stored text into the
 * editor. Writing normalises the editor text, sends it with WriteData, rereads the directory and
 * resends breakpoints. Since a command may pump messages, a QPointer to the view is checked after
 * each one and the function returns at once if the view died.
 */
#include "gui/zan/view/program/zanpgmeditview.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/resultmessage.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/view/program/pgmtext.h"
#include "util/appinifile.h"
#include "util/codec.h"
#include "util/logmng.h"

#include <QAction>
#include <QDockWidget>
#include <QMdiArea>
#include <QTimer>

namespace gui::zan::view {

namespace cmd = common::view::pgmcmd;

namespace {

constexpr std::uint32_t kEraseCommand = core::cmdid::kEraseProgram;
constexpr int kMaxDirectoryEntries = 100;

bool ReplaceEmptyLines() {
    return util::CAppIniFile::GetInstance().GetReplaceEmptyLines() == 1;
}

}  // namespace

CZanPgmEditView::CZanPgmEditView(common::frame::IFDataHost* window, const QString& title,
                                 QWidget* parent)
    : CPgmEditView(window, title, parent) {
    m_colouringSet = 372;
    CreateZanCommands();
}

CZanPgmEditView::~CZanPgmEditView() = default;

common::frame::IFWindowPanes* CZanPgmEditView::WindowPanes() const {
    return common::frame::PortOf<common::frame::IFWindowPanes>(ControllerWindow());
}

frame::IFZanDataServices* CZanPgmEditView::ZanData() const {
    return common::frame::PortOf<frame::IFZanDataServices>(ControllerWindow());
}

pane::IFTaskErrorHost* CZanPgmEditView::TaskErrors() const {
    return common::frame::PortOf<pane::IFTaskErrorHost>(ControllerWindow());
}

common::edit::IFBreakpointPane* CZanPgmEditView::BreakpointPane() const {
    common::frame::IFWindowPanes* panes = WindowPanes();
    // The dock in the breakpoint slot is returned only when it is the zan breakpoint pane; any
    // other widget there gives null.
    return panes ? dynamic_cast<pane::CZanBreakpointPane*>(
                       panes->PaneOf(common::frame::IFWindowPanes::kBreakpointPane))
                 : nullptr;
}

bool CZanPgmEditView::IsOnlineController() const {
    const auto document = TargetDoc();
    // Only serial and Ethernet connections count as online; any other connection kind, or no
    // document, gives false.
    return document && (document->ConnectionKind() == core::kConnectionSerial ||
                        document->ConnectionKind() == core::kConnectionEthernet);
}

QWidget* CZanPgmEditView::MessageOwner() {
    // Messages are owned by the controller window while it exists, else by the view itself.
    if (QWidget* window = common::frame::WindowOf(ControllerWindow()))
        return window;
    return this;
}

rc::Result CZanPgmEditView::ReadStoredProgram(const QString& name, bool* cancelled) {
    const QPointer<QWidget> owner = MessageOwner();
    common::CommandWaitScope wait(owner, TargetDoc(), tr("Please wait..."), QString());
    const rc::Result result =
        common::RunWindowCommand(*this, TargetDoc(), core::cmdid::kReadProgram, {{"name", name}},
                                 common::Silently())
            .result;
    *cancelled = wait.Cancelled();
    wait.Close();
    if (result != rc::kOk && !*cancelled)
        common::ShowResultMessage(owner, result);
    return *cancelled ? rc::kError : result;
}

bool CZanPgmEditView::FindStoredProgram(const QString& name, core::CPgm* program) const {
    const auto document = TargetDoc();
    if (!document)
        return false;
    core::CPgms programs;
    document->DataManager()->GetPgms(programs);
    for (const auto& [number, stored] : programs) {
        // Stored names may carry padding, so they are trimmed before the exact comparison; the
        // first match in store order wins.
        if (stored.name.trimmed() == name) {
            *program = stored;
            return true;
        }
    }
    return false;
}

QList<common::frame::CTargetChildFrame*> CZanPgmEditView::OpenDataWindows() const {
    QList<common::frame::CTargetChildFrame*> frames;
    common::frame::IFDataHost* window = ControllerWindow();
    if (!window)
        return frames;
    // The active window first, then the others in window order.
    QList<QMdiSubWindow*> windows = window->MdiArea().subWindowList();
    if (QMdiSubWindow* active = window->MdiArea().activeSubWindow()) {
        const qsizetype at = windows.indexOf(active);
        // Rotates the list so the active window leads and the others keep their order after it; at
        // index 0 or when not found nothing changes.
        if (at > 0)
            windows = windows.mid(at) + windows.mid(0, at);
    }
    for (QMdiSubWindow* child : windows) {
        if (auto* data = qobject_cast<common::frame::CTargetChildFrame*>(child))
            frames.append(data);
    }
    return frames;
}

CZanPgmEditView* CZanPgmEditView::FindOpenView(const QString& name) const {
    for (common::frame::CTargetChildFrame* child : OpenDataWindows()) {
        auto* program = qobject_cast<common::frame::CTargetPgmEditFrame*>(child);
        // A frame counts only when its active view is a CZanPgmEditView; frames showing other
        // views are skipped.
        auto* view = program ? dynamic_cast<CZanPgmEditView*>(program->ActiveView()) : nullptr;
        if (view && view->ProgramName() == name)
            return view;
    }
    return nullptr;
}

void CZanPgmEditView::SetEditorText(const QString& text) {
    QString editorText = text;
    // The editor works with "\n" line ends, while the store holds CR LF.
    editorText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    GetEditCtrl()->SetProgramText(editorText);
}

void CZanPgmEditView::PostCloseWindow() {
    if (common::frame::CTargetPgmEditFrame* window = ProgramWindow())
        QTimer::singleShot(0, window, [window] { window->close(); });
}

// ---- opening and reading

void CZanPgmEditView::OnInitialUpdate() {
    CPgmEditView::OnInitialUpdate();
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    edit->SetColumnLimit(common::edit::CQvnPgmEditCtrl::kProgramColumnLimit);
    if (common::frame::CTargetPgmEditFrame* window = ProgramWindow())
        m_programName = window->windowTitle();
    const auto document = TargetDoc();
    // Breakpoints are read once per pane, by the first view that opens while connected; the pane
    // is marked read before reading, so later views skip the read.
    if (IsOnlineController() && document->IsConnected()) {
        auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane());
        if (pane && !pane->IsRead()) {
            pane->SetRead();
            pane->ReadBreakpoints();
        }
    }
    const QPointer<CZanPgmEditView> self(this);
    if (pgm::IsNewProgramTitle(m_programName, kNewProgramBase)) {
        // The controller has no such program to break in until it is saved.
        m_newProgram = true;
        GetEditCtrl()->SetMarginBreakpoints(false);
    } else if (!ReadProgram(false) || !self) {
        return;
    }
    // Set only after the first read, so that read loads the program itself and not COMMON,
    // m_commonAvailable still being false; HasCommonProgram may run a command, hence the check
    // that follows.
    m_commonAvailable = HasCommonProgram();
    if (!self)
        return;
    if (m_programName != QString::fromUtf16(pgm::kSequenceName)) {
        if (common::frame::CTargetPgmEditFrame* window = ProgramWindow())
            window->ShowSeqCmplButton(0);
    }
    if (IsOnlineController())
        OnExecLine();
    LoadSyntaxTips();
    LoadCompletionWords();
    // Counted so ConfirmDiscard can hide the function selector when the last opened editor closes;
    // m_opened records that this view holds one count.
    if (common::frame::IFDataHost* window = ControllerWindow())
        ++window->OpenEditorCount();
    m_opened = true;
    Commands().UpdateAll();
}

bool CZanPgmEditView::ReadProgram(bool reread, bool askFirst) {
    const QPointer<CZanPgmEditView> self(this);
    // When the user keeps unsaved edits, false is returned and the editor is left untouched.
    if (askFirst && IsModified() &&
        common::Ui().ShowMessage(
            MessageOwner(),
            tr("Data has been changed.\nChanges will be discarded but Are you sure?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Cancel,
            QString()) != QMessageBox::Ok)
        return false;
    bool cancelled = false;
    // On reread, a failed or cancelled read leaves the editor as it was.
    if (reread && (ReadStoredProgram(m_programName, &cancelled) != rc::kOk || !self))
        return false;
    core::CPgm program;
    if (!FindStoredProgram(m_programName, &program)) {
        // During the first open a missing program closes the window; on reread the window stays
        // open.
        if (!reread)
            PostCloseWindow();
        return false;
    }
    m_programName = program.name.trimmed();
    m_programNumber = program.number;
    m_programText = program.text;
    // m_programText always holds the program itself in "\n" form, even while the editor shows
    // COMMON.
    m_programText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString commonName = QString::fromUtf16(pgm::kCommonName);
    // While COMMON is shown, COMMON is read from the controller on every call and put in the
    // editor; its breakpoints are restored and the program's pending ones dropped.
    if (m_commonAvailable && m_showingCommon) {
        core::CPgm common;
        if (ReadStoredProgram(commonName, &cancelled) != rc::kOk || !self ||
            !FindStoredProgram(commonName, &common)) {
            if (self && !reread)
                PostCloseWindow();
            return false;
        }
        SetEditorText(common.text);
        if (IsOnlineController()) {
            RestoreBreakpoints(commonName);
            DropPendingBreakpoints(m_programName);
        }
    } else {
        SetEditorText(m_programText);
        if (IsOnlineController())
            RestoreBreakpoints(m_programName);
    }
    // Freshly loaded text counts as unmodified.
    GetEditCtrl()->SetTextModified(false);
    return true;
}

bool CZanPgmEditView::HasCommonProgram() {
    const auto document = TargetDoc();
    if (!document)
        return false;
    const QString commonName = QString::fromUtf16(pgm::kCommonName);
    core::CDirs directory;
    document->DataManager()->GetDirs(directory);
    // COMMON must be listed in the directory; only then is the store checked, and when it is
    // absent there it is read from the controller with messages shown.
    const bool listed = std::any_of(directory.begin(), directory.end(), [&](const auto& entry) {
        return entry.second.name.trimmed() == commonName;
    });
    if (!listed)
        return false;
    core::CPgm common;
    if (FindStoredProgram(commonName, &common))
        return true;
    return common::RunWindowCommand(*MessageOwner(), TargetDoc(), core::cmdid::kReadProgram,
                                    {{"name", commonName}})
               .result == rc::kOk;
}

// ---- writing

bool CZanPgmEditView::WriteProgram(int flag) {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    if (!edit) {
        util::LogUnexpected();
        return false;
    }
    const QPointer<CZanPgmEditView> self(this);
    const QPointer<QWidget> owner = MessageOwner();
    // While COMMON is shown the editor holds COMMON, so the program's own text in m_programText is
    // what gets counted, checked and written.
    const int lines = m_showingCommon ? pgm::LineCount(m_programText) : edit->lines();
    if (lines > pgm::kMaxProgramLines) {
        common::Ui().ShowMessage(
            owner, tr("Because the program is more than 9999 lines, you can not save."),
            QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton, common::AppCaption());
        return false;
    }
    // A character the code page cannot hold would reach the controller as a
    // substitute: nothing is written and the edits stay.
    if (const util::Unencodable bad =
            util::FindUnencodable(m_showingCommon ? m_programText : edit->text())) {
        common::Ui().ShowMessage(
            owner,
            tr("Line %1 holds the character \"%2\", which the code page %3 cannot hold.\n"
               "The language setting chooses the code page.\nThe program was not saved.")
                .arg(bad.line)
                .arg(bad.character, QString::fromLatin1(util::CodePage())),
            QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton, common::AppCaption());
        return false;
    }
    const auto document = TargetDoc();
    common::frame::IFDataHost* window = ControllerWindow();
    if (!document || !window) {
        util::LogUnexpected();
        return false;
    }
    // A file controller rereads its directory first, so the limit is checked against current
    // entries; more than 100 entries blocks the save.
    if (IsFileController()) {
        if (common::RunWindowCommand(*MessageOwner(), TargetDoc(), core::cmdid::kReadDirectory, {})
                    .result != rc::kOk ||
            !self)
            return false;
        core::CDirs directory;
        document->DataManager()->GetDirs(directory);
        if (int(directory.size()) > kMaxDirectoryEntries) {
            common::Ui().ShowMessage(
                owner, tr("You can not save the program.\nThe maximum number of programs is 100."),
                QMessageBox::Ok, QMessageBox::Warning, QMessageBox::NoButton, QString());
            return false;
        }
    }
    if (!window->SaveDataFileAs() || !self)
        return false;
    // Kept so that a failed write of a new program can put the old name back.
    const QString oldName = m_programName;
    if (m_newProgram) {
        const common::tree::SaveProgramDialog& dialog = common::tree::SaveProgramDialogFactory();
        if (!dialog) {
            util::LogUnexpected();
            return false;
        }
        const std::optional<common::tree::SavedProgram> saved = dialog(owner);
        if (!saved || !self)
            return false;
        m_programNumber = saved->number;
        m_programName = saved->name;
        // Breakpoint rows take the chosen name before the write; restoreNew renames them back when
        // the write does not succeed.
        if (IsOnlineController()) {
            if (auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane()))
                pane->RenameProgram(oldName, m_programName, QString::number(m_programNumber));
        }
    }
    const QString normalized =
        pgm::NormalizeText(m_showingCommon ? m_programText : edit->text(), ReplaceEmptyLines());
    core::CPgm program;
    program.number = m_programNumber;
    program.name = m_programName;
    program.text = pgm::ToControllerText(normalized);
    core::CPgms programs;
    programs.Add(program);
    // m_programText takes the normalised text before the write result is known.
    m_programText = normalized;

    // A new program that did not reach the controller keeps its old name,
    // and so do its breakpoint rows.
    const auto restoreNew = [this, &oldName] {
        if (IsOnlineController()) {
            if (auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane()))
                pane->RenameProgram(m_programName, oldName, QStringLiteral("0"));
        }
        m_programName = oldName;
        m_programNumber = 0;
    };
    common::CommandWaitScope wait(owner, document, tr("Please wait..."), QString());
    // flag != 0 goes to WriteData as its boolean; flag 0 also gates the breakpoint resend and the
    // tree registration below.
    const rc::Result result = document->WriteData(programs, nullptr, flag != 0);
    if (!self)
        return false;
    // The name written under is captured before restoreNew resets m_programName, so the erase
    // command targets the program as it was sent.
    if (wait.Cancelled() && m_newProgram) {
        wait.Close();
        const QString written = m_programName;
        restoreNew();
        common::RunWindowCommand(*MessageOwner(), TargetDoc(), kEraseCommand,
                                 {{"type", QStringLiteral("PGM")}, {"name", written}});
        return false;
    }
    if (result != rc::kOk) {
        wait.Close();
        if (m_newProgram)
            restoreNew();
        common::ShowResultMessage(owner, result, *document);
        return false;
    }
    // After a successful write the directory is reread silently; a failure there is shown and the
    // save reports false although WriteData succeeded.
    if (document->IsConnected()) {
        const rc::Result read =
            common::RunWindowCommand(*this, TargetDoc(), core::cmdid::kReadDirectory, {},
                                     common::Silently())
                .result;
        if (!self)
            return false;
        if (read != rc::kOk) {
            wait.Close();
            common::ShowResultMessage(owner, read);
            return false;
        }
    }
    // Breakpoints are resent only for a plain save (flag 0) when the editor marks them stale and
    // the document is still connected.
    if (IsOnlineController() && edit->IsBreakpointsStale() && flag == 0 &&
        document->IsConnected()) {
        ResendBreakpoints();
        if (!self)
            return false;
    }
    wait.Close();
    if (!m_showingCommon) {
        // The caret goes to the start of the display row it stood on.
        const int row = edit->DisplayRowOfOffset(edit->CaretOffset());
        const int firstVisible = edit->firstVisibleLine();
        edit->SetProgramText(normalized);
        if (const int offset = edit->OffsetOfDisplayRow(row); offset >= 0)
            edit->SetCaretOffset(offset);
        edit->setFirstVisibleLine(firstVisible);
    }
    edit->SetTextModified(false);
    // A new program becomes a registered one only on a plain save: it joins the window tree, gets
    // the sequence button (1 only for SEQUENCE) and its toolbar, and regains margin breakpoints.
    if (m_newProgram && flag == 0) {
        window->AddProgramToTree(m_programName, ProgramWindow());
        if (common::frame::CTargetPgmEditFrame* programWindow = ProgramWindow()) {
            programWindow->ShowSeqCmplButton(
                m_programName == QString::fromUtf16(pgm::kSequenceName) ? 1 : 0);
            WireToolBar();
        }
        m_newProgram = false;
        edit->SetMarginBreakpoints(true);
    }
    // Saving COMMON messages every other open program view; if a handler destroys this view, the
    // loop ends and the save still reports true.
    if (m_programName == QString::fromUtf16(pgm::kCommonName)) {
        for (QMdiSubWindow* child : window->MdiArea().subWindowList()) {
            auto* other = qobject_cast<common::frame::CTargetPgmEditFrame*>(child);
            auto* view = other ? dynamic_cast<CZanPgmEditView*>(other->ActiveView()) : nullptr;
            if (view && view != this && view->ProgramName() != QString::fromUtf16(pgm::kCommonName))
                platform::SendMessage(view, common::frame::msg::kCommonSaved);
            if (!self)
                return true;
        }
    }
    Commands().UpdateAll();
    return true;
}

bool CZanPgmEditView::ConfirmDiscard() {
    common::frame::IFDataHost* window = ControllerWindow();
    frame::IFZanDataServices* data = ZanData();
    const QPointer<CZanPgmEditView> self(this);
    // The controller window closes its data windows to read the controller:
    // the edits may go to a file first, asked once for all windows.
    if (window && data && data->IsReloadingData()) {
        if (!window->AskedBeforeRead() && IsModified()) {
            // The guard tracks whether the controller window survives the modal message before it
            // is used.
            const common::frame::PortPointer<common::frame::IFDataHost> guard(window);
            const auto answer = common::Ui().ShowMessage(
                MessageOwner(),
                tr("Data has been changed.\nSave to a file before get the controller data?\n"
                   "If selected [No], the changed data discard."),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes,
                QString());
            if (answer == QMessageBox::Yes && guard)
                guard->ExportAllData();
            // AskedBeforeRead is set even when nothing was exported, so the other windows closing
            // in the same reload do not ask again.
            if (guard)
                guard->AskedBeforeRead() = 1;
        }
        // During a reload the view always agrees to close and returns before the editor-count
        // bookkeeping below.
        return true;
    }
    if (IsModified()) {
        const auto answer = common::Ui().ShowMessage(
            MessageOwner(),
            tr("Data has been changed.\nWould you like to save the changes before closing?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning,
            QMessageBox::No, common::AppCaption());
        if (!self)
            return false;
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes) {
            // A save that changed breakpoints sends them itself.
            if (!WriteProgram(0) || !self)
                return false;
        } else if (IsOnlineController()) {
            // Declining the save discards this program's pending breakpoints.
            DropPendingBreakpoints(m_programName);
        }
    }
    // Fetched again because the message box and the save may have let the controller window go.
    window = ControllerWindow();
    common::frame::IFWindowPanes* panes = WindowPanes();
    if (window && panes) {
        if (auto* find = dynamic_cast<common::tree::CFindResultOps*>(
                panes->PaneOf(common::frame::IFWindowPanes::kFindResultPane)))
            find->MarkProgramListOutOfDate();
        // m_opened allows one decrement per view; the count is clamped at 0, and the function
        // selector is hidden once no opened editor is left.
        if (m_opened) {
            m_opened = false;
            if (--window->OpenEditorCount() <= 0) {
                window->OpenEditorCount() = 0;
                if (QDockWidget* selector =
                        panes->PaneOf(common::frame::IFWindowPanes::kFunctionSelectorPane))
                    selector->hide();
            }
        }
    }
    return true;
}

// ---- registration

void RegisterProgramView() {
    common::tree::TreeViewFactoryOf(common::tree::TreeView::kProgram) =
        [](common::frame::IFDataHost& window, const QString& caption) -> QWidget* {
        // Only a controller window offering the zan data services gets this view; for any other
        // window the factory returns null.
        if (!common::frame::PortOf<frame::IFZanDataServices>(&window))
            return nullptr;
        return new CZanPgmEditView(&window, caption);
    };
}

}  // namespace gui::zan::view
