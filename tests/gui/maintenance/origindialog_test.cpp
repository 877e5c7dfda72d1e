// The origin dialog of one robot over the recording fake document, and the
// origin texts it reads.

#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/origin/originreplies.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;

// Ids of the commands that the tests script or count in the records.
constexpr std::uint32_t kQueryOrigin = 0x0D;
constexpr std::uint32_t kReadParameter = 0x4004;
constexpr std::uint32_t kOrigin = 0x2001;
constexpr std::uint32_t kOriginReturn = 0x2007;
constexpr std::uint32_t kAbsoluteAdjust = 0x2008;
constexpr std::uint32_t kMarkSet = 0x2009;
constexpr std::uint32_t kQueryMachineReference = 0x17;
constexpr std::uint32_t kQueryAbsoluteReset = 0x18;

TEST(OriginReplies, OrderAndMethodsOfARobot) {
    // OrderValue returns the text after "R<robot>=" up to the "\r", or a null string when the
    // robot is not listed.
    EXPECT_EQ(OrderValue(QStringLiteral("R1=654321\rR2=213456\r"), 2), u"213456");
    EXPECT_TRUE(OrderValue(QStringLiteral("R1=654321\r"), 3).isNull());
    // OriginOrder gives one order per axis from a digit string, so "213456" gives 2,1,3,4,5,6.
    // "0", "700000" and "-12" are rejected, while "17" keeps "1" and leaves the other five empty.
    const auto orders = OriginOrder(QStringLiteral("213456"));
    ASSERT_TRUE(orders);
    EXPECT_EQ(*orders, (std::array<QString, 6>{"2", "1", "3", "4", "5", "6"}));
    EXPECT_FALSE(OriginOrder(QStringLiteral("0")));
    EXPECT_FALSE(OriginOrder(QStringLiteral("700000")));
    EXPECT_FALSE(OriginOrder(QStringLiteral("-12")));
    EXPECT_EQ(*OriginOrder(QStringLiteral("17")),
              (std::array<QString, 6>{"1", "", "", "", "", ""}));

    // For robot 2, the "\r" stays in the value ("01\r"). With no "\r", robot 1's value stops at
    // the next robot ("0123").
    EXPECT_EQ(MethodValue(QStringLiteral("R1A=0123\rR2A=01\r"), 2), u"01\r");
    EXPECT_EQ(MethodValue(QStringLiteral("R1A=0123R2A=1"), 1), u"0123");
    EXPECT_TRUE(MethodValue(QStringLiteral("R1A=0"), 2).isNull());
    // Each character maps to one axis. In "01\r", '0' gives 0, '1' gives 1, and '\r' and the
    // missing axes give 9. In "2,3x7", ',' gives kMethodUnchanged, 'x' gives 0, '7' gives 9, and
    // the sixth axis gives 9.
    EXPECT_EQ(OriginMethods(QStringLiteral("01\r")), (std::array<int, 6>{0, 1, 9, 9, 9, 9}));
    EXPECT_EQ(OriginMethods(QStringLiteral("2,3x7")),
              (std::array<int, 6>{2, kMethodUnchanged, 3, 0, 9, 9}));
}

TEST(OriginReplies, StatesAndLamps) {
    // The leading digit sets allDone. Each comma field then gives one axis: "1" done, "0" not
    // done, other text unknown, and an empty or missing field absent.
    const OriginState state = ParseOriginState(QStringLiteral("1 1,0,x,,,"));
    EXPECT_TRUE(state.allDone);
    EXPECT_EQ(state.axes, (std::array<AxisOrigin, 6>{AxisOrigin::kDone, AxisOrigin::kNotDone,
                                                     AxisOrigin::kUnknown, AxisOrigin::kAbsent,
                                                     AxisOrigin::kAbsent, AxisOrigin::kAbsent}));
    EXPECT_FALSE(ParseOriginState(QStringLiteral("0 ,,,,,,")).allDone);
    // With four lamps asked of "0 1,,0": "1" gives true, the empty field gives nullopt, "0" gives
    // false, and the missing fourth gives nullopt.
    const auto lamps = OriginLamps(QStringLiteral("0 1,,0"), 4);
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(lamps[0], std::optional<bool>(true));
    EXPECT_EQ(lamps[1], std::nullopt);
    EXPECT_EQ(lamps[2], std::optional<bool>(false));
    EXPECT_EQ(lamps[3], std::nullopt);
}

