// Windows as a window manager frames them: the program runs under an X
// server with a window manager (see xsession.h), on a large screen and on a
// laptop's, and the frames are read from the server where the window
// manager put them, not taken from the program. Every way the program
// places a top-level window by itself: the project window's first start
// and its start from a larger screen's place, a new controller window and
// one opened again, Tile and Cascade, and its dialogs; and the widths of a
// controller window's side panes as the window's size changes under them,
// the user's own set by dragging a separator with the mouse, through a
// restart and a start in another language.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/paneids.h"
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
#include "util/appinifile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QToolBar>

#include <map>
#include <ostream>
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

// Three controllers of a project, their windows opened one after another.
const QStringList kCells{QStringLiteral("CellA"), QStringLiteral("CellB"), QStringLiteral("CellC")};

// A new controller window opened, once the user sees it framed in front:
// the window manager has framed it and taken in its activation, so that no
// activation of it is still on its way when the user turns to another
// window. Null when it does not come.
QMainWindow* OpenInFront(Journey& journey, const XFrames& server, const QString& name) {
    QMainWindow* window = journey.OpenController(name);
    if (!window || SettledFrame(server, *window).isEmpty() ||
        !testsupport::WaitUntil([&] { return window->isActiveWindow(); }))
        return nullptr;
    return window;
}

QList<QMainWindow*> OpenCells(Journey& journey, const XFrames& server) {
    QList<QMainWindow*> windows;
    for (const QString& name : kCells) {
        QMainWindow* window = OpenInFront(journey, server, name);
        if (!window)
            return {};
        windows << window;
    }
    return windows;
}

// Three controllers of a project, the program started and their windows
// opened one after another, each settled where it was put.
class ThreeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& name : kCells)
            fakes.push_back(&journey.AddEthernetController(name));
        ASSERT_TRUE(journey.Start());
        ASSERT_TRUE(server.IsConnected());
        screen = server.Screen();
        windows = OpenCells(journey, server);
        ASSERT_EQ(windows.size(), kCells.size());
    }

    Journey journey;
    const XFrames server;
    QRect screen;
    std::vector<testsupport::FakeController*> fakes;
    QList<QMainWindow*> windows;
};

// A command of the project window's menus, chosen by its access keys.
bool ChooseInProjectWindow(Journey& journey, int command) {
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    return project && Journey::ChooseMenu(project, project->Commands().Action(command));
}

// The frames of `windows` once each has settled where the program put it.
QList<QRect> SettledFrames(const XFrames& server, const QList<QMainWindow*>& windows) {
    QList<QRect> frames;
    for (const QMainWindow* window : windows)
        frames << SettledFrame(server, *window);
    return frames;
}

std::string Text(const QList<QRect>& frames) {
    std::string text;
    for (const QRect& frame : frames)
        text += (text.empty() ? "" : " | ") + Text(frame);
    return text;
}

// Where two of `frames` overlap, in words; empty when none does.
std::string Overlaps(const QList<QRect>& frames) {
    std::string overlaps;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (frames[i].intersects(frames[j]))
                overlaps += Text(frames[j]) + " and " + Text(frames[i]) + "; ";
        }
    }
    return overlaps;
}

// The buttons of `window` that show outside `screen`, by their texts.
QStringList ButtonsOffTheScreen(const QWidget& window, const QRect& screen) {
    QStringList off;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!screen.contains(global))
            off << (button->text().isEmpty() ? button->objectName() : button->text());
    }
    return off;
}

// What the program has queued for itself up to now has run (a window lays
// its panes out again once a resize has come through).
bool QueuedWorkDone() {
    bool done = false;
    testsupport::DuringNextPump([&done] { done = true; });
    return testsupport::WaitUntil([&done] { return done; });
}

// The controller window of `name` opened in front, and what it queued for
// itself on the way run: null when it does not come.
QMainWindow* OpenLaidOut(Journey& journey, const XFrames& server, const QString& name) {
    QMainWindow* window = OpenInFront(journey, server, name);
    return window && QueuedWorkDone() ? window : nullptr;
}

