// Windows opened while the controller window still reads: their first read
// waits for the running one instead of being refused as busy. The wait is
// the waiting window's own: its Cancel, the controller window's close and
// the program's end each end the right reads, and no box follows the user's
// own close.

#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using gui::common::frame::CTargetFrame;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::OpenWindowTreeNode;
using testsupport::SentSince;
using testsupport::WaitUntil;
using testsupport::WhenTrue;
namespace caption = gui::common::frame::caption;

// The variable list, sent by the journey when its story has come so far: the
// pane's read runs for as long as the user's acts need.
const QByteArray kVariables = "COUNT=3\r\rEND\r";

// Line1's polling and the pane's reads, the variable list held back.
void ExpectHeldVariables(FakeController& fake) {
    testsupport::ExpectWindowPolling(fake);
    fake.Expect({.expect = "@!READ VAR"});
    fake.Expect("@!READ SGI", "SGI0 =10\r\rEND\r");
    fake.Expect("@!READ SGR", "SGR0 =1.5\r\rEND\r");
}

// Line1's window once open and polled.
CZanTargetFrame* OpenLine1(Journey& journey, const FakeController& fake) {
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    if (!window || !WaitUntil([&] { return fake.lines().contains("@?ALM"); }))
        return nullptr;
    return window;
}

bool Received(const FakeController& fake, const char* line) {
    return fake.lines().contains(line);
}

// The "Please wait..." a data window shows while it reads; null when none
// shows.
gui::common::dlg::CommandWaitDlg* WaitDialog() {
    return qobject_cast<gui::common::dlg::CommandWaitDlg*>(
        testsupport::FindWindow(QStringLiteral("gui::common::dlg::CommandWaitDlg")));
}

// What the user does to the point window's wait: the Cancel button.
void CancelTheWait() {
    testsupport::Click(WaitDialog()->CancelButton());
}

void OpenThePointWindow(QMainWindow* window) {
    OpenWindowTreeNode(window, {caption::kCoordinateSystem, caption::kPoint});
}

// The names the variable pane lists, "|" between.
std::string VariableNames(const CTargetFrame* window) {
    QDockWidget* pane = window->PaneOf(CTargetFrame::kVariablePane);
    auto* list = pane ? pane->findChild<QTableWidget*>() : nullptr;
    if (!list)
        return "<no list>";
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names << (list->item(row, 0) ? list->item(row, 0)->text() : QString());
    return names.join(u'|').toStdString();
}

qsizetype DataWindows(const QMainWindow* window) {
    auto* area = testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    return area ? area->subWindowList().size() : -1;
}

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

// The point window waits behind the variable pane's read; Cancel on its
// wait ends the point window's wait alone: the pane's read runs to its end.
TEST(FirstRead, CancellingAWaitingWindowLeavesTheReadItWaitsForToEnd) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ExpectHeldVariables(fake);
    ASSERT_TRUE(journey.Start());
    CZanTargetFrame* window = OpenLine1(journey, fake);
    ASSERT_TRUE(window);

    QObject user;
    WhenTrue(
        &user, [&] { return Received(fake, "@!READ VAR"); }, [&] { OpenThePointWindow(window); });
    WhenTrue(
        &user, [] { return WaitDialog() != nullptr; },
        [&] {
            CancelTheWait();
            fake.Send(kVariables);
        });
    ASSERT_TRUE(OpenWindowTreeNode(window, {caption::kVariable}));

    ASSERT_TRUE(WaitUntil([&] {
        return Received(fake, "@!READ SGR") && !WaitDialog() && DataWindows(window) == 0 &&
               VariableNames(window) == "COUNT|SGI0|SGR0";
    })) << VariableNames(window);
    // No cancel reached the pane's read, and the point window read nothing.
    EXPECT_EQ(SentSince(fake, fake.lines().indexOf("@!READ VAR")),
              "@!READ VAR|@!READ SGI|@!READ SGR");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// File > Exit, or the close of the project window, while the point window
// waits behind the variable pane's read: the pane's read is cancelled, the
// point window reads nothing, and the program ends.
struct EndCase {
    const char* name;
    std::function<bool(Journey&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingWhileAWindowWaits : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndingWhileAWindowWaits, CancelsTheRunningReadBeginsNoOtherAndEnds) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ExpectHeldVariables(fake);
    // The controller ends the cancelled reply.
    fake.Expect("\x18", "\rEND\r");
    ASSERT_TRUE(journey.Start());
    CZanTargetFrame* window = OpenLine1(journey, fake);
    ASSERT_TRUE(window);

