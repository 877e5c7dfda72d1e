// The current position pane: rows per robot and gripper, the values and
// their miss counters, the cyclic items it holds while visible, and the
// highlight of the selected robot.

#include "gui/zan/pane/zancurrentpositionpane.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/list/colorref.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/positionrows.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <QStringList>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using testsupport::FakeDocument;

// Robot number plus six axis values counting up from first, so Where(1, 100) holds 100 to 105.
core::CWhere Where(int robot, int first) {
    core::CWhere where;
    where.number = robot;
    for (int axis = 0; axis < 6; ++axis)
        where.axis[axis] = first + axis;
    return where;
}

// Same as Where, but with doubles and the three extra values 1, 2 and 3 that fill the cells after
// the axes.
core::CWhrxy Whrxy(int robot, double first) {
    core::CWhrxy xy;
    xy.number = robot;
    for (int axis = 0; axis < 6; ++axis)
        xy.axis[axis] = first + axis;
    xy.extra = {1, 2, 3};
    return xy;
}

TEST(PositionRows, RobotsAndMasks) {
    // RobotsIn accepts numbers written as R<n>, with or without commas between them. "R5,r1"
    // yields no robot at all, not even one of the two. RobotMask sets one bit per robot, starting
    // with bit 0 for robot 1: {1, 3} gives 1 + 4 = 5.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"R1,R3", {1, 3}}, {"R1R2R3R4", {1, 2, 3, 4}}, {"", {}}, {"R5,r1", {}}};
    for (const auto& [text, robots] : cases)
        EXPECT_EQ(PositionRows::RobotsIn(text), robots) << text;
    EXPECT_EQ(PositionRows::RobotMask({1, 3}), 5);
}

TEST(PositionRows, ValuesAreCutNotRounded) {
    // Digits past the third decimal are dropped. The sign of a negative value that cuts to zero
    // stays, and whole numbers are padded to three decimals.
    EXPECT_EQ(PositionRows::TruncatedText(12.34567), "12.345");
    EXPECT_EQ(PositionRows::TruncatedText(-0.0009), "-0.000");
    EXPECT_EQ(PositionRows::TruncatedText(100.0), "100.000");
}

TEST(PositionRows, RowPairsAndTheirValues) {
    PositionRows rows;
    // Build gives each fitted robot a joint row labelled "Robot n" with a Cartesian row in mm/deg
    // below it, then two gripper rows when the flag is set. Robots 1 and 3 take rows 0 to 3 and
    // the gripper takes rows 4 and 5, while unfitted robot 2 has no rows.
    rows.Build({1, 3}, true);
    ASSERT_EQ(rows.RowCount(), 6);
    EXPECT_EQ(rows.Cell(0, 1), "Robot 1");
    EXPECT_EQ(rows.Cell(1, 2), "mm/deg");
    EXPECT_EQ(rows.Cell(2, 1), "Robot 3");
    EXPECT_EQ(rows.Cell(4, 1), "Gripper");
    EXPECT_EQ(rows.RowsOfRobot(3), std::make_pair(2, 3));
    EXPECT_EQ(rows.RowsOfRobot(2), std::make_pair(-1, -1));

    PositionStoreCopy store;
    store.wheres.Add(Where(1, 100));
    store.whrxys.Add(Whrxy(1, 12.34567));
    store.valids.Add({1, "1\r\n"});
    store.whrxys.Add(Whrxy(3, 5));
    store.valids.Add({3, "0"});
    store.gripperWheres.Add(Where(0, 7));
    store.gripperWhrxys.Add(Whrxy(0, 12.34567));
    // Validity texts are read past their line ends: robot 1's "1\r\n" counts as valid and robot
    // 3's "0" does not, so the mask holds bit 0 only.
    EXPECT_EQ(rows.ValidMask(store.valids), 1);
    rows.Refresh(store);
    // Robot 1's axes fill columns 3 to 8, and its Cartesian extras land in columns 9 to 11. Robot
    // 3's Cartesian row stays blank because it is not valid, even though its values were stored.
    EXPECT_EQ(rows.Cell(0, 3), "100");
    EXPECT_EQ(rows.Cell(0, 8), "105");
    EXPECT_EQ(rows.Cell(1, 3), "12.345");
    EXPECT_EQ(rows.Cell(1, 9), "1");
    EXPECT_EQ(rows.Cell(1, 11), "3");
    EXPECT_EQ(rows.Cell(3, 3), "") << "not valid";
    EXPECT_EQ(rows.Cell(3, 9), "");
    EXPECT_EQ(rows.Cell(4, 3), "7");
    EXPECT_EQ(rows.Cell(5, 3), "12.346") << "the gripper rounds";
    EXPECT_EQ(rows.Cell(5, 7), "") << "four gripper axes";

    // ClearValues blanks only the value cells, so the labels Build wrote remain.
    rows.ClearValues();
    EXPECT_EQ(rows.Cell(0, 3), "");
    EXPECT_EQ(rows.Cell(5, 3), "");
    EXPECT_EQ(rows.Cell(0, 1), "Robot 1");
}

