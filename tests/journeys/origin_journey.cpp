// The origin dialogs as the user works them: the origin search of all
// robots with its status lamps following the controller while it runs and
// Stop during the search; the origin of the selected robot, all axes and
// one; both dialogs whole in each language.

#include "gui/common/frame/framecommands.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using testsupport::NamedButton;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;

// The window's polling, robot 1's position among it, and robot 1's origin
// state: no axis at its origin yet.
FakeController& AddLine1(Journey& journey) {
    FakeController& fake = op::AddFourAxisLine1(journey);
    fake.Expect({.expect = "@?ORIGIN 1,0", .reply = "0 0,0,0,0,,\rOK\r", .repeat = true});
    return fake;
}

// The origin dialog's reads: search order, methods (axis 1 by mark, the
// others by sensor), the sensors and the references.
void ExpectOriginDialog(FakeController& fake) {
    fake.Expect("@!READ /ORGORD/", "/ORGORD/\rR1=2134\rEND\r");
    fake.Expect("@!READ /ORGMTD/", "/ORGMTD/\rR1A=0,1,1,1\rEND\r");
    fake.Expect({.expect = "$getors[1]", .reply = "0,0,0,0\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?ABSRPOS[1](1)", .reply = "7\rOK\r", .repeat = true});
    for (const char* axis : {"2", "3", "4"})
        fake.Expect({.expect = QByteArray("@?MCHREF[1](") + axis + ")",
                     .reply = "100\rOK\r",
                     .repeat = true});
}

// The lamps of robot 1's axes 1-4 as painted: "1" lit, "0" dim.
std::string Lamps(const QWidget* dialog, const QString& prefix) {
    std::string lamps;
    for (int axis = 1; axis <= 4; ++axis) {
        QWidget* lamp = testsupport::FindWidget(dialog, prefix + QString::number(axis));
        lamps += !lamp ? "?" : testsupport::PaintedLit(lamp) ? "1" : "0";
    }
    return lamps;
}

