// The jog view and the gripper jog view against the recording fake
// document: labels, speed and distance with their Set buttons and the
// question before a jog, the unit kept per controller, and the buttons'
// commands while held (on a clock of the test, so no test waits a second).

#include "gui/common/frame/framemessages.h"
#include "gui/zan/view/jog/zangripperjogformview.h"
#include "gui/zan/view/jog/zanjogformview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/jog/jogframe.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "gui/common/widget/numberedits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

using testsupport::FakeDocument;
using testsupport::WaitUntil;
using widget::button::CZanJogButton;

constexpr std::uint32_t kInch = 0x2003;
constexpr std::uint32_t kJog = 0x2002;
constexpr std::uint32_t kKeep = 0x6001;
constexpr std::uint32_t kStop = 0x6000;
constexpr std::uint32_t kSetSpeed = 0x100D;
constexpr std::uint32_t kSetDistance = 0x100E;

// The views mark an edited but not yet applied value by painting the field's Base colour with
// kChangedValueColor, so the tests read that mark from the palette.
bool IsMarkedChanged(const QWidget* edit) {
    return edit->palette().color(QPalette::Base) == QColor::fromRgb(kChangedValueColor);
}

// The test's hold clock and pointer.
struct Hand {
    // The time the hold watch reports; tests move it forward, for example to 1000, so a held
    // button passes its waits without the test sleeping.
    std::uint32_t now = 0;
    // What the watch reports for "still held"; setting it false ends a hold as if the pointer had
    // let go.
    bool holding = true;
    // Both lambdas capture this, so a button's watch keeps reading this Hand; assigning a fresh
    // Hand() into the same member resets the clock and the pointer without breaking the watches
    // already given out.
    widget::button::HoldWatch Watch() {
        return {[this] { return now; }, [this](const QWidget&) { return holding; }};
    }
};

class JogViewTest : public ::testing::Test {
public:
    // Builds a frame with default grippers, hides the gripper pane so only the jog view is shown,
    // and shows the frame so visibility and enabled state are real; every plus and minus button
    // gets the test's hold watch, so holds run on hand.now.
    void Open() {
        frame = std::make_unique<testgui::JogFrame>(document);
        view = frame->JogView();
        ASSERT_NE(view, nullptr);
        frame->gripperPane->hide();
        frame->resize(500, 700);
        frame->show();
        for (auto* button : view->PlusButtons())
            button->SetHoldWatch(hand.Watch());
        for (auto* button : view->MinusButtons())
            button->SetHoldWatch(hand.Watch());
    }
    // The old frame and view are destroyed before the new ones read the document, so anything a
    // reopened view shows must come from what the document stored.
    void Reopen() {
        frame.reset();
        Open();
    }
    // Controls are found by object name, which is the id written in decimal; nullptr comes back if
    // no child has that name.
    template <typename Widget>
    Widget* Control(int id) const {
        return view->findChild<Widget*>(QString::number(id));
    }
    QComboBox* Speed() const { return Control<QComboBox>(CZanJogFormView::kSpeedId); }
    QLineEdit* Distance() const { return Control<QLineEdit>(CZanJogFormView::kDistanceId); }
    QComboBox* UnitList() const { return Control<QComboBox>(CZanJogFormView::kUnitId); }
    // Counts the commands the fake document recorded with this id since creation or the last
    // ClearRecords.
    std::size_t Sent(std::uint32_t id) const { return document->CommandsWithId(id).size(); }
    // The mouse events go straight to the button widget; the active-window test instead presses
    // through the window handle.
    void Press(CZanJogButton* button) { QTest::mousePress(button, Qt::LeftButton); }
    void Release(CZanJogButton* button) { QTest::mouseRelease(button, Qt::LeftButton); }

