// A new user's first hour in a controller window, the part past its menus:
// the window tree worked from the keyboard, the data windows' tool bar
// buttons clicked one by one, and the data windows over a live connection
// read whole in each language.

#include "gui/common/commandtable.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/view/pgmeditview.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zantableviews.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using gridsteps::DataWindow;
using gridsteps::Line1;
using gui::common::frame::CTargetChildFrame;
using gui::common::frame::CTargetFrame;
using gui::common::grid::GridTable;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// The node chosen by a click, then Enter struck on the tree.
bool EnterOn(QAbstractItemView* tree, const QModelIndex& node) {
    // Each step runs only if the one before returned true, so an invalid node gets no click and no
    // key. The tree's window is activated before the click so that the Return reaches the tree.
    return node.isValid() && testsupport::Activate(tree->window()) &&
           testsupport::ShowItem(tree, node) && testsupport::Click(tree, node) &&
           testsupport::Key(Qt::Key_Return, Qt::NoModifier, tree);
}

// Finds the node from a path of captions, outer node first, e.g. {kCoordinateSystem, kPoint}, and
// hands it to the overload above. That overload's isValid check makes the call false when the path
// gives back no valid node.
bool EnterOn(QMainWindow* window, std::initializer_list<int> captions) {
    QAbstractItemView* tree = testsupport::WindowTree(window);
    return EnterOn(tree, testsupport::WindowTreeNode(tree, captions));
}

// The multiple-document area holding the data windows, found by its object name "DataWindows"; the
// callers assert it is non-null before using it.
QMdiArea* DataWindows(QMainWindow* window) {
    return testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
}

// Enter on a node opens what it names, as a double-click does: a data
// window with its read, a pane, a program with its read.
TEST(WindowTreeKeys, EnterOnANodeOpensWhatItNames) {
    Journey journey;
    // The controller lists two programs, MAIN and PICK, so the tree has a program node to find by
    // name later; the polling of an idle window is scripted up front.
    FakeController& fake = journey.AddEthernetController(
        QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r2,,,50,5,,,PICK\r",
        [](FakeController& controller) {
            testsupport::operation::ExpectWindowPolling(controller);
        });
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    QMdiArea* area = DataWindows(window);
    ASSERT_TRUE(area);

    // Marks how many lines had been sent once the window was open, so SentSince below compares
    // only what the three Enters caused.
    const qsizetype opened = fake.lines().size();
    // The point window's reads are scripted before Enter is struck, so each read has its reply
    // waiting when the window opens.
    gridsteps::ExpectPointReads(fake);
    ASSERT_TRUE(EnterOn(window, {caption::kCoordinateSystem, caption::kPoint}));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    EXPECT_EQ(area->subWindowList().value(0)->windowTitle(),
              gui::common::frame::WindowTreeCaption(caption::kPoint));
    auto* points = area->subWindowList().value(0)->findChild<GridTable*>();
    ASSERT_TRUE(points);
    // Row 9, column 1 holds the first value of P9's reply; waiting for it shows the read reply has
    // reached the grid, not just that the window exists.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return gridsteps::Cell(points, 9, 1) == "375.000"; }));

    auto* frame = qobject_cast<CTargetFrame*>(window);
    ASSERT_TRUE(frame);
    QDockWidget* tasks = frame->PaneOf(CTargetFrame::kTaskPane);
    ASSERT_TRUE(tasks);
    // The Task node names a pane, not a data window: Enter shows the dock pane and adds no
    // sub-window.
    ASSERT_TRUE(EnterOn(window, {caption::kProgram, caption::kTask}));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return tasks->isVisible(); }));

    fake.Expect("@!READ <MAIN>", "NAME=MAIN\r'pick and place\rHALT\r\rEND\r");
    QAbstractItemView* tree = testsupport::WindowTree(window);
    // The program node is found by its text; Enter on it must open the program, as the count of
    // two sub-windows checks.
    ASSERT_TRUE(EnterOn(tree, testsupport::FindItem(tree, QStringLiteral("MAIN"))));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 2; }));
    // Enter must open the node, not start an in-place rename: no editor is left open on the tree.
    EXPECT_EQ(testsupport::OpenEditor(tree), nullptr);

    // Exactly these reads and in this order: the three point reads, then the program's read, which
    // is followed by @!READ DBP. Nothing is sent for the Task pane.
    EXPECT_EQ(gridsteps::SentSince(fake, opened),
              "@!READ PNM|@!READ PNT|@!READ PCM|@!READ <MAIN>|@!READ DBP");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// A new program is on no controller yet: its window's Breakpoint button is
