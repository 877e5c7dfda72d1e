// Behaviour commands: change what the controller does without moving the
// robot or transferring data, and the steps of the guided procedures.

#include "core/commandbuilder.h"
#include "core/commandlayer.h"

namespace core {

namespace {

using namespace build;

// A program, with an optional task (",T<no>") and task priority (",<pri>");
// a template with two "%s" takes the task only.
rc::Result ProgramWithTask(IFCommand& command, const Row&, const char* text) {
    bool found = false;
    // Passing false keeps a lone "tskno" out of the selector, so a task number cannot stand in for
    // the program here and instead rides along as the ",T" suffix; pgmname wins over pgmno when
    // both are given.
    const QString program = build::Selector(command, false, found);
    if (!found)
        return rc::kCommandArgumentError;
    // Format fills the "%s" slots in order and drops leftover values, so the two-slot "@LOAD %s%s"
    // uses only the program and task. Example: pgmno "3" with tskno "2" gives "@LOAD PG3,T2". A
    // missing tskno or tskpri becomes an empty piece, not an error.
    command.commandText =
        Format(text, {program, Suffix(command, "tskno", ",T"), Suffix(command, "tskpri")});
    return rc::kOk;
}

// A program or a task; without either the row's fallback, if it has one.
rc::Result ProgramOrTask(IFCommand& command, const Row& row, const char* text) {
    bool found = false;
    // Passing true lets "tskno" act as the selector when no program is named, e.g. tskno "1" gives
    // "@STOP T1".
    const QString selector = build::Selector(command, true, found);
    // With no selector, only rows that list an alt text (the bare "@RESET", "@RUN" and "@STOP")
    // succeed; "@RESTART", "@CUT", "@STEP" and the others give kCommandArgumentError.
    if (found)
        command.commandText = Format(text, {selector});
    else if (row.alt[0])
        command.commandText = Latin1(row.alt[0]);
    else
        return rc::kCommandArgumentError;
    return rc::kOk;
}

// Both a stop line and a program or task are needed, and lineno is passed as given: pgmname "MAIN"
// with lineno "20" gives "@RUNTO <MAIN>,20".
rc::Result RunTo(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "lineno"))
        return rc::kCommandArgumentError;
    bool found = false;
    const QString selector = build::Selector(command, true, found);
    if (!found)
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {selector, Arg(command, "lineno")});
    return rc::kOk;
}

rc::Result BreakPoints(IFCommand& command, const Row& row, const char* text) {
    // ALLOFF maps to an empty text, which the check below takes as the case that needs no program
    // and sends the row's alt "@BREAK 0". ON and OFF give the digit that is placed last in the
    // template.
    static constexpr build::Choice kTypes[] = {{"ON", "1"}, {"OFF", "0"}, {"ALLOFF", ""}};
    // Pick matches exactly and case-sensitively, so "on" or a missing type yields null and the
    // command is rejected.
    const char* state = build::Pick(kTypes, Arg(command, "type"));
    if (!state)
        return rc::kCommandArgumentError;
    if (!*state) {
        command.commandText = Latin1(row.alt[0]);
        return rc::kOk;
    }
    bool found = false;
    const QString program = build::Selector(command, false, found);
    if (!found)
        return rc::kCommandArgumentError;
    // The optional break-point list is wrapped in parentheses as given. Program <A>, bps "10,20"
    // and type ON give "@BREAK <A>(10,20),1"; without bps the result is "@BREAK <A>,1".
    const QString lines =
        Has(command, "bps") ? QLatin1Char('(') + Arg(command, "bps") + QLatin1Char(')') : "";
    command.commandText = Format(text, {program, lines, Latin1(state)});
    return rc::kOk;
}

rc::Result Speed(IFCommand& command, const Row&, const char* text) {
    // Require returns a nonzero result for the first missing key, and any such result becomes
    // kCommandArgumentError here.
    if (build::Require(command, {"robot", "speed"}))
        return rc::kCommandArgumentError;
    // SpeedType gives "A" or "M" for those types and an empty prefix otherwise. Type M, robot 1
    // and speed 50 give "@MSPEED[1] 50"; with no type the result is "@SPEED[1] 50".
    command.commandText =
        Format(text, {build::SpeedType(command), Arg(command, "robot"), Arg(command, "speed")});
    return rc::kOk;
}

// The first template with the optional "num", the other without it.
rc::Result NumberOrOff(IFCommand& command, const Row& row, const char* text) {
    if (!Has(command, "robot"))
        return rc::kCommandArgumentError;
    // Robot 1 with num 3 gives "@SHIFT[1] S3"; without num, the row's alt template is used
    // instead: "@SHIFT[1] OFF".
    command.commandText = Has(command, "num")
                              ? Format(text, {Arg(command, "robot"), Arg(command, "num")})
                              : Format(row.alt[0], {Arg(command, "robot")});
    return rc::kOk;
}

