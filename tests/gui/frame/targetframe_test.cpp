// The controller-window base under the offscreen platform: creation order,
// the close rule with data windows that refuse, the busy guard, the keyboard
// rule and the notices of the data windows.

#include "gui/common/frame/targetframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/messageids.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

namespace gui::common::frame {
namespace {

using testsupport::FakeDocument;

// A frame that records its creation steps and fails the one named.
class RecordingFrame : public CTargetFrame {
public:
    // failing names the one creation step that reports failure. A name that matches no step lets
    // every step succeed.
    RecordingFrame(std::shared_ptr<core::IFTargetDoc> document, QString failing)
        : CTargetFrame(std::move(document)), m_failing(std::move(failing)) {}
    QStringList steps;

protected:
    // Records the step first, so even the failing step appears in steps, and returns false only
    // for the step named.
    bool Step(const char* name) {
        steps << QString::fromLatin1(name);
        return m_failing != QLatin1String(name);
    }
    bool InitController() override { return Step("InitController"); }
    bool SetFrameTitle() override { return Step("SetFrameTitle"); }
    bool CreateMenuBar() override { return Step("CreateMenuBar"); }
    bool CreateControllerToolBar() override { return Step("CreateControllerToolBar"); }
    void CreateSystemToolBar() override { Step("CreateSystemToolBar"); }
    void CreateEditToolBar() override { Step("CreateEditToolBar"); }
    bool CreateStatusBar() override { return Step("CreateStatusBar"); }
    bool CreateWindowTreePane() override { return Step("CreateWindowTreePane"); }
    // The pane steps call the base class after recording, so real panes get built. A failing step
    // short-circuits the && and skips that pane.
    bool CreateCurrentPositionPane() override {
        return Step("CreateCurrentPositionPane") && CTargetFrame::CreateCurrentPositionPane();
    }
    bool CreateJogPane() override { return Step("CreateJogPane") && CTargetFrame::CreateJogPane(); }
    bool CreateFindPane() override {
        return Step("CreateFindPane") && CTargetFrame::CreateFindPane();
    }
    bool CreateFindResultPane() override {
        return Step("CreateFindResultPane") && CTargetFrame::CreateFindResultPane();
    }

private:
    QString m_failing;
};

// With no failing step, all twelve steps run in this order and the document's cyclic period ends
// up at 1.
TEST(TargetFrameCreation, StepsInOrderAndRequiredFailures) {
    auto online = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    {
        RecordingFrame frame(online, QString());
        ASSERT_TRUE(frame.LoadFrame());
        EXPECT_EQ(
            frame.steps,
            (QStringList{"InitController", "SetFrameTitle", "CreateMenuBar",
                         "CreateControllerToolBar", "CreateSystemToolBar", "CreateEditToolBar",
                         "CreateStatusBar", "CreateWindowTreePane", "CreateCurrentPositionPane",
                         "CreateJogPane", "CreateFindPane", "CreateFindResultPane"}));
        EXPECT_EQ(online->GetCyclicPeriod(), 1);
        // The find pane joins the jog pane, hidden.
        ASSERT_NE(frame.PaneOf(CTargetFrame::kFindPane), nullptr);
        EXPECT_TRUE(frame.PaneOf(CTargetFrame::kFindPane)->isHidden());
    }
    {
        RecordingFrame frame(online, "InitController");
        // A failing InitController stops loading at once, so no later step is recorded.
        EXPECT_FALSE(frame.LoadFrame());
        EXPECT_EQ(frame.steps, QStringList{"InitController"});
    }
    {
        RecordingFrame frame(online, "CreateJogPane");
        EXPECT_FALSE(frame.LoadFrame());
        // The jog pane step is the last one recorded, so a failing pane step ends creation there.
        EXPECT_EQ(frame.steps.last(), "CreateJogPane");
    }
    // An offline window has no controller toolbar and needs none.
    auto file = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    // The offline window skips both InitController and the controller toolbar step, so the step
    // named as failing never runs and loading succeeds.
    RecordingFrame offline(file, "CreateControllerToolBar");
    EXPECT_TRUE(offline.LoadFrame());
    EXPECT_FALSE(offline.steps.contains("InitController"));
    EXPECT_FALSE(offline.steps.contains("CreateControllerToolBar"));
    EXPECT_EQ(file->GetCyclicPeriod(), 1);
}

// A grid view with a scripted close answer.
class StubGrid : public QWidget, public CGridViewOps {
public:
    // Anything other than No makes the grid count as modified. QueryClose also counts how often it
    // was asked.
    QMessageBox::StandardButton answer = QMessageBox::No;
    bool writeSucceeds = true;
    int writes = 0;
    int queries = 0;
    bool pointsInUse = true;

