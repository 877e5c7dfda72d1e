// The program view's run commands, breakpoint transfer and syntax check.

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/pane/zanbreakpointpane.h"
#include "gui/zan/view/program/pgmtext.h"
#include "gui/zan/view/program/zanpgmeditview.h"
#include "util/resulttext.h"

namespace gui::zan::view {

namespace {

namespace id {
constexpr std::uint32_t kQueryTaskMonitor = core::cmdid::kQueryTaskMonitor;
constexpr std::uint32_t kQueryTaskError = core::cmdid::kQueryTaskError;
// Ids given as literals sit beside ones from core::cmdid. All of them are sent through
// RunWindowCommand or CreateCommand below.
constexpr std::uint32_t kQueryProgramTask = 0x0009;
constexpr std::uint32_t kLoad = core::cmdid::kLoadProgram;
constexpr std::uint32_t kReset = core::cmdid::kResetProgram;
constexpr std::uint32_t kRun = core::cmdid::kRunProgram;
constexpr std::uint32_t kRunTo = 0x1006;
constexpr std::uint32_t kStop = core::cmdid::kStopProgram;
constexpr std::uint32_t kStep = 0x1008;
constexpr std::uint32_t kSkip = 0x1009;
constexpr std::uint32_t kNext = 0x100A;
constexpr std::uint32_t kBreak = core::cmdid::kBreakpoints;
constexpr std::uint32_t kSequenceCompile = 0x200B;
}  // namespace id

using BreakState = common::edit::IFBreakpointPane;

// Holds the controller window's task-refresh switch off and the cyclic
// monitor paused for one run command.
class RunPause {
public:
    // Switches task error reporting off on the window. When pause is set and there is a document,
    // it also pauses the cyclic monitor.
    RunPause(pane::IFTaskErrorHost* window, std::shared_ptr<core::IFTargetDoc> document, bool pause)
        : m_window(window), m_document(std::move(document)), m_pause(pause) {
        if (m_window)
            m_window->SetTaskErrorReportEnabled(false);
        if (m_pause && m_document)
            m_document->SetCyclicPause(true);
    }
    // Undoes the constructor in reverse order: the cyclic pause is released first, then reporting
    // is re-enabled. Copying is deleted so this happens only once.
    ~RunPause() {
        if (m_pause && m_document)
            m_document->SetCyclicPause(false);
        if (m_window)
            m_window->SetTaskErrorReportEnabled(true);
    }
    RunPause(const RunPause&) = delete;
    RunPause& operator=(const RunPause&) = delete;

private:
    // Held as a PortPointer, which the destructor tests before re-enabling reporting.
    common::frame::PortPointer<pane::IFTaskErrorHost> m_window;
    std::shared_ptr<core::IFTargetDoc> m_document;
    // False for the run and step commands, which pause the cyclic monitor only around the run
    // command itself.
    bool m_pause;
};

// Deletes the program's rows in `state` from the pane without telling the
// controller.
void DeleteProgramRows(pane::CZanBreakpointPane& pane, const QString& program, int state) {
    // Walks from the last row backwards so that deleting a row never shifts a row still to be
    // visited. For example, deleting row 3 of rows 0..4 leaves rows 0..2 where they were.
    for (int row = pane.RowCount() - 1; row >= 0; --row) {
        if (pane.Rows().At(row).programName == program && pane.GetRowState(row) == state)
            pane.DeleteRow(row);
    }
}

}  // namespace

// ---- run control

bool CZanPgmEditView::ConfirmSaveBeforeRun() {
    // Returns true when the run may go on. An unmodified program goes on without a prompt. Yes
    // saves and goes on. No reloads and goes on only if the reload succeeds. Cancel, or a view
    // destroyed during the prompt, returns false.
    if (!IsModified())
        return true;
    const QPointer<CZanPgmEditView> self(this);
    const auto answer = common::Ui().ShowMessage(
        MessageOwner(), tr("Program has been modified.\nDo you want to save?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
        QMessageBox::NoButton, common::AppCaption());
    // The message box runs an event loop, so the view may have been deleted when it returns.
    if (!self)
        return false;
    if (answer == QMessageBox::Yes) {
        // The run goes on whatever the save gave.
        Save();
        if (!self)
            return false;
        m_taskStatus.clear();
        return true;
    }
    if (answer == QMessageBox::No) {
        // The edits are dropped without asking again.
        return ReadProgram(true, false);
    }
    return false;
}

// Makes sure the program is in a task. A silent query by program number that returns kOk means no
// load is needed. Otherwise the program is loaded by name, and a failure there is not silenced. It
// returns false whenever the view has been destroyed meanwhile.
bool CZanPgmEditView::LoadIntoTask() {
    const QPointer<CZanPgmEditView> self(this);
    if (common::RunWindowCommand(*this, TargetDoc(), id::kQueryProgramTask,
                                 {{"pgmno", QString::number(m_programNumber)}}, common::Silently())
            .result == rc::kOk)
        return !self.isNull();
    if (!self)
        return false;
    return common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kLoad,
                                    {{"pgmname", m_programName}})
                   .result == rc::kOk &&
           !self.isNull();
}

void CZanPgmEditView::OnStart() {
    const QPointer<CZanPgmEditView> self(this);
    if (!ConfirmSaveBeforeRun() || !self)
        return;
    // No document is passed, so only reporting is switched off for the whole call. The cyclic
    // pause is taken separately around the run command below, which keeps it out of the load.
    RunPause pause(TaskErrors(), nullptr, false);
    if (!LoadIntoTask())
        return;
    const auto document = TargetDoc();
    document->SetCyclicPause(true);
    const rc::Result result = common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kRun,
                                                       {{"pgmname", m_programName}})
                                  .result;
    document->SetCyclicPause(false);
    // The refresh clears the recorded errors of this program's tasks whose error query succeeds.
    if (result == rc::kOk && self)
        RefreshProgramTasks(true);
}

