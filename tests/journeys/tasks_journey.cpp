// Tasks as the user runs them from the program window: Start, Stop, Step,
// Next, Skip, RunTo and Reset each send their one command; the execution
// line and the task pane follow what the controller then reports of the
// task.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/view/pgmeditview.h"
#include "gui/zan/pane/zantaskpane.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;
using testsupport::program::OpenMain;
using testsupport::program::ProgramWindow;

// This is the program list that Line1 reports. It names MAIN, the program every journey here
// opens.
const QByteArray kMain = "1,,,100,10,m,,MAIN\r";
// MAIN's lines.
const QByteArray kMainLines = "A=1\rB=2\rC=3\rD=4\rHALT\r";

// Line1 with MAIN, which task 1 holds, standing on line `line` in `state`.
FakeController& AddLine1(Journey& journey, const QByteArray& monitor) {
    FakeController& fake = journey.AddEthernetController("Line1", kMain);
    op::ExpectWindowPolling(fake);
    // Every poll below repeats, so the window may ask as often as it likes. Only the monitor reply
    // differs between cases.
    fake.Expect({.expect = "@?TASKS", .reply = "1\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?TSKMON T1", .reply = monitor, .repeat = true});
    fake.Expect({.expect = "@?TSKECD T1", .reply = "0\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?PGMTSK(1)", .reply = "1\rOK\r", .repeat = true});
    return fake;
}

// The line (1-based) the execution marker stands on; 0 when none.
int ExecutionLine(const CQvnPgmEditCtrl* edit) {
    // Both marker kinds are counted, so a marker that shows an error still gives the execution
    // line.
    const unsigned mask =
        (1u << CQvnPgmEditCtrl::kMarkerExecution) | (1u << CQvnPgmEditCtrl::kMarkerExecutionError);
    for (int line = 0; line < edit->lines(); ++line) {
        // markersAtLine returns a bit set indexed by marker number. Lines are 0-based here, hence
        // the +1 below.
        if (edit->markersAtLine(line) & mask)
            return line + 1;
    }
    return 0;
}

// The program window's button of a command, once it is enabled.
bool ClickTool(const ProgramWindow& program, const QString& text) {
    // PaneTool gives null when no tool has this text, and then the function returns false. The
    // wait is needed because the tool only enables after the window has read the task's state.
    QAction* action = op::PaneTool(program.frame, text);
    return action && testsupport::WaitUntil([&] { return action->isEnabled(); }) &&
           op::ClickPaneTool(program.frame, text);
}

