// The servo dialog over the recording fake document: the state read when it
// opens, motor power only on Yes, the brake question, the hold-off after an
// axis command, motion ends (also inside the executing call), the close
// lock, the gripper column and the robot change.

#include "gui/common/dlg/servodialog.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/widget/circleledstatic.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

namespace gui::common::dlg {
namespace {

using testsupport::FakeDocument;

constexpr std::uint32_t kQueryMotor = 0x10;
constexpr std::uint32_t kQueryServo = 0x11;
constexpr std::uint32_t kQueryGripperServo = 0x2C;
constexpr std::uint32_t kMotor = 0x2000;
constexpr std::uint32_t kServo = 0x2006;
constexpr std::uint32_t kGripperServo = 0x2017;

class ServoDialog : public ::testing::Test {
protected:
    // Clears questions silenced by an earlier test, so every test starts with each question asked.
    // It then gives the three state queries default replies. The servo reply "1 1,0,2,,," yields
    // axes 1 to 3 in states 1, 0 and 2, which show as on, off and free, and three empty fields for
    // absent axes 4 to 6.
    ServoDialog() {
        ResetSilencedQuestions();
        document->SetDefault(kQueryMotor, {.reply = QStringLiteral("1")});
        document->SetDefault(kQueryServo, {.reply = QStringLiteral("1 1,0,2,,,")});
        document->SetDefault(kQueryGripperServo, {.reply = QStringLiteral("1 1,0,,")});
    }
    // Deletes through the QPointer: if the dialog was already destroyed by a deferred delete or
    // inside a test, data() is null and the delete does nothing.
    ~ServoDialog() override { delete dialog.data(); }

    // The callbacks read the fixture's robot and grippers fields on every call, so a test can
    // change them after Open and then send a message to make the dialog look again. hasGripper
    // takes a 1-based number: gripper 1 reads grippers[0].
    void Open() {
        dialog = new CServoDialog({.document = document,
                                   .window = &window,
                                   .robot = [this] { return robot; },
                                   .hasGripper = [this](int g) { return grippers[g - 1]; }},
                                  &window);
    }
    QPushButton* Button(const QString& name) const { return dialog->findChild<QPushButton*>(name); }
    // "p" pressed and disabled, "e" released and enabled, "-" disabled.
    QString Axis(int axis) const {
        // Builds one letter per button, in on, off, free order. A checked button reads p whatever
        // its enabled flag. Axis 0 is the row that acts on all axes.
        QString shown;
        for (const char* kind : {"servoOn", "servoOff", "servoFree"}) {
            const QPushButton* b = Button(QLatin1String(kind) + QString::number(axis));
            shown += b->isChecked() ? u'p' : b->isEnabled() ? u'e' : u'-';
        }
        return shown;
    }
    // Writes a servo reply for the current robot straight into the data manager's store, so
    // UpdateStatus has a state to show without any recorded command.
    void StoreServo(const QString& text) {
        core::CQueryServos servos;
        servos.Add({robot, text});
        document->DataManager()->SetQueryServos(servos);
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    // The dialog is parented to this window, and the close-lock checks ask the window through
    // IsCloseEnabled.
    frame::CTargetFrame window{document};
    // Supplies the queued message-box answers and records each box shown, which the Boxes() counts
    // rely on.
    testgui::ScopedUiServices ui;
    // Robot 2 is what the group title "Servo (Robot2)" and the robot argument "2" are checked
    // against.
    int robot = 2;
    // All false at start, so the gripper group is hidden and gripper subscription 26 has no
    // subscriber until a test sets entries.
    bool grippers[4] = {};
    // A QPointer, so a test can see that the dialog was deleted.
    QPointer<CServoDialog> dialog;
};

TEST_F(ServoDialog, OpeningReadsTheStateAndSubscribes) {
    Open();
    const auto commands = document->Commands();
    // Exactly two queries, motor then servo; there is no gripper query, because every grippers
    // entry is false.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, kQueryMotor);
    EXPECT_EQ(commands[1].id, kQueryServo);
    EXPECT_EQ(commands[1].arguments.at(QStringLiteral("robot")), u"2");
    EXPECT_TRUE(
        dialog->findChild<widget::CCircleLEDStatic*>(QStringLiteral("motorLamp"))->ShownColor() ==
        QColor(0, 255, 0));
    EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("servoGroup"))->title(),
              u"Servo (Robot2)");
    EXPECT_EQ(Axis(1), u"pee");
    EXPECT_EQ(Axis(2), u"epe");
    EXPECT_EQ(Axis(3), u"eep");
    for (int axis = 4; axis <= 6; ++axis)
        EXPECT_EQ(Axis(axis), u"---");
    // The all-axes row stays enabled with nothing pressed, even though axes 4 to 6 are absent.
    EXPECT_EQ(Axis(0), u"eee");
    EXPECT_TRUE(Button(QStringLiteral("motorOn"))->isEnabled());
    // Opening subscribes once each to 8 and 5; 26 only gets a subscriber once a gripper is
    // configured.
    EXPECT_EQ(document->Subscribers(8), 1);
    EXPECT_EQ(document->Subscribers(5), 1);
    EXPECT_EQ(document->Subscribers(26), 0);
    // The servo subscription carries the robot number as a cyclic option, here "2" from the
    // fixture's robot.
    QString option;
    document->GetCyclicOption(8)->GetString(QStringLiteral("CORE_ZAN_CYCLIC_OPT_SERVO_ROBOT"),
                                            option);
    EXPECT_EQ(option, u"2");
    EXPECT_TRUE(dialog->GripperGroup()->isHidden());