// Shared body of Step, Next and RunTo. m_busy makes a second step command arriving during this
// call return at once. BusyScope holds the flag for the rest of the call.
void CZanPgmEditView::RunStepCommand(std::uint32_t command,
                                     const core::IFCommand::Arguments& arguments) {
    const QPointer<CZanPgmEditView> self(this);
    if (!ConfirmSaveBeforeRun() || !self || m_busy)
        return;
    pane::BusyScope busy(this, m_busy);
    RunPause pause(TaskErrors(), nullptr, false);
    if (!LoadIntoTask())
        return;
    const auto document = TargetDoc();
    document->SetCyclicPause(true);
    const rc::Result result =
        common::RunWindowCommand(*MessageOwner(), TargetDoc(), command, arguments).result;
    document->SetCyclicPause(false);
    if (result == rc::kOk && self)
        RefreshProgramTasks(true);
}

void CZanPgmEditView::OnStep() {
    RunStepCommand(id::kStep, {{"pgmname", m_programName}});
}

void CZanPgmEditView::OnNext() {
    RunStepCommand(id::kNext, {{"pgmname", m_programName}});
}

void CZanPgmEditView::OnRunTo() {
    RunStepCommand(id::kRunTo, {{"pgmname", m_programName},
                                {"lineno", QString::number(GetEditCtrl()->CaretLine() + 1)}});
}

// Unlike the other step commands, Skip runs without RunPause or a cyclic pause, ignores the
// command's result and triggers no task refresh.
void CZanPgmEditView::OnSkip() {
    const QPointer<CZanPgmEditView> self(this);
    if (!ConfirmSaveBeforeRun() || !self || m_busy)
        return;
    pane::BusyScope busy(this, m_busy);
    if (!LoadIntoTask())
        return;
    common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kSkip, {{"pgmname", m_programName}});
}

void CZanPgmEditView::OnStop() {
    const QPointer<CZanPgmEditView> self(this);
    // Here the cyclic pause covers the whole call, refresh included. The refresh passes false, so
    // recorded task errors are kept.
    RunPause pause(TaskErrors(), TargetDoc(), true);
    if (common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kStop,
                                 {{"pgmname", m_programName}})
                .result == rc::kOk &&
        self)
        RefreshProgramTasks(false);
}

