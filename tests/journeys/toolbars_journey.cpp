// A controller window's toolbars as the user customises them: a button
// hidden stays hidden over a restart, and Reset brings it back. A program
// window's toolbars at the size it opens at.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/paneids.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/portholder.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

using gui::common::frame::CTargetFrame;
using gui::common::frame::WindowTreeCaption;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// The layout check's findings, one a line.
// The texts of the buttons a toolbar shows.
QStringList ShownButtons(const QToolBar* bar) {
    QStringList texts;
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
        if (button->isVisible() && button->defaultAction())
            texts << button->defaultAction()->text();
    }
    return texts;
}

// Customize... from the toolbar's context menu; the dialog once shown.
QWidget* OpenCustomize(Journey& journey, CTargetFrame* window, QToolBar* bar) {
    const QAction* customize = window->Commands().Action(cmd::kCustomize);
    journey.Boxes().Expect(QStringLiteral("ToolBarCustomize"));
    if (!customize ||
        !testsupport::ContextMenu(bar, QPoint(2, bar->height() / 2), customize->text()))
        return nullptr;
    return testsupport::WaitForWindow(QStringLiteral("ToolBarCustomize"));
}

// The dialog's list of toolbars set to `bar`: the list opened by a click,
// the arrow keys to the entry, Return.
bool ChooseToolBar(QWidget* dialog, const QToolBar* bar) {
    auto* bars = testsupport::Find<QComboBox>(dialog, "ToolBars");
    if (!bars)
        return false;
    const int wanted = bars->findText(bar->windowTitle());
    if (wanted < 0)
        return false;
    if (wanted == bars->currentIndex())
        return true;
    testsupport::Click(bars);
    if (!testsupport::WaitUntil([&] { return bars->view()->isVisible(); }))
        return false;
    const int steps = wanted - bars->currentIndex();
    for (int step = 0; step < std::abs(steps); ++step)
        testsupport::Key(steps > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier, bars->view());
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, bars->view());
    return bars->currentIndex() == wanted;
}

class Customisation : public ::testing::TestWithParam<int> {};

TEST_P(Customisation, AButtonHiddenStaysHiddenAfterARestartAndResetBringsItBack) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    auto* bar = qobject_cast<QToolBar*>(window->BarOf(CTargetFrame::kControllerBar));
    ASSERT_TRUE(bar);
    const QString barName = bar->objectName();
    const QStringList before = ShownButtons(bar);
    ASSERT_FALSE(before.isEmpty());

    QWidget* dialog = OpenCustomize(journey, window, bar);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(testsupport::FaultsOf(dialog), "");
    ASSERT_TRUE(ChooseToolBar(dialog, bar));
    auto* list = testsupport::Find<QListWidget>(dialog, "Buttons");
    ASSERT_TRUE(list);
    // The first button the toolbar shows, unticked.
    QListWidgetItem* row = list->findItems(before.first(), Qt::MatchExactly).value(0);
    ASSERT_TRUE(row);
    testsupport::Click(list, list->indexFromItem(row));
    testsupport::Key(Qt::Key_Space, Qt::NoModifier, list);
    EXPECT_EQ(row->checkState(), Qt::Unchecked);
    EXPECT_FALSE(ShownButtons(bar).contains(before.first()));
    testsupport::CloseWindow(dialog);

    // The next start opens the window with the button still hidden.
    ASSERT_TRUE(journey.Exit());
    fake.Expect("", "NG=0.1\r");
    testgui::ExpectOpening(fake);
    ASSERT_TRUE(journey.Restart());
    window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    bar = testsupport::Find<QToolBar>(window, barName);
    ASSERT_TRUE(bar);
    QStringList after = before;
    after.removeFirst();
    EXPECT_EQ(ShownButtons(bar), after);

    dialog = OpenCustomize(journey, window, bar);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ChooseToolBar(dialog, bar));
    testsupport::Click(testsupport::Find<QWidget>(dialog, "Reset"));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return ShownButtons(bar) == before; }))
        << ShownButtons(bar).join(u'|').toStdString();
    testsupport::CloseWindow(dialog);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, Customisation, testsupport::BothLanguages(),
                         testsupport::LanguageName);

// A program opened from the window tree shows every button of its two tool
// bars at the size its window opens at, the window whole inside the data
// windows' area, in each language.
class ProgramWindowToolBars : public ::testing::TestWithParam<int> {};

TEST_P(ProgramWindowToolBars, AProgramWindowOpensWideEnoughForEveryButtonOfItsToolBars) {
    Journey journey(GetParam());
    testsupport::FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r");
    ASSERT_TRUE(journey.Start());
    const testsupport::program::ProgramWindow program =
        testsupport::program::OpenMain(journey, fake, "A=1\rHALT\r");
    ASSERT_TRUE(program.frame);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return program.frame->isVisible(); }));

    EXPECT_EQ(testsupport::HiddenToolBarButtons(program.frame->ToolBars()), QStringList{});
    EXPECT_EQ(testsupport::LayoutFaults(program.frame), QStringList{});
    const QWidget* area = program.frame->mdiArea()->viewport();
    EXPECT_TRUE(area->rect().contains(program.frame->geometry()))
        << program.frame->geometry().width() << " in " << area->width();
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWindowToolBars, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
