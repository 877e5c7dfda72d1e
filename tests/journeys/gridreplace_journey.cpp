// Find and replace in the point window as the user does: the find pane
// switched to Replace by its tool bar, the texts typed into its boxes, Find,
// Replace and All Replace clicked; the cells the grid shows, one undo step
// per replaced cell, "Not Found" for a text no cell holds, and the exact
// lines the controller receives when the window is saved; the pane and its
// boxes whole in every language.

#include "tests/journeys/gridsteps.h"
#include "tests/support/journeylanguages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace gridsteps;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

const QByteArray kTwoPoints =
    "BEGIN\rP9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r"
    "P10=100.000 7.000 100.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

// The point window's find pane in its replace mode (its tool bar's
// Replace), once its replace controls show; null when they did not.
QDockWidget* OpenReplace(GridTable* table) {
    QDockWidget* pane = OpenFind(table);
    const QString replace = QCoreApplication::translate("CQvnDockablePane", "Replace");
    // The pane enables its tool bar once it has shown.
    QAction* tool = pane ? testsupport::operation::PaneTool(pane, replace) : nullptr;
    if (!tool || !testsupport::WaitUntil([&] { return tool->isEnabled(); }) ||
        !testsupport::operation::ClickPaneTool(pane, replace))
        return nullptr;
    auto* all = testsupport::Find<QPushButton>(pane, QStringLiteral("replaceAll"));
    return testsupport::WaitUntil([&] { return all && all->isVisible(); }) ? pane : nullptr;
}

bool ClickButton(QDockWidget* pane, const char* name) {
    return testsupport::Click(testsupport::Find<QPushButton>(pane, QLatin1String(name)));
}

// The data columns searched alone, the whole cell not required.
void SearchData(QDockWidget* pane) {
    Tick(pane, "pointName", false);
    Tick(pane, "pointData", true);
    Tick(pane, "pointComment", false);
    Tick(pane, "matchCase", false);
    Tick(pane, "wholeWord", false);
}

// The point window of two points, P9's first axis the current cell, with
// its find pane in replace mode searching the data for `find` to put
// `replacement` in its place.
struct ReplacePane {
    Line1 line;
    GridTable* table = nullptr;
    QDockWidget* pane = nullptr;

    explicit ReplacePane(int language = testsupport::kEnglish) : line(language) {}
    bool Open(const QString& find, const QString& replacement) {
        if (!line.Open())
            return false;
        ExpectPointReads(*line.fake, kTwoPoints);
        table = testsupport::OpenGrid(line.window, caption::kPoint);
        if (!table || !testsupport::Click(table, table->model()->index(9, 1)))
            return false;
        pane = OpenReplace(table);
        if (!pane)
            return false;
        SearchData(pane);
        return TypeInto(pane, "findBox", find) && TypeInto(pane, "replaceBox", replacement);
    }
};

