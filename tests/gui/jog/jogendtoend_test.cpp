// The jog views through the real core to the fake controller over a
// pseudo-terminal: the exact lines and special codes a held button sends,
// a refused step, and the Set buttons' commands.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/zan/view/jog/zangripperjogformview.h"
#include "gui/zan/view/jog/zanjogformview.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/jog/jogframe.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

using testsupport::WaitUntil;

// Both codes are compared as whole lines in the fake's record; the window test below tells them
// from queries by their length of one byte.
const QByteArray kKeepAlive("\x16");
const QByteArray kStop("\x03");

// Each test gets its own fake controller, a document connected to it over a pseudo-terminal and a
// JogFrame built on that document.
class JogEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake);
        ASSERT_NE(document, nullptr);
        // These are the lines the fake already received while connecting; Sent and Count skip
        // them, so checks see only what the test body caused.
        probeLines = fake.lines().size();
        frame = std::make_unique<testgui::JogFrame>(document);
        frame->resize(500, 700);
    }
    void TearDown() override {
        // The frame and its views go first, while the document is still connected; the null check
        // covers a SetUp whose connection assert failed.
        frame.reset();
        if (document)
            document->Disconnect();
    }
    void OpenJogView() {
        view = frame->JogView();
        ASSERT_NE(view, nullptr);
        // Only the pane under test is left showing.
        frame->gripperPane->hide();
        frame->show();
    }
    void OpenGripperView() {
        gripperView = frame->GripperView();
        ASSERT_NE(gripperView, nullptr);
        frame->jogPane->hide();
        frame->show();
    }
    QList<QByteArray> Sent() const { return fake.lines().mid(probeLines); }
    // Counts exact matches only, so a longer line that merely contains `line` is not counted.
    int Count(const QByteArray& line) const { return int(Sent().count(line)); }
    widget::button::HoldWatch Watch() {
        // The hold clock reads `now`, which only the test changes, and the second check reports
        // the button as still held, so hold time jumps when a test assigns `now` rather than with
        // real time.
        return {[this] { return now; }, [](const QWidget&) { return true; }};
    }
    template <typename Widget>
    Widget* Control(QWidget* parent, int id) const {
        // Controls are found by an object name equal to their decimal id.
        return parent->findChild<Widget*>(QString::number(id));
    }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<testgui::JogFrame> frame;
    CZanJogFormView* view = nullptr;
    CZanGripperJogFormView* gripperView = nullptr;
    std::uint32_t now = 0;
    int probeLines = 0;
};

