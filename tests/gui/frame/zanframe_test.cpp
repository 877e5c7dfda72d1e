// The newer generation's controller window against the recording fake
// document: its toolbar selectors, the automatic speed, task errors, the
// controller's address and grippers, Reset Alarm; its bars and panes as
// they open online and offline; two windows' selectors; and the older
// generation's reduced window.

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/messagewindow.h"
#include "gui/ruz2/frame/ruz2targetframe.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/widget/toolbarbuttons.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "util/appinifile.h"
#include "util/settingsstoreinfile.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace gui::zan::frame {
namespace {

using testsupport::FakeDocument;
using widget::CPLQToolBarComboBoxButton;
namespace cf = common::frame;

// Records the messages it receives (a stand-in for a dialog).
class RecordingDialog : public common::MessageWindow<QWidget> {
public:
    // Message ids in the order they arrive, checked later against what the window sent to its
    // point trace dialog.
    std::vector<std::uint32_t> messages;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        messages.push_back(message.message());
        // The result is set to zero and true is returned, so each message counts as handled and is
        // not passed on.
        message.setResult(0);
        return true;
    }
};

// Makes protected state of the real window settable, so a test can force reconnecting, a stored
// automatic speed or a present gripper without any controller traffic.
class ZanWindow : public CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    void SetReconnecting(bool on) { m_reconnecting = on; }
    void SetAutoSpeed(const QString& text) { m_autoSpeedText = text; }
    // Gripper numbers start at 1, so SetGripper(2) sets element 1 of the array.
    void SetGripper(int gripper) { m_grippers[gripper - 1] = true; }
};

// Deletes the stored window layouts for both the online and offline cases, so each test opens
// windows with their default bars and panes instead of a layout saved by an earlier test.
void ForgetLayouts() {
    util::CSettingsStoreInFile store;
    for (const char* key : {"ControllerWindow\\1\\Online", "ControllerWindow\\1\\Offline",
                            "ControllerWindow\\2\\Online"})
        store.DeleteKey(QString::fromLatin1(key));
}

// A connected fake whose robots 1 and 2 exist.
std::shared_ptr<FakeDocument> Controller() {
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    auto info = document->GetConnectionInfo();
    // This connection name is what the online window shows as its title, as the two-toolbar-row
    // test checks.
    info->Set(core::conninfo::kName, "Zan");
    document->SetConnectionInfo(info);
    document->SetConnected(true);
    document->Script(0x37, {.reply = "1"});
    document->Script(0x37, {.reply = "2"});
    return document;
}

class ZanFrame : public ::testing::Test {
protected:
    void SetUp() override { ForgetLayouts(); }
    // Returns the argument maps of the recorded commands with this id, in recorded order, so later
    // indexes such as [1] refer to the second such command.
    std::vector<core::IFCommand::Arguments> Sent(std::uint32_t id) const {
        std::vector<core::IFCommand::Arguments> sent;
        for (const auto& command : document->CommandsWithId(id))
            sent.push_back(command.arguments);
        return sent;
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = Controller();
};

TEST_F(ZanFrame, ShiftOfTheSelectedRobot) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    CPLQToolBarComboBoxButton* robot = window.Selector(zcmd::kRobot);
    CPLQToolBarComboBoxButton* shift = window.Selector(zcmd::kShiftSelector);
    ASSERT_TRUE(robot && shift);
    // The shift selector holds one more entry than the shifts it offers: index 0 means no shift,
    // and index i selects shift i - 1.
    EXPECT_EQ(shift->count(), 41);
    EXPECT_EQ(window.Selector(zcmd::kHandSelector)->count(), 33);
    EXPECT_EQ(window.Selector(zcmd::kArmType)->count(), 3);