    // A reply without a blank: every axis absent, the all-axes buttons stay.
    dialog->ApplyServoReply(QStringLiteral("1,0,2"));
    EXPECT_EQ(Axis(1), u"---");
    EXPECT_EQ(Axis(0), u"eee");

    // Flushes the deferred delete that close() leads to, then checks that the dialog is gone and
    // both subscriptions are released.
    dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(document->Subscribers(8), 0);
    EXPECT_EQ(document->Subscribers(5), 0);
}

// The lamp shows a motor power the dialog read, green lit or dark; without
// one (a failed or refused query, a reply of no state, the link lost, no
// controller to ask) it shows grey, neither on nor off.
TEST_F(ServoDialog, TheLampShowsOnlyAMotorPowerItRead) {
    const QColor lit(0, 255, 0);
    const QColor dark(0, 127, 0);
    const QColor unknown(220, 220, 220);
    // Looks the lamp up on each call, because dialog points at a new object after each Open.
    const auto lamp = [this] {
        return dialog->findChild<widget::CCircleLEDStatic*>(QStringLiteral("motorLamp"))
            ->ShownColor();
    };
    // Each case scripts the next motor query. Replies "1" and "2" both show lit and "0" shows
    // dark. A refusal text, an empty reply or a non-OK result shows grey.
    const struct {
        const char* name;
        rc::Result result;
        const char* reply;
        QColor shown;
    } cases[] = {{"on", rc::kOk, "1", lit},          {"power", rc::kOk, "2", lit},
                 {"off", rc::kOk, "0", dark},        {"refused", rc::kOk, "NG=12.600", unknown},
                 {"no state", rc::kOk, "", unknown}, {"failed", rc::kTimeout, "1", unknown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document->Script(kQueryMotor, {.result = c.result, .reply = QLatin1String(c.reply)});
        Open();
        EXPECT_EQ(lamp(), c.shown);
        // The dialog is deleted before the next case's Open replaces the pointer.
        delete dialog.data();
    }

    Open();
    ASSERT_EQ(lamp(), lit);
    // A lit lamp turns grey when the connection is lost.
    platform::SendMessage(dialog, frame::msg::kConnectionLost);
    EXPECT_EQ(lamp(), unknown);
    delete dialog.data();

    // A dialog built with empty arguments has no document to ask. It shows grey, and the unchanged
    // command count proves it sent nothing.
    const std::size_t sent = document->Commands().size();
    dialog = new CServoDialog({}, &window);
    EXPECT_EQ(lamp(), unknown);
    EXPECT_EQ(document->Commands().size(), sent);
}

TEST_F(ServoDialog, ADialogDeletedDuringItsOpeningQueryIsLeftAlone) {
    // The controller window closing while the dialog opens deletes it in
    // the middle of the motor query, whatever the query's result.
    for (const rc::Result result : {rc::kOk, rc::Result(0x9000000E)}) {
        document->Script(kQueryMotor, {.result = result,
                                       .reply = QStringLiteral("1"),
                                       .action = [this](core::IFCommand&, core::IFDataManager&) {
                                           // The scripted action runs inside the query call and
                                           // deletes the dialog that is still being constructed.
                                           delete window.findChild<CServoDialog*>();
                                       }});
        // The returned pointer is dropped on purpose. Afterwards no CServoDialog child may remain
        // and no subscription may be left behind.
        new CServoDialog({.document = document, .window = &window, .robot = {}, .hasGripper = {}},
                         &window);
        EXPECT_EQ(window.findChild<CServoDialog*>(), nullptr);
        EXPECT_EQ(document->Subscribers(8), 0);
        EXPECT_EQ(document->Subscribers(5), 0);
    }
}

TEST_F(ServoDialog, MotorPowerRunsOnlyOnYesAndASilencedYesAtOnce) {
    Open();
    // The second argument ticks the box. A No, even with the box ticked, silences nothing: the
    // next click asks again and takes the queued Yes.
    ui->QueueAnswer(QMessageBox::No, true);
    Button(QStringLiteral("motorOn"))->click();
    EXPECT_TRUE(document->CommandsWithId(kMotor).empty());

    ui->QueueAnswer(QMessageBox::Yes, true);
    Button(QStringLiteral("motorOn"))->click();
    ASSERT_EQ(document->CommandsWithId(kMotor).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(kMotor)[0].arguments.at(QStringLiteral("type")), u"ON");
    // While ON runs, the dialog is busy, the window's close is disabled and a close event sent to
    // the dialog is left unaccepted.
    EXPECT_TRUE(dialog->IsBusy());
    EXPECT_FALSE(window.IsCloseEnabled());
    QCloseEvent close;
    QApplication::sendEvent(dialog, &close);
    EXPECT_FALSE(close.isAccepted());
    // EndMotion must find the ON motion to end. Ending it clears both the busy state and the close
    // lock.
    ASSERT_TRUE(document->EndMotion());
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(window.IsCloseEnabled());

    // The silenced Yes makes the third click send ON with no new box, so the box count stays the
    // same.
    const std::size_t boxes = ui->Boxes().size();
    Button(QStringLiteral("motorOn"))->click();
    EXPECT_EQ(ui->Boxes().size(), boxes);
    EXPECT_EQ(document->CommandsWithId(kMotor).size(), 2u);
    document->EndMotion();

    // OFF asks its own question; PWR asks none.
    ui->QueueAnswer(QMessageBox::No);
    Button(QStringLiteral("motorOff"))->click();
    EXPECT_EQ(document->CommandsWithId(kMotor).size(), 2u);
    Button(QStringLiteral("motorPower"))->click();
    EXPECT_EQ(document->CommandsWithId(kMotor).back().arguments.at(QStringLiteral("type")), u"PWR");
}

TEST_F(ServoDialog, FreeCancelledSendsNothingAndUnlocks) {
    Open();
    // Drops the opening queries, so the counts below cover only the click.
    document->ClearRecords();
    ui->QueueAnswer(QMessageBox::Cancel);
    Button(QStringLiteral("servoFree1"))->click();
    EXPECT_TRUE(document->CommandsWithId(kServo).empty());
    // A Cancel still causes one servo re-read while sending no servo command, and it leaves the
    // dialog idle, ready and unlocked.
    EXPECT_EQ(document->CommandsWithId(kQueryServo).size(), 1u);
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(dialog->IsReady());
    EXPECT_TRUE(window.IsCloseEnabled());
}

TEST_F(ServoDialog, AnAxisCommandShowsItsStateAndHoldsOffTheCycleForFiveTicks) {
    Open();
    Button(QStringLiteral("servoOff1"))->click();
    const auto sent = document->CommandsWithId(kServo);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("axis")), u"1");
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("type")), u"OFF");
    // Right after OFF is sent, axis 1 shows off pressed and on and free disabled until the motion
    // ends.
    EXPECT_EQ(Axis(1), u"-p-");
    // The old state comes back from the re-read; the store then says OFF.
    document->EndMotion();
    StoreServo(QStringLiteral("1 0,0,2,,,"));
    // Ticks 1 to 5 after the end keep the re-read state "pee", although the store says OFF. The
    // sixth tick shows the stored "epe".
    for (int tick = 0; tick < 5; ++tick) {
        dialog->UpdateStatus();
        EXPECT_EQ(Axis(1), u"pee") << tick;
    }
    dialog->UpdateStatus();
    EXPECT_EQ(Axis(1), u"epe");
}