    // Records the message boxes the views show and answers them from the queue that QueueAnswer
    // fills.
    testgui::ScopedUiServices ui;
    // Created connected, so the views open enabled; each test gets its own document.
    std::shared_ptr<FakeDocument> document = [] {
        auto created = FakeDocument::Create();
        created->SetConnected(true);
        return created;
    }();
    std::unique_ptr<testgui::JogFrame> frame;
    CZanJogFormView* view = nullptr;
    Hand hand;
    // A second top-level window, used only where a release must land elsewhere or another window
    // must become active.
    QWidget other;
};

// 50 and 500 are the kept speed and inching distance for robot 1; fresh values are shown without
// the changed mark.
TEST_F(JogViewTest, ShowsTheRobotsLabelsAndKeptValues) {
    Open();
    EXPECT_EQ(Speed()->currentText(), "50");
    EXPECT_EQ(Distance()->text(), "500");
    EXPECT_EQ(view->PlusButtons()[0]->text(), "A1+");
    EXPECT_EQ(view->MinusButtons()[2]->text(), "A3-");
    EXPECT_TRUE(view->PlusButtons()[5]->isEnabled());
    EXPECT_FALSE(IsMarkedChanged(Speed()->lineEdit()));

    // Millimetres relabel the axes as X, Y, Z, R, show the kept 500 pulses as 0.500 and give the
    // buttons jog type 'M'.
    UnitList()->setCurrentIndex(kUnitMm);
    EXPECT_EQ(view->PlusButtons()[0]->text(), "X+");
    EXPECT_EQ(view->MinusButtons()[3]->text(), "R-");
    EXPECT_EQ(Distance()->text(), "0.500");
    EXPECT_EQ(view->PlusButtons()[0]->GetJogTypeCode(), 'M');
    // Back in pulses the field shows 500 again, so switching units only changes how the kept
    // distance is shown.
    UnitList()->setCurrentIndex(kUnitPulse);
    EXPECT_EQ(Distance()->text(), "500");

    // Robot 2 ("170") has two axes by /CORDAT/.
    view->SetRobot(2);
    // The speed is kept per robot: robot 2's is 20.
    EXPECT_EQ(Speed()->currentText(), "20");
    EXPECT_TRUE(view->PlusButtons()[1]->isEnabled());
    EXPECT_FALSE(view->PlusButtons()[2]->isEnabled());
    // The buttons carry the robot number they jog.
    EXPECT_EQ(view->PlusButtons()[0]->Robot(), 2);
}

TEST_F(JogViewTest, ThePaneRelaysTheWindowsNotices) {
    Open();
    // Each notice goes to the pane, not the view, to check that the pane passes it on.
    platform::SendMessage(frame->jogPane, gui::common::frame::msg::kRobotChanged, 2);
    EXPECT_EQ(view->Robot(), 2);
    EXPECT_EQ(Speed()->currentText(), "20");
    EXPECT_FALSE(view->PlusButtons()[2]->isEnabled()) << "relabelled for robot 2";

    // A re-read configuration takes the speed from the frame's stored text, here 70.
    frame->SetManualSpeedText(2, QStringLiteral("70"));
    platform::SendMessage(frame->jogPane, gui::common::frame::msg::kConfigurationReread);
    EXPECT_EQ(Speed()->currentText(), "70");

    // With these robot texts, robot 2's third axis becomes enabled and is labelled A3+ once
    // kParametersWritten arrives.
    frame->SetRobotTexts("R2=5", "R2A=5,5,5", "R2A=1,1,1");
    platform::SendMessage(frame->jogPane, gui::common::frame::msg::kParametersWritten);
    EXPECT_TRUE(view->PlusButtons()[2]->isEnabled());
    EXPECT_EQ(view->PlusButtons()[2]->text(), "A3+");

    // A lost connection disables reload, both Set buttons, the unit list and the jog buttons.
    platform::SendMessage(frame->jogPane, gui::common::frame::msg::kConnectionLost);
    for (int id : {CZanJogFormView::kReloadId, CZanJogFormView::kSetSpeedId,
                   CZanJogFormView::kSetDistanceId, CZanJogFormView::kUnitId})
        EXPECT_FALSE(Control<QWidget>(id)->isEnabled()) << id;
    EXPECT_FALSE(view->PlusButtons()[0]->isEnabled());
}

