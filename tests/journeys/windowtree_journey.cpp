// The window tree of a controller window, as the user works its programs:
// opening, clicking, renaming, deleting and choosing the main program; and
// its pane, which opens wide enough for every name in each language.

#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <ostream>
#include <string>

namespace {

using testsupport::Journey;
using testsupport::kChinese;
using testsupport::kEnglish;
using testsupport::kJapanese;

// The directory reply for two programs, one row each, ended by \r; the "m" in a row marks the main
// program, as the later replies show when it moves from MAIN to PICK.
const QByteArray kMainAndPick = "1,,,100,10,m,,MAIN\r2,,,50,5,,,PICK\r";

TEST(WindowTree, OpeningAProgramAndClickingItAgainShowNoBox) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMainAndPick);
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController("Line1");
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);

    // Registered before the double click, so the read that opening MAIN sends finds its reply
    // waiting.
    fake.Expect("@!READ <MAIN>", "NAME=MAIN\r'pick and place\rHALT\r\rEND\r");
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "MAIN"));
    auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
    ASSERT_TRUE(area);
    // Opening MAIN shows exactly one data window in the area.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    EXPECT_TRUE(fake.lines().contains("@!READ <MAIN>"));

    // A later click on the open program neither edits its name nor asks.
    testsupport::Click(tree, testsupport::FindItem(tree, "MAIN"));
    // A second double click on the open program must not add a window: the count stays 1.
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "MAIN"));
    EXPECT_EQ(area->subWindowList().size(), 1);
    // No inline editor is open, so the earlier single click on the selected item started no
    // rename.
    EXPECT_EQ(testsupport::OpenEditor(tree), nullptr);
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(WindowTree, F2RenamesDeleteAsksOnceAndTheMainProgramIsSet) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMainAndPick);
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController("Line1");
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    // Lines before this count are the opening's traffic; the filter below only looks at what
    // follows.
    const qsizetype opened = fake.lines().size();

    // PICK becomes the main program.
    fake.Expect("@?PGN(\"PICK\")", "2\rOK\r");
    fake.Expect("@MAINPG 2", "OK\r");
    fake.Expect("@!READ DIR", "1,,,100,10,,,MAIN\r2,,,50,5,m,,PICK\r\rEND\r");
    ASSERT_TRUE(testsupport::ContextMenu(tree, testsupport::FindItem(tree, "PICK"),
                                         "Setting Main Program"));

    // F2 and a new name.
    fake.Expect("@REN <PICK> TO <PLACE>", "END\r");
    fake.Expect("@!READ DIR", "1,,,100,10,,,MAIN\r2,,,50,5,m,,PLACE\r\rEND\r");
    fake.Expect("@?MAINPG", "2\rOK\r");
    fake.Expect("@?PGM$(2)", "PLACE\rOK\r");
    testsupport::Click(tree, testsupport::FindItem(tree, "PICK"));
    testsupport::Key(Qt::Key_F2, Qt::NoModifier, tree);
    ASSERT_NE(testsupport::OpenEditor(tree), nullptr);
    // Ctrl+A selects the editor's text so typing replaces "PICK"; the name is typed in lower case
    // and expected upper case in the rename line.
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type("place");
    testsupport::Key(Qt::Key_Return);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return testsupport::FindItem(tree, "PLACE").isValid(); }));

    // Delete asks once, then erases.
    journey.Boxes().Answer("Are you sure you want to delete?", QMessageBox::Yes);
    fake.Expect("@ERA <PLACE>", "END\r");
    // After the erase the directory lists only MAIN, so the PLACE row is gone from the tree.
    fake.Expect("@!READ DIR", "1,,,100,10,m,,MAIN\r\rEND\r");
    ASSERT_TRUE(testsupport::ContextMenu(tree, testsupport::FindItem(tree, "PLACE"), "&Delete"));
    EXPECT_FALSE(testsupport::FindItem(tree, "PLACE").isValid());

    // The program commands among the cyclic monitor's queries.
    QList<QByteArray> sent;
    // Each line matches at most one prefix: "@?MAINPG" does not start with "@MAINPG", and "@?PGM$"
    // differs from "@?PGN"; so no line is counted twice.
    for (const QByteArray& line : fake.lines().mid(opened)) {
        for (const char* command :
             {"@?PGN", "@MAINPG", "@!READ DIR", "@REN", "@?MAINPG", "@?PGM$", "@ERA"}) {
            if (line.startsWith(command))
                sent << line;
        }
    }
    EXPECT_EQ(sent, (QList<QByteArray>{"@?PGN(\"PICK\")", "@MAINPG 2", "@!READ DIR",
                                       "@REN <PICK> TO <PLACE>", "@!READ DIR", "@?MAINPG",
                                       "@?PGM$(2)", "@ERA <PLACE>", "@!READ DIR"}));
    // The delete confirmation is the only box of the whole journey.
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"Are you sure you want to delete?"});
}