// File > Exit, the program started again, and CellA's window opened in
// front and laid out: null when it does not come.
QMainWindow* ReopenedAfterARestart(Journey& journey, const XFrames& server,
                                   testsupport::FakeController& cellA) {
    if (!journey.Exit() || !journey.Restart())
        return nullptr;
    ExpectOpeningAgain(cellA);
    return OpenLaidOut(journey, server, QStringLiteral("CellA"));
}

// A project of one controller, CellA, the program started.
class CellAStarted : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(journey.Start());
        ASSERT_TRUE(server.IsConnected());
    }

    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("CellA"));
    const XFrames server;
};

// The width `pane` shows once its window has taken in its new size (the
// window system's resize reaches it after the frame has settled): `width`,
// or what it shows when it does not come to that.
int WidthOnceLaidOut(const QDockWidget& pane, int width) {
    testsupport::WaitUntil([&] { return pane.width() == width; });
    return pane.width();
}

// A click on the status bar of `window` brings it to the front, then a
// double-click on its title bar maximises it, or sets it back from
// maximised; true once it shows so, and what the window queued for itself on
// the way has run.
bool DoubleClickTitle(const XFrames& server, QMainWindow& window, bool maximized) {
    const QRect frame = server.Frame(window);
    const QRect inside = server.Inside(window);
    if (!server.Click(inside.bottomRight() - QPoint(20, 5)) ||
        !testsupport::WaitUntil([&] { return window.isActiveWindow(); }))
        return false;
    // On a busy machine the window manager may take the two clicks for two
    // single ones, when they reach it further apart than its double-click
    // time: the user then double-clicks again.
    const QPoint title(frame.center().x(), (frame.top() + inside.top()) / 2);
    bool changed = false;
    for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
        changed = server.Click(title, 2) &&
                  testsupport::WaitUntil([&] { return window.isMaximized() == maximized; });
    }
    return changed && !SettledFrame(server, window).isEmpty() && QueuedWorkDone();
}

bool Maximize(const XFrames& server, QMainWindow& window) {
    return DoubleClickTitle(server, window, true);
}

// The window tree's pane of a controller window.
QDockWidget* WindowTreePane(const QMainWindow& window) {
    QWidget* pane = testsupport::Find<QWidget>(&window, "WindowTreeCtrl");
    while (pane && !qobject_cast<QDockWidget*>(pane))
        pane = pane->parentWidget();
    return qobject_cast<QDockWidget*>(pane);
}

// The Jog pane of a controller window, at its right.
QDockWidget* JogPane(const QMainWindow& window) {
    return window.findChild<QDockWidget*>(
        QStringLiteral("Pane%1").arg(gui::common::frame::pane::kJog));
}

// The user drags the separator between `pane` (at a side of `window`) and
// the data windows' area until the pane shows `width` wide, and lets go;
// true once it did.
bool DragPaneTo(const XFrames& server, const QMainWindow& window, const QDockWidget& pane,
                int width) {
    const QRect area = window.centralWidget()->geometry();
    const bool left = pane.geometry().right() < area.left();
    const int gap = left ? (pane.geometry().right() + 1 + area.left()) / 2
                         : (area.right() + 1 + pane.geometry().left()) / 2;
    const int by = left ? width - pane.width() : pane.width() - width;
    const QPoint from = server.Inside(window).topLeft() + QPoint(gap, pane.geometry().center().y());
    return server.Press(from) && server.MoveTo(from + QPoint(by, 0)) &&
           testsupport::WaitUntil([&] { return pane.width() == width; }) && server.Release() &&
           QueuedWorkDone();
}

