// Toolbar customisation: the dialog reached from the toolbars' context menu
// hides and moves buttons on the toolbar at once, the arrangement comes back
// with the next window of the same kind, and Reset restores the toolbar's
// own buttons. A kept arrangement that no longer fits its toolbar is
// mended, never trusted.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/toolbarcustomizedlg.h"
#include "gui/common/frame/toolbarlayout.h"
#include "gui/ruz2/frame/ruz2targetframe.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace gui::common::frame {
namespace {

using testsupport::FakeDocument;

// Collects the visible text of each toolbar action in toolbar order, skipping actions with empty
// text, so separators and unlabelled entries do not appear in the compared lists.
QStringList ButtonTexts(const QToolBar& bar) {
    QStringList texts;
    for (const QAction* action : bar.actions()) {
        if (!action->text().isEmpty())
            texts << action->text();
    }
    return texts;
}

class ToolBarCustomize : public testing::Test {
protected:
    // Each call builds a fresh window over the shared fake document, so one test can open, close
    // and reopen windows of the same kind and see whether a kept arrangement comes back.
    std::unique_ptr<ruz2::frame::CRuz2TargetFrame> OpenWindow() {
        auto window = std::make_unique<ruz2::frame::CRuz2TargetFrame>(document);
        EXPECT_TRUE(window->LoadFrame());
        window->show();
        return window;
    }
    static QToolBar& ControllerBar(CTargetFrame& window) {
        return *qobject_cast<QToolBar*>(window.BarOf(CTargetFrame::kControllerBar));
    }
    // Customize... from the toolbars' context menu.
    static CToolBarCustomizeDlg& OpenDialog(CTargetFrame& window) {
        std::unique_ptr<QMenu> menu(window.createPopupMenu());
        // The Customize entry is taken as the last action of the popup menu, and the next line
        // checks that text before it is triggered.
        QAction* customize = menu->actions().last();
        EXPECT_EQ(customize->text(), "Customize...");
        customize->trigger();
        return *qobject_cast<CToolBarCustomizeDlg*>(window.ToolBarCustomizeDialog());
    }
    static QListWidgetItem* Row(CToolBarCustomizeDlg& dialog, const QString& text) {
        auto* list = dialog.findChild<QListWidget*>("Buttons");
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    static void Click(CToolBarCustomizeDlg& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kRuz2Controller, core::kConnectionEthernet);
};

// The first window only records the toolbar's default button order; it is destroyed before any
// change, so the defaults come from an uncustomised toolbar.
TEST_F(ToolBarCustomize, HiddenAndMovedButtonsStayUntilReset) {
    const QStringList defaults = [&] {
        auto window = OpenWindow();
        return ButtonTexts(ControllerBar(*window));
    }();
    ASSERT_TRUE(defaults.contains("Stop"));
    // Stop must exist and Reload CFG must be last, because the expected order below removes Stop
    // and then swaps the last two entries.
    ASSERT_EQ(defaults.last(), "Reload CFG");
    {
        auto window = OpenWindow();
        CToolBarCustomizeDlg& dialog = OpenDialog(*window);
        dialog.SelectToolBar(&ControllerBar(*window));
        Row(dialog, "Stop")->setCheckState(Qt::Unchecked);
        auto* list = dialog.findChild<QListWidget*>("Buttons");
        list->setCurrentItem(Row(dialog, "Reload CFG"));
        Click(dialog, "MoveUp");
        QStringList expected = defaults;
        expected.removeAll("Stop");
        // For defaults ending [..., X, Reload CFG] with Stop removed, the swap gives [..., Reload
        // CFG, X], which is the order Move Up should produce at once.
        expected.swapItemsAt(expected.size() - 1, expected.size() - 2);
        EXPECT_EQ(ButtonTexts(ControllerBar(*window)), expected);
        // The command itself stays in the menu.
        EXPECT_TRUE(window->Commands().Action(32781)->isVisible());
        window->close();
    }
    // A new window of the same kind should come back with the arrangement from the closed one:
    // Stop still hidden, and the button that stood before Reload CFG now last.
    auto window = OpenWindow();
    QStringList kept = ButtonTexts(ControllerBar(*window));
    EXPECT_FALSE(kept.contains("Stop"));
    EXPECT_EQ(kept.last(), "Reload DIR");

    CToolBarCustomizeDlg& dialog = OpenDialog(*window);
    dialog.SelectToolBar(&ControllerBar(*window));
    // After Reset the toolbar matches the recorded defaults again, and the dialog's row for the
    // hidden button is checked once more.
    Click(dialog, "Reset");
    EXPECT_EQ(ButtonTexts(ControllerBar(*window)), defaults);
    EXPECT_EQ(Row(dialog, "Stop")->checkState(), Qt::Checked);
}

// The toolbar's own button opens the same dialog as the context menu, already set to that toolbar.
TEST_F(ToolBarCustomize, TheToolBarsOwnButtonOpensItsList) {
    auto window = OpenWindow();
    QToolBar& bar = ControllerBar(*window);
    auto* button = bar.findChild<QToolButton*>("CustomizeButton");
    ASSERT_NE(button, nullptr);
    button->menu()->actions().front()->trigger();
    auto* dialog = qobject_cast<CToolBarCustomizeDlg*>(window->ToolBarCustomizeDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurrentToolBar(), &bar);
    EXPECT_TRUE(dialog->isVisible());
}

TEST(ToolBarLayout, KeptArrangementsAreMendedToFitTheToolBar) {
    QMainWindow window;
    auto* bar = window.addToolBar("Bar");
    bar->setObjectName("Bar");
    for (const char* text : {"A", "B", "C"})
        bar->addAction(text);
    CToolBarLayout layout;
    layout.Capture(window);
    struct Case {
        const char* saved;
        QStringList shown;
    };
    // Each saved string names a toolbar, a tab and then button indexes in display order, with a
    // leading ! marking a hidden button. Unusable tokens are dropped, buttons that are not named
    // are shown after the named ones in their original order, and text for another toolbar or with
    // no tab leaves the defaults.
    const Case cases[] = {
        {"Bar\t2 !0 1", {"C", "B"}},
        {"Bar\t1 1 9 -1 x !2", {"B", "A"}},    // twice, out of range, not a number
        {"Bar\t", {"A", "B", "C"}},            // nothing named: all, in order
        {"Other\t!0 !1 !2", {"A", "B", "C"}},  // another toolbar's
        {"garbage", {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        // Resetting before each case keeps one case's arrangement from leaking into the next.
        layout.Reset(bar);
        layout.Restore(c.saved);
        EXPECT_EQ(ButtonTexts(*bar), c.shown) << c.saved;
    }
    // Restoring a well-formed string and saving it again gives the same text back, so what is
    // saved can be restored without change.
    layout.Restore("Bar\t2 !0 1");
    EXPECT_EQ(layout.Save(), "Bar\t2 !0 1");
}

}  // namespace
}  // namespace gui::common::frame