// The window tree's pane as a window opens: every name shows whole, with
// no scroll bar across, in the window of a whole-data file opened offline
// and in a connected controller's window.
enum class TreeWindow { kDataFile, kController };

// One test case: which window holds the tree, and the language the journey runs in.
struct TreeCase {
    TreeWindow kind;
    int language;
};

// "DataFile_English", "Controller_Japanese", ...
std::string NameOf(const TreeCase& c) {
    // The language part reuses LanguageName through a TestParamInfo with index 0, since that
    // function takes a parameter info and not a bare int.
    return std::string(c.kind == TreeWindow::kDataFile ? "DataFile_" : "Controller_") +
           testsupport::LanguageName(::testing::TestParamInfo<int>(c.language, 0));
}
// Lets gtest print a failing case by its test name instead of its raw bytes.
void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << NameOf(c);
}

class WindowTreeWidth : public ::testing::TestWithParam<TreeCase> {};

TEST_P(WindowTreeWidth, ThePaneOpensWideEnoughForEveryName) {
    const auto [kind, language] = GetParam();
    Journey journey(language);
    // Only the controller case needs a controller; the data-file case runs offline.
    if (kind == TreeWindow::kController)
        journey.AddEthernetController("Line1", kMainAndPick);
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = nullptr;
    if (kind == TreeWindow::kDataFile) {
        // A whole-data file holding one point, written beside the journey and opened as a window.
        const QString path = testsupport::FileBeside(journey, "cell.all");
        ASSERT_TRUE(testsupport::WriteFileBytes(
            path,
            "[PNT]\r\nP1=  100.000  200.000  300.000    0.000    0.000    0.000 0 0 0\r\n"
            "[END]\r\n"));
        window = testsupport::OpenDataFile(journey, path);
    } else {
        window = journey.OpenController("Line1");
    }
    ASSERT_TRUE(window);
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    // Climbs from the tree to the dock widget holding it; the test fails when the tree sits in no
    // dock.
    QWidget* pane = tree->parentWidget();
    while (pane && !qobject_cast<QDockWidget*>(pane))
        pane = pane->parentWidget();
    ASSERT_TRUE(pane);

    // Layout faults are checked on the whole pane, so a name cut short anywhere in it fails the
    // case.
    EXPECT_EQ(testsupport::LayoutFaults(pane), QStringList{});
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// Two windows by three languages, six cases named as NameOf builds them, for example
// "Controller_Chinese".
INSTANTIATE_TEST_SUITE_P(Windows, WindowTreeWidth,
                         ::testing::Values(TreeCase{TreeWindow::kDataFile, kEnglish},
                                           TreeCase{TreeWindow::kDataFile, kJapanese},
                                           TreeCase{TreeWindow::kDataFile, kChinese},
                                           TreeCase{TreeWindow::kController, kEnglish},
                                           TreeCase{TreeWindow::kController, kJapanese},
                                           TreeCase{TreeWindow::kController, kChinese}),
                         [](const ::testing::TestParamInfo<TreeCase>& info) {
                             return NameOf(info.param);
                         });

}  // namespace
