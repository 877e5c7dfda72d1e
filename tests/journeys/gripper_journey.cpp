// The gripper's operation as the user works it: the gripper origin dialog,
// its state read, one gripper's origin return sent once and the lamp
// following the controller; the gripper point trace to a point and stopped;
// the gripper status lamps following the controller; a jog speed typed and
// set, and an inching step; the dialogs and panes whole in each language.

#include "gui/common/frame/framecommands.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/view/jog/zangripperjogformview.h"
#include "gui/zan/view/status/zangripperstatusview.h"
#include "gui/zan/widget/button/zanjogbutton.h"
#include "tests/support/journey.h"
#include "tests/support/journeylamps.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using testsupport::NamedButton;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;
namespace zcmd = gui::zan::frame::zcmd;

// Gripper 1 on the option board of slot 1.
void ExpectGripper(FakeController& fake) {
    fake.Expect("@!READ GBD", "C1O2\r\rEND\r");
    fake.Expect("@!READ GRP", "G1=1\r\rEND\r");
}

FakeController& AddLine1(Journey& journey) {
    FakeController& fake = journey.AddEthernetController("Line1", {}, ExpectGripper);
    op::ExpectWindowPolling(fake);
    fake.Expect({.expect = "@?GMSPEED", .reply = "50\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?GIDIST", .reply = "100\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?GWHERE", .reply = "0\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?GWHRXY", .reply = "0.000\rOK\r", .repeat = true});
    // Gripper 1 has not returned to its origin yet.
    fake.Expect({.expect = "@?GORIGIN", .reply = "0,0,,,\rOK\r", .repeat = true});
    fake.Expect("@!READ /GORGORD/", "/GORGORD/\rG=1\rEND\r");
    // Gripper 1 reports its first status flag.
    fake.Expect({.expect = "@?GSTATUS(1)", .reply = "00000001\rOK\r", .repeat = true});
    return fake;
}

// The window's view of a kind, once it shows.
template <typename View>
View* ShownView(op::CZanTargetFrame* window) {
    View* view = nullptr;
    testsupport::WaitUntil([&] {
        view = window->findChild<View*>();
        return view && view->isVisible();
    });
    return view && view->isVisible() ? view : nullptr;
}

// The origin dialog of the grippers, from the Operation menu, where the
// window puts the gripper items as the menu opens; once it has read the
// state and gripper 1's button can be clicked.
QWidget* OpenGripperOrigin(op::CZanTargetFrame* window) {
    if (!op::ChooseAddedCommand(window, zcmd::kGripperOrigin, cmd::kServo))
        return nullptr;
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("gripperOriginDialog"));
    if (dialog &&
        !testsupport::WaitUntil([&] { return NamedButton(dialog, "perform1")->isEnabled(); })) {
        ADD_FAILURE() << "perform1 stays disabled";
        return nullptr;
    }
    return dialog;
}

// A row's lamp, as painted.
bool Lit(const QWidget* dialog, int row) {
    return testsupport::PaintedLit(
        testsupport::FindWidget(dialog, QStringLiteral("lamp%1").arg(row)));
}

// A status lamp of the gripper status pane, as painted.
bool Lit(gui::zan::view::CZanGripperStatusView* view, int gripper, int row) {
    return testsupport::PaintedLit(
        testsupport::FindWidget(view, QStringLiteral("gripper%1Lamp%2").arg(gripper).arg(row)));
}

TEST(GripperOrigin, OneGrippersOriginReturnIsSentOnceAndItsLampFollows) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    QWidget* dialog = OpenGripperOrigin(window);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Lit(dialog, 1));
    EXPECT_FALSE(NamedButton(dialog, "perform2")->isEnabled()) << "no gripper 2";

    const qsizetype before = fake.lines().size();
    fake.Expect({.expect = "@!GORIGIN (1)", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    op::Polled(fake, "@?GORIGIN", "1,1,,,\rOK\r");
    testsupport::Click(NamedButton(dialog, "perform1"));
    ASSERT_TRUE(op::WaitForLine(fake, "@!GORIGIN (1)", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Lit(dialog, 1) && NamedButton(dialog, "perform1")->isVisible() &&
               NamedButton(dialog, "perform1")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!GORIGIN (1)");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

// The gripper point trace dialog, which tells first that the gripper moves
// at the automatic speed; the points it reads hold P12.
QWidget* OpenGripperTrace(
    Journey& journey, op::CZanTargetFrame* window, FakeController& fake,
    const QString& speedText = QStringLiteral("The gripper moves at speed of")) {
    fake.Expect("@!READ /GRPRBT/", "/GRPRBT/\rG=1,0,0,0\rEND\r");
    fake.Expect({.expect = "@!READ PNT",
                 .reply = "BEGIN\rP12=100.000 50.000 10.000 0.000 0.000 0.000 0 0 0\r\rEND\r",
                 .repeat = true});
    journey.Boxes().Answer(speedText, QMessageBox::Ok);
    if (!op::ChooseAddedCommand(window, zcmd::kGripperTrace, cmd::kServo))
        return nullptr;
    QWidget* dialog = testsupport::WaitForWindow(QStringLiteral("gripperTraceDialog"));
    if (!dialog || !journey.Boxes().WaitAllAnswered())
        return nullptr;
    return dialog;
}

TEST(GripperTrace, ATraceToAPointIsSentOnceAndStopEndsIt) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    QWidget* dialog = OpenGripperTrace(journey, window, fake);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(dialog, "trace")->isEnabled(); }));

    // A trace that ends by itself.
    qsizetype before = fake.lines().size();
    fake.Expect({.expect = "@!GDRIVE (1,P12)", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    testsupport::Click(NamedButton(dialog, "trace"));
    ASSERT_TRUE(op::WaitForLine(fake, "@!GDRIVE (1,P12)", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "trace")->isVisible() &&
               NamedButton(dialog, "trace")->isEnabled();
    }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!GDRIVE (1,P12)");

    // One stopped while it moves: the controller ends it with its stop code.
    before = fake.lines().size();
    fake.Expect("@!GDRIVE (1,P12)", "RUN\r");
    testsupport::Click(NamedButton(dialog, "trace"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return NamedButton(dialog, "stop")->isVisible(); }));
    fake.Expect("\x03", "!NG=3.1\r");
    journey.Boxes().Answer(QStringLiteral("3.1"), QMessageBox::Ok);
    testsupport::Click(NamedButton(dialog, "stop"));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return NamedButton(dialog, "trace")->isVisible() &&
               NamedButton(dialog, "trace")->isEnabled();
    }));
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!GDRIVE (1,P12)|\x03");
}