class OriginDialog : public ::testing::Test {
protected:
    // Robot 1 is scripted with order "213456", methods "01", state "0 1,0,1,,,", machine reference
    // "100" and absolute reset "7". The two kReadParameter scripts answer the order read and then
    // the method read.
    OriginDialog() {
        document->SetConnected(true);
        document->SetDefault(kQueryOrigin, {.reply = QStringLiteral("0 1,0,1,,,")});
        document->Script(kReadParameter, {.reply = QStringLiteral("R1=213456\r")});
        document->Script(kReadParameter, {.reply = QStringLiteral("R1A=01\r")});
        document->SetDefault(kQueryMachineReference, {.reply = QStringLiteral("100")});
        document->SetDefault(kQueryAbsoluteReset, {.reply = QStringLiteral("7")});
    }
    ~OriginDialog() override { delete dialog.data(); }
    void Open() {
        dialog = new CZanOriginDialog(
            {.document = document, .window = &window, .robot = [this] { return robot; }}, &window);
        // Close stays locked from construction until the first tick has read everything.
        EXPECT_FALSE(window.IsCloseEnabled());
        dialog->OnTimer();
    }
    QString Text(const QString& name) { return dialog->findChild<QLabel*>(name)->text(); }
    QPushButton* Button(const QString& name) { return dialog->findChild<QPushButton*>(name); }
    QString Option(int kind, const char* key) {
        QString value;
        document->GetCyclicOption(kind)->GetString(
            QLatin1String("CORE_ZAN_CYCLIC_OPT_") + QLatin1String(key), value);
        return value;
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    common::frame::CTargetFrame window{document};
    testgui::ScopedUiServices ui;
    int robot = 1;
    QPointer<CZanOriginDialog> dialog;
};

TEST_F(OriginDialog, FirstTickReadsStateParametersAndReferences) {
    Open();
    EXPECT_TRUE(dialog->IsInitialised());
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_FALSE(document->CyclicPaused());
    // Traced: order "213456" puts "2" on axis 1 and "1" on axis 2. Methods "01" show Mark on axis
    // 1, Sensor on axis 2 and nothing on axis 3, whose method falls to 9. Only the Mark axis gets
    // an enabled minus button, and only the Sensor axis gets a sensor lamp.
    EXPECT_EQ(dialog->windowTitle(), u"Origin (Robot1)");
    EXPECT_EQ(Text(QStringLiteral("order1")), u"2");
    EXPECT_EQ(Text(QStringLiteral("order2")), u"1");
    EXPECT_EQ(Text(QStringLiteral("order3")), u"3");
    EXPECT_EQ(Text(QStringLiteral("method1")), u"Mark");
    EXPECT_EQ(Text(QStringLiteral("method2")), u"Sensor");
    EXPECT_EQ(Text(QStringLiteral("method3")), u"");
    EXPECT_TRUE(Button(QStringLiteral("minus1"))->isEnabled());
    EXPECT_FALSE(Button(QStringLiteral("minus2"))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("sensor1"))->isHidden());
    EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("sensor2"))->isHidden());
    // The single sensor axis brings one kind-7 subscriber for robot 1.
    EXPECT_EQ(document->Subscribers(7), 1);
    EXPECT_EQ(Option(7, "ORIGIN_SENSOR_ROBOT"), u"1");
    // Axis 1 (mark) reads its absolute reset position, axes 2 and 3 their
    // machine reference.
    EXPECT_EQ(document->CommandsWithId(kQueryAbsoluteReset).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(kQueryMachineReference).size(), 2u);
    EXPECT_EQ(Text(QStringLiteral("reference1")), u"7");
    EXPECT_EQ(Text(QStringLiteral("reference3")), u"100");
    // The axis options are bit masks. Axes 2 and 3 read machine references, giving 2 + 4 = 6, and
    // axis 1 reads its absolute reset, giving 1.
    EXPECT_EQ(Option(9, "MCHREF_AXIS"), u"6");
    EXPECT_EQ(Option(10, "ABSRPOS_AXIS"), u"1");
    EXPECT_EQ(Option(6, "ORIGIN_ROBOT_ON"), u"1");
    for (const char* name : {"perform0", "perform1", "perform2", "perform3"})
        EXPECT_TRUE(Button(QLatin1String(name))->isEnabled()) << name;
    // Axis 4 has an empty state field, so its Perform button stays disabled.
    EXPECT_FALSE(Button(QStringLiteral("perform4"))->isEnabled());

    // The store's references and sensors follow on later ticks.
    core::CAbsrposes absolute;
    // On the next tick, the stored absolute reset "8" for axis 1 replaces the "7" read earlier.
    core::CAbsrpos axes{.number = 1, .text = {"8", "", "", "", "", ""}};
    absolute.Add(axes);
    document->DataManager()->SetAbsrposes(absolute);
    core::CQueryOriginSensors sensors;
    // The second field of "0,1,0" is "1", so the sensor lamp of axis 2 shows red.
    sensors.Add({0, QStringLiteral("0,1,0")});
    document->DataManager()->SetQueryOriginSensors(sensors);
    dialog->OnTimer();
    EXPECT_EQ(Text(QStringLiteral("reference1")), u"8");
    EXPECT_EQ(dialog->findChild<common::widget::CCircleLEDStatic*>(QStringLiteral("sensor2"))
                  ->ShownColor(),
              QColor(255, 0, 0));

    dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    for (int kind : {6, 7, 9, 10})
        EXPECT_EQ(document->Subscribers(kind), 0) << kind;
    EXPECT_EQ(Option(6, "ORIGIN_ROBOT_OFF"), u"1");
}