    void EndEditing() override {}
    bool IsModified() const override { return answer != QMessageBox::No; }
    QMessageBox::StandardButton QueryClose() override {
        ++queries;
        return answer;
    }
    // Counts writes and answers with writeSucceeds, which lets a row test a save that fails.
    bool WriteData(bool) override {
        ++writes;
        return writeSucceeds;
    }
    void AskSaveChangesToFile() override {}
    void ReadData(bool) override {}
    bool ShowsOnlyPointsInUse() const override { return pointsInUse; }
};

class StubEditor : public QWidget, public CEditViewOps, public CToolBarFuncBase {
public:
    bool discard = false;
    // The program view's close answer: the frame closes only when discard is true.
    bool ConfirmDiscard() override { return discard; }
    void ApplyEditorOptions() override {}
};

// A program view that prints.
class PrintingEditor : public StubEditor, public CPrintViewOps {
public:
    bool enabled = true;
    // Records which print entry ran, in order.
    QStringList calls;
    bool IsPrintEnabled() const override { return enabled; }
    void OnFilePrint() override { calls << "print"; }
    void OnFilePrintDirect() override { calls << "direct"; }
    void OnFilePrintPreview() override { calls << "preview"; }
};

// Records the close notice and the placement it could read then.
class ProjectWindowStub : public MessageWindow<QObject> {
public:
    // Each close notice's wParam, which this stub reads as the closing widget.
    std::vector<platform::WPARAM> closed;
    QRect placement;

protected:
    // Other messages return false, leaving them unhandled. The placement is read inside the
    // handler, while the frame still exists.
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() != common::msg::kTargetFrameClosed)
            return false;
        closed.push_back(message.wParam());
        placement = reinterpret_cast<QWidget*>(message.wParam())->normalGeometry();
        message.setResult(0);
        return true;
    }
};

class TargetFrameTest : public ::testing::Test {
protected:
    // Creates a child frame parented to the frame, gives it the view and registers it with the
    // frame's child list.
    template <class Frame, class View>
    Frame* Open(View* view) {
        auto* child = new Frame(frame.get());
        EXPECT_TRUE(child->Create());
        child->SetView(view);
        frame->AddChildFrame(child);
        return child;
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    // Held by a QPointer because an accepted close deletes the frame later; TearDown then deletes
    // a null pointer, which does nothing.
    QPointer<CTargetFrame> frame = new CTargetFrame(document);
    ProjectWindowStub project;

    void SetUp() override {
        // The project window is set before showing, so an accepted close sends its notice to the
        // stub.
        frame->SetProjectWindow(&project);
        frame->setGeometry(30, 40, 500, 400);
        frame->show();
    }
    void TearDown() override { delete frame.data(); }
};

// Hiding the task pane in one window carries over to a second window of the same kind after the
// first is gone. The breakpoint pane, which was left alone, still shows.
TEST(TargetFrameLayout, TheDockLayoutOfAKindOfWindowOutlivesTheWindow) {
    auto document = FakeDocument::Create(core::kRuz2Controller, core::kConnectionFile);
    QPointer<CTargetFrame> first = new CTargetFrame(document);
    ASSERT_TRUE(first->LoadFrame());
    first->show();
    ASSERT_TRUE(first->PaneOf(CTargetFrame::kTaskPane)->isVisibleTo(first));
    first->PaneOf(CTargetFrame::kTaskPane)->hide();
    EXPECT_TRUE(first->close());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return first.isNull(); }));

    CTargetFrame second(document);
    ASSERT_TRUE(second.LoadFrame());
    second.show();
    EXPECT_FALSE(second.PaneOf(CTargetFrame::kTaskPane)->isVisibleTo(&second));
    EXPECT_TRUE(second.PaneOf(CTargetFrame::kBreakpointPane)->isVisibleTo(&second));
}

