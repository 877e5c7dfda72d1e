// The task pane: its rows from the stored task collections, the errors it
// reports to the window, the enable rules, the subscription and the task
// commands with what they send.

#include "gui/zan/pane/zantaskpane.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/programdialogs.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/zan/dlg/programdialoghooks.h"
#include "gui/zan/pane/taskrows.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/panes/fakezanframe.h"
#include "tests/support/waituntil.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using Pane = common::panel::CTaskPane;
using testsupport::FakeDocument;

// Holds one last-seen error text per task row, 16 in all. Each starts as TaskRows::kInitialError,
// so the first code seen for a task is only recorded.
std::array<QString, 16> Initial() {
    std::array<QString, 16> last;
    last.fill(TaskRows::kInitialError);
    return last;
}

// Reply translator that returns the NG text unchanged, so expectations can compare the raw error
// field.
QString Plain(const QString& reply) {
    return reply;
}

// Builds a monitor entry. Unless told otherwise a task sits on line "1" at priority 32, the
// priority the priority hook later expects.
core::CTskMon Monitor(int task, int program, const QString& state, const QString& line = "1",
                      int priority = 32) {
    return {task, program, line, state, priority};
}

core::CDir Dir(int number, const QString& name) {
    core::CDir dir;
    dir.number = number;
    dir.name = name;
    return dir;
}

// ShownState turns the one-letter monitor states into words, shows an empty state as NON-EXISTENT,
// and passes an unknown letter such as X through unchanged.
TEST(TaskRows, StateTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "NON-EXISTENT"}, {"S", "STOP"},    {"U", "SUSPENDED"},
        {"W", "WAIT"},        {"R", "RUNNING"}, {"X", "X"},
    };
    for (const auto& [state, shown] : cases)
        EXPECT_EQ(TaskRows::ShownState(state), shown) << state;
}

// Row fields run: state, program number, program name, line, priority, error. An empty state gives
// an empty first field while the row has never shown a state, but NON-EXISTENT once it has shown
// one, here RUNNING.
TEST(TaskRows, EmptyStateShowsNothingUntilAStateWasSeen) {
    TaskRows rows;
    TaskStoreCopy store;
    auto last = Initial();
    store.tasks.Add({1, 1});
    store.monitors.Add(Monitor(1, 3, ""));
    store.directory.Add(Dir(3, "MAIN"));
    // Program 3's name comes from the directory entry numbered 3.
    auto refresh = rows.Update(store, last, Plain);
    ASSERT_EQ(refresh.rows.size(), 1u);
    EXPECT_EQ(refresh.rows[0].fields, QStringList({"", "3", "MAIN", "1", "32", ""}));

    store.monitors.Add(Monitor(1, 3, "R"));
    refresh = rows.Update(store, last, Plain);
    ASSERT_EQ(refresh.rows.size(), 1u);
    EXPECT_EQ(refresh.rows[0].fields[0], "RUNNING");
    // A second Update on the same store returns no rows, so only rows whose texts changed come
    // back.
    EXPECT_TRUE(rows.Update(store, last, Plain).rows.empty()) << "unchanged rows stay";

    store.monitors.Add(Monitor(1, 3, ""));
    refresh = rows.Update(store, last, Plain);
    ASSERT_EQ(refresh.rows.size(), 1u);
    EXPECT_EQ(refresh.rows[0].fields[0], "NON-EXISTENT");
}

// A row index is the task number minus one.
TEST(TaskRows, RowsWithoutTheirDataStayAsTheyWere) {
    TaskRows rows;
    TaskStoreCopy store;
    auto last = Initial();
    store.tasks.Add({1, 1});  // no monitor entry
    store.tasks.Add({2, 2});  // stopped without error code
    store.monitors.Add(Monitor(2, 5, "S"));
    store.errors.Add({3, "3.201"});  // absent task with an error
    // Of the three tasks, only task 3 comes back: it has an error entry but no monitor entry. It
    // returns as row 2 with every field empty except the error, which passes through the given
    // translator to give <NG=3.201>. It is not reported.
    const auto refresh =
        rows.Update(store, last, [](const QString& reply) { return "<" + reply + ">"; });
    ASSERT_EQ(refresh.rows.size(), 1u);
    EXPECT_EQ(refresh.rows[0].row, 2);
    EXPECT_EQ(refresh.rows[0].fields, QStringList({"", "", "", "", "", "<NG=3.201>"}));
    EXPECT_TRUE(refresh.reports.empty());
}

