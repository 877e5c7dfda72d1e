// A new user's first look at the program's own commands: what a menu
// offers is what can be done now. The window-arrangement commands of the
// project window and of a controller window are greyed while there is no
// window to arrange, Dock All Pane while no pane floats, Connect All and
// Disconnect All while every controller is connected or none is, System >
// Generation while none of its commands can act; each does its work once
// there is some.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <map>

namespace {

using gui::common::frame::CTargetFrame;
using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;
namespace appcmd = gui::app::cmd;

// The menu of the menu bar that holds `action`, opened by a click on its
// title: whether each of its commands shows enabled, by id; the menu is
// closed again with Escape.
std::map<int, bool> ShownEnabled(QMainWindow* window, const gui::common::CommandTable& commands,
                                 const QAction* action, std::initializer_list<int> ids) {
    std::map<int, bool> shown;
    QMenuBar* bar = window->menuBar();
    for (QAction* top : bar->actions()) {
        if (!top->menu() || !top->menu()->actions().contains(const_cast<QAction*>(action)))
            continue;
        testsupport::Click(bar, bar->actionGeometry(top).center());
        if (!testsupport::WaitUntil([] { return testsupport::OpenMenu() != nullptr; }))
            return shown;
        for (int id : ids)
            shown[id] = commands.Action(id)->isEnabled();
        testsupport::Key(Qt::Key_Escape, Qt::NoModifier, testsupport::OpenMenu());
        testsupport::WaitUntil([] { return testsupport::OpenMenu() == nullptr; });
        testsupport::Key(Qt::Key_Escape);
    }
    return shown;
}

TEST(WindowMenus, ArrangeCommandsAreGreyedUntilThereIsAWindowToArrange) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(project);
    const gui::common::CommandTable& projectCommands = project->Commands();
    const QAction* tile = projectCommands.Action(appcmd::kTileWindows);
    using Shown = std::map<int, bool>;
    // No controller window yet.
    EXPECT_EQ(ShownEnabled(project, projectCommands, tile,
                           {appcmd::kTileWindows, appcmd::kCascadeWindows}),
              (Shown{{appcmd::kTileWindows, false}, {appcmd::kCascadeWindows, false}}));

    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    testsupport::ExpectWindowPolling(fake);
    const gui::common::CommandTable& commands = window->Commands();
    const QAction* cascade = commands.Action(cmd::kCascade);
    // No data window yet, no pane floats.
    EXPECT_EQ(ShownEnabled(
                  window, commands, cascade,
                  {cmd::kCascade, cmd::kTileHorizontally, cmd::kTileVertically, cmd::kDockAllPane}),
              (Shown{{cmd::kCascade, false},
                     {cmd::kTileHorizontally, false},
                     {cmd::kTileVertically, false},
                     {cmd::kDockAllPane, false}}));

    // The controller window is open: the project window arranges it.
    EXPECT_EQ(ShownEnabled(project, projectCommands, tile,
                           {appcmd::kTileWindows, appcmd::kCascadeWindows}),
              (Shown{{appcmd::kTileWindows, true}, {appcmd::kCascadeWindows, true}}));
    ASSERT_TRUE(Journey::ChooseMenu(project, tile));
    // Alone, its frame is as wide as the screen.
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return window->frameGeometry().width() == window->screen()->availableGeometry().width();
    })) << window->frameGeometry().width();

    // A new program's window: the controller window arranges it.
    ASSERT_TRUE(Journey::ChooseMenu(window, commands.Action(cmd::kNewProgram)));
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    EXPECT_EQ(
        ShownEnabled(window, commands, cascade,
                     {cmd::kCascade, cmd::kTileHorizontally, cmd::kTileVertically}),
        (Shown{
            {cmd::kCascade, true}, {cmd::kTileHorizontally, true}, {cmd::kTileVertically, true}}));
    ASSERT_TRUE(Journey::ChooseMenu(window, commands.Action(cmd::kTileVertically)));
    QMdiSubWindow* program = area->subWindowList().value(0);
    ASSERT_TRUE(program);
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return program->geometry() == area->viewport()->rect();
    })) << program->geometry().width()
        << "x" << program->geometry().height();
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// Dock All Pane waits for a pane that floats: the jog pane floated by a
// double-click on its title bar, docked again by the command.
TEST(WindowMenus, DockAllPaneIsGreyedUntilAPaneFloats) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    testsupport::ExpectWindowPolling(fake);
    const gui::common::CommandTable& commands = window->Commands();
    const QAction* dockAll = commands.Action(cmd::kDockAllPane);
    using Shown = std::map<int, bool>;
    EXPECT_EQ(ShownEnabled(window, commands, dockAll, {cmd::kDockAllPane}),
              (Shown{{cmd::kDockAllPane, false}}));

    QDockWidget* jog = window->PaneOf(CTargetFrame::kJogPane);
    ASSERT_TRUE(jog && jog->isVisible());
    ASSERT_TRUE(testsupport::DoubleClick(jog, QPoint(jog->width() / 2, 4)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return jog->isFloating() && jog->isVisible(); }));
    EXPECT_EQ(ShownEnabled(window, commands, dockAll, {cmd::kDockAllPane}),
              (Shown{{cmd::kDockAllPane, true}}));

    ASSERT_TRUE(Journey::ChooseMenu(window, dockAll));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !jog->isFloating() && jog->isVisible(); }));
    EXPECT_EQ(ShownEnabled(window, commands, dockAll, {cmd::kDockAllPane}),
              (Shown{{cmd::kDockAllPane, false}}));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The System menu opened by a click on its title, then a click on its