// Reset sends the command directly, with no save prompt and no refresh afterwards.
void CZanPgmEditView::OnReset() {
    common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kReset,
                             {{"pgmname", m_programName}});
}

// The command carries this view and the end message as its requester, so completion arrives later
// as kSequenceCompileEnd. Only a failure of ExecuteCommand itself is reported here.
void CZanPgmEditView::OnSequenceCompile() {
    const QPointer<CZanPgmEditView> self(this);
    if (!ConfirmSaveBeforeRun() || !self || m_busy)
        return;
    pane::BusyScope busy(this, m_busy);
    const auto document = TargetDoc();
    const auto command = core::CreateCommand(id::kSequenceCompile);
    if (!document || !command)
        return;
    command->requesterWindow = this;
    command->requesterMessage = pgmmsg::kSequenceCompileEnd;
    // Kept as a QPointer so that an owner destroyed during ExecuteCommand reaches
    // ShowResultMessage as null rather than dangling.
    const QPointer<QWidget> owner = MessageOwner();
    const rc::Result result = document->ExecuteCommand(command);
    if (result != rc::kOk)
        common::ShowResultMessage(owner, result);
}

// Turns the message's wParam back into the finished command and shows its result only when the
// result's text contains "NG". Any other result, or a pointer that CommandFromPointer rejects, is
// ignored.
void CZanPgmEditView::OnSequenceCompileEnd(platform::WPARAM address) {
    const auto command =
        core::CommandFromPointer(reinterpret_cast<const core::IFCommand*>(address));
    if (!command)
        return;
    QString text;
    util::ResultCodeToText(command->result, text);
    if (text.contains(QLatin1String("NG")))
        common::ShowResultMessage(MessageOwner(), command->result);
}

// Walks task numbers 1 to kTaskCount. A task missing from the list has its error cleared when
// clear is set. A task whose monitor value1 equals this program's number gets a silent monitor
// query and then a silent error query. Its error is cleared when the error query returns kOk and
// clear is set. Any other task is cleared only while it still holds kInitialTaskError.
void CZanPgmEditView::RefreshProgramTasks(bool clear) {
    const auto document = TargetDoc();
    pane::IFTaskErrorHost* window = TaskErrors();
    if (!document || !window)
        return;
    const QPointer<CZanPgmEditView> self(this);
    // Lets the loop notice the window going away while the queries run.
    const common::frame::PortPointer<pane::IFTaskErrorHost> guard(window);
    core::CTsks tasks;
    document->DataManager()->GetTsks(tasks);
    for (int task = 1; task <= frame::kTaskCount; ++task) {
        if (!tasks.Find(task)) {
            if (clear)
                window->SetLastTaskError(task, QString());
            continue;
        }
        core::CTskMons monitors;
        document->DataManager()->GetTskMons(monitors);
        const core::CTskMon* monitor = monitors.Find(task);
        if (monitor && monitor->value1 == m_programNumber) {
            const QString number = QString::number(task);
            if (!common::RunWindowCommand(*this, TargetDoc(), id::kQueryTaskMonitor,
                                          {{"tskno", number}}, common::Silently())
                     .Ok() ||
                !guard)
                continue;
            if (common::RunWindowCommand(*this, TargetDoc(), id::kQueryTaskError,
                                         {{"tskno", number}}, common::Silently())
                        .result == rc::kOk &&
                clear && guard)
                window->SetLastTaskError(task, QString());
            // A destroyed view ends the whole walk, not just this task.
            if (!self || !guard)
                return;
        } else if (clear && window->LastTaskError(task) == frame::kInitialTaskError) {
            window->SetLastTaskError(task, QString());
        }
    }
}

// ---- breakpoint transfer

void CZanPgmEditView::ToggleBreakpointMarker(int line) {
    GetEditCtrl()->ToggleBreakpoint(line);
}

