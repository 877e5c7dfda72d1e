// The older-generation controller window as the user meets it: its fixed
// selectors, its window tree, the panes the tree shows and its list of
// panes, and the servo and point trace dialogs its tree and menu open,
// which stay empty.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/paneids.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/portholder.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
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
#include <QWidgetAction>

#include <optional>

namespace {

using gui::common::frame::CTargetFrame;
using gui::common::frame::WindowTreeCaption;
using testsupport::Journey;
using testsupport::NamedButton;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// The journey support makes newer-generation controllers only: the program
// is started once with the fake controller `name` to write its settings,
// ended, given a project where `name` is an older-generation controller on
// the same fake, and started again.
bool StartAsOlderGeneration(Journey& journey, const QString& name,
                            const testsupport::FakeController& fake) {
    if (!journey.Start() || !journey.Exit())
        return false;
    auto document = core::CreateTargetDoc(core::kRuz2Controller, core::kConnectionEthernet);
    if (!document)
        return false;
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kName, name);
    info->Set(core::conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
    info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
    if (document->SetConnectionInfo(info) != rc::kOk)
        return false;
    gui::common::file::CProjectIniFile project;
    project.AddTarget(document);
    return project.SaveProjectAs(journey.ProjectPath()) && journey.Restart();
}

// Double-clicks the project tree's item `item` and waits for a controller
// window to show (the older generation's window is not captioned with the
// controller's name).
CTargetFrame* OpenWindowOf(Journey& journey, const QString& item) {
    QAbstractItemView* tree = journey.ProjectTree();
    const QModelIndex index = testsupport::FindItem(tree, item);
    if (!index.isValid())
        return nullptr;
    testsupport::DoubleClick(tree, index);
    CTargetFrame* window = nullptr;
    testsupport::WaitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("TargetFrame"))
                window = qobject_cast<CTargetFrame*>(widget);
        }
        return window != nullptr;
    });
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The layout check's findings, one a line.
QDockWidget* Pane(QWidget* window, int id) {
    return window->findChild<QDockWidget*>(QStringLiteral("Pane%1").arg(id));
}

QString Ruz2Text(const char* text) {
    return QCoreApplication::translate("CRuz2TargetFrame", text);
}

class OlderGeneration : public ::testing::TestWithParam<int> {};