TEST(OriginAll, TheLampsFollowTheSearchAndStopEndsIt) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    QPointer<QWidget> dialog =
        op::OpenDialog(window, cmd::kOriginAll, QStringLiteral("originAllDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lamps(dialog, "robotLamp1") == "0000"; }))
        << Lamps(dialog, "robotLamp1");

    // Absolute motors only: the incremental box cleared.
    auto* incremental = testsupport::Find<QCheckBox>(dialog, QStringLiteral("incremental"));
    ASSERT_TRUE(incremental && incremental->isChecked());
    testsupport::Click(incremental);
    ASSERT_FALSE(incremental->isChecked());

    const qsizetype before = fake.lines().size();
    fake.Expect("@!ORIGIN 0,2", "RUN\r");
    testsupport::Click(NamedButton(dialog, "perform"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(dialog, "stop")->isVisible(); }));
    EXPECT_FALSE(incremental->isEnabled());
    // Axes 1 and 2 reach their origin while it runs.
    op::Polled(fake, "@?ORIGIN 1,0", "0 1,1,0,0,,\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lamps(dialog, "robotLamp1") == "1100"; }))
        << Lamps(dialog, "robotLamp1");

    fake.Expect("\x03", "END\r");
    testsupport::Click(NamedButton(dialog, "stop"));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "perform")->isVisible(); }));
    EXPECT_TRUE(incremental->isEnabled());
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!ORIGIN 0,2|\x03");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(Origin, AllAxesOfTheSelectedRobotThenOneAxis) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ExpectOriginDialog(fake);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    QWidget* dialog = op::OpenDialog(window, cmd::kOrigin, QStringLiteral("originDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "perform0")->isEnabled(); }));
    EXPECT_EQ(dialog->windowTitle(), "Origin (Robot1)");

    // All axes, both motor types.
    qsizetype before = fake.lines().size();
    fake.Expect({.expect = "@!ORIGIN 1,0", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    op::Polled(fake, "@?ORIGIN 1,0", "1 1,1,1,1,,\rOK\r");
    testsupport::Click(NamedButton(dialog, "perform0"));
    ASSERT_TRUE(op::WaitForLine(fake, "@!ORIGIN 1,0", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "perform0")->isVisible() &&
               NamedButton(dialog, "perform0")->isEnabled() && Lamps(dialog, "status") == "1111";
    })) << Lamps(dialog, "status");
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!ORIGIN 1,0");

    // Axis 2 alone returns to its origin (found by its sensor).
    before = fake.lines().size();
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "perform2")->isEnabled(); }));
    fake.Expect({.expect = "@!ORGRTN[1] 2", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    testsupport::Click(NamedButton(dialog, "perform2"));
    ASSERT_TRUE(op::WaitForLine(fake, "@!ORGRTN[1] 2", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "perform2")->isVisible() &&
               NamedButton(dialog, "perform2")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!ORGRTN[1] 2");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The controller refuses to tell the origin state: every Perform is
// greyed, and so are the position adjust arrows of axis 1 (a mark-method
// axis), whose click would otherwise move an axis the dialog knows nothing
// of. Once the state comes, Perform and the arrows of axis 1 come with it.
TEST(Origin, WhileTheOriginStateIsUnknownTheAdjustArrowsAreGreyed) {
    Journey journey;
    FakeController& fake = AddLine1(journey);
    ExpectOriginDialog(fake);
    op::Polled(fake, "@?ORIGIN 1,0", "NG=5.36\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    journey.Boxes().Answer(QStringLiteral("5.36"), QMessageBox::Ok);
    QWidget* dialog = op::OpenDialog(window, cmd::kOrigin, QStringLiteral("originDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return dialog->findChild<QLabel*>(QStringLiteral("method1"))->text() == u"Mark"; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(NamedButton(dialog, "perform0")->isEnabled());
    EXPECT_FALSE(NamedButton(dialog, "perform1")->isEnabled());
    EXPECT_FALSE(NamedButton(dialog, "minus1")->isEnabled());
    EXPECT_FALSE(NamedButton(dialog, "plus1")->isEnabled());

    // Clicked as they are, they move nothing.
    const qsizetype before = fake.lines().size();
    testsupport::Click(NamedButton(dialog, "minus1"));
    testsupport::Click(NamedButton(dialog, "plus1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "");

    // The state comes: axis 1 may be returned to its origin and adjusted.
    op::Polled(fake, "@?ORIGIN 1,0", "0 0,0,0,0,,\rOK\r");
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "perform1")->isEnabled(); }));
    EXPECT_TRUE(NamedButton(dialog, "minus1")->isEnabled());
    EXPECT_TRUE(NamedButton(dialog, "plus1")->isEnabled());
    // Axis 2 is found by its sensor: no arrows.
    EXPECT_FALSE(NamedButton(dialog, "minus2")->isEnabled());
    fake.Expect({.expect = "@!ABSADJ[1] 1, 1", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    testsupport::Click(NamedButton(dialog, "minus1"));
    ASSERT_TRUE(op::WaitForLine(fake, "@!ABSADJ[1] 1, 1", before));
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return NamedButton(dialog, "perform1")->isEnabled(); }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?", "$"})), "@!ABSADJ[1] 1, 1");
    journey.Boxes().ExpectAllUsed();
}

// Both dialogs whole in each language.
class OriginLayout : public ::testing::TestWithParam<int> {};

TEST_P(OriginLayout, BothOriginDialogsShowTheirTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = AddLine1(journey);
    ExpectOriginDialog(fake);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    QWidget* all = op::OpenDialog(window, cmd::kOriginAll, QStringLiteral("originAllDialog"));
    ASSERT_TRUE(all);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lamps(all, "robotLamp1") == "0000"; }));
    EXPECT_EQ(testsupport::LayoutFaults(all).join(u'\n').toStdString(), "");
    testsupport::CloseWindow(all);
    QWidget* one = op::OpenDialog(window, cmd::kOrigin, QStringLiteral("originDialog"));
    ASSERT_TRUE(one);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(one, "perform0")->isEnabled(); }));
    EXPECT_EQ(testsupport::LayoutFaults(one).join(u'\n').toStdString(), "");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, OriginLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
