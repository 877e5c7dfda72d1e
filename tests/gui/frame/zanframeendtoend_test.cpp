// The newer generation's controller window opened from the project tree
// through the real core and the fake controller: what it reads while it
// opens, its toolbar requests, Stop, Reset Alarm, a refusal, a lost
// connection and a reconnect to another controller.

#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/startup/startingdialog.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/messageids.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/widget/toolbarbuttons.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "util/resultcodes.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <malloc.h>

#include <functional>

namespace {

using gui::common::tree::CProducerTreeCtrl;
using gui::common::tree::ProjectTreeModel;
using gui::zan::frame::CZanTargetFrame;
namespace zcmd = gui::zan::frame::zcmd;
namespace key = core::conninfo;

// Counts the window messages of one id that reach a window.
class MessageCounter : public QObject {
public:
    MessageCounter(QObject* window, std::uint32_t message) : m_message(message) {
        window->installEventFilter(this);
    }
    std::function<bool(platform::LPARAM)> accept = [](platform::LPARAM) { return true; };
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == platform::WindowMessage::Type()) {
            const auto* message = static_cast<platform::WindowMessage*>(event);
            if (message->message() == m_message && accept(message->lParam()))
                ++count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::uint32_t m_message;
};

class ZanFrameEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
        project = std::make_unique<gui::app::CProducerFrame>(false);
        project->show();
        tree = project->View()->ProjectTreeCtrl();
        ASSERT_TRUE(fake.ListenTcp());
    }
    void TearDown() override {
        tree->Operations().CloseAllWindows();
        project.reset();
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    }

    CZanTargetFrame* Open() {
        document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
        auto info = document->GetConnectionInfo();
        info->Set(key::kName, "Zan");
        info->Set(key::kEthAddress, "127.0.0.1");
        info->Set(key::kEthPort, QString::number(fake.port()));
        document->SetConnectionInfo(info);
        auto& model = tree->Model();
        model.InsertTargetItem(model.ControllerGroup(), false, document);
        gui::common::file::CProjectIniFile::GetInstance().AddTarget(document);
        fake.Expect("", "NG=0.1\r");
        testgui::ExpectOpening(fake);
        tree->SelectItem(model.FindTargetItem(document.get()));
        tree->Operations().Connect();
        return qobject_cast<CZanTargetFrame*>(
            ProjectTreeModel::GetItemWindow(model.FindTargetItem(document.get())));
    }
    bool Sent(const QByteArray& line) const {
        return testsupport::WaitUntil([&] { return fake.lines().contains(line); });
    }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::unique_ptr<gui::app::CProducerFrame> project;
    CProducerTreeCtrl* tree = nullptr;
    std::shared_ptr<core::IFTargetDoc> document;
};

TEST_F(ZanFrameEndToEnd, OpensWithTheConfigurationAndWorksTheController) {
    QPointer<CZanTargetFrame> window = Open();
    ASSERT_TRUE(window);
    const QList<QByteArray> lines = fake.lines();
    const qsizetype first = lines.indexOf("@!READ CFG");
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first, testgui::OpeningLines().size()), testgui::OpeningLines());
    EXPECT_EQ(window->GetMacAddress(), QString::fromLatin1(testgui::kFakeAddress));
    EXPECT_EQ(window->GetAutoSpeedText(), "50");
    EXPECT_EQ(window->RobotType(1), 1);
    EXPECT_TRUE(ui->Boxes().empty());

    // Stop goes out at once as one byte.
    window->Commands().Execute(zcmd::kStop);
    EXPECT_TRUE(fake.WaitForReceived("\x03"));

    // The monitor reads the shift back as the controller then has it; the
    // window shows what it reads.
    fake.Expect({.expect = "@?SHIFT[1]", .reply = "3\rOK\r", .repeat = true});
    window->Selector(zcmd::kShiftSelector)->setCurrentIndex(4);
    window->OnShiftSelected();
    EXPECT_TRUE(Sent("@SHIFT[1] S3"));
    const qsizetype shiftReads = fake.lines().count("@?SHIFT[1]");
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().count("@?SHIFT[1]") > shiftReads + 1 &&
               window->Selector(zcmd::kShiftSelector)->currentIndex() == 4;
    }));
    window->Selector(zcmd::kArmType)->setCurrentIndex(1);
    window->OnArmSelected();
    EXPECT_TRUE(Sent("@RIGHTY[1]"));
    window->AutoSpeedEdit()->setText("50");
    window->OnApplyAutoSpeed();
    EXPECT_TRUE(Sent("@ASPEED[1] 50"));

    ui->Clear();
    fake.Expect({.expect = "@!ALMRST", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    ui->QueueAnswer(QMessageBox::Yes);
    window->OnResetAlarm();
    EXPECT_TRUE(fake.lines().contains("@!ALMRST"));
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"Reset Alarm?"});

    // A refusal shows its number and the controller's message.
    ui->Clear();
    fake.Expect("@SHIFT[1] S5", "NG=3.201\r");
    window->Selector(zcmd::kShiftSelector)->setCurrentIndex(6);
    window->OnShiftSelected();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("3.201:")) << ui->Texts()[0].toStdString();
    EXPECT_GT(ui->Texts()[0].size(), 6);
    EXPECT_EQ(window->Selector(zcmd::kShiftSelector)->currentIndex(), 4);
}