TEST_F(ServoDialog, AMotionEndInsideTheCommandLeavesTheDialogIdle) {
    Open();
    // The command ends its own motion inside the executing call with a refused result, so the end
    // arrives before click() returns.
    document->Script(kServo, {.endMotion = true, .motionResult = rc::MakeRefusal(3, 2)});
    Button(QStringLiteral("servoOn0"))->click();
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(dialog->IsReady());
    // A motion refused this way leaves no hold-off counting.
    EXPECT_EQ(dialog->HoldOff(), 0);
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_EQ(ui->Boxes().size(), 1u);  // the refusal
    EXPECT_TRUE(Button(QStringLiteral("motorOn"))->isEnabled());

    // A timeout on the call itself shows a second box and also leaves nothing locked.
    document->Script(kServo, {.result = rc::kTimeout});
    Button(QStringLiteral("servoOn0"))->click();
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_EQ(ui->Boxes().size(), 2u);
}

TEST_F(ServoDialog, GripperColumnFollowsTheConfiguration) {
    Open();
    EXPECT_TRUE(dialog->GripperGroup()->isHidden());
    grippers[0] = grippers[1] = true;
    // After grippers 1 and 2 are set, the reload message makes the dialog ask hasGripper again,
    // show the column and subscribe to 26.
    platform::SendMessage(dialog, frame::msg::kConfigurationReloaded);
    EXPECT_FALSE(dialog->GripperGroup()->isHidden());
    EXPECT_EQ(document->Subscribers(26), 1);
    // Uses the default gripper reply "1 1,0,,": gripper 1 on, gripper 2 off, gripper 3 empty and
    // disabled, and the all-grippers row enabled.
    dialog->RefreshServoState();
    EXPECT_TRUE(Button(QStringLiteral("gripperOn1"))->isChecked());
    EXPECT_TRUE(Button(QStringLiteral("gripperOff2"))->isChecked());
    EXPECT_FALSE(Button(QStringLiteral("gripperOn3"))->isEnabled());
    EXPECT_TRUE(Button(QStringLiteral("gripperOn0"))->isEnabled());
    // An all-empty gripper reply disables every gripper button, the all row included, unlike the
    // axes, where row 0 stayed enabled.
    dialog->ApplyGripperServoReply(QStringLiteral("1 ,,,"));
    EXPECT_FALSE(Button(QStringLiteral("gripperOn0"))->isEnabled());
    EXPECT_FALSE(Button(QStringLiteral("gripperOff1"))->isEnabled());

    // Re-enabled by hand so the click goes through; the command carries 2 in grpno.
    Button(QStringLiteral("gripperOff2"))->setEnabled(true);
    Button(QStringLiteral("gripperOff2"))->click();
    const auto sent = document->CommandsWithId(kGripperServo);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("grpno")), u"2");
    document->EndMotion();

    // Clearing both grippers and reloading hides the column and drops the 26 subscription.
    grippers[0] = grippers[1] = false;
    platform::SendMessage(dialog, frame::msg::kConfigurationReloaded);
    EXPECT_TRUE(dialog->GripperGroup()->isHidden());
    EXPECT_EQ(document->Subscribers(26), 0);
}