TEST_P(OlderGeneration, SelectorsSendNothingAndTheTreeOpensThePointWindowAndTheTaskPane) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("OLD1"));
    ASSERT_TRUE(StartAsOlderGeneration(journey, QStringLiteral("OLD1"), fake));
    CTargetFrame* window = OpenWindowOf(journey, QStringLiteral("OLD1"));
    ASSERT_TRUE(window);
    const QList<QByteArray> opened = fake.lines();

    // The five selectors show their first items; a choice changes the
    // selector only.
    QToolBar* bar = testsupport::Find<QToolBar>(window, "ToolBar170");
    ASSERT_TRUE(bar);
    QStringList shown;
    const auto selectors = bar->findChildren<QComboBox*>();
    for (QComboBox* selector : selectors)
        shown << selector->currentText();
    EXPECT_EQ(shown, (QStringList{Ruz2Text("Robot %1").arg(1), Ruz2Text("Shift %1").arg(0),
                                  Ruz2Text("Hand %1").arg(0), Ruz2Text("Righty"), "100%"}));
    for (QComboBox* selector : selectors) {
        testsupport::Click(selector);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return selector->view()->isVisible(); }));
        testsupport::Key(Qt::Key_Down, Qt::NoModifier, selector->view());
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, selector->view());
        EXPECT_EQ(selector->currentIndex(), 1);
    }
    EXPECT_EQ(testsupport::FaultsOf(window), "");

    // The tree: the controller's name at the root, no programs to open.
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    const QModelIndex root = tree->model()->index(0, 0);
    EXPECT_EQ(root.data().toString(), "OLD1");
    const QModelIndex openProgram =
        testsupport::FindItem(tree, WindowTreeCaption(caption::kOpenProgram));
    ASSERT_TRUE(openProgram.isValid());
    testsupport::DoubleClick(tree, openProgram);
    EXPECT_EQ(tree->model()->rowCount(
                  testsupport::FindItem(tree, WindowTreeCaption(caption::kOpenProgram))),
              0);

    // "Task" shows the task pane after View > Task hid it.
    QDockWidget* task = Pane(window, gui::common::frame::pane::kTask);
    ASSERT_TRUE(task);
    if (task->isVisible()) {
        ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kTask)));
    }
    ASSERT_FALSE(task->isVisible());
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, WindowTreeCaption(caption::kTask)));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return task->isVisible(); }));

    // "Point" opens the point window, once.
    auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
    ASSERT_TRUE(area);
    for (int time = 0; time < 2; ++time)
        testsupport::DoubleClick(tree,
                                 testsupport::FindItem(tree, WindowTreeCaption(caption::kPoint)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    EXPECT_EQ(area->subWindowList()[0]->windowTitle(), WindowTreeCaption(caption::kPoint));
    EXPECT_TRUE(area->subWindowList()[0]->isVisible());

    EXPECT_EQ(testsupport::FaultsOf(window), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    EXPECT_EQ(fake.lines().mid(opened.size()), QList<QByteArray>{});
}

// The buttons of the controller tool bar beside the selectors have no
// command in this window: they show greyed, and a click does nothing.
TEST(OlderGenerationToolBar, ButtonsWithoutACommandAreGreyed) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("OLD1"));
    ASSERT_TRUE(StartAsOlderGeneration(journey, QStringLiteral("OLD1"), fake));
    CTargetFrame* window = OpenWindowOf(journey, QStringLiteral("OLD1"));
    ASSERT_TRUE(window);
    const qsizetype opened = fake.lines().size();
    QToolBar* bar = testsupport::Find<QToolBar>(window, "ToolBar170");
    ASSERT_TRUE(bar);
    QStringList buttons;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
            continue;
        buttons << action->text();
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        EXPECT_FALSE(testsupport::ClickToolButton(window, action)) << action->text().toStdString();
    }
    EXPECT_EQ(buttons, (QStringList{Ruz2Text("Apply"), Ruz2Text("Stop"), Ruz2Text("Reload DIR"),
                                    Ruz2Text("Reload CFG")}));
    EXPECT_EQ(fake.lines().mid(opened), QList<QByteArray>{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderGeneration, testsupport::BothLanguages(),
                         testsupport::LanguageName);

namespace op = testsupport::operation;
using testsupport::FakeController;

// The older-generation window of OLD1, open; `script` adds what the
// controller answers besides the opening.
struct OlderWindow {
    explicit OlderWindow(int language = testsupport::kEnglish) : journey(language) {}

    bool Open() {
        if (!StartAsOlderGeneration(journey, QStringLiteral("OLD1"), fake))
            return false;
        window = OpenWindowOf(journey, QStringLiteral("OLD1"));
        return window != nullptr;
    }

    // Robot `robot` chosen in the window's Robot selector.
    bool ChooseRobot(int robot) {
        QToolBar* bar = testsupport::Find<QToolBar>(window, "ToolBar170");
        const auto selectors = bar ? bar->findChildren<QComboBox*>() : QList<QComboBox*>{};
        if (selectors.isEmpty())
            return false;
        QComboBox* selector = selectors.first();
        for (int step = selector->currentIndex() + 1; step < robot; ++step) {
            testsupport::Click(selector);
            if (!testsupport::WaitUntil([&] { return selector->view()->isVisible(); }))
                return false;
            testsupport::Key(Qt::Key_Down, Qt::NoModifier, selector->view());
            testsupport::Key(Qt::Key_Return, Qt::NoModifier, selector->view());
        }
        return selector->currentIndex() == robot - 1;
    }

    // The window tree's node `caption` double-clicked, its branch opened
    // first; the top-level dialog `name` it opens, once shown.
    QWidget* OpenFromTree(int caption, const char* name) {
        auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
        if (!tree)
            return nullptr;
        const QModelIndex node = testsupport::FindItem(tree, WindowTreeCaption(caption));
        if (!node.isValid() || !testsupport::ShowItem(tree, node) ||
            !testsupport::DoubleClick(tree, node))
            return nullptr;
        return testsupport::WaitForWindow(QLatin1String(name), 5000);
    }

    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("OLD1"));
    CTargetFrame* window = nullptr;
};

// The top-level windows named `name` that show.
int Shown(const char* name) {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->isVisible() && widget->objectName() == QLatin1String(name);
    return shown;
}

// Every control of the dialog that takes input shows greyed; the names of
// those that do not.
std::string Live(const QWidget* dialog) {
    QStringList live;
    const auto controls = dialog->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        const bool input = qobject_cast<const QAbstractButton*>(control) ||
                           qobject_cast<const QComboBox*>(control) ||
                           qobject_cast<const QLineEdit*>(control);
        if (input && control->isVisible() && control->isEnabled())
            live << control->objectName();
    }
    return live.join(u',').toStdString();
}

