// The grid windows as the user types and clicks in them: values typed over
// points and saved, a write the controller refuses, the hand window's R box,
// and what the point and hand windows show in each language.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/journeys/gridsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using testsupport::OpenGrid;

using gui::common::grid::GridTable;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;

// P9 in millimetres; P1 holds the widest values a point can take.
const QByteArray kPoints =
    "BEGIN\rP1=-99999.999 -99999.999 -99999.999 -99999.999 -99999.999 -99999.999 2 0 0\r"
    "P9=375.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r\rEND\r";

void ExpectPointReads(FakeController& fake, const QByteArray& points = kPoints) {
    fake.Expect("@!READ PNM", "BEGIN\rPN9=PICK\r\rEND\r");
    fake.Expect("@!READ PNT", points);
    fake.Expect("@!READ PCM", "BEGIN\r\rEND\r");
}

// The program started with the controller Line1, its window opened from the
// project tree and the point window from its window tree; the point
// table, or null.
GridTable* StartAndOpenPoints(Journey& journey, FakeController& fake) {
    if (!journey.Start())
        return nullptr;
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    if (!window)
        return nullptr;
    // The point reads must be expected before OpenGrid, because opening the point window sends
    // them and the fake answers from what it was told to expect.
    ExpectPointReads(fake);
    return OpenGrid(window, caption::kPoint);
}

using gridsteps::DataWindow;

// Returns the text of the editor OpenEditor gives for the table, or "<no editor>", so a missing
// editor shows as a readable mismatch in EXPECT_EQ instead of a null dereference.
std::string EditorText(const GridTable* table) {
    auto* editor = qobject_cast<QLineEdit*>(testsupport::OpenEditor(table));
    return editor ? editor->text().toStdString() : "<no editor>";
}

// File > Save in the controller window that holds `table`.
bool Save(const QWidget* table) {
    // File > Save lives on the top-level window holding the table; if that window is not a
    // CZanTargetFrame, or the menu cannot be chosen, the result is false.
    auto* frame = qobject_cast<gui::zan::frame::CZanTargetFrame*>(table->window());
    return frame &&
           Journey::ChooseMenu(frame, frame->Commands().Action(gui::common::frame::cmd::kSave));
}

// The lines sent since `from` that start with `prefix`.
QList<QByteArray> SentStartingWith(const FakeController& fake, qsizetype from,
                                   const QByteArray& prefix) {
    QList<QByteArray> found;
    for (const QByteArray& line : fake.lines().mid(from)) {
        if (line.startsWith(prefix))
            found << line;
    }
    return found;
}

TEST(PointWindow, TypedValuesReplaceTheOldOnesAndSaveWritesThem) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    GridTable* table = StartAndOpenPoints(journey, fake);
    ASSERT_TRUE(table);
    const QAbstractItemModel* model = table->model();
    // Row 9 is P9 and column 1 its first value, which kPoints gives as 375.000.
    ASSERT_EQ(model->index(9, 1).data().toString(), "375.000");

    // A minus sign typed over 375.000 starts a new value.
    testsupport::Click(table, model->index(9, 1));
    // The click made (9, 1) current, so the typed keys reach that cell's editor.
    testsupport::Type(QStringLiteral("-5"));
    EXPECT_EQ(EditorText(table), "-5");
    testsupport::Key(Qt::Key_Return);
    // Enter went down to an empty cell of an empty point, where a whole
    // number is a pulse count. Leaving a row completes it.
    ASSERT_EQ(table->currentIndex(), model->index(10, 1));
    testsupport::Type(QStringLiteral("15"));
    EXPECT_EQ(EditorText(table), "15");
    testsupport::Key(Qt::Key_Return);
    // Row 9 keeps its millimetre form, so -5 is shown with three decimals; row 10's whole number
    // stays 15, as a pulse count.
    EXPECT_EQ(model->index(9, 1).data().toString(), "-5.000");
    EXPECT_EQ(model->index(10, 1).data().toString(), "15");

    // Counting the lines first lets the checks below ignore everything sent before Save.
    const qsizetype before = fake.lines().size();
    // Only the changed points P9 and P10 are written, as padded fields; P1, left as read, is not
    // sent.
    testsupport::operation::ExpectWrite(
        fake, "@WRITE PNT",
        {"P9   =-5.000  100.000   50.000    0.000    0.000    0.000 0 0 0",
         "P10  =15        0        0        0        0        0"});
    // The re-read after the write answers with the values just written, so the cells keep them.
    ExpectPointReads(fake,
                     "BEGIN\rP9=-5.000 100.000 50.000 0.000 0.000 0.000 0 0 0\r"
                     "P10=15 0 0 0 0 0\r\rEND\r");
    ASSERT_TRUE(Save(table));
    // PCM is the last of the three reads, so once it has been sent, the write and the re-read have
    // both gone out.
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return !SentStartingWith(fake, before, "@!READ PCM").isEmpty(); }));
    // Payload lines begin with "P" while commands begin with "@", so this picks out exactly the
    // written points.
    EXPECT_EQ(SentStartingWith(fake, before, "P").join('|').toStdString(),
              "P9   =-5.000  100.000   50.000    0.000    0.000    0.000 0 0 0|"
              "P10  =15        0        0        0        0        0");
    EXPECT_EQ(model->index(9, 1).data().toString(), "-5.000");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(PointWindow, ARefusedWriteAsksAndCancelKeepsTheEditsOkShowsTheControllersValues) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    GridTable* table = StartAndOpenPoints(journey, fake);
    ASSERT_TRUE(table);
    const QAbstractItemModel* model = table->model();

    testsupport::Click(table, model->index(9, 1));
    testsupport::Type(QStringLiteral("7.5"));
    testsupport::Key(Qt::Key_Return);

    const QString kDiscard = QStringLiteral("Changes will be discarded");
    // The refusal, then the question; keeping the edits reads nothing.
    fake.Expect("@WRITE PNT", "NG=3.201\r");
    // The refusal box is answered by text containing the code "3.201:", and the discard question
    // by kDiscard. Cancel keeps 7.500 in the cell.
    journey.Boxes().Answer(QStringLiteral("3.201:"), QMessageBox::Ok);
    journey.Boxes().Answer(kDiscard, QMessageBox::Cancel);
    qsizetype before = fake.lines().size();
    ASSERT_TRUE(Save(table));
    // Both boxes, the refusal and the question, must have shown before the cell is checked.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 2; }));
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(model->index(9, 1).data().toString(), "7.500");
    // Keeping the edits means the window reads nothing back from the controller.
    EXPECT_EQ(SentStartingWith(fake, before, "@!READ"), QList<QByteArray>{});

    // Refused again; now the controller's values are shown.
    fake.Expect("@WRITE PNT", "NG=3.201\r");
    // Answering Ok discards the edits and re-reads the points, so the three reads are expected
    // before Save.
    ExpectPointReads(fake);
    journey.Boxes().Answer(QStringLiteral("3.201:"), QMessageBox::Ok);
    journey.Boxes().Answer(kDiscard, QMessageBox::Ok);
    before = fake.lines().size();
    ASSERT_TRUE(Save(table));
    // The wait ends when kPoints' 375.000 has replaced the typed 7.500.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return model->index(9, 1).data().toString() == "375.000"; }));
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(SentStartingWith(fake, before, "@!READ"),
              (QList<QByteArray>{"@!READ PNM", "@!READ PNT", "@!READ PCM"}));
    // Two boxes came from each of the two refused saves.
    EXPECT_EQ(journey.Boxes().All().size(), 4u);
}