    document->ClearRecords();
    // The scripted reply gives the new robot's current shift as 3, which the selector shows at
    // index 4 under the index-to-shift rule above.
    document->Script(0x12, {.reply = "3\r\n"});
    robot->setCurrentIndex(1);
    window.OnRobotSelected();
    EXPECT_EQ(window.SelectedRobot(), 2);
    EXPECT_EQ(window.GetSelectedRobotText(), "Robot 2");
    EXPECT_EQ(window.SelectedShift(), 3);
    EXPECT_EQ(shift->currentIndex(), 4);
    // Robot 2 may choose its arm: shift, hand, arm and speed are watched.
    EXPECT_EQ(document->Subscribers(36), 1);
    EXPECT_EQ(document->Subscribers(38), 1);
    EXPECT_EQ(document->Subscribers(39), 1);

    document->ClearRecords();
    // Index 0 sends the command without a num argument and leaves no shift selected, which reads
    // back as -1.
    shift->setCurrentIndex(0);
    window.OnShiftSelected();
    ASSERT_EQ(Sent(0x100F).size(), 1u);
    EXPECT_EQ(Sent(0x100F)[0].count("num"), 0u);
    EXPECT_EQ(Sent(0x100F)[0].at("robot"), "2");
    EXPECT_EQ(window.SelectedShift(), -1);

    // Index 5 stands for shift 4, so the command carries num "4".
    shift->setCurrentIndex(5);
    window.OnShiftSelected();
    EXPECT_EQ(Sent(0x100F)[1].at("num"), "4");
    EXPECT_EQ(window.SelectedShift(), 4);

    // A refusal is shown and the controller's shift is selected again.
    document->Script(0x100F, {.result = rc::MakeRefusal(3, 201)});
    // Index 9 would be shift 8, but after the scripted refusal one message box appears and the
    // selector goes back to index 5, the shift still in use.
    shift->setCurrentIndex(9);
    window.OnShiftSelected();
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(shift->currentIndex(), 5);
    EXPECT_EQ(window.SelectedShift(), 4);

    // The robot already selected sends nothing.
    document->ClearRecords();
    window.OnRobotSelected();
    EXPECT_TRUE(document->Commands().empty());
}

TEST_F(ZanFrame, AutoSpeedTakesDigitsHeldToOneToAHundred) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    RecordingDialog trace;
    cf::DialogFactories().pointTrace = [&trace](cf::IFDataHost&, QWidget*) -> QWidget* {
        return &trace;
    };
    window.OpenPointTraceDialog(&window);
    cf::DialogFactories().pointTrace = {};
    auto* edit = window.AutoSpeedEdit();
    ASSERT_NE(edit, nullptr);
    window.SetAutoSpeed("50");

    // Typed values are clamped into 1 to 100: 250 becomes 100 and 0 becomes 1.
    edit->setText("250");
    EXPECT_EQ(edit->text(), "100");
    edit->setText("0");
    EXPECT_EQ(edit->text(), "1");
    // Only digits come in, typed or pasted.
    edit->clear();
    // Input that holds any non-digit is rejected as a whole, so "7a" leaves the edit empty rather
    // than keeping the 7.
    edit->insert("7a");
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(window.IsAutoSpeedUnchanged());

    // An empty edit applies the stored speed.
    document->ClearRecords();
    // The queued Yes answers the confirmation, after which the empty edit applies the stored speed
    // of 50, a single command goes out, and the trace dialog gets one notice.
    ui->QueueAnswer(QMessageBox::Yes);
    window.OnApplyAutoSpeed();
    ASSERT_EQ(Sent(0x100D).size(), 1u);
    EXPECT_EQ(Sent(0x100D)[0].at("speed"), "50");
    EXPECT_EQ(Sent(0x100D)[0].at("type"), "A");
    EXPECT_EQ(trace.messages,
              std::vector<std::uint32_t>{gui::common::frame::msg::kAutoSpeedApplied});

    // No puts the stored speed back and still tells the trace dialog.
    edit->setText("70");
    // Answering No sends no command, but the edit goes back to the stored 50 and the trace dialog
    // still gets a second notice, so the speed reads as unchanged.
    ui->QueueAnswer(QMessageBox::No);
    window.OnApplyAutoSpeed();
    EXPECT_EQ(edit->text(), "50");
    EXPECT_EQ(Sent(0x100D).size(), 1u);
    EXPECT_EQ(trace.messages.size(), 2u);
    EXPECT_TRUE(window.IsAutoSpeedUnchanged());
    window.CloseOriginDialog();
}

