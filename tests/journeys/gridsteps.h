#pragma once

// Steps the grid journeys share: the controller window of Line1 with its
// polling, a grid's data window opened from the window tree, a value typed
// into a cell, a menu command struck by its keys or a tool bar button
// clicked, Save (from the menu or the tool bar) and what the controller
// received for it, and the point window's find pane.
// Each acts only through real input (see journeyinput.h).

#include "gui/common/commandtable.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "tests/support/journey.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>

#include <initializer_list>
#include <string>
#include <utility>

namespace gridsteps {

using gui::common::grid::GridTable;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;

inline QWidget* DataWindow(QWidget* table) {
    QWidget* widget = table;
    while (widget && !qobject_cast<QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

inline CZanTargetFrame* Frame(const QWidget* table) {
    return qobject_cast<CZanTargetFrame*>(table->window());
}

// A command of the controller window's menus, by its access keys struck
// wherever the keyboard is.
inline bool Menu(const QWidget* table, int command) {
    CZanTargetFrame* frame = Frame(table);
    return frame && Journey::ChooseMenu(frame, frame->Commands().Action(command));
}

using testsupport::SentSince;

// The lines the controller received since `from` but for the polling, "|"
// between, once `count` of them have arrived (a poll may come between them).
inline std::string SentOnceArrived(const FakeController& fake, qsizetype from, qsizetype count) {
    testsupport::WaitUntil([&] {
        qsizetype sent = 0;
        for (const QByteArray& line : fake.lines().mid(from))
            sent += line.startsWith("@?") ? 0 : 1;
        return sent >= count;
    });
    return SentSince(fake, from);
}

// File > Save struck by its keys; then, once the controller has received
// `count` lines since `from` but for the polling, those lines, "|" between.
// "<no Save>" when Save could not be chosen.
inline std::string SaveFromMenu(const QWidget* table, const FakeController& fake, qsizetype from,
                                qsizetype count) {
    if (!Menu(table, gui::common::frame::cmd::kSave))
        return "<no Save>";
    return SentOnceArrived(fake, from, count);
}

// A command of the controller window's tool bar, by a click on its button
// once it is enabled.
inline bool ToolButton(const QWidget* table, int command) {
    CZanTargetFrame* frame = Frame(table);
    QAction* action = frame ? frame->Commands().Action(command) : nullptr;
    return action && testsupport::WaitUntil([&] { return action->isEnabled(); }) &&
           testsupport::ClickToolButton(frame, action);
}

// Save from the tool bar; then as SaveFromMenu.
inline std::string SaveFromTools(const QWidget* table, const FakeController& fake, qsizetype from,
                                 qsizetype count) {
    if (!ToolButton(table, gui::common::frame::cmd::kSave))
        return "<no Save>";
    return SentOnceArrived(fake, from, count);
}

using testsupport::TypeInto;

inline QString Cell(const GridTable* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

inline const QByteArray kPoints =
    "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

inline void ExpectPointReads(FakeController& fake, const QByteArray& points = kPoints) {
    fake.Expect("@!READ PNM", "BEGIN\rPN9=PICK\r\rEND\r");
    fake.Expect("@!READ PNT", points);
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
}

// A click on a row's header, which selects the row.
inline void ClickRowHeader(GridTable* table, int row) {
    QHeaderView* header = table->verticalHeader();
    testsupport::Click(header->viewport(),
                       QPoint(header->width() / 2,
                              header->sectionViewportPosition(row) + header->sectionSize(row) / 2));
}

using testsupport::operation::Line1;

// The window's polling, and with `gripper` a gripper on a board of unit 1
// and what the window polls of it: the opening script of Line1 (see
// testsupport::operation::Line1).
inline Journey::Script Polling(bool gripper) {
    return [gripper](FakeController& controller) {
        testsupport::operation::ExpectWindowPolling(controller);
        if (!gripper)
            return;
        controller.Expect("@!READ GBD", "C1O2\r\rEND\r");
        controller.Expect("@!READ GRP", "G1=1\r\rEND\r");
        for (const auto& [line, reply] :
             {std::pair<QByteArray, QByteArray>{"@?GMSPEED", "50\rOK\r"},
              {"@?GIDIST", "100\rOK\r"},
              {"@?GWHERE", "0\rOK\r"},
              {"@?GWHRXY", "0.000\rOK\r"}})
            controller.Expect({.expect = line, .reply = reply, .repeat = true});
    };
}

// The find pane opened by the point tool bar's Find, once it shows.
inline QDockWidget* OpenFind(GridTable* table) {
    auto* child = qobject_cast<gui::common::frame::CTargetChildFrame*>(DataWindow(table));
    QAction* find =
        child ? child->ToolBarAction(gui::zan::view::CZanPntGridView::kFindCommand) : nullptr;
    // The window enables its tool bar once its read has ended.
    if (!find || !testsupport::WaitUntil([&] { return find->isEnabled(); }) ||
        !testsupport::ClickToolButton(Frame(table), find))
        return nullptr;
    QDockWidget* pane = Frame(table)->PaneOf(gui::common::frame::CTargetFrame::kFindPane);
    return testsupport::WaitUntil([&] { return pane && pane->isVisible(); }) ? pane : nullptr;
}

// A check box of the find pane ticked or cleared by a click on its box.
inline void Tick(QDockWidget* pane, const char* name, bool on) {
    auto* box = testsupport::Find<QCheckBox>(pane, QLatin1String(name));
    ASSERT_TRUE(box) << name;
    if (box->isChecked() != on)
        testsupport::ClickBox(box);
    EXPECT_EQ(box->isChecked(), on) << name;
}

// The grid of the data window a window tree path opens; null when none.
inline GridTable* OpenGridAt(QMainWindow* window, std::initializer_list<int> captions) {
    QMdiSubWindow* opened = testsupport::OpenDataWindow(window, captions);
    return opened ? opened->findChild<GridTable*>() : nullptr;
}

// The titles of the wait dialogs that show while it lives, in order, as
// each shows.
class WaitDialogTitles : public QObject {
public:
    WaitDialogTitles() { qApp->installEventFilter(this); }
    ~WaitDialogTitles() override { qApp->removeEventFilter(this); }
    WaitDialogTitles(const WaitDialogTitles&) = delete;
    WaitDialogTitles& operator=(const WaitDialogTitles&) = delete;

    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* wait = qobject_cast<gui::common::dlg::CommandWaitDlg*>(watched))
                titles << wait->windowTitle();
        }
        return false;
    }
};

}  // namespace gridsteps