TEST(PositionRows, AMissingPositionKeepsItsTextTenRefreshes) {
    PositionRows rows;
    rows.Build({1}, false);
    PositionStoreCopy store;
    store.wheres.Add(Where(1, 10));
    store.whrxys.Add(Whrxy(1, 1));
    store.valids.Add({1, "1"});
    rows.Refresh(store);
    // After one full refresh the positions vanish from the store. The joint text survives ten
    // refreshes with nothing to show and goes on the eleventh, while the Cartesian row blanks on
    // the first miss.
    store.wheres.clear();
    store.whrxys.clear();
    for (int tick = 1; tick <= 10; ++tick) {
        rows.Refresh(store);
        EXPECT_EQ(rows.Cell(0, 3), "10") << tick;
        EXPECT_EQ(rows.Cell(1, 3), "") << "Cartesian cells go at once";
        EXPECT_EQ(rows.Cell(1, 9), "") << "and their flags";
    }
    rows.Refresh(store);
    EXPECT_EQ(rows.Cell(0, 3), "");
}

// A newer-generation window with its configuration texts set as a read of
// the controller's configuration would.
class ConfiguredFrame : public frame::CZanTargetFrame {
public:
    // Lets a test change the robot text after the pane exists, as a later configuration read
    // would.
    void SetRobots(const QString& robots) { m_robotCountText = robots; }
    ConfiguredFrame(std::shared_ptr<core::IFTargetDoc> document, const QString& robots,
                    bool gripper)
        : CZanTargetFrame(std::move(document)) {
        m_robotCountText = robots;
        // Sets whether the frame reports a gripper, which decides whether gripper rows and items
        // appear.
        m_grippers[0] = gripper;
    }
};

class PositionPaneTest : public ::testing::Test {
protected:
    // Each call makes a fresh connected document, a frame carrying the robot text and gripper
    // flag, and a docked pane shown with it.
    void Open(const QString& robots, bool gripper = false) {
        document = FakeDocument::Create();
        document->SetConnected(true);
        frame = std::make_unique<ConfiguredFrame>(document, robots, gripper);
        pane = new CZanCurrentPositionPane("Current Position", frame.get());
        frame->addDockWidget(Qt::BottomDockWidgetArea, pane);
        frame->show();
    }
    // Returns an empty text when the document holds no option set for the item.
    QString Option(int item, const QString& key) const {
        QString value;
        if (auto option = document->GetCyclicOption(item))
            option->GetString(key, value);
        return value;
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document;
    std::unique_ptr<ConfiguredFrame> frame;
    CZanCurrentPositionPane* pane = nullptr;
};

TEST_F(PositionPaneTest, SubscribesTheFittedRobotsWhileVisible) {
    Open("R1,R3");
    // One 0x2A query goes out per fitted robot, in order. The first answers "1" and the second,
    // for robot 3, answers "0".
    document->Script(0x2A, {.reply = "1\r"});
    document->Script(0x2A, {.reply = "0"});
    pane->StartMonitoring();
    ASSERT_TRUE(pane->IsMonitoring());
    const auto queries = document->CommandsWithId(0x2A);
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[1].arguments.at("robot"), "3");
    // The validity and joint items cover both robots, mask 5, but the Cartesian item takes only
    // robot 1, whose query answered 1. No gripper is fitted, so item 29 has no subscriber.
    EXPECT_EQ(Option(23, "CORE_ZAN_CYCLIC_OPT_SECRET_XYVALID_ROBOT"), "5");
    EXPECT_EQ(Option(1, "CORE_ZAN_CYCLIC_OPT_WHERE_ROBOT"), "5");
    EXPECT_EQ(Option(2, "CORE_ZAN_CYCLIC_OPT_WHRXY_ROBOT"), "1");
    EXPECT_EQ(document->Subscribers(2), 1);
    EXPECT_EQ(document->Subscribers(29), 0);
    EXPECT_TRUE(frame->IsCloseEnabled());

    // Only robot 3 now reports validity. The next update therefore moves the Cartesian
    // subscription to its bit, 4, and shows its joint value, 50, in row 2.
    document->DataManager()->ModifyWheres([](core::CWheres& wheres) { wheres.Add(Where(3, 50)); });
    document->DataManager()->ModifyQuerySecretXyvalids([](core::CQuerySecretXyvalids& valids) {
        valids.Add({3, "1"});
    });
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->item(2, 3)->text(), "50");
    EXPECT_EQ(pane->CartesianValidMask(), 4) << "robot 1 reports no validity any more";
    EXPECT_EQ(Option(2, "CORE_ZAN_CYCLIC_OPT_WHRXY_ROBOT"), "4");

    // Once the pane is hidden, the next update stops monitoring and drops the subscribers of all
    // three items.
    pane->hide();
    pane->UpdateContents();
    EXPECT_FALSE(pane->IsMonitoring());
    for (int item : {1, 2, 23})
        EXPECT_EQ(document->Subscribers(item), 0) << item;
}