TEST_F(ZanFrame, ATaskErrorShowsOncePerChange) {
    ZanWindow window(document);
    // Posts the task error message straight to the window, carrying the task number and error code
    // as the message parameters.
    auto send = [&window](int task, std::uint32_t code) {
        platform::SendMessage(&window, 0x9005, static_cast<platform::WPARAM>(task),
                              static_cast<platform::LPARAM>(code));
    };
    send(3, 0x000300C9);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("Task No:3\n3.201:")) << ui->Texts()[0].toStdString();
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(ui->Boxes()[0].caption.isEmpty());
    // The same code for the same task again adds no text. A different code and then the first code
    // once more each add a text, three in all.
    send(3, 0x000300C9);
    EXPECT_EQ(ui->Texts().size(), 1u);
    send(3, 0x00040001);
    send(3, 0x000300C9);
    EXPECT_EQ(ui->Texts().size(), 3u);
    EXPECT_TRUE(ui->Texts()[1].startsWith("Task No:3\n4.1:"));
}

TEST_F(ZanFrame, TheAddressIsTheLastFieldOfTheLastC1Line) {
    ZanWindow window(document);
    // The scripted action fills the configuration store with three lines. Only the last line
    // holding C1 counts, and its last comma-separated field is the address, so the earlier C1
    // line's 00-11 is passed over.
    document->Script(0x4022, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CCfgs lines;
                         int number = 0;
                         for (const char* text : {"A,B", "x C1:1,00-11", "C1:2,AA-BB-CC"})
                             lines.Add({number++, QString::fromLatin1(text)});
                         store.SetCfgs(lines);
                     }});
    QString address;
    EXPECT_TRUE(window.ReadMacAddress(address));
    EXPECT_EQ(address, "AA-BB-CC");

    // Gone while reading: no address, no box.
    document->Script(0x4022, {.result = rc::kTimeout,
                              .action = [this](auto&, auto&) { document->SetConnected(false); }});
    EXPECT_FALSE(window.ReadMacAddress(address));
    EXPECT_TRUE(address.isEmpty());
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(ZanFrame, GrippersFromTheParameterFileOrTheGripperBoard) {
    // A file-based document has no gripper board, so grippers come from the parameter category set
    // up below.
    auto file = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    core::zan::CPrms parameters;
    core::zan::CPrmsCate category;
    category.category = 7;
    core::zan::CPrmsItem count;
    count.SetName("\\GRPNUM\\");
    // The G value lists one flag per gripper, so 1,0,1,0 gives grippers 1 and 3 only, as the
    // checks below show.
    count.values = {{"R", "2"}, {"G", "1,0,1,0"}};
    category.items.append(count);
    parameters.Add(category);
    dynamic_cast<core::zan::ZanDataManager&>(*file->DataManager()).SetPrms(parameters);
    ZanWindow offline(file);
    offline.LoadGripperConfig();
    EXPECT_TRUE(offline.HasGripper(1));
    EXPECT_FALSE(offline.HasGripper(2));
    EXPECT_TRUE(offline.HasGripper(3));
    EXPECT_FALSE(offline.HasGripper(4));
    EXPECT_FALSE(offline.HasGripperBoard());

    // An empty board reply: no grippers, whatever the gripper list says.
    ZanWindow online(document);
    // An empty reply to the board query means no board. The gripper list command is then never
    // sent, so its default reply of G1,G2 is not read.
    document->Script(0x402C, {.reply = ""});
    document->SetDefault(0x402D, {.reply = "G1,G2"});
    online.LoadGripperConfig();
    EXPECT_FALSE(online.HasGripperBoard());
    EXPECT_FALSE(online.HasAnyGripper());
    EXPECT_TRUE(document->CommandsWithId(0x402D).empty());

    // With a board reply the default gripper list is read, giving grippers 1 and 2, and each of
    // the two follow-up commands is sent once.
    document->Script(0x402C, {.reply = "GBD"});
    online.LoadGripperConfig();
    EXPECT_TRUE(online.HasGripper(1));
    EXPECT_TRUE(online.HasGripper(2));
    EXPECT_FALSE(online.HasGripper(3));
    EXPECT_EQ(document->CommandsWithId(0x32).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(0x31).size(), 1u);
}