TEST_F(OriginDialog, PerformAllSendsTheMotorTypeAndEntersItsState) {
    Open();
    struct Case {
        bool absolute, incremental, incomplete;
        const char* motor;
        int state;
    };
    // Each motor type also moves the dialog into the state listed: 12 for motors "0" and "2", 11
    // for "1", and 13 for "9".
    const Case cases[] = {{true, true, false, "0", 12},
                          {false, true, false, "1", 11},
                          {true, false, false, "2", 12},
                          {true, true, true, "9", 13}};
    for (const Case& c : cases) {
        dialog->findChild<QCheckBox*>(QStringLiteral("incomplete"))->setChecked(c.incomplete);
        dialog->findChild<QCheckBox*>(QStringLiteral("absolute"))->setChecked(c.absolute);
        dialog->findChild<QCheckBox*>(QStringLiteral("incremental"))->setChecked(c.incremental);
        Button(QStringLiteral("perform0"))->click();
        // back() takes the newest origin command, because the records are not cleared between
        // cases.
        const auto sent = document->CommandsWithId(kOrigin).back();
        EXPECT_EQ(sent.arguments.at(QStringLiteral("robot")), u"1");
        EXPECT_EQ(sent.arguments.at(QStringLiteral("motor")), QLatin1String(c.motor));
        EXPECT_EQ(dialog->State(), c.state);
        EXPECT_FALSE(Button(QStringLiteral("stop0"))->isHidden());
        // While the search runs, the other axes' Perform buttons are disabled and both close paths
        // are refused.
        EXPECT_FALSE(Button(QStringLiteral("perform1"))->isEnabled());
        EXPECT_FALSE(window.IsCloseEnabled());
        QCloseEvent close;
        QApplication::sendEvent(dialog, &close);
        EXPECT_FALSE(close.isAccepted());
        document->EndMotion();
        EXPECT_EQ(dialog->State(), CZanOriginDialog::kIdle);
        EXPECT_TRUE(window.IsCloseEnabled());
        EXPECT_TRUE(Button(QStringLiteral("stop0"))->isHidden());
    }
}

TEST_F(OriginDialog, AxisOperationsSendTheirCommands) {
    Open();
    // Axis 1 uses the Mark method, so perform1 sends the mark set command with axis and robot, and
    // the state becomes 1.
    Button(QStringLiteral("perform1"))->click();
    ASSERT_EQ(document->CommandsWithId(kMarkSet).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(kMarkSet)[0].arguments,
              (core::IFCommand::Arguments{{"axis", "1"}, {"robot", "1"}}));
    EXPECT_EQ(dialog->State(), 1);
    EXPECT_FALSE(Button(QStringLiteral("perform2"))->isEnabled());
    Button(QStringLiteral("stop1"))->click();
    // Stop sends kStop, after which EndMotion returns the dialog to idle.
    EXPECT_EQ(document->Commands().back().id, core::spcode::kStop);
    document->EndMotion();

    // The next tick repaints the state from the store.
    core::CQueryOrigins origins;
    origins.Add({1, QStringLiteral("0 1,0,1,,,")});
    document->DataManager()->SetQueryOrigins(origins);
    dialog->OnTimer();
    // Axis 2 is a Sensor axis, and perform2 sends one origin return.
    Button(QStringLiteral("perform2"))->click();
    EXPECT_EQ(document->CommandsWithId(kOriginReturn).size(), 1u);
    document->EndMotion();

    // AdjustPosition sends direction "1" for true and "0" for false, each with the axis and robot.
    dialog->AdjustPosition(3, true);
    dialog->AdjustPosition(3, false);
    const auto adjust = document->CommandsWithId(kAbsoluteAdjust);
    ASSERT_EQ(adjust.size(), 2u);
    EXPECT_EQ(adjust[0].arguments,
              (core::IFCommand::Arguments{{"axis", "3"}, {"direction", "1"}, {"robot", "1"}}));
    EXPECT_EQ(adjust[1].arguments.at(QStringLiteral("direction")), u"0");
    // Only a result whose text holds "NG" is reported.
    document->EndMotion(rc::kTimeout);
    EXPECT_TRUE(ui->Boxes().empty());
    // The timeout shows nothing, while the refusal shows one box and leaves close enabled.
    document->EndMotion(rc::MakeRefusal(4, 1));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(window.IsCloseEnabled());
}

