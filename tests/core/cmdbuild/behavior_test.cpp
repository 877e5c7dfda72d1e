/*
 * Tables of build cases for the command ids 0x1000 to 0x103B, each run through cmdtest::CheckCases
 * against the result and text it must produce. The rows fix which arguments each id requires,
 * which it may do without and how it joins them, and which ids build the same in both generations
 * or differently in each. A row without text expects the command to keep the text it had before
 * the build.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// For 0x1000 a task number alone is refused, yet it is enough for 0x1001; PG1 with tskpri 5 and no
// task builds @START PG1,5. 0x1002 leaves tskpri out of its text. At 0x1005 an empty pgmname still
// wins, so the key's presence decides, not its content. 0x1006 needs lineno and a task or program.
// 0x100B writes type ON as 1 and OFF as 0, ALLOFF alone as @BREAK 0, and refuses lower-case on, a
// task in place of a program, and a missing type. 0x100C refuses a task without a priority.
TEST(BehaviorCommands, ProgramsAndTasks) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x1000, {{"pgmno", "1"}, {"tskno", "2"}, {"tskpri", "5"}}, kOk, "@START PG1,T2,5"},
        {Gen::kBoth, 0x1000, {{"pgmno", "1"}, {"tskpri", "5"}}, kOk, "@START PG1,5"},
        {Gen::kBoth, 0x1000, {{"pgmname", "MAIN"}}, kOk, "@START <MAIN>"},
        {Gen::kBoth, 0x1000, {{"tskno", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1001, {{"tskno", "2"}}, kOk, "@RESTART T2"},
        {Gen::kBoth, 0x1001, {}, kCommandArgumentError},
        {Gen::kBoth, 0x1002, {{"pgmno", "3"}, {"tskno", "4"}, {"tskpri", "9"}}, kOk, "@LOAD PG3,T4"},
        {Gen::kBoth, 0x1002, {{"pgmname", "A"}}, kOk, "@LOAD <A>"},
        {Gen::kBoth, 0x1003, {{"pgmno", "3"}}, kOk, "@CUT PG3"},
        {Gen::kBoth, 0x1003, {}, kCommandArgumentError},
        {Gen::kBoth, 0x1004, {{"tskno", "1"}}, kOk, "@RESET T1"},
        {Gen::kBoth, 0x1004, {}, kOk, "@RESET"},
        // The name wins over the number, which wins over the task.
        {Gen::kBoth, 0x1005, {{"pgmname", ""}, {"pgmno", "2"}, {"tskno", "1"}}, kOk, "@RUN <>"},
        {Gen::kBoth, 0x1005, {{"pgmno", "2"}, {"tskno", "1"}}, kOk, "@RUN PG2"},
        {Gen::kBoth, 0x1005, {}, kOk, "@RUN"},
        {Gen::kBoth, 0x1006, {{"lineno", "12"}, {"tskno", "1"}}, kOk, "@RUNTO T1,12"},
        {Gen::kBoth, 0x1006, {{"lineno", "12"}, {"pgmname", "A"}}, kOk, "@RUNTO <A>,12"},
        {Gen::kBoth, 0x1006, {{"pgmno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1006, {{"lineno", "12"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1007, {}, kOk, "@STOP"},
        {Gen::kBoth, 0x1007, {{"tskno", "0"}}, kOk, "@STOP T0"},
        {Gen::kBoth, 0x1008, {{"pgmno", "1"}}, kOk, "@STEP PG1"},
        {Gen::kBoth, 0x1008, {}, kCommandArgumentError},
        {Gen::kBoth, 0x1009, {{"tskno", "2"}}, kOk, "@SKIP T2"},
        {Gen::kBoth, 0x100A, {{"pgmname", "B"}}, kOk, "@NEXT <B>"},
        {Gen::kBoth, 0x100A, {}, kCommandArgumentError},
        {Gen::kBoth, 0x100B, {{"type", "ON"}, {"pgmno", "3"}, {"bps", "12"}}, kOk, "@BREAK PG3(12),1"},
        {Gen::kBoth, 0x100B, {{"type", "OFF"}, {"pgmname", "A"}}, kOk, "@BREAK <A>,0"},
        {Gen::kBoth, 0x100B, {{"type", "ALLOFF"}}, kOk, "@BREAK 0"},
        {Gen::kBoth, 0x100B, {{"type", "on"}, {"pgmno", "3"}}, kCommandArgumentError},
        {Gen::kBoth, 0x100B, {{"type", "ON"}, {"tskno", "3"}}, kCommandArgumentError},
        {Gen::kBoth, 0x100B, {{"pgmno", "3"}}, kCommandArgumentError},
        {Gen::kBoth, 0x100C, {{"tskno", "1"}, {"priority", "40"}}, kOk, "@CHGPRI T1,40"},
        {Gen::kBoth, 0x100C, {{"tskno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1019, {{"pgmno", "5"}}, kOk, "@MAINPG 5"},
        // Without a program there is nothing to attribute: refused, not sent
        // as an empty line.
        {Gen::kBoth, 0x1027, {{"pgmname", "A"}, {"data", "RW"}}, kOk, "@ATTR <A> TO RW"},
        {Gen::kBoth, 0x1027, {{"pgmno", "2"}, {"data", "RO"}}, kOk, "@ATTR PG2 TO RO"},
        {Gen::kBoth, 0x1027, {{"data", "RO"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1027, {{"pgmno", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1028, {{"data", "1"}}, kOk, "@SEQUENCE 1"},
    });
    // clang-format on
}

// 0x100D builds ASPEED for type A and SPEED for any other type such as X, and refuses a robot
// alone. 0x100F and 0x1010 turn a missing num into OFF, but refuse a missing robot. The port rows
// write the type letter, port, bit in parentheses and value, as @DO2(3)=1 from port 2, bit 3,
// value 1; the type letter is case-sensitive and the value is required. 0x1015 copies its value as
// given, &H00FF included, and refuses type X.
TEST(BehaviorCommands, RobotAndIo) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x100D, {{"robot", "1"}, {"speed", "50"}, {"type", "A"}}, kOk, "@ASPEED[1] 50"},
        {Gen::kBoth, 0x100D, {{"robot", "1"}, {"speed", "50"}, {"type", "X"}}, kOk, "@SPEED[1] 50"},
        {Gen::kBoth, 0x100D, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x100E, {{"robot", "1"}, {"distance", "5.0"}}, kOk, "@IDIST[1] 5.0"},
        {Gen::kBoth, 0x100F, {{"robot", "1"}, {"num", "2"}}, kOk, "@SHIFT[1] S2"},
        {Gen::kBoth, 0x100F, {{"robot", "1"}}, kOk, "@SHIFT[1] OFF"},
        {Gen::kBoth, 0x100F, {{"num", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1010, {{"robot", "1"}, {"num", "3"}}, kOk, "@CHANGE[1] H3"},
        {Gen::kBoth, 0x1010, {{"robot", "1"}}, kOk, "@CHANGE[1] OFF"},
        {Gen::kBoth, 0x1011, {{"robot", "2"}}, kOk, "@RIGHTY[2]"},
        {Gen::kBoth, 0x1012, {{"robot", "2"}}, kOk, "@LEFTY[2]"},
        {Gen::kBoth, 0x1013, {{"type", "O"}, {"port", "2"}, {"bit", "3"}, {"value", "1"}}, kOk, "@DO2(3)=1"},
        {Gen::kBoth, 0x1013, {{"type", "o"}, {"port", "2"}, {"bit", "3"}, {"value", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1013, {{"type", "O"}, {"port", "2"}, {"bit", "3"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1014, {{"type", "I"}, {"port", "2"}, {"bit", "3"}, {"value", "0"}}, kOk, "@SI2(3)=0"},
        {Gen::kBoth, 0x1015, {{"type", "O"}, {"port", "2"}, {"value", "&H00FF"}}, kOk, "@SOW(2)=&H00FF"},
        {Gen::kBoth, 0x1015, {{"type", "X"}, {"port", "2"}, {"value", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1016, {{"port", "2"}, {"bit", "3"}, {"value", "1"}}, kOk, "@MO2(3)=1"},
        {Gen::kBoth, 0x1016, {{"port", "2"}, {"bit", "3"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1017, {{"port", "2"}, {"bit", "3"}, {"value", "1"}}, kOk, "@LO2(3)=1"},
        {Gen::kBoth, 0x1018, {{"port", "2"}, {"bit", "3"}, {"value", "1"}}, kOk, "@TO2(3)=1"},
    });
    // clang-format on
}

// 0x101C and 0x101D are where the generations differ: zan builds $setaux and $setdual, ruz2
// $auxset and $dualset. clear must be exactly ON to give 0; lower-case on or no clear gives 1.
// 0x101A builds R1A2,7 or R1,7 with num, $gen 0 from the robot alone, and refuses an axis without
// num. 0x103A builds only for zan and is a type error for ruz2, while 0x1022 to 0x1024 and 0x103B
// are type errors in both. For 0x1026, cmdno 0 drops its data and cmdno 1 requires it; 0x1025
// requires all six settings.
TEST(BehaviorCommands, ConfigurationAndGenerationDifferences) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x101A, {{"robot", "1"}, {"axis", "2"}, {"num", "7"}}, kOk, "$gen R1A2,7"},
        {Gen::kBoth, 0x101A, {{"robot", "1"}, {"num", "7"}}, kOk, "$gen R1,7"},
        {Gen::kBoth, 0x101A, {{"robot", "1"}}, kOk, "$gen 0"},
        {Gen::kBoth, 0x101A, {{"robot", "1"}, {"axis", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x101B, {{"robot", "1"}, {"axis", "2"}, {"contoller", "3"}, {"motor", "4"}}, kOk, "$drvasgn R1A2,C3M4"},
        {Gen::kBoth, 0x101B, {{"robot", "1"}, {"axis", "2"}, {"motor", "4"}}, kOk, "$drvasgn R1A2,0"},
        {Gen::kBoth, 0x101B, {{"robot", "1"}}, kOk, "$drvasgn 0"},
        {Gen::kZan, 0x101C, {{"robot", "1"}, {"axis", "2"}, {"clear", "ON"}}, kOk, "$setaux R1A2,0"},
        {Gen::kZan, 0x101C, {{"robot", "1"}, {"axis", "2"}, {"clear", "on"}}, kOk, "$setaux R1A2,1"},
        {Gen::kRuz2, 0x101C, {{"robot", "1"}, {"axis", "2"}, {"clear", "ON"}}, kOk, "$auxset R1A2,0"},
        {Gen::kRuz2, 0x101C, {{"robot", "1"}, {"axis", "2"}}, kOk, "$auxset R1A2,1"},
        {Gen::kBoth, 0x101C, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kZan, 0x101D, {{"robot", "1"}, {"axis", "2"}}, kOk, "$setdual R1A2,1"},
        {Gen::kRuz2, 0x101D, {{"robot", "1"}, {"axis", "2"}, {"clear", "ON"}}, kOk, "$dualset R1A2,0"},
        {Gen::kBoth, 0x101E, {{"clear", "ON"}}, kOk, "$config 0"},
        {Gen::kBoth, 0x101E, {}, kOk, "$config"},
        {Gen::kBoth, 0x1022, {{"robot", "1"}, {"cmdno", "1"}}, kCommandTypeError},
        {Gen::kBoth, 0x1023, {}, kCommandTypeError},
        {Gen::kBoth, 0x1024, {}, kCommandTypeError},
        {Gen::kBoth, 0x1025, {{"baud", "9600"}, {"bit", "8"}, {"stop", "1"}, {"parity", "N"}, {"flow", "X"}, {"final", "CR"}}, kOk, "$setcmu 9600,8,1,N,X,CR"},
        {Gen::kBoth, 0x1025, {{"baud", "9600"}, {"bit", "8"}, {"stop", "1"}, {"parity", "N"}, {"flow", "X"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1026, {{"cmdno", "0"}, {"data", "ignored"}}, kOk, "$seteth 0"},
        {Gen::kBoth, 0x1026, {{"cmdno", "1"}, {"data", "192.168.0.2"}}, kOk, "$seteth 1,192.168.0.2"},
        {Gen::kBoth, 0x1026, {{"cmdno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1026, {}, kCommandArgumentError},
        {Gen::kZan, 0x103A, {{"cmdno", "0"}}, kOk, "$setspi 0"},
        {Gen::kZan, 0x103A, {{"cmdno", "2"}, {"data", "5"}}, kOk, "$setspi 2,5"},
        {Gen::kZan, 0x103A, {{"cmdno", "2"}}, kCommandArgumentError},
        {Gen::kRuz2, 0x103A, {{"cmdno", "0"}}, kCommandTypeError},
        {Gen::kBoth, 0x103B, {}, kCommandTypeError},
    });
    // clang-format on
}

// 0x1029 leaves an empty field for a missing grpno, as in $grpasgn ,C1O2, writes 0 in place of a
// missing slotno, and builds $grpasgn 0 from no arguments. 0x102A falls back to $gengrp 0 without
// grptypeno, dropping grpno as well. 0x1033 with SET keeps its trailing space when setdata is
// missing, refuses lower-case set and refuses a missing type; CAN and CLR take no data.
TEST(BehaviorCommands, GrippersAndInput) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x1029, {{"grpno", "1"}, {"contno", "2"}, {"slotno", "3"}}, kOk, "$grpasgn 1,C2O3"},
        {Gen::kBoth, 0x1029, {{"contno", "1"}, {"slotno", "2"}}, kOk, "$grpasgn ,C1O2"},
        {Gen::kBoth, 0x1029, {{"grpno", "1"}, {"contno", "2"}}, kOk, "$grpasgn 1,0"},
        {Gen::kBoth, 0x1029, {}, kOk, "$grpasgn 0"},
        {Gen::kBoth, 0x102A, {{"grpno", "1"}, {"grptypeno", "4"}}, kOk, "$gengrp 1,4"},
        {Gen::kBoth, 0x102A, {{"grpno", "1"}}, kOk, "$gengrp 0"},
        {Gen::kBoth, 0x102B, {{"pntno", "10"}}, kOk, "@GTEACH 10"},
        {Gen::kBoth, 0x102B, {}, kCommandArgumentError},
        {Gen::kBoth, 0x102C, {{"pntno", "10"}}, kOk, "@GTCHXY 10"},
        {Gen::kBoth, 0x102D, {{"distance", "2"}}, kOk, "@GIDIST 2"},
        {Gen::kBoth, 0x102E, {{"speed", "30"}}, kOk, "@GMSPEED 30"},
        {Gen::kBoth, 0x102F, {}, kOk, "@GTOLE"},
        {Gen::kBoth, 0x1032, {{"grpno", "1"}, {"rbtno", "2"}}, kOk, "$grprbt 1,2"},
        {Gen::kBoth, 0x1032, {{"grpno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1033, {{"type", "SET"}, {"setdata", "12"}}, kOk, "@INPUT SET 12"},
        {Gen::kBoth, 0x1033, {{"type", "SET"}}, kOk, "@INPUT SET "},
        {Gen::kBoth, 0x1033, {{"type", "CAN"}}, kOk, "@INPUT CAN"},
        {Gen::kBoth, 0x1033, {{"type", "CLR"}}, kOk, "@INPUT CLR"},
        {Gen::kBoth, 0x1033, {{"type", "set"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1033, {}, kCommandArgumentError},
    });
    // clang-format on
}

// cmdno chooses both the data a step takes and its reply type: for 0x101F cmdno 2 expects kQuery,
// while 02 builds the same digits with the default type, and cmdno 4 needs num1. A refused step
// still writes its partial text, as $crd_dpt[1] 4, unlike refused rows of the other tables. Steps
// take a set count of values: 0x1035 with cmdno 7 drops num3, and 0x1039 refuses five values with
// cmdno 16 where cmdno 14 takes six. An empty num1 still counts, giving the trailing comma in
// $hnd_r_axis[1] 3,.
TEST(BehaviorCommands, ProcedureSteps) {
    // A row's nonzero reply type replaces the family default that 0 stands for; these name the
    // three reply types the rows use.
    constexpr int kQuery = core::reply::kQuery;
    constexpr int kList = core::reply::kList;
    constexpr int kUtility = core::reply::kUtility;
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x101F, {{"robot", "1"}, {"cmdno", "1"}}, kOk, "$crd_dpt[1] 1"},
        {Gen::kBoth, 0x101F, {{"robot", "1"}, {"cmdno", "2"}}, kOk, "$crd_dpt[1] 2", kQuery},
        {Gen::kBoth, 0x101F, {{"robot", "1"}, {"cmdno", "02"}}, kOk, "$crd_dpt[1] 02"},
        {Gen::kBoth, 0x101F, {{"robot", "1"}, {"cmdno", "4"}, {"num1", "12"}}, kOk, "$crd_dpt[1] 4,12"},
        // A step without its data is left in the command without it, unsent.
        {Gen::kBoth, 0x101F, {{"robot", "1"}, {"cmdno", "4"}}, kCommandArgumentError, "$crd_dpt[1] 4"},
        {Gen::kBoth, 0x101F, {{"cmdno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x101F, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x1020, {{"robot", "1"}, {"cmdno", "7"}, {"num1", "3"}}, kOk, "$crd_3pt[1] 7,3"},
        {Gen::kBoth, 0x1020, {{"robot", "1"}, {"cmdno", "2"}}, kOk, "$crd_3pt[1] 2", kQuery},
        {Gen::kBoth, 0x1021, {{"robot", "1"}, {"cmdno", "9"}, {"num1", "3"}, {"num2", "4"}}, kOk, "$crd_4pt[1] 9,3,4"},
        {Gen::kBoth, 0x1021, {{"robot", "1"}, {"cmdno", "8"}, {"num1", "3"}}, kCommandArgumentError, "$crd_4pt[1] 8"},
        {Gen::kBoth, 0x1030, {{"robot", "1"}, {"cmdno", "3"}, {"setdata", "1,2"}}, kOk, "$vcalib_m[1] 3,1,2"},
        {Gen::kBoth, 0x1030, {{"robot", "1"}, {"cmdno", "6"}}, kOk, "$vcalib_m[1] 6", kQuery},
        {Gen::kBoth, 0x1031, {{"robot", "1"}, {"cmdno", "7"}}, kOk, "$vcalib_a[1] 7", kQuery},
        {Gen::kBoth, 0x1031, {{"robot", "1"}, {"cmdno", "9"}, {"setdata", "x"}}, kOk, "$vcalib_a[1] 9,x", kQuery},
        {Gen::kBoth, 0x1031, {{"robot", "1"}, {"cmdno", "10"}, {"setdata", "5"}}, kOk, "$vcalib_a[1] 10,5", kUtility},
        {Gen::kBoth, 0x1031, {{"robot", "1"}, {"cmdno", "10"}}, kCommandArgumentError, "$vcalib_a[1] 10"},
        {Gen::kBoth, 0x1031, {{"robot", "1"}, {"cmdno", "11"}}, kOk, "$vcalib_a[1] 11"},
        {Gen::kBoth, 0x1034, {{"robot", "1"}, {"cmdno", "6"}, {"num1", "2"}}, kOk, "$sft_mtd1[1] 6,2"},
        {Gen::kBoth, 0x1035, {{"robot", "2"}, {"cmdno", "5"}, {"num1", "10"}, {"num2", "20"}, {"num3", "30"}}, kOk, "$sft_mtd2[2] 5,10,20,30"},
        {Gen::kBoth, 0x1035, {{"robot", "2"}, {"cmdno", "7"}, {"num1", "1"}, {"num2", "2"}, {"num3", "3"}}, kOk, "$sft_mtd2[2] 7,1,2"},
        {Gen::kBoth, 0x1035, {{"robot", "2"}, {"cmdno", "2"}}, kOk, "$sft_mtd2[2] 2", kQuery},
        {Gen::kBoth, 0x1036, {{"robot", "1"}, {"cmdno", "3"}, {"num1", "4"}}, kOk, "$hnd_arm2_xy[1] 3,4"},
        {Gen::kBoth, 0x1037, {{"robot", "1"}, {"cmdno", "2"}}, kOk, "$hnd_arm2_scr[1] 2", kQuery},
        {Gen::kBoth, 0x1038, {{"robot", "1"}, {"cmdno", "3"}, {"num1", ""}}, kOk, "$hnd_r_axis[1] 3,"},
        {Gen::kBoth, 0x1039, {{"robot", "1"}, {"cmdno", "2"}}, kOk, "$plt_def[1] 2", kList},
        {Gen::kBoth, 0x1039, {{"robot", "1"}, {"cmdno", "14"}, {"num1", "1"}, {"num2", "2"}, {"num3", "3"}, {"num4", "4"}, {"num5", "5"}, {"num6", "6"}}, kOk, "$plt_def[1] 14,1,2,3,4,5,6"},
        {Gen::kBoth, 0x1039, {{"robot", "1"}, {"cmdno", "16"}, {"num1", "1"}, {"num2", "2"}, {"num3", "3"}, {"num4", "4"}, {"num5", "5"}}, kCommandArgumentError, "$plt_def[1] 16"},
    });
    // clang-format on
}

}  // namespace