// The user drags the size grip at the bottom-right corner of `window` by
// `by`; true once the window has settled at its new size.
bool DragCorner(const XFrames& server, QMainWindow& window, QPoint by) {
    const QSize before = window.size();
    const QPoint corner = server.Inside(window).bottomRight() - QPoint(3, 3);
    return server.Press(corner) && server.MoveTo(corner + by / 2) && server.MoveTo(corner + by) &&
           server.Release() && testsupport::WaitUntil([&] { return window.size() != before; }) &&
           !SettledFrame(server, window).isEmpty() && QueuedWorkDone();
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

// The project window on the program's first start, and started again from
// the place it was left at on a larger screen: its frame whole on the
// screen, status bar and title bar included.
TEST(WindowPlaces, TheProjectWindowOpensWholeOnTheScreenFirstAndFromALargerScreensPlace) {
    Journey journey;
    journey.SetFirstStart();
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const QRect screen = server.Screen();
    const QRect first = SettledFrame(server, *journey.ProjectWindow());
    EXPECT_TRUE(screen.contains(first)) << Text(first);

    ASSERT_TRUE(journey.Exit());
    // Left at a place of a 2560 x 1440 screen.
    util::CAppIniFile& settings = util::CAppIniFile::GetInstance();
    settings.LoadAppSettings();
    settings.GetProducerPlacement() = {900, 300, 1500, 1400, 1};
    ASSERT_TRUE(settings.SaveAppSettings());
    ASSERT_TRUE(journey.Restart());
    const QRect again = SettledFrame(server, *journey.ProjectWindow());
    EXPECT_TRUE(screen.contains(again)) << Text(again);
}

// A controller window left at its place on a larger screen opens whole on
// this one after a restart.
TEST(WindowPlaces, AControllerWindowLeftOnALargerScreenOpensWholeOnThisOne) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("CellA"));
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const QRect screen = server.Screen();
    ASSERT_TRUE(journey.OpenController(QStringLiteral("CellA")));
    ASSERT_TRUE(journey.Exit());

    // Left at a place of a 2560 x 1440 screen.
    QList<QByteArray> project = testsupport::FileBytes(journey.ProjectPath()).split('\n');
    const std::pair<QByteArray, QByteArray> place[] = {{"KEY_WND_LEFT=", "900"},
                                                       {"KEY_WND_TOP=", "300"},
                                                       {"KEY_WND_RIGHT=", "2300"},
                                                       {"KEY_WND_BOTTOM=", "1400"}};
    for (QByteArray& line : project) {
        for (const auto& [key, value] : place) {
            if (line.startsWith(key))
                line = key + value + '\r';
        }
    }
    ASSERT_TRUE(testsupport::WriteFileBytes(journey.ProjectPath(), project.join('\n')));
    ASSERT_TRUE(journey.Restart());
    ExpectOpeningAgain(fake);
    const QMainWindow* window = journey.OpenController(QStringLiteral("CellA"));
    ASSERT_TRUE(window);
    const QRect frame = SettledFrame(server, *window);
    EXPECT_TRUE(screen.contains(frame)) << Text(frame);
}

// Window > Tile Windows of the project window with three controller
// windows open: each frame whole in the work area, none over another, and
// side by side where their least widths let them.
TEST_F(ThreeWindows, TileWindowsSetsEveryFrameWholeOnTheScreenWithoutOverlap) {
    // The last one maximised by a double-click on its title bar.
    ASSERT_TRUE(Maximize(server, *windows.last()));

    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kTileWindows));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !windows.last()->isMaximized(); }));
    const QList<QRect> frames = SettledFrames(server, windows);
    for (const QRect& frame : frames)
        EXPECT_TRUE(screen.contains(frame)) << Text(frames);
    EXPECT_EQ(Overlaps(frames), "") << Text(frames);
    EXPECT_EQ(frames.first().topLeft(), screen.topLeft()) << Text(frames);
    // A large screen has room for all three side by side.
    if (screen.width() >= 1600) {
        for (qsizetype i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i].topLeft(), QPoint(frames[i - 1].right() + 1, screen.top()))
                << Text(frames);
    }
}

// Window > Cascade Windows after Tile has made the windows as high as the
// screen: the frames a step apart from the screen's corner, each whole on
// the screen (made lower where it would run off its bottom).
TEST_F(ThreeWindows, CascadeWindowsSetsEveryFrameAStepApartWholeOnTheScreen) {
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kTileWindows));
    ASSERT_FALSE(SettledFrames(server, windows).contains(QRect()));
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kCascadeWindows));
    const QList<QRect> frames = SettledFrames(server, windows);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(screen.contains(frames[i])) << Text(frames);
        EXPECT_EQ(frames[i].topLeft(), screen.topLeft() + QPoint(kStep, kStep) * int(i))
            << Text(frames);
    }
}

