/*
 * Checks the text built for query ids 0x00 to 0x38. Most texts start with "@?" and some use a
 * lower-case "$" form, while 0x33 builds an empty text yet still returns kOk. BuildEveryQuery
 * walks the ids in order, together with their missing-parameter refusals and the ids past the
 * table. ValuesGoInAsGiven shows that values are pasted into the text unchanged.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// An empty value still counts as given: robot "" yields "[]". A missing robot is simply omitted by
// WHERE but refused by SERVO. BREAK prefers pgmname over pgmno. 0x0C takes A or M for ASPEED or
// MSPEED and falls back to SPEED for any other type or none, but it still needs robot. ORIGIN
// wants robot and motor together or neither. The port queries read "no" as decimal and write it in
// octal: 8 becomes 10, " 10x" is read as 10 and gives 12, text with no digits gives 0, and -1
// comes out as 37777777777, the 32-bit pattern 0xFFFFFFFF in octal. SOW and SIW keep the number in
// decimal.
TEST(QueryCommands, BuildEveryQuery) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x00, {}, kOk, "@?TASKS"},
        {Gen::kBoth, 0x01, {}, kOk, "@?WHERE"},
        {Gen::kBoth, 0x01, {{"robot", "2"}}, kOk, "@?WHERE[2]"},
        {Gen::kBoth, 0x01, {{"robot", ""}}, kOk, "@?WHERE[]"},
        {Gen::kBoth, 0x02, {{"robot", "1"}}, kOk, "@?WHRXY[1]"},
        {Gen::kBoth, 0x03, {{"robot", "1"}}, kOk, "$where[1]"},
        {Gen::kBoth, 0x04, {}, kOk, "$whrxy"},
        {Gen::kBoth, 0x05, {{"tskno", "3"}}, kOk, "@?TSKMON T3"},
        {Gen::kBoth, 0x05, {}, kCommandArgumentError},
        {Gen::kBoth, 0x06, {{"tskno", "3"}}, kOk, "@?TSKECD T3"},
        {Gen::kBoth, 0x07, {{"pgmname", "MAIN"}, {"pgmno", "4"}}, kOk, "@?BREAK <MAIN>"},
        {Gen::kBoth, 0x07, {{"pgmno", "4"}}, kOk, "@?BREAK PG4"},
        {Gen::kBoth, 0x07, {{"tskno", "4"}}, kCommandArgumentError},
        {Gen::kBoth, 0x08, {{"tskno", "1"}}, kOk, "@?TSKPGM(1)"},
        {Gen::kBoth, 0x09, {{"pgmno", "7"}}, kOk, "@?PGMTSK(7)"},
        {Gen::kBoth, 0x0A, {{"pgmno", "7"}}, kOk, "@?PGM$(7)"},
        {Gen::kBoth, 0x0B, {{"pgmname", "A B"}}, kOk, "@?PGN(\"A B\")"},
        {Gen::kBoth, 0x0C, {{"type", "A"}, {"robot", "1"}}, kOk, "@?ASPEED[1]"},
        {Gen::kBoth, 0x0C, {{"type", "M"}, {"robot", "1"}}, kOk, "@?MSPEED[1]"},
        {Gen::kBoth, 0x0C, {{"type", "a"}, {"robot", "1"}}, kOk, "@?SPEED[1]"},
        {Gen::kBoth, 0x0C, {{"robot", "1"}}, kOk, "@?SPEED[1]"},
        {Gen::kBoth, 0x0C, {{"type", "A"}}, kCommandArgumentError},
        {Gen::kBoth, 0x0D, {{"robot", "1"}, {"motor", "2"}}, kOk, "@?ORIGIN 1,2"},
        {Gen::kBoth, 0x0D, {}, kOk, "@?ORIGIN"},
        {Gen::kBoth, 0x0D, {{"motor", "2"}}, kCommandArgumentError},
        {Gen::kBoth, 0x0D, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x0E, {}, kOk, "@?ALM"},
        {Gen::kBoth, 0x0F, {}, kOk, "@?EMG"},
        {Gen::kBoth, 0x10, {}, kOk, "@?MOTOR"},
        {Gen::kBoth, 0x11, {{"robot", "1"}}, kOk, "@?SERVO[1]"},
        {Gen::kBoth, 0x11, {{"robot", ""}}, kOk, "@?SERVO[]"},
        {Gen::kBoth, 0x11, {}, kCommandArgumentError},
        {Gen::kBoth, 0x12, {{"robot", "1"}}, kOk, "@?SHIFT[1]"},
        {Gen::kBoth, 0x13, {{"robot", "1"}}, kOk, "@?HAND[1]"},
        {Gen::kBoth, 0x14, {{"robot", "1"}}, kOk, "@?ARMSEL[1]"},
        {Gen::kBoth, 0x15, {{"robot", "1"}}, kOk, "@?IDIST[1]"},
        {Gen::kBoth, 0x16, {}, kOk, "@?MEM"},
        {Gen::kBoth, 0x17, {{"robot", "1"}, {"axis", "3"}}, kOk, "@?MCHREF[1](3)"},
        {Gen::kBoth, 0x17, {{"robot", "1"}}, kCommandArgumentError},
        {Gen::kBoth, 0x18, {{"robot", "1"}, {"axis", "3"}}, kOk, "@?ABSRPOS[1](3)"},
        {Gen::kBoth, 0x19, {}, kOk, "@?MAINPG"},
        {Gen::kBoth, 0x1A, {{"robot", "1"}}, kOk, "$getors[1]"},
        // I/O ports: given in decimal, sent in octal.
        {Gen::kBoth, 0x1B, {{"no", "8"}}, kOk, "@?DO10()"},
        {Gen::kBoth, 0x1B, {{"no", "0"}}, kOk, "@?DO0()"},
        {Gen::kBoth, 0x1B, {{"no", "abc"}}, kOk, "@?DO0()"},
        {Gen::kBoth, 0x1B, {{"no", " 10x"}}, kOk, "@?DO12()"},
        {Gen::kBoth, 0x1B, {{"no", "-1"}}, kOk, "@?DO37777777777()"},
        {Gen::kBoth, 0x1B, {}, kCommandArgumentError},
        {Gen::kBoth, 0x1C, {{"no", "7"}}, kOk, "@?SO7()"},
        {Gen::kBoth, 0x1D, {{"no", "9"}}, kOk, "@?MO11()"},
        {Gen::kBoth, 0x1E, {{"no", "16"}}, kOk, "@?LO20()"},
        {Gen::kBoth, 0x1F, {{"no", "1"}}, kOk, "@?TO1()"},
        {Gen::kBoth, 0x20, {{"no", "8"}}, kOk, "@?SOW(8)"},
        {Gen::kBoth, 0x21, {{"no", "8"}}, kOk, "@?DI10()"},
        {Gen::kBoth, 0x22, {{"no", "8"}}, kOk, "@?SI10()"},
        {Gen::kBoth, 0x23, {{"no", "8"}}, kOk, "@?SIW(8)"},
        {Gen::kBoth, 0x24, {{"name", "SGI0"}}, kOk, "@?SGI0"},
        {Gen::kBoth, 0x24, {}, kCommandArgumentError},
        {Gen::kBoth, 0x25, {}, kOk, "$getcmu"},
        {Gen::kBoth, 0x26, {{"cmdno", "2"}}, kOk, "$geteth 2"},
        {Gen::kBoth, 0x27, {{"no", "5"}}, kOk, "@?SGI5"},
        {Gen::kBoth, 0x28, {{"no", "5"}}, kOk, "@?SGR5"},
        {Gen::kBoth, 0x29, {}, kOk, "@?ACCESS"},
        {Gen::kBoth, 0x2A, {{"robot", "1"}}, kOk, "$xyvalid[1]"},
        {Gen::kBoth, 0x2B, {}, kOk, "@?SEQUENCE"},
        {Gen::kBoth, 0x2C, {}, kOk, "@?GSERVO"},
        {Gen::kBoth, 0x2D, {}, kOk, "@?GORIGIN"},
        {Gen::kBoth, 0x2E, {{"grpno", "2"}}, kOk, "@?GSTATUS(2)"},
        {Gen::kBoth, 0x2E, {}, kCommandArgumentError},
        {Gen::kBoth, 0x2F, {}, kOk, "@?GWHERE"},
        {Gen::kBoth, 0x30, {}, kOk, "@?GWHRXY"},
        {Gen::kBoth, 0x31, {}, kOk, "@?GIDIST"},
        {Gen::kBoth, 0x32, {}, kOk, "@?GMSPEED"},
        {Gen::kBoth, 0x33, {}, kOk, ""},
        {Gen::kBoth, 0x34, {}, kOk, "@?MODE"},
        {Gen::kBoth, 0x35, {}, kOk, "@?MSG"},
        {Gen::kBoth, 0x36, {}, kOk, "@?INPUT"},
        {Gen::kBoth, 0x37, {{"robot", "1"}}, kOk, "$getrbttyp[1]"},
        {Gen::kBoth, 0x37, {}, kOk, "$getrbttyp"},
        // Only the newer generation knows $getspi.
        {Gen::kZan, 0x38, {{"cmdno", "1"}}, kOk, "$getspi 1"},
        {Gen::kZan, 0x38, {}, kCommandArgumentError},
        {Gen::kRuz2, 0x38, {{"cmdno", "1"}}, kCommandTypeError},
        {Gen::kBoth, 0x39, {}, kCommandTypeError},
        {Gen::kBoth, 0x0FFF, {}, kCommandTypeError},
    });
    // clang-format on
}

// Blanks around the robot value reach the text, and "%s" and "%1" in a name come through
// untouched, so these values go through no trimming or format substitution on the build path.
TEST(QueryCommands, ValuesGoInAsGiven) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x11, {{"robot", " 1 "}}, kOk, "@?SERVO[ 1 ]"},
        {Gen::kBoth, 0x24, {{"name", "A%sB%1"}}, kOk, "@?A%sB%1"},
        // Keys are case-sensitive: "Robot" is not "robot".
        {Gen::kBoth, 0x11, {{"Robot", "1"}}, kCommandArgumentError},
    });
    // clang-format on
}

}  // namespace
