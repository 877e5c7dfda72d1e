// Controller windows as a window manager frames them: the program runs under
// an X server with a window manager (see xsession.h), and the frames are
// read from the server where the window manager put them, not taken from
// the program.

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/projectoperations.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"
#include "tests/xserver/xsession.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QString>

#include <string>

namespace {

using testsupport::Journey;
using testsupport::XFrames;

constexpr int kStep = gui::common::tree::ProjectOperations::kCascadeStep;

std::string Text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The frame of `window` once the user sees it settle: the window manager
// has framed it, and the program has taken in where, frame and inside (so
// that a window opened next is placed from where this one really is).
// Empty when it does not settle.
QRect SettledFrame(const XFrames& server, const QWidget& window) {
    QRect frame;
    const bool settled = testsupport::WaitUntil([&] {
        frame = server.Frame(window);
        const QRect inside = server.Inside(window);
        return !frame.isEmpty() && inside == window.geometry() &&
               inside.marginsAdded(gui::common::WindowFrame(&window)) == frame;
    });
    return settled ? frame : QRect();
}

void ExpectOpeningAgain(testsupport::FakeController& fake) {
    testgui::ExpectOpening(fake);
    fake.SetFallbackReply({});
}

// The two new controllers' frames, in the order opened, each settled.
struct Cells {
    QRect first;
    QRect second;
};

Cells OpenBoth(Journey& journey, const XFrames& server) {
    Cells frames;
    const QMainWindow* first = journey.OpenController(QStringLiteral("CellA"));
    if (!first)
        return frames;
    frames.first = SettledFrame(server, *first);
    const QMainWindow* second = journey.OpenController(QStringLiteral("CellB"));
    if (second)
        frames.second = SettledFrame(server, *second);
    return frames;
}

// Two controllers new to the project, opened one after the other: the
// first where the window manager puts it, the second cascaded a step from
// it, both frames whole on the screen (the second's title bar too), and
// the project file keeps the corner of the second's frame.
TEST(WindowPlaces, ASecondNewWindowOpensCascadedFromTheFirstWithItsTitleBarOnTheScreen) {
    Journey journey;
    journey.AddEthernetController(QStringLiteral("CellA"));
    journey.AddEthernetController(QStringLiteral("CellB"));
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const QRect screen = server.Screen();

    const Cells frames = OpenBoth(journey, server);
    ASSERT_FALSE(frames.first.isEmpty());
    ASSERT_FALSE(frames.second.isEmpty());
    EXPECT_TRUE(screen.contains(frames.first)) << Text(frames.first);
    EXPECT_TRUE(screen.contains(frames.second)) << Text(frames.second);
    EXPECT_EQ(frames.second.topLeft(), frames.first.topLeft() + QPoint(kStep, kStep))
        << Text(frames.first) << " then " << Text(frames.second);
    const QSize inside = server.Inside(*journey.ControllerWindow(QStringLiteral("CellB"))).size();

    ASSERT_TRUE(journey.Exit());
    const QByteArray saved = testsupport::FileBytes(journey.ProjectPath());
    const QPoint corner = frames.second.topLeft();
    EXPECT_TRUE(saved.contains(QStringLiteral("KEY_WND_LEFT=%1\r\nKEY_WND_TOP=%2\r\n"
                                              "KEY_WND_RIGHT=%3\r\nKEY_WND_BOTTOM=%4\r\n")
                                   .arg(corner.x())
                                   .arg(corner.y())
                                   .arg(corner.x() + inside.width())
                                   .arg(corner.y() + inside.height())
                                   .toUtf8()))
        << saved.toStdString();
}

// The program started again on the same project, the same windows opened:
// each frame, the project window's too, is where it was, not a title bar
// higher.
TEST(WindowPlaces, WindowsOpenedAfterARestartComeBackWithTheirFramesWhereTheyWere) {
    Journey journey;
    testsupport::FakeController& cellA = journey.AddEthernetController(QStringLiteral("CellA"));
    testsupport::FakeController& cellB = journey.AddEthernetController(QStringLiteral("CellB"));
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const QRect project = SettledFrame(server, *journey.ProjectWindow());
    const Cells before = OpenBoth(journey, server);
    ASSERT_FALSE(before.second.isEmpty());

    ASSERT_TRUE(journey.Exit());
    ASSERT_TRUE(journey.Restart());
    EXPECT_EQ(Text(SettledFrame(server, *journey.ProjectWindow())), Text(project));
    ExpectOpeningAgain(cellA);
    ExpectOpeningAgain(cellB);
    const Cells after = OpenBoth(journey, server);
    EXPECT_EQ(Text(after.first), Text(before.first));
    EXPECT_EQ(Text(after.second), Text(before.second));
}

// A program opened from the window tree of a new controller window shows
// every button of its tool bars at the size it opens at, in each language:
// the window's side panes keep to the widths they ask for once it shows,
// and the data windows' area between them holds the program's tool bars.
class ProgramWindowToolBars : public ::testing::TestWithParam<int> {};

TEST_P(ProgramWindowToolBars, AProgramWindowShowsEveryButtonOfItsToolBars) {
    Journey journey(GetParam());
    testsupport::FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r");
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const testsupport::program::ProgramWindow program =
        testsupport::program::OpenMain(journey, fake, "A=1\rHALT\r");
    ASSERT_TRUE(program.frame);
    QMainWindow* window = journey.ControllerWindow(QStringLiteral("Line1"));
    ASSERT_FALSE(SettledFrame(server, *window).isEmpty());

    EXPECT_EQ(testsupport::HiddenToolBarButtons(program.frame->ToolBars()), QStringList{});
    EXPECT_EQ(testsupport::LayoutFaults(window), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWindowToolBars, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