// The plain rule, with "type" naming inputs or outputs.
rc::Result InOrOut(IFCommand& command, const Row& row, const char* text) {
    // Every listed key is checked before the type test, and BuildPlain checks the keys again while
    // it gathers the values in the row's order.
    if (build::Require(command, row.args))
        return rc::kCommandArgumentError;
    const QString type = Arg(command, "type");
    // Only the exact uppercase letters pass, because the template splices type straight into the
    // mnemonic. Type O, port 2, bit 3 and value 1 give "@DO2(3)=1" for the first row.
    if (type != QLatin1String("I") && type != QLatin1String("O"))
        return rc::kCommandArgumentError;
    return build::BuildPlain(command, row, text);
}

rc::Result GenerateRobot(IFCommand& command, const Row& row, const char* text) {
    // There are three forms. Robot and num with axis give "$gen R1A2,5", robot and num alone give
    // "$gen R1,5", and without that pair the result is "$gen 0".
    if (Has(command, "robot") && Has(command, "num")) {
        command.commandText =
            Has(command, "axis")
                ? Format(text, {Arg(command, "robot"), Arg(command, "axis"), Arg(command, "num")})
                : Format(row.alt[0], {Arg(command, "robot"), Arg(command, "num")});
        return rc::kOk;
    }
    // An axis without both robot and num is rejected rather than dropped, but a robot or num given
    // alone falls through to the bare alt[1] form.
    if (Has(command, "axis"))
        return rc::kCommandArgumentError;
    command.commandText = Latin1(row.alt[1]);
    return rc::kOk;
}

rc::Result AssignDriver(IFCommand& command, const Row& row, const char* text) {
    // A missing robot or axis sends the bare alt[1] "$drvasgn 0" and ignores any controller or
    // motor that was given.
    if (!Has(command, "robot") || !Has(command, "axis")) {
        command.commandText = Latin1(row.alt[1]);
        return rc::kOk;
    }
    const QString robot = Arg(command, "robot");
    const QString axis = Arg(command, "axis");
    // "contoller" and "motor" must come together. With both, the result is e.g. "$drvasgn
    // R1A2,C1M3"; with only one of them, the alt[0] form ending in ",0" is used, e.g. "$drvasgn
    // R1A2,0".
    command.commandText =
        Has(command, "contoller") && Has(command, "motor")
            ? Format(text, {robot, axis, Arg(command, "contoller"), Arg(command, "motor")})
            : Format(row.alt[0], {robot, axis});
    return rc::kOk;
}

// ",0" clears the setting ("clear" exactly "ON"), ",1" sets it.
rc::Result AxisSetting(IFCommand& command, const Row& row, const char* text) {
    // row.args holds only robot and axis, so "clear" is optional.
    if (build::Require(command, row.args))
        return rc::kCommandArgumentError;
    // Any value other than an exact "ON", including no value at all, gives "1". Robot 1, axis 5
    // and clear ON give "$setaux R1A5,0", or "$auxset R1A5,0" under the older generation, whose
    // text Dispatch picks.
    const QString flag = Arg(command, "clear") == QLatin1String("ON") ? "0" : "1";
    command.commandText = Format(text, {Arg(command, "robot"), Arg(command, "axis"), flag});
    return rc::kOk;
}

rc::Result ClearOrNot(IFCommand& command, const Row& row, const char* text) {
    // Neither template has a "%s", so the chosen one is copied unchanged: clear "ON" gives
    // "$config 0" and anything else gives "$config".
    command.commandText = Latin1(Arg(command, "clear") == QLatin1String("ON") ? text : row.alt[0]);
    return rc::kOk;
}

// Setting number "0" takes no data; any other needs "data".
rc::Result NumberedSetting(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "cmdno"))
        return rc::kCommandArgumentError;
    const QString number = Arg(command, "cmdno");
    // The comparison is textual, so "00" counts as a nonzero number and needs data. Step 0 leaves
    // the second slot empty: "$seteth 0".
    if (number == QLatin1String("0")) {
        command.commandText = Format(text, {number, QString()});
        return rc::kOk;
    }
    if (!Has(command, "data"))
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {number, Suffix(command, "data")});
    return rc::kOk;
}