TEST_F(ServoDialog, RobotChangeResubscribesAndConnectionLossReleases) {
    Open();
    // The message's 3 is taken as the robot, and the servo subscription is re-made with option
    // "3".
    platform::SendMessage(dialog, gui::common::frame::msg::kRobotChanged, 3);
    EXPECT_EQ(dialog->Robot(), 3);
    EXPECT_EQ(document->Subscribers(8), 1);
    QString option;
    document->GetCyclicOption(8)->GetString(QStringLiteral("CORE_ZAN_CYCLIC_OPT_SERVO_ROBOT"),
                                            option);
    EXPECT_EQ(option, u"3");
    // After the change, the motor buttons wait for a fresh read; RefreshServoState just below
    // supplies one so motorPower can be clicked.
    EXPECT_FALSE(Button(QStringLiteral("motorOn"))->isEnabled());

    dialog->RefreshServoState();
    Button(QStringLiteral("motorPower"))->click();
    EXPECT_FALSE(window.IsCloseEnabled());
    // Losing the connection clears the busy state and the close lock, and disables the motor
    // buttons.
    platform::SendMessage(dialog, frame::msg::kConnectionLost);
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_FALSE(Button(QStringLiteral("motorPower"))->isEnabled());
}

TEST(ServoDialogEndToEnd, ServoOnRunsThenEndsAndTheStateIsReadAgain) {
    testsupport::FakeController fake;
    auto document = testsupport::ConnectZanOverPty(fake);
    ASSERT_TRUE(document);
    // Pauses the cyclic reads, so the controller lines after the servo command hold only the
    // dialog's own re-read.
    document->SetCyclicPause(true);
    testgui::ScopedUiServices ui;
    frame::CTargetFrame window(document);
    fake.Expect("@?MOTOR", "1\rOK\r");
    // Repeats because the servo query is asked both on open and after the motion ends.
    fake.Expect({.expect = "@?SERVO[1]", .reply = "1 0,0,,,,\rOK\r", .repeat = true});
    QPointer<CServoDialog> dialog = new CServoDialog({.document = document,
                                                      .window = &window,
                                                      .robot = [] { return 1; },
                                                      .hasGripper = [](int) { return false; }},
                                                     &window);
    auto* on = dialog->findChild<QPushButton*>(QStringLiteral("servoOn0"));
    ASSERT_TRUE(on->isEnabled());
    // RUN comes at once and END 30 ms later, so the end arrives asynchronously and WaitUntil polls
    // for the idle state.
    fake.Expect({.expect = "@!SERVO [1] ON", .reply = "RUN\r", .later = "END\r", .laterMs = 30});
    on->click();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !dialog->IsBusy(); }));
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_TRUE(ui->Boxes().empty());
    const QList<QByteArray> lines = fake.lines();
    const qsizetype servo = lines.indexOf("@!SERVO [1] ON");
    ASSERT_GE(servo, 0);
    // Exactly one line follows the ON command: the servo re-read.
    EXPECT_EQ(lines.mid(servo + 1), QList<QByteArray>{"@?SERVO[1]"});
    delete dialog.data();
    document->Disconnect();
}

}  // namespace
}  // namespace gui::common::dlg
