// Motion commands: operate the robot directly. Every line begins "@!"; the
// same texts serve both generations.

#include "core/commandbuilder.h"
#include "core/commandlayer.h"

#include <algorithm>
#include "core/commandtext.h"

namespace core {

namespace {

using namespace build;

// Builds the speed suffix for the gripper lines from build::Suffix with the prefix ",S=";
// TorquePart below does the same for torque with ",T=".
QString SpeedPart(const IFCommand& command) {
    return Suffix(command, "speed", ",S=");
}
QString TorquePart(const IFCommand& command) {
    return Suffix(command, "torque", ",T=");
}

// A row whose whole line is picked by "type".
rc::Result TypedLine(IFCommand& command, const Row& row, std::span<const Choice> lines) {
    // Each argument the row lists goes through Require first; a nonzero answer ends the build with
    // kCommandArgumentError before "type" is looked at.
    if (build::Require(command, row.args))
        return rc::kCommandArgumentError;
    // Pick answers null when "type" matches no entry, and the build then fails. For example, "OFF"
    // under MotorPower picks "@!MOTOR OFF", while "STOP" picks nothing.
    const char* line = Pick(lines, Arg(command, "type"));
    if (!line)
        return rc::kCommandArgumentError;
    // The picked line replaces the whole text, so the row's own text is never formatted here.
    command.commandText = Latin1(line);
    return rc::kOk;
}

rc::Result MotorPower(IFCommand& command, const Row& row, const char*) {
    static constexpr Choice kLines[] = {
        {"ON", "@!MOTOR ON"}, {"OFF", "@!MOTOR OFF"}, {"PWR", "@!MOTOR PWR"}};
    return TypedLine(command, row, kLines);
}

// Jog and inching: the coordinate suffix right after the keyword.
rc::Result Jog(IFCommand& command, const Row& row, const char* text) {
    // "type" picks the coordinate suffix. For example, type M, robot 1, axis X and direction +
    // fill "@!JOG%s[%s] %s%s" as "@!JOGXY[1] X+", while type P leaves the suffix out.
    static constexpr Choice kCoordinates[] = {{"P", ""}, {"M", "XY"}, {"T", "T"}};
    if (build::Require(command, row.args))
        return rc::kCommandArgumentError;
    const char* coordinate = Pick(kCoordinates, Arg(command, "type"));
    if (!coordinate)
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {Latin1(coordinate), Arg(command, "robot"),
                                        Arg(command, "axis"), Arg(command, "direction")});
    return rc::kOk;
}

// The point trace move. "pntno" and "opt" carry their own leading commas;
// nothing is added to them.
rc::Result PointTrace(IFCommand& command, const Row&, const char*) {
    struct Form {
        const char* trace;
        const char* move;
        const char* drive;
    };
    // There is no DRIVE form of its own for "T".
    static constexpr Form kForms[] = {
        {"A", "@!MOVE[%s]%s %s%s%s", "@!DRIVE[%s] %s%s"},
        {"I", "@!MOVEI[%s]%s %s%s%s", "@!DRIVEI[%s] %s%s"},
        {"T", "@!MOVET[%s]%s %s%s%s", "@!DRIVE[%s] %s%s"},
    };
    // Row 0x2004 lists no arguments, so only "robot" and "trace" are checked here; "motion",
    // "pntno" and "opt" may be absent.
    if (build::Require(command, {"robot", "trace"}))
        return rc::kCommandArgumentError;
    const QString trace = Arg(command, "trace");
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&](const Form& f) { return trace == QLatin1String(f.trace); });
    if (form == std::end(kForms))
        return rc::kCommandArgumentError;

    const QString robot = Arg(command, "robot");
    const QString motion = Arg(command, "motion");
    // Only motion "D" takes the DRIVE form, which uses just robot, "pntno" and "opt"; "axes" and
    // "pos" are ignored for it.
    if (motion == QLatin1String("D")) {
        command.commandText =
            Format(form->drive, {robot, Arg(command, "pntno"), Arg(command, "opt")});
        return rc::kOk;
    }
    // Given axes are wrapped in parentheses, so "3" becomes "(3)".
    const QString axes =
        Has(command, "axes") ? QLatin1Char('(') + Arg(command, "axes") + QLatin1Char(')') : "";
    // "pos" wins over "pntno" when both are given.
    const QString position = Has(command, "pos") ? Suffix(command, "pos") : Arg(command, "pntno");
    // For example, trace I, robot 1, axes 3, motion P, pntno ",P10" and opt ",S=50" give
    // "@!MOVEI[1](3) P,P10,S=50".
    command.commandText = Format(form->move, {robot, axes, motion, position, Arg(command, "opt")});
    return rc::kOk;
}

