#pragma once

// Steps the operation journeys share: opening a controller window's nodes,
// panes and menu commands as the user does, a pane toolbar's command by a
// click, and the lines the fake controller received since a point of the
// journey (SentSince() in journeywindows.h gives them as the user's
// commands). Each acts only through real input (see journeyinput.h).

#include "gui/common/commandtable.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaniopane.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <cstdlib>

namespace testsupport::operation {

using gui::zan::frame::CZanTargetFrame;

inline CZanTargetFrame* OpenLine1(Journey& journey) {
    return qobject_cast<CZanTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
}

// Opens the closed branches above `item` by clicks on their arrows.
inline bool ExpandTo(QTreeView* tree, const QModelIndex& item) {
    return ShowItem(tree, item);
}

// Double-clicks a window tree node, its branch opened first.
inline bool OpenNode(QMainWindow* window, int node) {
    auto* tree = Find<QTreeView>(window, QStringLiteral("WindowTreeCtrl"));
    const QModelIndex item = FindItem(tree, gui::common::frame::WindowTreeCaption(node));
    if (!item.isValid())
        return false;
    Activate(window);
    if (!ExpandTo(tree, item))
        return false;
    DoubleClick(tree, item);
    return true;
}

// A pane opened from its window tree node, once it shows.
template <typename Pane>
Pane* OpenPane(CZanTargetFrame* window, int node, gui::common::frame::CTargetFrame::Pane which) {
    if (!OpenNode(window, node))
        return nullptr;
    Pane* pane = nullptr;
    WaitUntil([&] {
        pane = qobject_cast<Pane*>(window->PaneOf(which));
        return pane && pane->isVisible();
    });
    return pane && pane->isVisible() ? pane : nullptr;
}

// The DO pane opened from its window tree node, once it shows with its
// names read.
inline gui::zan::pane::CZanIOPane* OpenDOPane(CZanTargetFrame* window) {
    auto* pane = OpenPane<gui::zan::pane::CZanIOPane>(window, gui::common::frame::caption::kDO,
                                                      gui::common::frame::CTargetFrame::kDOPane);
    if (!pane || !WaitUntil([&] { return pane->NamesLoaded(); }))
        return nullptr;
    return pane;
}

// A command of a controller (or data file) window's menus by its access
// keys.
inline bool ChooseCommand(QMainWindow* window, int command) {
    auto* frame = qobject_cast<gui::common::frame::CTargetFrame*>(window);
    if (!frame)
        return false;
    Activate(frame);
    return Journey::ChooseMenu(frame, frame->Commands().Action(command));
}

// A command that the window puts into a menu only as the menu opens (the
// gripper items), chosen by access keys in the menu that holds `neighbour`.
inline bool ChooseAddedCommand(CZanTargetFrame* window, int command, int neighbour) {
    QAction* action = window->Commands().Action(command);
    QAction* near = window->Commands().Action(neighbour);
    if (!action || !near)
        return false;
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(near)) {
            Activate(window);
            return ChooseMenu(window, {top->text(), action->text()});
        }
    }
    return false;
}

// A pane shown or hidden by its item in the window's list of panes: the
// menu that the right button opens on a tool bar (or a pane's title).
inline bool ChoosePaneInList(QMainWindow* window, QDockWidget* pane) {
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (bar->isVisible() && bar->parentWidget() == window && !bar->isFloating())
            return ContextMenu(bar, bar->rect().center(), pane->windowTitle());
    }
    return false;
}

// The entries of the window's list of panes and tool bars, as the right
// button on a tool bar shows them.
inline QStringList PaneListEntries(QMainWindow* window) {
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (bar->isVisible() && bar->parentWidget() == window && !bar->isFloating())
            return ContextMenuEntries(bar, bar->rect().center());
    }
    return {};
}

// A top-level dialog opened by a command of the window's menus.
template <typename Dialog = QWidget>
Dialog* OpenDialog(CZanTargetFrame* window, int command, const QString& name) {
    if (!ChooseCommand(window, command))
        return nullptr;
    return qobject_cast<Dialog*>(WaitForWindow(name));
}

// The enclosing dock of a widget shown in a pane.
inline QDockWidget* DockOf(QWidget* widget) {
    while (widget && !qobject_cast<QDockWidget*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<QDockWidget*>(widget);
}

// A command of a pane's toolbar by a click on its button, or where the pane
// is too narrow to show it, on its item in the menu of the toolbar's
// extension button (or, in a main window, once that button widened the
// bar). False when the command is disabled or not there.
inline bool ClickPaneTool(const QWidget* pane, const QString& text) {
    for (QToolBar* bar : pane->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->text() != text)
                continue;
            if (!action->isEnabled())
                return false;
            QWidget* button = bar->widgetForAction(action);
            if (button && button->isVisible()) {
                Click(button);
                return true;
            }
            QWidget* extension = FindWidget(bar, QStringLiteral("QToolBarExtension"));
            if (!extension)
                return false;
            bool chosen = false;
            // The menu runs its own loop: the choice is made from inside it.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QMenu* menu = OpenMenu();
                if (!menu)
                    return;
                poll.stop();
                chosen = menu->actions().contains(action) && action->isEnabled();
                if (chosen)
                    Click(menu, menu->actionGeometry(action).center());
                else
                    menu->close();
            });
            poll.start(10);
            Click(extension);
            if (chosen)
                return true;
            // In a main window the extension button widens the bar instead:
            // the button shows.
            poll.stop();
            if (!button || !WaitUntil([&] { return button->isVisible(); }, 2000))
                return false;
            Click(button);
            return true;
        }
    }
    return false;
}

