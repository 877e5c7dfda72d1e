// The point trace dialog as the user works it: a trace to a point at the
// speed and in the motion chosen, Stop while it moves, and a trace the
// controller refuses with its code shown; the dialog whole in each
// language.

#include "gui/common/frame/framecommands.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using testsupport::NamedButton;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;

// The window's polling with robot 1's position, and what the dialog reads
// as it opens: the axes' attributes and the points (P5 only).
FakeController& AddLine1(Journey& journey) {
    FakeController& fake = op::AddFourAxisLine1(journey);
    fake.Expect("@!READ /ATTRIB/", "/ATTRIB/\rR1A=0,0,0,0\rEND\r");
    // Read again each time a point is chosen.
    fake.Expect({.expect = "@!READ PNT",
                 .reply = "BEGIN\rP5=100.000 50.000 10.000 0.000 0.000 0.000 0 0 0\r\rEND\r",
                 .repeat = true});
    return fake;
}

// The dialog has read what it shows and told what it had to.
bool Ready(Journey& journey, QWidget* dialog) {
    auto* initializing = dialog->findChild<QWidget*>(QStringLiteral("initializing"));
    return testsupport::WaitUntil([&] {
        return journey.Boxes().Pending() == 0 && initializing && initializing->isHidden() &&
               NamedButton(dialog, "trace")->isEnabled();
    });
}

// The dialog opened from the menu; it tells first that the robot moves at
// the automatic speed.
QWidget* OpenPointTrace(Journey& journey) {
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    if (!window)
        return nullptr;
    journey.Boxes().Answer(QStringLiteral("Auto Speed"), QMessageBox::Ok);
    QWidget* dialog = op::OpenDialog(window, cmd::kPointTrace, QStringLiteral("pointTraceDialog"));
    if (!dialog || !Ready(journey, dialog))
        return nullptr;
    return dialog;
}

// The point typed over the one shown.
void TypePoint(QWidget* dialog, const QString& point) {
    auto* combo = testsupport::Find<QComboBox>(dialog, QStringLiteral("point"));
    testsupport::Click(combo->lineEdit());
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(point);
    testsupport::Key(Qt::Key_Return);
}

// The option speed ticked and typed; the dialog tells how it applies.
void TypeOptionSpeed(Journey& journey, QWidget* dialog, const QString& speed) {
    journey.Boxes().Answer(QStringLiteral("product of that option speed"), QMessageBox::Ok);
    testsupport::Click(testsupport::Find<QCheckBox>(dialog, QStringLiteral("optionSpeed")));
    testsupport::Click(testsupport::Find<QLineEdit>(dialog, QStringLiteral("optionSpeedValue")));
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(speed);
}

struct TraceCase {
    const char* name;
    const char* speed;  // empty: no option speed
    int motion;         // 0 point to point, 1 linear
    QByteArray line;
};

void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.name;
}

class TraceToPoint : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceToPoint, TheTraceSendsTheMoveChosenAndEndsWithTheMotion) {
    const TraceCase& c = GetParam();
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    QWidget* dialog = OpenPointTrace(journey);
    ASSERT_TRUE(dialog);
    TypePoint(dialog, QStringLiteral("5"));
    if (*c.speed)
        TypeOptionSpeed(journey, dialog, QLatin1String(c.speed));
    if (c.motion != 0)
        op::Choose(testsupport::Find<QComboBox>(dialog, QStringLiteral("motionType")), c.motion);

    const qsizetype before = fake.lines().size();
    fake.Expect({.expect = c.line, .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    testsupport::Click(NamedButton(dialog, "trace"));
    ASSERT_TRUE(op::WaitForLine(fake, c.line, before));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(dialog, "trace")->isVisible(); }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), c.line.toStdString());
    journey.Boxes().ExpectAllUsed();
}

INSTANTIATE_TEST_SUITE_P(
    PointTrace, TraceToPoint,
    ::testing::Values(TraceCase{"AtTheAutoSpeed", "", 0, "@!MOVE[1] P,P5"},
                      TraceCase{"AtAnOptionSpeed", "50", 0, "@!MOVE[1] P,P5,S=50"},
                      TraceCase{"LinearAtAnOptionSpeed", "20", 1, "@!MOVE[1] L,P5,S=20"}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(PointTrace, StopWhileTheRobotMovesStopsItAndTheDialogIsReadyAgain) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    QWidget* dialog = OpenPointTrace(journey);
    ASSERT_TRUE(dialog);
    TypePoint(dialog, QStringLiteral("5"));
    TypeOptionSpeed(journey, dialog, QStringLiteral("50"));

    const qsizetype before = fake.lines().size();
    fake.Expect("@!MOVE[1] P,P5,S=50", "RUN\r");
    testsupport::Click(NamedButton(dialog, "trace"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(dialog, "stop")->isVisible(); }));
    // The controller ends the motion with its stop code.
    fake.Expect("\x03", "!NG=3.1\r");
    journey.Boxes().Answer(QStringLiteral("3.1"), QMessageBox::Ok);
    testsupport::Click(NamedButton(dialog, "stop"));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "trace")->isVisible() &&
               NamedButton(dialog, "trace")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!MOVE[1] P,P5,S=50|\x03");
    journey.Boxes().ExpectAllUsed();
}

TEST(PointTrace, APointOutOfRangeIsRefusedWithTheControllersCode) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    QWidget* dialog = OpenPointTrace(journey);
    ASSERT_TRUE(dialog);
    TypePoint(dialog, QStringLiteral("5"));

    const qsizetype before = fake.lines().size();
    fake.Expect("@!MOVE[1] P,P5", "NG=3.11\r");
    journey.Boxes().Answer(QStringLiteral("3.11"), QMessageBox::Ok);
    testsupport::Click(NamedButton(dialog, "trace"));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "trace")->isVisible() &&
               NamedButton(dialog, "trace")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!MOVE[1] P,P5");
    EXPECT_EQ(journey.Boxes().Texts().last(), "3.11:Undefined Error");
}

// The dialog whole in each language.
class PointTraceLayout : public ::testing::TestWithParam<int> {};

TEST_P(PointTraceLayout, ThePointTraceDialogShowsItsTextsWhole) {
    Journey journey(GetParam());
    AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    journey.Boxes().Answer(QString(), QMessageBox::Ok);
    QWidget* dialog = op::OpenDialog(window, cmd::kPointTrace, QStringLiteral("pointTraceDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Ready(journey, dialog));
    EXPECT_EQ(testsupport::LayoutFaults(dialog).join(u'\n').toStdString(), "");
    journey.Boxes().ExpectAllUsed();
}

INSTANTIATE_TEST_SUITE_P(Languages, PointTraceLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