rc::Result MoveToPoint(IFCommand& command, const Row&, const char* text) {
    // Only "pntno" is required; the speed suffix is optional.
    if (!Has(command, "pntno"))
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {Arg(command, "pntno"), SpeedPart(command)});
    return rc::kOk;
}

// The whole robot, or one axis when "axis" is given and not exactly "0".
rc::Result Servo(IFCommand& command, const Row& row, const char* text) {
    static constexpr Choice kStates[] = {{"ON", "ON"}, {"OFF", "OFF"}, {"FREE", "FREE"}};
    if (build::Require(command, {"type", "robot"}))
        return rc::kCommandArgumentError;
    const char* state = Pick(kStates, Arg(command, "type"));
    if (!state)
        return rc::kCommandArgumentError;
    const QString robot = Arg(command, "robot");
    // An axis of exactly "0" counts as no axis. That case, and a missing axis, use the row's first
    // alternative text, which has no axis in parentheses.
    const bool axis = Has(command, "axis") && Arg(command, "axis") != QLatin1String("0");
    command.commandText = axis ? Format(text, {robot, Latin1(state), Arg(command, "axis")})
                               : Format(row.alt[0], {robot, Latin1(state)});
    return rc::kOk;
}

// Gripper moves and holds: one target per gripper, "(grp,position)" or else
// "(grp,Ppoint)"; a gripper with neither gets no target.
rc::Result GripperMove(IFCommand& command, const Row&, const char* text) {
    // A gripper list is required, plus at least one of "position" or "pntno".
    if (!Has(command, "grpno"))
        return rc::kCommandArgumentError;
    const QString positionText = Arg(command, "position");
    const QString pointText = Arg(command, "pntno");
    if (positionText.isEmpty() && pointText.isEmpty())
        return rc::kCommandArgumentError;
    QStringList grippers, positions, points;
    const QString comma = QStringLiteral(",");
    SplitFields(Arg(command, "grpno"), comma, grippers);
    SplitFields(positionText, comma, positions);
    SplitFields(pointText, comma, points);

    QStringList targets;
    // The targets follow the grippers by index: a nonempty position wins over a point, and fields
    // beyond the number of grippers are dropped. For example, grippers "1,2", positions "100," and
    // points ",5" yield "(1,100),(2,P5)".
    for (qsizetype i = 0; i < grippers.size(); ++i) {
        if (i < positions.size() && !positions[i].isEmpty())
            targets.append(Format("(%s,%s)", {grippers[i], positions[i]}));
        else if (i < points.size() && !points[i].isEmpty())
            targets.append(Format("(%s,P%s)", {grippers[i], points[i]}));
    }
    // This is reached when no gripper has a nonempty field of its own, such as when the fields all
    // lie past the last gripper.
    if (targets.isEmpty())
        return rc::kCommandArgumentError;
    command.commandText =
        Format(text, {targets.join(comma), SpeedPart(command), TorquePart(command)});
    return rc::kOk;
}

// Open and close: the whole "grpno" in parentheses, unsplit.
rc::Result GripperHand(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "grpno"))
        return rc::kCommandArgumentError;
    // The gripper list is not split, so "1,2" goes out as "(1,2)", followed by the speed and
    // torque suffixes.
    command.commandText = Format(text, {QLatin1Char('(') + Arg(command, "grpno") + QLatin1Char(')'),
                                        SpeedPart(command), TorquePart(command)});
    return rc::kOk;
}