// Two points hold 100.000 in three cells. Find goes to the first after the
// current cell; Replace replaces it and goes on to the next; All Replace
// replaces the other two and says so. Each replaced cell is one step of
// Undo and Redo, and Save writes both points as the grid shows them.
TEST(PointReplace, FindReplaceAndAllReplaceAreUndoneCellByCellAndSaved) {
    ReplacePane window;
    ASSERT_TRUE(window.Open(QStringLiteral("100.000"), QStringLiteral("200.000")));
    Line1& line = window.line;
    FakeController& fake = *line.fake;
    GridTable* table = window.table;
    QDockWidget* pane = window.pane;

    ASSERT_TRUE(ClickButton(pane, "find"));
    EXPECT_EQ(table->currentIndex(), table->model()->index(9, 2));
    EXPECT_EQ(Cell(table, 9, 2), "100.000") << "Find changes nothing";

    ASSERT_TRUE(ClickButton(pane, "replace"));
    EXPECT_EQ(Cell(table, 9, 2), "200.000");
    EXPECT_EQ(table->currentIndex(), table->model()->index(10, 1)) << "the next one found";
    EXPECT_EQ(Cell(table, 10, 1), "100.000");

    line.journey.Boxes().Answer(QStringLiteral("Replaced the 2 data."), QMessageBox::Ok);
    ASSERT_TRUE(ClickButton(pane, "replaceAll"));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    ASSERT_EQ(line.journey.Boxes().All().size(), 1u);
    EXPECT_EQ(line.journey.Boxes().All()[0].title, "All Replace");
    EXPECT_EQ(Cell(table, 10, 1), "200.000");
    EXPECT_EQ(Cell(table, 10, 3), "200.000");
    EXPECT_EQ(Cell(table, 9, 1), "375.000") << "a cell only like it is left";

    // Undo takes the replaced cells back one by one, the last first.
    const std::vector<std::pair<int, int>> replaced{{10, 3}, {10, 1}, {9, 2}};
    for (std::size_t step = 0; step < replaced.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Menu(table, cmd::kUndo));
        for (std::size_t cell = 0; cell < replaced.size(); ++cell) {
            const auto [row, column] = replaced[cell];
            EXPECT_EQ(Cell(table, row, column), cell <= step ? "100.000" : "200.000")
                << row << "," << column;
        }
    }
    for (std::size_t step = replaced.size(); step-- > 0;) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Menu(table, cmd::kRedo));
        const auto [row, column] = replaced[step];
        EXPECT_EQ(Cell(table, row, column), "200.000");
        if (step > 0) {
            const auto [nextRow, nextColumn] = replaced[step - 1];
            EXPECT_EQ(Cell(table, nextRow, nextColumn), "100.000") << "one cell a step";
        }
    }

    const qsizetype before = fake.lines().size();
    const QList<QByteArray> written{
        "P9   =375.000  200.000   50.000    0.000    0.000    0.000 0 0 0",
        "P10  =200.000    7.000  200.000    0.000    0.000    0.000 0 0 0"};
    testsupport::operation::ExpectWrite(fake, "@WRITE PNT", written);
    ExpectPointReads(fake, kTwoPoints);
    ASSERT_TRUE(Menu(table, cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().size() - before >= 7; }));
    EXPECT_EQ(SentSince(fake, before), "@WRITE PNT|" + written[0].toStdString() + "|" +
                                           written[1].toStdString() +
                                           "||@!READ PNM|@!READ PNT|@!READ PCM");
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{"Replaced the 2 data."});
}

// A text no searched cell holds: Find, Replace and All Replace each say
// "Not Found" and change nothing, and Undo stays greyed.
TEST(PointReplace, ATextNoCellHoldsIsNotFoundAndNothingChanges) {
    ReplacePane window;
    // The name PICK is a name, not data.
    ASSERT_TRUE(window.Open(QStringLiteral("PICK"), QStringLiteral("PLACE")));
    Line1& line = window.line;
    GridTable* table = window.table;
    QDockWidget* pane = window.pane;

    for (const char* button : {"find", "replace", "replaceAll"}) {
        SCOPED_TRACE(button);
        line.journey.Boxes().Answer(QStringLiteral("Not Found: PICK"), QMessageBox::Ok);
        ASSERT_TRUE(ClickButton(pane, button));
        ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    }
    EXPECT_EQ(testsupport::MessageTexts(line.journey),
              QStringList(3, QStringLiteral("Not Found: PICK")));
    EXPECT_EQ(Cell(table, 9, 0), "PICK");
    EXPECT_EQ(table->currentIndex(), table->model()->index(9, 1));
    EXPECT_FALSE(line.window->Commands().Action(cmd::kUndo)->isEnabled());
}

