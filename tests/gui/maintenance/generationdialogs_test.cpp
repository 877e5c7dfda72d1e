// Robot, axis and driver generation and the controller configuration
// against the recording document: the texts they read, what each control
// sends, and what they show.

#include "gui/zan/dlg/generation/generationtext.h"
#include "gui/zan/dlg/generation/zangenassigndriverdialog.h"
#include "gui/zan/dlg/generation/zangenconfigdialog.h"
#include "gui/zan/dlg/generation/zangenrobotdialog.h"
#include "gui/zan/dlg/generation/zangenrobottabdialog.h"

#include "core/idatamanager.h"
#include "core/storeaccess.h"
#include "core/zan/zandatakinds.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace gui::zan::dlg::generation {
namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeDocument;
using Arguments = core::IFCommand::Arguments;

// Collects the argument map of each recorded command with the given id, so a test can compare the
// whole sequence of sends in one EXPECT_EQ; an empty result means nothing with that id was sent.
std::vector<Arguments> Sent(const FakeDocument& document, std::uint32_t id) {
    std::vector<Arguments> sent;
    for (const auto& command : document.CommandsWithId(id))
        sent.push_back(command.arguments);
    return sent;
}

// Numbers the driver lines from 1 in the order given, e.g. {"C1M1:XK1"} becomes entry 1, and
// stores them in the document's data manager, where the dialogs look up a driver's kind.
void SetDrivers(FakeDocument& document, std::initializer_list<const char*> lines) {
    core::CDrvs drivers;
    int number = 0;
    for (const char* line : lines)
        drivers.Add({++number, QString::fromLatin1(line)});
    document.DataManager()->SetDrvs(drivers);
}

TEST(GenerationText, SectionValuesAndLists) {
    const QString section = u"/AXSNUM/\r\nR1A=3,0,,5\r\nR2A=\r\n"_s;
    // The key must carry the robot number and the A suffix: R1A yields its text, R2A is present
    // but empty, and R3A is absent; both of the last two give an empty string.
    EXPECT_EQ(RobotAxisValue(section, 1), u"3,0,,5"_s);
    EXPECT_EQ(RobotAxisValue(section, 2), QString());
    EXPECT_EQ(RobotAxisValue(section, 3), QString());
    EXPECT_EQ(RobotValue(u"R1=12\r\nR2=0"_s, 2), u"0"_s);
    // Fields are counted from 1: field 3 of "3,0,,5" is the empty one, field 4 is "5", and field 6
    // lies past the end and gives an empty string.
    EXPECT_EQ(GetListField(u"3,0,,5"_s, 3), QString());
    EXPECT_EQ(GetListField(u"3,0,,5"_s, 4), u"5"_s);
    EXPECT_EQ(GetListField(u"3,0,,5"_s, 6), QString());
    // Empty fields are skipped rather than kept as zeros, and the result is padded with zeros up
    // to kAxes entries.
    EXPECT_EQ(AxisNumbers(u"102,,305"_s), (std::array<int, kAxes>{102, 305, 0, 0, 0, 0}));
    // An axis number splits into hundreds and units: 305 is controller 3, motor 5.
    EXPECT_EQ(DriverName(305), u"C3M5"_s);
    int controller = 0;
    int motor = 0;
    // Only the "C<controller>M<motor>" prefix before the colon is parsed, so 2 and 4 recombine to
    // 204; text without that form returns false.
    ASSERT_TRUE(ParseDriverEntry(u"C2M4:XDRV"_s, controller, motor));
    EXPECT_EQ(controller * 100 + motor, 204);
    EXPECT_FALSE(ParseDriverEntry(u"no driver"_s, controller, motor));
    EXPECT_EQ(DriverKind({u"C1M1:XA1"_s, u"C1M2:PB2"_s}, u"C1M2"_s), u"PB2"_s);
    // A negative entry is written as 0.
    EXPECT_EQ(CoordAtValue({1, 0, 0, 0, -1, 0}), u"1,0,0,0,0,0"_s);
    // Both "-" and an empty entry become an empty field.
    EXPECT_EQ(StackValue({u"2"_s, u"-"_s, u"-"_s, u"-"_s, QString(), u"-"_s}), u"2,,,,,"_s);
    // A value outside the known range maps to index 0, which the pages show as "-".
    EXPECT_EQ(CoordAtIndex(u"9"_s), 0);
    EXPECT_EQ(CoordAtIndex(u"4"_s), 4);
}

