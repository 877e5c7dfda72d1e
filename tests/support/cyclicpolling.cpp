/*
 * Sets up the cyclic monitor's load for tests. AnswerEveryCyclicQuery gives the fake controller
 * standing replies for the task and message queries, plus a catch-all reply for every other line.
 * SubscribeCyclicKinds builds one option object per kind, fills it from a static table of key and
 * value pairs, hands it to the document and then starts that kind. EveryCyclicKind lists every
 * kind number, so a test can subscribe to all kinds in one call. A kind the table lacks still gets
 * an empty option and a subscription.
 */
#include "tests/support/cyclicpolling.h"

#include "core/cyclickinds.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"

#include <numeric>
#include <utility>

namespace testsupport {

namespace {

// One row of the option table: a cyclic kind and the option keys it needs, each key written
// without the generation's prefix and paired with its value text.
struct KindOptions {
    int kind;
    std::vector<std::pair<const char*, const char*>> keys;  // after the key prefix
};

// Robots 1 and 2 with axes 1 and 2, ports and numbers 0 and 1, group 1.
const std::vector<KindOptions>& OptionTable() {
    // Built once, on the first call, as a function-local static. Kinds that appear in no row, such
    // as 3 to 5, get no keys from it.
    static const std::vector<KindOptions> table = {
        {0, {{"TASK_NO", "0"}}},
        {1, {{"WHERE_ROBOT", "3"}}},
        {2, {{"WHRXY_ROBOT", "3"}}},
        {6, {{"ORIGIN_ALL_ON", "1"}, {"ORIGIN_ROBOT_ON", "3"}}},
        {7, {{"ORIGIN_SENSOR_ROBOT", "1"}}},
        {8, {{"SERVO_ROBOT", "1"}}},
        {9, {{"MCHREF_ROBOT", "1"}, {"MCHREF_AXIS", "3"}}},
        {10, {{"ABSRPOS_ROBOT", "1"}, {"ABSRPOS_AXIS", "3"}}},
        {11, {{"DO_NO", "3"}}},
        {12, {{"SO_NO", "3"}}},
        {13, {{"MO_NO", "3"}}},
        {14, {{"LO_NO", "3"}}},
        {15, {{"TO_NO", "3"}}},
        {16, {{"SOW_NO", "3"}}},
        {17, {{"DI_NO", "3"}}},
        {18, {{"SI_NO", "3"}}},
        {19, {{"SIW_NO", "3"}}},
        {21, {{"SGI_NO", "3"}}},
        {22, {{"SGR_NO", "3"}}},
        {23, {{"SECRET_XYVALID_ROBOT", "3"}}},
        {28, {{"GSTATUS_GRPNO", "1"}}},
        {31, {{"VCALIBM_SEARCH_0_ROBOT", "1"}}},
        {32, {{"VCALIBM_SEARCH_1_ROBOT", "1"}}},
        {33, {{"VCALIBA_SEARCH_0_ROBOT", "1"}}},
        {36, {{"SHIFT_ROBOT", "1"}}},
        {37, {{"HAND_ROBOT", "1"}}},
        {38, {{"ARMSEL_ROBOT", "1"}}},
        {39, {{"SPEED_ROBOT", "1"}}},
    };
    return table;
}

// Kind 20 takes its keys as variable names, without the prefix.
constexpr int kVariables = 20;
const char* const kVariableNames[] = {"A", "B"};

}  // namespace

void AnswerEveryCyclicQuery(FakeController& fake) {
    const std::pair<const char*, const char*> answers[] = {
        {"@?TASKS", "1,2\rOK\r"},          {"@?TSKMON T1", "3,12,R,32\rOK\r"},
        {"@?TSKMON T2", "4,1,S,32\rOK\r"}, {"@?TSKECD T1", "0.0\rOK\r"},
        {"@?TSKECD T2", "0.0\rOK\r"},      {"@?MSG", "OK\r"},
    };
    // repeat = true, so each query is answered every time the monitor polls and not only once. A
    // one-time step would leave every later poll of that line to the fallback.
    for (const auto& [line, reply] : answers)
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    // Lines with no step, such as the per-kind queries, get this reply, so every poll line gets
    // some answer.
    fake.SetFallbackReply("0\rOK\r");
}

void SubscribeCyclicKinds(core::IFTargetDoc& document, const std::vector<int>& kinds) {
    for (int kind : kinds) {
        auto option = core::CreateCyclicOpt();
        // Kind 20 gets one key per variable name, A and B, each with an empty value. These keys
        // are set as they stand, without CyclicOptionKey's prefix.
        if (kind == kVariables) {
            for (const char* name : kVariableNames)
                option->SetString(QLatin1String(name), QString());
        }
        // A linear scan of the whole table. A kind that matches no row keeps only what was set
        // above.
        for (const KindOptions& row : OptionTable()) {
            if (row.kind != kind)
                continue;
            for (const auto& [key, value] : row.keys)
                option->SetString(core::CyclicOptionKey(core::Generation::kZan, key),
                                  QLatin1String(value));
        }
        // The option is stored before StartCyclic is called. The results of both calls are
        // ignored.
        document.SetCyclicOption(kind, option);
        document.StartCyclic(kind);
    }
}

std::vector<int> EveryCyclicKind() {
    std::vector<int> kinds(core::kCyclicKindCount);
    // iota fills 0, 1, 2 and so on. For example, a kCyclicKindCount of N gives 0 to N-1.
    std::iota(kinds.begin(), kinds.end(), 0);
    return kinds;
}

}  // namespace testsupport