TEST_F(JogViewTest, TypingLimits) {
    Open();
    QLineEdit* edit = Speed()->lineEdit();
    // While typing, speed is held to 1..100: 150 shows 100, 0 shows 1, 75 stays 75.
    const std::pair<const char*, const char*> cases[] = {{"150", "100"}, {"0", "1"}, {"75", "75"}};
    for (const auto& [typed, shown] : cases) {
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(Speed()->currentText(), shown) << typed;
    }
    EXPECT_TRUE(IsMarkedChanged(edit));
    // An emptied speed shows the kept one on leaving the field.
    edit->clear();
    // The same focus-out event is sent again to the distance field below.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(edit, &out);
    EXPECT_EQ(Speed()->currentText(), "50");

    // The inching distance: pulses held while typing, millimetres when the
    // field is left.
    Distance()->selectAll();
    QTest::keyClicks(Distance(), "20000");
    // In pulses the distance is capped at 10000 while typing.
    EXPECT_EQ(Distance()->text(), "10000");
    UnitList()->setCurrentIndex(kUnitMm);
    // In millimetres the limits apply only on leaving the field: 20 becomes 10.000 and 0 becomes
    // 0.001, the same range as 1..10000 pulses at 500 pulses shown as 0.500.
    const std::pair<const char*, const char*> left[] = {{"20", "10.000"}, {"0", "0.001"}};
    for (const auto& [typed, shown] : left) {
        Distance()->setText(typed);
        QCoreApplication::sendEvent(Distance(), &out);
        EXPECT_EQ(Distance()->text(), shown) << typed;
    }
}

