// The controller window as the user meets it: opened from the project tree,
// worked, closed and disconnected, or refused when another program holds
// its serial port.

#include "gui/common/commandtable.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/status/zanmonitorformview.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/portholder.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace {

using testsupport::Journey;

class ControllerWindow : public ::testing::TestWithParam<int> {};

// Each case builds its Journey from the suite's parameter, so this test runs once for each value
// that testsupport::BothLanguages() yields.
TEST_P(ControllerWindow, DoubleClickingAControllerOpensItsWindowAfterTheConfigurationReads) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());

    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);

    const QList<QByteArray> lines = fake.lines();
    // indexOf gives -1 when the configuration read was never sent, and the assertion then stops
    // the test before mid() is called with a negative start.
    const qsizetype first = lines.indexOf("@!READ CFG");
    ASSERT_GE(first, 0);
    // Only the lines from the first configuration read onwards are compared, so earlier traffic
    // does not matter, but the opening sequence must match testgui::OpeningLines() in both order
    // and count.
    EXPECT_EQ(lines.mid(first, testgui::OpeningLines().size()), testgui::OpeningLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    EXPECT_EQ(testsupport::LayoutFaults(journey.ProjectWindow()), QStringList{});
}

TEST(ControllerWindowLink, AControllerOnASerialLineOpensAsOneOnEthernet) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddSerialController(QStringLiteral("Cell2"));
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.OpenController(QStringLiteral("Cell2")));
    // A serial link is only checked for sending the configuration read; the full opening sequence
    // is checked in the Ethernet case above.
    EXPECT_TRUE(fake.lines().contains("@!READ CFG"));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(ControllerWindowLink, DisconnectDarkensTheLampsAndTheStatusBarSaysOffline) {
    using Monitor = gui::zan::view::CZanMonitorFormView;
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    // Auto mode and operable, servo on, origin complete.
    fake.Expect({.expect = "@?MODE", .reply = "2\rOK\r", .repeat = true});
    // With repeat set, every later poll gets the same reply, so the lamps stay lit until the
    // disconnect rather than only after the first read.
    fake.Expect({.expect = "@?MOTOR", .reply = "2\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?ORIGIN", .reply = "1\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<gui::zan::frame::CZanTargetFrame*>(journey.OpenController("Line1"));
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "Monitor"));
    Monitor* monitor = nullptr;
    // A lamp of the monitor as painted.
    const auto lamp = [&](const char* name) {
        return testsupport::PaintedLamp(testsupport::FindWidget(monitor, QLatin1String(name)));
    };
    // The monitor view is looked up inside the wait, and && short-circuits, so lamp() never reads
    // a null monitor.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        monitor = window->findChild<Monitor*>();
        return monitor && monitor->OperableText() == "Operable" &&
               lamp("servoLamp") == "green lit" && lamp("originLamp") == "green lit";
    }));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Online");
    EXPECT_EQ(monitor->AlarmBox()->text(), "") << "no alarm";

    // The answer is registered before the click, so the confirmation box is answered when it shows
    // and the click can return.
    journey.Boxes().Answer("Do you want to disconnect", QMessageBox::Yes);
    ASSERT_TRUE(testsupport::ClickToolButton(
        window, window->Commands().Action(gui::zan::frame::zcmd::kDisconnect)));
    // At once: no further read is needed to know.
    EXPECT_EQ(window->statusBar()->currentMessage(), "Offline");
    // The lamps darken only once the monitor repaints, later than the status bar changes, so this
    // is waited for rather than checked at once.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return lamp("connectionLamp") == "green dark"; }));
    for (const char* name : {"modeLamp", "servoLamp", "originLamp", "sequenceLamp"})
        EXPECT_EQ(lamp(name), "green dark") << name;
    EXPECT_EQ(lamp("emergencyLamp"), "red dark");
    EXPECT_EQ(monitor->OperableText(), "") << "nothing is known without the link";
}

INSTANTIATE_TEST_SUITE_P(Languages, ControllerWindow, testsupport::BothLanguages(),
                         testsupport::LanguageName);

class BusySerialPort : public ::testing::TestWithParam<int> {};

TEST_P(BusySerialPort, ConnectingToAPortAnotherProgramHoldsSaysItIsInUse) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddSerialController(QStringLiteral("Cell2"));
    // The port is taken before the program starts, and holding() is asserted so the test cannot
    // pass against a free port.
    testsupport::PortHolder holder(fake.devicePath());
    ASSERT_TRUE(holder.holding());
    ASSERT_TRUE(journey.Start());

    // The expected text is translated in the same context the program uses, so it matches
    // whichever language this run uses.
    const QString inUse =
        QCoreApplication::translate("gui::common::tree::ProjectOperations",
                                    "Access denied.\nThere is a possibility COM port is in use.");
    journey.Boxes().Answer(inUse, QMessageBox::Ok);
    QAbstractItemView* tree = journey.ProjectTree();
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, QStringLiteral("Cell2")));
    // The test waits for any box, and the next check then requires that exactly this one was
    // shown.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !journey.Boxes().All().empty(); }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{inUse});
    EXPECT_EQ(journey.ControllerWindow(QStringLiteral("Cell2")), nullptr);
    // An empty list of lines shows that the refused connection sent nothing to the controller.
    EXPECT_EQ(fake.lines(), QList<QByteArray>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, BusySerialPort, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
