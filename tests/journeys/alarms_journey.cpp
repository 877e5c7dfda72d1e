// Alarms as the user meets them: the controller status view shows the
// controller's alarm with its text, and its Reset asks, sends the alarm
// reset once and the alarm goes when the controller reports none; the alarm
// history read, and its Initialize clearing it on the controller; Save and
// Initialize greyed while a failed read left no log; both whole in each
// language.

#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/pane/zanmonitorpane.h"
#include "gui/zan/view/status/zanmonitorformview.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using gui::zan::pane::CZanMonitorPane;
using gui::zan::view::CZanMonitorFormView;
using testsupport::FakeController;
using testsupport::Journey;
namespace op = testsupport::operation;
namespace caption = gui::common::frame::caption;

// Opens the status pane from the window tree by its caption and waits for it to appear in the
// window's monitor-pane slot.
CZanMonitorPane* OpenStatus(op::CZanTargetFrame* window) {
    return op::OpenPane<CZanMonitorPane>(window, caption::kMonitor,
                                         gui::common::frame::CTargetFrame::kMonitorPane);
}

// The alarm is shown as code and text. Reset, once confirmed, sends the reset once, and then
// empties the box and greys itself when the polling reports no alarm.
TEST(Alarm, TheStatusViewShowsTheAlarmAndResetClearsIt) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController("Line1");
    // Scripts the polling the window does on its own, so that it does not count as unexpected.
    op::ExpectWindowPolling(fake);
    // The controller stands in alarm 12.600, its emergency stop pressed.
    op::Polled(fake, "@?ALM", "12.600\rOK\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanMonitorPane* pane = OpenStatus(window);
    ASSERT_TRUE(pane && pane->FormView());
    CZanMonitorFormView* view = pane->FormView();
    QLineEdit* alarm = view->AlarmBox();
    auto* reset =
        testsupport::Find<QPushButton>(view, QString::number(CZanMonitorFormView::kResetId));
    ASSERT_TRUE(reset);
    // Reset is enabled only while an alarm is shown, so this also waits until the first alarm poll
    // has been answered.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return reset->isEnabled(); }));
    EXPECT_EQ(alarm->text().toStdString(), "12.600,Emergency stop on");

    // Only lines sent after this count are compared below.
    const qsizetype before = fake.lines().size();
    // The answer is set before the click, because the question appears during it.
    journey.Boxes().Answer(QStringLiteral("Reset Alarm?"), QMessageBox::Yes);
    // The reset is acknowledged at once with RUN, and END follows 20 ms later.
    fake.Expect({.expect = "@!ALMRST", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    // From now on, the polling answers that there is no alarm.
    op::Polled(fake, "@?ALM", "0.0\rOK\r");
    testsupport::Click(reset);
    ASSERT_TRUE(op::WaitForLine(fake, "@!ALMRST", before));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !reset->isEnabled(); }));
    EXPECT_EQ(alarm->text().toStdString(), "");
    // CommandsSince leaves out the lines beginning with "@?", which are polling, so this proves
    // that the reset alone was sent, and only once.
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!ALMRST");
    journey.Boxes().ExpectAllUsed();
    // The question was the only box shown.
    EXPECT_EQ(journey.Boxes().All().size(), 1u);
}

TEST(Alarm, AResetAnsweredNoSendsNothing) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController("Line1");
    op::ExpectWindowPolling(fake);
    op::Polled(fake, "@?ALM", "12.600\rOK\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanMonitorPane* pane = OpenStatus(window);
    ASSERT_TRUE(pane && pane->FormView());
    auto* reset = testsupport::Find<QPushButton>(pane->FormView(),
                                                 QString::number(CZanMonitorFormView::kResetId));
    ASSERT_TRUE(reset);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return reset->isEnabled(); }));

    const qsizetype before = fake.lines().size();
    journey.Boxes().Answer(QStringLiteral("Reset Alarm?"), QMessageBox::No);
    testsupport::Click(reset);
    // Waits until the No has been given before the sent lines are counted.
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    // Polled once more after the answer: nothing but the polling went out.
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return fake.lines().mid(before).count("@?ALM") >= 2; }));
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "");
    EXPECT_TRUE(reset->isEnabled());
}

// A log of two entries. The first entry's alarm code, "12.600", is what column 3 of the first row
// shows.
const QByteArray kLog =
    "BEGIN\r"
    "1:2026/12/15,08:00:00,12.600:SYS,Emergency stop on\r"
    "2:2026/12/14,07:00:00,5.6:SUB,O,1:2,3,0,0,0,0,1,2,3,4,5,6,0\r"
    "\rEND\r";

// Finds the history list by its object name.
QAbstractItemView* AlarmList(const QWidget* dialog) {
    return testsupport::Find<QAbstractItemView>(dialog, QStringLiteral("alarmList"));
}

// The alarm history's first read: the versions and robots, then the log.
void ExpectHistoryRead(FakeController& fake, const char* logReply) {
    // The first read asks for versions, then robots, then the log, in that order.
    fake.Expect("@!READ VER", "BEGIN\rV1.00\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rRBT1\r\rEND\r");
    fake.Expect("@!READ LOG", logReply);
}

