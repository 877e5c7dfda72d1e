// The point trace dialog over the recording fake document: the first tick,
// handed-over points, typed points, a motion's end inside the command, Stop,
// robot changes, saved settings, and the panels' geometry.

#include "gui/zan/dlg/pointtrace/pointtracedlg.h"
#include "core/conn/ifconnectioninfo.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/zan/dlg/pointtrace/pointtraceoptpanels.h"
#include "tests/gui/pointtrace/pointtracefixture.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace gui::zan::dlg {
namespace {

namespace key = common::viewkey;
// Command ids looked up in the recorded document: the point read and the trace command.
constexpr std::uint32_t kReadPoints = 0x4001;
constexpr std::uint32_t kTrace = 0x2004;

// Builds a point with the first axis given and the other five at 2 to 6. mm selects millimetre
// units, as point 12 uses below.
core::CPnt Point(int number, double a1, bool mm = false) {
    core::CPnt point;
    point.number = number;
    point.mm = mm;
    point.axis = {a1, 2.0, 3.0, 4.0, 5.0, 6.0};
    return point;
}

class PointTraceDialog : public ::testing::Test, public testgui::TraceFixture {
protected:
    // Each test starts with point 5 in pulses and point 12 in mm with 100.5 on axis 1. Point 5 is
    // listed first, so it is the default selection and the fallback for a refused typed point.
    void SetUp() override { StorePoints({Point(5, 1.0), Point(12, 100.5, true)}); }

    // A dialog past its first tick.
    std::unique_ptr<CPointTraceDlg> Open() {
        // The unique_ptr owns the dialog, so delete-on-close is turned off; otherwise close would
        // free it a second time.
        auto dialog = std::make_unique<CPointTraceDlg>(context, &owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        // The first tick clears IsInitialising. processEvents then handles whatever that tick
        // posted before the test acts.
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !dialog->IsInitialising(); }));
        QApplication::processEvents();
        return dialog;
    }
    template <class T>
    static T* Child(QWidget& dialog, const char* name) {
        // When no child has that object name, EXPECT_TRUE records the failure but the test goes
        // on, and null is returned to the caller.
        auto* child = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
};

TEST_F(PointTraceDialog, HandedPointWaitsForTheFirstTick) {
    QLabel* initializing = nullptr;
    bool shownDuringTick = false;
    // copyPoints runs during the first tick. It records whether the initializing label was visible
    // at that moment, then fills the list from the document's store.
    context.copyPoints = [&](core::CPnts& points) {
        shownDuringTick = initializing && initializing->isVisible();
        document->DataManager()->GetPnts(points);
    };
    CPointTraceDlg dialog(context, &owner);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    initializing = Child<QLabel>(dialog, "initializing");
    dialog.show();
    // Handing over point 12 before the first tick must not read points yet. The read count is 0
    // until the tick and exactly 1 after it.
    dialog.SetPointNumber(12);
    EXPECT_TRUE(document->CommandsWithId(kReadPoints).empty());
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !dialog.IsInitialising(); }));
    EXPECT_TRUE(shownDuringTick);
    EXPECT_FALSE(initializing->isVisible());
    EXPECT_EQ(document->CommandsWithId(kReadPoints).size(), 1u);
    EXPECT_EQ(Child<QComboBox>(dialog, "point")->currentText(), u"12");
    // 100.5 is shown with three decimals, and the point's mm flag switches the dialog's unit to
    // millimetre.
    EXPECT_EQ(Child<QLineEdit>(dialog, "value1")->text(), u"100.500");
    EXPECT_EQ(dialog.Unit(), kUnitMillimetre);
    // The opening's hold on the window's close lock is given back.
    EXPECT_EQ(HoldsTaken(), 0);

    // Both numbers are ignored: no further point read is made and the selection stays 12.
    for (int point : {30000, -1})
        dialog.SetPointNumber(point);
    EXPECT_EQ(document->CommandsWithId(kReadPoints).size(), 1u);
    EXPECT_EQ(Child<QComboBox>(dialog, "point")->currentText(), u"12");
}