TEST_F(JogEndToEnd, AHeldAxisButtonInchesJogsAndStops) {
    OpenJogView();
    auto* button = view->PlusButtons()[0];
    button->SetHoldWatch(Watch());
    // The step gets RUN at once and END 20 ms later; the JOG line gets RUN and no end, so the jog
    // runs until the test sends END.
    fake.Expect({.expect = "@!INCH[1] 1+", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    fake.Expect("@!JOG[1] 1+", "RUN\r");
    QTest::mousePress(button, Qt::LeftButton);
    // The clock moves only after the step has ended, so the jog that follows starts after a
    // finished step.
    ASSERT_TRUE(WaitUntil([&] { return button->Protocol().State().stepDone; }));
    // At 1000 ms held the jog starts; as `now` stays there, each later timer tick finds the hold
    // still on and sends a keep-alive.
    now = 1000;
    ASSERT_TRUE(WaitUntil([&] { return Count(kKeepAlive) >= 2; }));
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_TRUE(fake.WaitForReceived(kStop));
    ASSERT_TRUE(WaitUntil([&] { return !button->IsHeld(); }));
    // END is the jog's end; only after it is the button enabled again.
    fake.Send("END\r");
    ASSERT_TRUE(WaitUntil([&] { return button->isEnabled(); }));

    const QList<QByteArray> sent = Sent();
    EXPECT_EQ(sent.first(), "@!INCH[1] 1+");
    EXPECT_EQ(Count("@!JOG[1] 1+"), 1);
    EXPECT_EQ(Count(kStop), 1);
    EXPECT_EQ(sent.last(), kStop) << "nothing after the stop";
    // The jog command goes out before the first keep-alive.
    EXPECT_LT(sent.indexOf("@!JOG[1] 1+"), sent.indexOf(kKeepAlive));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(JogEndToEnd, ARefusedStepShowsTheErrorAndNeverJogs) {
    OpenJogView();
    // Index 2 is the third axis, as the expected "3-" shows.
    auto* button = view->MinusButtons()[2];
    button->SetHoldWatch(Watch());
    // The step is accepted with RUN and refused 20 ms later by the NG reply, which ends the step
    // as a failure.
    fake.Expect({.expect = "@!INCH[1] 3-", .reply = "RUN\r", .later = "!NG=3.1\r", .laterMs = 20});
    QTest::mousePress(button, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !ui->Boxes().empty(); }));
    // The shown text begins with the code from the refusal reply.
    EXPECT_TRUE(ui->Boxes().front().text.startsWith("3.1:"));
    now = 3000;
    // With the clock past the hold, 150 ms of real timer ticks would send a jog if the refused
    // step allowed one.
    QTest::qWait(150);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(Sent(), QList<QByteArray>{"@!INCH[1] 3-"});
}

TEST_F(JogEndToEnd, SetButtonsSendSpeedAndDistance) {
    OpenJogView();
    // 50 matches robot 1's first kept manual speed text in JogFrame; Expect entries are answered
    // in order.
    fake.Expect("@MSPEED[1] 50", "OK\r");
    fake.Expect("@IDIST[1] 250", "OK\r");
    QTest::mouseClick(Control<QPushButton>(view, CZanJogFormView::kSetSpeedId), Qt::LeftButton);
    Control<QComboBox>(view, CZanJogFormView::kUnitId)->setCurrentIndex(kUnitMm);
    // 0.251 mm goes out as 250, as ThousandthsOf maps it in the layout tests.
    Control<QLineEdit>(view, CZanJogFormView::kDistanceId)->setText("0.251");
    QTest::mouseClick(Control<QPushButton>(view, CZanJogFormView::kSetDistanceId), Qt::LeftButton);
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@MSPEED[1] 50", "@IDIST[1] 250"}));
    EXPECT_TRUE(ui->Boxes().empty());
    // The field then shows the sent value in millimetres, 0.250, not the typed 0.251.
    EXPECT_EQ(Control<QLineEdit>(view, CZanJogFormView::kDistanceId)->text(), "0.250");
}

TEST_F(JogEndToEnd, GripperButtonsAndDistance) {
    OpenGripperView();
    auto* plus = gripperView->Button(1, true);
    auto* minus = gripperView->Button(1, false);
    plus->SetHoldWatch(Watch());
    minus->SetHoldWatch(Watch());
    auto* unit = Control<QComboBox>(gripperView, CZanGripperJogFormView::kUnitId);

    // Unit index 1 sends the step as GINCHXY; index 0, set below, sends GINCH.
    unit->setCurrentIndex(1);
    fake.Expect({.expect = "@!GINCHXY 1+", .reply = "RUN\r", .later = "END\r", .laterMs = 10});
    QTest::mousePress(plus, Qt::LeftButton);
    // A press and an immediate release with the clock at 0 give a single step and no jog.
    QTest::mouseRelease(plus, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return plus->GetState() == 3; }));

    unit->setCurrentIndex(0);
    fake.Expect({.expect = "@!GINCH 1-", .reply = "RUN\r", .later = "END\r", .laterMs = 10});
    fake.Expect("@!GJOG 1-", "RUN\r");
    QTest::mousePress(minus, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return minus->GetState() == 3; }));
    // The minus button has now been held 1000 ms, so the jog starts and keep-alives follow.
    now = 1000;
    ASSERT_TRUE(WaitUntil([&] { return Count(kKeepAlive) >= 1; }));
    QTest::mouseRelease(minus, Qt::LeftButton);
    ASSERT_TRUE(fake.WaitForReceived(kStop));
    fake.Send("END\r");
    ASSERT_TRUE(WaitUntil([&] { return minus->GetState() == 6; }));

    unit->setCurrentIndex(1);
    auto* distance = Control<QLineEdit>(gripperView, CZanGripperJogFormView::kDistanceId);
    distance->setText("0.5");
    QFocusEvent out(QEvent::FocusOut);
    // The focus-out event runs the handling the field gets when the user leaves it, before the Set
    // click reads it.
    QCoreApplication::sendEvent(distance, &out);
    // 0.5 mm in thousandths is 500.
    fake.Expect("@GIDIST 500", "OK\r");
    QTest::mouseClick(Control<QPushButton>(gripperView, CZanGripperJogFormView::kSetDistanceId),
                      Qt::LeftButton);

    const QList<QByteArray> sent = Sent();
    EXPECT_EQ(sent.first(), "@!GINCHXY 1+");
    EXPECT_EQ(Count("@!GJOG 1-"), 1);
    EXPECT_EQ(Count(kStop), 1);
    // The distance command is last, so after the stop nothing went out but it.
    EXPECT_EQ(sent.last(), "@GIDIST 500");
    EXPECT_TRUE(ui->Boxes().empty());
}

