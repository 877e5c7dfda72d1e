// Generation written into a controller from its window's System menu:
// the generation menu and its three dialogs (controller configuration,
// driver assignment, robot and axis generation) and the gripper
// generation, each as the user opens it: what it reads first, exactly the
// lines it sends, and a refusal shown in its box.

#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/zan/dlg/generation/zangenassigndriverdialog.h"
#include "gui/zan/dlg/generation/zangenconfigdialog.h"
#include "gui/zan/dlg/generation/zangenerationdialog.h"
#include "gui/zan/dlg/generation/zangenrobotdialog.h"
#include "gui/zan/dlg/generation/zangenrobottabdialog.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeysettings.h"
#include "tests/support/journeyspots.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <tuple>
#include <vector>

namespace {

using testsupport::FakeController;
using testsupport::Journey;
using testsupport::settings::Line1Window;
using testsupport::settings::Lines;
using testsupport::settings::Reply;
using testsupport::settings::Script;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;
namespace gen = gui::zan::dlg::generation;

// System > Generation > Robot..., the generation menu's button `button`
// handed to `drive` in the dialog it opens (object name `dialog`), then the
// menu closed.
void DriveFromGenerationMenu(Journey& journey,
                             QPushButton* gen::CZanGenerationDialog::Controls::*button,
                             const QString& dialog, std::function<void(QDialog&)> drive) {
    // The inner dialog's driver is registered before the menu's, because clicking the menu's
    // button opens that dialog while the menu's own driver is still running. Nothing opens here:
    // both drivers act only once the caller opens the menu, as each test does with
    // line1.Choose(cmd::kGenerationRobot).
    journey.Boxes().Drive(dialog, std::move(drive));
    journey.Boxes().Drive(QStringLiteral("generationDialog"), [button](QDialog& menu) {
        // The box named generationDialog is taken to be a CZanGenerationDialog. The
        // pointer-to-member `button` then picks which of its buttons to press, so one helper
        // serves all three dialogs.
        const auto& ui = static_cast<gen::CZanGenerationDialog&>(menu).Widgets();
        testsupport::Click(ui.*button);
        // Close runs only after the inner dialog's driver has returned, so the menu closes last.
        testsupport::Click(ui.close);
    });
}

// The controller configuration.
const Reply kLinkedRead{"@!READ CNT", "C1:TVL500\rC2:TVL-EX\r\rEND\r"};

// One case of the configuration dialog. `reset` picks both the button pressed and the question
// expected; `answer` is the reply to that question; `sent` holds the lines the dialog must send,
// with the controller's replies.
struct ConfigCase {
    const char* name;
    bool reset;
    QMessageBox::StandardButton answer;
    std::vector<Reply> sent;
    // The box after the command: its success text or the refusal's code.
    const char* told;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const ConfigCase& c, std::ostream* os) {
    *os << c.name;
}

// Only an answer of Yes sends anything. When the answer is No, both `sent` and `told` are empty,
// so the test expects only the read that fills the list, and three boxes. The refused Reset
// expects the box to show the code from NG=, not the success text.
const ConfigCase kConfigCases[] = {
    {"BuildAnsweredYesIsSentAndSaidDone",
     false,
     QMessageBox::Yes,
     {{"$config", "OK\r"}},
     "Build completed successfully."},
    {"BuildAnsweredNoSendsNothing", false, QMessageBox::No, {}, nullptr},
    {"ResetAnsweredYesIsSentAndSaidDone",
     true,
     QMessageBox::Yes,
     {{"$config 0", "OK\r"}},
     "Reset completed successfully."},
    {"ARefusedResetIsShownAndNotCalledDone",
     true,
     QMessageBox::Yes,
     {{"$config 0", "NG=5.36\r"}},
     "5.36"},
};

class BuildControllerConfiguration : public ::testing::TestWithParam<ConfigCase> {};

// The test checks three things: the dialog shows the controller's linked list, it asks before
// sending, and it sends the command at most once. The dialog must also still be open after the
// command.
TEST_P(BuildControllerConfiguration, AskedFirstThenSentOnce) {
    const ConfigCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // The scripted replies are queued in the order the dialog sends its lines: the list read as it
    // opens, then the command chosen.
    Script(fake, {kLinkedRead});
    Script(fake, c.sent);
    // The question's answer is set before anything opens, because the question appears while the
    // driver is still clicking inside the dialog.
    journey.Boxes().Answer(c.reset ? QStringLiteral("Do you want to execute the \"Reset\"?")
                                   : QStringLiteral("Do you want to execute the \"Build Config\"?"),
                           c.answer);
    // The box after the command is expected only when the case names its text. Otherwise no answer
    // is registered and no box is counted.
    if (c.told)
        journey.Boxes().Answer(QString::fromLatin1(c.told), QMessageBox::Ok);
    // The rows are copied out inside the driver. After Close the dialog and its tree are gone, so
    // the checks run on these copies.
    QStringList rows;
    bool open = false;
    DriveFromGenerationMenu(journey, &gen::CZanGenerationDialog::Controls::buildConfig,
                            QStringLiteral("buildConfigDialog"), [&](QDialog& dialog) {
                                const auto& ui =
                                    static_cast<gen::CZanGenConfigDialog&>(dialog).Widgets();
                                for (int row = 0; row < ui.list->topLevelItemCount(); ++row)
                                    rows << ui.list->topLevelItem(row)->text(0);
                                testsupport::Click(c.reset ? ui.reset : ui.build);
                                // Read right after the command's box has been answered. This shows
                                // that Build or Reset leaves the dialog open.
                                open = dialog.isVisible();
                                testsupport::Click(ui.close);
                            });
    // Opening the menu runs the whole chain: the menu's driver, then the dialog's driver, then the
    // boxes. Every check below relies on what those drivers recorded.
    ASSERT_TRUE(line1.Choose(cmd::kGenerationRobot));
    // The two rows are the lines of the READ CNT reply, with its blank line and END dropped.
    EXPECT_EQ(rows, (QStringList{"C1:TVL500", "C2:TVL-EX"}));
    EXPECT_TRUE(open);
    // For the Build case answered Yes, the expected text is "@!READ CNT" joined by "|" to the
    // single $config line. For the No case it is the read alone.
    std::string expected = "@!READ CNT";
    if (!c.sent.empty())
        expected += "|" + Lines(c.sent);
    EXPECT_EQ(line1.Sent(), expected);
    // The menu, the dialog, the question and the box after it.
    EXPECT_EQ(journey.Boxes().All().size(), c.told ? 4u : 3u);
}

// The case name becomes the test's name, so each name must hold only letters, digits or
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, BuildControllerConfiguration, ::testing::ValuesIn(kConfigCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The driver assignment: robot 1's A1 on C1M1; robot 2's A1 on C3M5,
// which the controller no longer lists.
const std::vector<Reply> kDriverReads{
    {"@!READ DRV", "C1M1:XA1\rC1M2:XA1\rC2M1:PB2\r\rEND\r"},
    {"@!READ /DRVASGN/", "/DRVASGN/\rR1A=101,0,0,0,0,0\rR2A=305,0,0,0,0,0\rEND\r"}};

// What robot 1's A1 and A2 and robot 2's A1 show.
std::string AssignShown(const gen::CZanGenAssignDriverDialog::Controls& ui) {
    // Each robot has six driver boxes, as each R<n>A= line has six values. Robot 2's A1 is
    // therefore box (2 − 1) × 6 + 0 = 6.
    return (ui.drivers[0]->currentText() + u'|' + ui.drivers[1]->currentText() + u'|' +
            ui.drivers[6]->currentText())
        .toStdString();
}

// One case of the driver assignment. `act` presses buttons in the open dialog; `sent` holds the
// lines it must send; `refusal` is the code a box must show.
struct AssignCase {
    const char* name;
    std::function<void(const gen::CZanGenAssignDriverDialog::Controls&)> act;
    std::vector<Reply> sent;
    const char* refusal;
    // The assignments the reload reads, and what the dialog then shows.
    QByteArray reread;
    const char* shown;
};

void PrintTo(const AssignCase& c, std::ostream* os) {
    *os << c.name;
}

// In every case the dialog reads the assignments again, even when nothing is sent. The refused
// case expects the reread values, so the first axis shows C1M1 again rather than the cleared
// choice, while the second line is still sent.
const AssignCase kAssignCases[] = {
    {"AssignWithoutAChangeSendsNothingAndReloads",
     [](const auto& ui) { testsupport::Click(ui.assign); },
     {},
     nullptr,
     "/DRVASGN/\rR1A=101,0,0,0,0,0\rR2A=305,0,0,0,0,0\rEND\r",
     "C1M1:XA1|no driver|C3M5:NG"},
    {"ADriverChosenForAnAxisIsSent",
     [](const auto& ui) {
         // Entry 2 of the box is C1M2:XA1, as the expected text shows. Only this axis has changed,
         // so only R1A2 is sent.
         op::Choose(ui.drivers[1], 2);
         testsupport::Click(ui.assign);
     },
     {{"$drvasgn R1A2,C1M2", "OK\r"}},
     nullptr,
     "/DRVASGN/\rR1A=101,102,0,0,0,0\rR2A=305,0,0,0,0,0\rEND\r",
     "C1M1:XA1|C1M2:XA1|C3M5:NG"},
    {"NoDriverForAnAssignedAxisSendsZero",
     [](const auto& ui) {
         // Entry 0 is "no driver". It is sent as 0 for that one axis.
         op::Choose(ui.drivers[0], 0);
         testsupport::Click(ui.assign);
     },
     {{"$drvasgn R1A1,0", "OK\r"}},
     nullptr,
     "/DRVASGN/\rR1A=0,0,0,0,0,0\rR2A=305,0,0,0,0,0\rEND\r",
     "no driver|no driver|C3M5:NG"},
    {"ARefusedAssignmentIsShownTheNextStillSentAndTheControllersStateShown",
     [](const auto& ui) {
         op::Choose(ui.drivers[0], 0);
         op::Choose(ui.drivers[1], 2);
         // Both axes changed, so two lines go out in axis order. The first one's refusal does not
         // stop the second.
         testsupport::Click(ui.assign);
     },
     {{"$drvasgn R1A1,0", "NG=5.36\r"}, {"$drvasgn R1A2,C1M2", "OK\r"}},
     "5.36",
     "/DRVASGN/\rR1A=101,102,0,0,0,0\rR2A=305,0,0,0,0,0\rEND\r",
     "C1M1:XA1|C1M2:XA1|C3M5:NG"},
    {"ResetAllIsSentAtOnce",
     [](const auto& ui) { testsupport::Click(ui.resetAll); },
     {{"$drvasgn 0", "OK\r"}},
     nullptr,
     "/DRVASGN/\rR1A=0,0,0,0,0,0\rR2A=0,0,0,0,0,0\rEND\r",
     "no driver|no driver|no driver"},
};

class AssignDriver : public ::testing::TestWithParam<AssignCase> {};

TEST_P(AssignDriver, SendsTheAxesThatChangedThenReadsThemBack) {
    const AssignCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // All replies are queued up front, in order: the two opening reads, the case's lines, then
    // both reads again, with the assignments answered by `reread`.
    Script(fake, kDriverReads);
    Script(fake, c.sent);
    // The reload sends DRV first and then DRVASGN, the same order as the opening. That is why the
    // lines are checked below with Lines(kDriverReads) a second time.
    Script(fake, {kDriverReads[0], {"@!READ /DRVASGN/", c.reread}});
    if (c.refusal)
        journey.Boxes().Answer(QString::fromLatin1(c.refusal), QMessageBox::Ok);
    std::string asRead;
    std::string after;
    DriveFromGenerationMenu(journey, &gen::CZanGenerationDialog::Controls::assignDriver,
                            QStringLiteral("assignDriverDialog"), [&](QDialog& dialog) {
                                const auto& ui =
                                    static_cast<gen::CZanGenAssignDriverDialog&>(dialog).Widgets();
                                // Shown before `act` runs, so every case checks the same opening
                                // state: robot 2's A1 shows "C3M5:NG" because C3M5 is not in the
                                // driver list.
                                asRead = AssignShown(ui);
                                c.act(ui);
                                // Taken after the reload that follows the click, so `shown`
                                // reflects what the controller reported, not what was chosen.
                                after = AssignShown(ui);
                                testsupport::Click(ui.close);
                            });
    ASSERT_TRUE(line1.Choose(cmd::kGenerationRobot));
    EXPECT_EQ(asRead, "C1M1:XA1|no driver|C3M5:NG");
    std::string expected = Lines(kDriverReads);
    if (!c.sent.empty())
        expected += "|" + Lines(c.sent);
    expected += "|" + Lines(kDriverReads);
    EXPECT_EQ(line1.Sent(), expected);
    EXPECT_EQ(after, c.shown);
    // The count is the menu and the dialog, plus the refusal's box when there is one.
    EXPECT_EQ(journey.Boxes().All().size(), c.refusal ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssignDriver, ::testing::ValuesIn(kAssignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The robot and axis generation. Robot 1 is an XY-X (5) whose A1 is an
// AX-3 on driver C1M1, Aux set, at X, stack 0; robots 2 to 4 have none.
const QByteArray kRobotNumbers = "/RBTNUM/\rR1=5\rR2=0\rR3=0\rR4=0\rEND\r";
// These replies are shared between the opening reads and the rereads. Every read after a change
// therefore reports the same axes, and only the robot number differs.
const QByteArray kAxisNumbers = "/AXSNUM/\rR1A=3,0,0,0,0,0\rEND\r";
const QByteArray kAttributes = "/ATTRIB/\rR1A=2,0,0,0,0,0\rEND\r";
const QByteArray kCoordAt = "/CORDAT/\rR1A=1,0,0,0,0,0\rEND\r";
const QByteArray kStack = "/STACK/\rR1A=0,,,,,\rEND\r";
const Reply kAxisCatalogue{"$genlst A(XA1)", "3:AX-3\r4:AX-4\r\rEND\r"};

// Listed in the order the dialog sends them as it opens. The check of Sent against
// Lines(kRobotReads) verifies that order. The axis catalogue is asked for XA1, the only driver in
// the DRV reply.
const std::vector<Reply> kRobotReads{
    {"$genlst R", "0:no robot\r5:XY-X\r7:XY-XY\r\rEND\r"},
    {"$genlst R(X)", "5:XY-X\r7:XY-XY\r\rEND\r"},
    {"$genlst R(S)", "9:SCARA-9\r\rEND\r"},
    {"@!READ /DRVASGN/",
     "/DRVASGN/\rR1A=101,0,0,0,0,0\rR2A=0,0,0,0,0,0\rR3A=0,0,0,0,0,0\rR4A=0,0,0,0,0,0\rEND\r"},
    {"@!READ /RBTNUM/", kRobotNumbers},
    {"@!READ /AXSNUM/", kAxisNumbers},
    {"@!READ /ATTRIB/", kAttributes},
    {"@!READ /CORDAT/", kCoordAt},
    {"@!READ /STACK/", kStack},
    {"@!READ DRV", "C1M1:XA1\r\rEND\r"},
    kAxisCatalogue};

// Robot 1's type, and its A1 and A2 as type, Aux, Dual, Coord. At and Stack.
std::string RobotShown(const gen::CZanGenRobotTabDialog::Controls& ui) {
    // The result is thirteen fields joined by "|": the robot type, then six for each of A1 and A2.
    // The driver comes from a text field, not a box.
    QStringList shown{ui.robotType->currentText()};
    for (int axis = 0; axis < 2; ++axis) {
        const auto& a = ui.axes[axis];
        shown << a.driver->text() << a.type->currentText()
              << (a.aux->isChecked() ? u"aux"_qs : u"-"_qs)
              << (a.dual->isChecked() ? u"dual"_qs : u"-"_qs) << a.coordAt->currentText()
              << a.stack->currentText();
    }
    return shown.join(u'|').toStdString();
}
// A1 shows driver C1M1 and type AX-3 from the catalogue, with Aux ticked, Dual clear, coordinate X
// and stack 0. A2 shows "no driver" and "0:no axis", with "-" for its empty fields.
constexpr const char* kRobotAsRead = "5:XY-X|C1M1|3:AX-3|aux|-|X|0|no driver|0:no axis|-|-|-|-";

struct RobotCase {
    const char* name;
    std::function<void(const gen::CZanGenRobotDialog::Controls&)> act;
    std::vector<Reply> sent;
    const char* refusal;
    const char* shown;
};

void PrintTo(const RobotCase& c, std::ostream* os) {
    *os << c.name;
}

// Read after a robot type is set or generation is reset. RBTNUM now answers R1=7, so robot 1 shows
// 7:XY-XY. The catalogue is asked third here, not last as it is on opening.
const std::vector<Reply> kRereads{{"@!READ /RBTNUM/", "/RBTNUM/\rR1=7\rR2=0\rR3=0\rR4=0\rEND\r"},
                                  {"@!READ /AXSNUM/", kAxisNumbers},
                                  kAxisCatalogue,
                                  {"@!READ /ATTRIB/", kAttributes},
                                  {"@!READ /CORDAT/", kCoordAt},
                                  {"@!READ /STACK/", kStack}};

// Takes `first` by value and appends `then`, so a case's own lines and the rereads form one
// ordered script.
std::vector<Reply> Then(std::vector<Reply> first, const std::vector<Reply>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// An accepted robot type or reset is followed by the rereads. A refused change sends nothing more
// and keeps what the user chose. Aux and Dual go out at once as one command for that one axis.
const RobotCase kRobotCases[] = {
    {"ARobotTypeSetIsSentAndTheRobotReadBack",
     [](const auto& ui) {
         const auto& page = ui.pages[0]->Widgets();
         // Entry 2 of the type box is 7:XY-XY, so the line sent is "$gen R1,7".
         op::Choose(page.robotType, 2);
         testsupport::Click(page.setRobot);
     },
     Then({{"$gen R1,7", "OK\r"}}, kRereads), nullptr,
     "7:XY-XY|C1M1|3:AX-3|aux|-|X|0|no driver|0:no axis|-|-|-|-"},
    {"ARefusedRobotTypeIsShownAndStaysChosen",
     [](const auto& ui) {
         const auto& page = ui.pages[0]->Widgets();
         op::Choose(page.robotType, 2);
         testsupport::Click(page.setRobot);
     },
     {{"$gen R1,7", "NG=5.36\r"}},
     "5.36",
     "7:XY-XY|C1M1|3:AX-3|aux|-|X|0|no driver|0:no axis|-|-|-|-"},
    {"AuxClearedIsSentAtOnce",
     [](const auto& ui) { testsupport::ClickBox(ui.pages[0]->Widgets().axes[0].aux); },
     {{"$setaux R1A1,0", "OK\r"}},
     nullptr,
     "5:XY-X|C1M1|3:AX-3|-|-|X|0|no driver|0:no axis|-|-|-|-"},
    {"ARefusedDualKeepsItsTick",
     [](const auto& ui) { testsupport::ClickBox(ui.pages[0]->Widgets().axes[0].dual); },
     {{"$setdual R1A1,1", "NG=5.36\r"}},
     "5.36",
     "5:XY-X|C1M1|3:AX-3|aux|dual|X|0|no driver|0:no axis|-|-|-|-"},
    {"ACoordAtChosenWritesTheRobotsWholeValue",
     [](const auto& ui) { op::Choose(ui.pages[0]->Widgets().axes[0].coordAt, 2); },
     {{"@WRITE PRM", "READY\r"},
      {"'PRM(3)", ""},
      {"/CORDAT/", ""},
      {"R1A=2,0,0,0,0,0", ""},
      {"", "OK\r"}},
     nullptr,
     "5:XY-X|C1M1|3:AX-3|aux|-|Y|0|no driver|0:no axis|-|-|-|-"},
    {"ARefusedCoordAtIsShownAndStaysChosen",
     [](const auto& ui) { op::Choose(ui.pages[0]->Widgets().axes[0].coordAt, 2); },
     {{"@WRITE PRM", "NG=5.36\r"}},
     "5.36",
     "5:XY-X|C1M1|3:AX-3|aux|-|Y|0|no driver|0:no axis|-|-|-|-"},
    {"AStackChosenWritesTheRobotsWholeValue",
     [](const auto& ui) { op::Choose(ui.pages[0]->Widgets().axes[0].stack, 2); },
     {{"@WRITE PRM", "READY\r"},
      {"'PRM(3)", ""},
      {"/STACK/", ""},
      {"R1A=2,,,,,", ""},
      {"", "OK\r"}},
     nullptr,
     "5:XY-X|C1M1|3:AX-3|aux|-|X|2|no driver|0:no axis|-|-|-|-"},
    {"ResetGenerationIsSentAndEverythingReadBack",
     [](const auto& ui) { testsupport::Click(ui.resetGeneration); },
     Then({{"$gen 0", "OK\r"}}, kRereads), nullptr,
     "7:XY-XY|C1M1|3:AX-3|aux|-|X|0|no driver|0:no axis|-|-|-|-"},
};

class GenerationRobotAxis : public ::testing::TestWithParam<RobotCase> {};

// Each change goes out as soon as it is made; no Apply is needed. A case sends lines only from its
// own `sent` after the opening reads.
TEST_P(GenerationRobotAxis, EachChangeIsSentAtOnce) {
    const RobotCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    Script(fake, kRobotReads);
    Script(fake, c.sent);
    if (c.refusal)
        journey.Boxes().Answer(QString::fromLatin1(c.refusal), QMessageBox::Ok);
    std::string asRead;
    std::string after;
    DriveFromGenerationMenu(journey, &gen::CZanGenerationDialog::Controls::generateRobot,
                            QStringLiteral("robotGenerationDialog"), [&](QDialog& dialog) {
                                const auto& ui =
                                    static_cast<gen::CZanGenRobotDialog&>(dialog).Widgets();
                                const auto& robot1 = ui.pages[0]->Widgets();
                                // The dialog fills A1's type box from the catalogue reply and is
                                // disabled while reading. The snapshot waits for both, or it would
                                // capture a half-filled dialog.
                                ASSERT_TRUE(testsupport::WaitUntil([&] {
                                    return robot1.axes[0].type->count() > 0 && dialog.isEnabled();
                                }));
                                asRead = RobotShown(robot1);
                                // `act` gets the dialog's own controls, because Reset Generation
                                // sits on the dialog rather than on robot 1's page.
                                c.act(ui);
                                after = RobotShown(robot1);
                                testsupport::Click(ui.close);
                            });
    ASSERT_TRUE(line1.Choose(cmd::kGenerationRobot));
    EXPECT_EQ(asRead, kRobotAsRead);
    // No reread appears after a refusal, because each refused case's `sent` ends at the refused
    // line.
    EXPECT_EQ(line1.Sent(), Lines(kRobotReads) + "|" + Lines(c.sent));
    EXPECT_EQ(after, c.shown);
    EXPECT_EQ(journey.Boxes().All().size(), c.refusal ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerationRobotAxis, ::testing::ValuesIn(kRobotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The gripper generation, on a controller with a gripper board.
void ExpectGripperBoard(FakeController& fake) {
    // The opening expectations for a window whose controller reports one gripper board and one
    // gripper. They are passed to Line1Window so they are in place before the window opens.
    op::ExpectWindowPolling(fake);
    fake.Expect("@!READ GBD", "C1O2\r\rEND\r");
    fake.Expect("@!READ GRP", "G1=1\r\rEND\r");
}

// The gripper's polling, with the board's origin order.
void ExpectGripperPolling(FakeController& fake) {
    // `repeat` lets each polling line be answered any number of times, since the window asks for
    // them again while the dialog is open.
    for (const auto& [line, reply] :
         std::vector<std::pair<QByteArray, QByteArray>>{{"@?GMSPEED", "50\rOK\r"},
                                                        {"@?GIDIST", "100\rOK\r"},
                                                        {"@?GWHERE", "0\rOK\r"},
                                                        {"@?GWHRXY", "0.000\rOK\r"},
                                                        {"@?GORIGIN", "0,0,,,\rOK\r"},
                                                        {"@?GSTATUS(1)", "00000001\rOK\r"}})
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    // The origin order is expected only once, unlike the polling lines above.
    fake.Expect("@!READ /GORGORD/", "/GORGORD/\rG=1\rEND\r");
}

// Gripper 1 on board C1O2 with model 3 following robot 1; gripper 2 free.
const std::vector<Reply> kGripperReads{
    {"@!READ GBD", "C1O2\rC1O3\r\rEND\r"},
    {"$grplst", "0:NONE\r3:RCG-3\r\rEND\r"},
    {"@!READ PRM(7)",
     "'PRM(7)\r/GRPASGN/\rG=102,0,0,0\r/GRPNUM/\rG=3,0,0,0\r/GRPRBT/\rG=1,0,0,0\r\rEND\r"}};

// Gripper 1's and 2's board, model and robot.
std::string GripperShown(const QDialog& dialog) {
    // The boxes are found by object names such as assign1 and model2. The result is six fields,
    // gripper 1's then gripper 2's. An unset gripper shows an empty board and robot, with model
    // 0:NONE.
    QStringList shown;
    for (int g = 1; g <= 2; ++g) {
        for (const char* box : {"assign", "model", "robot"})
            shown << dialog.findChild<QComboBox*>(QLatin1String(box) + QString::number(g))
                         ->currentText();
    }
    return shown.join(u'|').toStdString();
}

void GiveGripper2BoardC1O3AndAModel(const QDialog& dialog) {
    // Entry 2 of the board box is C1O3; entry 1 is C1O2, as the two-grippers case shows. Entry 1
    // of the model box is 3:RCG-3.
    op::Choose(dialog.findChild<QComboBox*>(QStringLiteral("assign2")), 2);
    op::Choose(dialog.findChild<QComboBox*>(QStringLiteral("model2")), 1);
}

// One case of the gripper dialog. `change` acts on the open dialog; `sent` holds the lines that
// must follow the opening reads; `shown` is GripperShown's text after Apply.
struct GripperCase {
    const char* name;
    std::function<void(const QDialog&)> change;
    std::vector<Reply> sent;
    // The box after Apply.
    const char* told;
    const char* shown;
    // Apply is pressed after the change.
    bool apply = true;
};

void PrintTo(const GripperCase& c, std::ostream* os) {
    *os << c.name;
}

// Apply with no change sends nothing and shows no box. A new gripper goes out as board, model,
// then robot, and is read back. A refused board stops the rest and reads the controller's state
// again. A board shared by two grippers is refused by the dialog itself, and nothing is sent.
const GripperCase kGripperCases[] = {
    {"ApplyWithoutAChangeSendsNothingAndSaysNothing",
     [](const QDialog&) {},
     {},
     nullptr,
     "C1O2|3:RCG-3|Robot 1||0:NONE|"},
    {"ASecondGripperIsSentWithItsBoardModelAndRobot", GiveGripper2BoardC1O3AndAModel,
     Then({{"$grpasgn 2,C1O3", "OK\r"}, {"$gengrp 2,3", "OK\r"}, {"$grprbt 2,1", "OK\r"}},
          {{"@!READ GBD", "C1O2\rC1O3\r\rEND\r"},
           {"$grplst", "0:NONE\r3:RCG-3\r\rEND\r"},
           {"@!READ PRM(7)",
            "'PRM(7)\r/GRPASGN/\rG=102,103,0,0\r/GRPNUM/\rG=3,3,0,0\r/GRPRBT/"
            "\rG=1,1,0,0\r\rEND\r"}}),
     "It has been set correctly.", "C1O2|3:RCG-3|Robot 1|C1O3|3:RCG-3|Robot 1"},
    {"ARefusedBoardStopsTheWritesAndShowsTheControllersState", GiveGripper2BoardC1O3AndAModel,
     Then({{"$grpasgn 2,C1O3", "NG=5.36\r"}}, kGripperReads), "5.36",
     "C1O2|3:RCG-3|Robot 1||0:NONE|"},
    {"ClearAssignIsSentAtOnceAndReadBack",
     [](const QDialog& dialog) {
         // Clear Assign acts on its own, so this case sets `apply` to false. Its reread reports no
         // board for gripper 1, and the expected text starts with an empty field.
         testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("clearAssign")));
     },
     Then({{"$grpasgn 0", "OK\r"}}, {{"@!READ GBD", "C1O2\rC1O3\r\rEND\r"},
                                     {"$grplst", "0:NONE\r3:RCG-3\r\rEND\r"},
                                     {"@!READ PRM(7)",
                                      "'PRM(7)\r/GRPASGN/\rG=0,0,0,0\r/GRPNUM/\rG=3,0,0,0\r/GRPRBT/"
                                      "\rG=1,0,0,0\r\rEND\r"}}),
     nullptr, "|3:RCG-3|Robot 1||0:NONE|", false},
    {"ARefusedClearModelIsShownAndNothingRead",
     [](const QDialog& dialog) {
         // The refused Clear Model sends its one line and reads nothing back, so both grippers
         // show what was read.
         testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("clearModel")));
     },
     {{"$gengrp 0", "NG=5.36\r"}},
     "5.36",
     "C1O2|3:RCG-3|Robot 1||0:NONE|",
     false},
    {"TwoGrippersOnOneBoardAreRefusedBeforeAnythingIsSent",
     [](const QDialog& dialog) {
         // Entry 1 is C1O2, the board gripper 1 already holds. The check happens on Apply and
         // keeps the duplicate choice shown.
         op::Choose(dialog.findChild<QComboBox*>(QStringLiteral("assign2")), 1);
     },
     {},
     "Error assign settings.",
     "C1O2|3:RCG-3|Robot 1|C1O2|0:NONE|"},
};

class GripperGeneration : public ::testing::TestWithParam<GripperCase> {};

TEST_P(GripperGeneration, ApplySendsWhatChanged) {
    const GripperCase& c = GetParam();
    // The gripper board expectations go in as the window's opening. The polling is added before
    // Open, because the window starts asking once it is open.
    Line1Window line1(testsupport::kEnglish, ExpectGripperBoard);
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    ExpectGripperPolling(fake);
    ASSERT_TRUE(line1.Open());
    // The window read the board; the usual opening's answer of none is left.
    fake.DropUnused("@!READ GBD");
    // Queued after DropUnused, so the dialog's board read is answered with two boards rather than
    // the opening's leftover reply.
    Script(fake, kGripperReads);
    Script(fake, c.sent);
    if (c.told)
        journey.Boxes().Answer(QString::fromLatin1(c.told), QMessageBox::Ok);
    std::string asRead;
    std::string after;
    // The marker stays if the driver never runs. The empty-list check below then fails instead of
    // passing unnoticed.
    QStringList faults{QStringLiteral("<not driven>")};
    // Run opens the dialog from the command table and drives it. The gripper dialog is not opened
    // from the generation menu.
    ASSERT_TRUE(line1.Run(
        cmd::kGenerationGripper, QStringLiteral("gripperGenerationDialog"), [&](QDialog& dialog) {
            // Every case starts from the same read state, which the check below compares once.
            asRead = GripperShown(dialog);
            faults = testsupport::LayoutFaults(&dialog);
            c.change(dialog);
            if (c.apply)
                testsupport::Click(
                    testsupport::Find<QPushButton>(&dialog, QStringLiteral("apply")));
            after = GripperShown(dialog);
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
        }));
    EXPECT_EQ(asRead, "C1O2|3:RCG-3|Robot 1||0:NONE|");
    EXPECT_EQ(faults, QStringList{});
    std::string expected = Lines(kGripperReads);
    if (!c.sent.empty())
        expected += "|" + Lines(c.sent);
    EXPECT_EQ(line1.Sent(), expected);
    EXPECT_EQ(after, c.shown);
    // The count is the dialog alone, plus the box after Apply or Clear when one is expected.
    EXPECT_EQ(journey.Boxes().All().size(), c.told ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, GripperGeneration, ::testing::ValuesIn(kGripperCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every dialog of generation laid out whole in each language, as it opens
// with what the controller reports.
struct LayoutCase {
    // One dialog whose layout is checked. `reads` are the replies it needs to open filled in, as
    // the dialog under test would show them.
    const char* name;
    // The generation menu's button that opens the dialog; none: the menu
    // itself, or the gripper generation where `gripper` is set.
    QPushButton* gen::CZanGenerationDialog::Controls::*button;
    const char* dialog;
    bool gripper;
    // What it reads as it opens.
    std::vector<Reply> reads;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

const LayoutCase kLayoutCases[] = {
    {"GenerationMenu", nullptr, "generationDialog", false, {}},
    {"BuildControllerConfiguration",
     &gen::CZanGenerationDialog::Controls::buildConfig,
     "buildConfigDialog",
     false,
     {kLinkedRead}},
    {"AssignDriver", &gen::CZanGenerationDialog::Controls::assignDriver, "assignDriverDialog",
     false, kDriverReads},
    {"GenerationRobotAxis", &gen::CZanGenerationDialog::Controls::generateRobot,
     "robotGenerationDialog", false, kRobotReads},
    {"GripperGeneration", nullptr, "gripperGenerationDialog", true, kGripperReads},
};

// Each case runs once in each language given by the tuple's first element.
class GenerationLayout : public ::testing::TestWithParam<std::tuple<int, LayoutCase>> {};

TEST_P(GenerationLayout, TheDialogIsWhole) {
    const int language = std::get<0>(GetParam());
    const LayoutCase& c = std::get<1>(GetParam());
    // Only the gripper dialog needs the gripper board at opening. The other dialogs open on a
    // window that only polls.
    Line1Window line1(language, c.gripper ? ExpectGripperBoard : op::ExpectWindowPolling);
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    if (c.gripper)
        ExpectGripperPolling(fake);
    ASSERT_TRUE(line1.Open());
    // The window read the board; the usual opening's answer of none is left.
    fake.DropUnused("@!READ GBD");
    Script(fake, c.reads);
    QStringList faults{QStringLiteral("<not driven>")};
    // The faults are taken before Escape closes the dialog, and Escape closes it without pressing
    // any of its buttons.
    const auto check = [&](QDialog& dialog) {
        faults = testsupport::LayoutFaults(&dialog);
        testsupport::Key(Qt::Key_Escape);
    };
    if (c.gripper) {
        ASSERT_TRUE(line1.Run(cmd::kGenerationGripper, QLatin1String(c.dialog), check));
    } else {
        if (c.button) {
            DriveFromGenerationMenu(
                journey, c.button, QLatin1String(c.dialog), [&](QDialog& dialog) {
                    // Only the robot dialog fills itself after opening. Its layout is checked once
                    // A1's types are filled and the dialog is enabled again.
                    if (auto* robot = dynamic_cast<gen::CZanGenRobotDialog*>(&dialog)) {
                        const auto& types = *robot->Widgets().pages[0]->Widgets().axes[0].type;
                        ASSERT_TRUE(testsupport::WaitUntil(
                            [&] { return types.count() > 0 && dialog.isEnabled(); }));
                    }
                    check(dialog);
                });
        } else {
            // With no button, the generation menu itself is the dialog checked.
            journey.Boxes().Drive(QLatin1String(c.dialog), check);
        }
        // Opening the menu starts whichever drivers were registered above.
        ASSERT_TRUE(line1.Choose(cmd::kGenerationRobot));
    }
    // The faults are joined one per line, so a failing language lists every fault in a single
    // message.
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The test names come from each case's name together with its language.
INSTANTIATE_TEST_SUITE_P(Languages, GenerationLayout,
                         testsupport::settings::InEachLanguage(kLayoutCases),
                         testsupport::settings::CaseInLanguageName<LayoutCase>);

}  // namespace