TEST_F(ZanFrame, ResetAlarmIsRefusedWhileReconnecting) {
    ZanWindow window(document);
    // While reconnecting, the confirmation is still asked, but a Yes is followed by a refusal text
    // and no reset command goes out.
    window.SetReconnecting(true);
    ui->QueueAnswer(QMessageBox::Yes);
    window.OnResetAlarm();
    EXPECT_EQ(ui->Texts(),
              (std::vector<QString>{"Reset Alarm?", "For during reconnecting, can not run."}));
    EXPECT_TRUE(document->CommandsWithId(0x200A).empty());

    window.SetReconnecting(false);
    ui->QueueAnswer(QMessageBox::Yes);
    window.OnResetAlarm();
    EXPECT_EQ(document->CommandsWithId(0x200A).size(), 1u);
}

TEST_F(ZanFrame, DisconnectIsNotReportedAsALossAndReloadRereadsTheConfiguration) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    // The Yes answers the disconnect confirmation, which is the only text counted below. The later
    // loss of connection adds no message, because the user asked for the disconnect.
    ui->QueueAnswer(QMessageBox::Yes);
    window.Commands().Execute(zcmd::kDisconnect);
    EXPECT_TRUE(window.IsDisconnected());
    ASSERT_FALSE(document->Operations().empty());
    EXPECT_EQ(document->Operations().back().name, "Disconnect");
    document->SetConnected(false);
    // The timer tick after the drop pauses cyclic monitoring and removes the subscriber checked
    // below.
    window.OnTimer();
    EXPECT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(document->CyclicPaused());
    EXPECT_EQ(document->Subscribers(39), 0);

    // Reload CFG reads the configuration again with monitoring paused.
    document->SetConnected(true);
    document->ClearRecords();
    window.OnReloadConfig();
    // Reloading sends four commands of one id and one of another, resumes cyclic monitoring
    // afterwards, and ends with the information text below.
    EXPECT_EQ(document->CommandsWithId(0x4004).size(), 4u);
    EXPECT_EQ(document->CommandsWithId(0x4021).size(), 1u);
    EXPECT_FALSE(document->CyclicPaused());
    EXPECT_EQ(ui->Texts().back(),
              "Reload the controller configuration. \nIf the configuration is changed, the "
              "screen may be adjusted.");
}

TEST_F(ZanFrame, GripperItemsJoinTheMenusOnlyWithAGripper) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    QMenu* operation = window.menuBar()->findChild<QMenu*>("Operation");
    ASSERT_NE(operation, nullptr);
    // Lists the command ids stored in the Operation menu's actions, in menu order, so the menu
    // contents can be compared before and after it is shown.
    auto ids = [operation] {
        QList<int> list;
        for (QAction* action : operation->actions())
            list << action->data().toInt();
        return list;
    };
    const QList<int> plain = ids();
    // Without a gripper, showing the menu changes nothing and the gripper jog command stays
    // disabled.
    emit operation->aboutToShow();
    EXPECT_EQ(ids(), plain);
    EXPECT_FALSE(window.Commands().Action(zcmd::kGripperJog)->isEnabled());

    window.SetGripper(2);
    window.ApplyGripperAvailability();
    // The menu is shown twice so the check proves the gripper items are added only once. Each
    // gripper item follows its plain counterpart.
    emit operation->aboutToShow();
    emit operation->aboutToShow();
    const QList<int> withGripper = ids();
    EXPECT_EQ(withGripper, (QList<int>{cf::cmd::kServo, cf::cmd::kOriginAll, cf::cmd::kOrigin,
                                       zcmd::kGripperOrigin, cf::cmd::kJog, zcmd::kGripperJog,
                                       cf::cmd::kPointTrace, zcmd::kGripperTrace}));
    window.Commands().UpdateAll();
    EXPECT_TRUE(window.Commands().Action(zcmd::kGripperJog)->isEnabled());
}

