/*
 * Test the refresh-pane timer that drives the live panes' periodic updates, then each pane's
 * behaviour in a FakePaneHost or on its own. ScopedUiServices records message boxes and queues
 * their answers, so the find-result pane's not-found box and its silencing check can be checked
 * without user input. The other tests check the toolbar label setting sent by kTextLabelsChanged,
 * the find pane's height in replace mode, the function selector modes, the jog buttons, the
 * current-position pane's messages and the syntax-check header.
 */
#include "gui/common/commandtable.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/functionselector/functionselectorpane.h"
#include "gui/common/panel/live/breakpointpane.h"
#include "gui/common/panel/live/currentpositionpane.h"
#include "gui/common/panel/live/jogpane.h"
#include "gui/common/panel/live/taskpane.h"
#include "gui/common/panel/live/variablepane.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/panes/fakepanehost.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"

#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <QToolBar>

#include <gtest/gtest.h>

namespace gui::common::panel {
namespace {

// Counts UpdateContents calls and returns 1, the value RequestUpdate hands back.
class CountingPane : public CRefreshPane {
public:
    CountingPane() : CRefreshPane("Counting", msg::kUpdateContents) {}
    int UpdateContents() override {
        ++updates;
        return 1;
    }
    int updates = 0;
};

// A timer id of 0 means no timer, so stopping before any start is a no-op. A second start keeps
// the running timer's id instead of adding one.
TEST(RefreshPane, OneTimerAndOneUpdatePerTick) {
    CountingPane pane;
    EXPECT_EQ(pane.UpdateTimerId(), 0);
    pane.StopUpdateTimer();
    pane.StartUpdateTimer();
    const int id = pane.UpdateTimerId();
    EXPECT_NE(id, 0);
    pane.StartUpdateTimer();
    EXPECT_EQ(pane.UpdateTimerId(), id);

    // One tick of that timer runs exactly one update. RequestUpdate runs one more directly and
    // returns its value.
    QTimerEvent tick(id);
    QCoreApplication::sendEvent(&pane, &tick);
    EXPECT_EQ(pane.updates, 1);
    EXPECT_EQ(pane.RequestUpdate(), 1);
    EXPECT_EQ(pane.updates, 2);

    pane.StopUpdateTimer();
    EXPECT_EQ(pane.UpdateTimerId(), 0);
}

TEST(RefreshPane, BreakpointAndTaskPanesTickFromCreationTheVariablePaneLater) {
    // The breakpoint and task panes start their timer on construction; the variable pane does not.
    // The task pane refreshes every 100.
    CBreakpointPane breakpoints("Breakpoint");
    CTaskPane tasks("Task");
    CVariablePane variables("Variable");
    EXPECT_NE(breakpoints.UpdateTimerId(), 0);
    EXPECT_NE(tasks.UpdateTimerId(), 0);
    EXPECT_EQ(variables.UpdateTimerId(), 0);
    EXPECT_EQ(tasks.RefreshInterval(), 100);
    // Without a handler of the newer generation the toolbar commands are off.
    tasks.Commands().UpdateAll();
    EXPECT_FALSE(tasks.Commands().Action(CTaskPane::kStartCommand)->isEnabled());
    EXPECT_EQ(tasks.ToolBar()->actions().size(), 9);
}

class PaneInHost : public ::testing::Test {
protected:
    // Clears any silenced questions so a box ticked off in one test does not hide the box in the
    // next.
    void SetUp() override { dlg::ResetSilencedQuestions(); }
    void Dock(QDockWidget* pane) {
        host.addDockWidget(Qt::BottomDockWidgetArea, pane);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    testgui::FakePaneHost host;
    testgui::ScopedUiServices ui;
};

TEST_F(PaneInHost, AFindThatFindsNothingSaysSoUnlessSilenced) {
    auto* pane = new CFindResultPane("Find Result", &host);
    Dock(pane);
    EXPECT_EQ(pane->HeaderText(), "Find Text:, Total:0");
    EXPECT_EQ(pane->GetTargetDoc(), host.GetTargetDoc());

    // The base finds nothing; an unknown kind counts as nothing found.
    for (const int kind : {0, 1, 2, 3, 7}) {
        ui->Clear();
        FindRequest request;
        request.kind = kind;
        request.findText = "GOTO";
        platform::SendMessage(pane, msg::kFindRequest, 0,
                              reinterpret_cast<platform::LPARAM>(&request));
        ASSERT_EQ(ui->Boxes().size(), 1u) << kind;
        EXPECT_EQ(ui->Boxes()[0].text, "Not Found: GOTO");
        EXPECT_EQ(ui->Boxes()[0].caption, "Find and Replace");
        EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Information);
        EXPECT_TRUE(ui->Boxes()[0].withCheck);
    }