TEST_F(TargetFrameTest, CloseStopsAtTheFirstRefusingDataWindow) {
    auto* first = new StubGrid;
    auto* second = new StubGrid;
    second->answer = QMessageBox::Cancel;
    QPointer<CTargetChildFrame> firstChild = Open<CTargetAcoFrame>(first);
    QPointer<CTargetChildFrame> secondChild = Open<CTargetAcoFrame>(second);

    // The first data window agrees and is deleted even though the second refuses. The frame stays
    // visible and the project window hears nothing.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(testsupport::WaitUntil([&] { return firstChild.isNull(); }));
    EXPECT_FALSE(secondChild.isNull());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(project.closed.empty());

    // The busy guard refuses before any data window is asked.
    second->answer = QMessageBox::No;
    // The second grid would now agree, but its query count stays at 1: with the guard held, no
    // data window is asked at all.
    frame->EnableClose(false);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(second->queries, 1);
    frame->EnableClose(true);

    // Accepted: the project window hears of it while the placement is
    // readable, and the window goes later.
    EXPECT_TRUE(frame->close());
    ASSERT_EQ(project.closed.size(), 1u);
    // The placement read during the notice is the geometry set in SetUp, (30, 40, 500, 400).
    EXPECT_EQ(project.placement, QRect(30, 40, 500, 400));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return frame.isNull(); }));
    // After the frame is gone, the document's cyclic updates are paused.
    EXPECT_TRUE(document->CyclicPaused());
}

TEST_F(TargetFrameTest, DataWindowCloseAnswers) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool writeSucceeds;
        bool closes;
        int writes;
    };
    const Case cases[] = {
        {"unchanged", QMessageBox::No, true, true, 0},
        {"cancelled", QMessageBox::Cancel, true, false, 0},
        {"saved", QMessageBox::Yes, true, true, 1},
        {"save failed", QMessageBox::Yes, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = new StubGrid;
        grid->answer = c.answer;
        grid->writeSucceeds = c.writeSucceeds;
        // pointsInUse follows closes, so every row that closes has it set to true.
        grid->pointsInUse = c.closes;
        QPointer<CTargetChildFrame> child = Open<CTargetPntGridFrame>(grid);
        EXPECT_EQ(child->close(), c.closes);
        EXPECT_EQ(grid->writes, c.writes);
        if (c.closes) {
            // After a data window closes, the document's settings hold "1" under key 0x51A.
            EXPECT_EQ(document->ConnectionInfo()->Get(0x51A), "1");
            // Closed from outside any event: deleted once the loop is back.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(child.isNull());
        } else {
            // A refusing child is deleted by hand, so the next row starts without it.
            delete child.data();
        }
    }
    auto* editor = new StubEditor;
    QPointer<CTargetChildFrame> program = Open<CTargetPgmEditFrame>(editor);
    // The program editor refuses while ConfirmDiscard answers false, and closes once it answers
    // true.
    EXPECT_FALSE(program->close());
    editor->discard = true;
    EXPECT_TRUE(program->close());
}

TEST_F(TargetFrameTest, ChildNoticesSetTheEditTarget) {
    // A closed notice that names no child is answered with -1.
    EXPECT_EQ(platform::SendMessage(frame, msg::kChildFrameClosed, 0, 0), -1);
    auto* editor = new StubEditor;
    auto* child = Open<CTargetPgmEditFrame>(editor);
    frame->MdiArea().setActiveSubWindow(child);
    // Activating the editor's subwindow makes the editor the edit target. An activation notice
    // with no child clears it again.
    EXPECT_EQ(frame->ActiveEditTarget(), static_cast<CToolBarFuncBase*>(editor));
    EXPECT_EQ(platform::SendMessage(frame, msg::kChildFrameActivated, 0, 0), 0);
    EXPECT_EQ(frame->ActiveEditTarget(), nullptr);
    // A closed notice that names a real child is answered with 0.
    EXPECT_EQ(platform::SendMessage(frame, msg::kChildFrameClosed,
                                    reinterpret_cast<platform::WPARAM>(child), 0),
              0);
}

TEST_F(TargetFrameTest, PrintGoesToTheActiveView) {
    QAction* print = frame->Commands().Action(cmd::kPrint);
    QAction* preview = frame->Commands().Action(cmd::kPrintPreview);
    QAction* direct = frame->Commands().Action(cmd::kPrintDirect);
    ASSERT_TRUE(print && preview && direct);
    frame->Commands().UpdateAll();
    // With no active view, print is disabled.
    EXPECT_FALSE(print->isEnabled());

    auto* editor = new PrintingEditor;
    frame->MdiArea().setActiveSubWindow(Open<CTargetPgmEditFrame>(editor));
    frame->Commands().UpdateAll();
    EXPECT_TRUE(print->isEnabled());
    print->trigger();
    preview->trigger();
    direct->trigger();
    // Each print command reaches the active view's matching method, in the order triggered.
    EXPECT_EQ(editor->calls, (QStringList{"print", "preview", "direct"}));

    editor->enabled = false;
    frame->Commands().UpdateAll();
    // The view's IsPrintEnabled answer decides the command state: false disables preview.
    EXPECT_FALSE(preview->isEnabled());
}