    QObject user;
    qsizetype asked = -1;
    WhenTrue(
        &user, [&] { return Received(fake, "@!READ VAR"); }, [&] { OpenThePointWindow(window); });
    WhenTrue(
        &user, [] { return WaitDialog() != nullptr; },
        [&] {
            asked = fake.lines().size();
            EXPECT_TRUE(GetParam().end(journey));
        });
    EXPECT_TRUE(journey.RunUntilEnd([&] { OpenWindowTreeNode(window, {caption::kVariable}); }));

    ASSERT_GE(asked, 0);
    EXPECT_EQ(SentSince(fake, asked), "\x18");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Program, EndingWhileAWindowWaits,
    ::testing::Values(EndCase{"FileExit", [](Journey& journey) { return journey.ChooseExit(); }},
                      EndCase{"ProjectWindowClosed",
                              [](Journey& journey) {
                                  return testsupport::CloseWindow(journey.ProjectWindow());
                              }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The window manager's close of the controller window while the variable
// pane reads, with the point window waiting behind it or not: the window
// goes, the line with it, and no box is left about the reads it ended.
class ClosingWhileThePaneReads : public ::testing::TestWithParam<bool> {};

TEST_P(ClosingWhileThePaneReads, LeavesNoBox) {
    const bool pointWaits = GetParam();
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ExpectHeldVariables(fake);
    ASSERT_TRUE(journey.Start());
    QPointer<CZanTargetFrame> window = OpenLine1(journey, fake);
    ASSERT_TRUE(window);

    QObject user;
    const auto close = [&] { EXPECT_TRUE(testsupport::CloseWindow(window)); };
    if (pointWaits) {
        WhenTrue(
            &user, [&] { return Received(fake, "@!READ VAR"); },
            [&] { OpenThePointWindow(window); });
        WhenTrue(
            &user, [] { return WaitDialog() != nullptr; }, close);
    } else {
        WhenTrue(
            &user, [&] { return Received(fake, "@!READ VAR"); }, close);
    }
    ASSERT_TRUE(OpenWindowTreeNode(window, {caption::kVariable}));

    ASSERT_TRUE(WaitUntil([&] { return (!window || !window->isVisible()) && !fake.hasClient(); }));
    EXPECT_EQ(SentSince(fake, fake.lines().indexOf("@!READ VAR")), "@!READ VAR");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingWhileThePaneReads, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PointWindowWaiting" : "PaneAlone");
                         });

// The DO pane opened while the variable pane reads waits behind the point
// window's read that follows it; File > Exit then cancels that read, and
// neither pane reads any more.
TEST(FirstRead, ExitWhileAnIOPaneWaitsBehindADataWindowBeginsNoRead) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ExpectHeldVariables(fake);
    // The point names begin to come; the user leaves before the rest.
    fake.Expect("@!READ PNM", "BEGIN\r");
    fake.Expect("\x18", "\rEND\r");
    ASSERT_TRUE(journey.Start());
    CZanTargetFrame* window = OpenLine1(journey, fake);
    ASSERT_TRUE(window);

    QObject user;
    qsizetype asked = -1;
    WhenTrue(
        &user, [&] { return Received(fake, "@!READ VAR"); },
        [&] {
            OpenWindowTreeNode(window, {caption::kDO});
            OpenThePointWindow(window);
        });
    WhenTrue(
        &user,
        [&] {
            QDockWidget* pane = window->PaneOf(CTargetFrame::kDOPane);
            return WaitDialog() != nullptr && pane && pane->isVisible();
        },
        [&] { fake.Send(kVariables); });
    WhenTrue(
        &user, [&] { return Received(fake, "@!READ PNM"); },
        [&] {
            asked = fake.lines().size();
            EXPECT_TRUE(journey.ChooseExit());
        });
    EXPECT_TRUE(journey.RunUntilEnd([&] { OpenWindowTreeNode(window, {caption::kVariable}); }));

    ASSERT_GE(asked, 0);
    EXPECT_EQ(SentSince(fake, fake.lines().indexOf("@!READ VAR")), "@!READ VAR|@!READ PNM|\x18");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