// Each case is a stopped task 4 whose slot last[3] holds the given text before Update runs.
TEST(TaskRows, StoppedTasksReportNewErrors) {
    struct Case {
        const char* name;
        QString last;
        QString code;
        bool report;
        QString lastAfter;
    };
    // A code differing from the last text is reported with its two parts packed into the upper and
    // lower 16 bits, so 12.34 becomes 0x000C0022. Codes below 2.0, codes without a point and
    // non-numeric codes are never reported. The slot is written only on the silent first sighting;
    // after a report it keeps its old text.
    const Case cases[] = {
        {"first seen is recorded silently", "#INIT#", "12.34", false, "12.34"},
        {"same as last", "12.34", "12.34", false, "12.34"},
        {"new code", "", "12.34", true, ""},
        {"below 2.0", "", "1.5", false, ""},
        {"no point", "", "12", false, ""},
        {"not a number", "", "ab.cd", false, ""},
    };
    for (const Case& c : cases) {
        TaskRows rows;
        TaskStoreCopy store;
        store.tasks.Add({4, 4});
        store.monitors.Add(Monitor(4, 1, "S"));
        store.errors.Add({4, c.code});
        auto last = Initial();
        last[3] = c.last;
        const auto refresh = rows.Update(store, last, Plain);
        if (c.report) {
            ASSERT_EQ(refresh.reports.size(), 1u) << c.name;
            EXPECT_EQ(refresh.reports[0], (TaskRows::ErrorReport{4, 0x000C0022u})) << c.name;
        } else {
            EXPECT_TRUE(refresh.reports.empty()) << c.name;
        }
        EXPECT_EQ(last[3], c.lastAfter) << c.name;
    }
}

// IsCommandEnabled decides from shown texts alone: the selected row (-1 when none), its shown
// state, its program cell, and the shown states of all rows.
TEST(TaskRows, CommandRulesReadTheShownTexts) {
    struct Case {
        int command;
        int row;
        QString state;
        QString program;
        QStringList states;
        bool enabled;
    };
    // idle has no RUNNING entry and busy has one.
    const QStringList idle{"STOP", "", "NON-EXISTENT"};
    const QStringList busy{"STOP", "RUNNING"};
    // Start needs a selected STOP row, and Stop needs a RUNNING one. Start All needs no RUNNING
    // row, while Stop All needs one. Load is allowed on rows shown empty or NON-EXISTENT but not
    // on a raw S, which is not a shown text. Priority is refused when the program cell is empty.
    const Case cases[] = {
        {Pane::kStartCommand, 0, "STOP", "1", idle, true},
        {Pane::kStartCommand, 0, "WAIT", "1", busy, false},
        {Pane::kStartCommand, -1, "", "", idle, false},
        {Pane::kResetCommand, 0, "RUNNING", "1", busy, false},
        {Pane::kStopCommand, 0, "STOP", "1", idle, false},
        {Pane::kStopCommand, 0, "RUNNING", "1", busy, true},
        {Pane::kStartAllCommand, -1, "", "", idle, true},
        {Pane::kStartAllCommand, -1, "", "", busy, false},
        {Pane::kResetAllCommand, -1, "", "", busy, false},
        {Pane::kStopAllCommand, -1, "", "", busy, true},
        {Pane::kStopAllCommand, -1, "", "", idle, false},
        {Pane::kLoadCommand, 1, "", "", idle, true},
        {Pane::kLoadCommand, 2, "NON-EXISTENT", "", idle, true},
        {Pane::kLoadCommand, 0, "STOP", "1", idle, false},
        {Pane::kCutCommand, 0, "STOP", "1", idle, true},
        {Pane::kPriorityCommand, 0, "STOP", "", idle, false},
        {Pane::kLoadCommand, 0, "S", "", idle, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskRows::IsCommandEnabled(c.command, c.row, c.state, c.program, c.states),
                  c.enabled)
            << c.command << " " << c.state.toStdString();
    }
}

// A task pane in a fake window, shown.
class TaskPaneTest : public ::testing::Test {
protected:
    // Each test gets a shown pane docked in a fake window whose document reports itself connected.
    TaskPaneTest() {
        pane = new CZanTaskPane("Task", &frame);
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        frame.show();
        document().SetConnected(true);
        // Dialog hooks are cleared at both ends, so hooks set in one test never reach the next.
        Dialogs() = {};
    }
    ~TaskPaneTest() override { Dialogs() = {}; }