// The servo and point trace dialogs open over the older window from its
// tree and its menu, once each, and stay empty: every control greyed, the
// lamp showing no state, nothing read or sent, and a choice in the Robot
// selector changes neither.
// Opened again, the one dialog comes to the front; each closes as asked.
TEST(OlderGenerationDialogs, ServoAndPointTraceOpenEmptyAndSendNothing) {
    OlderWindow old;
    ASSERT_TRUE(old.Open());
    const qsizetype opened = old.fake.lines().size();

    QWidget* servo = old.OpenFromTree(caption::kServo, "servoDialog");
    ASSERT_TRUE(servo);
    EXPECT_EQ(servo->windowTitle(), "Servo");
    EXPECT_EQ(Live(servo), "");
    EXPECT_FALSE(NamedButton(servo, "servoOn1")->isChecked());
    // It read no motor power, so its lamp shows none: grey, which paints no
    // colour, neither lit nor dark.
    QWidget* lamp = testsupport::FindWidget(servo, QStringLiteral("motorLamp"));
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_EQ(testsupport::PaintedLamp(lamp), "none");

    QWidget* trace = old.OpenFromTree(caption::kPointTrace, "pointTraceDialog");
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->windowTitle(), "PointTrace (Robot1)");
    EXPECT_EQ(Live(trace), "");
    auto* point = testsupport::Find<QComboBox>(trace, QStringLiteral("point"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->count(), 0);
    EXPECT_EQ(testsupport::Find<QLineEdit>(trace, QStringLiteral("value1"))->text(), "");

    ASSERT_TRUE(old.ChooseRobot(2));
    EXPECT_EQ(trace->windowTitle(), "PointTrace (Robot1)");
    EXPECT_EQ(Live(servo), "");
    EXPECT_EQ(Live(trace), "");

    // Opened again from the tree and from the menu: the same dialog comes
    // to the front.
    struct Again {
        int caption;
        int command;
        const char* name;
        QWidget* dialog;
    };
    for (const Again& again :
         {Again{caption::kServo, cmd::kServo, "servoDialog", servo},
          Again{caption::kPointTrace, cmd::kPointTrace, "pointTraceDialog", trace}}) {
        SCOPED_TRACE(again.name);
        testsupport::Click(old.window);
        ASSERT_TRUE(
            testsupport::WaitUntil([&] { return QApplication::activeWindow() == old.window; }));
        EXPECT_EQ(old.OpenFromTree(again.caption, again.name), again.dialog);
        EXPECT_TRUE(
            testsupport::WaitUntil([&] { return QApplication::activeWindow() == again.dialog; }));
        testsupport::Click(old.window);
        ASSERT_TRUE(
            testsupport::WaitUntil([&] { return QApplication::activeWindow() == old.window; }));
        ASSERT_TRUE(Journey::ChooseMenu(old.window, old.window->Commands().Action(again.command)));
        EXPECT_TRUE(
            testsupport::WaitUntil([&] { return QApplication::activeWindow() == again.dialog; }));
        EXPECT_EQ(Shown(again.name), 1);
    }

    // Each closes by its title bar's close button.
    for (const char* name : {"servoDialog", "pointTraceDialog"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testsupport::CloseWindow(testsupport::FindWindow(QLatin1String(name))));
        EXPECT_TRUE(testsupport::WaitUntil([&] { return Shown(name) == 0; }));
    }
    EXPECT_EQ(old.fake.lines().mid(opened), QList<QByteArray>{});
    EXPECT_EQ(old.journey.Boxes().Texts(), QStringList{});
}

// The window's list of panes (the right button on a tool bar) holds the
// panes the window has and no DI/DO name panel; no dock is one.
TEST(OlderGenerationPanes, TheWindowListsNoDIOPane) {
    OlderWindow old;
    ASSERT_TRUE(old.Open());
    const QStringList entries = op::PaneListEntries(old.window);
    const std::string shown = entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(Pane(old.window, gui::common::frame::pane::kTask)->windowTitle()))
        << shown;
    EXPECT_FALSE(entries.contains(QStringLiteral("DIO"))) << shown;
    for (const QDockWidget* dock : old.window->findChildren<QDockWidget*>())
        EXPECT_NE(dock->windowTitle(), "DIO");
    EXPECT_EQ(old.window->PaneOf(CTargetFrame::kDIOPane), nullptr);
}

// Both empty dialogs whole in each language, at the size they open at over
// the older window.
class OlderGenerationDialogLayout : public ::testing::TestWithParam<int> {};

TEST_P(OlderGenerationDialogLayout, TheEmptyServoAndPointTraceDialogsShowTheirTextsWhole) {
    OlderWindow old(GetParam());
    ASSERT_TRUE(old.Open());
    for (const auto& [caption, name] : {std::pair{caption::kServo, "servoDialog"},
                                        std::pair{caption::kPointTrace, "pointTraceDialog"}}) {
        SCOPED_TRACE(name);
        QWidget* dialog = old.OpenFromTree(caption, name);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(testsupport::FaultsOf(dialog), "");
    }
    EXPECT_EQ(old.journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderGenerationDialogLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
