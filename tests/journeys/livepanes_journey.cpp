// The live panes as the user opens them: the current position of robot 1
// in pulses and in millimetres as the controller reports it, and the serial
// output words shown and one written, the console's printed text and an
// answered INPUT; the position and serial word panes in each language.

#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/pane/zancurrentpositionpane.h"
#include "gui/zan/pane/zaninputoutputpane.h"
#include "gui/zan/view/io/zaninputoutputformview.h"
#include "gui/zan/view/io/zansiowformview.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

using gui::zan::pane::CZanCurrentPositionPane;
using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;
namespace caption = gui::common::frame::caption;

// Scripts the answers to the polls of all 16 serial output words, so each poll finds an answer
// however often the view asks. Word 1 answers 4660 (0x1234) and every other word answers 0. For
// example, kind "SOW" and word 3 expect "@?SOW(3)" and reply "0\rOK\r".
void ExpectSerialWords(FakeController& fake, const QByteArray& kind) {
    for (int word = 0; word < 16; ++word) {
        fake.Expect({.expect = "@?" + kind + "(" + QByteArray::number(word) + ")",
                     .reply = word == 1 ? "4660\rOK\r" : "0\rOK\r",
                     .repeat = true});
    }
}

// Adds Line1 with the pulse reply and the millimetre reply that the current position pane shows.
// It then adds the 16 serial word polls on top of them.
FakeController& AddLine1(Journey& journey) {
    FakeController& fake = op::AddFourAxisLine1(journey, "1000 -2000 300 0\rOK\r",
                                                "250.000 -120.500 30.000 90.000 1\rOK\r");
    // The window keeps the panes a journey before left open (the SOW pane).
    ExpectSerialWords(fake, "SOW");
    return fake;
}

// Opens the pane from the window tree and finds it by its pane id. Callers check the result for
// null before they use it.
CZanCurrentPositionPane* OpenCurrentPosition(op::CZanTargetFrame* window) {
    return op::OpenPane<CZanCurrentPositionPane>(
        window, caption::kCurrentPosition, gui::common::frame::CTargetFrame::kCurrentPositionPane);
}

// Robot 1's row of a unit: its name, unit and the four axes.
std::string Axes(const QTableWidget* table, int row) {
    // Reads columns 1 to 6 only; column 0 is not part of the compared text.
    QStringList cells;
    for (int column = 1; column <= 6; ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        // A cell with no item yet counts as empty, so the string always has six fields. For
        // example, a row with no items at all gives "|||||".
        cells << (item ? item->text() : QString());
    }
    return cells.join(u'|').toStdString();
}

// Row 0 holds the pulse values and row 1 the mm/deg values. Both rows fill from the controller's
// polls after the pane opens, so the test waits rather than reading them once.
TEST(CurrentPosition, RobotOneIsShownInPulsesAndInMillimetresAndFollowsTheController) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanCurrentPositionPane* pane = OpenCurrentPosition(window);
    ASSERT_TRUE(pane);
    QTableWidget* table = pane->List();
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Axes(table, 0) == "Robot 1|pulse|1000|-2000|300|0" &&
               Axes(table, 1) == "Robot 1|mm/deg|250.000|-120.500|30.000|90.000";
    })) << Axes(table, 0)
        << "\n"
        << Axes(table, 1);

    // The robot moves: both rows follow.
    op::Polled(fake, "@?WHERE[1]", "1500 -2000 300 0\rOK\r");
    // Only X changes, in both units: 1000 becomes 1500 pulses and 250.000 becomes 260.000 mm.
    op::Polled(fake, "@?WHRXY[1]", "260.000 -120.500 30.000 90.000 1\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Axes(table, 0) == "Robot 1|pulse|1500|-2000|300|0" &&
               Axes(table, 1) == "Robot 1|mm/deg|260.000|-120.500|30.000|90.000";
    })) << Axes(table, 0)
        << "\n"
        << Axes(table, 1);
    // No message box may have been shown during the whole journey.
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// Opens the window tree node, then looks for the form view inside the pane `which`. The dock is
// looked up again on each try because it may not exist yet when the node opens.
gui::zan::view::CZanSIOWFormView* OpenSerialWords(op::CZanTargetFrame* window, int node,
                                                  gui::common::frame::CTargetFrame::Pane which) {
    if (!op::OpenNode(window, node))
        return nullptr;
    gui::zan::view::CZanSIOWFormView* view = nullptr;
    testsupport::WaitUntil([&] {
        auto* dock = window->PaneOf(which);
        view = dock ? dock->findChild<gui::zan::view::CZanSIOWFormView*>() : nullptr;
        return view && view->isVisible();
    });
    // WaitUntil's result is ignored above, so visibility is checked again here. A view that never
    // showed gives nullptr.
    return view && view->isVisible() ? view : nullptr;
}