// " (grp)" when "grpno" is given, else the line is for every gripper.
QString GripperPart(const IFCommand& command) {
    // Builds a leading space and the parenthesised list when "grpno" is given; otherwise it gives
    // an empty text, so the line addresses every gripper.
    return Has(command, "grpno") ? QLatin1String(" (") + Arg(command, "grpno") + QLatin1Char(')')
                                 : QString();
}

rc::Result GripperOrigin(IFCommand& command, const Row&, const char* text) {
    // No argument is required; without "grpno" the line is just "@!GORIGIN".
    command.commandText = Format(text, {GripperPart(command)});
    return rc::kOk;
}

rc::Result GripperServo(IFCommand& command, const Row& row, const char* text) {
    static constexpr Choice kStates[] = {{"ON", "ON"}, {"OFF", "OFF"}};
    // Only "type" is required. Unlike Servo, FREE is not one of the accepted states.
    if (!Has(command, "type"))
        return rc::kCommandArgumentError;
    const char* state = Pick(kStates, Arg(command, "type"));
    if (!state)
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {Latin1(state), GripperPart(command)});
    return rc::kOk;
}

// Indexed by id - 0x2000.
constexpr Row kMotions[] = {
    // 0x2000 and 0x2004 pick their whole line from the tables of their builders.
    /* 0x2000 */ {.text = "@!MOTOR", .args = {"type"}, .build = MotorPower},
    /* 0x2001 */ {.text = "@!ORIGIN %s,%s", .args = {"robot", "motor"}},
    /* 0x2002 */
    {.text = "@!JOG%s[%s] %s%s", .args = {"type", "robot", "axis", "direction"}, .build = Jog},
    /* 0x2003 */
    {.text = "@!INCH%s[%s] %s%s", .args = {"type", "robot", "axis", "direction"}, .build = Jog},
    /* 0x2004 */ {.text = "@!MOVE", .build = PointTrace},
    /* 0x2005 */ {.text = "@!MOVE P,P%s%s", .build = MoveToPoint},
    /* 0x2006 */ {.text = "@!SERVO [%s] %s (%s)", .build = Servo, .alt = {"@!SERVO [%s] %s"}},
    /* 0x2007 */ {.text = "@!ORGRTN[%s] %s", .args = {"robot", "axis"}},
    /* 0x2008 */ {.text = "@!ABSADJ[%s] %s, %s", .args = {"robot", "axis", "direction"}},
    /* 0x2009 */ {.text = "@!MRKSET[%s] %s", .args = {"robot", "axis"}},
    /* 0x200A */ {.text = "@!ALMRST"},
    /* 0x200B */ {.text = "@!SEQCMPL"},
    /* 0x200C */ {.text = "@!GINCH %s%s", .args = {"grpno", "direction"}},
    /* 0x200D */ {.text = "@!GINCHXY %s%s", .args = {"grpno", "direction"}},
    /* 0x200E */ {.text = "@!GJOG %s%s", .args = {"grpno", "direction"}},
    /* 0x200F */ {.text = "@!GJOGXY %s%s", .args = {"grpno", "direction"}},
    /* 0x2010 */ {.text = "@!GDRIVE %s%s", .build = GripperMove},
    /* 0x2011 */ {.text = "@!GDRIVEI %s%s", .build = GripperMove},
    /* 0x2012 */ {.text = "@!GHOLD %s%s%s", .build = GripperMove},
    /* 0x2013 */ {.text = "@!GHOLDI %s%s%s", .build = GripperMove},
    /* 0x2014 */ {.text = "@!GOPEN %s%s%s", .build = GripperHand},
    /* 0x2015 */ {.text = "@!GCLOSE %s%s%s", .build = GripperHand},
    /* 0x2016 */ {.text = "@!GORIGIN%s", .build = GripperOrigin},
    /* 0x2017 */ {.text = "@!GSERVO %s%s", .build = GripperServo},
};

}  // namespace

// Hands the command to build::Dispatch with the motion family and kMotions. Generation::kZan is
// passed for every command, since the texts here serve both generations.
rc::Result BuildMotionText(const std::shared_ptr<IFCommand>& command) {
    return build::Dispatch(command, family::kMotion, kMotions, Generation::kZan);
}

}  // namespace core
