// The origin search of all robots over the recording fake document, and
// against the fake controller over a pseudo-terminal.

#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/origin/originwidgets.h"
#include "gui/zan/dlg/origin/zanoriginalldlg.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

using common::widget::CCircleLEDStatic;
using testsupport::FakeDocument;

// Id of the command that starts an origin search. Its recorded arguments carry robot and motor.
constexpr std::uint32_t kOrigin = 0x2001;

// Reads back a string that the dialog set on the document's cyclic option of the given kind. The
// key is prefixed, so "ORIGIN_ROBOT_ON" looks up CORE_ZAN_CYCLIC_OPT_ORIGIN_ROBOT_ON.
QString Option(core::IFTargetDoc& document, int kind, const char* key) {
    QString value;
    document.GetCyclicOption(kind)->GetString(
        QLatin1String("CORE_ZAN_CYCLIC_OPT_") + QLatin1String(key), value);
    return value;
}

// "g" grey lit, "G" green lit, "d" green dim.
QChar Lamp(QWidget& dialog, const QString& name) {
    const auto* lamp = dialog.findChild<CCircleLEDStatic*>(name);
    // The lit colour decides whether the lamp is grey. For a green lamp, the shown colour tells
    // lit from dim.
    if (lamp->LitColor() == kLampGrey)
        return u'g';
    return lamp->ShownColor() == kLampGreen ? u'G' : u'd';
}

