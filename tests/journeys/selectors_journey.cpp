// The controller toolbar's selectors as the user works them: a shift, a
// hand, an arm type or an automatic speed chosen sends its one command and
// the selector then shows what the controller reports; a choice the
// controller refuses shows its box and the selector its value before; the
// robot chosen is the one the selectors read.

#include "gui/zan/frame/zancommandids.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;
namespace zcmd = gui::zan::frame::zcmd;

// Robot 1 of a type whose arm is selectable (righty now).
void ExpectArmRobot(FakeController& fake) {
    // The reply takes the form every scripted reply here takes: a value line, then OK. AddLine1
    // hands this function to AddEthernetController as its third argument rather than calling it
    // itself.
    fake.Expect("$getrbttyp[1]", "2\rOK\r");
}

// Adds the controller named Line1 with the robot-type reply and the window's polling. It also adds
// an arm query that is answered the same way each time. Tests use the returned reference to script
// more lines and to read what was sent.
FakeController& AddLine1(Journey& journey) {
    FakeController& fake = journey.AddEthernetController("Line1", {}, ExpectArmRobot);
    op::ExpectWindowPolling(fake);
    // With repeat set, every poll gets reply 1, the arm value before any choice. Only the Arm case
    // overrides it, through Polled, after its command is sent.
    fake.Expect({.expect = "@?ARMSEL[1]", .reply = "1\rOK\r", .repeat = true});
    return fake;
}

// Finds the selector by object name, "Selector" followed by the command id. For example, command
// 12 would give "Selector12". Widget is a QComboBox unless a test asks for QLineEdit, as the auto
// speed does. Callers assert the result before they use it.
template <typename Widget = QComboBox>
Widget* Selector(QWidget* window, int command) {
    return testsupport::Find<Widget>(window, QStringLiteral("Selector%1").arg(command));
}

// One row of the parameterised test: which selector is worked, which row is chosen, and what is
// sent, polled and shown as a result.
struct SelectorCase {
    const char* name;
    // The command id, used only to find the widget through Selector.
    int selector;
    int index;  // the item chosen
    // The one command the choice must send. It is scripted with an OK reply and must be the only
    // non-query line afterwards.
    QByteArray line;
    QByteArray polled;  // the query that reports the selector's value
    QByteArray value;   // what it reports after the choice
    // The combo text expected once the polled value has been reported.
    const char* shown;
};

// gtest uses this overload when it prints a parameter, so failures name the case instead of
// dumping its bytes.
void PrintTo(const SelectorCase& c, std::ostream* os) {
    *os << c.name;
}

class Selectors : public ::testing::TestWithParam<SelectorCase> {};

// Runs the sequence for every case: wait for the first read, choose, wait for the command, report
// the new value, then check the shown text, the lines sent and the boxes.
TEST_P(Selectors, AChoiceSendsItsCommandOnceAndTheSelectorFollowsTheController) {
    const SelectorCase& c = GetParam();
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* combo = Selector(window, c.selector);
    ASSERT_TRUE(combo);
    // The choice is made only after the combo has moved past its first item, so it does not race
    // the selector's first read. On timeout, the text the combo shows is printed.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return combo->currentIndex() > 0; }))
        << combo->currentText().toStdString();

    // Everything before this count is opening traffic. WaitForLine and CommandsSince look only at
    // lines from here on.
    const qsizetype before = fake.lines().size();
    // Scripted before Choose, so the reply is ready when the line arrives.
    fake.Expect(c.line, "OK\r");
    op::Choose(combo, c.index);
    ASSERT_TRUE(op::WaitForLine(fake, c.line, before));
    // The controller reports the new value once it took the command.
    op::Polled(fake, c.polled, c.value);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return combo->currentText() == c.shown; }))
        << combo->currentText().toStdString();
    // Lines starting with "@?" are polling and are filtered out. What remains must be exactly the
    // one command; a second send of it would show up joined with a separator.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), c.line.toStdString());
    // A successful choice must not open any message box.
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The row index and the value sent differ. Shift row 3 sends "@SHIFT[1] S2", the poll then reports
// 2, and the combo must read "Shift 2".
INSTANTIATE_TEST_SUITE_P(
    Toolbar, Selectors,
    ::testing::Values(SelectorCase{"Shift", zcmd::kShiftSelector, 3, "@SHIFT[1] S2", "@?SHIFT[1]",
                                   "2\rOK\r", "Shift 2"},
                      SelectorCase{"Hand", zcmd::kHandSelector, 2, "@CHANGE[1] H1", "@?HAND[1]",
                                   "1\rOK\r", "Hand 1"},
                      SelectorCase{"Arm", zcmd::kArmType, 2, "@LEFTY[1]", "@?ARMSEL[1]", "2\rOK\r",
                                   "Lefty"}),
    [](const ::testing::TestParamInfo<SelectorCase>& info) {
        // The case name becomes the test-name suffix, for example Toolbar/Selectors.AChoice…/Arm.
        return std::string(info.param.name);
    });

