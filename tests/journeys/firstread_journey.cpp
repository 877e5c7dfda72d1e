// Windows opened while the controller window still reads: their first read
// waits for the running one instead of being refused as busy.

#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace {

using gui::common::frame::CTargetFrame;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;

TEST(FirstRead, WindowsOpenedDuringASlowReadReadOnceItHasEnded) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    testsupport::ExpectWindowPolling(fake);
    // The variable list takes its time.
    fake.Expect({.expect = "@!READ VAR", .reply = "COUNT=3\r\rEND\r", .delayMs = 1500});
    fake.Expect({.expect = "@!READ DONM()", .reply = "DONM2(0)=Gripper\r\rEND\r"});
    fake.Expect("@!READ /OPTENBL/", "/OPTENBL/\rC1O=1,0,0,0\rEND\r");
    fake.Expect("@!READ OPT", "C1O1:DIO_NS\r\rEND\r");
    for (const char* port : {"@?DO0()", "@?DO1()", "@?DO2()"})
        fake.Expect({.expect = port, .reply = "0\rOK\r", .repeat = true});
    fake.Expect("@!READ SGI", "SGI0 =10\r\rEND\r");
    fake.Expect("@!READ SGR", "SGR0 =1.5\r\rEND\r");
    // The task pane's list: no task runs.
    fake.Expect({.expect = "@?TASKS", .reply = "OK\r", .repeat = true});
    fake.Expect("@!READ PNM", "BEGIN\rPN1=PICK\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=-375.000 0.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r");
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains("@?ALM"); }));

    // While the variable list is read, the user opens the DO pane, the
    // point window and the task pane.
    bool opened = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!fake.lines().contains("@!READ VAR"))
            return;
        user.stop();
        opened = testsupport::OpenWindowTreeNode(window, {caption::kDO}) &&
                 testsupport::OpenWindowTreeNode(window,
                                                 {caption::kCoordinateSystem, caption::kPoint}) &&
                 testsupport::OpenWindowTreeNode(window, {caption::kProgram, caption::kTask});
    });
    user.start(1);
    ASSERT_TRUE(testsupport::OpenPane(window, caption::kVariable, CTargetFrame::kVariablePane));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return opened; }));

    // Each window read what it opens with once the variable list had come.
    auto* area = testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return area->subWindowList().size() == 1 && fake.lines().contains("@!READ PCM") &&
               fake.lines().count("@!READ OPT") == 2 && fake.lines().contains("@?DO0()");
    }));
    QList<QByteArray> reads = fake.lines().mid(fake.lines().indexOf("@!READ VAR"));
    reads.removeIf([](const QByteArray& line) { return line.startsWith("@?"); });
    // Each once, in whichever order the windows came to read.
    std::sort(reads.begin(), reads.end());
    EXPECT_EQ(reads.join(' ').toStdString(),
              "@!READ /OPTENBL/ @!READ DONM() @!READ OPT @!READ PCM @!READ PNM @!READ PNT "
              "@!READ SGI @!READ SGR @!READ VAR");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