// The replace text stands for itself, as the find text does: "3.5" is in
// no cell, so Replace leaves the current cell 375.000 as it is and All
// Replace changes nothing either; each says "Not Found", and Undo stays
// greyed.
TEST(PointReplace, ReplaceChangesOnlyCellsThatHoldItsTextAsFindDoes) {
    ReplacePane window;
    ASSERT_TRUE(window.Open(QStringLiteral("3.5"), QStringLiteral("4")));
    Line1& line = window.line;
    GridTable* table = window.table;

    for (const char* button : {"replace", "replaceAll"}) {
        SCOPED_TRACE(button);
        line.journey.Boxes().Answer(QStringLiteral("Not Found: 3.5"), QMessageBox::Ok);
        ASSERT_TRUE(ClickButton(window.pane, button));
        ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
        EXPECT_EQ(Cell(table, 9, 1), "375.000");
        EXPECT_EQ(Cell(table, 10, 1), "100.000");
    }
    EXPECT_EQ(testsupport::MessageTexts(line.journey),
              QStringList(2, QStringLiteral("Not Found: 3.5")));
    EXPECT_EQ(table->currentIndex(), table->model()->index(9, 1));
    EXPECT_FALSE(line.window->Commands().Action(cmd::kUndo)->isEnabled());
}

// A replacement that leaves no number in a number cell ("100.000" by
// "abc") leaves the cell as a typed "abc" does: Replace keeps the value and
// goes on to the next found, All Replace says it replaced none, Undo stays
// greyed and the window has nothing to save.
TEST(PointReplace, AReplacementThatIsNoNumberLeavesTheNumbersAndSaysNoneWasReplaced) {
    ReplacePane window;
    ASSERT_TRUE(window.Open(QStringLiteral("100.000"), QStringLiteral("abc")));
    Line1& line = window.line;
    GridTable* table = window.table;
    QDockWidget* pane = window.pane;

    ASSERT_TRUE(ClickButton(pane, "find"));
    ASSERT_EQ(table->currentIndex(), table->model()->index(9, 2));
    ASSERT_TRUE(ClickButton(pane, "replace"));
    EXPECT_EQ(table->currentIndex(), table->model()->index(10, 1)) << "the next one found";
    line.journey.Boxes().Answer(QStringLiteral("Replaced the 0 data."), QMessageBox::Ok);
    ASSERT_TRUE(ClickButton(pane, "replaceAll"));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    for (const auto& [row, column] : {std::pair{9, 2}, {10, 1}, {10, 3}})
        EXPECT_EQ(Cell(table, row, column), "100.000") << row << "," << column;
    EXPECT_EQ(testsupport::MessageTexts(line.journey), QStringList{"Replaced the 0 data."});
    EXPECT_FALSE(line.window->Commands().Action(cmd::kUndo)->isEnabled());
    EXPECT_FALSE(line.window->Commands().Action(cmd::kSave)->isEnabled());
}

// The pane in its replace mode, the count of an All Replace and "Not
// Found" whole in each language (the watcher checks each box it answers).
class PointReplaceLayout : public ::testing::TestWithParam<int> {};

TEST_P(PointReplaceLayout, ThePaneAndItsBoxesShowWhole) {
    ReplacePane window(GetParam());
    ASSERT_TRUE(window.Open(QStringLiteral("100.000"), QStringLiteral("200.000")));
    Line1& line = window.line;
    GridTable* table = window.table;
    QDockWidget* pane = window.pane;
    EXPECT_EQ(testsupport::LayoutFaults(pane), QStringList{});
    line.journey.Boxes().Answer(QString(), QMessageBox::Ok);
    ASSERT_TRUE(ClickButton(pane, "replaceAll"));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    line.journey.Boxes().Answer(QString(), QMessageBox::Ok);
    ASSERT_TRUE(ClickButton(pane, "find"));
    ASSERT_TRUE(line.journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(line.journey.Boxes().All().size(), 2u);
    EXPECT_EQ(Cell(table, 10, 3), "200.000");
    line.journey.ExpectAtClose(
        QCoreApplication::translate(
            "gui::common::view::CCustomGridView",
            "Data has been changed.\nWould you like to save the changes before closing?"),
        QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(Languages, PointReplaceLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