// Opening warns that the auto speed is used; ticking optionSpeed shows a second warning. Both use
// the warning icon.
TEST_F(PointTraceDialog, TheSpeedNoticesAreWarnings) {
    auto dialog = Open();
    ASSERT_FALSE(ui->Boxes().empty());
    EXPECT_EQ(ui->Boxes().front().text, u"The robot moves at speed of \"Auto Speed\".");
    EXPECT_EQ(ui->Boxes().front().icon, QMessageBox::Warning);
    ui->Clear();
    QTest::mouseClick(Child<QCheckBox>(*dialog, "optionSpeed"), Qt::LeftButton);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.startsWith(u"The actual robot operating speed"));
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
}

TEST_F(PointTraceDialog, TypedPointNotListedIsRefused) {
    auto dialog = Open();
    ui->Clear();
    auto* point = Child<QComboBox>(*dialog, "point");
    point->setEditText(QStringLiteral("99"));
    // 99 is not among the stored points, so the dialog reports it and goes back to the first
    // point, 5.
    dialog->SetPointNumber(99);
    ASSERT_FALSE(ui->Texts().empty());
    EXPECT_EQ(ui->Texts().back(), u"Point data is not setting.");
    EXPECT_EQ(point->currentText(), u"5");
}

TEST_F(PointTraceDialog, SingleTraceSendsTheCommandAndStopEndsIt) {
    auto dialog = Open();
    auto* trace = Child<QPushButton>(*dialog, "trace");
    auto* stop = Child<QPushButton>(*dialog, "stop");
    // With the speed option at 50, tracing point 5 sends the move for robot 1 with S=50, swaps
    // trace for stop and takes one hold.
    Child<QCheckBox>(*dialog, "optionSpeed")->click();
    Child<QLineEdit>(*dialog, "optionSpeedValue")->setText(QStringLiteral("50"));
    ASSERT_TRUE(trace->isEnabled());
    trace->click();
    EXPECT_EQ(Texts(kTrace), QStringList{"@!MOVE[1] P,P5,S=50"});
    EXPECT_TRUE(stop->isVisible());
    EXPECT_FALSE(trace->isVisible());
    EXPECT_EQ(HoldsTaken(), 1);

    // Stop records one command under 0x6000 and gives the hold back at once, before the motion
    // ends.
    stop->click();
    EXPECT_EQ(document->CommandsWithId(0x6000).size(), 1u);
    EXPECT_EQ(HoldsTaken(), 0);
    ui->Clear();
    // The motion then ends with a refusal: the buttons swap back, the dialog is ready, and one box
    // reports the refusal.
    ASSERT_TRUE(document->EndMotion(rc::MakeRefusal(1, 2)));
    EXPECT_TRUE(trace->isVisible());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(dialog->IsReady());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    // Stop and the end both give the hold back; it is given back once.
    EXPECT_EQ(HoldsTaken(), 0);
    // A further release, such as one made again when the motion ends, would raise this count above
    // 2.
    EXPECT_EQ(std::count(closeCalls.begin(), closeCalls.end(), true), 2);
}

TEST_F(PointTraceDialog, MotionEndInsideTheCommandKeepsTraceVisible) {
    auto dialog = Open();
    // The fake ends the motion while the trace command is still being handled. Afterwards the
    // dialog must not show stop, must be ready and not busy, and must hold nothing.
    document->Script(kTrace, {.endMotion = true});
    Child<QPushButton>(*dialog, "trace")->click();
    EXPECT_TRUE(Child<QPushButton>(*dialog, "trace")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(*dialog, "stop")->isVisible());
    EXPECT_TRUE(dialog->IsReady());
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(HoldsTaken(), 0);
}

TEST_F(PointTraceDialog, RefusedChecksSendNothing) {
    auto dialog = Open();
    // A1 with the auxiliary A5.
    document->ClearRecords();
    ui->Clear();
    // The reply makes A5 auxiliary while A1 stays checked by default, so trace has to refuse with
    // a message and send no trace command.
    document->Script(0x4004, {.reply = QStringLiteral("/ATTRIB/\r\nR1A=0,0,0,0,2,0\r\n")});
    auto auxiliary = std::make_unique<CPointTraceDlg>(context, &owner);
    auxiliary->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !auxiliary->IsInitialising(); }));
    Child<QPushButton>(*auxiliary, "trace")->click();
    EXPECT_TRUE(document->CommandsWithId(kTrace).empty());
    EXPECT_EQ(ui->Texts().back(),
              u"Normal axis and auxiliary axis can not be specified at the same time.");
}

