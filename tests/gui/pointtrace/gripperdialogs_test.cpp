// The gripper dialogs over the recording fake document: the generation's
// reads and its apply, the origin lamps, order and runs, and the point
// trace's availability, close lock and notices.

#include "core/idatamanager.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/gripper/zangrippergendlg.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "tests/gui/pointtrace/pointtracefixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

class GripperDialogs : public ::testing::Test, public testgui::TraceFixture {
protected:
    // Scripts the three reads the generation dialog makes, each as an action that writes into the
    // data store instead of a reply: two boards, two gripper models, and a category 7 parameter
    // set. Only the /GRPASGN/ value changes between calls. A second call re-scripts the same
    // commands, so reads made after it see the new assignment, which the first test relies on
    // after apply.
    void ScriptGeneration(const QString& assign) {
        document->Script(gripcmd::kReadBoards,
                         {.action = [](core::IFCommand&, core::IFDataManager& store) {
                             // Board entries are number and text; the assign combo boxes show the
                             // text, as C1O2 is checked below.
                             core::CGbds boards;
                             boards.Add({1, QStringLiteral("C1O2")});
                             boards.Add({2, QStringLiteral("C2O1")});
                             store.SetGbds(boards);
                         }});
        document->Script(gripcmd::kReadModels,
                         {.action = [](core::IFCommand&, core::IFDataManager& store) {
                             // The text before the colon is the model number; the end-to-end
                             // generation test sends 3 for RCG-3.
                             core::CGrplists models;
                             models.Add({1, QStringLiteral("0:NONE")});
                             models.Add({2, QStringLiteral("3:RCG-3")});
                             store.SetGrplists(models);
                         }});
        document->Script(
            0x4004, {.action = [assign](core::IFCommand&, core::IFDataManager& store) {
                // The action has to add parameters through the Zan store. A dynamic_cast to a
                // reference throws std::bad_cast if the store is another kind, so this script only
                // suits a ZanDataManager.
                auto& zan = dynamic_cast<core::zan::ZanDataManager&>(store);
                core::zan::CPrmsCate cate;
                cate.category = 7;
                // One item per parameter, each with a single unnamed value. GRPNUM and GRPRBT stay
                // fixed, so the assignment is the only input a test varies.
                for (const auto& [name, value] : {std::pair{"/GRPASGN/", assign},
                                                  {"/GRPNUM/", QStringLiteral("0,0,3,0")},
                                                  {"/GRPRBT/", QStringLiteral("0,0,1,0")}}) {
                    core::zan::CPrmsItem item;
                    item.SetName(QLatin1String(name));
                    item.values.append({QString(), value});
                    cate.items.append(item);
                }
                // ModifyPrms hands the whole parameter set to the lambda, which appends this
                // category to it.
                zan.ModifyPrms([&](core::zan::CPrms& all) { all.Add(cate); });
            }});
    }
};

// The read assignment is parsed into Remembered as four integers, and gripper 3's combo shows the
// board text C1O2 for it.
TEST_F(GripperDialogs, GenerationMovesABoardBetweenGrippers) {
    ScriptGeneration(QStringLiteral("0,0,102,0"));
    CZanGripperGenDlg dialog(context, &owner);
    EXPECT_EQ(dialog.Remembered().assign, (std::array<int, 4>{0, 0, 102, 0}));
    auto* assign3 = dialog.findChild<QComboBox*>(QStringLiteral("assign3"));
    EXPECT_EQ(assign3->currentText(), u"C1O2");
    // Gripper 3's board goes to gripper 1.
    ScriptGeneration(QStringLiteral("102,0,0,0"));
    // Index 1 picks C1O2 for gripper 1. Index 0 empties gripper 3, and its model and robot are put
    // back to their first entries too.
    dialog.findChild<QComboBox*>(QStringLiteral("assign1"))->setCurrentIndex(1);
    assign3->setCurrentIndex(0);
    dialog.findChild<QComboBox*>(QStringLiteral("model3"))->setCurrentIndex(0);
    dialog.findChild<QComboBox*>(QStringLiteral("robot3"))->setCurrentIndex(0);
    dialog.OnApply();
    // The expected order is gripper 3 emptied, gripper 1 given C1O2, then gripper 3 emptied again.
    // Any change in the order in which the dialog sends its commands fails this check.
    EXPECT_EQ(Texts(gripcmd::kAssign),
              (QStringList{"$grpasgn 3,0", "$grpasgn 1,C1O2", "$grpasgn 3,0"}));
    EXPECT_EQ(ui->Texts().back(), u"It has been set correctly.");
    EXPECT_EQ(dialog.Remembered().assign, (std::array<int, 4>{102, 0, 0, 0}));
}