// Replies scripted for one id are used in the order they were scripted; the default reply for
// 0x4020 answers every later 0x4020 command once the three scripted ones are used up.
class RobotGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto reply = [](const char* text) {
            return FakeDocument::Step{.reply = QString::fromLatin1(text)};
        };
        document->Script(0x4020, reply("0:no robot\r\n3:YK400X\r\n"));
        document->Script(0x4020, reply("0:no robot\r\n5:XY-X\r\n"));
        document->Script(0x4020, reply("0:no robot\r\n3:YK400X\r\n"));
        // Each 0x4004 reply carries one section, and they are used in this order during the load;
        // robot 2, axis 1 has driver 101, which is C1M1, the one driver line stored below.
        document->Script(0x4004, reply("/DRVASGN/\r\nR1A=0\r\nR2A=101,0\r\n"));
        document->Script(0x4004, reply("/RBTNUM/\r\nR1=0\r\nR2=3\r\n"));
        document->Script(0x4004, reply("/AXSNUM/\r\nR2A=3,0\r\n"));
        document->Script(0x4004, reply("/ATTRIB/\r\nR2A=3,0\r\n"));
        document->Script(0x4004, reply("/CORDAT/\r\nR2A=9,2\r\n"));
        document->Script(0x4004, reply("/STACK/\r\nR2A=1\r\n"));
        // This must be stored before LoadFromController, because the kind in the driver's line
        // chooses the axis catalogue requested for that axis.
        SetDrivers(*document, {"C1M1:XK1"});
        document->SetDefault(0x4020, reply("0:no axis\r\n7:AX-7\r\n"));
        dialog.LoadFromController();
    }

    // Robot numbers are 1-based.
    const CZanGenRobotTabDialog::Controls& Page(int robot) { return dialog.Page(robot).Widgets(); }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    // Declared after document, so the member already holds the document when the dialog is built.
    CZanGenRobotDialog dialog{nullptr, document};
};

TEST_F(RobotGenerationTest, PagesShowWhatTheControllerHolds) {
    EXPECT_TRUE(ui->Boxes().empty());
    // Robot 1 has no robot: its axes cannot be generated.
    EXPECT_EQ(Page(1).robotType->currentText(), u"0:no robot"_s);
    EXPECT_FALSE(Page(1).axes[0].type->isEnabled());
    EXPECT_FALSE(Page(1).axes[0].set->isEnabled());
    EXPECT_EQ(Page(1).axes[0].driver->text(), u"no driver"_s);

    const auto& robot2 = Page(2);
    EXPECT_EQ(robot2.robotType->currentText(), u"3:YK400X"_s);
    EXPECT_EQ(robot2.axes[0].driver->text(), u"C1M1"_s);
    // The driver's kind chose the axis catalogue.
    const auto catalogue = document->CommandsWithId(0x4020).back().arguments;
    EXPECT_EQ(catalogue.at(u"type"_s), u"AX"_s);
    EXPECT_EQ(catalogue.at(u"ele"_s), u"K1"_s);
    // Axis 1 belongs to the robot type itself.
    EXPECT_EQ(robot2.axes[0].type->itemText(0), u"3:YK400X"_s);
    EXPECT_EQ(robot2.axes[0].type->currentIndex(), 0);
    // The ATTRIB value 3 for axis 1 ticks both aux and dual.
    EXPECT_TRUE(robot2.axes[0].aux->isChecked());
    EXPECT_TRUE(robot2.axes[0].dual->isChecked());
    // The CORDAT value 9 is out of range and shows "-", while 2 shows "Y".
    EXPECT_EQ(robot2.axes[0].coordAt->currentText(), u"-"_s);
    EXPECT_EQ(robot2.axes[1].coordAt->currentText(), u"Y"_s);
    EXPECT_EQ(robot2.axes[0].stack->currentText(), u"1"_s);
    // "no driver" axes get "0:no axis" and no options.
    EXPECT_EQ(robot2.axes[1].type->currentText(), u"0:no axis"_s);
    EXPECT_FALSE(robot2.axes[1].aux->isEnabled());
    EXPECT_EQ(robot2.axes[1].stack->count(), 1);
}