TEST_F(ZanFrameEndToEnd, ALostLinkIsToldOnceAndAnotherControllerIsRefused) {
    QPointer<CZanTargetFrame> window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Sent("@?ALM"));  // monitoring runs
    fake.Disconnect();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !ui->Texts().empty(); }));
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"Connection Error."});
    EXPECT_TRUE(window->IsDisconnected());
    window->OnTimer();
    window->OnTimer();
    EXPECT_EQ(ui->Texts().size(), 1u);

    // The controller now answering has another address.
    ui->Clear();
    fake.Expect("", "NG=0.1\r");
    fake.Expect("@!READ CFG", "C1:2,FF-EE-DD-CC-BB-AA\r\rEND\r");
    ASSERT_TRUE(window->OnReconnect() == false);
    EXPECT_EQ(ui->Texts().back(), "MAC Address mismatch.") << fake.lines().join(",").toStdString();
    EXPECT_FALSE(document->IsConnected());
    EXPECT_TRUE(window->IsDisconnected());
}

TEST_F(ZanFrameEndToEnd, AControllerThatStopsAnsweringIsLetGoAfterThreeTimeOuts) {
    QPointer<CZanTargetFrame> window = Open();
    ASSERT_TRUE(window);
    MessageCounter notices(project.get(), gui::common::msg::kTargetNotify);
    notices.accept = [](platform::LPARAM code) {
        return code == platform::LPARAM(rc::kDisconnected);
    };
    // Once a user query has had the line, the paused monitor sends nothing.
    ASSERT_TRUE(Sent("@?ALM"));
    document->SetCyclicPause(true);
    ASSERT_EQ(document->ExecuteCommand(core::CreateCommand(0x000F)), rc::kOk);
    // Its line still refuses the empty line, but no command is answered.
    fake.SetFallbackReply({});
    fake.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
    for (int i = 0; i < core::IFTargetDoc::kTimeoutLimit; ++i) {
        auto query = core::CreateCommand(0x000F);  // "@?EMG"
        query->timeout = 300;
        EXPECT_EQ(document->ExecuteCommand(query), rc::kTimeout);
    }
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !fake.hasClient(); }));
    EXPECT_FALSE(document->IsConnected());
    // The project tree shows the controller's window without its link.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return notices.count > 0; }));
    EXPECT_EQ(tree->Model().FindTargetItem(document.get())->image,
              gui::common::tree::kImageWindowDown);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(ZanFrameEndToEnd, CancelOnConnectingGivesUpAReconnectToASlowController) {
    QPointer<CZanTargetFrame> window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Sent("@?ALM"));  // monitoring runs
    fake.Disconnect();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return window->IsDisconnected(); }));
    ui->Clear();

    // The controller is back but takes its time over the configuration.
    fake.Expect("", "NG=0.1\r");
    fake.Expect({.expect = "@!READ CFG",
                 .reply = "C0:1,A\rC1:2," + testgui::kFakeAddress + "\r\rEND\r",
                 .delayMs = 60000});
    // Once the configuration is asked for, the user clicks Cancel.
    QString shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = window->findChild<gui::common::dlg::CStartingDialog*>();
        if (fake.lines().count("@!READ CFG") < 2 || !dialog || !dialog->isVisible())
            return;
        user.stop();
        shown = dialog->Text();
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    user.start(5);
    const qsizetype before = fake.lines().size();
    QAction* connect = window->Commands().Action(zcmd::kConnect);
    QWidget* button = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        button = button ? button : bar->widgetForAction(connect);
    ASSERT_TRUE(button);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return button->isEnabled(); }));
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(shown, "Connecting...");
    // The controller was told to cancel, and nothing went after it.
    EXPECT_EQ(fake.lines().mid(before), (QList<QByteArray>{"", "@!READ CFG", "\x18"}));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !fake.hasClient(); }));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsDisconnected());
    EXPECT_FALSE(window->findChild<gui::common::dlg::CStartingDialog*>());
    // Only the question before the reconnect; no failure is reported.
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("Reconnect to the controller."));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return button->isEnabled(); }));
}

// Each loss of the line and reconnect of an open controller window leaves
// next to nothing allocated behind (a few hundred kB up or down over the whole
// run, however many cycles). The bound is generous, for what Qt's own caches
// may keep, and still fails on the 40 kB a reconnect kept while the jog
// buttons' new icons filled the pixmap cache anew. Each reconnect must also
// succeed: a monitor query begun as the line went once reached the next line
// ahead of its probe.
TEST_F(ZanFrameEndToEnd, LossAndReconnectCyclesHoldNoMoreMemory) {
    constexpr int kCycles = 50;
    constexpr std::size_t kGrowthPerCycle = 20 * 1024;
    QPointer<CZanTargetFrame> window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Sent("@?ALM"));  // monitoring runs
    fake.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
    testgui::ExpectOpening(fake, testgui::kFakeAddress, {}, true);
    std::string failure;
    auto cycle = [&] {
        fake.Disconnect();
        if (!testsupport::WaitUntil([&] { return window && window->IsDisconnected(); })) {
            failure = "the loss was never seen";
            return false;
        }
        const bool reconnected = window->OnReconnect();
        if (!reconnected) {
            failure = "boxes:";
            for (const QString& text : ui->Texts())
                failure += " [" + text.toStdString() + "]";
            failure += "; lines:";
            for (const QByteArray& line : fake.lines())
                failure += " [" + line.toStdString() + "]";
        }
        ui->Clear();
        fake.ClearRecord();
        return reconnected;
    };
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(cycle()) << failure;
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kCycles; ++i)
        ASSERT_TRUE(cycle()) << "cycle " << i << ": " << failure;
    const std::size_t after = mallinfo2().uordblks;
    const std::size_t growth = after > before ? (after - before) / kCycles : 0;
    EXPECT_LT(growth, kGrowthPerCycle) << "bytes still held per reconnect";
}

}  // namespace