TEST_F(JogViewTest, APressWithChangedSettingsAsksAndMovesNothing) {
    struct Case {
        const char* name;
        const char* speed;
        const char* distance;
        const char* question;
        std::vector<std::uint32_t> applied;
    };
    // Here 50 and 500 mean "unchanged", because they are the values a new view opens with; each
    // case changes speed, distance or both.
    const Case cases[] = {
        {"speed", "80", "500", "Setting of \"Speed\" has changed", {kSetSpeed}},
        {"distance", "50", "600", "Setting of \"Inch Dist.\" has changed", {kSetDistance}},
        {"both", "80", "600", "\"Speed\" and \"Inch Dist.\"", {kSetSpeed, kSetDistance}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new frame and view, so the previous case's applied values and
        // marks are gone.
        Reopen();
        Speed()->setEditText(c.speed);
        Distance()->setText(c.distance);
        auto* button = view->PlusButtons()[0];

        // Answering No sends neither the move nor any Set, and the view stays usable.
        ui->QueueAnswer(QMessageBox::No);
        Press(button);
        Release(button);
        ASSERT_FALSE(ui->Boxes().empty()) << c.name;
        EXPECT_TRUE(ui->Boxes().back().text.contains(c.question)) << c.name;
        EXPECT_EQ(Sent(kInch), 0u) << c.name;
        EXPECT_EQ(Sent(kSetSpeed) + Sent(kSetDistance), 0u) << c.name;
        EXPECT_TRUE(UnitList()->isEnabled()) << c.name << ": the view stays usable";

        // Answering Yes sends the changed Sets, speed before distance, and clears the marks, but
        // the press that asked still moves nothing.
        ui->QueueAnswer(QMessageBox::Yes);
        Press(button);
        Release(button);
        EXPECT_EQ(Sent(kInch), 0u) << c.name;
        std::vector<std::uint32_t> applied;
        for (const auto& command : document->Commands())
            if (command.id == kSetSpeed || command.id == kSetDistance)
                applied.push_back(command.id);
        EXPECT_EQ(applied, c.applied) << c.name;
        EXPECT_FALSE(IsMarkedChanged(Speed()->lineEdit())) << c.name;
        EXPECT_FALSE(IsMarkedChanged(Distance())) << c.name;

        // Now the press moves.
        Press(button);
        Release(button);
        EXPECT_EQ(Sent(kInch), 1u) << c.name;
        // Without this, the next case would count this case's commands.
        document->ClearRecords();
    }
}

TEST_F(JogViewTest, SettingSpeedAndDistance) {
    Open();
    Speed()->setEditText("80");
    QTest::mouseClick(Control<QPushButton>(CZanJogFormView::kSetSpeedId), Qt::LeftButton);
    auto speed = document->CommandsWithId(kSetSpeed);
    ASSERT_EQ(speed.size(), 1u);
    // The Set speed carries jog type M, robot 1 and the typed speed; the frame stores the same
    // text as robot 1's manual speed.
    EXPECT_EQ(speed[0].arguments.at("type"), "M");
    EXPECT_EQ(speed[0].arguments.at("robot"), "1");
    EXPECT_EQ(speed[0].arguments.at("speed"), "80");
    EXPECT_EQ(frame->GetManualSpeedText(1), "80");

    UnitList()->setCurrentIndex(kUnitMm);
    // Each case is typed in millimetres, then the pulses sent, then what is shown again. The
    // expected values truncate rather than round: 0.251 is sent as 250 and shown as 0.250, and
    // 1.004 as 1003.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0.251", "250", "0.250"}, {"1.004", "1003", "1.003"}, {"0.5", "500", "0.500"}};
    for (const auto& [typed, sent, shown] : cases) {
        document->ClearRecords();
        Distance()->setText(typed);
        EXPECT_TRUE(IsMarkedChanged(Distance())) << typed;
        QTest::mouseClick(Control<QPushButton>(CZanJogFormView::kSetDistanceId), Qt::LeftButton);
        auto distance = document->CommandsWithId(kSetDistance);
        ASSERT_EQ(distance.size(), 1u);
        EXPECT_EQ(distance[0].arguments.at("distance"), sent);
        EXPECT_EQ(Distance()->text(), shown);
        EXPECT_EQ(frame->GetInchingDistanceText(1), sent);
        EXPECT_FALSE(IsMarkedChanged(Distance())) << typed;
    }

    // A refused Set is shown and stays marked, so the next press asks again.
    document->Script(kSetSpeed, {.result = rc::MakeRefusal(5, 2)});
    Speed()->setEditText("30");
    QTest::mouseClick(Control<QPushButton>(CZanJogFormView::kSetSpeedId), Qt::LeftButton);
    // After the scripted refusal, AppliedSpeed is -1, one box is shown and the speed keeps its
    // changed mark.
    EXPECT_EQ(view->AppliedSpeed(), -1);
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(IsMarkedChanged(Speed()->lineEdit()));
}

TEST_F(JogViewTest, TheUnitIsKeptPerController) {
    Open();
    UnitList()->setCurrentIndex(kUnitTool);
    // The unit is written to the connection info as soon as it changes, here as "2" for the tool
    // unit.
    EXPECT_EQ(document->GetConnectionInfo()->Get(0x519), "2")
        << "stored as it changes: a save before the view goes holds it";
    Reopen();
    // The reopened view reads the unit back: the tool unit, jog type 'T' and the distance shown in
    // the millimetre form, 0.500.
    EXPECT_EQ(UnitList()->currentIndex(), kUnitTool);
    EXPECT_EQ(view->PlusButtons()[0]->GetJogTypeCode(), 'T');
    EXPECT_EQ(Distance()->text(), "0.500");
}

TEST_F(JogViewTest, AHeldButtonInchesJogsAndStops) {
    Open();
    auto* button = view->PlusButtons()[0];
    // A press sends one inch at once, with type P for pulses, + direction, robot 1 and axis 1.
    Press(button);
    auto inch = document->CommandsWithId(kInch);
    ASSERT_EQ(inch.size(), 1u);
    EXPECT_EQ(inch[0].arguments,
              (core::IFCommand::Arguments{
                  {"type", "P"}, {"direction", "+"}, {"robot", "1"}, {"axis", "1"}}));
    // Ending the inch's motion, then moving the hold clock to 1000, is what lets the held button
    // go on to one kJog followed by repeated kKeep.
    ASSERT_TRUE(document->EndMotion());
    hand.now = 1000;
    ASSERT_TRUE(WaitUntil([&] { return Sent(kKeep) >= 2; }));
    EXPECT_EQ(Sent(kJog), 1u);
    // The release sends one stop, but the unit list and the button stay disabled until that stop's
    // motion ends.
    Release(button);
    ASSERT_TRUE(WaitUntil([&] { return !button->IsHeld(); }));
    EXPECT_EQ(Sent(kStop), 1u);
    EXPECT_FALSE(UnitList()->isEnabled()) << "until the jog's end";
    EXPECT_FALSE(button->isEnabled());
    // Ending the stop's motion enables the unit list and the button again; the button takes no
    // focus.
    ASSERT_TRUE(document->EndMotion());
    EXPECT_TRUE(UnitList()->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(JogViewTest, ALostHoldStopsTheJog) {
    // Three ways a hold can be lost: the pointer reports up, the pane is hidden, or the view
    // disables its controls.
    const std::pair<const char*, std::function<void(JogViewTest&)>> losses[] = {
        {"pointer", [](JogViewTest& t) { t.hand.holding = false; }},
        {"hidden", [](JogViewTest& t) { t.frame->jogPane->hide(); }},
        {"disabled", [](JogViewTest& t) { t.view->DisableControls(); }},
    };
    for (const auto& [name, lose] : losses) {
        Reopen();
        // Resets the clock to 0 and holding to true for this case.
        hand = Hand();
        auto* button = view->MinusButtons()[1];
        Press(button);
        // Ends the inch so the held button can go on to jog once the clock reaches 1200.
        document->EndMotion();
        hand.now = 1200;
        ASSERT_TRUE(WaitUntil([&] { return Sent(kKeep) >= 1; })) << name;
        lose(*this);
        ASSERT_TRUE(WaitUntil([&] { return !button->IsHeld(); })) << name;
        EXPECT_EQ(Sent(kStop), 1u) << name;
        const auto keepAlives = Sent(kKeep);
        // Real time passes here, to show that no keep-alive follows the stop.
        QTest::qWait(120);
        EXPECT_EQ(Sent(kKeep), keepAlives) << name << ": nothing after the stop";
        // Ends the stop's motion so the next case starts with no jog running.
        document->EndMotion();
        document->ClearRecords();
    }
}

// The program's own hold test: the pointer's real button state and the
// active window, with the press delivered through the window system.
TEST_F(JogViewTest, ThePointerAndTheActiveWindowEndTheHold) {
    const std::pair<const char*, std::function<void(JogViewTest&, CZanJogButton*)>> losses[] = {
        // The release reaches another window, never the button.
        {"release lost",
         [](JogViewTest& t, CZanJogButton*) {
             QTest::mouseRelease(t.other.windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
         }},
        {"another window", [](JogViewTest& t, CZanJogButton*) { t.other.activateWindow(); }},
    };
    for (const auto& [name, lose] : losses) {
        Reopen();
        hand = Hand();
        auto* button = view->PlusButtons()[0];
        // Only the clock comes from the test; with no pointer check given, the button decides the
        // hold by itself.
        button->SetHoldWatch({[this] { return hand.now; }, {}});
        // The frame must really be active, so that activating other is a change the button can
        // see.
        other.show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get())) << name;
        // The press goes through the frame's window, so the button's centre is mapped into frame
        // coordinates.
        const QPoint at = button->mapTo(frame.get(), button->rect().center());
        QTest::mousePress(frame->windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(button->IsHeld()) << name;
        document->EndMotion();
        hand.now = 1000;
        ASSERT_TRUE(WaitUntil([&] { return Sent(kKeep) >= 1; })) << name;
        lose(*this, button);
        ASSERT_TRUE(WaitUntil([&] { return !button->IsHeld(); })) << name;
        EXPECT_EQ(Sent(kStop), 1u) << name;
        // Releases the real button so the next case starts with the mouse up.
        QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, {}, at);
        document->EndMotion();
        document->ClearRecords();
        other.hide();
    }
}

TEST_F(JogViewTest, AStepEndingInARefusalShowsItAndNeverJogs) {
    Open();
    auto* button = view->PlusButtons()[2];
    Press(button);
    // The inching step ends in a refusal: one box is shown, and even with the clock at 5000 and
    // real time passing, the button neither jogs nor sends a stop.
    document->EndMotion(rc::MakeRefusal(3, 1));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    hand.now = 5000;
    QTest::qWait(150);
    Release(button);
    EXPECT_EQ(Sent(kJog), 0u);
    EXPECT_EQ(Sent(kStop), 0u);
}

TEST_F(JogViewTest, ALostLinkWinsOverTheMotionsEnd) {
    // The link drops during a jog; the jog's end (failed with the link)
    // comes before or after the release.
    for (const bool endBeforeRelease : {true, false}) {
        // Each pass reconnects first, because the previous pass left the document disconnected.
        document->SetConnected(true);
        Reopen();
        hand = Hand();
        auto* button = view->MinusButtons()[0];
        Press(button);
        ASSERT_TRUE(document->EndMotion());
        hand.now = 1000;
        ASSERT_TRUE(WaitUntil([&] { return Sent(kKeep) >= 1; })) << endBeforeRelease;
        document->SetConnected(false);
        platform::SendMessage(frame->jogPane, gui::common::frame::msg::kConnectionLost);
        // The failed end of the jog comes either before the release or after it; in both orders
        // every control ends up disabled.
        if (endBeforeRelease)
            document->EndMotion(rc::kDisconnected);
        Release(button);
        ASSERT_TRUE(WaitUntil([&] { return !button->IsHeld(); })) << endBeforeRelease;
        if (!endBeforeRelease)
            document->EndMotion(rc::kDisconnected);
        // Every axis slot is checked, not only the robot's axes.
        for (int k = 0; k < kAxisSlots; ++k) {
            EXPECT_FALSE(view->PlusButtons()[k]->isEnabled()) << endBeforeRelease << k;
            EXPECT_FALSE(view->MinusButtons()[k]->isEnabled()) << endBeforeRelease << k;
        }
        for (int id : {CZanJogFormView::kReloadId, CZanJogFormView::kSetSpeedId,
                       CZanJogFormView::kSetDistanceId, CZanJogFormView::kUnitId})
            EXPECT_FALSE(Control<QWidget>(id)->isEnabled()) << endBeforeRelease << id;
        document->ClearRecords();
    }
    // A new connection's configuration brings the view back.
    document->SetConnected(true);
    // After reconnecting, a re-read configuration alone enables the buttons and unit list again.
    platform::SendMessage(frame->jogPane, gui::common::frame::msg::kConfigurationReread);
    EXPECT_TRUE(view->PlusButtons()[0]->isEnabled());
    EXPECT_TRUE(UnitList()->isEnabled());
}

// --- gripper jog view ---

class GripperViewTest : public JogViewTest {
protected:
    // Stores the speed and distance replies before the frame is built, so the gripper view reads
    // them when it opens; a test may change speedReply first. The jog pane is hidden so only the
    // gripper view is shown.
    void OpenGripper(std::array<bool, 4> grippers) {
        document->DataManager()->ModifyQueryGMSpeeds([&](core::CQueryGMSpeeds& speeds) {
            speeds.Add({0, speedReply});
        });
        document->DataManager()->ModifyQueryGIdists([](core::CQueryGIdists& distances) {
            distances.Add({0, "250\r\n"});
        });
        frame = std::make_unique<testgui::JogFrame>(document, grippers);
        gripperView = frame->GripperView();
        ASSERT_NE(gripperView, nullptr);
        frame->jogPane->hide();
        frame->resize(500, 600);
        frame->show();
    }
    template <typename Widget>
    Widget* GripperControl(int id) const {
        return gripperView->findChild<Widget*>(QString::number(id));
    }
    // The gripper view takes a typed distance only when the field loses focus.
    void Leave(QWidget* edit) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }

    QString speedReply = QStringLiteral("30\r\n");
    CZanGripperJogFormView* gripperView = nullptr;
};

TEST_F(GripperViewTest, OnlyFittedGrippersJog) {
    OpenGripper({true, false, true, false});
    for (int gripper = 1; gripper <= 4; ++gripper)
        for (const bool plus : {false, true})
            EXPECT_EQ(gripperView->Button(gripper, plus)->isEnabled(), gripper % 2 == 1) << gripper;
    EXPECT_EQ(gripperView->Button(3, false)->text(), "G3-");
    EXPECT_EQ(GripperControl<QComboBox>(CZanGripperJogFormView::kSpeedId)->currentText(), "30");
    EXPECT_EQ(GripperControl<QLineEdit>(CZanGripperJogFormView::kDistanceId)->text(), "250");

    // A lost connection disables every gripper button and empties the distance field.
    platform::SendMessage(frame->gripperPane, gui::common::frame::msg::kConnectionLost);
    for (int gripper = 1; gripper <= 4; ++gripper)
        EXPECT_FALSE(gripperView->Button(gripper, true)->isEnabled());
    EXPECT_TRUE(GripperControl<QLineEdit>(CZanGripperJogFormView::kDistanceId)->text().isEmpty());
}

TEST_F(GripperViewTest, AReloadedConfigurationReadsTheStoreAgain) {
    OpenGripper({true, false, false, false});
    platform::SendMessage(frame->gripperPane, gui::common::frame::msg::kConnectionLost);
    EXPECT_FALSE(gripperView->Button(1, true)->isEnabled());
    // The store now holds 65 and only gripper 2 is fitted; each of the two messages makes the view
    // read the store again, with no command sent to the controller.
    document->DataManager()->ModifyQueryGMSpeeds([](core::CQueryGMSpeeds& speeds) {
        speeds.Add({0, "65"});
    });
    frame->SetGrippers({false, true, false, false});
    for (std::uint32_t message : {0x800Eu, 0x800Fu}) {
        platform::SendMessage(frame->gripperPane, message);
        EXPECT_EQ(gripperView->AppliedSpeed(), 65) << message;
        EXPECT_FALSE(gripperView->Button(1, true)->isEnabled()) << message;
        EXPECT_TRUE(gripperView->Button(2, true)->isEnabled()) << message;
        EXPECT_TRUE(GripperControl<QWidget>(CZanGripperJogFormView::kSetSpeedId)->isEnabled());
    }
    EXPECT_TRUE(document->Commands().empty()) << "nothing asked of the controller";
}

TEST_F(GripperViewTest, NoGripperDisablesEverything) {
    OpenGripper({false, false, false, false});
    for (int id : {CZanGripperJogFormView::kUnitId, CZanGripperJogFormView::kSpeedId,
                   CZanGripperJogFormView::kSetSpeedId, CZanGripperJogFormView::kReloadId})
        EXPECT_FALSE(GripperControl<QWidget>(id)->isEnabled()) << id;
    EXPECT_FALSE(gripperView->Button(1, true)->isEnabled());
}

TEST_F(GripperViewTest, DistanceInMillimetres) {
    OpenGripper({true, false, false, false});
    // Index 1 is millimetres, so 250 shows as 0.250.
    GripperControl<QComboBox>(CZanGripperJogFormView::kUnitId)->setCurrentIndex(1);
    auto* distance = GripperControl<QLineEdit>(CZanGripperJogFormView::kDistanceId);
    EXPECT_EQ(distance->text(), "0.250");
    distance->setText("0.5");
    Leave(distance);
    // Leaving the field with 0.5 gives an entered 500, still marked as changed until Set sends
    // "500".
    EXPECT_EQ(gripperView->EnteredDistance(), 500);
    EXPECT_TRUE(IsMarkedChanged(distance));
    QTest::mouseClick(GripperControl<QPushButton>(CZanGripperJogFormView::kSetDistanceId),
                      Qt::LeftButton);
    auto set = document->CommandsWithId(0x102D);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].arguments.at("distance"), "500");
    EXPECT_FALSE(IsMarkedChanged(distance));
    // The unit reaches every button, including one for a gripper that is not fitted.
    EXPECT_EQ(gripperView->Button(2, true)->Unit(), 1);
}