// Gripper 1 is given C1O2 while gripper 3 still has it, so the same board is assigned twice. Apply
// must refuse with a message and send nothing.
TEST_F(GripperDialogs, GenerationRefusesClashesAndFailedReads) {
    ScriptGeneration(QStringLiteral("0,0,102,0"));
    CZanGripperGenDlg dialog(context, &owner);
    dialog.findChild<QComboBox*>(QStringLiteral("assign1"))->setCurrentIndex(1);
    // Cleared so the emptiness check below counts only what apply sends.
    document->ClearRecords();
    dialog.OnApply();
    EXPECT_EQ(ui->Texts().back(), u"Error assign settings.");
    EXPECT_TRUE(document->Commands().empty());

    // A refused board read ends the dialog as it opens: exec returns 0 at once instead of waiting
    // for the user.
    document->Script(gripcmd::kReadBoards, {.result = rc::MakeRefusal(3, 1)});
    CZanGripperGenDlg failed(context, &owner);
    EXPECT_EQ(failed.exec(), 0);
}

TEST_F(GripperDialogs, OriginShowsLampsOrderAndRuns) {
    // The reply's first field is empty and its second is 1, so lamp 0 stays dark and lamp 1 is
    // lit.
    document->Script(gripcmd::kQueryOrigin, {.reply = QStringLiteral(",1\r\n")});
    core::zan::CPrmsItem order;
    order.SetName(QStringLiteral("/GORGORD/"));
    order.values.append({QString(), QStringLiteral("2143")});
    // The order is looked up by its name without slashes, in category 6. The checks inside fail
    // the test if the dialog asks for anything else.
    context.parameterValue = [&](const QString& name, int category, core::zan::CPrmsItem& item) {
        EXPECT_EQ(name, u"GORGORD");
        EXPECT_EQ(category, 6);
        item = order;
        return true;
    };
    auto* dialog = new CZanGripperOriginDlg(context, &owner);
    ASSERT_FALSE(dialog->Failed());
    EXPECT_FALSE(dialog->IsLit(0));
    EXPECT_TRUE(dialog->IsLit(1));
    // OrderText(n) is the n-th digit of 2143: position 1 gives 2 and position 4 gives 3.
    EXPECT_EQ(dialog->OrderText(1), u"2");
    EXPECT_EQ(dialog->OrderText(4), u"3");
    // Opening subscribes once to the cyclic origin status, which deletion must undo.
    EXPECT_EQ(document->Subscribers(CZanGripperOriginDlg::kOriginCyclic), 1);
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("perform3"))->isEnabled());

    // Shown first so that the stop button can report isVisible as true.
    dialog->show();
    dialog->findChild<QPushButton*>(QStringLiteral("perform2"))->click();
    // Clicking perform2 sends the return for gripper 2, swaps in its stop button and takes the
    // window's close lock once.
    EXPECT_EQ(Texts(gripcmd::kOrigin), QStringList{"@!GORIGIN (2)"});
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("stop2"))->isVisible());
    EXPECT_EQ(HoldsTaken(), 1);
    // Closing it while it runs gives the hold back once and stops polling.
    delete dialog;
    EXPECT_EQ(HoldsTaken(), 0);
    // Two entries: the hold taken when the run started and the one given back on deletion.
    EXPECT_EQ(closeCalls.size(), 2u);
    EXPECT_EQ(document->Subscribers(CZanGripperOriginDlg::kOriginCyclic), 0);
}