// A window that Tile made narrow, then maximised by a double-click on its
// title bar: its window tree's pane shows every name whole again, and so it
// does when the window opens again after a restart.
TEST_F(ThreeWindows, ATreePaneNarrowedByTileShowsEveryNameOnceTheWindowHasRoomAgain) {
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kTileWindows));
    ASSERT_FALSE(SettledFrames(server, windows).contains(QRect()));

    QMainWindow* window = windows.first();
    ASSERT_TRUE(Maximize(server, *window));
    QDockWidget* pane = WindowTreePane(*window);
    ASSERT_TRUE(pane);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::LayoutFaults(pane).isEmpty(); }))
        << testsupport::LayoutFaults(pane).join(u'\n').toStdString();

    ASSERT_TRUE(journey.Exit());
    ASSERT_TRUE(journey.Restart());
    ExpectOpeningAgain(*fakes.front());
    window = journey.OpenController(kCells.first());
    ASSERT_TRUE(window);
    ASSERT_FALSE(SettledFrame(server, *window).isEmpty());
    pane = WindowTreePane(*window);
    ASSERT_TRUE(pane);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return testsupport::LayoutFaults(pane).isEmpty(); }))
        << testsupport::LayoutFaults(pane).join(u'\n').toStdString();
}

// A window tree's pane narrowed by hand to about 150 px, or widened by hand
// beyond its names: the window made smaller by its frame's corner,
// maximised by a double-click on its title bar and back, and after Exit and
// a restart, the pane keeps the width the user gave it.
class PaneWidthByHand : public CellAStarted, public ::testing::WithParamInterface<bool> {};

TEST_P(PaneWidthByHand, TheWidthStaysThroughAResizeAMaximiseAndARestart) {
    QMainWindow* window = OpenInFront(journey, server, QStringLiteral("CellA"));
    ASSERT_TRUE(window);
    QDockWidget* pane = WindowTreePane(*window);
    ASSERT_TRUE(pane);
    const bool narrowed = GetParam();
    const int width = narrowed ? 150 : pane->width() + 100;
    ASSERT_TRUE(DragPaneTo(server, *window, *pane, width));

    ASSERT_TRUE(DragCorner(server, *window, QPoint(-60, -40)));
    EXPECT_EQ(WidthOnceLaidOut(*pane, width), width) << "after a resize";
    ASSERT_TRUE(Maximize(server, *window));
    EXPECT_EQ(WidthOnceLaidOut(*pane, width), width) << "maximised";
    ASSERT_TRUE(DoubleClickTitle(server, *window, false));
    EXPECT_EQ(WidthOnceLaidOut(*pane, width), width) << "back from maximised";

    window = ReopenedAfterARestart(journey, server, fake);
    ASSERT_TRUE(window);
    pane = WindowTreePane(*window);
    ASSERT_TRUE(pane);
    EXPECT_EQ(WidthOnceLaidOut(*pane, width), width) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(NarrowedOrWidened, PaneWidthByHand, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Narrowed" : "Widened");
                         });

// The user chooses a language in the project window's Tools > Language and
// confirms the box that asks for a restart; true once it is confirmed.
bool ChooseLanguage(Journey& journey, int command) {
    journey.Boxes().Answer(
        QCoreApplication::translate("gui::app::CProducerFrame",
                                    "Language settings have been changed. Please restart the "
                                    "Armdeck."),
        QMessageBox::Ok);
    return ChooseInProjectWindow(journey, command) && journey.Boxes().WaitAllAnswered();
}