// The gripper status pane from the menu holding the current position;
// its view once shown.
gui::zan::view::CZanGripperStatusView* OpenGripperStatus(op::CZanTargetFrame* window) {
    if (!op::ChooseAddedCommand(window, zcmd::kGripperStatus, cmd::kCurrentPosition))
        return nullptr;
    return ShownView<gui::zan::view::CZanGripperStatusView>(window);
}

TEST(GripperStatus, TheLampsOfGripperOneFollowTheController) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    auto* view = OpenGripperStatus(window);
    ASSERT_TRUE(view);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lit(view, 1, 0); }));
    EXPECT_FALSE(Lit(view, 1, 7));

    op::Polled(fake, "@?GSTATUS(1)", "10000000\rOK\r");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lit(view, 1, 7) && !Lit(view, 1, 0); }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, 0, {"@?", "$"})).find("@!G"), std::string::npos)
        << "the pane only reads";
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

using gui::zan::view::CZanGripperJogFormView;

// The gripper jog pane shows with the controller window.
CZanGripperJogFormView* GripperJogView(op::CZanTargetFrame* window) {
    return ShownView<CZanGripperJogFormView>(window);
}

TEST(GripperJog, ASpeedTypedAndSetIsSentAndAButtonInchesTheGripper) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    CZanGripperJogFormView* view = GripperJogView(window);
    ASSERT_TRUE(view);
    auto* speed = view->findChild<QComboBox*>(QString::number(CZanGripperJogFormView::kSpeedId));
    ASSERT_TRUE(speed && speed->lineEdit());
    ASSERT_TRUE(testsupport::WaitUntil([&] { return speed->currentText() == "50"; }));

    // 30 typed over the speed, then Set.
    qsizetype before = fake.lines().size();
    testsupport::Click(speed->lineEdit());
    testsupport::Key(Qt::Key_A, Qt::ControlModifier);
    testsupport::Type(QStringLiteral("30"));
    fake.Expect("@GMSPEED 30", "OK\r");
    op::Polled(fake, "@?GMSPEED", "30\rOK\r");
    testsupport::Click(
        view->findChild<QWidget*>(QString::number(CZanGripperJogFormView::kSetSpeedId)));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return view->AppliedSpeed() == 30; }))
        << op::Joined(op::CommandsSince(fake, before, {"@?"}));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@GMSPEED 30");
    EXPECT_EQ(speed->currentText(), "30");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});

    // G1+ pressed and released: one inching step.
    before = fake.lines().size();
    using gui::zan::widget::button::CZanGripperJogButton;
    using gui::zan::widget::button::GripperJogProtocol;
    auto* plus = view->findChild<CZanGripperJogButton*>(
        QString::number(CZanGripperJogFormView::kFirstButtonId + 1));
    ASSERT_TRUE(plus && plus->isEnabled());
    fake.Expect({.expect = "@!GINCH 1+", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    testsupport::Click(plus);
    ASSERT_TRUE(op::WaitForLine(fake, "@!GINCH 1+", before));
    // The step ends before the journey does: a program closed while the
    // gripper moves is told that the link went.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return plus->GetState() == GripperJogProtocol::kStepEnded; }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!GINCH 1+");
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

class GripperLayout : public ::testing::TestWithParam<int> {};

TEST_P(GripperLayout, TheGripperDialogsAndPanesShowTheirTextsWhole) {
    op::Line1 line(GetParam(), AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    QWidget* dialog = OpenGripperOrigin(window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(testsupport::FaultsOf(dialog), "");
    testsupport::CloseWindow(dialog);
    ASSERT_TRUE(
        testsupport::WaitUntil([] { return !testsupport::FindWindow("gripperOriginDialog"); }));
    // The speed notice in the language shown.
    QWidget* trace = OpenGripperTrace(journey, window, fake, QString());
    ASSERT_TRUE(trace);
    EXPECT_EQ(testsupport::FaultsOf(trace), "");
    testsupport::CloseWindow(trace);
    auto* status = OpenGripperStatus(window);
    ASSERT_TRUE(status);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Lit(status, 1, 0); }));
    EXPECT_EQ(testsupport::FaultsOf(op::DockOf(status)), "");
    CZanGripperJogFormView* jog = GripperJogView(window);
    ASSERT_TRUE(jog);
    EXPECT_EQ(testsupport::FaultsOf(op::DockOf(jog)), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, GripperLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
