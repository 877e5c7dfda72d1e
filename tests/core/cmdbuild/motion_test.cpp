/*
 * Checks the command text built for the motion ids 0x2000 to 0x2017 by handing cmdtest::CheckCases
 * tables of rows. Each row gives a generation, the command id, a parameter map, the expected
 * result code and, when that code is kOk, the exact text, which here always starts with "@!".
 * Robot motions, point traces (0x2004) and gripper motions are split into three tests, so adding a
 * case means adding a row to the right table. Fixed words such as "ON" or a trace letter must
 * match in case, and the lower-case rows are refused.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// The jog family maps type P, M and T to JOG, JOGXY and JOGT, with the direction joined to the
// axis without a blank ("2+"), while ABSADJ puts ", " before it. MOVE needs pntno, and speed only
// adds ",S=50". For SERVO the axis is dropped when it is the text "0" but kept as "(00)" for "00",
// so these two texts must stay distinct even though they read as the same number. 0x2018, the
// first id after the gripper range, is refused as an unknown type.
TEST(MotionCommands, RobotMotions) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x2000, {{"type", "ON"}}, kOk, "@!MOTOR ON"},
        {Gen::kBoth, 0x2000, {{"type", "OFF"}}, kOk, "@!MOTOR OFF"},
        {Gen::kBoth, 0x2000, {{"type", "PWR"}}, kOk, "@!MOTOR PWR"},
        {Gen::kBoth, 0x2000, {{"type", "on"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2000, {}, kCommandArgumentError},
        {Gen::kBoth, 0x2001, {{"robot", "1"}, {"motor", "2"}}, kOk, "@!ORIGIN 1,2"},
        {Gen::kBoth, 0x2001, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2002, {{"type", "P"}, {"robot", "1"}, {"axis", "2"}, {"direction", "+"}}, kOk, "@!JOG[1] 2+"},
        {Gen::kBoth, 0x2002, {{"type", "M"}, {"robot", "1"}, {"axis", "2"}, {"direction", "+"}}, kOk, "@!JOGXY[1] 2+"},
        {Gen::kBoth, 0x2002, {{"type", "T"}, {"robot", "1"}, {"axis", "2"}, {"direction", "-"}}, kOk, "@!JOGT[1] 2-"},
        {Gen::kBoth, 0x2002, {{"type", "X"}, {"robot", "1"}, {"axis", "2"}, {"direction", "+"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2002, {{"type", "P"}, {"robot", "1"}, {"axis", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2003, {{"type", "M"}, {"robot", "1"}, {"axis", "2"}, {"direction", "+"}}, kOk, "@!INCHXY[1] 2+"},
        {Gen::kBoth, 0x2005, {{"pntno", "12"}}, kOk, "@!MOVE P,P12"},
        {Gen::kBoth, 0x2005, {{"pntno", "12"}, {"speed", "50"}}, kOk, "@!MOVE P,P12,S=50"},
        {Gen::kBoth, 0x2005, {{"speed", "50"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2006, {{"type", "ON"}, {"robot", "1"}}, kOk, "@!SERVO [1] ON"},
        {Gen::kBoth, 0x2006, {{"type", "ON"}, {"robot", "1"}, {"axis", "0"}}, kOk, "@!SERVO [1] ON"},
        {Gen::kBoth, 0x2006, {{"type", "ON"}, {"robot", "1"}, {"axis", "00"}}, kOk, "@!SERVO [1] ON (00)"},
        {Gen::kBoth, 0x2006, {{"type", "FREE"}, {"robot", "1"}, {"axis", "3"}}, kOk, "@!SERVO [1] FREE (3)"},
        {Gen::kBoth, 0x2006, {{"type", "OFF"}, {"robot", "2"}}, kOk, "@!SERVO [2] OFF"},
        {Gen::kBoth, 0x2006, {{"type", "on"}, {"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2006, {{"type", "ON"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2007, {{"robot", "1"}, {"axis", "2"}}, kOk, "@!ORGRTN[1] 2"},
        {Gen::kBoth, 0x2008, {{"robot", "1"}, {"axis", "2"}, {"direction", "+"}}, kOk, "@!ABSADJ[1] 2, +"},
        {Gen::kBoth, 0x2008, {{"robot", "1"}, {"axis", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2009, {{"robot", "1"}, {"axis", "2"}}, kOk, "@!MRKSET[1] 2"},
        {Gen::kBoth, 0x200A, {}, kOk, "@!ALMRST"},
        {Gen::kBoth, 0x200B, {}, kOk, "@!SEQCMPL"},
        {Gen::kBoth, 0x2018, {}, kCommandTypeError},
    });
    // clang-format on
}

TEST(MotionCommands, PointTrace) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "A"}, {"motion", "P"}, {"pntno", ",P10,P11"}, {"opt", ",CONT"}}, kOk, "@!MOVE[1] P,P10,P11,CONT"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "I"}, {"motion", "L"}, {"axes", "1,2"}, {"pos", "10 20"}}, kOk, "@!MOVEI[1](1,2) L,10 20"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "T"}, {"pos", "1"}, {"pntno", ",P3"}}, kOk, "@!MOVET[1] ,1"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "A"}, {"pntno", ",P3"}}, kOk, "@!MOVE[1] ,P3"},
        // The drive form ignores axes and position; "T" drives like "A".
        {Gen::kBoth, 0x2004, {{"robot", "2"}, {"trace", "I"}, {"motion", "D"}, {"pntno", "(1, P5)"}}, kOk, "@!DRIVEI[2] (1, P5)"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "A"}, {"motion", "D"}, {"pntno", "(1, P5)"}}, kOk, "@!DRIVE[1] (1, P5)"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "T"}, {"motion", "D"}, {"pntno", "(1, P5)"}, {"axes", "1"}, {"pos", "9"}}, kOk, "@!DRIVE[1] (1, P5)"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "A"}, {"motion", "D"}, {"opt", ",S=10"}}, kOk, "@!DRIVE[1] ,S=10"},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "X"}, {"motion", "D"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2004, {{"robot", "1"}, {"trace", "a"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2004, {{"trace", "A"}}, kCommandArgumentError},
    });
    // clang-format on
}

// GDRIVE splits grpno, position and pntno on commas and pairs them by index: group 1 takes
// "10.00", and group 2 has an empty position, so it falls back to point 7 as "P7". Groups past the
// end of both lists are dropped, so "1,2,3" with position "5" yields only "(1,5)". A first group
// with neither value is refused, as with position ",5". GDRIVEI leaves torque out, while GHOLD,
// GOPEN and GCLOSE append ",S=" and ",T=". GOPEN requires grpno; GORIGIN and GSERVO treat it as
// optional.
TEST(MotionCommands, Grippers) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x200C, {{"grpno", "1"}, {"direction", "+"}}, kOk, "@!GINCH 1+"},
        {Gen::kBoth, 0x200C, {{"grpno", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x200D, {{"grpno", "1"}, {"direction", "-"}}, kOk, "@!GINCHXY 1-"},
        {Gen::kBoth, 0x200E, {{"grpno", "1"}, {"direction", "+"}}, kOk, "@!GJOG 1+"},
        {Gen::kBoth, 0x200F, {{"grpno", "1"}, {"direction", "+"}}, kOk, "@!GJOGXY 1+"},
        {Gen::kBoth, 0x2010, {{"grpno", "1,2"}, {"position", "10.00,"}, {"pntno", ",7"}, {"speed", "50"}}, kOk, "@!GDRIVE (1,10.00),(2,P7),S=50"},
        {Gen::kBoth, 0x2010, {{"grpno", "1,2,3"}, {"position", "5"}}, kOk, "@!GDRIVE (1,5)"},
        {Gen::kBoth, 0x2010, {{"grpno", "1"}, {"position", ""}, {"pntno", ""}}, kCommandArgumentError},
        {Gen::kBoth, 0x2010, {{"grpno", "1"}, {"position", ",5"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2010, {{"position", "5"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2011, {{"grpno", "1"}, {"pntno", "4"}, {"torque", "9"}}, kOk, "@!GDRIVEI (1,P4)"},
        {Gen::kBoth, 0x2012, {{"grpno", "1"}, {"pntno", "4"}, {"speed", "5"}, {"torque", "9"}}, kOk, "@!GHOLD (1,P4),S=5,T=9"},
        {Gen::kBoth, 0x2013, {{"grpno", "2"}, {"position", "1.5"}, {"torque", "9"}}, kOk, "@!GHOLDI (2,1.5),T=9"},
        {Gen::kBoth, 0x2014, {{"grpno", "1,2"}}, kOk, "@!GOPEN (1,2)"},
        {Gen::kBoth, 0x2014, {{"grpno", "1,2"}, {"speed", "20"}, {"torque", "30"}}, kOk, "@!GOPEN (1,2),S=20,T=30"},
        {Gen::kBoth, 0x2014, {}, kCommandArgumentError},
        {Gen::kBoth, 0x2015, {{"grpno", "1"}, {"torque", "30"}}, kOk, "@!GCLOSE (1),T=30"},
        {Gen::kBoth, 0x2016, {}, kOk, "@!GORIGIN"},
        {Gen::kBoth, 0x2016, {{"grpno", "2"}}, kOk, "@!GORIGIN (2)"},
        {Gen::kBoth, 0x2017, {{"type", "ON"}}, kOk, "@!GSERVO ON"},
        {Gen::kBoth, 0x2017, {{"type", "OFF"}, {"grpno", "1"}}, kOk, "@!GSERVO OFF (1)"},
        {Gen::kBoth, 0x2017, {{"type", "on"}}, kCommandArgumentError},
        {Gen::kBoth, 0x2017, {}, kCommandArgumentError},
    });
    // clang-format on
}

}  // namespace
