// The status, console, serial-word and gripper status views and their
// panes against the recording fake document.

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/zan/zandatakinds.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zangripperstatuspane.h"
#include "gui/zan/pane/zaninputoutputpane.h"
#include "gui/zan/pane/zanmonitorpane.h"
#include "gui/zan/pane/zansiowpane.h"
#include "gui/zan/view/io/zaninputoutputformview.h"
#include "gui/zan/view/io/zansiowformview.h"
#include "gui/zan/view/status/zangripperstatusview.h"
#include "gui/zan/view/status/zanmonitorformview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using testsupport::FakeDocument;
using view::CZanMonitorFormView;

// A newer-generation window with its gripper flags set as a read of the
// configuration would.
class GripperFrame : public frame::CZanTargetFrame {
public:
    explicit GripperFrame(std::shared_ptr<core::IFTargetDoc> document)
        : CZanTargetFrame(std::move(document)) {}
    // Clears every flag, then sets one per gripper number; numbers are 1-based, so {1, 3} sets
    // slots 0 and 2.
    void SetGrippers(std::initializer_list<int> grippers) {
        m_grippers.fill(false);
        for (int g : grippers)
            m_grippers[std::size_t(g - 1)] = true;
    }
};

// Each test opens panes in a GripperFrame over a connected fake document; Add shows the window and
// waits so sized views can subscribe.
class StatusViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = FakeDocument::Create();
        document->SetConnected(true);
        window = std::make_unique<GripperFrame>(document);
    }
    template <typename PaneClass, typename... Args>
    PaneClass* Add(Args&&... args) {
        auto* pane = new PaneClass(std::forward<Args>(args)..., window.get());
        window->addDockWidget(Qt::BottomDockWidgetArea, pane);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return pane;
    }
    // Returns the option's value under key, or an empty string when the item has no option.
    QString Option(int item, const QString& key) const {
        QString value;
        if (auto option = document->GetCyclicOption(item))
            option->GetString(key, value);
        return value;
    }
    void SetStatus(void (core::IFDataManager::*set)(const core::CBaseQuerys<55>&),
                   const QString& text) {
        core::CBaseQuerys<55> status;
        status.Add({0, text});
        (document->DataManager().get()->*set)(status);
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document;
    std::unique_ptr<GripperFrame> window;
};

TEST_F(StatusViewTest, AnAlarmShowsItsMessageAndBlinks) {
    auto* pane = Add<CZanMonitorPane>(QStringLiteral("Controller Monitor"));
    CZanMonitorFormView* view = pane->FormView();
    // The store holds one alarm entry, "12.34:x".
    document->DataManager()->SetQueryAlms([] {
        core::CQueryAlms alarms;
        alarms.Add({0, "12.34:x"});
        return alarms;
    }());
    view->Refresh();
    // The box shows the alarm text, a comma, then the controller error text for 12 and 34;
    // "12.34:x," is eight characters, so mid(8) is that error text.
    EXPECT_TRUE(view->AlarmBox()->text().startsWith("12.34:x,"))
        << view->AlarmBox()->text().toStdString();
    EXPECT_EQ(view->AlarmBox()->text().mid(8), common::ControllerErrorText("12", "34"));
    EXPECT_TRUE(view->ResetButton()->isEnabled());
    EXPECT_TRUE(view->AlarmShowsRed());
    ui->QueueAnswer(QMessageBox::No);
    // Reset asks first; with No queued, one box with the reset question is all that results.
    view->ResetButton()->click();
    ASSERT_EQ(ui->Boxes().size(), 1u) << "Reset is the window's question";
    EXPECT_EQ(ui->Boxes()[0].text, "Reset Alarm?");
    // After kBlinkHalf refreshes the alarm turns white, and after kBlinkHalf more it is red again,
    // so a full blink takes twice kBlinkHalf refreshes.
    for (int tick = 0; tick < CZanMonitorFormView::kBlinkHalf; ++tick)
        view->Refresh();
    EXPECT_FALSE(view->AlarmShowsRed()) << "then white";
    for (int tick = 0; tick < CZanMonitorFormView::kBlinkHalf; ++tick)
        view->Refresh();
    EXPECT_TRUE(view->AlarmShowsRed()) << "and red again";

    // "0.0" counts as no alarm: the box empties, reset is disabled and the red stops.
    document->DataManager()->SetQueryAlms([] {
        core::CQueryAlms alarms;
        alarms.Add({0, "0.0"});
        return alarms;
    }());
    view->Refresh();
    EXPECT_EQ(view->AlarmBox()->text(), "");
    EXPECT_FALSE(view->ResetButton()->isEnabled());
    EXPECT_FALSE(view->AlarmShowsRed());
}

