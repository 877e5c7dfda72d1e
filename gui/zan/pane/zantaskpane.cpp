/*
 * Runs the task list of the controller, with one fixed row per task and the toolbar commands that
 * load, start, stop, reset, cut and reprioritise programs. UpdateContents is called repeatedly. It
 * holds the task cyclic item while the pane is visible or a program edit window exists, copies the
 * document's task, monitor, error and directory stores through TaskRows into the list, and reports
 * new task errors to the window. Commands that start or stop tasks pause cyclic polling and error
 * reporting around the request, then query each affected task's monitor and error code. Last task
 * errors are kept by the window's error host when one is found, otherwise by the pane itself.
 */
#include "gui/zan/pane/zantaskpane.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/panel/panehost.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "platform/message.h"

#include <QAction>
#include <QPointer>

namespace gui::zan::pane {

namespace {

namespace request {
constexpr std::uint32_t kTaskMonitor = core::cmdid::kQueryTaskMonitor;
constexpr std::uint32_t kTaskErrorCode = core::cmdid::kQueryTaskError;
constexpr std::uint32_t kLoad = core::cmdid::kLoadProgram;
constexpr std::uint32_t kCut = 0x1003;
constexpr std::uint32_t kReset = core::cmdid::kResetProgram;
constexpr std::uint32_t kStart = core::cmdid::kRunProgram;
constexpr std::uint32_t kStop = core::cmdid::kStopProgram;
constexpr std::uint32_t kPriority = 0x100C;
}  // namespace request

const QString kAllTasksMask = QStringLiteral("65535");
const QString kTaskOption = QStringLiteral("CORE_ZAN_CYCLIC_OPT_TASK_NO");

}  // namespace

CZanTaskPane::CZanTaskPane(const QString& title, QWidget* parent) : CTaskPane(title, parent) {
    m_lastErrors.fill(TaskRows::kInitialError);
    // Task 1 is row 0, and so on; each row shows its task number in the first column.
    for (int task = 1; task <= TaskRows::kTaskCount; ++task)
        List()->InsertItem(task - 1, QString::number(task));
}

CZanTaskPane::~CZanTaskPane() {
    // Not while the window itself is going: stopping an item may pump
    // messages into its half-destroyed widgets; the window pauses the
    // document's monitoring then.
    if (Host())
        Unsubscribe();
}

IFTaskErrorHost& CZanTaskPane::TaskErrors() {
    // Falls back to the pane's own error record when no host is found among the parents, so
    // callers always get a host.
    IFTaskErrorHost* host = FindTaskErrorHost(parent());
    return host ? *host : *this;
}

void CZanTaskPane::Subscribe() {
    auto document = GetTargetDoc();
    // Repeated calls do nothing while subscribed, so UpdateContents can call this on every
    // refresh.
    if (m_subscribed || !document)
        return;
    m_subscribed = true;
    // Remembered weakly so that Unsubscribe stops the item on this same document, even if
    // GetTargetDoc later returns another document or none.
    m_subscription = document;
    auto option = core::CreateCyclicOpt();
    option->SetString(kTaskOption, kAllTasksMask);
    document->SetCyclicOption(kCyclicTask, option);
    document->StartCyclic(kCyclicTask);
}

void CZanTaskPane::Unsubscribe() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    // The document the item was taken from: the window may be going.
    if (auto document = m_subscription.lock())
        document->StopCyclic(kCyclicTask);
    m_subscription.reset();
}

int CZanTaskPane::UpdateContents() {
    IFTaskErrorHost& errors = TaskErrors();
    auto document = GetTargetDoc();
    // Returns 0 and leaves the rows alone while error reporting is off, which the command paths
    // set while a request runs; returns 1 after a refresh.
    if (!errors.IsTaskErrorReportEnabled() || !List() || !document)
        return 0;
    // A program edit window needs the task states even while the pane is hidden.
    if (HasProgramEditWindow(common::frame::FindPort<common::frame::IFDataHost>(this)) ||
        isVisible())
        Subscribe();
    else
        Unsubscribe();

    // Without a data manager, the store stays empty for TaskRows.
    TaskStoreCopy store;
    const auto& data = document->DataManager();
    if (data) {
        data->GetTsks(store.tasks);
        data->GetTskMons(store.monitors);
        data->GetTskEcds(store.errors);
        data->GetDirs(store.directory);
    }
    // TaskRows may rewrite these last errors; only tasks whose text changed are written back to
    // the host.
    std::array<QString, TaskRows::kTaskCount> last;
    for (int task = 1; task <= TaskRows::kTaskCount; ++task)
        last[task - 1] = errors.LastTaskError(task);
    // The formatter is passed in so that TaskRows turns error replies into the controller's text.
    const TaskRows::Refresh refresh = m_rows.Update(store, last, [this](const QString& reply) {
        return common::FormatControllerError(this, reply);
    });
    for (int task = 1; task <= TaskRows::kTaskCount; ++task) {
        if (last[task - 1] != errors.LastTaskError(task))
            errors.SetLastTaskError(task, last[task - 1]);
    }
    for (const TaskRows::RowChange& change : refresh.rows) {
        for (int field = 0; field < TaskRows::kFieldCount; ++field)
            List()->SetItemText(change.row, field + 1, change.fields[field]);
    }
    // Each new error is posted to the host window with its task number and code; when the host is
    // not a QObject, no message is sent.
    auto* frame = dynamic_cast<QObject*>(Host());
    for (const TaskRows::ErrorReport& report : refresh.reports) {
        if (&errors == static_cast<IFTaskErrorHost*>(this)) {
            // Without a window to record the error, the pane does.
            SetLastTaskError(report.task, store.errors.Find(report.task)->text);
        }
        if (frame)
            platform::PostMessage(frame, msg::kTaskErrorChanged, report.task, report.code);
    }
    return 1;
}