TEST_F(PointTraceDialog, RobotChangeRechecksAxesAndRetitles) {
    auto dialog = Open();
    // axis1 is unticked first, so that the check after the robot change shows the boxes were
    // evaluated again.
    Child<QCheckBox>(*dialog, "axis1")->click();
    EXPECT_FALSE(Child<QCheckBox>(*dialog, "axis1")->isChecked());
    // The message's first parameter carries the new robot number, 2, which the title then shows.
    platform::SendMessage(dialog.get(), common::frame::msg::kRobotChanged, 2, 0);
    EXPECT_EQ(dialog->windowTitle(), u"PointTrace (Robot2)");
    EXPECT_TRUE(Child<QCheckBox>(*dialog, "axis1")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*dialog, "axis3")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(*dialog, "axis3")->isChecked());
}

TEST_F(PointTraceDialog, SettingsAreSavedAtCloseAndRestored) {
    {
        auto dialog = Open();
        Child<QComboBox>(*dialog, "traceType")->setCurrentIndex(1);
        Child<QCheckBox>(*dialog, "axis2")->click();
        // Closing saves into the connection info, and the block scope destroys the dialog before
        // the saved values are read.
        dialog->close();
    }
    const auto info = document->ConnectionInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Get(key::kPointTraceTraceType), u"1");
    // One digit for each of axes 1 to 6; axis2 was unticked, so the second digit is 0.
    EXPECT_EQ(info->Get(key::kPointTraceCheckAxis), u"101111");
    // The empty multiple-select list is saved as 31 commas, which separate 32 empty slots.
    EXPECT_EQ(info->Get(key::kPointTraceMultiSelList), QString(31, u','));

    // Reopening restores trace type 1 and the axis ticks from those saved values.
    auto again = Open();
    EXPECT_EQ(Child<QComboBox>(*again, "traceType")->currentIndex(), 1);
    EXPECT_FALSE(Child<QCheckBox>(*again, "axis2")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*again, "axis3")->isChecked());
    // Circular interpolation only with absolute traces.
    EXPECT_EQ(Child<QComboBox>(*again, "motionType")->count(), 2);
}

TEST_F(PointTraceDialog, PanelsGrowTheDialogAndMoveTrace) {
    auto dialog = Open();
    auto* trace = Child<QPushButton>(*dialog, "trace");
    const int height = dialog->height();
    const int traceY = trace->y();
    // Expanding the multiple panel adds 131 px to the dialog and moves trace down by the same
    // amount; the arch panel then adds 120 more.
    Child<QPushButton>(*dialog, "multipleExpand")->click();
    EXPECT_EQ(dialog->height() - height, 131);
    EXPECT_EQ(trace->y() - traceY, 131);
    Child<QPushButton>(*dialog, "archExpand")->click();
    EXPECT_EQ(dialog->height() - height, 131 + 120);
    EXPECT_EQ(trace->y() - traceY, 131 + 120);

    // Closed in turn, then opened the other way round.
    dialog->MultiplePanel()->findChild<QPushButton*>(QStringLiteral("collapse"))->click();
    dialog->ArchPanel()->findChild<QPushButton*>(QStringLiteral("collapse"))->click();
    // Collapsing both returns the dialog exactly to its first height and trace to its first
    // position.
    EXPECT_EQ(dialog->height(), height);
    EXPECT_EQ(trace->y(), traceY);
    // Opened arch first, the arch panel adds 140 and the multiple panel 111 to the height but 113
    // to trace's offset, so the sizes added depend on the order in which the panels open.
    Child<QPushButton>(*dialog, "archExpand")->click();
    EXPECT_EQ(dialog->height() - height, 140);
    Child<QPushButton>(*dialog, "multipleExpand")->click();
    EXPECT_EQ(dialog->height() - height, 140 + 111);
    EXPECT_EQ(trace->y() - traceY, 140 + 113);
}