    FakeDocument& document() { return *frame.Document(); }
    core::IFDataManager& store() { return *document().DataManager(); }
    // Pane columns are the row fields shifted right by one, with column 0 holding the task number.
    QString Cell(int row, int column) const { return pane->List()->GetItemText(row, column); }
    void Select(int row) { pane->List()->selectRow(row); }
    // Writes a task, its monitor entry on line "7" and, when given, an error code into the store
    // through its Modify calls. The pane changes only on the next UpdateContents.
    void StoreTask(int task, int program, const QString& state, const QString& error = {}) {
        store().ModifyTsks([&](core::CTsks& tasks) { tasks.Add({task, task}); });
        store().ModifyTskMons(
            [&](core::CTskMons& monitors) { monitors.Add(Monitor(task, program, state, "7")); });
        if (!error.isEmpty())
            store().ModifyTskEcds([&](core::CTskEcds& errors) { errors.Add({task, error}); });
    }
    testgui::ScopedUiServices ui;
    testgui::FakeZanFrame frame;
    CZanTaskPane* pane = nullptr;
};

TEST_F(TaskPaneTest, RowsFollowTheStoreAndNewErrorsReachTheWindow) {
    // All 16 task rows exist before any data arrives, numbered 1 to 16 in column 0.
    ASSERT_EQ(pane->List()->rowCount(), 16);
    EXPECT_EQ(Cell(15, 0), "16");
    StoreTask(2, 5, "S", "12.34");
    store().ModifyDirs([](core::CDirs& dirs) { dirs.Add(Dir(5, "PICK")); });
    // Task 2 lands in row 1. UpdateContents returns 1 here, and 0 once the window stops taking
    // error reports.
    EXPECT_EQ(pane->UpdateContents(), 1);
    EXPECT_EQ(Cell(1, 1), "STOP");
    EXPECT_EQ(Cell(1, 3), "PICK");
    EXPECT_EQ(Cell(1, 4), "7");
    // The pane's translator adds text after the code and a colon; only the prefix is checked.
    EXPECT_TRUE(Cell(1, 6).startsWith("12.34:")) << Cell(1, 6).toStdString();
    // The first code goes into the window's last-error slot without anything being posted.
    EXPECT_EQ(frame.LastTaskError(2), "12.34") << "the first code is recorded silently";

    store().ModifyTskEcds([](core::CTskEcds& errors) { errors.Add({2, "13.1"}); });
    pane->UpdateContents();
    // The new code 13.1 reaches the window as a posted message, so the test waits for it; 13 and 1
    // pack to 0x000D0001 for task 2.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !frame.posted.empty(); }));
    EXPECT_EQ(frame.posted[0], (testgui::FakeZanFrame::Posted{0x9005, 2, 0x000D0001}));

    // With error reports switched off, as happens around a task command, UpdateContents returns 0.
    frame.reportErrors = false;
    EXPECT_EQ(pane->UpdateContents(), 0) << "task commands stop the refresh";
}

// The subscription follows visibility but changes only inside UpdateContents.
TEST_F(TaskPaneTest, SubscribedWhileVisible) {
    pane->UpdateContents();
    EXPECT_TRUE(pane->IsSubscribed());
    EXPECT_EQ(document().Subscribers(0), 1);
    auto option = document().GetCyclicOption(0);
    ASSERT_TRUE(option);
    QString mask;
    // The task-number option 65535 has sixteen bits set, one per task row.
    EXPECT_TRUE(option->GetString("CORE_ZAN_CYCLIC_OPT_TASK_NO", mask));
    EXPECT_EQ(mask, "65535");

    // Hiding alone leaves the subscription in place; the next UpdateContents drops it.
    pane->hide();
    pane->UpdateContents();
    EXPECT_FALSE(pane->IsSubscribed());
    EXPECT_EQ(document().Subscribers(0), 0);
}