// Data is placed after TO as given, e.g. pgmname MAIN gives "@ATTR <MAIN> TO " followed by the
// data text.
rc::Result Attribute(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "data"))
        return rc::kCommandArgumentError;
    bool found = false;
    const QString program = build::Selector(command, false, found);
    // Without a program there is nothing to send; an empty line must not pass
    // for a successful command.
    if (!found)
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {program, Arg(command, "data")});
    return rc::kOk;
}

rc::Result AssignGripper(IFCommand& command, const Row& row, const char* text) {
    // The full form needs contno and slotno together: grpno 1, contno 2 and slotno 3 give
    // "$grpasgn 1,C2O3". Grpno alone gives "$grpasgn 1,0", and neither gives "$grpasgn 0".
    if (Has(command, "contno") && Has(command, "slotno"))
        command.commandText =
            Format(text, {Arg(command, "grpno"), Arg(command, "contno"), Arg(command, "slotno")});
    else if (Has(command, "grpno"))
        command.commandText = Format(row.alt[0], {Arg(command, "grpno")});
    else
        command.commandText = Latin1(row.alt[1]);
    return rc::kOk;
}

rc::Result GenerateGripper(IFCommand& command, const Row& row, const char* text) {
    // Both numbers are needed for the full form, e.g. "$gengrp 1,2". With either one missing, the
    // bare "$gengrp 0" is sent instead of an error.
    command.commandText = Has(command, "grpno") && Has(command, "grptypeno")
                              ? Format(text, {Arg(command, "grpno"), Arg(command, "grptypeno")})
                              : Latin1(row.alt[0]);
    return rc::kOk;
}

rc::Result Input(IFCommand& command, const Row& row, const char* text) {
    // Type picks the template by exact text. SET fills in setdata, CAN and CLR send fixed alt
    // texts, and any other or missing type is rejected.
    const QString type = Arg(command, "type");
    if (type == QLatin1String("SET"))
        command.commandText = Format(text, {Arg(command, "setdata")});
    else if (type == QLatin1String("CAN"))
        command.commandText = Latin1(row.alt[0]);
    else if (type == QLatin1String("CLR"))
        command.commandText = Latin1(row.alt[1]);
    else
        return rc::kCommandArgumentError;
    return rc::kOk;
}

// Guided procedures. The controller defines what each step ("cmdno") does;
// these rules say which steps take data after the step number and which
// answer with data, so that their reply ends differently (reply type 7
// otherwise).
struct StepRule {
    std::uint32_t id;
    const char* steps;   // the step numbers, comma-separated
    const char* suffix;  // the arguments sent after the step, comma-separated; or none
    int replyType;       // or 0 to keep the behaviour reply type
};

// Several rules can match one id and step, and ProcedureStep applies all of them in table order.
// For 0x1031 step "10", the first rule appends setdata and the third sets kUtility; step "9" both
// appends setdata and sets kQuery.
constexpr StepRule kStepRules[] = {
    {0x101F, "4,5", "num1", 0},
    {0x101F, "2", nullptr, reply::kQuery},
    {0x1020, "6,7", "num1", 0},
    {0x1020, "2", nullptr, reply::kQuery},
    {0x1021, "7,8,9", "num1,num2", 0},
    {0x1021, "2", nullptr, reply::kQuery},
    {0x1030, "3,4", "setdata", 0},
    {0x1030, "2,5,6", nullptr, reply::kQuery},
    {0x1031, "3,4,6,9,10,13,14,15,16,17", "setdata", 0},
    {0x1031, "2,7,9,12,13,16", nullptr, reply::kQuery},
    {0x1031, "10,14,17", nullptr, reply::kUtility},
    {0x1034, "3,6", "num1", 0},
    {0x1034, "2", nullptr, reply::kQuery},
    {0x1035, "3", "num1", 0},
    {0x1035, "5", "num1,num2,num3", 0},
    {0x1035, "7", "num1,num2", 0},
    {0x1035, "2", nullptr, reply::kQuery},
    {0x1036, "3", "num1", 0},
    {0x1036, "2", nullptr, reply::kQuery},
    {0x1037, "3", "num1", 0},
    {0x1037, "2", nullptr, reply::kQuery},
    {0x1038, "3", "num1", 0},
    {0x1038, "2", nullptr, reply::kQuery},
    {0x1039, "3,4,6", "num1", 0},
    {0x1039, "5", "num1,num2,num3", 0},
    {0x1039, "12,13,14,15,16", "num1,num2,num3,num4,num5,num6", 0},
    {0x1039, "2", nullptr, reply::kList},
};

QStringList Items(const char* list) {
    // Pieces keep any spaces, which is why the rule tables are written without them.
    return Latin1(list).split(QLatin1Char(','));
}

