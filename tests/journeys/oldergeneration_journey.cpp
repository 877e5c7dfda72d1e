// The older-generation controller window as the user meets it: its fixed
// selectors, its window tree, the panes the tree shows, and the servo and
// point trace dialogs its tree opens for the robot of its Robot selector.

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
std::string Faults(const QWidget* window) {
    return testsupport::LayoutFaults(window).join(u'\n').toStdString();
}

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
    EXPECT_EQ(Faults(window), "");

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

    EXPECT_EQ(Faults(window), "");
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

QPushButton* Button(const QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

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

struct ServoCase {
    const char* name;
    int robot;
    QByteArray servoQuery;
    QByteArray line;
};

void PrintTo(const ServoCase& c, std::ostream* os) {
    *os << c.name;
}

class OlderGenerationServo : public ::testing::TestWithParam<ServoCase> {};

// The Servo node opens the servo dialog for the robot of the Robot
// selector: it reads the motor power and that robot's servo states, and a
// servo button sends its one command for that robot. Opened again, the
// same dialog comes to the front.
TEST_P(OlderGenerationServo, TheServoNodeOpensTheServoDialogOfTheChosenRobotOnce) {
    const ServoCase& c = GetParam();
    OlderWindow old;
    old.fake.Expect({.expect = "@?MOTOR", .reply = "1\rOK\r", .repeat = true});
    old.fake.Expect({.expect = c.servoQuery, .reply = "1 0,0,0,0,,\rOK\r", .repeat = true});
    ASSERT_TRUE(old.Open());
    ASSERT_TRUE(old.ChooseRobot(c.robot));
    const qsizetype opened = old.fake.lines().size();

    QWidget* dialog = old.OpenFromTree(caption::kServo, "servoDialog");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Button(dialog, "servoOn0")->isEnabled(); }));
    EXPECT_EQ(op::Joined(old.fake.lines().mid(opened, 2)), op::Joined({"@?MOTOR", c.servoQuery}));
    EXPECT_TRUE(Button(dialog, "servoOff1")->isChecked());

    const qsizetype before = old.fake.lines().size();
    old.fake.Expect({.expect = c.line, .reply = "RUN\r", .later = "END\r", .laterMs = 30});
    testsupport::Click(Button(dialog, "servoOn0"));
    ASSERT_TRUE(op::WaitForLine(old.fake, c.line, before));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Button(dialog, "servoOn0")->isEnabled(); }));
    EXPECT_EQ(op::Joined(op::CommandsSince(old.fake, before, {"@?"})), c.line.toStdString());

    // Opened again from the tree: the one dialog comes to the front.
    testsupport::Click(old.window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == old.window; }));
    EXPECT_EQ(old.OpenFromTree(caption::kServo, "servoDialog"), dialog);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == dialog; }));
    // And so from the menu.
    testsupport::Click(old.window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == old.window; }));
    ASSERT_TRUE(Journey::ChooseMenu(old.window, old.window->Commands().Action(cmd::kServo)));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == dialog; }));
    EXPECT_EQ(Shown("servoDialog"), 1);
    EXPECT_EQ(old.journey.Boxes().Texts(), QStringList{});
    op::ExpectAllScripted(old.fake);
}

INSTANTIATE_TEST_SUITE_P(Robots, OlderGenerationServo,
                         ::testing::Values(ServoCase{"Robot1", 1, "@?SERVO[1]", "@!SERVO [1] ON"},
                                           ServoCase{"Robot2", 2, "@?SERVO[2]", "@!SERVO [2] ON"}),
                         [](const ::testing::TestParamInfo<ServoCase>& info) {
                             return std::string(info.param.name);
                         });

// What the point trace dialog reads as it opens over the older window:
// the axes' attributes, the coordinate data (robot 1 of five axes) and the
// points (P5 only; read again each time a point is chosen).
void ExpectPointTraceReads(FakeController& fake) {
    fake.Expect("@!READ /ATTRIB/", "/ATTRIB/\rR1A=0,0,0,0\rEND\r");
    fake.DropUnused("@!READ /CORDAT/");
    fake.Expect("@!READ /CORDAT/", "/CORDAT/\rR1A=1,2,3,4,5\rEND\r");
    fake.Expect({.expect = "@!READ PNT",
                 .reply = "BEGIN\rP5=100.000 50.000 10.000 0.000 0.000 0.000 0 0 0\r\rEND\r",
                 .repeat = true});
}

