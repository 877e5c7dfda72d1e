// The servo dialog as the user works it: motor power and the servo of all
// axes or one, each button sending its one command, the lamp and the
// buttons following what the controller then reports; a command the
// controller refuses shows its box and sends nothing more; the dialog whole
// in each language.

#include "gui/common/frame/framecommands.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using testsupport::NamedButton;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;

// Line1, robot 1 with four axes; every axis's servo off, the motor power on.
FakeController& AddLine1(Journey& journey) {
    FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    op::ExpectWindowPolling(fake);
    fake.Expect({.expect = "@?SERVO[1]", .reply = "1 0,0,0,0,,\rOK\r", .repeat = true});
    return fake;
}

// The motor power lamp, as painted.
bool Lit(const QWidget* dialog) {
    return testsupport::PaintedLit(testsupport::FindWidget(dialog, QStringLiteral("motorLamp")));
}

// The servo dialog from the window's menus, once it has read the state and
// its button `ready` can be clicked.
QWidget* OpenServoDialog(op::CZanTargetFrame* window, const char* ready) {
    QWidget* dialog = op::OpenDialog(window, cmd::kServo, QStringLiteral("servoDialog"));
    if (!dialog) {
        ADD_FAILURE() << "the servo dialog did not open";
        return nullptr;
    }
    if (!testsupport::WaitUntil([&] { return NamedButton(dialog, ready)->isEnabled(); })) {
        ADD_FAILURE() << ready << " stays disabled";
        return nullptr;
    }
    return dialog;
}

// The axes' states as the dialog shows them: the pressed button of each of
// A1-A4 ("ON", "OFF", "FREE" or "-").
std::string AxisStates(const QWidget* dialog) {
    std::string states;
    for (int axis = 1; axis <= 4; ++axis) {
        const QString n = QString::number(axis);
        std::string state = "-";
        for (const char* kind : {"On", "Off", "Free"}) {
            auto* b = testsupport::Find<QPushButton>(
                dialog, QStringLiteral("servo%1%2").arg(QLatin1String(kind), n));
            if (b && b->isChecked())
                state = kind;
        }
        states += (axis > 1 ? "," : "") + state;
    }
    return states;
}

struct ServoCase {
    const char* name;
    const char* button;
    // The question the click asks first (empty: none) and its answer.
    const char* question;
    const char* answer;
    QByteArray line;
    // What the controller reports after the command.
    QByteArray motor;
    QByteArray servo;
    bool lit;
    const char* states;
};

void PrintTo(const ServoCase& c, std::ostream* os) {
    *os << c.name;
}

class ServoButtons : public ::testing::TestWithParam<ServoCase> {};

TEST_P(ServoButtons, EachButtonSendsItsCommandAndTheDialogFollowsTheController) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const ServoCase& c = GetParam();
    QWidget* dialog = OpenServoDialog(window, c.button);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Lit(dialog));
    EXPECT_EQ(AxisStates(dialog), "Off,Off,Off,Off");

    const qsizetype before = fake.lines().size();
    if (*c.question)
        journey.Boxes().Answer(QLatin1String(c.question), QLatin1String(c.answer));
    fake.Expect({.expect = c.line, .reply = "RUN\r", .later = "END\r", .laterMs = 30});
    testsupport::Click(NamedButton(dialog, c.button));
    ASSERT_TRUE(op::WaitForLine(fake, c.line, before));
    // The controller reports the new state once it took the command.
    op::Polled(fake, "@?MOTOR", c.motor);
    op::Polled(fake, "@?SERVO[1]", c.servo);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Lit(dialog) == c.lit && AxisStates(dialog) == c.states;
    })) << AxisStates(dialog);
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), c.line.toStdString());
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(journey.Boxes().All().size(), *c.question ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Servo, ServoButtons,
    ::testing::Values(ServoCase{"AllAxesOn", "servoOn0", "", "", "@!SERVO [1] ON", "1\rOK\r",
                                "1 1,1,1,1,,\rOK\r", true, "On,On,On,On"},
                      ServoCase{"OneAxisOn", "servoOn2", "", "", "@!SERVO [1] ON (2)", "1\rOK\r",
                                "1 0,1,0,0,,\rOK\r", true, "Off,On,Off,Off"},
                      ServoCase{"OneAxisFree", "servoFree3", "Releasing the brake", "OK",
                                "@!SERVO [1] FREE (3)", "1\rOK\r", "1 0,0,2,0,,\rOK\r", true,
                                "Off,Off,Free,Off"},
                      ServoCase{"MotorPowerOff", "motorOff", "Motor power off", "Yes",
                                "@!MOTOR OFF", "0\rOK\r", "1 0,0,0,0,,\rOK\r", false,
                                "Off,Off,Off,Off"},
                      ServoCase{"MotorPowerOn", "motorOn", "Motor power on", "Yes", "@!MOTOR ON",
                                "1\rOK\r", "1 1,1,1,1,,\rOK\r", true, "On,On,On,On"}),
    [](const ::testing::TestParamInfo<ServoCase>& info) { return std::string(info.param.name); });

TEST(ServoDialog, AServoOnRefusedUnderEmergencyStopShowsTheCodeAndSendsNothingMore) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    QWidget* dialog = OpenServoDialog(window, "servoOn0");
    ASSERT_TRUE(dialog);

    const qsizetype before = fake.lines().size();
    fake.Expect("@!SERVO [1] ON", "NG=12.600\r");
    journey.Boxes().Answer(QStringLiteral("12.600"), QMessageBox::Ok);
    testsupport::Click(NamedButton(dialog, "servoOn0"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().All().size() == 1; }));
    journey.Boxes().ExpectAllUsed();
    // The state is read again and shown as it was; the dialog can be used.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "servoOn0")->isEnabled(); }));
    EXPECT_EQ(AxisStates(dialog), "Off,Off,Off,Off");
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!SERVO [1] ON");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"12.600:Emergency stop on"});
}

// The dialog whole in each language.
class ServoLayout : public ::testing::TestWithParam<int> {};

TEST_P(ServoLayout, TheServoDialogShowsItsTextsWhole) {
    op::Line1 line(GetParam(), AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    op::CZanTargetFrame* window = line.window;

    QWidget* dialog = OpenServoDialog(window, "servoOn0");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(testsupport::FaultsOf(dialog), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ServoLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