// The visible toolbars of a window, by their top edge and then left edge.
QStringList VisibleBars(QMainWindow& window) {
    QList<QToolBar*> bars;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        // Only toolbars placed directly in this window and visible within it are counted, so
        // hidden bars and bars owned by other widgets are left out.
        if (bar->isVisibleTo(&window) && bar->parentWidget() == &window)
            bars.append(bar);
    }
    std::sort(bars.begin(), bars.end(), [](QToolBar* a, QToolBar* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList names;
    int row = -1;
    for (QToolBar* bar : bars) {
        // A "|" is added each time the top edge changes, so bars at y 0, 0 and 30 give A, B, |, C.
        if (row != -1 && bar->y() != row)
            names << "|";
        row = bar->y();
        names << bar->windowTitle();
    }
    return names;
}

TEST_F(ZanFrame, AnOnlineWindowOpensWithTwoToolbarRows) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    window.resize(1200, 800);
    window.show();
    EXPECT_EQ(VisibleBars(window), (QStringList{"Controller", "Data Transfer", "Connect", "|",
                                                "Edit", "Operation", "System"}));
    // These four bars exist in the online window but start hidden.
    for (auto bar : {cf::CTargetFrame::kProgramBar, cf::CTargetFrame::kCoordinateBar,
                     cf::CTargetFrame::kParameterBar, cf::CTargetFrame::kMonitorBar})
        EXPECT_TRUE(window.BarOf(bar)->isHidden());
    EXPECT_EQ(window.windowTitle(), "Zan");
    // The I/O panes are hidden tabs of the current position pane.
    EXPECT_TRUE(window.PaneOf(cf::CTargetFrame::kCurrentPositionPane)->isVisible());
    EXPECT_TRUE(window.PaneOf(cf::CTargetFrame::kDIPane)->isHidden());
    // Showing the DI pane places it as a tab beside the current position pane rather than as a
    // separate dock.
    window.PaneOf(cf::CTargetFrame::kDIPane)->show();
    EXPECT_TRUE(window.tabifiedDockWidgets(window.PaneOf(cf::CTargetFrame::kCurrentPositionPane))
                    .contains(window.PaneOf(cf::CTargetFrame::kDIPane)));
    // No gripper: its buttons are hidden.
    for (QAction* action : window.ToolBarOf(cf::CTargetFrame::kOperationBar)->actions()) {
        if (action->data().toInt() == zcmd::kGripperJog) {
            EXPECT_FALSE(action->isVisible());
        }
    }
}

TEST_F(ZanFrame, AnOfflineWindowShowsOnlyTheEditToolbarAndTheTree) {
    auto file = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    ZanWindow window(file);
    ASSERT_TRUE(window.LoadFrame());
    window.show();
    EXPECT_EQ(VisibleBars(window), QStringList{"Edit"});
    // The offline window has no controller bar at all, rather than a hidden one.
    EXPECT_EQ(window.BarOf(cf::CTargetFrame::kControllerBar), nullptr);
    EXPECT_TRUE(window.menuBar()->isVisible());
    EXPECT_TRUE(window.statusBar()->isVisible());
    QStringList panes;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        if (dock->isVisible())
            panes << dock->windowTitle();
    }
    EXPECT_EQ(panes, QStringList{"Window Tree"});
    EXPECT_FALSE(window.Commands().Action(cf::cmd::kOrigin)->isEnabled());
}