// The axis check boxes A1-A6: "on" where enabled and ticked, "-" where
// not, "?" where neither.
std::string Axes(const QWidget* dialog) {
    QStringList axes;
    for (int axis = 1; axis <= 6; ++axis) {
        auto* check = testsupport::Find<QCheckBox>(dialog, QStringLiteral("axis%1").arg(axis));
        const bool on = check && check->isEnabled() && check->isChecked();
        const bool off = check && !check->isEnabled() && !check->isChecked();
        axes << (on ? "on" : off ? "-" : "?");
    }
    return axes.join(u',').toStdString();
}

// The dialog has read what it shows and told what it had to.
bool Ready(Journey& journey, QWidget* dialog) {
    auto* initializing = dialog->findChild<QWidget*>(QStringLiteral("initializing"));
    return testsupport::WaitUntil([&] {
        return journey.Boxes().Pending() == 0 && initializing && initializing->isHidden() &&
               Button(dialog, "trace")->isEnabled();
    });
}

// The Point Trace node opens the point trace dialog over the older window:
// it reads the axes and the points from the controller, lists P5, and a
// trace to it sends the one motion line for robot 1. The window does not
// know the automatic speed: the movement speed shows "-". Opened again,
// the same dialog comes to the front.
TEST(OlderGenerationPointTrace, ThePointTraceNodeOpensTheDialogAndATraceSendsTheMotion) {
    OlderWindow old;
    ExpectPointTraceReads(old.fake);
    ASSERT_TRUE(old.Open());
    const qsizetype opened = old.fake.lines().size();
    old.journey.Boxes().Answer(QStringLiteral("Auto Speed"), QMessageBox::Ok);

    QWidget* dialog = old.OpenFromTree(caption::kPointTrace, "pointTraceDialog");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Ready(old.journey, dialog));
    EXPECT_EQ(op::Joined(old.fake.lines().mid(opened)),
              "@!READ /ATTRIB/|@!READ /CORDAT/|@!READ PNT");
    auto* point = testsupport::Find<QComboBox>(dialog, QStringLiteral("point"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->currentText(), "5");
    EXPECT_EQ(Axes(dialog), "on,on,on,on,on,-");
    auto* speed = testsupport::Find<QLabel>(dialog, QStringLiteral("movementSpeed"));
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->text(), "-");

    const qsizetype before = old.fake.lines().size();
    old.fake.Expect(
        {.expect = "@!MOVE[1] P,P5", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    testsupport::Click(Button(dialog, "trace"));
    ASSERT_TRUE(op::WaitForLine(old.fake, "@!MOVE[1] P,P5", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Button(dialog, "trace")->isVisible() && Button(dialog, "trace")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(old.fake, before, {"@!READ PNT"})), "@!MOVE[1] P,P5");

    // Opened again from the tree: the one dialog comes to the front, and
    // reads nothing again.
    testsupport::Click(old.window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == old.window; }));
    const qsizetype again = old.fake.lines().size();
    EXPECT_EQ(old.OpenFromTree(caption::kPointTrace, "pointTraceDialog"), dialog);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == dialog; }));
    EXPECT_EQ(Shown("pointTraceDialog"), 1);
    EXPECT_EQ(old.fake.lines().mid(again), QList<QByteArray>{});

    // Robot 2 chosen in the window: the dialog works on robot 2, whose
    // axes the coordinate data does not list: none shows present.
    ASSERT_TRUE(old.ChooseRobot(2));
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return dialog->windowTitle() == "PointTrace (Robot2)"; }));
    EXPECT_EQ(Axes(dialog), "-,-,-,-,-,-");
    EXPECT_EQ(old.fake.lines().mid(again), QList<QByteArray>{});
    old.journey.Boxes().ExpectAllUsed();
    op::ExpectAllScripted(old.fake);
}

struct RefusedRead {
    const char* name;
    QByteArray coordinates;  // the reply to the coordinate data's read
    QByteArray points;       // the reply to the points' read
    const char* axes;
    const char* point;
};

void PrintTo(const RefusedRead& c, std::ostream* os) {
    *os << c.name;
}

