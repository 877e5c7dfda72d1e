/*
 * Checks the text built for the "@" utility ids 0x3000 to 0x3004, covering init, copy, erase,
 * rename and a direct point move, and checks that 0x3005 is refused as an unknown type.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// COPY of PGM puts both names in angle brackets and appends tono only when it is given. PNT and
// PCM copies need both range ends and tono, and PNM is refused for copy even though ERA accepts
// it. ERA of PGM prefers the name over no, PLT needs no, and both SFT and a missing type are
// refused. Type words match only in upper case. The MOVE form pastes pntdata after "P," unchanged.
TEST(UtilityCommands, BuildEveryForm) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x3000, {{"type", "LOG"}}, kOk, "@INIT LOG"},
        {Gen::kBoth, 0x3000, {}, kCommandArgumentError},
        {Gen::kBoth, 0x3001, {{"type", "PGM"}, {"frompgmname", "SAMPLE"}, {"topgmname", "SAMPLE2"}, {"tono", "5"}}, kOk, "@COPY <SAMPLE> TO <SAMPLE2>,5"},
        {Gen::kBoth, 0x3001, {{"type", "PGM"}, {"frompgmname", "A"}, {"topgmname", "B"}, {"tono", "101"}}, kOk, "@COPY <A> TO <B>,101"},
        {Gen::kBoth, 0x3001, {{"type", "PGM"}, {"frompgmname", "A"}, {"topgmname", "B"}}, kOk, "@COPY <A> TO <B>"},
        {Gen::kBoth, 0x3001, {{"type", "PGM"}, {"frompgmname", "A"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3001, {{"type", "PNT"}, {"frombeginno", "1"}, {"fromendno", "5"}, {"tono", "100"}}, kOk, "@COPY P1-P5 TO P100"},
        {Gen::kBoth, 0x3001, {{"type", "PNT"}, {"frombeginno", "1"}, {"fromendno", "5"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3001, {{"type", "PCM"}, {"frombeginno", "1"}, {"fromendno", "5"}, {"tono", "100"}}, kOk, "@COPY PC1-PC5 TO PC100"},
        {Gen::kBoth, 0x3001, {{"type", "PNM"}, {"frombeginno", "1"}, {"fromendno", "5"}, {"tono", "100"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3001, {{"type", "pgm"}, {"frompgmname", "A"}, {"topgmname", "B"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3002, {{"type", "PGM"}, {"name", "A"}, {"no", "3"}}, kOk, "@ERA <A>"},
        {Gen::kBoth, 0x3002, {{"type", "PGM"}, {"no", "3"}}, kOk, "@ERA PG3"},
        {Gen::kBoth, 0x3002, {{"type", "PGM"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3002, {{"type", "PNT"}, {"beginno", "10"}, {"endno", "19"}}, kOk, "@ERA P10-P19"},
        {Gen::kBoth, 0x3002, {{"type", "PNT"}, {"beginno", "10"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3002, {{"type", "PCM"}, {"beginno", "1"}, {"endno", "2"}}, kOk, "@ERA PC1-PC2"},
        {Gen::kBoth, 0x3002, {{"type", "PNM"}, {"beginno", "1"}, {"endno", "2"}}, kOk, "@ERA PN1-PN2"},
        {Gen::kBoth, 0x3002, {{"type", "PLT"}, {"no", "4"}}, kOk, "@ERA PL4"},
        {Gen::kBoth, 0x3002, {{"type", "PLT"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3002, {{"type", "SFT"}, {"no", "4"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3002, {{"no", "4"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3003, {{"frompgmname", "OLD"}, {"topgmname", "NEW"}}, kOk, "@REN <OLD> TO <NEW>"},
        {Gen::kBoth, 0x3003, {{"frompgmname", "OLD"}}, kCommandArgumentError},
        {Gen::kBoth, 0x3004, {{"pntdata", "1.0 2.0 3.0"}}, kOk, "@MOVE P,1.0 2.0 3.0"},
        {Gen::kBoth, 0x3004, {}, kCommandArgumentError},
        {Gen::kBoth, 0x3005, {}, kCommandTypeError},
    });
    // clang-format on
}

}  // namespace