TEST(HandWindow, TickingROnAnEmptyRowMakesItCurrentAndWritesRobot1) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);
    // H1's second field, 1500, is shown in column 1.
    fake.Expect("@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000\r\rEND\r");
    GridTable* table = OpenGrid(window, caption::kHand);
    ASSERT_TRUE(table);
    const QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->index(1, 1).data().toString(), "1500");

    testsupport::Click(table, model->index(1, 1));
    // Column 4 of the empty row 2 holds the R box; clicking it ticks R and makes row 2 current.
    testsupport::Click(table, model->index(2, 4));
    EXPECT_EQ(table->currentIndex().row(), 2) << "the ticked row is the current one";
    EXPECT_EQ(model->index(2, 4).data().toString(), "R");
    // Moving to row 3 leaves row 2, which completes it with zeros before the write.
    testsupport::Click(table, model->index(3, 1));

    const qsizetype before = fake.lines().size();
    // Only H2 is written; H1, unchanged, is not sent.
    testsupport::operation::ExpectWrite(fake, "@WRITE HND",
                                        {"H2   =1,   0.000,   0.000,   0.000,       R"});
    fake.Expect("@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000\rH2=1,0.000,0.000,0.000,R\r\rEND\r");
    ASSERT_TRUE(Save(table));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return !SentStartingWith(fake, before, "@!READ HND").isEmpty(); }));
    EXPECT_EQ(SentStartingWith(fake, before, "H").join('|').toStdString(),
              "H2   =1,   0.000,   0.000,   0.000,       R");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The point and hand windows whole in each language: nothing cut off, and
// the widest values fit their columns.
class GridLayout : public ::testing::TestWithParam<int> {};

TEST_P(GridLayout, PointAndHandWindowsShowTheirTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    GridTable* points = StartAndOpenPoints(journey, fake);
    ASSERT_TRUE(points);
    // The top-level window holding the point grid is where the hand window is opened from below.
    auto* window = qobject_cast<QMainWindow*>(points->window());
    // P1 carries the widest values a point can take, so if these columns fit, narrower values fit
    // too.
    ASSERT_EQ(points->model()->index(1, 1).data().toString(), "-99999.999");
    // Calling through QAbstractItemView reaches its public virtual sizeHintForColumn, the width
    // each column's contents need.
    auto* view = static_cast<QAbstractItemView*>(points);
    for (int column = 1; column <= 7; ++column) {
        EXPECT_LE(view->sizeHintForColumn(column), points->columnWidth(column))
            << "column " << column << " cuts "
            << points->model()->index(1, column).data().toString().toStdString();
    }
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(points)), QStringList{});

    // This reply gives the hand row an R, so the R column is measured with content in it.
    fake.Expect("@!READ HND", "BEGIN\rH1=1,1500,2.000,3.000,R\r\rEND\r");
    GridTable* hands = OpenGrid(window, caption::kHand);
    ASSERT_TRUE(hands);
    view = hands;
    // Every hand column is checked, unlike the point grid, where columns 1 to 7 are checked
    // against P1.
    for (int column = 0; column < hands->model()->columnCount(); ++column)
        EXPECT_LE(view->sizeHintForColumn(column), hands->columnWidth(column)) << column;
    EXPECT_EQ(testsupport::LayoutFaults(DataWindow(hands)), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// GridLayout runs once for each language BothLanguages yields, and LanguageName names each run.
INSTANTIATE_TEST_SUITE_P(Languages, GridLayout, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