// Uses a real CTargetFrame. A hidden pane still subscribes while the frame holds a program-edit
// child frame, and lets go once that frame is deleted and the pane refreshes.
TEST(TaskPaneSubscription, AnOpenProgramEditorKeepsItWhileHidden) {
    auto document = FakeDocument::Create();
    common::frame::CTargetFrame frame(document);
    auto* pane = new CZanTaskPane("Task", &frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
    frame.show();
    pane->hide();
    pane->UpdateContents();
    EXPECT_FALSE(pane->IsSubscribed());
    auto* editor = new common::frame::CTargetPgmEditFrame(&frame);
    editor->SetView(new QWidget);
    frame.AddChildFrame(editor);
    pane->UpdateContents();
    EXPECT_TRUE(pane->IsSubscribed());
    EXPECT_EQ(document->Subscribers(0), 1);
    delete editor;
    pane->UpdateContents();
    EXPECT_FALSE(pane->IsSubscribed());
}

// Deleting the pane releases its subscription without another UpdateContents call.
TEST(TaskPaneSubscription, ReleasedWhenThePaneGoes) {
    testgui::FakeZanFrame frame;
    auto* pane = new CZanTaskPane("Task", &frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
    frame.show();
    pane->UpdateContents();
    ASSERT_EQ(frame.Document()->Subscribers(0), 1);
    delete pane;
    EXPECT_EQ(frame.Document()->Subscribers(0), 0);
}

// Start clears the task's last error, so a code that was already recorded is reported again on the
// next refresh.
TEST_F(TaskPaneTest, StartReportsTheSameErrorAgain) {
    StoreTask(1, 3, "S", "12.34");
    pane->UpdateContents();  // records 12.34 silently
    ASSERT_EQ(frame.LastTaskError(1), "12.34");
    Select(0);
    document().ClearRecords();
    // Start on task 1 sends 0x1005 with its program number, then 0x0005 with the task number and
    // one 0x0006. Error reports are switched off and back on around the command, and the cyclic
    // read is not left paused.
    ASSERT_TRUE(pane->Commands().Execute(Pane::kStartCommand));

    const auto starts = document().CommandsWithId(0x1005);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].arguments.at("pgmno"), "3");
    const auto monitors = document().CommandsWithId(0x0005);
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0].arguments.at("tskno"), "1");
    EXPECT_EQ(document().CommandsWithId(0x0006).size(), 1u);
    EXPECT_EQ(frame.reportSwitches, (std::vector<bool>{false, true}));
    EXPECT_FALSE(document().CyclicPaused());
    // With the slot cleared, the next refresh treats 12.34 as new and posts it packed as
    // 0x000C0022.
    EXPECT_EQ(frame.LastTaskError(1), "");

    pane->UpdateContents();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !frame.posted.empty(); }));
    EXPECT_EQ(frame.posted[0], (testgui::FakeZanFrame::Posted{0x9005, 1, 0x000C0022}));
}
// Row 4 is task 5, stored with no program, so Start first asks whether to load one.
TEST_F(TaskPaneTest, StartWithoutProgramOffersTheLoadDialog) {
    pane->UpdateContents();
    Select(4);
    int dialogs = 0;
    Dialogs().loadProgram = [&](QWidget* parent, int& number) {
        ++dialogs;
        EXPECT_EQ(parent, pane);
        number = 9;
        return true;
    };
    // Cancel ends the command before the load hook runs or anything is sent.
    ui->QueueAnswer(QMessageBox::Cancel);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kStartCommand));
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(document().Commands().empty());
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.startsWith("Program isn't registered to the task."));

    // On Ok the load hook gets the pane as parent and returns program 9. The load request 0x1002
    // carries program and task, and the start that follows carries the loaded program.
    ui->QueueAnswer(QMessageBox::Ok);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kStartCommand));
    EXPECT_EQ(dialogs, 1);
    const auto commands = document().Commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, 0x1002u);
    EXPECT_EQ(commands[0].arguments, (core::IFCommand::Arguments{{"pgmno", "9"}, {"tskno", "5"}}));
    EXPECT_EQ(commands[1].id, 0x1005u);
    EXPECT_EQ(commands[1].arguments.at("pgmno"), "9");
}

// A timed-out load stops the command before any start is sent. The failure shows in a second
// message box after the question.
TEST_F(TaskPaneTest, AFailedLoadPreventsTheStart) {
    pane->UpdateContents();
    Select(0);
    Dialogs().loadProgram = [](QWidget*, int& number) {
        number = 2;
        return true;
    };
    document().Script(0x1002, {.result = rc::kTimeout});
    ui->QueueAnswer(QMessageBox::Ok);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kStartCommand));
    EXPECT_TRUE(document().CommandsWithId(0x1005).empty());
    EXPECT_EQ(ui->Boxes().size(), 2u) << "the question, then the failure";
}

