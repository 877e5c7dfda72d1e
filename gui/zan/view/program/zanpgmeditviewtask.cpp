// The program view's task tracking: title, read-only state, execution line,
// task error code, and COMMON shown in place of the program.

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/view/program/pgmtext.h"
#include "gui/zan/view/program/zanpgmeditview.h"

namespace gui::zan::view {

void CZanPgmEditView::SetTitle(const QString& title) {
    // Skips setting a title the window already has.
    if (title == m_lastTitle)
        return;
    if (common::frame::CTargetPgmEditFrame* window = ProgramWindow())
        window->setWindowTitle(title);
    m_lastTitle = title;
}

void CZanPgmEditView::SetReadOnly(bool readOnly) {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    // Read-only drops focus. Editable takes focus only when the view is visible.
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->clearFocus();
    else if (isVisible())
        edit->setFocus();
}

// Refreshes the view from the task lists. A task running this program supplies its status, its
// line and whether that line is in COMMON. Read-only follows the status only when the status has
// changed and COMMON is not shown, because COMMON stays read-only. With no task, the execution
// line and status are cleared, and the editor is made editable once if a status had been seen
// before. The title and the task error are updated in both cases.
void CZanPgmEditView::UpdateTaskState() {
    const auto document = TargetDoc();
    if (!document)
        return;
    core::CTsks tasks;
    core::CTskMons monitors;
    document->DataManager()->GetTsks(tasks);
    document->DataManager()->GetTskMons(monitors);
    // A program without a number yet runs in no task.
    const pgm::ProgramTask found = m_newProgram || m_programNumber <= 0
                                       ? pgm::ProgramTask{}
                                       : pgm::FindProgramTask(tasks, monitors, m_programNumber);
    if (found.task > 0) {
        m_taskStatus = found.status;
        m_lineInCommon = found.inCommon;
        (found.inCommon ? m_commonLine : m_programLine) = found.line;
        if (m_taskStatus != m_previousStatus && !m_showingCommon)
            SetReadOnly(pgm::IsRunning(m_taskStatus));
        UpdateExecLine();
    } else {
        GetEditCtrl()->SetExecutionLine(-1);
        m_taskStatus.clear();
        m_programLine = -1;
        m_drawnProgramLine = -1;
        if (!m_previousStatus.isEmpty()) {
            if (!m_showingCommon)
                SetReadOnly(false);
            m_previousStatus.clear();
        }
    }
    SetTitle(pgm::WindowTitle(m_programNumber, m_programName, found.task, IsModified()));
    ShowTaskError(found.status, found.task);
}

// While switching or while the line is hidden, it only records the status. When the line's
// location matches what is shown, it redraws if the line or the status changed. On a mismatch,
// ToggleCommon follows the line into or out of COMMON and draws it itself.
void CZanPgmEditView::UpdateExecLine() {
    if (m_switching || !m_execLineShown) {
        m_previousStatus = m_taskStatus;
        return;
    }
    bool draw = false;
    if (m_lineInCommon && m_showingCommon) {
        draw = m_commonLine != m_drawnCommonLine;
        m_drawnCommonLine = m_commonLine;
    } else if (m_lineInCommon || m_showingCommon) {
        const QPointer<CZanPgmEditView> self(this);
        ToggleCommon();
        if (!self)
            return;
    } else {
        draw = m_programLine != m_drawnProgramLine;
        m_drawnProgramLine = m_programLine;
    }
    // A status change alone also redraws, since the stopped state is drawn differently.
    if (draw || m_taskStatus != m_previousStatus)
        DrawExecLine();
    m_previousStatus = m_taskStatus;
}

void CZanPgmEditView::DrawExecLine() {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    const int line = m_showingCommon ? m_commonLine : m_programLine;
    // Line numbers are one-based, so 0 or -1 means no line. An empty status hides the marker.
    if (line < 1 || m_taskStatus.isEmpty()) {
        edit->SetExecutionLine(-1);
        return;
    }
    edit->SetExecutionLine(line - 1, pgm::IsStopped(m_taskStatus));
    edit->GoToLine(line - 1);
}

// Toggles the execution line. The marker is cleared first, and it is redrawn only when the line
// lies in the text being shown.
void CZanPgmEditView::OnExecLine() {
    GetEditCtrl()->SetExecutionLine(-1);
    if (m_execLineShown) {
        m_execLineShown = false;
        return;
    }
    if (m_lineInCommon == m_showingCommon)
        DrawExecLine();
    m_execLineShown = true;
}

// Swaps the editor between this program and stored COMMON. m_switching keeps UpdateExecLine from
// acting mid-swap. If COMMON cannot be found, nothing changes. UpdateAll re-evaluates the enable
// rules that depend on m_showingCommon.
void CZanPgmEditView::ToggleCommon() {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    const QString commonName = QString::fromUtf16(pgm::kCommonName);
    m_switching = true;
    edit->SetExecutionLine(-1);
    if (m_showingCommon) {
        m_showingCommon = false;
        edit->SetProgramText(m_programText);
        ShowBreakpointMarkers(m_programName);
        // Only a running or waiting task keeps its program from edits.
        SetReadOnly(pgm::IsRunning(m_taskStatus));
        if (!m_lineInCommon && m_execLineShown)
            DrawExecLine();
    } else {
        core::CPgm common;
        if (!FindStoredProgram(commonName, &common)) {
            m_switching = false;
            return;
        }
        // The program's current text, unsaved edits included, is kept here and restored when
        // switching back.
        m_programText = edit->text();
        m_showingCommon = true;
        QString text = common.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        edit->SetProgramText(text);
        ShowBreakpointMarkers(commonName);
        edit->ClearBookmarks();
        SetReadOnly(true);
        if (m_lineInCommon && m_execLineShown)
            DrawExecLine();
    }
    // The drawn-line values are reset so that the next UpdateExecLine compares against the text
    // now shown.
    m_drawnProgramLine = m_showingCommon ? -1 : m_programLine;
    m_drawnCommonLine = m_showingCommon ? m_commonLine : -1;
    m_switching = false;
    Commands().UpdateAll();
}

// Always rereads COMMON after it is saved elsewhere, but replaces the editor's text only while
// COMMON is shown.
void CZanPgmEditView::OnCommonChanged() {
    const QString commonName = QString::fromUtf16(pgm::kCommonName);
    const QPointer<CZanPgmEditView> self(this);
    if (common::RunWindowCommand(*MessageOwner(), TargetDoc(), core::cmdid::kReadProgram,
                                 {{"name", commonName}})
                .result != rc::kOk ||
        !self)
        return;
    core::CPgm common;
    if (!m_showingCommon || !FindStoredProgram(commonName, &common))
        return;
    QString text = common.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    GetEditCtrl()->SetProgramText(text);
    ShowBreakpointMarkers(commonName);
    GetEditCtrl()->ClearBookmarks();
}

// Sets the window's task text to "----" unless a finished task of this program has a real error
// code. A task that is not running is remembered, so after it leaves the list (task 0) its error
// stays shown; for example, a stopped task 3 keeps showing task 3's code. A running task, an empty
// code or kInitialTaskError shows "----". Nothing changes while reporting is switched off, as
// during RunPause.
void CZanPgmEditView::ShowTaskError(const QString& status, int task) {
    pane::IFTaskErrorHost* window = TaskErrors();
    common::frame::CTargetPgmEditFrame* programWindow = ProgramWindow();
    const auto document = TargetDoc();
    if (!window || !programWindow || !document || !window->IsTaskErrorReportEnabled())
        return;
    core::CTsks tasks;
    document->DataManager()->GetTsks(tasks);
    int shown = 0;
    if (task > 0 && !pgm::IsRunning(status)) {
        m_rememberedTask = task;
        shown = task;
    } else if (task == 0 && m_rememberedTask > 0 && !tasks.Find(m_rememberedTask)) {
        shown = m_rememberedTask;
    }
    QString text = QStringLiteral("----");
    if (shown > 0) {
        core::CTskEcds errors;
        document->DataManager()->GetTskEcds(errors);
        const core::CTskEcd* error = errors.Find(shown);
        const QString code = error ? error->text.trimmed() : QString();
        if (!code.isEmpty() && code != frame::kInitialTaskError)
            text = common::FormatControllerError(this, QStringLiteral("NG=") + code);
    }
    programWindow->SetTaskText(text);
}

}  // namespace gui::zan::view