TEST_F(StatusViewTest, LampsShowModeAndStates) {
    auto* pane = Add<CZanMonitorPane>(QStringLiteral("Controller Monitor"));
    CZanMonitorFormView* view = pane->FormView();
    auto& store = *document->DataManager();
    // put replaces the collection with a single entry under key 0.
    const auto put = [](auto& collection, const QString& text) {
        collection.clear();
        collection.Add({0, text});
    };
    // With mode 2, emergency 1, motor 2, origin "1,1" and SO port 1 with bit 2 set, every lamp
    // below shows on.
    store.ModifyQueryModes([&](core::CQueryModes& c) { put(c, "2"); });
    store.ModifyQueryEmgs([&](core::CQueryEmgs& c) { put(c, "1"); });
    store.ModifyQueryMotors([&](core::CQueryMotors& c) { put(c, "2"); });
    store.ModifyQueryOrigins([&](core::CQueryOrigins& c) { put(c, "1,1"); });
    store.ModifySos([](core::CSos& ports) { ports.Add({1, "&B00000100"}); });
    view->Refresh();
    // Mode 2 reads as Auto Mode and the controller as operable.
    EXPECT_EQ(view->ModeText(), "Auto Mode");
    EXPECT_EQ(view->OperableText(), "Operable");
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kModeLamp), CZanMonitorFormView::kGreenOn);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kConnectionLamp), CZanMonitorFormView::kGreenOn);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kEmergencyLamp), CZanMonitorFormView::kRedOn);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kServoLamp), CZanMonitorFormView::kGreenOn);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kOriginLamp), CZanMonitorFormView::kGreenOn);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kSequenceLamp), CZanMonitorFormView::kGreenOn);

    // Without a connection what the store holds is stale: every lamp goes dark.
    store.ModifyQueryModes([&](core::CQueryModes& c) { put(c, "1"); });
    // Mode is set to 1 before the disconnect, yet nothing of it shows until the connection
    // returns.
    document->SetConnected(false);
    view->Refresh();
    EXPECT_EQ(view->OperableText(), "");
    for (auto lamp : {CZanMonitorFormView::kConnectionLamp, CZanMonitorFormView::kModeLamp,
                      CZanMonitorFormView::kServoLamp, CZanMonitorFormView::kOriginLamp,
                      CZanMonitorFormView::kSequenceLamp})
        EXPECT_EQ(view->LampShown(lamp), CZanMonitorFormView::kGreenOff) << lamp;
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kEmergencyLamp), CZanMonitorFormView::kRedOff);

    // Connected again, each state shows afresh.
    document->SetConnected(true);
    view->Refresh();
    // Reconnected, mode 1 shows as Inoperable with an orange mode lamp, while the unchanged servo
    // is green again.
    EXPECT_EQ(view->OperableText(), "Inoperable");
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kModeLamp), CZanMonitorFormView::kOrange);
    EXPECT_EQ(view->LampShown(CZanMonitorFormView::kServoLamp), CZanMonitorFormView::kGreenOn);
}