// Task 3 runs program 12 at priority 32, which the priority hook checks before returning 40.
TEST_F(TaskPaneTest, CommandsSendTheirArguments) {
    StoreTask(3, 12, "S", "0.0");
    pane->UpdateContents();
    Select(2);
    Dialogs().changePriority = [](QWidget*, int& priority) {
        EXPECT_EQ(priority, 32);
        priority = 40;
        return true;
    };
    struct Case {
        int command;
        const char* state;
        std::uint32_t id;
        core::IFCommand::Arguments arguments;
    };
    // Per-task commands send the selected row's program or task, while the all-task ones send no
    // arguments. Stop and Stop All run with the task RUNNING, since the rules refuse them on a
    // stopped task.
    const Case cases[] = {
        {Pane::kResetCommand, "S", 0x1004, {{"pgmno", "12"}}},
        {Pane::kCutCommand, "S", 0x1003, {{"pgmno", "12"}}},
        {Pane::kPriorityCommand, "S", 0x100C, {{"tskno", "3"}, {"priority", "40"}}},
        {Pane::kStartAllCommand, "S", 0x1005, {}},
        {Pane::kResetAllCommand, "S", 0x1004, {}},
        {Pane::kStopCommand, "R", 0x1007, {{"pgmno", "12"}}},
        {Pane::kStopAllCommand, "R", 0x1007, {}},
    };
    for (const Case& c : cases) {
        // Each round rewrites the task state and refreshes so the enable rules see it, then clears
        // the records so only this command's requests are counted.
        StoreTask(3, 12, c.state);
        pane->UpdateContents();
        document().ClearRecords();
        ASSERT_TRUE(pane->Commands().Execute(c.command)) << c.command;
        const auto commands = document().CommandsWithId(c.id);
        ASSERT_EQ(commands.size(), 1u) << c.command;
        EXPECT_EQ(commands[0].arguments, c.arguments) << c.command;
    }
}

// With no load or priority hook set, both commands still count as executed but send nothing.
TEST_F(TaskPaneTest, MissingDialogsMakeTheirCommandsDoNothing) {
    pane->UpdateContents();
    StoreTask(1, 3, "S", "0.0");
    pane->UpdateContents();
    // Row 1 holds no task data, which allows Load; row 0 holds task 1, stopped with program 3.
    Select(1);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kLoadCommand));
    Select(0);
    ASSERT_TRUE(pane->Commands().Execute(Pane::kPriorityCommand));
    EXPECT_TRUE(document().Commands().empty());
}

// A timed-out Stop shows one message box and skips the monitor request that follows a successful
// command. Error reports are still turned back on.
TEST_F(TaskPaneTest, RefusedRequestsAreShown) {
    StoreTask(1, 3, "R");
    pane->UpdateContents();
    Select(0);
    document().Script(0x1007, {.result = rc::kTimeout});
    ASSERT_TRUE(pane->Commands().Execute(Pane::kStopCommand));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(document().CommandsWithId(0x0005).empty()) << "no refresh after a failure";
    EXPECT_TRUE(frame.reportErrors);
}

// The program's own dialogs behind the pane's load and priority commands.
TEST_F(TaskPaneTest, LoadAndPriorityRunTheProgramDialogs) {
    // Installs the real load and priority dialogs behind the hooks.
    zan::dlg::RegisterProgramDialogs();
    StoreTask(3, 12, "S", "0.0");
    store().ModifyDirs([](core::CDirs& dirs) {
        dirs.Add(Dir(12, "MAIN"));
        dirs.Add(Dir(20, "PICK"));
    });
    pane->UpdateContents();
    Select(1);
    QStringList listed;
    // The zero-delay timer fires inside the modal dialog's event loop, which Execute enters. From
    // there it reads the listed names, picks the first program and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<common::dlg::CLoadPgmDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        for (int row = 0; row < dialog->List()->rowCount(); ++row)
            listed << dialog->List()->item(row, 1)->text();
        dialog->List()->selectRow(0);
        dialog->accept();
    });
    ASSERT_TRUE(pane->Commands().Execute(Pane::kLoadCommand));
    // The list leaves out program 12, which task 3 already runs, so PICK (20) is the only entry.
    // It is loaded into task 2, the selected row 1.
    EXPECT_EQ(listed, QStringList({"PICK"})) << "task 3's program is left out";
    const auto loads = document().CommandsWithId(0x1002);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].arguments, (core::IFCommand::Arguments{{"pgmno", "20"}, {"tskno", "2"}}));

    Select(2);
    // The priority dialog opens on the selected task's current priority, 32, and the typed 64 is
    // sent.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<common::dlg::CChgpriDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Edit()->text(), "32");
        dialog->Edit()->setText("64");
        dialog->accept();
    });
    ASSERT_TRUE(pane->Commands().Execute(Pane::kPriorityCommand));
    const auto priorities = document().CommandsWithId(0x100C);
    ASSERT_EQ(priorities.size(), 1u);
    EXPECT_EQ(priorities[0].arguments.at("priority"), "64");
    // Clears what registration installed, the hooks and the save-program factory, so later code
    // starts without them.
    Dialogs() = {};
    common::tree::SaveProgramDialogFactory() = nullptr;
}

}  // namespace
}  // namespace gui::zan::pane
