// The panes as the controller-window base creates them: the pane classes in
// their slots, and a list's double-click reaching the window tree through
// the window.

#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/list/tasklistctrl.h"
#include "gui/common/panel/commlogpanel.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/functionselector/functionselectorpane.h"
#include "gui/common/panel/live/breakpointpane.h"
#include "gui/common/panel/live/currentpositionpane.h"
#include "gui/common/panel/live/diopane.h"
#include "gui/common/panel/live/jogpane.h"
#include "gui/common/panel/live/taskpane.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::frame {
namespace {

// A window tree that records the program lines it is asked to open.
class RecordingTree : public QDockWidget, public CWindowTreeOps {
public:
    // Every other window-tree call is a no-op stub. OpenProgramAtLine is the only one that
    // records.
    RecordingTree() : QDockWidget("Window Tree") {}

    bool OnChildFrameClosed(CTargetChildFrame*) override { return true; }
    bool OpenNodeByCaption(const QString&) override { return false; }
    CTargetChildFrame* NodeWindowByCaption(const QString&) const override { return nullptr; }
    void OpenProgramAtLine(const QString& program, int line, int flag) override {
        opened.push_back({program, line, flag});
    }
    void ShowPoint(int) override {}
    void AddProgramNode(const QString&, CTargetChildFrame*) override {}

    struct Open {
        QString program;
        int line;
        int flag;
    };
    std::vector<Open> opened;
};

// Makes the protected comm-log and DIO creators callable, and puts a RecordingTree in the
// window-tree slot. The tests rely on LoadFrame calling CreateWindowTreePane, since they check
// that `tree` is set afterwards.
class PaneFrame : public CTargetFrame {
public:
    using CTargetFrame::CreateCommLogPane;
    using CTargetFrame::CreateDIOPane;
    using CTargetFrame::CTargetFrame;

    RecordingTree* tree = nullptr;

protected:
    bool CreateWindowTreePane() override {
        tree = new RecordingTree;
        AddPane(kWindowTreePane, tree, 1, Qt::LeftDockWidgetArea);
        return true;
    }
};

// True only when the slot holds a pane of exactly that class or a subclass. An empty slot gives
// null, so it gives false.
template <typename PaneClass>
bool Holds(const CTargetFrame& frame, CTargetFrame::Pane slot) {
    return dynamic_cast<PaneClass*>(frame.PaneOf(slot)) != nullptr;
}

// LoadFrame fills each creation-sequence slot with its pane class and shares the frame's document
// with the panes, as the task pane shows.
TEST(FramePanes, TheBaseCreatorsMakeThePaneClasses) {
    testgui::ScopedUiServices ui;
    PaneFrame frame(testsupport::FakeDocument::Create());
    ASSERT_TRUE(frame.LoadFrame());
    EXPECT_TRUE(Holds<panel::CCurrentPositionPane>(frame, CTargetFrame::kCurrentPositionPane));
    EXPECT_TRUE(Holds<panel::CJogPane>(frame, CTargetFrame::kJogPane));
    EXPECT_TRUE(Holds<panel::CTaskPane>(frame, CTargetFrame::kTaskPane));
    EXPECT_TRUE(Holds<panel::CFindPane>(frame, CTargetFrame::kFindPane));
    EXPECT_TRUE(Holds<panel::CFunctionSelectorPane>(frame, CTargetFrame::kFunctionSelectorPane));
    EXPECT_TRUE(Holds<panel::CBreakpointPane>(frame, CTargetFrame::kBreakpointPane));
    EXPECT_TRUE(Holds<panel::CSyntaxCheckPane>(frame, CTargetFrame::kSyntaxCheckPane));
    EXPECT_TRUE(Holds<panel::CFindResultPane>(frame, CTargetFrame::kFindResultPane));
    // Not part of the creation sequence, but made on request.
    EXPECT_EQ(frame.PaneOf(CTargetFrame::kCommLogPane), nullptr);
    // The comm-log and DIO slots fill only when their creators are called.
    ASSERT_TRUE(frame.CreateCommLogPane());
    EXPECT_TRUE(Holds<panel::CCommLogPanel>(frame, CTargetFrame::kCommLogPane));
    ASSERT_TRUE(frame.CreateDIOPane());
    EXPECT_TRUE(Holds<panel::CDIOPane>(frame, CTargetFrame::kDIOPane));

    auto* task = static_cast<panel::CTaskPane*>(frame.PaneOf(CTargetFrame::kTaskPane));
    EXPECT_EQ(task->GetTargetDoc(), frame.GetTargetDoc());
}

// The task pane is shown and raised so its list is on screen to take the double-click. The row's
// program name in column 3 and line in column 4 reach the window tree's OpenProgramAtLine as
// "PICK" and 5. The flag is not checked.
TEST(FramePanes, AListDoubleClickOpensTheProgramThroughTheWindowTree) {
    testgui::ScopedUiServices ui;
    PaneFrame frame(testsupport::FakeDocument::Create());
    ASSERT_TRUE(frame.LoadFrame());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* task = static_cast<panel::CTaskPane*>(frame.PaneOf(CTargetFrame::kTaskPane));
    task->show();
    task->raise();
    list::CTaskListCtrl* list = task->List();
    list->InsertItem(0, "1");
    list->SetItemText(0, 3, "PICK");
    list->SetItemText(0, 4, "5");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(list->model()->index(0, 1)).center());
    ASSERT_NE(frame.tree, nullptr);
    ASSERT_EQ(frame.tree->opened.size(), 1u);
    EXPECT_EQ(frame.tree->opened[0].program, "PICK");
    EXPECT_EQ(frame.tree->opened[0].line, 5);
}

// A kChildFrameActivated with wParam 0 resets a find form aimed at the frame to no target kind and
// no target view.
TEST(FramePanes, TheFindFormFollowsTheActiveDataWindow) {
    testgui::ScopedUiServices ui;
    PaneFrame frame(testsupport::FakeDocument::Create());
    ASSERT_TRUE(frame.LoadFrame());
    auto* find = static_cast<panel::CFindPane*>(frame.PaneOf(CTargetFrame::kFindPane));
    find->Form()->SetTarget(panel::CFindPaneForm::kProgramTarget, &frame);
    platform::SendMessage(&frame, msg::kChildFrameActivated, 0);
    EXPECT_EQ(find->Form()->TargetKind(), panel::CFindPaneForm::kNoTarget);
    EXPECT_EQ(find->Form()->TargetView(), nullptr);
}

}  // namespace
}  // namespace gui::common::frame