// The widths of a controller window's tree and Jog panes.
struct SidePaneWidths {
    int tree = 0;
    int jog = 0;
    bool operator==(const SidePaneWidths&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SidePaneWidths& widths) {
    return out << "tree " << widths.tree << ", Jog " << widths.jog;
}

// File > Exit, the program started again, and the controller's window
// opened in front: the widths of its side panes once it has laid them out.
SidePaneWidths WidthsAfterARestart(Journey& journey, const XFrames& server,
                                   testsupport::FakeController& fake) {
    const QMainWindow* window = ReopenedAfterARestart(journey, server, fake);
    if (!window || !WindowTreePane(*window) || !JogPane(*window))
        return {};
    return {WindowTreePane(*window)->width(), JogPane(*window)->width()};
}

// The window tree's pane narrowed and the Jog pane widened by hand in
// English: after Tools > Language > Japanese, Exit and a start in Japanese,
// both panes show at the widths the user gave them. The tree widened there,
// back in English both show the widths the user set last.
using PaneWidthsByHand = CellAStarted;

TEST_F(PaneWidthsByHand, TheyStayThroughAStartInAnotherLanguageAndBack) {
    QMainWindow* window = OpenInFront(journey, server, QStringLiteral("CellA"));
    ASSERT_TRUE(window);
    QDockWidget* tree = WindowTreePane(*window);
    QDockWidget* jog = JogPane(*window);
    ASSERT_TRUE(tree && jog && jog->isVisible());
    const SidePaneWidths english{150, jog->width() + 60};
    ASSERT_TRUE(DragPaneTo(server, *window, *tree, english.tree));
    ASSERT_TRUE(DragPaneTo(server, *window, *jog, english.jog));

    ASSERT_TRUE(ChooseLanguage(journey, gui::app::cmd::kJapanese));
    EXPECT_EQ(WidthsAfterARestart(journey, server, fake), english) << "started in Japanese";
    ASSERT_EQ(journey.Language(), testsupport::kJapanese);

    window = journey.ControllerWindow(QStringLiteral("CellA"));
    ASSERT_TRUE(window);
    tree = WindowTreePane(*window);
    const SidePaneWidths japanese{english.tree + 40, english.jog};
    ASSERT_TRUE(DragPaneTo(server, *window, *tree, japanese.tree));
    ASSERT_TRUE(ChooseLanguage(journey, gui::app::cmd::kEnglish));
    EXPECT_EQ(WidthsAfterARestart(journey, server, fake), japanese) << "back in English";
}

// The widths of the panes docked at the sides of `window`, by pane.
std::map<QString, int> SidePaneWidthsOf(const QMainWindow& window) {
    std::map<QString, int> widths;
    for (QDockWidget* pane : window.findChildren<QDockWidget*>()) {
        const Qt::DockWidgetArea area = window.dockWidgetArea(pane);
        if (pane->isVisible() && !pane->isFloating() &&
            (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea))
            widths[pane->objectName()] = pane->width();
    }
    return widths;
}

std::string Text(const std::map<QString, int>& widths) {
    std::string text;
    for (const auto& [name, width] : widths)
        text += name.toStdString() + " " + std::to_string(width) + "; ";
    return text;
}

// A controller window whose side panes nobody touched: after each of three
// restarts every side pane opens at the width it had at the first start.
using PanesLeftAlone = CellAStarted;

TEST_F(PanesLeftAlone, EachKeepsTheWidthOfTheFirstStartThroughThreeRestarts) {
    const QMainWindow* window = OpenLaidOut(journey, server, QStringLiteral("CellA"));
    ASSERT_TRUE(window);
    const std::map<QString, int> first = SidePaneWidthsOf(*window);
    ASSERT_FALSE(first.empty());
    for (int restart = 1; restart <= 3; ++restart) {
        window = ReopenedAfterARestart(journey, server, fake);
        ASSERT_TRUE(window);
        testsupport::WaitUntil([&] { return SidePaneWidthsOf(*window) == first; });
        EXPECT_EQ(Text(SidePaneWidthsOf(*window)), Text(first)) << "after restart " << restart;
    }
}

// A click on the close button at the right end of the title bar of
// `window`; true once the window has gone.
bool CloseByTitleBar(const XFrames& server, QPointer<QMainWindow> window) {
    const QRect frame = server.Frame(*window);
    const QRect inside = server.Inside(*window);
    const int title = inside.top() - frame.top();
    const QPoint close(frame.right() - title / 2, frame.top() + title / 2);
    return server.Click(close) && testsupport::WaitUntil([&] { return window.isNull(); });
}

// Two windows of one kind, CellA's and CellB's: in the first the tree is
// dragged narrower and the Jog pane wider, and the window is closed; the
// second, where the user left the panes alone or dragged the tree again
// later, closes last, at File > Exit. After a start CellA's window shows
// the widths the user set last.
class TwoWindowsOfOneKind : public ::testing::TestWithParam<bool> {};

TEST_P(TwoWindowsOfOneKind, TheWidthsSetLastComeBackWhicheverWindowClosedLast) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("CellA"));
    journey.AddEthernetController(QStringLiteral("CellB"));
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    QPointer<QMainWindow> first = OpenLaidOut(journey, server, QStringLiteral("CellA"));
    ASSERT_TRUE(first);
    SidePaneWidths set{150, JogPane(*first)->width() + 60};
    ASSERT_TRUE(DragPaneTo(server, *first, *WindowTreePane(*first), set.tree));
    ASSERT_TRUE(DragPaneTo(server, *first, *JogPane(*first), set.jog));

    QMainWindow* second = OpenLaidOut(journey, server, QStringLiteral("CellB"));
    ASSERT_TRUE(second);
    const bool draggedAgain = GetParam();
    if (draggedAgain) {
        set.tree = 190;
        ASSERT_TRUE(DragPaneTo(server, *second, *WindowTreePane(*second), set.tree));
    }
    ASSERT_TRUE(CloseByTitleBar(server, first));
    EXPECT_EQ(WidthsAfterARestart(journey, server, fake), set);
}