TEST_F(StatusViewTest, HidingTheMonitorReleasesItsItemsKeepingTheOriginKeys) {
    // The robot key is preset to 3 so the test can see that releasing keeps it.
    auto origin = core::CreateCyclicOpt();
    origin->SetString("CORE_ZAN_CYCLIC_OPT_ORIGIN_ROBOT_ON", "3");
    document->SetCyclicOption(6, origin);
    auto* pane = Add<CZanMonitorPane>(QStringLiteral("Controller Monitor"));
    // Tick subscribes the five items once each and sets the all-on origin keys.
    pane->Tick();
    ASSERT_TRUE(pane->IsSubscribed());
    for (int item : {4, 5, 6, 24, 25})
        EXPECT_EQ(document->Subscribers(item), 1) << item;
    EXPECT_EQ(Option(6, "CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_ON"), "1");
    EXPECT_EQ(Option(6, "CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_OFF"), "0");

    pane->hide();
    // Hidden, a Tick releases all five items and flips ALL_ON and ALL_OFF, while ROBOT_ON stays 3.
    pane->Tick();
    for (int item : {4, 5, 6, 24, 25})
        EXPECT_EQ(document->Subscribers(item), 0) << item;
    EXPECT_EQ(Option(6, "CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_ON"), "0");
    EXPECT_EQ(Option(6, "CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_OFF"), "1");
    EXPECT_EQ(Option(6, "CORE_ZAN_CYCLIC_OPT_ORIGIN_ROBOT_ON"), "3");
}

TEST_F(StatusViewTest, TheConsoleTakesEachMessageOnceAndKeepsTenThousandLines) {
    auto* pane = Add<CZanInputOutputPane>(QStringLiteral("Input/Output"));
    view::CZanInputOutputFormView* view = pane->FormView();
    // Hidden from the start, a Tick polls no console item.
    pane->hide();
    pane->Tick();
    EXPECT_EQ(document->Subscribers(34), 0) << "hidden: nothing polled";
    pane->show();
    // Each print stores the text under key 0 with its shown flag false.
    const auto print = [&](const QString& text) {
        document->DataManager()->ModifyMsgs([&](core::CMsgs& messages) {
            messages.Add({0, text, false});
        });
    };
    print("HELLO");
    // Showing the pane and ticking subscribes items 34 and 35 and shows the first HELLO.
    pane->Tick();
    EXPECT_EQ(document->Subscribers(34), 1);
    EXPECT_EQ(document->Subscribers(35), 1);
    // The same text printed again is stored unshown, so it appears a second time; the extra Tick
    // adds nothing because the view marks each message shown in the store.
    print("HELLO");
    pane->Tick();
    pane->Tick();
    EXPECT_EQ(view->Output()->toPlainText(), "HELLO\nHELLO\n") << "twice printed, twice shown";
    core::CMsgs stored;
    document->DataManager()->GetMsgs(stored);
    EXPECT_TRUE(stored.Find(0)->shown);

    // Appending kMaxLines + 5 lines after the two greetings overflows by seven, so the oldest
    // seven go.
    for (int line = 0; line < view::CZanInputOutputFormView::kMaxLines + 5; ++line)
        view->AppendOutput(QString::number(line), view::CZanInputOutputFormView::kPrintColor);
    QTextDocument* text = view->Output()->document();
    // The text ends in a newline, so the last block is empty and the count is kMaxLines + 1; the
    // one before it holds kMaxLines + 4.
    EXPECT_EQ(text->blockCount(), view::CZanInputOutputFormView::kMaxLines + 1);
    EXPECT_EQ(text->lastBlock().previous().text(),
              QString::number(view::CZanInputOutputFormView::kMaxLines + 4));
    EXPECT_EQ(text->firstBlock().text(), "5") << "the two greetings and 0 to 4 went";
}