// The fake document records every command, and window is the frame whose close button the dialog
// locks. ui collects message boxes and texts. axes and grippers are read through lambdas each time
// the dialog asks, so a test can set them before Open.
class OriginAll : public ::testing::Test {
protected:
    // dialog is a QPointer, so once the dialog has already been deleted, data() is null and this
    // delete does nothing.
    ~OriginAll() override { delete dialog.data(); }
    void Open() {
        // Both lambdas capture this, so the dialog sees the fixture's current values. Gripper
        // numbers start at 1, hence the g - 1 index into grippers.
        dialog = new CZanOriginAllDlg({.document = document,
                                       .window = &window,
                                       .axisCountText = [this] { return axes; },
                                       .hasGripper = [this](int g) { return grippers[g - 1]; }},
                                      &window);
    }
    // Collects one letter per axis from the lamps named robotLamp<robot><axis>; for example, robot
    // 1 axis 3 is robotLamp13.
    QString Robot(int robot) {
        QString shown;
        for (int axis = 1; axis <= 6; ++axis)
            shown += Lamp(*dialog, QStringLiteral("robotLamp%1%2").arg(robot).arg(axis));
        return shown;
    }
    QCheckBox* Box(const char* name) { return dialog->findChild<QCheckBox*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) {
        return dialog->findChild<QPushButton*>(QLatin1String(name));
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    common::frame::CTargetFrame window{document};
    testgui::ScopedUiServices ui;
    QString axes = QStringLiteral("R1A1,2,3,4\r");
    // All false, so the gripper column stays hidden unless a test sets an entry before calling
    // Open.
    bool grippers[4] = {};
    QPointer<CZanOriginAllDlg> dialog;
};

TEST_F(OriginAll, PerformSendsTheMotorTypeOfTheBoxes) {
    Open();
    struct Case {
        bool absolute, incremental, incomplete;
        const char* motor;  // null: nothing sent
    };
    // Traced through the cases: absolute alone sends "2", incremental alone sends "1" and both
    // send "0". Incomplete sends "9" whatever the other boxes say. With nothing checked, no
    // command is sent and a message asks for the motor type.
    const Case cases[] = {{true, false, false, "2"}, {true, true, false, "0"},
                          {false, true, false, "1"}, {true, true, true, "9"},
                          {false, false, true, "9"}, {false, false, false, nullptr}};
    for (const Case& c : cases) {
        document->ClearRecords();
        ui->Clear();
        // Incomplete is set first because checking it disables the absolute box. setChecked still
        // works on a disabled box, and the line after it checks the enabled state.
        Box("incomplete")->setChecked(c.incomplete);
        Box("absolute")->setChecked(c.absolute);
        Box("incremental")->setChecked(c.incremental);
        EXPECT_EQ(Box("absolute")->isEnabled(), !c.incomplete);
        Button("perform")->click();
        const auto sent = document->CommandsWithId(kOrigin);
        if (!c.motor) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(ui->Texts(),
                      std::vector<QString>{QStringLiteral(
                          "Motor type is not selected. Please select the motor type.")});
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.motor;
        // The all-robots dialog sends robot "0", whereas the one-robot dialog sends its own
        // number.
        EXPECT_EQ(sent[0].arguments.at(QStringLiteral("robot")), u"0");
        EXPECT_EQ(sent[0].arguments.at(QStringLiteral("motor")), QLatin1String(c.motor));
        // Ends the search so the next case starts with the dialog idle and Perform shown.
        document->EndMotion();
    }
}

TEST_F(OriginAll, OnlyPresentRobotsAreSubscribedAndShown) {
    Open();
    // The axis text "R1A1,2,3,4\r" names only robot 1, so the mask is 1 and exactly one kind-6
    // subscriber exists, with ORIGIN_ROBOT_ON set to "1".
    EXPECT_EQ(dialog->RobotMask(), 1);
    EXPECT_EQ(document->Subscribers(6), 1);
    EXPECT_EQ(Option(*document, 6, "ORIGIN_ROBOT_ON"), u"1");
    // Before any stored state, robot 1 shows six dim green lamps and the absent robot 2 shows six
    // grey ones.
    EXPECT_EQ(Robot(1), u"dddddd");
    EXPECT_EQ(Robot(2), u"gggggg");
    EXPECT_TRUE(dialog->findChild<QGroupBox*>(QStringLiteral("gripperGroup"))->isHidden());
    EXPECT_EQ(document->Subscribers(27), 0);

    core::CQueryOrigins origins;
    // Traced for robot 1: "0 1,0,1,,," gives axis 1 done (G), axis 2 not done (d), axis 3 done
    // (G), and the empty fields of axes 4 to 6 grey.
    origins.Add({1, QStringLiteral("0 1,0,1,,,")});
    origins.Add({2, QStringLiteral("1 1,1,1,1,1,1")});
    document->DataManager()->SetQueryOrigins(origins);
    dialog->UpdateLamps();
    EXPECT_EQ(Robot(1), u"GdGggg");
    EXPECT_EQ(Robot(2), u"gggggg");  // robot 2 is not there: never read
    // A text of one character is ignored.
    origins.Add({1, QStringLiteral("1")});
    document->DataManager()->SetQueryOrigins(origins);
    dialog->UpdateLamps();
    EXPECT_EQ(Robot(1), u"GdGggg");

    dialog->close();
    // Closing ends in a deferred delete. Flushing the DeferredDelete events runs the dialog's
    // teardown here, which drops the kind-6 subscription and sets ORIGIN_ROBOT_OFF.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(document->Subscribers(6), 0);
    EXPECT_EQ(Option(*document, 6, "ORIGIN_ROBOT_OFF"), u"1");
}

TEST_F(OriginAll, GrippersGetTheirColumn) {
    // Grippers 1 and 3 are present, so the gripper group shows and one kind-27 subscriber appears.
    grippers[0] = grippers[2] = true;
    Open();
    EXPECT_FALSE(dialog->findChild<QGroupBox*>(QStringLiteral("gripperGroup"))->isHidden());
    EXPECT_EQ(document->Subscribers(27), 1);
    EXPECT_EQ(Lamp(*dialog, QStringLiteral("gripperLamp1")), u'd');
    EXPECT_EQ(Lamp(*dialog, QStringLiteral("gripperLamp2")), u'g');
    core::CQueryGOrigins origins;
    // In "0 1,,0,", the field "1" lights gripper 1 green and the field "0" leaves gripper 3 dim,
    // while gripper 2, which is absent, stays grey.
    origins.Add({0, QStringLiteral("0 1,,0,")});
    document->DataManager()->SetQueryGOrigins(origins);
    dialog->UpdateLamps();
    EXPECT_EQ(Lamp(*dialog, QStringLiteral("gripperLamp1")), u'G');
    EXPECT_EQ(Lamp(*dialog, QStringLiteral("gripperLamp3")), u'd');
}

TEST_F(OriginAll, RunningSearchLocksUntilItsEndAndConnectionLossDisablesPerform) {
    Open();
    // A running search hides Perform, shows Stop, locks the incomplete box and the frame's close
    // button, and a close event sent to the dialog is refused.
    Button("perform")->click();
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_TRUE(Button("perform")->isHidden());
    EXPECT_FALSE(Button("stop")->isHidden());
    EXPECT_FALSE(Box("incomplete")->isEnabled());
    EXPECT_FALSE(window.IsCloseEnabled());
    QCloseEvent close;
    QApplication::sendEvent(dialog, &close);
    EXPECT_FALSE(close.isAccepted());
    // A refusal at the end shows one message box and unlocks everything.
    document->EndMotion(rc::MakeRefusal(12, 1));
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_TRUE(Box("incomplete")->isEnabled());

    // An end inside the start leaves it idle.
    document->Script(kOrigin, {.endMotion = true});
    Button("perform")->click();
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_FALSE(Button("perform")->isHidden());
    EXPECT_TRUE(window.IsCloseEnabled());

    // A connection loss during a search leaves close enabled and Perform shown but disabled, drops
    // the subscription and greys every lamp. Rereading the configuration brings back both Perform
    // and the subscription.
    Button("perform")->click();
    platform::SendMessage(dialog, common::frame::msg::kConnectionLost);
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_FALSE(Button("perform")->isHidden());
    EXPECT_FALSE(Button("perform")->isEnabled());
    EXPECT_EQ(document->Subscribers(6), 0);
    EXPECT_EQ(Robot(1), u"gggggg");
    platform::SendMessage(dialog, common::frame::msg::kConfigurationReread);
    EXPECT_TRUE(Button("perform")->isEnabled());
    EXPECT_EQ(document->Subscribers(6), 1);
}

TEST(OriginAllEndToEnd, StopWhileRunningThenEndReturnsToIdle) {
    testsupport::FakeController fake;
    // The document talks to FakeController over a pseudo-terminal, so the lines the dialog writes
    // can be checked as bytes.
    auto document = testsupport::ConnectZanOverPty(fake);
    ASSERT_TRUE(document);
    testgui::ScopedUiServices ui;
    common::frame::CTargetFrame window(document);
    document->SetCyclicPause(true);
    {
        QPointer<CZanOriginAllDlg> dialog =
            new CZanOriginAllDlg({.document = document,
                                  .window = &window,
                                  .axisCountText = [] { return QStringLiteral("R1A1,2\r"); },
                                  .hasGripper = [](int) { return false; }},
                                 &window);
        // The default boxes with incremental cleared give motor 2, so the line expected is robot
        // 0, motor 2.
        dialog->findChild<QCheckBox*>(QStringLiteral("incremental"))->setChecked(false);
        // The fake answers RUN to the origin line and END to the stop byte. That END is what ends
        // the run.
        fake.Expect("@!ORIGIN 0,2", "RUN\r");
        fake.Expect({.expect = "\x03", .reply = "END\r"});
        dialog->findChild<QPushButton*>(QStringLiteral("perform"))->click();
        EXPECT_TRUE(dialog->IsRunning());
        EXPECT_FALSE(window.IsCloseEnabled());
        dialog->findChild<QPushButton*>(QStringLiteral("stop"))->click();
        // The END arrives over the terminal after the click returns, so the test polls until the
        // dialog goes idle.
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !dialog->IsRunning(); }));
        EXPECT_TRUE(window.IsCloseEnabled());
        EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("perform"))->isHidden());
        // An END after a stop shows no message.
        EXPECT_TRUE(ui->Boxes().empty());
        const QList<QByteArray> lines = fake.lines();
        EXPECT_TRUE(lines.contains("@!ORIGIN 0,2"));
        EXPECT_TRUE(lines.contains("\x03"));
        // The dialog is deleted inside the block, while the document is still connected, before
        // Disconnect.
        delete dialog.data();
    }
    document->Disconnect();
}

}  // namespace
}  // namespace gui::zan::dlg