void CZanPgmEditView::RemoveAllBreakpointMarkers() {
    GetEditCtrl()->RemoveAllBreakpoints();
}

// Sends OFF with bps "0" for this program, then deletes its rows marked removed. It then sends ON
// for each remaining row one at a time and marks that row set, with the line number as its data.
// The first failed command, or a lost view or pane, stops it, leaving later rows untouched.
void CZanPgmEditView::ResendBreakpoints() {
    auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane());
    if (!pane)
        return;
    const QPointer<CZanPgmEditView> self(this);
    const QPointer<pane::CZanBreakpointPane> paneGuard(pane);
    // Copied so that every command and row match use one name.
    const QString name = m_programName;
    if (common::RunWindowCommand(*MessageOwner(), TargetDoc(), id::kBreak,
                                 {{"type", QStringLiteral("OFF")}, {"pgmname", name}, {"bps", "0"}})
                .result != rc::kOk ||
        !self || !paneGuard)
        return;
    DeleteProgramRows(*pane, name, BreakState::kStateRemoved);
    // The line strings are copied out before any command is sent, so the sends do not iterate the
    // pane's row list while it changes.
    QStringList lines;
    for (const auto& row : pane->Rows().Rows()) {
        if (row.programName == name)
            lines << row.line;
    }
    for (const QString& line : lines) {
        if (common::RunWindowCommand(
                *MessageOwner(), TargetDoc(), id::kBreak,
                {{"type", QStringLiteral("ON")}, {"pgmname", name}, {"bps", line}})
                    .result != rc::kOk ||
            !self || !paneGuard)
            return;
        const int row = pane->FindRow(name, line, BreakState::kAnyState, true);
        if (row >= 0) {
            pane->SetRowState(row, BreakState::kStateSet);
            pane->SetRowData(row, line.toInt());
        }
    }
    GetEditCtrl()->SyncBreakpointRows(false);
}

void CZanPgmEditView::RestoreBreakpoints(const QString& program) {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    edit->ClearBreakpointMarkers();
    DropPendingBreakpoints(program);
    auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane());
    if (!pane)
        return;
    for (const auto& row : pane->Rows().Rows()) {
        const int line = row.line.toInt();
        // A line that is not a positive number, which toInt turns into 0 or less, gets no marker.
        if (row.programName == program && line > 0)
            edit->PlaceBreakpointMarker(line - 1, false);
    }
    edit->SyncBreakpointRows(false);
}

// Deletes the program's rows that were added but not sent, lets the pane reset the state of the
// rows that remain, then syncs the editor.
void CZanPgmEditView::DropPendingBreakpoints(const QString& program) {
    auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane());
    if (!pane)
        return;
    DeleteProgramRows(*pane, program, BreakState::kStateAdded);
    pane->SetProgramRowsState(program);
    GetEditCtrl()->SyncBreakpointRows(false);
}

// For this view's own program, every row not marked removed gets a marker, flagged pending while
// the editor's breakpoints are stale. For another program, such as COMMON shown in place, only
// rows not marked added get a marker, and never as pending.
void CZanPgmEditView::ShowBreakpointMarkers(const QString& program) {
    common::edit::CQvnPgmEditCtrl* edit = GetEditCtrl();
    edit->ClearBreakpointMarkers();
    auto* pane = dynamic_cast<pane::CZanBreakpointPane*>(BreakpointPane());
    if (!pane)
        return;
    const bool own = program == m_programName;
    const bool pending = edit->IsBreakpointsStale();
    for (const auto& row : pane->Rows().Rows()) {
        const int line = row.line.toInt();
        if (row.programName != program || line <= 0)
            continue;
        if (!own) {
            if (row.state != BreakState::kStateAdded)
                edit->PlaceBreakpointMarker(line - 1, false);
        } else if (row.state != BreakState::kStateRemoved) {
            edit->PlaceBreakpointMarker(line - 1, pending);
        }
    }
}

}  // namespace gui::zan::view