TEST_F(PointTraceDialog, MultipleTraceSendsTheList) {
    auto dialog = Open();
    Child<QCheckBox>(*dialog, "multipleSelect")->click();
    CPointTraceOptMultipleSelDlg* panel = dialog->MultiplePanel();
    ASSERT_TRUE(panel->isVisible());
    // Point 5 is added, then point 12 after index 1 is selected. With cont ticked, the list text
    // ,P5,P12 follows the P in the move and ,CONT is appended.
    Child<QPushButton>(*dialog, "addToList")->click();
    Child<QComboBox>(*dialog, "point")->setCurrentIndex(1);
    Child<QPushButton>(*dialog, "addToList")->click();
    panel->findChild<QCheckBox*>(QStringLiteral("cont"))->click();
    EXPECT_EQ(panel->GetTraceListText(), u",P5,P12");
    auto* trace = Child<QPushButton>(*dialog, "trace");
    EXPECT_EQ(trace->text(), u"Multiple Trace");
    trace->click();
    EXPECT_EQ(Texts(kTrace), QStringList{"@!MOVE[1] P,P5,P12,CONT"});
}

TEST_F(PointTraceDialog, ArchOptionsGoIntoTheTraceAndAreSaved) {
    {
        auto dialog = Open();
        // Ticking archOption shows the panel with the arch checked. Position 50 and distances 10
        // and 20 on axis 3 become A3=50.000{10.000,20.000} in the move.
        Child<QCheckBox>(*dialog, "archOption")->click();
        CPointTraceOptArchDlg* panel = dialog->ArchPanel();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->IsArchChecked());
        panel->findChild<QLineEdit*>(QStringLiteral("archPosition3"))
            ->setText(QStringLiteral("50.000"));
        panel->findChild<QLineEdit*>(QStringLiteral("archDistance13"))
            ->setText(QStringLiteral("10.000"));
        panel->findChild<QLineEdit*>(QStringLiteral("archDistance23"))
            ->setText(QStringLiteral("20.000"));
        Child<QPushButton>(*dialog, "trace")->click();
        EXPECT_EQ(Texts(kTrace), QStringList{"@!MOVE[1] P,P5,A3=50.000{10.000,20.000}"});
        // The motion is ended so the dialog leaves its moving state before the settings below are
        // changed.
        document->EndMotion();
        // Arch movements only with absolute point-to-point traces.
        Child<QComboBox>(*dialog, "motionType")->setCurrentIndex(1);
        EXPECT_FALSE(panel->IsArchChecked());
        Child<QComboBox>(*dialog, "motionType")->setCurrentIndex(0);
        // Switching to motion type 1 unticked the arch, so it is ticked again here; the saved arch
        // is then enabled.
        Child<QCheckBox>(*dialog, "archOption")->click();
        dialog->close();
    }
    const auto info = document->ConnectionInfo();
    // The position is saved per axis with empty fields for the others; both check strings mark
    // axis 3 as the third of six digits.
    EXPECT_EQ(info->Get(key::kPointTraceArchPosition), u",,50.000,,,");
    EXPECT_EQ(info->Get(key::kPointTraceCheckArchPosition), u"001000");
    EXPECT_EQ(info->Get(key::kPointTraceCheckDistance), u"001000");
    EXPECT_EQ(info->Get(key::kPointTraceEnableArch), u"1");

    auto again = Open();
    // The reopened dialog shows the arch panel and builds the same arch text from the saved
    // values.
    EXPECT_TRUE(again->ArchPanel()->isVisible());
    EXPECT_EQ(again->ArchPanel()->GetArchText(), u",A3=50.000{10.000,20.000}");
}

TEST_F(PointTraceDialog, EnteredValuesAreNormalisedByTheirUnit) {
    auto dialog = Open();
    // In position entry, 012 is normalised to 12, the unit stays pulse, and f1 stays disabled.
    Child<QRadioButton>(*dialog, "enterPosition")->click();
    auto* first = Child<QLineEdit>(*dialog, "value1");
    first->setText(QStringLiteral("012"));
    dialog->CheckValueUnit(0);
    EXPECT_EQ(first->text(), u"12");
    EXPECT_EQ(dialog->Unit(), kUnitPulse);
    EXPECT_FALSE(Child<QLineEdit>(*dialog, "f1")->isEnabled());

    // A fraction prompts a change from pulse to mm. Answering No keeps pulse and drops the
    // fraction, so 1.5 becomes 1.
    first->setText(QStringLiteral("1.5"));
    ui->QueueAnswer(QMessageBox::No);
    dialog->CheckValueUnit(0);
    EXPECT_EQ(ui->Texts().back(), u"Change the unit from pulse to mm?");
    EXPECT_EQ(first->text(), u"1");
    EXPECT_EQ(dialog->Unit(), kUnitPulse);
}

}  // namespace
}  // namespace gui::zan::dlg