INSTANTIATE_TEST_SUITE_P(LastClosed, TwoWindowsOfOneKind, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DraggedThereLater"
                                                           : "LeftAlone");
                         });

// A window tree's pane widened by hand, then squeezed when Tile makes its
// window narrow: maximised by a double-click on its title bar, the window
// gives the pane back the width the user gave it.
TEST_F(ThreeWindows, APaneWidenedByHandGetsItsWidthBackWhenItsWindowTiledNarrowIsMaximised) {
    // The last one opened is in front.
    QMainWindow* window = windows.last();
    QDockWidget* pane = WindowTreePane(*window);
    ASSERT_TRUE(pane);
    const int width = pane->width() + 100;
    ASSERT_TRUE(DragPaneTo(server, *window, *pane, width));

    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kTileWindows));
    ASSERT_FALSE(SettledFrames(server, windows).contains(QRect()));
    ASSERT_TRUE(QueuedWorkDone());
    ASSERT_LT(pane->width(), width) << "Tile left the window room for the pane";
    ASSERT_TRUE(Maximize(server, *window));
    EXPECT_EQ(WidthOnceLaidOut(*pane, width), width);
}

// The project window's dialogs open whole on the screen, every button on
// it: Options and Data Transfer.
TEST(WindowPlaces, TheProjectWindowsDialogsOpenWholeOnTheScreen) {
    Journey journey;
    journey.AddEthernetController(QStringLiteral("CellA"));
    ASSERT_TRUE(journey.Start());
    const XFrames server;
    ASSERT_TRUE(server.IsConnected());
    const QRect screen = server.Screen();
    const struct {
        int command;
        const char* dialog;
    } dialogs[] = {{gui::app::cmd::kOption, "optionDialog"},
                   {gui::app::cmd::kDataTransfer, "DataTransferDialog"}};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.dialog);
        QRect frame;
        QStringList off;
        journey.Boxes().Drive(QString::fromLatin1(dialog.dialog), [&](QDialog& shown) {
            frame = SettledFrame(server, shown);
            off = ButtonsOffTheScreen(shown, screen);
            testsupport::Click(testsupport::FindButton(&shown, QStringLiteral("Cancel")));
        });
        ASSERT_TRUE(ChooseInProjectWindow(journey, dialog.command));
        ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
        EXPECT_TRUE(screen.contains(frame)) << Text(frame);
        EXPECT_EQ(off, QStringList{});
    }
}

// A program opened from the window tree of a new controller window shows
// every button of its tool bars at the size it opens at, in each language:
// the window's side panes keep to the widths they ask for once it shows,
// and the data windows' area between them holds the program's tool bars.
// A laptop's screen has less room: a button that does not fit is behind
// its bar's arrow, which shows on the screen.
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

    const QRect screen = server.Screen();
    if (screen.width() >= 1600) {
        EXPECT_EQ(testsupport::HiddenToolBarButtons(program.frame->ToolBars()).join(u','), "");
    } else {
        for (QToolBar* bar : program.frame->ToolBars()) {
            if (testsupport::HiddenToolBarButtons({bar}).isEmpty())
                continue;
            const auto* arrow = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            ASSERT_TRUE(arrow && arrow->isVisible()) << bar->windowTitle().toStdString();
            EXPECT_TRUE(screen.contains(QRect(arrow->mapToGlobal(QPoint(0, 0)), arrow->size())));
        }
    }
    EXPECT_EQ(testsupport::LayoutFaults(window), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWindowToolBars, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