// greyed, and neither F9 nor a click in the marker margin sends a
// breakpoint for it.
TEST(NewProgramWindow, SetsNoBreakpointOnTheControllerBeforeItIsSaved) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    QMdiArea* area = DataWindows(line.window);
    ASSERT_TRUE(area);
    ASSERT_TRUE(
        testsupport::OpenWindowTreeNode(line.window, {caption::kProgram, caption::kNewProgram}));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    // The first and only sub-window must be a program edit frame; a failed cast gives null and
    // stops the test.
    auto* child = qobject_cast<gui::common::frame::CTargetPgmEditFrame*>(area->subWindowList()[0]);
    ASSERT_TRUE(child);
    auto* view = dynamic_cast<gui::common::view::CPgmEditView*>(child->ActiveView());
    ASSERT_TRUE(view);
    gui::common::edit::CQvnPgmEditCtrl* edit = view->GetEditCtrl();
    QAction* breakpoint = child->ToolBarAction(gui::common::view::pgmcmd::kBreakpoint);
    ASSERT_TRUE(breakpoint);
    // Everything sent from here on must come from the breakpoint attempts, which are expected to
    // send nothing.
    const qsizetype before = fake.lines().size();

    // Empty, as it opens; then with a line typed.
    testsupport::Click(edit->viewport());
    // Greyed on the empty program, so the tool button click below must fail, since ClickToolButton
    // returns false.
    EXPECT_FALSE(breakpoint->isEnabled());
    EXPECT_FALSE(testsupport::ClickToolButton(line.window, breakpoint));
    testsupport::Key(Qt::Key_F9, Qt::NoModifier, edit);
    testsupport::Type(QStringLiteral("HALT"), edit);
    // Still greyed after a line is typed: unsaved text alone does not enable it.
    EXPECT_FALSE(breakpoint->isEnabled());
    testsupport::Key(Qt::Key_F9, Qt::NoModifier, edit);
    // The marker margin, at the left of the line.
    testsupport::Click(edit->viewport(), QPoint(edit->marginWidth(0) / 2, 6));
    // Neither the tool button, nor F9 struck twice, nor the margin click sent a single line.
    EXPECT_EQ(gridsteps::SentSince(fake, before), "");
    EXPECT_EQ(edit->markersAtLine(0), 0u);
    // The unsaved new program raises a question at close; it is answered No so the typed HALT is
    // not saved when the journey ends.
    line.journey.ExpectAtClose(QString(), QMessageBox::No);
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// One pallet, PL5, whose PLP field is 100; PL1 has no entry and so holds no pallet.
const QByteArray kPallets = "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r";
// The point read reply used once Edit Point is clicked; it holds P100, the point PL5 names.
const QByteArray kPoint100 = "BEGIN\rP100=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