// With no gripper fitted, the dialog sends no command, does not subscribe, and leaves perform0
// disabled.
TEST_F(GripperDialogs, OriginWithoutGrippersNeitherReadsNorPolls) {
    grippers = {false, false, false, false};
    CZanGripperOriginDlg dialog(context, &owner);
    EXPECT_TRUE(document->Commands().empty());
    EXPECT_EQ(document->Subscribers(CZanGripperOriginDlg::kOriginCyclic), 0);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("perform0"))->isEnabled());

    // With one gripper fitted the dialog queries, and a refused query marks it Failed.
    grippers = {true, false, false, false};
    document->Script(gripcmd::kQueryOrigin, {.result = rc::MakeRefusal(1, 1)});
    CZanGripperOriginDlg failed(context, &owner);
    EXPECT_TRUE(failed.Failed());
}

TEST_F(GripperDialogs, TraceOffersTheRobotsGrippersAndReleasesItsLock) {
    // The values are the robot of each gripper in order. The dialog works for robot 1, as its
    // title shows, so it offers only the grippers mapped to 1 that the fixture reports as fitted.
    ScriptParameter(QStringLiteral("GRPRBT"), QStringLiteral("1,2,1,1"));
    // Point 12, in millimetres, is the point the drive command below names as P12.
    StorePoints({{.number = 12, .mm = true, .axis = {1.5, 2.5, 3.5, 4.5, 0, 0}}});
    autoSpeed = QStringLiteral("10");
    auto* dialog = new CZanGripperTraceDlg(context, &owner);
    ASSERT_FALSE(dialog->Failed());
    // G1 is fitted and on robot 1; G2 is on robot 2, G3 and G4 are not fitted.
    EXPECT_TRUE(dialog->IsAvailable(1));
    for (int g : {2, 3, 4})
        EXPECT_FALSE(dialog->IsAvailable(g)) << g;
    EXPECT_EQ(dialog->windowTitle(), u"Gripper Point Trace (Robot 1)");
    // Ticking speedOn and choosing the second speed entry sets the label to 1; the drive below
    // carries S=5 with the auto speed of 10.
    dialog->findChild<QCheckBox*>(QStringLiteral("speedOn"))->click();
    dialog->findChild<QComboBox*>(QStringLiteral("speed"))->setCurrentIndex(1);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("movementSpeed"))->text(), u"1");

    dialog->show();
    // The drive names only gripper 1, the one available, with point 12. The dialog leaves idle and
    // takes one hold.
    dialog->findChild<QPushButton*>(QStringLiteral("trace"))->click();
    EXPECT_EQ(Texts(gripcmd::kDrive), QStringList{"@!GDRIVE (1,P12),S=5"});
    EXPECT_FALSE(dialog->IsIdle());
    EXPECT_EQ(HoldsTaken(), 1);
    // The user's close does nothing while it moves; the window closing it
    // gives the hold back once.
    EXPECT_FALSE(dialog->close());
    delete dialog;
    EXPECT_EQ(HoldsTaken(), 0);
    // Two calls: the hold taken when the move began and its release on deletion.
    EXPECT_EQ(closeCalls.size(), 2u);
}

TEST_F(GripperDialogs, TraceNoticesReleaseOnlyHeldLocks) {
    // Both listed grippers are on robot 2, so robot 1 has none: every group box and the trace
    // button stay disabled.
    ScriptParameter(QStringLiteral("GRPRBT"), QStringLiteral("2,2"));
    CZanGripperTraceDlg dialog(context, &owner);
    // No gripper of robot 1: nothing to move.
    for (int g = 1; g <= 4; ++g)
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("group%1").arg(g))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("trace"))->isEnabled());

    // Scripted again for the configuration reread, which reads GRPRBT once more.
    ScriptParameter(QStringLiteral("GRPRBT"), QStringLiteral("2,2"));
    platform::SendMessage(&dialog, common::frame::msg::kConnectionLost, 0, 0);
    platform::SendMessage(&dialog, common::frame::msg::kConfigurationReread, 0, 0);
    // With no hold taken, neither notice touches the close lock.
    EXPECT_TRUE(closeCalls.empty());

    // A refused parameter read while opening marks the trace dialog Failed.
    document->Script(0x4004, {.result = rc::MakeRefusal(2, 2)});
    CZanGripperTraceDlg failed(context, &owner);
    EXPECT_TRUE(failed.Failed());
}

}  // namespace
}  // namespace gui::zan::dlg
