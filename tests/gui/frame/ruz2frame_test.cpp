// The older generation's reduced window: its window tree (no "Parameter",
// an empty program list, the point window and the base panes opened from
// it, labels never renamed) and its fixed selectors, in a data file's
// window as in a live one.

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/tree/targettreemodel.h"
#include "gui/common/view/pntgridview.h"
#include "gui/ruz2/frame/ruz2targetframe.h"
#include "gui/ruz2/tree/ruz2targettree.h"
#include "gui/zan/widget/toolbarbuttons.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace gui::ruz2::frame {
namespace {

using common::tree::TreeItem;
using testsupport::FakeDocument;
namespace cmd = common::frame::cmd;
using Frame = common::frame::CTargetFrame;

class Ruz2Frame : public testing::Test {
protected:
    // Every window in these tests is a ruz2 controller window named "OLD1". The extension is only
    // set for data files.
    void Open(int connection, const QString& extension = {}) {
        document = FakeDocument::Create(core::kRuz2Controller, connection);
        // Data files stay unconnected and any other connection kind is marked connected, so one
        // fixture serves both offline and live windows.
        document->SetConnected(connection != core::kConnectionFile);
        // The document hands out a copy of its settings: they go back whole.
        auto info = document->GetConnectionInfo();
        info->Set(core::conninfo::kName, "OLD1");
        if (!extension.isEmpty())
            info->Set(core::conninfo::kFileExtension, extension);
        document->SetConnectionInfo(info);
        window = std::make_unique<CRuz2TargetFrame>(document);
        ASSERT_TRUE(window->LoadFrame());
        window->resize(900, 700);
        window->show();
        // dynamic_cast gives null if the window tree pane is not the ruz2 tree panel, and the
        // ASSERT then stops the test.
        tree = dynamic_cast<tree::CRuz2TargetTreePanel*>(window->PaneOf(Frame::kWindowTreePane));
        ASSERT_NE(tree, nullptr);
        // Records left over from loading the frame are cleared, so later checks of
        // document->Commands() see only what the test itself triggers.
        document->ClearRecords();
    }
    // Looks an item up by the text it shows in the tree panel's model.
    TreeItem* Node(const QString& text) const {
        return common::tree::FindTreeItemByText(tree->TreeCtrl()->Model(), text);
    }
    QStringList Children(const TreeItem* item) const {
        QStringList texts;
        for (const auto& child : item->Children())
            texts << child->text;
        return texts;
    }
    void DoubleClick(TreeItem* item) {
        auto* control = tree->TreeCtrl();
        // The tree scrolls to the item first, so its visual rectangle lies inside the viewport
        // where the double-click lands.
        control->scrollTo(control->Model().IndexOf(item));
        const QPoint at = control->visualRect(control->Model().IndexOf(item)).center();
        QTest::mouseDClick(control->viewport(), Qt::LeftButton, {}, at);
    }
    QAction* Command(int id) {
        QAction* action = window->Commands().Action(id);
        // Every command is updated after the action is fetched, so the caller reads its current
        // enabled and checked state.
        window->Commands().UpdateAll();
        return action;
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document;
    std::unique_ptr<CRuz2TargetFrame> window;
    tree::CRuz2TargetTreePanel* tree = nullptr;
};

TEST_F(Ruz2Frame, DataFileWindowHasTheFixedSelectorsAndItsViewEntries) {
    Open(core::kConnectionFile, "all");
    // The five fixed selectors appear in window order, and each shows its first choice.
    const auto selectors = window->findChildren<zan::widget::CPLQToolBarComboBoxButton*>();
    QStringList shown;
    for (auto* selector : selectors)
        shown << selector->currentText();
    EXPECT_EQ(shown, (QStringList{"Robot 1", "Shift 0", "Hand 0", "Righty", "100%"}));
    // Each selector has another entry chosen through its popup. Since the document records no
    // command afterwards, choosing an entry sends nothing to a controller.
    for (auto* selector : selectors) {
        selector->showPopup();
        QTest::keyClick(selector->view(), Qt::Key_Down);
        QTest::keyClick(selector->view(), Qt::Key_Return);
    }
    EXPECT_TRUE(document->Commands().empty());

    // Enabled for what the window has, checked while it shows.
    struct Case {
        int command;
        QWidget* widget;
        bool enabled;
    };
    // Rows with a null widget always have enabled false, which the check below depends on.
    const Case cases[] = {
        {cmd::kControllerToolbar, window->BarOf(Frame::kControllerBar), true},
        {cmd::kCurrentPosition, window->PaneOf(Frame::kCurrentPositionPane), true},
        {cmd::kTask, window->PaneOf(Frame::kTaskPane), true},
        {cmd::kOperationToolbar, nullptr, false},  // the window has none
        {cmd::kControllerMonitor, nullptr, false},
        {cmd::kJog, window->PaneOf(Frame::kJogPane), false},  // jogging needs a controller
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Command(c.command)->isEnabled(), c.enabled) << c.command;
        // The && stops at enabled, so a row whose widget is null never dereferences it. Enabled
        // rows must be checked exactly while their widget is visible.
        EXPECT_EQ(Command(c.command)->isChecked(), c.enabled && c.widget->isVisible()) << c.command;
    }
    ASSERT_TRUE(window->BarOf(Frame::kControllerBar)->isVisible());
    // Triggering the command hides the visible bar, and the command's check mark follows.
    Command(cmd::kControllerToolbar)->trigger();
    EXPECT_FALSE(window->BarOf(Frame::kControllerBar)->isVisible());
    EXPECT_FALSE(Command(cmd::kControllerToolbar)->isChecked());
}

TEST_F(Ruz2Frame, TreeHasNoParameterAndOpensTheBaseWindowsAndPanes) {
    Open(core::kConnectionEthernet);
    EXPECT_EQ(tree->windowTitle(), "Controller Tree");
    const TreeItem* root = tree->TreeCtrl()->Model().Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text, "OLD1");
    // The root's children are in this exact order, with no "Parameter" node among them.
    EXPECT_EQ(Children(root),
              (QStringList{"Operation", "Program", "Coordinate System", "System", "Monitor"}));