// Generation item: whether the item shows enabled, and whether its menu
// opened (with Robot... enabled in it). Every menu is closed again.
struct GenerationSeen {
    bool enabled = false;
    bool opened = false;
    bool robotEnabled = false;
};

GenerationSeen ClickGeneration(CTargetFrame* window) {
    GenerationSeen seen;
    const QAction* robot = window->Commands().Action(cmd::kGenerationRobot);
    QMenu* system = window->menuBar()->findChild<QMenu*>(QStringLiteral("System"));
    if (!robot || !system) {
        ADD_FAILURE() << "no System menu with Generation > Robot...";
        return seen;
    }
    QMenu* generation = nullptr;
    for (QAction* item : system->actions()) {
        if (item->menu() && item->menu()->actions().contains(const_cast<QAction*>(robot)))
            generation = item->menu();
    }
    if (!generation) {
        ADD_FAILURE() << "no Generation menu";
        return seen;
    }
    QMenuBar* bar = window->menuBar();
    testsupport::Activate(window);
    testsupport::Click(bar, bar->actionGeometry(system->menuAction()).center());
    if (!testsupport::WaitUntil([&] { return testsupport::OpenMenu() == system; })) {
        ADD_FAILURE() << "the System menu did not open";
        return seen;
    }
    seen.enabled = generation->menuAction()->isEnabled();
    testsupport::Click(system, system->actionGeometry(generation->menuAction()).center());
    // A menu that opens does so at once on the click; a greyed one never.
    seen.opened = testsupport::WaitUntil([&] { return generation->isVisible(); }, 1000);
    seen.robotEnabled = seen.opened && robot->isEnabled();
    while (QMenu* open = testsupport::OpenMenu()) {
        testsupport::Key(Qt::Key_Escape, Qt::NoModifier, open);
        testsupport::WaitUntil([&] { return testsupport::OpenMenu() != open; });
    }
    return seen;
}

// System > Generation holds Robot... and Gripper...: in a data file's
// window neither can act, so the submenu is greyed and a click opens
// nothing; in a connected controller's window it opens with Robot... to
// choose.
TEST(SystemMenu, GenerationIsGreyedWhereNoneOfItsCommandsCanAct) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    const QString path = QFileInfo(journey.ProjectPath()).path() + QStringLiteral("/cell.all");
    ASSERT_TRUE(testsupport::WriteFileBytes(
        path,
        "[PNT]\r\nP1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
        "[END]\r\n"));
    auto* file = qobject_cast<CTargetFrame*>(testsupport::OpenDataFile(journey, path));
    ASSERT_TRUE(file);
    const GenerationSeen offline = ClickGeneration(file);
    EXPECT_FALSE(offline.enabled);
    EXPECT_FALSE(offline.opened);

    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    testsupport::ExpectWindowPolling(fake);
    const GenerationSeen online = ClickGeneration(window);
    EXPECT_TRUE(online.enabled);
    EXPECT_TRUE(online.opened);
    EXPECT_TRUE(online.robotEnabled);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(FileMenu, ConnectAllAndDisconnectAllAreGreyedWhenThereIsNothingToDo) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(project);
    const gui::common::CommandTable& commands = project->Commands();
    const QAction* connectAll = commands.Action(appcmd::kConnectAll);
    const QAction* disconnectAll = commands.Action(appcmd::kDisconnectAll);
    using Shown = std::map<int, bool>;
    const auto shown = [&] {
        return ShownEnabled(project, commands, connectAll,
                            {appcmd::kConnectAll, appcmd::kDisconnectAll});
    };
    // Nothing connected: nothing to disconnect.
    EXPECT_EQ(shown(), (Shown{{appcmd::kConnectAll, true}, {appcmd::kDisconnectAll, false}}));

    QPointer<QMainWindow> window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    testsupport::ExpectWindowPolling(fake);
    // Every controller connected: nothing to connect.
    EXPECT_EQ(shown(), (Shown{{appcmd::kConnectAll, false}, {appcmd::kDisconnectAll, true}}));

    ASSERT_TRUE(Journey::ChooseMenu(project, disconnectAll));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !window || !window->isVisible(); }));
    EXPECT_EQ(shown(), (Shown{{appcmd::kConnectAll, true}, {appcmd::kDisconnectAll, false}}));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