// When programNumber is negative, every task is refreshed; otherwise only tasks whose monitor
// shows that program are. Each task's monitor and error code are queried silently, and on start a
// task's last error is cleared once both queries succeed. On start, a task missing from the store
// is also cleared, and a task running another program is cleared only while it still holds the
// initial error.
void CZanTaskPane::RefreshTaskStates(bool start, int programNumber) {
    auto document = GetTargetDoc();
    if (!document || !document->DataManager())
        return;
    QPointer<CZanTaskPane> self(this);
    core::CTsks tasks;
    document->DataManager()->GetTsks(tasks);
    for (int task = 1; task <= TaskRows::kTaskCount; ++task) {
        // Checked on every pass because commands run on the pane inside the loop.
        if (!self)
            return;
        if (!tasks.contains(task)) {
            if (start)
                TaskErrors().SetLastTaskError(task, QString());
            continue;
        }
        core::CTskMons monitors;
        // Monitors are read again for each task, after the previous task's queries have run.
        document->DataManager()->GetTskMons(monitors);
        const core::CTskMon* monitor = monitors.Find(task);
        if (!monitor)
            continue;
        if (programNumber >= 0 && monitor->value1 != programNumber) {
            if (start && TaskErrors().LastTaskError(task) == TaskRows::kInitialError)
                TaskErrors().SetLastTaskError(task, QString());
            continue;
        }
        // For task 3, the argument is tskno "3".
        const core::IFCommand::Arguments arguments{{"tskno", QString::number(task)}};
        if (!common::RunWindowCommand(*this, document, request::kTaskMonitor, arguments,
                                      common::Silently())
                 .Ok() ||
            !common::RunWindowCommand(*this, document, request::kTaskErrorCode, arguments,
                                      common::Silently())
                 .Ok())
            continue;
        if (start)
            TaskErrors().SetLastTaskError(task, QString());
    }
}

QString CZanTaskPane::Cell(int row, int column) const {
    return List()->GetItemText(row, column);
}

void CZanTaskPane::OnToolCommand(int command) {
    // A command that arrives while another is running is dropped; UpdateToolCommand also disables
    // every action then.
    if (m_busy)
        return;
    BusyScope busy(this, m_busy);
    const int row = List()->FirstSelectedRow();
    // The three All commands act on every task; the others need a selected row.
    const bool needsRow =
        command != kStartAllCommand && command != kStopAllCommand && command != kResetAllCommand;
    if (needsRow && row < 0)
        return;
    const QString program = needsRow ? Cell(row, TaskRows::kPgmNo) : QString();
    const core::IFCommand::Arguments byProgram{{"pgmno", program}};
    // Stop, reset and cut act on the row's program, and a row without one does nothing; Start
    // instead offers to load a program.
    const bool needsProgram =
        command == kStopCommand || command == kResetCommand || command == kCutCommand;
    if (needsProgram && program.isEmpty())
        return;
    switch (command) {
        case kStartCommand:
            Start(row);
            break;
        case kStopCommand:
            // Refreshes only the tasks running that program, without clearing their errors.
            RunPaused(request::kStop, byProgram, false, program.toInt());
            break;
        case kResetCommand:
            common::RunWindowCommand(*this, GetTargetDoc(), request::kReset, byProgram);
            break;
        case kStartAllCommand:
            // -1 makes RefreshTaskStates cover every task and clear errors as on a start.
            RunPaused(request::kStart, {}, true, -1);
            break;
        case kStopAllCommand:
            RunPaused(request::kStop, {}, false, -1);
            break;
        case kResetAllCommand:
            common::RunWindowCommand(*this, GetTargetDoc(), request::kReset);
            break;
        case kLoadCommand:
            LoadProgram(row);
            break;
        case kCutCommand:
            common::RunWindowCommand(*this, GetTargetDoc(), request::kCut, byProgram);
            break;
        case kPriorityCommand:
            ChangePriority(row);
            break;
        default:
            break;
    }
}