// Step numbers are compared as exact texts: "02" is not step 2.
bool Applies(const StepRule& rule, const IFCommand& command, const QString& step) {
    return rule.id == command.id && Items(rule.steps).contains(step);
}

rc::Result ProcedureStep(IFCommand& command, const Row&, const char* text) {
    // Robot and the step number are needed for every step, including steps absent from kStepRules.
    // Such steps are sent bare and leave the command's reply type untouched.
    if (build::Require(command, {"robot", "cmdno"}))
        return rc::kCommandArgumentError;
    const QString robot = Arg(command, "robot");
    const QString step = Arg(command, "cmdno");
    QString suffix;
    int replyType = 0;
    // The loop walks the whole table rather than stopping at the first match, so suffixes from
    // several rules are joined in table order and the last nonzero reply type wins.
    for (const StepRule& rule : kStepRules) {
        if (!Applies(rule, command, step))
            continue;
        if (rule.replyType)
            replyType = rule.replyType;
        if (!rule.suffix)
            continue;
        // Each key adds ",<value>" in the listed order. For example, 0x1035 with robot 1, step "5"
        // and num1 1, num2 2, num3 3 gives "$sft_mtd2[1] 5,1,2,3".
        for (const QString& key : Items(rule.suffix)) {
            if (!command.HasParam(key)) {
                // Left without its data in the command, and not sent.
                command.commandText = Format(text, {robot, step, QString()});
                return rc::kCommandArgumentError;
            }
            suffix += QLatin1Char(',') + command.arguments.at(key);
        }
    }
    // A step with no suffix rule, such as the data-reading step "2", leaves the last slot empty:
    // "$crd_dpt[1] 2".
    command.commandText = Format(text, {robot, step, suffix});
    // Only a matching rule with a reply type overrides the command's reply type; 0 keeps whatever
    // was set before.
    if (replyType)
        command.replyType = replyType;
    return rc::kOk;
}