TEST_F(StatusViewTest, TheConsoleAnswersAndSavesItsOutput) {
    auto* pane = Add<CZanInputOutputPane>(QStringLiteral("Input/Output"));
    view::CZanInputOutputFormView* view = pane->FormView();
    // RC=4 in the scripted read shows as "-" in the channel box.
    document->Script(0x4004, {.reply = "RC=4\rOK\r"});
    document->DataManager()->ModifyQueryInputs([](core::CQueryInputs& inputs) {
        inputs.Add({0, "COUNT?"});
    });
    pane->Tick();
    // Tick takes the pending input query as the prompt.
    EXPECT_EQ(view->Prompt()->text(), "COUNT?");
    EXPECT_EQ(view->Channel()->currentText(), "-") << "RC=4 shows as -";

    // The first send fails with this result: the answer stays and nothing is echoed.
    document->Script(0x1033, {.result = 0xF0030010});
    view->Answer()->setText("12");
    view->OnSetInput();
    EXPECT_EQ(view->Answer()->text(), "12") << "a refused answer stays";
    EXPECT_EQ(view->Output()->toPlainText(), "");
    // The second send goes through with type SET and the answer as setdata; the echo joins prompt
    // and answer as COUNT?>12 and the answer field clears.
    view->OnSetInput();
    EXPECT_EQ(document->CommandsWithId(0x1033).back().arguments,
              (core::IFCommand::Arguments{{"type", "SET"}, {"setdata", "12"}}));
    EXPECT_EQ(view->Output()->toPlainText(), "COUNT?>12\n");
    EXPECT_EQ(view->Answer()->text(), "");
    // Cancel sends the same command with type CAN.
    view->OnCancelInput();
    EXPECT_EQ(document->CommandsWithId(0x1033).back().arguments.at("type"), "CAN");

    testsupport::TempDir folder;
    const QString path = folder.path() + "/out.txt";
    // The queued path answers the save dialog, whose only filter is *.txt.
    ui->QueueFile(path);
    view->OnSaveOutput();
    EXPECT_EQ(ui->SaveFilters(), std::vector<QString>{"*.txt"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the output in UTF-16 little-endian with no byte order mark: ten characters,
    // twenty bytes; the literal is split after each \0 before a digit so that \0 and 1 are not
    // read as the octal escape \01.
    EXPECT_EQ(file.readAll(), QByteArray("C\0O\0U\0N\0T\0?\0>\0"
                                         "1\0"
                                         "2\0\n\0",
                                         20));

    // Choosing VIS and saving writes parameter 3's /STDPRN/ item with RC set to 5.
    view->Channel()->setCurrentText("VIS");
    view->OnSaveChannel();
    core::zan::CPrms written;
    static_cast<core::zan::ZanDataManager&>(*document->DataManager()).GetPrms(written);
    ASSERT_NE(written.Find(3), nullptr);
    EXPECT_EQ(written.Find(3)->items.front().name, "/STDPRN/");
    EXPECT_EQ(written.Find(3)->items.front().values.front(),
              std::make_pair(QString("RC"), QString("5")));
}

TEST_F(StatusViewTest, SerialWordsPollWhatIsShownAndWriteValidValues) {
    auto* pane = Add<CZanSIOWPane>(QStringLiteral("SOW"), QStringLiteral("SOW"));
    view::CZanSIOWFormView* view = pane->FormView();
    // Opening subscribes item 16 once with a word mask of "0".
    EXPECT_EQ(document->Subscribers(16), 1);
    EXPECT_EQ(Option(16, "CORE_ZAN_CYCLIC_OPT_SOW_NO"), "0");
    // At 220 by 120 word 0 shows and word 15 does not; scrolled to the end it is the other way
    // round, and bit 0 of the mask clears.
    view->resize(220, 120);
    view->UpdateSubscriptions();
    EXPECT_TRUE(view->IsWordSubscribed(0));
    EXPECT_FALSE(view->IsWordSubscribed(15)) << "below the narrow view";
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->UpdateSubscriptions();
    EXPECT_FALSE(view->IsWordSubscribed(0));
    EXPECT_TRUE(view->IsWordSubscribed(15));
    EXPECT_EQ(Option(16, "CORE_ZAN_CYCLIC_OPT_SOW_NO").toUInt() & 1u, 0u);
    // Hidden, the mask returns to "0".
    pane->hide();
    view->UpdateSubscriptions();
    EXPECT_EQ(Option(16, "CORE_ZAN_CYCLIC_OPT_SOW_NO"), "0");

    // Hex text needs &H and one to four hex digits; decimal text must fit 0 to 65535, and an empty
    // decimal field is accepted.
    const struct {
        bool hex;
        const char* text;
        bool valid;
    } cases[] = {{true, "&H1", true},          {true, "&H00FF", true},   {true, "&H", false},
                 {true, "&H12G", false},       {true, "&H12345", false}, {false, "65535", true},
                 {false, "65536", false},      {false, "", true},        {false, "1A", false},
                 {false, "99999999999", false}};
    for (const auto& c : cases) {
        view->SetHex(c.hex);
        EXPECT_EQ(view->IsValidWordText(c.text), c.valid) << c.text;
    }

    // Decimal 255 is stored as &H00FF, the four-digit hex form, and word 1 stays read-only while
    // word 2 is editable.
    view->SetHex(false);
    view->WordEdit(5)->setText("255");
    view->WriteWord(5);
    core::CSows stored;
    document->DataManager()->GetSows(stored);
    ASSERT_NE(stored.Find(5), nullptr);
    EXPECT_EQ(stored.Find(5)->value, "&H00FF");
    EXPECT_TRUE(view->WordEdit(1)->isReadOnly());
    EXPECT_FALSE(view->WordEdit(2)->isReadOnly());
}

TEST_F(StatusViewTest, EnterOnAnInvalidWordSaysSo) {
    auto* pane = Add<CZanSIOWPane>(QStringLiteral("SOW"), QStringLiteral("SOW"));
    view::CZanSIOWFormView* view = pane->FormView();
    // Return on the focused entry checks it; "&H" with no digits raises one Invalid Value box.
    view->WordEdit(4)->setFocus();
    view->WordEdit(4)->setText("&H");
    QTest::keyClick(view->WordEdit(4), Qt::Key_Return);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Invalid Value");
}

TEST_F(StatusViewTest, GrippersAreMaskedPrunedAndSubscribedOnce) {
    // Grippers 1 and 3 are configured while the store holds statuses for grippers 1 to 4.
    window->SetGrippers({1, 3});
    document->DataManager()->ModifyQueryGStatuses([](core::CQueryGStatuses& statuses) {
        for (int g = 1; g <= 4; ++g)
            statuses.Add({g, "10101"});
    });
    auto* pane = Add<CZanGripperStatusPane>(QStringLiteral("Gripper Status"));
    view::CZanGripperStatusView* view = pane->FormView();
    // The first Tick writes the gripper mask, subscribes item 28 and prunes the store to the
    // configured grippers: bits 0 and 2 give 1 + 4 = 5, and two statuses, among them gripper 2's,
    // are dropped.
    view->Tick();
    EXPECT_EQ(Option(28, "CORE_ZAN_CYCLIC_OPT_GSTATUS_GRPNO"), "5");
    EXPECT_EQ(document->Subscribers(28), 1);
    core::CQueryGStatuses statuses;
    document->DataManager()->GetQueryGStatuses(statuses);
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses.Find(2), nullptr);

    // The second Tick lights rows from the five-character status "10101": rows 7 and 3 lit, 6
    // dark, and row 2, beyond the text, dark.
    view->Tick();
    EXPECT_TRUE(view->IsLit(1, 7));
    EXPECT_FALSE(view->IsLit(1, 6));
    EXPECT_TRUE(view->IsLit(1, 3));
    EXPECT_FALSE(view->IsLit(1, 2)) << "a short status keeps its last rows dark";
    EXPECT_EQ(view->RowLabel(5), nullptr);

    // A configuration reread clears the lamps; the following Tick keeps exactly one subscription
    // on item 28.
    platform::SendMessage(pane, gui::common::frame::msg::kConfigurationReread);
    EXPECT_FALSE(view->IsLit(1, 7));
    view->Tick();
    EXPECT_EQ(document->Subscribers(28), 1) << "one subscription after a reload";
    // Hidden, the next Tick releases item 28, and losing the connection stops the view's timer.
    pane->hide();
    view->Tick();
    EXPECT_EQ(document->Subscribers(28), 0);
    platform::SendMessage(pane, gui::common::frame::msg::kConnectionLost);
    EXPECT_FALSE(view->IsTimerRunning());
}

}  // namespace
}  // namespace gui::zan::pane