TEST(AlarmHistory, TheHistoryIsReadAndItsInitializeClearsItOnTheController) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController("Line1");
    op::ExpectWindowPolling(fake);
    ExpectHistoryRead(fake, kLog);
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    // Taken before the dialog opens, so the first read's commands count.
    qsizetype before = fake.lines().size();
    QWidget* dialog = op::OpenDialog(window, gui::common::frame::cmd::kAlarmHistory,
                                     QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    QAbstractItemView* list = AlarmList(dialog);
    ASSERT_TRUE(list);
    // The two entries of kLog appear as two rows.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->model()->rowCount() == 2; }));
    EXPECT_EQ(list->model()->index(0, 3).data().toString().toStdString(), "12.600");
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})),
              "@!READ VER|@!READ RBT|@!READ LOG");
    // LayoutFaults lists texts that the dialog's layout does not show in full; none is allowed.
    EXPECT_EQ(testsupport::LayoutFaults(dialog).join(u'\n').toStdString(), "");

    // Initialize, confirmed: the controller's history is cleared and read
    // again, now empty.
    before = fake.lines().size();
    // Two boxes are answered: the confirmation, and then the completion notice.
    journey.Boxes().Answer(QStringLiteral("Initialize the selected data?"), QMessageBox::Yes);
    journey.Boxes().Answer(QStringLiteral("Memory initialization completed"), QMessageBox::Ok);
    // Clears the log on the controller, and the log is then read again, now empty.
    fake.Expect("@INIT LOG", "END\r");
    fake.Expect("@!READ LOG", "BEGIN\r\rEND\r");
    testsupport::Click(testsupport::Find<QPushButton>(dialog, QStringLiteral("initialize")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return list->model()->rowCount() == 0; }));
    journey.Boxes().ExpectAllUsed();
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@INIT LOG|@!READ LOG");
}

// A log the controller refuses to send leaves an empty list: Save and
// Initialize are greyed (a click does nothing) until Reload reads the log.
TEST(AlarmHistory, AFailedReadGreysSaveAndInitializeUntilAReloadReadsTheLog) {
    Journey journey;
    FakeController& fake = journey.AddEthernetController("Line1");
    op::ExpectWindowPolling(fake);
    // The controller refuses the log, so the first read fails.
    ExpectHistoryRead(fake, "NG=5.36\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    // The error box that the failed read shows is acknowledged here.
    journey.Boxes().Answer(QStringLiteral("@READ LOG"), QMessageBox::Ok);
    QWidget* dialog = op::OpenDialog(window, gui::common::frame::cmd::kAlarmHistory,
                                     QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    // The dialog is enabled again once its read has ended.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    auto* save = testsupport::Find<QPushButton>(dialog, QStringLiteral("save"));
    auto* initialize = testsupport::Find<QPushButton>(dialog, QStringLiteral("initialize"));
    auto* reload = testsupport::Find<QPushButton>(dialog, QStringLiteral("reload"));
    ASSERT_TRUE(save && initialize && reload);
    EXPECT_EQ(AlarmList(dialog)->model()->rowCount(), 0);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(initialize->isEnabled());
    EXPECT_TRUE(reload->isEnabled());

    // Clicked as they are: no file asked for, no question, nothing sent.
    qsizetype before = fake.lines().size();
    // The box count so far, so that any new question or file box would show up.
    const std::size_t boxes = journey.Boxes().All().size();
    testsupport::Click(save);
    testsupport::Click(initialize);
    QCoreApplication::processEvents();
    // Neither Save nor Initialize opened a box.
    EXPECT_EQ(journey.Boxes().All().size(), boxes);
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "");

    // Reload reads the log (the versions and robots are known now).
    before = fake.lines().size();
    // Only the log is read again, since the versions and robots were read before.
    fake.Expect("@!READ LOG", kLog);
    testsupport::Click(reload);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return AlarmList(dialog)->model()->rowCount() == 2; }));
    // The dialog is enabled again after the reload, and only then do Save and Initialize follow
    // the new log.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->isEnabled(); }));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(initialize->isEnabled());
    EXPECT_EQ(op::Joined(op::CommandsSince(fake, before, {"@?"})), "@!READ LOG");
    journey.Boxes().ExpectAllUsed();
}

// The status view, with an alarm shown, and the alarm history whole in
// each language.
class StatusLayout : public ::testing::TestWithParam<int> {};

// In the language given as the parameter, the status pane with an alarm shown, and the history
// with two rows, show all their texts in full.
TEST_P(StatusLayout, TheStatusViewAndTheAlarmHistoryShowTheirTextsWhole) {
    Journey journey(GetParam());
    FakeController& fake = journey.AddEthernetController("Line1");
    op::ExpectWindowPolling(fake);
    op::Polled(fake, "@?ALM", "12.600\rOK\r");
    ASSERT_TRUE(journey.Start());
    op::CZanTargetFrame* window = op::OpenLine1(journey);
    ASSERT_TRUE(window);
    CZanMonitorPane* pane = OpenStatus(window);
    ASSERT_TRUE(pane && pane->FormView());
    auto* reset = testsupport::Find<QPushButton>(pane->FormView(),
                                                 QString::number(CZanMonitorFormView::kResetId));
    ASSERT_TRUE(reset);
    // Waiting for Reset to be enabled means the alarm text is shown before the layout is checked.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return reset->isEnabled(); }));
    EXPECT_EQ(testsupport::LayoutFaults(pane).join(u'\n').toStdString(), "");

    // Scripted only now, just before the history opens, so the layout check above is not held up
    // by it.
    ExpectHistoryRead(fake, kLog);
    QWidget* dialog = op::OpenDialog(window, gui::common::frame::cmd::kAlarmHistory,
                                     QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return AlarmList(dialog)->model()->rowCount() == 2; }));
    EXPECT_EQ(testsupport::LayoutFaults(dialog).join(u'\n').toStdString(), "");
}

// One instance runs per language, each named for its language.
INSTANTIATE_TEST_SUITE_P(Languages, StatusLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