TEST_F(OriginDialog, AnEndInsideTheStartLeavesItIdle) {
    Open();
    // With endMotion scripted, the motion ends inside the click, so the dialog must end up idle,
    // not busy, with Perform shown.
    document->Script(kOrigin, {.endMotion = true});
    Button(QStringLiteral("perform0"))->click();
    EXPECT_EQ(dialog->State(), CZanOriginDialog::kIdle);
    EXPECT_FALSE(Button(QStringLiteral("perform0"))->isHidden());
    EXPECT_TRUE(Button(QStringLiteral("stop0"))->isHidden());
    EXPECT_TRUE(window.IsCloseEnabled());
    EXPECT_FALSE(dialog->IsBusy());
}

TEST_F(OriginDialog, ARobotChangeWaitsForTheRunningSearch) {
    Open();
    // A robot change during a run is held back: the title and option stay on robot 1 until the
    // motion ends.
    Button(QStringLiteral("perform0"))->click();
    platform::SendMessage(dialog, gui::common::frame::msg::kRobotChanged, 2);
    EXPECT_EQ(Option(6, "ORIGIN_ROBOT_ON"), u"1");
    EXPECT_EQ(dialog->windowTitle(), u"Origin (Robot1)");
    // Clearing the records makes the next tick's query for robot 2 the first recorded origin
    // query.
    document->ClearRecords();
    document->EndMotion();
    EXPECT_EQ(dialog->windowTitle(), u"Origin (Robot2)");
    EXPECT_EQ(Option(6, "ORIGIN_ROBOT_ON"), u"2");
    EXPECT_EQ(document->Subscribers(6), 1);
    // After the switch, kind 6 is subscribed once and kind 7 is dropped until robot 2's parameters
    // are read.
    EXPECT_EQ(document->Subscribers(7), 0);
    // The next tick reads the new robot.
    document->Script(kReadParameter, {.reply = QStringLiteral("R2=1\r")});
    dialog->OnTimer();
    ASSERT_FALSE(document->CommandsWithId(kQueryOrigin).empty());
    EXPECT_EQ(document->CommandsWithId(kQueryOrigin)[0].arguments.at(QStringLiteral("robot")),
              u"2");
    EXPECT_TRUE(window.IsCloseEnabled());
}

TEST_F(OriginDialog, ARefusalInTheOriginReplyIsShownAndBlocksOperations) {
    // An "NG=" reply shows one box whose text starts with the value after "=". Every axis, 0 to 6,
    // then becomes unavailable.
    document->SetDefault(kQueryOrigin, {.reply = QStringLiteral("NG=12.3")});
    Open();
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith(u"12.3:"));
    for (int axis = 0; axis <= 6; ++axis) {
        EXPECT_FALSE(dialog->IsAvailable(axis));
        EXPECT_FALSE(Button(QStringLiteral("perform%1").arg(axis))->isEnabled());
    }
    Button(QStringLiteral("perform0"))->click();
    // A connection loss after the click leaves close enabled.
    platform::SendMessage(dialog, common::frame::msg::kConnectionLost);
    EXPECT_TRUE(window.IsCloseEnabled());
}

TEST_F(OriginDialog, RewrittenParametersAreReadAgain) {
    Open();
    document->ClearRecords();
    document->Script(kReadParameter, {.reply = QStringLiteral("R1=312\r")});
    document->Script(kReadParameter, {.reply = QStringLiteral("R1A=222\r")});
    // Writing parameters triggers a full reread, with one origin query. Order "312" puts "1" on
    // axis 3, and methods "222" show Torque on axis 1. No axis now uses Sensor or Mark, so kinds 7
    // and 10 have no subscribers. All three axes read machine references, giving MCHREF_AXIS 1 + 2
    // + 4 = 7.
    platform::SendMessage(dialog, common::frame::msg::kParametersWritten);
    EXPECT_EQ(document->CommandsWithId(kQueryOrigin).size(), 1u);
    EXPECT_EQ(Text(QStringLiteral("order3")), u"1");
    EXPECT_EQ(Text(QStringLiteral("method1")), u"Torque");
    EXPECT_EQ(document->Subscribers(7), 0);
    EXPECT_EQ(document->Subscribers(9), 1);
    EXPECT_EQ(document->Subscribers(10), 0);
    EXPECT_EQ(Option(9, "MCHREF_AXIS"), u"7");
    EXPECT_FALSE(dialog->IsBusy());
}

}  // namespace
}  // namespace gui::zan::dlg