TEST_F(ZanFrame, IconSizeAndLabelsReachEveryToolbar) {
    ZanWindow window(document);
    ASSERT_TRUE(window.LoadFrame());
    // The settings object is shared by the whole program, so the icon size and label flag are
    // saved here and put back at the end to keep other tests unaffected.
    auto& settings = util::CAppIniFile::GetInstance();
    const int size = settings.GetIconSize();
    const int labels = settings.GetShowTextLabels();
    settings.GetIconSize() = 32;
    settings.GetShowTextLabels() = 1;
    window.UpdateToolBars();
    const auto bars = window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    // All ten toolbars directly under the window take the new size and text-under-icon style from
    // one UpdateToolBars call.
    EXPECT_EQ(bars.size(), 10);
    for (QToolBar* bar : bars) {
        EXPECT_EQ(bar->iconSize(), QSize(32, 32)) << bar->windowTitle().toStdString();
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // Running the two commands with labels on and 32-pixel icons gives 16-pixel, icon-only buttons
    // on every toolbar.
    window.Commands().Execute(cf::cmd::kSmallIcons);
    window.Commands().Execute(cf::cmd::kTextLabels);
    for (QToolBar* bar : bars) {
        EXPECT_EQ(bar->iconSize(), QSize(16, 16));
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    settings.GetIconSize() = size;
    settings.GetShowTextLabels() = labels;
}

TEST_F(ZanFrame, TwoWindowsKeepTheirOwnSelectors) {
    ZanWindow first(document);
    auto other = Controller();
    ZanWindow second(other);
    ASSERT_TRUE(first.LoadFrame());
    ASSERT_TRUE(second.LoadFrame());
    // Choosing robot 2 and typing a speed in the first window leaves the second window's robot
    // selector, selected robot and speed edit untouched.
    first.Selector(zcmd::kRobot)->setCurrentIndex(1);
    first.OnRobotSelected();
    first.AutoSpeedEdit()->setText("42");
    EXPECT_EQ(second.Selector(zcmd::kRobot)->currentIndex(), 0);
    EXPECT_EQ(second.SelectedRobot(), 1);
    EXPECT_EQ(second.AutoSpeedEdit()->text(), "");
}

TEST_F(ZanFrame, TheOlderGenerationWindowHasFixedSelectors) {
    auto older = FakeDocument::Create(core::kRuz2Controller, core::kConnectionEthernet);
    older->SetConnected(true);
    ruz2::frame::CRuz2TargetFrame window(older);
    ASSERT_TRUE(window.LoadFrame());
    EXPECT_EQ(window.windowTitle(), "test");
    const auto selectors = window.findChildren<CPLQToolBarComboBoxButton*>();
    QStringList shown;
    for (CPLQToolBarComboBoxButton* selector : selectors)
        shown << selector->currentText();
    // The older window's five selectors show these fixed texts in the order the search finds them.
    EXPECT_EQ(shown, (QStringList{"Robot 1", "Shift 0", "Hand 0", "Righty", "100%"}));
    older->ClearRecords();
    // Choosing index 1 on each selector and emitting activated sends no command to the controller.
    for (CPLQToolBarComboBoxButton* selector : selectors) {
        selector->setCurrentIndex(1);
        emit selector->activated(1);
    }
    EXPECT_TRUE(older->Commands().empty());
    // The older window has no DI pane but does have a task pane.
    EXPECT_EQ(window.PaneOf(cf::CTargetFrame::kDIPane), nullptr);
    EXPECT_NE(window.PaneOf(cf::CTargetFrame::kTaskPane), nullptr);
}

}  // namespace
}  // namespace gui::zan::frame