TEST(SerialWords, AnOutputWordTypedInDecimalIsWrittenAndTheWordsShowTheController) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* view = OpenSerialWords(window, caption::kSOW, gui::common::frame::CTargetFrame::kSOWPane);
    ASSERT_TRUE(view);
    // Word 1 holds 0x1234, shown in hexadecimal first. A word goes out in
    // hexadecimal whichever way it was typed.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return view->WordEdit(1)->text() == "&H1234"; }))
        << view->WordEdit(1)->text().toStdString();
    // The Dec control is found by an object name equal to its numeric id. Switching to decimal
    // redisplays word 1's 0x1234 as 4660.
    testsupport::Click(testsupport::Find<QWidget>(
        view, QString::number(gui::zan::view::CZanSIOWFormView::kDecId)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return view->WordEdit(1)->text() == "4660"; }))
        << view->WordEdit(1)->text().toStdString();

    // Lines sent before this point are left out of the checks below, so they cover only the write.
    const qsizetype before = fake.lines().size();
    // The write is a handshake: "@WRITE SOW()" gets READY, the data line gets no reply, and an
    // empty line gets OK.
    fake.Expect("@WRITE SOW()", "READY\r");
    fake.Expect("SOW(2)=&H00FF", "");
    fake.Expect("", "OK\r");
    // Ctrl+A selects the old text so that typing replaces it. Return commits the value 255, which
    // goes out as &H00FF.
    testsupport::Click(view->WordEdit(2));
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(QStringLiteral("255"));
    testsupport::Key(Qt::Key_Return);
    // The empty line ends the write, so once it arrives every part of the write has been sent.
    ASSERT_TRUE(op::WaitForLine(fake, "", before));
    // The trailing "|" is the empty line that ends the write.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})),
              "@WRITE SOW()|SOW(2)=&H00FF|");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(Console, AProgramsPrintAndItsInputPromptShowAndTheAnswerIsSent) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    // The program prints once, then waits for its INPUT.
    fake.Expect("@?MSG", "ALARM AT STATION 3\rOK\r");
    fake.Expect({.expect = "@?MSG", .reply = "\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?INPUT", .reply = "COUNT?\rOK\r", .repeat = true});
    // The console's channel is read once as it opens.
    fake.Expect("@!READ /STDPRN/", "/STDPRN/\rRC=1\rEND\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* pane = op::OpenPane<gui::zan::pane::CZanInputOutputPane>(
        window, caption::kInputOutput, gui::common::frame::CTargetFrame::kInputOutputPane);
    ASSERT_TRUE(pane && pane->FormView());
    auto* view = pane->FormView();
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return view->Output()->toPlainText().contains("ALARM AT STATION 3");
    })) << view->Output()->toPlainText().toStdString();
    QLabel* prompt = view->Prompt();
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return prompt->text() == "COUNT?"; }))
        << prompt->text().toStdString();
    // The console's one drop-down: the channel of its INPUT and PRINT.
    const QList<QComboBox*> channels = view->findChildren<QComboBox*>();
    // There is exactly one drop-down; a second one would make first() ambiguous.
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels.first()->currentText(), "PB");

    const qsizetype before = fake.lines().size();
    // The answer is scripted before it is typed, so the command finds its reply when it is sent.
    fake.Expect("@INPUT SET 42", "OK\r");
    testsupport::Click(view->Answer());
    testsupport::Type(QStringLiteral("42"));
    testsupport::Click(testsupport::FindButton(view, QStringLiteral("Set")));
    ASSERT_TRUE(op::WaitForLine(fake, "@INPUT SET 42", before));
    // The console echoes the prompt and the answer together as "COUNT?>42".
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return view->Output()->toPlainText().contains("COUNT?>42");
    })) << view->Output()->toPlainText().toStdString();
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@INPUT SET 42");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The panes whole in each language.
class LivePaneLayout : public ::testing::TestWithParam<int> {};

// Each language is checked once the panes hold real values, so the measured text widths are those
// the user sees.
TEST_P(LivePaneLayout, TheCurrentPositionAndSerialWordPanesShowTheirTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = AddLine1(journey);
    // The console beside them reads its channel when it shows.
    fake.Expect({.expect = "@!READ /STDPRN/", .reply = "/STDPRN/\rRC=3\rEND\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanCurrentPositionPane* pane = OpenCurrentPosition(window);
    ASSERT_TRUE(pane);
    // Row 1, column 3 is robot 1's first axis in millimetres. Waiting for it means the layout is
    // checked with the values filled in.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        const QTableWidgetItem* item = pane->List()->item(1, 3);
        return item && item->text() == "250.000";
    }));
    // Joining with newlines makes a failure print each layout fault on its own line.
    EXPECT_EQ(testsupport::LayoutFaults(pane).join(u'\n').toStdString(), "");
    auto* words =
        OpenSerialWords(window, caption::kSOW, gui::common::frame::CTargetFrame::kSOWPane);
    ASSERT_TRUE(words);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !words->WordEdit(1)->text().isEmpty(); }));
    // The check runs on the whole dock around the serial word view, not only on the view.
    EXPECT_EQ(testsupport::LayoutFaults(op::DockOf(words)).join(u'\n').toStdString(), "");
}

// Runs once per language from AllLanguages, named by LanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, LivePaneLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