    // Double-clicking "Open Program" adds no children to it, so the program list stays empty.
    DoubleClick(Node("Open Program"));
    EXPECT_TRUE(Node("Open Program")->Children().empty());

    // The pane is hidden first, so the double-click on "Task" is what shows it again.
    window->PaneOf(Frame::kTaskPane)->hide();
    DoubleClick(Node("Task"));
    EXPECT_TRUE(window->PaneOf(Frame::kTaskPane)->isVisible());
    // This window has no variable pane, so PaneOf returns null and double-clicking "Variable"
    // opens nothing.
    DoubleClick(Node("Variable"));  // no such pane here
    EXPECT_EQ(window->PaneOf(Frame::kVariablePane), nullptr);

    // The point window opens once; the second double-click raises it.
    DoubleClick(Node("Point"));
    DoubleClick(Node("Point"));
    // Two double-clicks on "Point" leave a single subwindow.
    const auto windows = window->MdiArea().subWindowList();
    ASSERT_EQ(windows.size(), 1);
    auto* point = qobject_cast<common::frame::CTargetPntGridFrame*>(windows[0]);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->windowTitle(), "Point");
    EXPECT_NE(dynamic_cast<common::view::CPntGridView*>(point->ActiveView()), nullptr);

    // Shift and hand follow the point window's pattern.
    DoubleClick(Node("Shift"));
    DoubleClick(Node("Hand"));
    QStringList titles;
    for (QMdiSubWindow* child : window->MdiArea().subWindowList())
        titles << child->windowTitle();
    // Subwindows are listed in the order they were opened.
    EXPECT_EQ(titles, (QStringList{"Point", "Shift", "Hand"}));
    EXPECT_TRUE(document->Commands().empty());

    // A closed window leaves its node free to open a new one.
    delete point;
    DoubleClick(Node("Point"));
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 3);
}

TEST_F(Ruz2Frame, RenamingIsNeverAccepted) {
    Open(core::kConnectionEthernet);
    auto* control = tree->TreeCtrl();
    TreeItem* point = Node("Point");
    control->SelectItem(point);
    control->setFocus();
    // F2 starts editing. The editor field appears later, so the lambda polls for it. The
    // assignment leaves the pointer in field, and a non-null pointer ends the wait.
    QTest::keyClick(control, Qt::Key_F2);
    QLineEdit* field = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return field = control->findChild<QLineEdit*>(); }));
    field->selectAll();
    QTest::keyClicks(field, "MOVED");
    QTest::keyClick(field, Qt::Key_Return);
    // Typing a new name and pressing Return still leaves the item's text unchanged.
    EXPECT_EQ(point->text, "Point");
}

}  // namespace
}  // namespace gui::ruz2::frame