TEST(Selectors, ARefusedShiftShowsItsBoxAndTheShiftBefore) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* combo = Selector(window, zcmd::kShiftSelector);
    ASSERT_TRUE(combo);
    // "Shift 0" is the shift read at opening. The refused choice must leave the combo showing it
    // again.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return combo->currentText() == "Shift 0"; }));

    const qsizetype before = fake.lines().size();
    // The controller refuses. The box shows the refusal code, so the answer below is matched by
    // that code.
    fake.Expect("@SHIFT[1] S5", "NG=5.36\r");
    // The answer is registered before the choice, because the box opens while the choice is being
    // handled.
    journey.Boxes().Answer(QStringLiteral("5.36"), QMessageBox::Ok);
    op::Choose(combo, 6);
    // Exactly one box: the refusal itself, with no second report.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 1; }));
    journey.Boxes().ExpectAllUsed();
    // The combo falls back to the value it had before and does not keep row 6.
    EXPECT_EQ(combo->currentText().toStdString(), "Shift 0");
    // The refused command is sent once and not retried.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@SHIFT[1] S5");
}

TEST(Selectors, ATypedAutoSpeedIsAskedSentOnceAndShownAsTheControllerReportsIt) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    // The auto speed is a line edit, so Selector is given QLineEdit instead of the default combo.
    auto* speed = Selector<QLineEdit>(window, zcmd::kAutoSpeed);
    ASSERT_TRUE(speed);
    // 50 is the speed read at opening. Typing starts only after it is shown, so the read cannot
    // overwrite the typed text.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return speed->text() == "50"; }));

    const qsizetype before = fake.lines().size();
    testsupport::Click(speed);
    // Ctrl+A selects the old text, so typing replaces 50 rather than appending to it.
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(QStringLiteral("30"));
    fake.Expect("@ASPEED[1] 30", "OK\r");
    // The next poll reports 30, the value the box must then show.
    op::Polled(fake, "@?ASPEED[1]", "30\rOK\r");
    journey.Boxes().Answer(QStringLiteral("Change the setting for auto speed?"),
                           QStringLiteral("Yes"));
    // Return commits the typed value. The confirmation box opens before anything is sent.
    testsupport::Key(Qt::Key_Return);
    ASSERT_TRUE(op::WaitForLine(fake, "@ASPEED[1] 30", before));
    journey.Boxes().ExpectAllUsed();
    // The box shows the speed once the controller's next report gives it.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return speed->text() == "30"; }))
        << speed->text().toStdString();
    // Only one ASPEED command goes out, although both Return and the question could trigger a
    // send.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@ASPEED[1] 30");
}

// Same typing as the accepted case, but the controller refuses 80.
TEST(Selectors, ARefusedAutoSpeedShowsItsBoxAndTheSpeedBefore) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* speed = Selector<QLineEdit>(window, zcmd::kAutoSpeed);
    ASSERT_TRUE(speed);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return speed->text() == "50"; }));

    const qsizetype before = fake.lines().size();
    testsupport::Click(speed);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(QStringLiteral("80"));
    fake.Expect("@ASPEED[1] 80", "NG=5.36\r");
    journey.Boxes().Answer(QStringLiteral("Change the setting for auto speed?"),
                           QStringLiteral("Yes"));
    journey.Boxes().Answer(QStringLiteral("5.36"), QMessageBox::Ok);
    testsupport::Key(Qt::Key_Return);
    // Two boxes are expected: the confirmation question, then the refusal code.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 2; }));
    journey.Boxes().ExpectAllUsed();
    // The text reverts to the speed the controller still has, 50, and does not keep the typed 80.
    EXPECT_EQ(speed->text().toStdString(), "50");
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@ASPEED[1] 80");
}

// Robot 2's type reply sits in the controller's setup callback, and its three values are answered
// on every poll.
TEST(Selectors, TheRobotChosenIsTheOneTheSelectorsReadAndFollow) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        "Line1", {}, [](FakeController& f) { f.Expect("$getrbttyp[2]", "1\rOK\r"); });
    op::ExpectWindowPolling(fake);
    // Robot 2 stands at shift 4, hand 3, speed 70.
    fake.Expect({.expect = "@?SHIFT[2]", .reply = "4\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?HAND[2]", .reply = "3\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?ASPEED[2]", .reply = "70\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    auto* robot = Selector(window, zcmd::kRobot);
    auto* shift = Selector(window, zcmd::kShiftSelector);
    auto* hand = Selector(window, zcmd::kHandSelector);
    auto* speed = Selector<QLineEdit>(window, zcmd::kAutoSpeed);
    ASSERT_TRUE(robot && shift && hand && speed);
    // 50 is still robot 1's speed, so the switch below is seen as a change to 70.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return speed->text() == "50"; }));

    const qsizetype before = fake.lines().size();
    // Row 1 of the robot combo is the second robot, which the combo then names "Robot 2".
    op::Choose(robot, 1);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return shift->currentText() == "Shift 4" && hand->currentText() == "Hand 3" &&
               speed->text() == "70";
    })) << shift->currentText().toStdString()
        << " " << hand->currentText().toStdString() << " " << speed->text().toStdString();
    EXPECT_EQ(robot->currentText().toStdString(), "Robot 2");
    // Only robot 2's queries went out; robot 1 is no longer polled.
    ASSERT_TRUE(op::WaitForLine(fake, "@?ASPEED[2]", before));
    const qsizetype switched = fake.lines().size();
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return fake.lines().mid(switched).count("@?ASPEED[2]") >= 2; }));
    // Switching robots sends nothing but queries.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "");
    EXPECT_FALSE(fake.lines().mid(switched).contains("@?ASPEED[1]"));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