class OlderGenerationPointTraceRefusal : public ::testing::TestWithParam<RefusedRead> {};

// A read the controller refuses as the dialog opens: its code is shown, and
// what it would have given shows absent (no axis, or no point), so Trace
// stays disabled and nothing can move.
TEST_P(OlderGenerationPointTraceRefusal, ItsCodeIsShownAndNothingCanBeTraced) {
    const RefusedRead& c = GetParam();
    OlderWindow old;
    old.fake.Expect("@!READ /ATTRIB/", "/ATTRIB/\rR1A=0,0,0,0\rEND\r");
    old.fake.DropUnused("@!READ /CORDAT/");
    old.fake.Expect("@!READ /CORDAT/", c.coordinates);
    old.fake.Expect("@!READ PNT", c.points);
    ASSERT_TRUE(old.Open());
    const qsizetype opened = old.fake.lines().size();
    old.journey.Boxes().Answer(QStringLiteral("3.11"), QMessageBox::Ok);
    old.journey.Boxes().Answer(QStringLiteral("Auto Speed"), QMessageBox::Ok);

    QWidget* dialog = old.OpenFromTree(caption::kPointTrace, "pointTraceDialog");
    ASSERT_TRUE(dialog);
    auto* initializing = dialog->findChild<QWidget*>(QStringLiteral("initializing"));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return old.journey.Boxes().Pending() == 0 && initializing && initializing->isHidden();
    }));
    EXPECT_EQ(Axes(dialog), c.axes);
    EXPECT_EQ(testsupport::Find<QComboBox>(dialog, QStringLiteral("point"))->currentText(),
              QLatin1String(c.point));
    EXPECT_FALSE(Button(dialog, "trace")->isEnabled());
    // A click on the greyed Trace moves nothing.
    testsupport::Click(Button(dialog, "trace"));
    EXPECT_EQ(op::Joined(old.fake.lines().mid(opened)),
              "@!READ /ATTRIB/|@!READ /CORDAT/|@!READ PNT");
    EXPECT_EQ(old.journey.Boxes().Texts().first(), "3.11:Undefined Error");
    old.journey.Boxes().ExpectAllUsed();
    op::ExpectAllScripted(old.fake);
}

INSTANTIATE_TEST_SUITE_P(
    PointTrace, OlderGenerationPointTraceRefusal,
    ::testing::Values(
        RefusedRead{"CoordinateData", "NG=3.11\r",
                    "BEGIN\rP5=100.000 50.000 10.000 0.000 0.000 0.000 0 0 0\r\rEND\r",
                    "-,-,-,-,-,-", "5"},
        RefusedRead{"Points", "/CORDAT/\rR1A=1,2,3,4\rEND\r", "NG=3.11\r", "on,on,on,on,-,-", ""}),
    [](const ::testing::TestParamInfo<RefusedRead>& info) { return std::string(info.param.name); });

// Both dialogs whole in each language, at the size they open at over the
// older window.
class OlderGenerationDialogLayout : public ::testing::TestWithParam<int> {};

TEST_P(OlderGenerationDialogLayout, TheServoAndPointTraceDialogsShowTheirTextsWhole) {
    OlderWindow old(GetParam());
    old.fake.Expect({.expect = "@?MOTOR", .reply = "1\rOK\r", .repeat = true});
    old.fake.Expect({.expect = "@?SERVO[1]", .reply = "1 0,0,0,0,,\rOK\r", .repeat = true});
    ExpectPointTraceReads(old.fake);
    ASSERT_TRUE(old.Open());
    QWidget* servo = old.OpenFromTree(caption::kServo, "servoDialog");
    ASSERT_TRUE(servo);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Button(servo, "servoOn0")->isEnabled(); }));
    EXPECT_EQ(testsupport::FaultsOf(servo), "");

    old.journey.Boxes().Answer(QString(), QMessageBox::Ok);
    QWidget* trace = old.OpenFromTree(caption::kPointTrace, "pointTraceDialog");
    ASSERT_TRUE(trace);
    ASSERT_TRUE(Ready(old.journey, trace));
    EXPECT_EQ(testsupport::FaultsOf(trace), "");
    old.journey.Boxes().ExpectAllUsed();
    op::ExpectAllScripted(old.fake);
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderGenerationDialogLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