TEST_F(TargetFrameTest, BroadcastStopRules) {
    auto* first = new StubGrid;
    auto* second = new StubGrid;
    first->answer = QMessageBox::Cancel;
    Open<CTargetAcoFrame>(first);
    Open<CTargetPrmFrame>(second);
    auto& area = frame->MdiArea();
    // With the stop rule the walk stops at the refusal: the second is not
    // asked.
    EXPECT_FALSE(BroadcastToChildFrames(area, CTargetChildFrame::staticMetaObject, kCloseRequest, 0,
                                        0, true));
    EXPECT_EQ(first->queries, 1);
    EXPECT_EQ(second->queries, 0);
    // A class picks its windows only.
    platform::SendMessage(frame, 0, 0, 0);
    // The class filter sends kDataChanged only to CTargetAcoFrame windows, so the parameter
    // window's query count stays 0.
    EXPECT_TRUE(BroadcastToChildFrames(area, CTargetAcoFrame::staticMetaObject, msg::kDataChanged,
                                       0, 0, true));
    EXPECT_EQ(second->queries, 0);
    // Without the stop rule every window is asked.
    EXPECT_TRUE(BroadcastToChildFrames(area, CTargetChildFrame::staticMetaObject, kCloseRequest, 0,
                                       0, false));
    // Without the stop rule both windows are asked, so the counts go from 1 to 2 and from 0 to 1.
    EXPECT_EQ(first->queries, 2);
    EXPECT_EQ(second->queries, 1);
}

TEST_F(TargetFrameTest, KeyboardRule) {
    ASSERT_TRUE(frame->LoadFrame());
    std::map<int, int> triggered;
    for (int key : {Qt::Key_N, Qt::Key_C, Qt::Key_M}) {
        auto* action = new QAction(frame);
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        action->setShortcutContext(Qt::WindowShortcut);
        frame->addAction(action);
        // Each Ctrl shortcut counts its own triggers under its key. The actions are window
        // shortcuts, so they need the frame to be the active window.
        QObject::connect(action, &QAction::triggered, [&triggered, key] { ++triggered[key]; });
    }
    // A view in a data window (it takes no copy key itself), and a text
    // control in a pane.
    auto* inData = new QWidget;
    inData->setFocusPolicy(Qt::StrongFocus);
    Open<CTargetAcoFrame>(inData);
    auto* inPane = new QLineEdit("pane text");
    frame->PaneOf(CTargetFrame::kTaskPane)->setWidget(inPane);
    frame->PaneOf(CTargetFrame::kTaskPane)->show();
    // Makes the frame the active window, so its window-context shortcuts can fire under the
    // offscreen platform.
    QApplication::setActiveWindow(frame);

    inData->setFocus();
    QTest::keyClick(inData, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(inData, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(inData, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(triggered[Qt::Key_M], 1);  // shortcuts reach the window
    EXPECT_EQ(triggered[Qt::Key_C], 1);  // the data window's copy
    // Ctrl+M and Ctrl+C from the data window reach the frame's actions, but Ctrl+N never does.
    EXPECT_EQ(triggered[Qt::Key_N], 0);  // never a new document

    inPane->setFocus();
    inPane->selectAll();
    EXPECT_TRUE(frame->IsAnyPaneActive());
    QTest::keyClick(inPane, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(triggered[Qt::Key_C], 1);  // the pane's control copies itself
    // Ctrl+C in the pane's line edit copies its selected text and leaves the frame's copy action
    // at 1.
    EXPECT_EQ(QApplication::clipboard()->text(), "pane text");
}

TEST_F(TargetFrameTest, TheDataKeysWaitForTheWindowsInputLock) {
    ASSERT_TRUE(frame->LoadFrame());
    auto* editor = new PrintingEditor;
    editor->setFocusPolicy(Qt::StrongFocus);
    frame->MdiArea().setActiveSubWindow(Open<CTargetPgmEditFrame>(editor));
    QApplication::setActiveWindow(frame);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_P, Qt::ControlModifier);
    // Without the lock, Ctrl+P in the program view prints once.
    EXPECT_EQ(editor->calls, QStringList{"print"});
    {
        // The window is inert while a dialog's command runs: its menus take
        // no click, and its keys do nothing.
        dlg::InputLock lock(frame);
        QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
        // Ctrl+P sent to the frame while the lock is held prints nothing.
        EXPECT_EQ(editor->calls, QStringList{"print"});
    }
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_P, Qt::ControlModifier);
    // Once the lock's scope ends, the same key prints again.
    EXPECT_EQ(editor->calls, (QStringList{"print", "print"}));
}

}  // namespace
}  // namespace gui::common::frame