// The pallet window's Edit Point shows the point of the chosen pallet: on
// a pallet without a point it is greyed, as there is nothing to show.
TEST(PalletWindow, EditPointIsGreyedOnAPalletWithoutAPointAndShowsThePointOfOne) {
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    fake.Expect("@!READ PLT", kPallets);
    GridTable* pallets =
        gridsteps::OpenGridAt(line.window, {caption::kCoordinateSystem, caption::kPallet});
    ASSERT_TRUE(pallets);
    auto* child = qobject_cast<CTargetChildFrame*>(DataWindow(pallets));
    ASSERT_TRUE(child);
    QAction* editPoint =
        child->ToolBarAction(gui::zan::view::CZanPalletGridView::kEditPointCommand);
    ASSERT_TRUE(editPoint);
    // Row 5, column 4 is PL5's point number; waiting for it makes sure the reply is in the grid
    // before any cell is clicked.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return gridsteps::Cell(pallets, 5, 4) == "100"; }));

    // PL1 holds no pallet.
    testsupport::Click(pallets, pallets->model()->index(1, 1));
    EXPECT_FALSE(editPoint->isEnabled());
    EXPECT_FALSE(testsupport::ClickToolButton(line.window, editPoint));

    // PL5's point is P100: the point window opens on it.
    testsupport::Click(pallets, pallets->model()->index(5, 1));
    // Choosing PL5 enables Edit Point once the selection is handled, which may come after the
    // click returns.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return editPoint->isEnabled(); }));
    gridsteps::ExpectPointReads(fake, kPoint100);
    ASSERT_TRUE(testsupport::ClickToolButton(line.window, editPoint));
    QMdiArea* area = DataWindows(line.window);
    ASSERT_TRUE(area);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 2; }));
    // The pallet window stays first; the point window Edit Point opened is the second sub-window.
    auto* points = area->subWindowList().value(1)->findChild<GridTable*>();
    ASSERT_TRUE(points);
    // The point window's current row is 100, the row of P100; the row is printed if the wait
    // fails.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return points->currentIndex().row() == 100; }))
        << points->currentIndex().row();
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// A click on the close button of a data window's title bar.
bool ClickCloseButton(QMdiSubWindow* window) {
    // Builds the same title bar option the sub-window would draw with, so the style reports where
    // it puts the close button.
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    option.text = window->windowTitle();
    // The title bar spans the window's width at the top, with its height taken from the style, so
    // the rect is in the sub-window's own coordinates and its center can be clicked there.
    option.rect = QRect(0, 0, window->width(),
                        window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
    const QRect close = window->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                        QStyle::SC_TitleBarCloseButton, window);
    // An invalid rect, when the style gives no close button, returns false without clicking.
    return close.isValid() && testsupport::Click(window, close.center());
}

