/*
 * Checks the write ids 0x5000 to 0x5017, whose rows add a seventh value: the payload expected to
 * follow the command text. Fixed-text ids forward "data" unchanged. 0x5016 and 0x5017 build their
 * payload from level and password fields unless "data" is given.
 */
#include "buildcase.h"

#include <gtest/gtest.h>

namespace {

using cmdtest::Gen;
using rc::kCommandArgumentError;
using rc::kCommandTypeError;
using rc::kOk;

// Every fixed-text id gets the same CRLF-ended data, which must come back byte for byte as the
// payload.
TEST(WriteCommands, FixedTextsLeaveThePayloadAlone) {
    const struct {
        std::uint32_t id;
        const char* text;
    } texts[] = {
        {0x5000, "@WRITE ALL"},    {0x5001, "@WRITE PGM"},    {0x5002, "@WRITE PNT"},
        {0x5003, "@WRITE PCM"},    {0x5004, "@WRITE PNM"},    {0x5005, "@WRITE PRM"},
        {0x5006, "@WRITE SFT"},    {0x5007, "@WRITE HND"},    {0x5008, "@WRITE PLT"},
        {0x5009, "@WRITE GEP"},    {0x500A, "@WRITE ION"},    {0x500B, "@WRITE ACO"},
        {0x500C, "@WRITE CLB"},    {0x500D, "@WRITE CNV"},    {0x500E, "@WRITE VAR"},
        {0x500F, "@WRITE SGI"},    {0x5010, "@WRITE SGR"},    {0x5011, "@WRITE DONM()"},
        {0x5012, "@WRITE DINM()"}, {0x5013, "@WRITE SONM()"}, {0x5014, "@WRITE SINM()"},
        {0x5015, "@WRITE SOW()"},
    };
    std::vector<cmdtest::Case> cases;
    for (const auto& t : texts)
        cases.push_back(
            {Gen::kBoth, t.id, {{"data", "P1=1 2 3\r\n"}}, kOk, t.text, 0, "P1=1 2 3\r\n"});
    // Without data the payload is empty.
    cases.push_back({Gen::kBoth, 0x5002, {}, kOk, "@WRITE PNT", 0, ""});
    // 0x5018, past the table, is refused.
    cases.push_back({Gen::kBoth, 0x5018, {}, kCommandTypeError});
    cmdtest::CheckCases(cases);
}

// The access text is "$access" for kZan and "@access" for kRuz2. Its payload is level, pw and an
// empty line, each ended by CRLF, with a missing pw left blank, so level 0 and pw "secret" give
// "0\r\nsecret\r\n\r\n". level is required even when data is given. SETPW writes oldpw, newpw and
// chkpw followed by an empty line, which gives four CRLFs when all three are missing. A given data
// replaces the built payload.
TEST(WriteCommands, AccessLevelAndPassword) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kZan, 0x5016, {{"level", "1"}}, kOk, "$access", 0, "1\r\n\r\n\r\n"},
        {Gen::kRuz2, 0x5016, {{"level", "1"}}, kOk, "@access", 0, "1\r\n\r\n\r\n"},
        {Gen::kZan, 0x5016, {{"level", "0"}, {"pw", "secret"}}, kOk, "$access", 0, "0\r\nsecret\r\n\r\n"},
        {Gen::kRuz2, 0x5016, {{"level", "0"}, {"pw", "secret"}}, kOk, "@access", 0, "0\r\nsecret\r\n\r\n"},
        {Gen::kZan, 0x5016, {{"level", "2"}, {"pw", "x"}, {"data", "given"}}, kOk, "$access", 0, "given"},
        {Gen::kRuz2, 0x5016, {{"level", "2"}, {"data", "given"}}, kOk, "@access", 0, "given"},
        {Gen::kBoth, 0x5016, {{"pw", "x"}}, kCommandArgumentError, nullptr, 0, ""},
        {Gen::kBoth, 0x5016, {{"pw", "x"}, {"data", "given"}}, kCommandArgumentError, nullptr, 0, "given"},
        {Gen::kBoth, 0x5017, {{"oldpw", "a"}, {"newpw", "b"}, {"chkpw", "c"}}, kOk, "@SETPW", 0, "a\r\nb\r\nc\r\n\r\n"},
        {Gen::kBoth, 0x5017, {}, kOk, "@SETPW", 0, "\r\n\r\n\r\n\r\n"},
        {Gen::kBoth, 0x5017, {{"newpw", "b"}, {"data", "kept"}}, kOk, "@SETPW", 0, "kept"},
    });
    // clang-format on
}

}  // namespace
