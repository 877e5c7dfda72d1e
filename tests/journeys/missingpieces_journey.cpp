// The older-generation controller window as the user meets it (its fixed
// selectors, its window tree and the panes the tree shows), and what every
// controller window offers besides: toolbar customisation kept over a
// restart, Print Setup's page used by Print Preview, and a serial port that
// another program holds.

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

// The layout check's findings, one a line. A dock area's tab bar left with
// one tab is parked by the toolkit wholly outside the window, where nobody
// sees it; the check counts it as a stray child, so it is left out here.
std::string Faults(const QWidget* window) {
    QStringList faults;
    for (const QString& fault : testsupport::LayoutFaults(window)) {
        bool parked = false;
        for (const QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
            parked = parked || (bar->isVisible() && !bar->geometry().intersects(window->rect()) &&
                                fault.startsWith(QStringLiteral("TargetFrame/QTabBar: at")));
        if (!parked)
            faults << fault;
    }
    return faults.join(u'\n').toStdString();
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
    window->resize(1000, 750);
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

INSTANTIATE_TEST_SUITE_P(Languages, OlderGeneration, testsupport::BothLanguages(),
                         testsupport::LanguageName);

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
    // Wide enough for the controller toolbar's buttons to show on it.
    window->resize(1600, 900);
    auto* bar = qobject_cast<QToolBar*>(window->BarOf(CTargetFrame::kControllerBar));
    ASSERT_TRUE(bar);
    const QString barName = bar->objectName();
    const QStringList before = ShownButtons(bar);
    ASSERT_FALSE(before.isEmpty());

    QWidget* dialog = OpenCustomize(journey, window, bar);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Faults(dialog), "");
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
    window->resize(1600, 900);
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

// Clicks a radio button on its mark, as a user clicks it (a click beside
// its text misses it).
void ClickRadio(QRadioButton* radio) {
    testsupport::Click(radio, QPoint(radio->height() / 2, radio->height() / 2));
}

class PrintSetup : public ::testing::TestWithParam<int> {};

TEST_P(PrintSetup, LandscapeChosenInPrintSetupShowsInPrintPreview) {
    Journey journey(GetParam());
    testsupport::FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r");
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);

    // File > Print Setup: Landscape, OK.
    bool chosen = false;
    const QString landscape = QCoreApplication::translate("QPageSetupWidget", "Landscape");
    journey.Boxes().Drive(
        QCoreApplication::translate("CPrintSetup", "Print Setup"), [&](QDialog& dialog) {
            EXPECT_EQ(Faults(&dialog), "");
            for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
                if (radio->isVisible() && testsupport::ShownText(radio->text()) == landscape) {
                    ClickRadio(radio);
                    chosen = radio->isChecked();
                }
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            testsupport::Click(buttons->button(QDialogButtonBox::Ok));
        });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kPrintSetup)));
    ASSERT_TRUE(chosen);

    // A program's Print Preview lays its pages out across.
    fake.Expect("@!READ <MAIN>", "NAME=MAIN\r'pick and place\rHALT\r\rEND\r");
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "MAIN"));
    auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    // The user clicks into the program to print.
    ASSERT_TRUE(testsupport::Activate(window));
    testsupport::Click(area->subWindowList()[0]->widget());
    std::optional<QPageLayout::Orientation> previewed;
    journey.Boxes().Drive(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                          [&](QDialog& dialog) {
                              EXPECT_EQ(Faults(&dialog), "");
                              if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                                  previewed = preview->orientation();
                              testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                          });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kPrintPreview)));
    EXPECT_EQ(previewed, QPageLayout::Landscape);
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintSetup, testsupport::BothLanguages(),
                         testsupport::LanguageName);

class BusySerialPort : public ::testing::TestWithParam<int> {};

TEST_P(BusySerialPort, ConnectingToAPortAnotherProgramHoldsSaysItIsInUse) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddSerialController(QStringLiteral("Cell2"));
    testsupport::PortHolder holder(fake.devicePath());
    ASSERT_TRUE(holder.holding());
    ASSERT_TRUE(journey.Start());

    const QString inUse =
        QCoreApplication::translate("gui::common::tree::CProducerTreeCtrl",
                                    "Access denied.\nThere is a possibility COM port is in use.");
    journey.Boxes().Answer(inUse, QMessageBox::Ok);
    QAbstractItemView* tree = journey.ProjectTree();
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, QStringLiteral("Cell2")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !journey.Boxes().All().empty(); }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{inUse});
    EXPECT_EQ(journey.ControllerWindow(QStringLiteral("Cell2")), nullptr);
    EXPECT_EQ(fake.lines(), QList<QByteArray>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, BusySerialPort, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