// Indexed by id - 0x1000.
constexpr Row kBehaviors[] = {
    /* 0x1000 */ {.text = "@START %s%s%s", .build = ProgramWithTask},
    /* 0x1001 */ {.text = "@RESTART %s", .build = ProgramOrTask},
    /* 0x1002 */ {.text = "@LOAD %s%s", .build = ProgramWithTask},
    /* 0x1003 */ {.text = "@CUT %s", .build = ProgramOrTask},
    /* 0x1004 */ {.text = "@RESET %s", .build = ProgramOrTask, .alt = {"@RESET"}},
    /* 0x1005 */ {.text = "@RUN %s", .build = ProgramOrTask, .alt = {"@RUN"}},
    /* 0x1006 */ {.text = "@RUNTO %s,%s", .build = RunTo},
    /* 0x1007 */ {.text = "@STOP %s", .build = ProgramOrTask, .alt = {"@STOP"}},
    /* 0x1008 */ {.text = "@STEP %s", .build = ProgramOrTask},
    /* 0x1009 */ {.text = "@SKIP %s", .build = ProgramOrTask},
    /* 0x100A */ {.text = "@NEXT %s", .build = ProgramOrTask},
    /* 0x100B */ {.text = "@BREAK %s%s,%s", .build = BreakPoints, .alt = {"@BREAK 0"}},
    /* 0x100C */ {.text = "@CHGPRI T%s,%s", .args = {"tskno", "priority"}},
    /* 0x100D */ {.text = "@%sSPEED[%s] %s", .build = Speed},
    /* 0x100E */ {.text = "@IDIST[%s] %s", .args = {"robot", "distance"}},
    /* 0x100F */ {.text = "@SHIFT[%s] S%s", .build = NumberOrOff, .alt = {"@SHIFT[%s] OFF"}},
    /* 0x1010 */ {.text = "@CHANGE[%s] H%s", .build = NumberOrOff, .alt = {"@CHANGE[%s] OFF"}},
    /* 0x1011 */ {.text = "@RIGHTY[%s]", .args = {"robot"}},
    /* 0x1012 */ {.text = "@LEFTY[%s]", .args = {"robot"}},
    /* 0x1013 */
    {.text = "@D%s%s(%s)=%s", .args = {"type", "port", "bit", "value"}, .build = InOrOut},
    /* 0x1014 */
    {.text = "@S%s%s(%s)=%s", .args = {"type", "port", "bit", "value"}, .build = InOrOut},
    /* 0x1015 */ {.text = "@S%sW(%s)=%s", .args = {"type", "port", "value"}, .build = InOrOut},
    /* 0x1016 */ {.text = "@MO%s(%s)=%s", .args = {"port", "bit", "value"}},
    /* 0x1017 */ {.text = "@LO%s(%s)=%s", .args = {"port", "bit", "value"}},
    /* 0x1018 */ {.text = "@TO%s(%s)=%s", .args = {"port", "bit", "value"}},
    /* 0x1019 */ {.text = "@MAINPG %s", .args = {"pgmno"}},
    /* 0x101A */
    {.text = "$gen R%sA%s,%s", .build = GenerateRobot, .alt = {"$gen R%s,%s", "$gen 0"}},
    /* 0x101B */
    {.text = "$drvasgn R%sA%s,C%sM%s",
     .build = AssignDriver,
     .alt = {"$drvasgn R%sA%s,0", "$drvasgn 0"}},
    /* 0x101C */
    {.text = "$setaux R%sA%s,%s",
     .args = {"robot", "axis"},
     .build = AxisSetting,
     .olderText = "$auxset R%sA%s,%s"},
    /* 0x101D */
    {.text = "$setdual R%sA%s,%s",
     .args = {"robot", "axis"},
     .build = AxisSetting,
     .olderText = "$dualset R%sA%s,%s"},
    /* 0x101E */ {.text = "$config 0", .build = ClearOrNot, .alt = {"$config"}},
    /* 0x101F */ {.text = "$crd_dpt[%s] %s%s", .build = ProcedureStep},
    /* 0x1020 */ {.text = "$crd_3pt[%s] %s%s", .build = ProcedureStep},
    /* 0x1021 */ {.text = "$crd_4pt[%s] %s%s", .build = ProcedureStep},
    /* 0x1022 */ {},
    /* 0x1023 */ {},
    /* 0x1024 */ {},
    /* 0x1025 */
    {.text = "$setcmu %s,%s,%s,%s,%s,%s",
     .args = {"baud", "bit", "stop", "parity", "flow", "final"}},
    /* 0x1026 */ {.text = "$seteth %s%s", .build = NumberedSetting},
    /* 0x1027 */ {.text = "@ATTR %s TO %s", .build = Attribute},
    /* 0x1028 */ {.text = "@SEQUENCE %s", .args = {"data"}},
    /* 0x1029 */
    {.text = "$grpasgn %s,C%sO%s", .build = AssignGripper, .alt = {"$grpasgn %s,0", "$grpasgn 0"}},
    /* 0x102A */ {.text = "$gengrp %s,%s", .build = GenerateGripper, .alt = {"$gengrp 0"}},
    /* 0x102B */ {.text = "@GTEACH %s", .args = {"pntno"}},
    /* 0x102C */ {.text = "@GTCHXY %s", .args = {"pntno"}},
    /* 0x102D */ {.text = "@GIDIST %s", .args = {"distance"}},
    /* 0x102E */ {.text = "@GMSPEED %s", .args = {"speed"}},
    /* 0x102F */ {.text = "@GTOLE"},
    /* 0x1030 */ {.text = "$vcalib_m[%s] %s%s", .build = ProcedureStep},
    /* 0x1031 */ {.text = "$vcalib_a[%s] %s%s", .build = ProcedureStep},
    /* 0x1032 */ {.text = "$grprbt %s,%s", .args = {"grpno", "rbtno"}},
    /* 0x1033 */ {.text = "@INPUT SET %s", .build = Input, .alt = {"@INPUT CAN", "@INPUT CLR"}},
    /* 0x1034 */ {.text = "$sft_mtd1[%s] %s%s", .build = ProcedureStep},
    /* 0x1035 */ {.text = "$sft_mtd2[%s] %s%s", .build = ProcedureStep},
    /* 0x1036 */ {.text = "$hnd_arm2_xy[%s] %s%s", .build = ProcedureStep},
    /* 0x1037 */ {.text = "$hnd_arm2_scr[%s] %s%s", .build = ProcedureStep},
    /* 0x1038 */ {.text = "$hnd_r_axis[%s] %s%s", .build = ProcedureStep},
    /* 0x1039 */ {.text = "$plt_def[%s] %s%s", .build = ProcedureStep},
    /* 0x103A */ {.text = "$setspi %s%s", .build = NumberedSetting, .newerOnly = true},
};

}  // namespace

// Through Dispatch, ids past the table, the empty rows for 0x1022 to 0x1024 and, under the Ruz2
// generation, the newer-only "$setspi" row all give kCommandTypeError. Ruz2 also gets the
// "$auxset" and "$dualset" spellings.
rc::Result BuildBehaviorText(const std::shared_ptr<IFCommand>& command, Generation generation) {
    return build::Dispatch(command, family::kBehavior, kBehaviors, generation);
}

}  // namespace core