    // Ticked once, "Armdeck\Find" silences it.
    ui->Clear();
    // Answers OK with the check ticked. The second identical request shows no box, so only one is
    // recorded.
    ui->QueueAnswer(QMessageBox::Ok, true);
    FindRequest request;
    request.findText = "X";
    for (int i = 0; i < 2; ++i)
        platform::SendMessage(pane, msg::kFindRequest, 0,
                              reinterpret_cast<platform::LPARAM>(&request));
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

// A find form whose replace controls take 50 pixels.
class StubFindForm : public CFindPaneForm {
public:
    // Replace mode reports 110 and find mode 60, a difference of 50.
    void ShowReplaceControls(bool show) override { m_replace = show; }
    int GetContentHeight() const override { return m_replace ? 110 : 60; }

private:
    bool m_replace = false;
};

TEST_F(PaneInHost, TheFloatingFindPaneGrowsInReplaceMode) {
    auto* pane = new CFindPane("Find and Replace", &host);
    auto* form = new StubFindForm;
    Dock(pane);
    // The pane is floated before the form is set, so its height follows the form's content height
    // from the start.
    pane->setFloating(true);
    pane->SetForm(form);
    const int findHeight = pane->height();

    // Switching modes sets the form's mode and, while floating, changes the pane's height by the
    // 50-pixel difference each way. The checked toolbar action follows the mode.
    ASSERT_TRUE(pane->Commands().Execute(CFindPane::kReplaceCommand));
    EXPECT_EQ(form->FindMode(), CFindPaneForm::kReplaceMode);
    EXPECT_EQ(pane->height(), findHeight + 50);
    pane->Commands().UpdateAll();
    EXPECT_TRUE(pane->Commands().Action(CFindPane::kReplaceCommand)->isChecked());
    EXPECT_FALSE(pane->Commands().Action(CFindPane::kFindCommand)->isChecked());

    ASSERT_TRUE(pane->Commands().Execute(CFindPane::kFindCommand));
    EXPECT_EQ(form->FindMode(), CFindPaneForm::kFindMode);
    EXPECT_EQ(pane->height(), findHeight);

    // Docked, the pane keeps the size the dock area gives it; floated
    // again, it takes its content's height.
    pane->setFloating(false);
    const int dockedHeight = pane->height();
    pane->Commands().Execute(CFindPane::kReplaceCommand);
    EXPECT_EQ(pane->height(), dockedHeight);
    pane->setFloating(true);
    // The height after floating again is not set at once, so the test waits for it.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return pane->height() == findHeight + 50; }));
}

TEST(PaneToolBars, LabelsFollowTheSettingAgainOn0x800C) {
    // Settings built over an empty path. Only its label flag is used here.
    util::CAppIniFile settings{QString()};
    settings.GetShowTextLabels() = 1;
    CVariablePane variables("Variable");
    CFindPane find("Find and Replace");
    CFunctionSelectorPane functions("Function Selector");
    for (CQvnDockablePane* pane :
         std::initializer_list<CQvnDockablePane*>{&variables, &find, &functions}) {
        // With the flag set, every pane shows labels beside its icons after kTextLabelsChanged.
        pane->SetAppSettings(&settings);
        platform::SendMessage(pane, frame::msg::kTextLabelsChanged);
        EXPECT_EQ(pane->ToolBar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    // With the flag cleared, the variable and find panes drop to icons only on the same message.
    settings.GetShowTextLabels() = 0;
    for (CQvnDockablePane* pane :
         std::initializer_list<CQvnDockablePane*>{&variables, &find, &functions})
        platform::SendMessage(pane, frame::msg::kTextLabelsChanged);
    EXPECT_EQ(variables.ToolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(find.ToolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The function selector always shows its labels.
    EXPECT_EQ(functions.ToolBar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST(PaneHosts, FunctionSelectorModesSwitchTheForm) {
    CFunctionSelectorPane pane("Function Selector");
    CFunctionSelectorPaneForm* form = pane.Form();
    ASSERT_NE(form, nullptr);
    // The alphabetical command sets the form's mode and, after UpdateAll, shows as checked.
    ASSERT_TRUE(pane.Commands().Execute(CFunctionSelectorPane::kAlphabeticalCommand));
    EXPECT_EQ(form->SelectMode(), CFunctionSelectorPaneForm::kAlphabetical);
    pane.Commands().UpdateAll();
    EXPECT_TRUE(pane.Commands().Action(CFunctionSelectorPane::kAlphabeticalCommand)->isChecked());
    EXPECT_FALSE(pane.windowIcon().isNull());
}

TEST(PaneHosts, OnlyTheFirstFourJogAxesHaveImages) {
    CJogPane pane("Jog");
    // Every axis from 1 to kAxes has a minus and a plus button with text such as "A3+". Only axes
    // 1 to 4 carry an icon.
    for (int axis = 1; axis <= CJogPane::kAxes; ++axis) {
        for (const bool plus : {false, true}) {
            QPushButton* button = pane.Button(axis, plus);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(),
                      QStringLiteral("A%1%2").arg(axis).arg(QLatin1Char(plus ? '+' : '-')));
            EXPECT_EQ(button->icon().isNull(), axis > 4) << axis;
        }
    }
    // Axis 1's plus button is named "1036". Axis 7 has no button.
    EXPECT_EQ(pane.Button(1, true)->objectName(), "1036");
    EXPECT_EQ(pane.Button(7, true), nullptr);
}

TEST(PaneHosts, TheCurrentPositionPaneFollowsTheRobotSelection) {
    struct RobotPane : CCurrentPositionPane {
        RobotPane() : CCurrentPositionPane("Current Position") {}
        void SetRobot(int robot) override { robots.push_back(robot); }
        int UpdateContents() override { return 7; }
        std::vector<int> robots;
    } pane;
    // kRobotChanged passes its wParam, 3, to SetRobot.
    platform::SendMessage(&pane, frame::msg::kRobotChanged, 3);
    EXPECT_EQ(pane.robots, std::vector<int>{3});
    // Its update message is 0x9100, not the other panes' 0x9101.
    EXPECT_EQ(platform::SendMessage(&pane, msg::kUpdatePosition), 7);
    EXPECT_EQ(platform::SendMessage(&pane, msg::kUpdateContents), 0);
    EXPECT_NE(pane.UpdateTimerId(), 0);
}

TEST(PaneHosts, SyntaxCheckHeaderCountsErrors) {
    CSyntaxCheckPane pane("Syntax Check");
    // The header shows the count set by SetTotal, starting at 0.
    EXPECT_EQ(pane.HeaderText(), "Total Error : 0");
    pane.SetTotal(3);
    EXPECT_EQ(pane.HeaderText(), "Total Error : 3");
}

}  // namespace
}  // namespace gui::common::panel