TEST_F(RobotGenerationTest, ControlsSendTheirCommands) {
    // The records from the load are cleared, so only the writes this test makes are counted.
    document->ClearRecords();
    const auto& robot2 = Page(2);
    // setCurrentIndex does not emit activated, so the test emits the signal itself, as a user's
    // pick would.
    robot2.axes[0].coordAt->setCurrentIndex(1);
    emit robot2.axes[0].coordAt->activated(1);
    robot2.axes[0].stack->setCurrentIndex(2);
    emit robot2.axes[0].stack->activated(2);
    std::vector<QString> written;
    // Each activated combo box causes exactly one WriteData operation.
    for (const auto& operation : document->Operations()) {
        if (operation.name == u"WriteData"_s)
            written.push_back(operation.name);
    }
    EXPECT_EQ(written.size(), 2u);
    core::zan::CPrms parameters;
    ASSERT_TRUE(core::GetStoredCollection(*document->DataManager(), parameters));
    // The stack is written after the coordinate, so the stored item is STACK; the value "2,,,,,"
    // comes from StackValue, which turns the other axes' "-" or empty entries into empty fields.
    const auto& item = parameters[3].items.at(0);
    EXPECT_EQ(item.name, u"/STACK/"_s);
    EXPECT_EQ(item.values.at(0), std::make_pair(u"R2A"_s, u"2,,,,,"_s));

    // Unticking aux sends 0x101C with clear ON for this robot and axis.
    robot2.axes[0].aux->click();  // was ticked
    EXPECT_EQ(Sent(*document, 0x101C),
              (std::vector<Arguments>{
                  {{u"robot"_s, u"2"_s}, {u"axis"_s, u"1"_s}, {u"clear"_s, u"ON"_s}}}));

    // Robot 1's type is "0:no robot", so Set Robot sends num 0.
    Page(1).setRobot->click();
    EXPECT_EQ(Sent(*document, 0x101A),
              (std::vector<Arguments>{{{u"robot"_s, u"1"_s}, {u"num"_s, u"0"_s}}}));
}

TEST_F(RobotGenerationTest, CoordAtWritesTheWholeRobot) {
    // Picking a coordinate on one axis writes a single CORDAT value that covers all six axes of
    // the robot: axis 1 gets 1 and the other axes get 0.
    const auto& robot1 = Page(1);
    robot1.axes[0].coordAt->setCurrentIndex(1);
    emit robot1.axes[0].coordAt->activated(1);
    core::zan::CPrms parameters;
    ASSERT_TRUE(core::GetStoredCollection(*document->DataManager(), parameters));
    const auto& item = parameters[3].items.at(0);
    EXPECT_EQ(item.name, u"/CORDAT/"_s);
    EXPECT_EQ(item.values.at(0), std::make_pair(u"R1A"_s, u"1,0,0,0,0,0"_s));
}

class AssignDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each 0x401F command replaces the stored drivers with these three lines, and each 0x4004
        // command returns robot 1's assignment 102,305. Reload reads both, and the records are
        // then cleared so a test sees only its own commands.
        document->SetDefault(0x401F, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                                 core::CDrvs drivers;
                                 drivers.Add({1, u"C1M2:XK1"_s});
                                 drivers.Add({2, u"C1M20:XK1"_s});
                                 drivers.Add({3, u"C2M4:PB2"_s});
                                 store.SetDrvs(drivers);
                             }});
        document->SetDefault(0x4004, {.reply = u"/DRVASGN/\r\nR1A=102,305,0,0,0,0\r\n"_s});
        dialog.Reload();
        document->ClearRecords();
    }

    QComboBox& List(int robot, int axis) {
        // Maps a 1-based robot and axis to the flat list of combo boxes, e.g. robot 3, axis 5 is
        // index 2*kAxes+4.
        return *dialog.Widgets().drivers[(robot - 1) * kAxes + axis - 1];
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    CZanGenAssignDriverDialog dialog{nullptr, document};
};

TEST_F(AssignDriverTest, AssignmentsAreShownAndChangesSent) {
    // 102 is C1M2 and matches the stored "C1M2:XK1" but not "C1M20:XK1". 305 is C3M5, which has no
    // stored line and is shown with the kind NG. 0 shows "no driver".
    EXPECT_EQ(List(1, 1).currentText(), u"C1M2:XK1"_s);
    EXPECT_EQ(List(1, 2).currentText(), u"C3M5:NG"_s);
    EXPECT_EQ(List(1, 3).currentText(), u"no driver"_s);

    // With nothing changed, Assign sends no 0x101B, but the drivers are still read again once.
    dialog.Widgets().assign->click();
    EXPECT_TRUE(Sent(*document, 0x101B).empty());
    EXPECT_EQ(document->CommandsWithId(0x401F).size(), 1u);  // and reloaded

    // The sends come out in robot and axis order, not in the order of the edits. Clearing an axis
    // sends only the robot and axis; an assignment adds the controller and motor parsed from its
    // entry.
    List(3, 5).setCurrentIndex(List(3, 5).findText(u"C2M4:PB2"_s));
    List(1, 1).setCurrentIndex(0);
    dialog.Widgets().assign->click();
    EXPECT_EQ(Sent(*document, 0x101B),
              (std::vector<Arguments>{{{u"robot"_s, u"1"_s}, {u"axis"_s, u"1"_s}},
                                      {{u"robot"_s, u"3"_s},
                                       {u"axis"_s, u"5"_s},
                                       {u"contoller"_s, u"2"_s},
                                       {u"motor"_s, u"4"_s}}}));
}

TEST_F(AssignDriverTest, ResetAllSendsAtOnce) {
    // Reset All sends a single 0x101B with no arguments and opens no message box.
    dialog.Widgets().resetAll->click();
    EXPECT_EQ(Sent(*document, 0x101B), (std::vector<Arguments>{{}}));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST(GenConfig, QuestionsGuardTheBuildAndReset) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create();
    // The 0x401E action stores the list of linked controllers that LoadLinkedControllers then
    // shows.
    document->Script(0x401E, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CCnts linked;
                         linked.Add({1, u"C1:RCX340"_s});
                         store.SetCnts(linked);
                     }});
    CZanGenConfigDialog dialog(nullptr, document);
    dialog.LoadLinkedControllers();
    ASSERT_EQ(dialog.Widgets().list->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.Widgets().list->topLevelItem(0)->text(0), u"C1:RCX340"_s);

    // Each question is answered from a queue. No cancels the build before any 0x101E is sent; Yes
    // lets the reset send clear ON and report its completion.
    ui->QueueAnswer(QMessageBox::No);
    dialog.Widgets().build->click();
    EXPECT_TRUE(document->CommandsWithId(0x101E).empty());

    ui->QueueAnswer(QMessageBox::Yes);
    dialog.Widgets().reset->click();
    EXPECT_EQ(Sent(*document, 0x101E), (std::vector<Arguments>{{{u"clear"_s, u"ON"_s}}}));
    EXPECT_EQ(ui->Texts().back(), u"Reset completed successfully."_s);
}

}  // namespace
}  // namespace gui::zan::dlg::generation