// A window opened from the project tree makes its jog panes' views, which
// work the controller through the window's document.
TEST(JogInTheWindow, TheJogPaneOfAnOpenedWindowInches) {
    namespace key = core::conninfo;
    using common::tree::ProjectTreeModel;
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    ASSERT_TRUE(fake.ListenTcp());
    // The project file is a process-wide singleton, so targets left by earlier tests are cleared
    // first, and again at the end.
    common::file::CProjectIniFile::GetInstance().ClearTargets();
    auto project = std::make_unique<app::CProducerFrame>(false);
    project->show();
    common::tree::CProducerTreeCtrl* tree = project->View()->ProjectTreeCtrl();

    // An Ethernet controller document pointed at the fake's local TCP port.
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    auto info = document->GetConnectionInfo();
    info->Set(key::kName, "Zan");
    info->Set(key::kEthAddress, "127.0.0.1");
    info->Set(key::kEthPort, QString::number(fake.port()));
    document->SetConnectionInfo(info);
    auto& model = tree->Model();
    model.InsertTargetItem(model.ControllerGroup(), false, document);
    common::file::CProjectIniFile::GetInstance().AddTarget(document);
    fake.Expect("", "NG=0.1\r");
    // ExpectOpening scripts the replies to the queries a window sends when it opens.
    testgui::ExpectOpening(fake);
    tree->SelectItem(model.FindTargetItem(document.get()));
    // Connecting the selected item opens its target window, which GetItemWindow then returns.
    tree->Operations().Connect();
    auto* window = qobject_cast<frame::CZanTargetFrame*>(
        ProjectTreeModel::GetItemWindow(model.FindTargetItem(document.get())));
    ASSERT_NE(window, nullptr);

    auto* jogPane =
        qobject_cast<pane::CZanJogPane*>(window->PaneOf(common::frame::CTargetFrame::kJogPane));
    ASSERT_NE(jogPane, nullptr);
    auto* view = qobject_cast<CZanJogFormView*>(jogPane->View());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(window->GripperJogPane()->findChild<CZanGripperJogFormView*>(), nullptr);
    EXPECT_EQ(view->findChild<QComboBox*>("1675")->currentText(), "20");
    EXPECT_EQ(view->findChild<QLineEdit*>("1610")->text(), "100");
    auto* button = view->PlusButtons()[1];
    EXPECT_TRUE(button->isEnabled()) << "axis 2 by /CORDAT/";

    // Lines up to here belong to connecting and opening; only later ones are filtered below.
    const int before = int(fake.lines().size());
    fake.Expect({.expect = "@!INCH[1] 2+", .reply = "RUN\r", .later = "END\r", .laterMs = 10});
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return button->Protocol().State().motionEnded; }));
    // The window's own monitoring queries go on beside it.
    QList<QByteArray> motions;
    // Motion commands begin with "@!" and the keep-alive and stop codes are one byte long, so this
    // keeps those lines and drops the rest the window sends.
    for (const QByteArray& line : fake.lines().mid(before))
        if (line.startsWith("@!") || line.size() == 1)
            motions << line;
    // A click is a single step: no jog and no stop.
    EXPECT_EQ(motions, QList<QByteArray>{"@!INCH[1] 2+"});
    EXPECT_TRUE(ui->Boxes().empty());

    // Windows are closed through the tree before the frame is destroyed.
    tree->Operations().CloseAllWindows();
    project.reset();
    common::file::CProjectIniFile::GetInstance().ClearTargets();
}

}  // namespace
}  // namespace gui::zan::view