// The monitor thread reads an item's option set while it polls, so the pane
// hands each item a set of its own and never writes to one it has handed.
TEST_F(PositionPaneTest, EachItemKeepsTheOptionSetItWasHanded) {
    Open("R1,R3");
    document->Script(0x2A, {.reply = "1\r"});
    document->Script(0x2A, {.reply = "1\r"});
    pane->StartMonitoring();
    // With both robots valid, the Cartesian item's mask is 5. Joining every key=value pair of item
    // 1's set shows that it holds only its own robot key, none belonging to items 2 or 23.
    ASSERT_EQ(Option(2, "CORE_ZAN_CYCLIC_OPT_WHRXY_ROBOT"), "5");
    const auto where = document->GetCyclicOption(1);
    ASSERT_TRUE(where);
    QStringList entries;
    for (const auto& [key, value] : where->options)
        entries << key + '=' + value;
    EXPECT_EQ(entries.join(' ').toStdString(), "CORE_ZAN_CYCLIC_OPT_WHERE_ROBOT=5");
}

TEST_F(PositionPaneTest, NoRobotStillSubscribesTheValidityWithZero) {
    Open("");
    // With no robot fitted there are no rows and no joint or Cartesian subscriptions.
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->rowCount(), 0);
    EXPECT_EQ(Option(23, "CORE_ZAN_CYCLIC_OPT_SECRET_XYVALID_ROBOT"), "0");
    EXPECT_EQ(document->Subscribers(23), 1);
    EXPECT_EQ(document->Subscribers(1), 0);
    EXPECT_EQ(document->Subscribers(2), 0);
}

TEST_F(PositionPaneTest, RowsFollowAConfigurationReadAfterCreation) {
    Open("");
    // UpdateContents picks up the robot text changed after creation and rebuilds: R2 gives two
    // rows and the joint mask 2, robot 2's bit.
    frame->SetRobots("R2");
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->rowCount(), 2);
    EXPECT_EQ(Option(1, "CORE_ZAN_CYCLIC_OPT_WHERE_ROBOT"), "2");
}

TEST_F(PositionPaneTest, GripperRowsAndItems) {
    Open("R1", true);
    // With robot 1 and the gripper the rows are 2 + 2 = 4, and items 29 and 30 each gain one
    // subscriber.
    pane->UpdateContents();
    EXPECT_EQ(pane->List()->rowCount(), 4);
    EXPECT_EQ(document->Subscribers(29), 1);
    EXPECT_EQ(document->Subscribers(30), 1);
}

TEST_F(PositionPaneTest, TheSelectedRobotIsHighlighted) {
    Open("R1,R2", true);
    const QColor selected = common::list::ColorFromRef(0xE9F08B);
    platform::SendMessage(pane, gui::common::frame::msg::kRobotChanged, 2);
    EXPECT_EQ(pane->SelectedRobot(), 2);
    // Robot 2's rows are 2 and 3, after robot 1's rows 0 and 1. Only they take the selected colour
    // in column 4 and the rest are white, so the message alone applies the highlight.
    for (int row = 0; row < 6; ++row) {
        const QColor expected = row == 2 || row == 3 ? selected : QColor(Qt::white);
        EXPECT_EQ(pane->List()->item(row, 4)->background().color(), expected) << row;
    }
    // Robot 4 has no rows, so row 2 loses its highlight and is left with no brush rather than
    // white.
    pane->SetRobot(4);
    EXPECT_EQ(pane->List()->item(2, 4)->background().style(), Qt::NoBrush);
}

TEST_F(PositionPaneTest, ConnectionLossClearsAndReconnectRebuilds) {
    Open("R1");
    pane->UpdateContents();
    document->DataManager()->ModifyWheres([](core::CWheres& wheres) { wheres.Add(Where(1, 9)); });
    pane->UpdateContents();
    ASSERT_EQ(pane->List()->item(0, 3)->text(), "9");
    // The document was never set disconnected, so it is the lost-connection message that blanks
    // the value and keeps monitoring off. Only the configuration-reread message lets the next
    // update start it again.
    platform::SendMessage(pane, gui::common::frame::msg::kConnectionLost);
    EXPECT_EQ(pane->List()->item(0, 3)->text(), "");
    EXPECT_FALSE(pane->IsMonitoring());
    pane->UpdateContents();
    EXPECT_FALSE(pane->IsMonitoring()) << "offline";
    platform::SendMessage(pane, gui::common::frame::msg::kConfigurationReread);
    pane->UpdateContents();
    EXPECT_TRUE(pane->IsMonitoring());
}

}  // namespace
}  // namespace gui::zan::pane