void CZanTaskPane::RunPaused(std::uint32_t id, const core::IFCommand::Arguments& arguments,
                             bool start, int programNumber) {
    auto document = GetTargetDoc();
    if (!document)
        return;
    QPointer<CZanTaskPane> self(this);
    // Polling stays paused and error reporting stays off while the request and the state queries
    // run. Polling resumes even when the command fails; reporting resumes only if the pane still
    // exists.
    document->SetCyclicPause(true);
    TaskErrors().SetTaskErrorReportEnabled(false);
    if (common::RunWindowCommand(*this, document, id, arguments).Ok())
        RefreshTaskStates(start, programNumber);
    document->SetCyclicPause(false);
    if (self)
        TaskErrors().SetTaskErrorReportEnabled(true);
}

void CZanTaskPane::Start(int row) {
    auto document = GetTargetDoc();
    if (!document)
        return;
    QPointer<CZanTaskPane> self(this);
    QString program = Cell(row, TaskRows::kPgmNo);
    // A row without a program first asks, then lets the engineer pick a program in the load dialog
    // and loads it into the row's task before starting.
    if (program.isEmpty()) {
        const auto answer = common::Ui().ShowMessage(
            this,
            tr("Program isn't registered to the task.\nPlease select the program you want to "
               "register to the task."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Ok,
            common::AppCaption());
        if (answer != QMessageBox::Ok || !self)
            return;
        const auto& dialog = Dialogs().loadProgram;
        // The dialog writes the chosen number into m_chosenProgram.
        if (!dialog || !dialog(this, m_chosenProgram) || !self)
            return;
        program = QString::number(m_chosenProgram);
        if (!common::RunWindowCommand(*this, document, request::kLoad,
                                      {{"pgmno", program}, {"tskno", Cell(row, TaskRows::kTaskNo)}})
                 .Ok())
            return;
    }
    document->SetCyclicPause(true);
    TaskErrors().SetTaskErrorReportEnabled(false);
    // When a breakpoint program view shows this program, the host opens it at the task's current
    // line before the start.
    const QString name = Cell(row, TaskRows::kPgmName);
    if (!name.isEmpty()) {
        for (IFBreakpointProgramView* view :
             ProgramViews(common::frame::FindPort<common::frame::IFDataHost>(this))) {
            if (view->ProgramName() != name)
                continue;
            if (auto* host = Host())
                host->OpenProgramAtLine(name, Cell(row, TaskRows::kPgmLine).toInt());
            break;
        }
    }
    // Refreshes and clears the errors of only the tasks that are running the started program.
    if (common::RunWindowCommand(*this, document, request::kStart, {{"pgmno", program}}).Ok())
        RefreshTaskStates(true, program.toInt());
    document->SetCyclicPause(false);
    if (self)
        TaskErrors().SetTaskErrorReportEnabled(true);
}

void CZanTaskPane::LoadProgram(int row) {
    const auto& dialog = Dialogs().loadProgram;
    QPointer<CZanTaskPane> self(this);
    if (!dialog || !dialog(this, m_chosenProgram) || !self)
        return;
    common::RunWindowCommand(
        *this, GetTargetDoc(), request::kLoad,
        {{"pgmno", QString::number(m_chosenProgram)}, {"tskno", Cell(row, TaskRows::kTaskNo)}});
}

void CZanTaskPane::ChangePriority(int row) {
    const auto& dialog = Dialogs().changePriority;
    // The dialog starts from the row's current priority and writes the new value back into
    // m_priority.
    m_priority = Cell(row, TaskRows::kPriority).toInt();
    QPointer<CZanTaskPane> self(this);
    if (!dialog || !dialog(this, m_priority) || !self)
        return;
    common::RunWindowCommand(
        *this, GetTargetDoc(), request::kPriority,
        {{"tskno", Cell(row, TaskRows::kTaskNo)}, {"priority", QString::number(m_priority)}});
}

void CZanTaskPane::UpdateToolCommand(int command, QAction& action) {
    if (m_busy || !List()) {
        action.setEnabled(false);
        return;
    }
    const int row = List()->FirstSelectedRow();
    // The states of all rows are passed in because enabling for the All commands depends on every
    // task, not only the selected one.
    QStringList states;
    for (int r = 0; r < List()->rowCount(); ++r)
        states << Cell(r, TaskRows::kState);
    action.setEnabled(
        TaskRows::IsCommandEnabled(command, row, row >= 0 ? Cell(row, TaskRows::kState) : QString(),
                                   row >= 0 ? Cell(row, TaskRows::kPgmNo) : QString(), states));
}

}  // namespace gui::zan::pane