// One data window reached both from the tree and from a tool bar button.
struct TreeWindowCase {
    const char* name;
    // Captions from the outer tree node down to the window's own node; the last one is also the
    // end of the window's title.
    std::initializer_list<int> path;
    // The command of the tool bar button that opens the same window.
    int command;
    // The lines the window reads as it opens, each with its reply.
    std::initializer_list<std::pair<const char*, const char*>> reads;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TreeWindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Thirteen windows. The reads of each case are listed in the order they must be sent, e.g. three
// for Point, four for AxisParameters and three for OptionBoardEnable.
const TreeWindowCase kTreeWindows[] = {
    {"Point",
     {caption::kCoordinateSystem, caption::kPoint},
     cmd::kPoint,
     {{"@!READ PNM", "BEGIN\rPN9=PICK\r\rEND\r"},
      {"@!READ PNT", "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r"},
      {"@!READ PCM", "BEGIN\r\rEND\r"}}},
    {"Shift",
     {caption::kCoordinateSystem, caption::kShift},
     cmd::kShift,
     {{"@!READ SFT", "BEGIN\rS1=1.000 2.000 3.000 4.000\r\rEND\r"}}},
    {"Hand",
     {caption::kCoordinateSystem, caption::kHand},
     cmd::kHand,
     {{"@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000,R\r\rEND\r"}}},
    {"Pallet",
     {caption::kCoordinateSystem, caption::kPallet},
     cmd::kPallet,
     {{"@!READ PLT", "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r"}}},
    {"AreaCheckOutput",
     {caption::kCoordinateSystem, caption::kAreaCheckOutput},
     cmd::kAreaCheckOutput,
     {{"@!READ ACO", "BEGIN\rAC0=1,5,6,2,21,1\r\rEND\r"}}},
    {"ControllerParameters",
     {caption::kParameter, caption::kController},
     cmd::kPrmController,
     {{"@!READ PRM(1)", "'PRM(1)\r/PRMSKP/\rRC=1\r/SAFEMODE/\rRC=5\r\rEND\r"}}},
    {"RobotParameters",
     {caption::kParameter, caption::kRobot},
     cmd::kPrmRobot,
     {{"@!READ PRM(2)", "'PRM(2)\r/WEIGHT/\rR1=10\r/ACCEL/\rR1=100\r\rEND\r"}}},
    {"AxisParameters",
     {caption::kParameter, caption::kAxis},
     cmd::kPrmAxis,
     {{"@!READ PRM(3)", "'PRM(3)\r/SPDLMT/\rR1=100,200,300,400\r\rEND\r"},
      {"@!READ /ENCPLS/", "/ENCPLS/\rR1=16384,16384,16384,16384\rEND\r"},
      {"@!READ /GEAR/", "/GEAR/\rR1=1000,1000,1000,1000\rEND\r"},
      {"@!READ /LEAD/", "/LEAD/\rR1=20000,20000,20000,20000\rEND\r"}}},
    {"DriverParameters",
     {caption::kParameter, caption::kDriver},
     cmd::kPrmDriver,
     {{"@!READ PRM(4)", "'PRM(4)\r/CURLMT/\rR1=50,60,70,80\r\rEND\r"}}},
    {"IOParameters",
     {caption::kParameter, caption::kIO},
     cmd::kPrmIO,
     {{"@!READ PRM(5)", "'PRM(5)\r/ERPORT/\rRC=12\r\rEND\r"}}},
    {"OptionBoardEnable",
     {caption::kParameter, caption::kOption, caption::kBoardEnable},
     cmd::kBoardEnable,
     {{"@!READ /CNTTYP/", "/CNTTYP/\rC1=1\rEND\r"},
      {"@!READ OPT", "BEGIN\rC1O1:DIO,V1.00\r\rEND\r"},
      {"@!READ /OPTENBL/", "/OPTENBL/\rC1O=1,0,0,0\rEND\r"}}},
    {"OptionBoardParameters",
     {caption::kParameter, caption::kOption, caption::kBoardParameter},
     cmd::kBoardParameter,
     {{"@!READ PRM(6)", "'PRM(6)\r/OPTENBL/\rC1O=1,0,0,0\r/CCLSTN/\rC1O=3\r\rEND\r"}}},
    {"GeneralEthernetPort",
     {caption::kParameter, caption::kGeneralEthernetPort},
     cmd::kGeneralEthernetPort,
     {{"@!READ GEP", "BEGIN\rGP2\rMODE=1\rIPADRS=10.0.0.9\rPORT=5000\rEOL=0\rTYPE=1\r\rEND\r"}}},
};

class TreeWindow : public ::testing::TestWithParam<TreeWindowCase> {};

// A data window node double-clicked: the window shows under the node's
// name with what it read, closes by its title bar's close button, and the
// node opens it afresh.
TEST_P(TreeWindow, OpensReadsClosesAndOpensAgain) {
    const TreeWindowCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    QMdiArea* area = DataWindows(line.window);
    ASSERT_TRUE(area);
    // The reads joined with "|" form the text SentSince must return, as for Shift: "@!READ SFT".
    QStringList reads;
    for (const auto& [read, reply] : c.reads)
        reads << QLatin1String(read);
    // Two rounds, with the replies scripted again in each: the second shows that a window closed
    // by its title bar reopens and reads its data afresh.
    for (int time = 0; time < 2; ++time) {
        const qsizetype before = fake.lines().size();
        for (const auto& [read, reply] : c.reads)
            fake.Expect(read, reply);
        QMdiSubWindow* window = testsupport::OpenDataWindow(line.window, c.path);
        ASSERT_TRUE(window) << "time " << time;
        // The node caption of the last path element, e.g. kPoint for the Point case.
        const QString node = gui::common::frame::WindowTreeCaption(*std::prev(c.path.end()));
        EXPECT_TRUE(window->windowTitle().endsWith(node)) << window->windowTitle().toStdString();
        auto* table = window->findChild<GridTable*>();
        ASSERT_TRUE(table);
        // At least one row proves the read reply was shown, not just that an empty grid opened.
        EXPECT_GT(table->model()->rowCount(), 0);
        EXPECT_EQ(gridsteps::SentSince(fake, before), reads.join(u'|').toStdString());
        EXPECT_EQ(testsupport::LayoutFaults(window), QStringList{});
        ASSERT_TRUE(ClickCloseButton(window));
        // Closing must leave no sub-window, so the next round opens a new one rather than finding
        // the old.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().isEmpty(); }));
    }
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// The tool bar that holds `command`'s button, shown by the user from the
// tool bars' context menu where it is hidden.
QToolBar* ShowBarOf(gridsteps::CZanTargetFrame* window, int command) {
    // The tool bars are searched for the one holding the command's action.
    const QAction* action = window->Commands().Action(command);
    QToolBar* shown = nullptr;
    QToolBar* holder = nullptr;
    // Only the main window's own tool bars count; bars inside the data windows are skipped.
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (bar->parentWidget() != window)
            continue;
        // The first visible bar is where the right-click goes to bring up the tool bars' context
        // menu.
        if (bar->isVisible() && !shown)
            shown = bar;
        // contains takes a non-const pointer, hence the cast; if several bars hold the action, the
        // last one found is used.
        if (bar->actions().contains(const_cast<QAction*>(action)))
            holder = bar;
    }
    if (!holder || !shown)
        return nullptr;
    // A hidden holder is shown by choosing its title from the context menu, opened two pixels in
    // from the left of the visible bar at half its height. An already visible holder skips the
    // menu.
    if (!holder->isVisible() &&
        !testsupport::ContextMenu(shown, QPoint(2, shown->height() / 2), holder->windowTitle()))
        return nullptr;
    // Returns the bar only once it is visible, so callers can click its buttons; otherwise null.
    return testsupport::WaitUntil([&] { return holder->isVisible(); }) ? holder : nullptr;
}

// The window's tool bar button opens the window its node opens, with the
// same read; a second click brings it forward without reading again.
TEST_P(TreeWindow, ItsToolBarButtonOpensTheSameWindowOnce) {
    const TreeWindowCase& c = GetParam();
    Line1 line;
    ASSERT_TRUE(line.Open());
    FakeController& fake = *line.fake;
    QMdiArea* area = DataWindows(line.window);
    ASSERT_TRUE(area);
    // The button must be on a visible bar before ClickToolButton can reach it.
    ASSERT_TRUE(ShowBarOf(line.window, c.command));
    const QAction* button = line.window->Commands().Action(c.command);
    QStringList reads;
    for (const auto& [read, reply] : c.reads) {
        reads << QLatin1String(read);
        fake.Expect(read, reply);
    }
    // Taken after the replies are scripted, so only lines sent by the clicks are compared.
    const qsizetype before = fake.lines().size();
    ASSERT_TRUE(testsupport::ClickToolButton(line.window, button));
    // Waits for the window to be shown as well as listed, since its title and reads are checked
    // next.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return area->subWindowList().size() == 1 && area->subWindowList()[0]->isVisible();
    }));
    QMdiSubWindow* window = area->subWindowList()[0];
    const QString node = gui::common::frame::WindowTreeCaption(*std::prev(c.path.end()));
    EXPECT_TRUE(window->windowTitle().endsWith(node)) << window->windowTitle().toStdString();
    EXPECT_EQ(gridsteps::SentSince(fake, before), reads.join(u'|').toStdString());

    // A second click on the same button: the count stays at one, the same window is active, and
    // SentSince still returns the first round's reads alone, so nothing was read again.
    ASSERT_TRUE(testsupport::ClickToolButton(line.window, button));
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->activeSubWindow(), window);
    EXPECT_EQ(gridsteps::SentSince(fake, before), reads.join(u'|').toStdString());
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// Each test instance is named after its case, e.g.
// Nodes/TreeWindow.OpensReadsClosesAndOpensAgain/Point.
INSTANTIATE_TEST_SUITE_P(Nodes, TreeWindow, ::testing::ValuesIn(kTreeWindows),
                         [](const ::testing::TestParamInfo<TreeWindowCase>& info) {
                             return std::string(info.param.name);
                         });

