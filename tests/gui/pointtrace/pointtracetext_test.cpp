// The point trace and gripper rules that need no window: trace arguments as
// command lines, arch options and boxes, the saved list, the unit
// normalisations, the gripper generation plan, origin order and lamps, and
// the gripper trace.

#include "gui/zan/dlg/pointtrace/pointtracetext.h"
#include "core/commandlayer.h"
#include "core/generation.h"
#include "gui/zan/dlg/gripper/grippertext.h"
#include "gui/zan/dlg/pointtrace/archrules.h"

#include <gtest/gtest.h>

namespace gui::zan::dlg {
namespace {

// Renders arguments exactly as the command layer would send them for the Zan generation.
QString Line(std::uint32_t id, const core::IFCommand::Arguments& arguments) {
    auto command = core::CreateCommand(id);
    command->arguments = arguments;
    core::BuildCommandText(command, core::Generation::kZan);
    return command->commandText;
}

constexpr AxisFlags kAll{true, true, true, true, true, true};
constexpr AxisFlags kNone{};

// The expected lines show the rules. A point trace writes the point and speed part; a position
// lists only the checked axes in brackets but writes all six values. A pulse position fills empty
// values with 0, so "100", "", "300" becomes "100 0 300 0 0 0". Only auxiliary axis 5 checked
// gives DRIVE. Trace type 1 gives MOVEI, with the arch text in place of the speed.
TEST(PointTraceArguments, SingleTraceLines) {
    struct Case {
        const char* name;
        SingleTraceInput input;
        const char* line;
    };
    SingleTraceInput point;
    point.present = point.checked = kAll;
    point.point = QStringLiteral("5");
    point.speedPart = QStringLiteral(",S=50");

    SingleTraceInput position;
    position.present = kAll;
    position.checked = {true, true, false, false, false, false};
    position.enterPosition = true;
    position.millimetre = true;
    position.values = {QStringLiteral("100.000"), QStringLiteral("200.000")};
    position.armType = 1;

    SingleTraceInput pulses;
    pulses.present = kAll;
    pulses.checked = {true, false, true, false, false, false};
    pulses.enterPosition = true;
    pulses.values = {QStringLiteral("100"), QString(), QStringLiteral("300")};

    SingleTraceInput auxiliary;
    auxiliary.present = kAll;
    auxiliary.checked = {false, false, false, false, true, false};
    auxiliary.auxiliary = {false, false, false, false, true, false};
    auxiliary.point = QStringLiteral("7");

    SingleTraceInput arch = point;
    arch.speedPart.clear();
    arch.arch = true;
    arch.archText = QStringLiteral(",A3=50.000{10.000,20.000}");
    arch.traceType = 1;

    const Case cases[] = {
        {"point, all axes", point, "@!MOVE[1] P,P5,S=50"},
        {"millimetre position", position,
         "@!MOVE[1](1,2) P,100.000 200.000 0.000 0.000 0.000 0.000 1 0 0"},
        {"pulse position", pulses, "@!MOVE[1](1,3) P,100 0 300 0 0 0"},
        {"auxiliary axis", auxiliary, "@!DRIVE[1] (5, P7)"},
        {"incremental with arch", arch, "@!MOVEI[1] P,P5,A3=50.000{10.000,20.000}"},
    };
    // ASSERT stops a case at a refusal, so its line is never built from empty arguments.
    for (const Case& c : cases) {
        const TraceArguments out = SingleTraceArguments(c.input);
        ASSERT_EQ(out.refusal, TraceRefusal::kNone) << c.name;
        EXPECT_EQ(Line(0x2004, out.arguments), QLatin1String(c.line)) << c.name;
    }
}

TEST(PointTraceArguments, SingleTraceRefusals) {
    // Axis 1 is an ordinary axis and axis 5 is auxiliary; checking both together is refused.
    SingleTraceInput mixed;
    mixed.present = kAll;
    mixed.checked = {true, false, false, false, true, false};
    mixed.auxiliary = {false, false, false, false, true, false};
    EXPECT_EQ(SingleTraceArguments(mixed).refusal, TraceRefusal::kMixedAxes);

    // Axes 1 and 2 are checked for an entered position, but the values end after axis 1.
    SingleTraceInput empty;
    empty.present = kAll;
    empty.checked = {true, true, false, false, false, false};
    empty.enterPosition = true;
    empty.values = {QStringLiteral("1")};
    EXPECT_EQ(SingleTraceArguments(empty).refusal, TraceRefusal::kNoPosition);
}

TEST(PointTraceArguments, MultipleTrace) {
    MultipleTraceInput input;
    // The list text carries its own leading commas, and cont appends ",CONT".
    input.listText = QStringLiteral(",P5,P12");
    input.cont = true;
    TraceArguments out = MultipleTraceArguments(input);
    ASSERT_EQ(out.refusal, TraceRefusal::kNone);
    EXPECT_EQ(Line(0x2004, out.arguments), QStringLiteral("@!MOVE[1] P,P5,P12,CONT"));

    input.listText.clear();
    EXPECT_EQ(MultipleTraceArguments(input).refusal, TraceRefusal::kNoPoint);

    // 9 characters of frame plus list and option may reach 255, not pass it.
    input.cont = false;
    // 246 characters plus the 9 of the frame make exactly 255; one more character of speed part
    // makes 256.
    input.listText = QString(246, u'1');
    EXPECT_EQ(MultipleTraceArguments(input).refusal, TraceRefusal::kNone);
    input.speedPart = QStringLiteral("x");
    EXPECT_EQ(MultipleTraceArguments(input).refusal, TraceRefusal::kTooLong);
}

// Each robot's entries come from its "R<n>A=" line, and an empty entry reads as absent; robot 3
// has no line, so it gets no axes. For AuxiliaryAxes, entries 0, 1 and the empty one read false,
// while 2 and 3 read true.
TEST(PointTraceText, AxisSections) {
    const QString coordinates = QStringLiteral("R1A=1,2,,4\r\nR2A=1,2,3,4,5,6\r\n");
    EXPECT_EQ(PresentAxes(coordinates, 1), (AxisFlags{true, true, false, true, false, false}));
    EXPECT_EQ(PresentAxes(coordinates, 2), kAll);
    EXPECT_EQ(PresentAxes(coordinates, 3), kNone);
    EXPECT_EQ(AuxiliaryAxes(QStringLiteral("/ATTRIB/\r\nR1A=0,1,2,3,,0\r\n"), 1),
              (AxisFlags{false, false, true, true, false, false}));
}

// Only axes with a position appear, numbered from 1, so index 2 is written A3. A position alone,
// such as A1=5, gets no braces; no values give an empty text.
TEST(PointTraceText, ArchTextAndRules) {
    ArchValues values;
    values.position[2] = QStringLiteral("50.000");
    values.distance1[2] = QStringLiteral("10.000");
    values.distance2[2] = QStringLiteral("20.000");
    values.position[0] = QStringLiteral("5");
    EXPECT_EQ(ArchText(values), QStringLiteral(",A1=5,A3=50.000{10.000,20.000}"));
    EXPECT_EQ(ArchText({}), QString());

    ArchRules rules;
    rules.FieldChanged(2, ArchRules::kPosition, QStringLiteral("50.000"));
    // Typing a position checks its box.
    EXPECT_TRUE(rules.At(2).box[ArchRules::kPosition].checked);
    rules.FieldChanged(2, ArchRules::kDistance1, QStringLiteral("10.000"));
    rules.FieldChanged(2, ArchRules::kDistance2, QStringLiteral("20.000"));
    EXPECT_EQ(ArchText(rules.Values()), QStringLiteral(",A3=50.000{10.000,20.000}"));

    // An emptied second distance takes the first one with it.
    rules.FieldChanged(2, ArchRules::kDistance2, QString());
    EXPECT_EQ(ArchText(rules.Values()), QStringLiteral(",A3=50.000"));
    EXPECT_FALSE(rules.At(2).box[ArchRules::kDistance1].checked);

    // An emptied position clears the axis.
    rules.FieldChanged(2, ArchRules::kDistance2, QStringLiteral("20.000"));
    rules.FieldChanged(2, ArchRules::kPosition, QString());
    EXPECT_EQ(ArchText(rules.Values()), QString());
    EXPECT_FALSE(rules.At(2).box[ArchRules::kPosition].enabled);

    rules.FieldChanged(0, ArchRules::kPosition, QStringLiteral("1.000"));
    // Unchecking the box removes the axis from the text even though its field still holds "1.000".
    rules.BoxClicked(0, ArchRules::kPosition, false);
    EXPECT_EQ(ArchText(rules.Values()), QString());
    // DisableFields turns the fields off, and EnableFields is expected to enable the axis 0
    // position box again.
    rules.DisableFields();
    EXPECT_FALSE(rules.At(0).fieldsEnabled);
    rules.EnableFields();
    EXPECT_TRUE(rules.At(0).box[ArchRules::kPosition].enabled);
}

TEST(PointTraceText, SavedList) {
    std::array<QString, kTraceListRows> rows;
    rows[0] = QStringLiteral("5");
    rows[2] = QStringLiteral("12");
    const QString saved = JoinTraceList(rows);
    // "5,,12" has 2 commas, and 29 more make 31 separators, so the list holds 32 rows.
    EXPECT_EQ(saved, QStringLiteral("5,,12") + QString(29, u','));
    EXPECT_EQ(SplitTraceList(saved), rows);
    // "-1" splits into all empty rows.
    EXPECT_EQ(SplitTraceList(QStringLiteral("-1")), (std::array<QString, kTraceListRows>{}));

    // Seven values give six axis texts, and the last one keeps the rest, "6,7"; "-1" gives no
    // value.
    EXPECT_EQ(SplitArchSetting(QStringLiteral("1,2,3,4,5,6,7")),
              (AxisTexts{"1", "2", "3", "4", "5", "6,7"}));
    EXPECT_FALSE(SplitArchSetting(QStringLiteral("-1")));
    // A flag text round-trips unchanged, and "-1" gives no flags.
    EXPECT_EQ(FlagsText(FlagsFromText(QStringLiteral("101001")).value()), QStringLiteral("101001"));
    EXPECT_FALSE(FlagsFromText(QStringLiteral("-1")));
}

TEST(PointTraceText, Normalisations) {
    struct Case {
        QString (*rule)(const QString&);
        const char* in;
        const char* out;
    };
    // Millimetre text keeps three decimals by cutting, not rounding (1.23456 gives 1.234). It
    // clamps to ±99999.999, drops leading zeros and turns empty input into 0.000. Pulse text drops
    // the fraction (12.9 gives 12) and clamps to ±99999999. Arm millimetres add ".000" only to
    // whole numbers.
    const Case cases[] = {
        {DialogMillimetreText, "1.5", "1.500"},
        {DialogMillimetreText, "1.23456", "1.234"},
        {DialogMillimetreText, "100000.5", "99999.999"},
        {DialogMillimetreText, "-100000", "-99999.999"},
        {DialogMillimetreText, "007.25", "7.250"},
        {DialogMillimetreText, "250", "250.000"},
        {DialogMillimetreText, "", "0.000"},
        {ArchMillimetreText, "250", "250.000"},
        {ArchMillimetreText, "0.5", "0.500"},
        {ArchMillimetreText, "123456", "99999.999"},
        {PulseText, "012", "12"},
        {PulseText, "0", "0"},
        {PulseText, "12.9", "12"},
        {PulseText, "123456789", "99999999"},
        {PulseText, "-123456789", "-99999999"},
        {ArmMillimetreText, "12", "12.000"},
        {ArmMillimetreText, "1.5", "1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule(QString::fromLatin1(c.in)), QLatin1String(c.out)) << c.in;

    EXPECT_EQ(KeepUnitText(QStringLiteral("250"), kUnitMillimetre), QStringLiteral("250.000"));
    EXPECT_EQ(KeepUnitText(QStringLiteral("2.5"), kUnitPulse), QStringLiteral("2"));
    // Text with no decimal point reads as pulses.
    EXPECT_EQ(TypedUnit(QStringLiteral("12")), kUnitPulse);
}

TEST(PointTraceText, SmallFields) {
    // Option speed is held to the range 1 to 100.
    EXPECT_EQ(ClampedOptionSpeed(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(ClampedOptionSpeed(QStringLiteral("250")), QStringLiteral("100"));
    EXPECT_EQ(ClampedOptionSpeed(QStringLiteral("50")), QStringLiteral("50"));
    // 5 gives 1 and -3 gives -1, while 150 gives the passed -1; a lone minus gives no value.
    EXPECT_EQ(FlagFieldValue(QStringLiteral("5"), 0), 1);
    EXPECT_EQ(FlagFieldValue(QStringLiteral("-3"), 0), -1);
    EXPECT_EQ(FlagFieldValue(QStringLiteral("150"), -1), -1);
    EXPECT_FALSE(FlagFieldValue(QStringLiteral("-"), 0));
    // The expected values fit speed times percentage over 100, held at least at 1: 50 and 20 give
    // 10, while 1 and 20 give 0.2, shown as 1. With the option off and empty text, the result is
    // "-".
    EXPECT_EQ(MovementSpeedText(QStringLiteral("50"), true, QStringLiteral("20")),
              QStringLiteral("10"));
    EXPECT_EQ(MovementSpeedText(QStringLiteral("1"), true, QStringLiteral("20")),
              QStringLiteral("1"));
    EXPECT_EQ(MovementSpeedText(QString(), false, QString()), QStringLiteral("-"));
}

// One rendered line per planned command, in plan order.
QStringList PlanLines(const std::array<GripperRow, kGripperCount>& rows,
                      const GripperSettings& remembered) {
    QStringList lines;
    for (const PlannedCommand& command : PlanGripperGeneration(rows, remembered).commands)
        lines << Line(command.id, command.arguments);
    return lines;
}

TEST(GripperGeneration, Plans) {
    constexpr int kBoard = 102;  // C1O2
    GripperSettings remembered;
    // G3 already holds board 102 (C1O2), and row G1 now asks for it, so G3 is released before G1
    // is assigned.
    remembered.assign = {0, 0, kBoard, 0};
    remembered.model = {0, 0, 3, 0};
    remembered.robot = {0, 0, 1, 0};
    std::array<GripperRow, kGripperCount> rows{};
    rows[0] = {1, kBoard, 1, 3, 1, 1};
    EXPECT_EQ(PlanLines(rows, remembered),
              (QStringList{"$grpasgn 3,0", "$grpasgn 1,C1O2", "$grpasgn 3,0", "$gengrp 1,3",
                           "$grprbt 1,1"}));

    // The swap of G1 and G3: G3 loses its board to G1 and is set again.
    remembered.assign = {201, 0, kBoard, 0};
    remembered.model = {3, 0, 3, 0};
    remembered.robot = {1, 0, 1, 0};
    rows[0] = {2, kBoard, 1, 3, 1, 1};
    rows[2] = {1, 201, 1, 3, 1, 1};
    EXPECT_EQ(PlanLines(rows, remembered),
              (QStringList{"$grpasgn 3,0", "$grpasgn 1,C1O2", "$grpasgn 3,C2O1", "$gengrp 3,3",
                           "$grprbt 3,1"}));

    // Nothing changed: nothing sent.
    remembered.assign = {kBoard, 0, 201, 0};
    EXPECT_TRUE(PlanGripperGeneration(rows, remembered).commands.empty());

    // Each error case sends no commands: G3's assign index 2 is refused, and so are two rows with
    // no assignment. A model with no assignment gives kModel; once it is assigned, the zeroed
    // robot and speed give kRobotSpeed.
    rows[2].assignIndex = 2;
    EXPECT_EQ(PlanGripperGeneration(rows, remembered).error, GripperPlanError::kAssign);
    std::array<GripperRow, kGripperCount> unselected{};
    unselected[0].assignIndex = unselected[1].assignIndex = -1;
    EXPECT_EQ(PlanGripperGeneration(unselected, {}).error, GripperPlanError::kAssign);
    std::array<GripperRow, kGripperCount> model{};
    model[1].modelIndex = 1;
    EXPECT_EQ(PlanGripperGeneration(model, {}).error, GripperPlanError::kModel);
    model[1].assignIndex = 1;
    EXPECT_EQ(PlanGripperGeneration(model, {}).error, GripperPlanError::kRobotSpeed);
}

TEST(GripperGeneration, TextValues) {
    // C1O2 reads as 102 and C3 as 300; unreadable text gives 0. ModelValue reads the number before
    // the colon.
    EXPECT_EQ(BoardValue(QStringLiteral("C1O2")), 102);
    EXPECT_EQ(BoardValue(QStringLiteral("C3")), 300);
    EXPECT_EQ(BoardValue(QStringLiteral("X")), 0);
    EXPECT_EQ(ModelValue(QStringLiteral("12:RCG-20")), 12);
    // Reading stops at the first empty entry and takes at most four values.
    EXPECT_EQ(LeadingValues(QStringLiteral("1,2,,4")), (std::vector<int>{1, 2}));
    EXPECT_EQ(LeadingValues(QStringLiteral("1,2,3,4,5")), (std::vector<int>{1, 2, 3, 4}));
}

TEST(GripperOrigin, OrderAndLamps) {
    // Each digit is one gripper's order. A repeated digit is dropped, so "11" keeps only the first
    // 1.
    EXPECT_EQ(GripperOrderTexts(QStringLiteral("2143")),
              (std::array<QString, kGripperCount>{"2", "1", "4", "3"}));
    EXPECT_EQ(GripperOrderTexts(QStringLiteral("11")),
              (std::array<QString, kGripperCount>{"1", "", "", ""}));

    using Lamps = std::array<std::optional<bool>, kGripperCount + 1>;
    // There are kGripperCount + 1 lamps. Empty entries read off, entries past the text have no
    // state, and space-separated values are read as well, with values beyond five ignored.
    EXPECT_EQ(OriginLampStates(QStringLiteral(",1")), (Lamps{false, true, {}, {}, {}}));
    EXPECT_EQ(OriginLampStates(QStringLiteral("1,0,1,,1")),
              (Lamps{true, false, true, false, true}));
    EXPECT_EQ(OriginLampStates(QStringLiteral("1 1 1 1 1 1 1")),
              (Lamps{true, true, true, true, true}));
}

TEST(GripperTrace, CommandsAndSpeed) {
    GripperTraceInput drive;
    // Each checked gripper gets its own bracketed pair, so grippers 1 and 3 give (1,P12),(3,P12).
    drive.checked = {true, false, true, false};
    drive.point = QStringLiteral("12");
    drive.speedOn = true;
    drive.speed = QStringLiteral("20");
    auto command = GripperTraceCommand(drive);
    ASSERT_TRUE(command);
    EXPECT_EQ(Line(command->id, command->arguments),
              QStringLiteral("@!GDRIVE (1,P12),(3,P12),S=20"));

    GripperTraceInput hold = drive;
    hold.incremental = true;
    hold.motion = kMotionHold;
    hold.selectPoint = false;
    // Gripper 2's empty position is skipped because gripper 2 is not checked; incremental turns
    // GHOLD into GHOLDI.
    hold.positions = {QStringLiteral("1.500"), QString(), QStringLiteral("2.000")};
    hold.torqueOn = true;
    hold.torque = QStringLiteral("50");
    command = GripperTraceCommand(hold);
    EXPECT_EQ(Line(command->id, command->arguments),
              QStringLiteral("@!GHOLDI (1,1.500),(3,2.000),S=20,T=50"));

    GripperTraceInput open = hold;
    open.incremental = false;
    // Open writes only gripper numbers, and with speed off, S= is dropped while T= stays.
    open.motion = kMotionOpen;
    open.speedOn = false;
    command = GripperTraceCommand(open);
    EXPECT_EQ(Line(command->id, command->arguments), QStringLiteral("@!GOPEN (1,3),T=50"));

    // With no gripper checked, no command is made.
    EXPECT_FALSE(GripperTraceCommand(GripperTraceInput{}));

    // 10 at 5% is 0.5, shown as 1; 50 at 20% is 10; with the option off, the result is 1.
    EXPECT_EQ(GripperMovementSpeed(10, true, 5), QStringLiteral("1"));
    EXPECT_EQ(GripperMovementSpeed(50, true, 20), QStringLiteral("10"));
    EXPECT_EQ(GripperMovementSpeed(0, false, 20), QStringLiteral("1"));
}

}  // namespace
}  // namespace gui::zan::dlg