// A pane toolbar's action by its text, shown or not.
inline QAction* PaneTool(const QWidget* pane, const QString& text) {
    for (QToolBar* bar : pane->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Chooses an entry of a combo box as the keyboard does in its open list:
// arrows to the entry, then Return.
inline void Choose(QComboBox* combo, int index) {
    Click(combo);
    QAbstractItemView* list = combo->view();
    if (!WaitUntil([&] { return list->isVisible(); }))
        return;
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        Key(steps > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, list);
    Key(Qt::Key_Return, Qt::NoModifier, list);
}

// A data write as the controller takes it: the command answered "READY",
// each data line, then the empty line that ends the data answered "OK".
inline void ExpectWrite(FakeController& fake, const QByteArray& command,
                        const QList<QByteArray>& data) {
    fake.Expect(command, "READY\r");
    for (const QByteArray& line : data)
        fake.Expect(line, {});
    fake.Expect("", "OK\r");
}

// The lines since `from` that are not polling: neither a query ("@?") nor a
// cyclic read the journey named.
inline QList<QByteArray> CommandsSince(const FakeController& fake, qsizetype from,
                                       const QList<QByteArray>& polling = {}) {
    QList<QByteArray> found;
    for (const QByteArray& line : fake.lines().mid(from)) {
        bool poll = false;
        for (const QByteArray& prefix : polling)
            poll = poll || line.startsWith(prefix);
        if (!poll)
            found << line;
    }
    return found;
}

// The lines with each repeat of a line left out.
inline QList<QByteArray> Distinct(const QList<QByteArray>& lines) {
    QList<QByteArray> distinct;
    for (const QByteArray& line : lines) {
        if (!distinct.contains(line))
            distinct << line;
    }
    return distinct;
}

inline std::string Joined(const QList<QByteArray>& lines) {
    return lines.join('|').toStdString();
}

// The queries a newer controller's window polls while it is open, and
// their answers from a controller at rest (see journeywindows.h).
inline const QList<QByteArray>& WindowPolling() {
    static const QList<QByteArray> lines = WindowPollingLines();
    return lines;
}
inline void ExpectWindowPolling(FakeController& fake) {
    testsupport::ExpectWindowPolling(fake);
}

// Robot 1 with four axes of its own, as a four-axis controller answers
// while the window opens (an opening script of Journey::Add...Controller).
inline void ExpectFourAxisRobot(FakeController& fake) {
    fake.Expect("@!READ /RBTNUM/", "/RBTNUM/\rR1=5\rEND\r");
    fake.Expect("@!READ /AXSNUM/", "/AXSNUM/\rR1A=5,5,5,5\rEND\r");
}

// Line1, robot 1 of four axes, with the window's polling and robot 1's
// position (as `where` and `whrxy` report it).
inline FakeController& AddFourAxisLine1(Journey& journey, const QByteArray& where = "0 0 0 0\rOK\r",
                                        const QByteArray& whrxy = "0 0 0 0\rOK\r") {
    FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), {}, ExpectFourAxisRobot);
    operation::ExpectWindowPolling(fake);
    fake.Expect({.expect = "@?WHERE[1]", .reply = where, .repeat = true});
    fake.Expect({.expect = "@?WHRXY[1]", .reply = whrxy, .repeat = true});
    fake.Expect({.expect = "$xyvalid[1]", .reply = "1\rOK\r", .repeat = true});
    return fake;
}

// What the controller answers to a line it is polled with, from now on. The
// old answer ends and the new one starts in one step: a poll arriving in
// between would find no step for its line.
inline void Polled(FakeController& fake, const QByteArray& line, const QByteArray& reply) {
    fake.Rescript([&](FakeController& script) {
        script.EndRepeat(line);
        script.Expect({.expect = line, .reply = reply, .repeat = true});
    });
}

// Waits until the fake has received `line` (after `from`).
inline bool WaitForLine(const FakeController& fake, const QByteArray& line, qsizetype from = 0) {
    return WaitUntil([&] { return fake.lines().mid(from).contains(line); });
}

// A journey on Line1's window: the program with Line1, in `language`, whose
// controller answers `opening` (the window's polling unless one is named)
// and holds `programs`, or that `add` scripts (a controller scripted beyond
// its opening). Open() starts the program and opens Line1's window as the
// user does:
//
//   op::Line1 line;                       // or line(GetParam()), line(kEnglish, AddLine1)
//   ASSERT_TRUE(line.Open());
//   FakeController& fake = *line.fake;
//   ... clicks and keys on line.window ...
struct Line1 {
    using Add = FakeController& (*)(Journey&);

    explicit Line1(int language = kEnglish,
                   const Journey::Script& opening = operation::ExpectWindowPolling,
                   const QByteArray& programs = {})
        : journey(language),
          fake(&journey.AddEthernetController(QStringLiteral("Line1"), programs, opening)) {}
    Line1(int language, Add add) : journey(language), fake(&add(journey)) {}

    // The program started and Line1's window open: false when it is not.
    bool Open() {
        if (!journey.Start())
            return false;
        window = OpenLine1(journey);
        opened = fake->lines().size();
        return window != nullptr;
    }

    Journey journey;
    FakeController* fake = nullptr;
    CZanTargetFrame* window = nullptr;
    // How many lines the controller had received when the window opened.
    qsizetype opened = 0;
};

}  // namespace testsupport::operation