TEST_F(GripperViewTest, ASpeedOfZeroShowsOne) {
    speedReply = QStringLiteral("0");
    OpenGripper({true, false, false, false});
    // A stored speed of 0 shows as 1 and applies as 0; Set sends the shown 1.
    EXPECT_EQ(GripperControl<QComboBox>(CZanGripperJogFormView::kSpeedId)->currentText(), "1");
    EXPECT_EQ(gripperView->AppliedSpeed(), 0);
    QTest::mouseClick(GripperControl<QPushButton>(CZanGripperJogFormView::kSetSpeedId),
                      Qt::LeftButton);
    auto set = document->CommandsWithId(0x102E);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].arguments.at("speed"), "1");
}

TEST_F(GripperViewTest, ReloadAsksTheControllerWithMonitoringPaused) {
    OpenGripper({true, false, false, false});
    // Scripted replies for the reload's two queries; after the click the view holds 45 and 700,
    // and monitoring is no longer paused.
    document->Script(0x32, {.reply = "45\r\n"});
    document->Script(0x31, {.reply = "700\r\n"});
    QTest::mouseClick(GripperControl<QPushButton>(CZanGripperJogFormView::kReloadId),
                      Qt::LeftButton);
    EXPECT_EQ(gripperView->AppliedSpeed(), 45);
    EXPECT_EQ(gripperView->AppliedDistance(), 700);
    EXPECT_FALSE(document->CyclicPaused());
}

TEST_F(GripperViewTest, ButtonsJogInTheirUnit) {
    OpenGripper({true, false, false, false});
    // This local clock drives only this button's watch.
    Hand gripperHand;
    auto* button = gripperView->Button(1, true);
    button->SetHoldWatch(gripperHand.Watch());
    GripperControl<QComboBox>(CZanGripperJogFormView::kUnitId)->setCurrentIndex(1);
    QTest::mousePress(button, Qt::LeftButton);
    // The press sends one gripper inch for gripper 1 in the + direction. After the motion ends and
    // the clock reaches 1000, one jog and a keep-alive follow.
    auto inch = document->CommandsWithId(0x200D);
    ASSERT_EQ(inch.size(), 1u);
    EXPECT_EQ(inch[0].arguments, (core::IFCommand::Arguments{{"grpno", "1"}, {"direction", "+"}}));
    document->EndMotion();
    gripperHand.now = 1000;
    ASSERT_TRUE(WaitUntil([&] { return Sent(0x6001) >= 1; }));
    EXPECT_EQ(Sent(0x200F), 1u);
    // Here the stop is sent during the release itself, so it is counted without waiting.
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(Sent(0x6000), 1u);
}

}  // namespace
}  // namespace gui::zan::view