// The tree node caption that opens a window, with the one read it sends and that read's reply.
struct DataWindowCase {
    int node;
    const char* read;
    const char* reply;
};

// The data windows the grid journeys leave out, over a live connection,
// with data, at the size they open at.
const DataWindowCase kDataWindows[] = {
    {caption::kShift, "@!READ SFT",
     "BEGIN\rS1=1.000 2.000 3.000 4.000\rSP1=5.000 6.000 7.000 8.000\r"
     "SM1=-99999.999 0.000 0.000 0.000\r\rEND\r"},
    {caption::kPallet, "@!READ PLT", "BEGIN\rPL5\rPLN=XY\rNX=2\rNY=3\rNZ=1\rPLP=100\r\rEND\r"},
    {caption::kAreaCheckOutput, "@!READ ACO", "BEGIN\rAC0=1,5,6,2,21,1\r\rEND\r"},
    {caption::kGeneralEthernetPort, "@!READ GEP",
     "BEGIN\rGP2\rMODE=1\rIPADRS=192.168.100.200\rPORT=5000\rEOL=0\rTYPE=1\r\rEND\r"},
};

// Parameterized by language, so each layout check runs once per language from AllLanguages.
class DataWindowLayout : public ::testing::TestWithParam<int> {};

TEST_P(DataWindowLayout, ShiftPalletAreaCheckAndEthernetPortShowTheirTextsWhole) {
    Line1 line(GetParam());
    ASSERT_TRUE(line.Open());
    // Every case opens its window in the same controller window, with its read scripted just
    // before it opens.
    for (const DataWindowCase& c : kDataWindows) {
        const QString name = gui::common::frame::WindowTreeCaption(c.node);
        line.fake->Expect(c.read, c.reply);
        GridTable* table = testsupport::OpenGrid(line.window, c.node);
        ASSERT_TRUE(table) << name.toStdString();
        auto* child = qobject_cast<CTargetChildFrame*>(DataWindow(table));
        ASSERT_TRUE(child);
        EXPECT_EQ(testsupport::LayoutFaults(child), QStringList{}) << name.toStdString();
        EXPECT_EQ(testsupport::HiddenToolBarButtons(child->ToolBars()), QStringList{})
            << name.toStdString();
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            // The cast reaches the public declaration of sizeHintForColumn; the call still
            // dispatches to the table's own override. A hint no wider than the column means its
            // text fits whole.
            EXPECT_LE(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column),
                      table->columnWidth(column))
                << name.toStdString() << " column " << column;
        }
    }
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// A new program's window shows every button of its two tool bars and its
// texts whole, at the size it opens at.
TEST_P(DataWindowLayout, ANewProgramWindowShowsItsButtonsAndTextsWhole) {
    Line1 line(GetParam());
    ASSERT_TRUE(line.Open());
    QMdiArea* area = DataWindows(line.window);
    ASSERT_TRUE(area);
    ASSERT_TRUE(
        testsupport::OpenWindowTreeNode(line.window, {caption::kProgram, caption::kNewProgram}));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    auto* child = qobject_cast<CTargetChildFrame*>(area->subWindowList()[0]);
    ASSERT_TRUE(child);
    // Waits until the frame is shown before measuring, since hidden buttons and layout faults are
    // judged on the laid-out window.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return child->isVisible(); }));
    EXPECT_EQ(testsupport::HiddenToolBarButtons(child->ToolBars()), QStringList{});
    EXPECT_EQ(testsupport::LayoutFaults(child), QStringList{});
    EXPECT_EQ(line.journey.Boxes().Texts(), QStringList{});
}

// Instances are named by LanguageName, one per language in AllLanguages.
INSTANTIATE_TEST_SUITE_P(Languages, DataWindowLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
