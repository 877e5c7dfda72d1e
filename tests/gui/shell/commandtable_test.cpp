/*
 * Checks that CommandTable runs a command only when its update callback leaves the action enabled,
 * that a watched menu refreshes its actions just before it shows, and that a MessageWindow widget
 * receives messages both sent at once and posted to the event queue.
 */
#include "gui/common/commandtable.h"
#include "gui/common/messagewindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

using gui::common::CommandTable;

TEST(CommandTable, UpdateDecidesWhetherACommandRuns) {
    QWidget owner;
    CommandTable table(&owner);
    bool allowed = false;
    int runs = 0;
    // The update callback reads allowed on each call, so Execute follows the flag as it is at that
    // moment.
    table.Add(
        100, QStringLiteral("Run"), [&] { ++runs; }, [&](QAction& a) { a.setEnabled(allowed); });

    // With allowed false the update disables the action, and Execute returns false without running
    // it, so runs stays 0.
    EXPECT_FALSE(table.Execute(100));
    EXPECT_FALSE(table.Action(100)->isEnabled());
    allowed = true;
    EXPECT_TRUE(table.Execute(100));
    EXPECT_EQ(runs, 1);
    // An id never added yields false and a null action.
    EXPECT_FALSE(table.Execute(999));
    EXPECT_EQ(table.Action(999), nullptr);
}

TEST(CommandTable, WatchedMenuUpdatesBeforeItShows) {
    QWidget owner;
    CommandTable table(&owner);
    bool checked = false;
    // The run function is empty; this command only carries a check state that its update sets.
    QAction* action = table.Add(
        7, QStringLiteral("Check"), {}, [&](QAction& a) { a.setChecked(checked); }, true);
    QMenu menu;
    menu.addAction(action);
    table.Watch(&menu);

    checked = true;
    EXPECT_FALSE(action->isChecked());
    // Emitting aboutToShow by hand acts as opening the menu, and Watch makes it run the update.
    emit menu.aboutToShow();
    EXPECT_TRUE(action->isChecked());
}

class Receiver : public gui::common::MessageWindow<QWidget> {
public:
    std::vector<std::uint32_t> received;

protected:
    // Records every message but handles only 0x9002, answering with lParam plus one; any other
    // returns false as unhandled.
    bool OnWindowMessage(platform::WindowMessage& message) override {
        received.push_back(message.message());
        if (message.message() != 0x9002)
            return false;
        message.setResult(message.lParam() + 1);
        return true;
    }
};

TEST(MessageWindow, WidgetsReceiveSentAndPostedMessages) {
    Receiver widget;
    // SendMessage returns the handler's result at once: 41 + 1 = 42.
    EXPECT_EQ(platform::SendMessage(&widget, 0x9002, 0, 41), 42);
    platform::PostMessage(&widget, 0x8000);
    // The posted message waits in the queue, so it is delivered here before the order of both is
    // checked.
    QCoreApplication::sendPostedEvents(&widget);
    EXPECT_EQ(widget.received, (std::vector<std::uint32_t>{0x9002, 0x8000}));
}

}  // namespace