// line is the exact command the click must send. executionLine is where the marker must end once
// `after` has been polled.
struct TaskCase {
    const char* name;
    QByteArray before;  // the task monitor's reply before the click
    const char* tool;
    QByteArray line;
    QByteArray after;  // and after it
    int executionLine;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskCommands : public ::testing::TestWithParam<TaskCase> {};

TEST_P(TaskCommands, EachCommandIsSentOnceAndTheExecutionLineFollowsTheTask) {
    const TaskCase& c = GetParam();
    Journey journey;
    FakeController& fake = AddLine1(journey, c.before);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, kMainLines);
    ASSERT_TRUE(program.edit);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return ExecutionLine(program.edit) == 3; }))
        << ExecutionLine(program.edit);
    if (QByteArray(c.tool) == "RunTo") {
        // The caret on line 5, where the task is to run to.
        testsupport::Click(program.edit->viewport());
        testsupport::Key(Qt::Key_Home, Qt::ControlModifier, program.edit);
        for (int i = 0; i < 4; ++i)
            testsupport::Key(Qt::Key_Down, Qt::NoModifier, program.edit);
    }

    // Only lines the fake receives after this count are checked, so the traffic from opening the
    // window is skipped.
    const qsizetype before = fake.lines().size();
    fake.Expect(c.line, "OK\r");
    ASSERT_TRUE(ClickTool(program, QLatin1String(c.tool)));
    ASSERT_TRUE(op::WaitForLine(fake, c.line, before));
    // The controller reports the task's new state once it took the command.
    op::Polled(fake, "@?TSKMON T1", c.after);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return ExecutionLine(program.edit) == c.executionLine;
    })) << ExecutionLine(program.edit);
    // With the "@?" queries dropped, the single click must leave exactly one command. A repeated
    // or extra command fails here.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), c.line.toStdString());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskCommands,
    ::testing::Values(
        TaskCase{"Start", "1,3,S,32\rOK\r", "Start", "@RUN <MAIN>", "1,4,R,32\rOK\r", 4},
        TaskCase{"Stop", "1,3,R,32\rOK\r", "Stop", "@STOP <MAIN>", "1,4,S,32\rOK\r", 4},
        TaskCase{"Step", "1,3,S,32\rOK\r", "Step", "@STEP <MAIN>", "1,4,S,32\rOK\r", 4},
        TaskCase{"Next", "1,3,S,32\rOK\r", "Next", "@NEXT <MAIN>", "1,4,S,32\rOK\r", 4},
        TaskCase{"Skip", "1,3,S,32\rOK\r", "Skip", "@SKIP <MAIN>", "1,4,S,32\rOK\r", 4},
        TaskCase{"RunTo", "1,3,S,32\rOK\r", "RunTo", "@RUNTO <MAIN>,5", "1,5,S,32\rOK\r", 5},
        TaskCase{"Reset", "1,3,S,32\rOK\r", "Reset", "@RESET <MAIN>", "1,1,S,32\rOK\r", 1}),
    [](const ::testing::TestParamInfo<TaskCase>& info) { return std::string(info.param.name); });

TEST(TaskPane, ThePaneListsTheTaskAndFollowsItOnceStartedFromThePane) {
    Journey journey;
    FakeController& fake = AddLine1(journey, "1,3,S,32\rOK\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* pane = op::OpenPane<gui::zan::pane::CZanTaskPane>(
        window, gui::common::frame::caption::kTask, gui::common::frame::CTargetFrame::kTaskPane);
    ASSERT_TRUE(pane);
    auto* list = pane->List();
    // Column 3 holds the program name and column 4 its line, which starts at 3 as in the monitor
    // reply.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->GetItemText(0, 3) == "MAIN"; }));
    EXPECT_EQ(list->GetItemText(0, 4).toStdString(), "3");

    const qsizetype before = fake.lines().size();
    // From the pane the task is started as "@RUN PG1", not "@RUN <MAIN>" as from the program
    // window.
    fake.Expect("@RUN PG1", "OK\r");
    // Selecting the task's row is what lets Start become enabled.
    testsupport::Click(list, list->model()->index(0, 1));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return op::PaneTool(pane, QStringLiteral("Start"))->isEnabled(); }));
    ASSERT_TRUE(op::ClickPaneTool(pane, QStringLiteral("Start")));
    ASSERT_TRUE(op::WaitForLine(fake, "@RUN PG1", before));
    // The task runs on to line 4.
    op::Polled(fake, "@?TSKMON T1", "1,4,R,32\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->GetItemText(0, 4) == "4"; }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@RUN PG1");
    EXPECT_EQ(list->GetItemText(0, 2).toStdString(), "1");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The task pane whole in each language, with a task listed.
class TaskPaneLayout : public ::testing::TestWithParam<int> {};

TEST_P(TaskPaneLayout, TheTaskPaneShowsItsTextsWhole) {
    Journey journey(GetParam());
    AddLine1(journey, "1,3,S,32\rOK\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* pane = op::OpenPane<gui::zan::pane::CZanTaskPane>(
        window, gui::common::frame::caption::kTask, gui::common::frame::CTargetFrame::kTaskPane);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pane->List()->GetItemText(0, 3) == "MAIN"; }));
    // The faults are compared as one joined string, so a failure prints every finding in that
    // language.
    EXPECT_EQ(testsupport::LayoutFaults(pane).join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskPaneLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
