/*
 * Turns a cyclic monitor item's option set into the queries of one pass, then sends them. One
 * table row per kind gives the kind's required keys, its query id for each generation and how key
 * values become arguments. TableQueries reads that row, while kinds 0, 6 and 34 follow rules of
 * their own. AcceptCyclicOption checks a set when it is stored and, for kind 6, folds its ON and
 * OFF keys into the request counts. PlanCyclicPass builds the query list under the item lock, and
 * RunCyclicPass sends it through the host; the task and message passes read the store between
 * their queries.
 */
#include "core/cyclickinds.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "util/numbers.h"

#include <algorithm>
#include <limits>
#include <set>

namespace core {
namespace {

// How a kind turns its option values into queries.
enum class Pick {
    kOnce,      // one query, no selection
    kFromOne,   // bit set of keys[0]; bit i selects robot or group i+1
    kFromZero,  // bit set of keys[0]; bit i selects port or number i
    kText,      // the text of keys[0], passed on unchanged
    kAxes,      // robot number of keys[0], bit set of axes (from 1) of keys[1]
    kNames,     // every key of the option set is a variable name
    kOwnRule,   // kinds 0, 6 and 34: see their own functions
};

// One row of the kind table, indexed by kind number; FindRow is the only bounds-checked way in. A
// null entry in keys or arguments means the kind has no such key.
struct KindRow {
    std::uint32_t id;      // query of the newer generation
    std::uint32_t ruz2Id;  // query of the older generation
    Pick pick;
    std::array<const char*, 2> keys;       // required, after the generation's prefix
    std::array<const char*, 2> arguments;  // filled from keys[0] and keys[1]
    // When set, Query copies this name with fixedValue into every query of the kind, for both
    // generations, before any selected argument is added.
    const char* fixedName = nullptr;       // an argument every query carries
    const char* fixedValue = nullptr;
    // Used only by kText rows; for kind 39, a non-empty SPEED_TYPE value is passed as "type"
    // alongside "robot".
    const char* optionalKey = nullptr;  // passed on as optionalArgument when not empty
    const char* optionalArgument = nullptr;
};

// clang-format off
constexpr std::array<KindRow, kCyclicKindCount> kKinds = {{
    /*  0 tasks      */ {0x0000, 0x0000, Pick::kOwnRule, {"TASK_NO"}, {}},
    /*  1 WHERE      */ {0x0001, 0x0001, Pick::kFromOne, {"WHERE_ROBOT"}, {"robot"}},
    /*  2 WHRXY      */ {0x0002, 0x0002, Pick::kFromOne, {"WHRXY_ROBOT"}, {"robot"}},
    /*  3 ALM        */ {0x000E, 0x000E, Pick::kOnce, {}, {}},
    /*  4 EMG        */ {0x000F, 0x000F, Pick::kOnce, {}, {}},
    /*  5 MOTOR      */ {0x0010, 0x0010, Pick::kOnce, {}, {}},
    /*  6 ORIGIN     */ {0x000D, 0x000D, Pick::kOwnRule, {}, {}},
    /*  7 getors     */ {0x001A, 0x001A, Pick::kText, {"ORIGIN_SENSOR_ROBOT"}, {"robot"}},
    /*  8 SERVO      */ {0x0011, 0x0011, Pick::kText, {"SERVO_ROBOT"}, {"robot"}},
    /*  9 MCHREF     */ {0x0017, 0x0017, Pick::kAxes, {"MCHREF_ROBOT", "MCHREF_AXIS"}, {"robot", "axis"}},
    /* 10 ABSRPOS    */ {0x0018, 0x0018, Pick::kAxes, {"ABSRPOS_ROBOT", "ABSRPOS_AXIS"}, {"robot", "axis"}},
    /* 11 DO         */ {0x001B, 0x001B, Pick::kFromZero, {"DO_NO"}, {"no"}},
    /* 12 SO         */ {0x001C, 0x001C, Pick::kFromZero, {"SO_NO"}, {"no"}},
    /* 13 MO         */ {0x001D, 0x001D, Pick::kFromZero, {"MO_NO"}, {"no"}},
    /* 14 LO         */ {0x001E, 0x001E, Pick::kFromZero, {"LO_NO"}, {"no"}},
    /* 15 TO         */ {0x001F, 0x001F, Pick::kFromZero, {"TO_NO"}, {"no"}},
    /* 16 SOW        */ {0x0020, 0x0020, Pick::kFromZero, {"SOW_NO"}, {"no"}},
    /* 17 DI         */ {0x0021, 0x0021, Pick::kFromZero, {"DI_NO"}, {"no"}},
    /* 18 SI         */ {0x0022, 0x0022, Pick::kFromZero, {"SI_NO"}, {"no"}},
    /* 19 SIW        */ {0x0023, 0x0023, Pick::kFromZero, {"SIW_NO"}, {"no"}},
    /* 20 variables  */ {0x0024, 0x0024, Pick::kNames, {}, {"name"}},
    /* 21 SGI        */ {0x0027, 0x0027, Pick::kFromZero, {"SGI_NO"}, {"no"}},
    /* 22 SGR        */ {0x0028, 0x0028, Pick::kFromZero, {"SGR_NO"}, {"no"}},
    /* 23 xyvalid    */ {0x002A, 0x002A, Pick::kFromOne, {"SECRET_XYVALID_ROBOT"}, {"robot"}},
    // The older generation asks for its sequence state instead of port SO1;
    // "no" goes along unused.
    /* 24 SO1/SEQ    */ {0x001C, 0x002B, Pick::kOnce, {}, {}, "no", "1"},
    /* 25 MODE       */ {0x0034, 0x0034, Pick::kOnce, {}, {}},
    /* 26 GSERVO     */ {0x002C, 0x002C, Pick::kOnce, {}, {}},
    /* 27 GORIGIN    */ {0x002D, 0x002D, Pick::kOnce, {}, {}},
    /* 28 GSTATUS    */ {0x002E, 0x002E, Pick::kFromOne, {"GSTATUS_GRPNO"}, {"grpno"}},
    /* 29 GWHERE     */ {0x002F, 0x002F, Pick::kOnce, {}, {}},
    /* 30 GWHRXY     */ {0x0030, 0x0030, Pick::kOnce, {}, {}},
    /* 31 vcalib_m 5 */ {0x1030, 0x1030, Pick::kText, {"VCALIBM_SEARCH_0_ROBOT"}, {"robot"}, "cmdno", "5"},
    /* 32 vcalib_m 6 */ {0x1030, 0x1030, Pick::kText, {"VCALIBM_SEARCH_1_ROBOT"}, {"robot"}, "cmdno", "6"},
    /* 33 vcalib_a 7 */ {0x1031, 0x1031, Pick::kText, {"VCALIBA_SEARCH_0_ROBOT"}, {"robot"}, "cmdno", "7"},
    /* 34 MSG        */ {0x0035, 0x0035, Pick::kOwnRule, {}, {}},
    /* 35 INPUT      */ {0x0036, 0x0036, Pick::kOnce, {}, {}},
    /* 36 SHIFT      */ {0x0012, 0x0012, Pick::kText, {"SHIFT_ROBOT"}, {"robot"}},
    /* 37 HAND       */ {0x0013, 0x0013, Pick::kText, {"HAND_ROBOT"}, {"robot"}},
    /* 38 ARMSEL     */ {0x0014, 0x0014, Pick::kText, {"ARMSEL_ROBOT"}, {"robot"}},
    /* 39 SPEED      */ {0x000C, 0x000C, Pick::kText, {"SPEED_ROBOT"}, {"robot"}, nullptr, nullptr,
                         "SPEED_TYPE", "type"},
}};
// clang-format on

// Kind 0's task queries and the highest task it asks about.
constexpr std::uint32_t kTskMonQuery = cmdid::kQueryTaskMonitor;
constexpr std::uint32_t kTskEcdQuery = cmdid::kQueryTaskError;
// Tasks above this number are never asked about, even when the task list names them.
constexpr int kLastPolledTask = 16;

// Kind 6's option keys; robots 1 to 4 have request counts of their own.
constexpr const char* kOriginAllOn = "ORIGIN_ALL_ON";
constexpr const char* kOriginAllOff = "ORIGIN_ALL_OFF";
constexpr const char* kOriginRobotOn = "ORIGIN_ROBOT_ON";
constexpr const char* kOriginRobotOff = "ORIGIN_ROBOT_OFF";
constexpr const char* kOriginMotor = "ORIGIN_MOTOR";
// Bits above bit 3 of the ROBOT_ON and ROBOT_OFF values are ignored; bit 0 is robot 1.
constexpr int kOriginRobots = 4;

const KindRow* FindRow(int kind) {
    // Negative numbers and numbers from kCyclicKindCount up yield null, so every caller treats an
    // unknown kind as a missing key.
    if (kind < 0 || kind >= kCyclicKindCount)
        return nullptr;
    return &kKinds[std::size_t(kind)];
}

QString Decimal(std::int64_t value) {
    return util::FormatInt(value);
}

// "%d" of a value read as an unsigned 32-bit number.
QString AsInt32(std::uint32_t value) {
    // The cast keeps the bits, so the capped value 4294967295 prints as "-1".
    return Decimal(std::int32_t(value));
}

std::uint32_t ReadBits(const IFCyclicOpt& option, const QString& key) {
    QString value;
    // The GetString result is ignored: an absent key leaves value empty, and an empty value reads
    // as 0, which selects nothing.
    option.GetString(key, value);
    return CyclicOptionBits(value);
}

CyclicQuery Query(const KindRow& row, Generation generation) {
    CyclicQuery query;
    // Only kind 24 has different ids for the two generations.
    query.id = generation == Generation::kRuz2 ? row.ruz2Id : row.id;
    if (row.fixedName)
        query.arguments[QLatin1String(row.fixedName)] = QLatin1String(row.fixedValue);
    return query;
}

// One query per set bit, in ascending bit order; `first` is the number of bit 0.
void AddPerBit(std::vector<CyclicQuery>& queries, const CyclicQuery& base, const char* argument,
               std::uint32_t bits, int first) {
    // For example, bits 5 (binary 101) with first 1 gives queries numbered 1 and 3; with first 0
    // they are numbered 0 and 2.
    for (int bit = 0; bit < 32; ++bit) {
        if ((bits >> bit) & 1u) {
            CyclicQuery query = base;
            query.arguments[QLatin1String(argument)] = Decimal(bit + first);
            queries.push_back(std::move(query));
        }
    }
}

bool Present(const IFCyclicOpt& option, Generation generation, const char* suffix) {
    return option.options.contains(CyclicOptionKey(generation, suffix));
}

// An origin count key's value, 0 when absent.
std::uint32_t OriginValue(const IFCyclicOpt& option, Generation generation, const char* suffix) {
    return ReadBits(option, CyclicOptionKey(generation, suffix));
}

}  // namespace

QString CyclicOptionKey(Generation generation, const char* suffix) {
    const QLatin1String prefix(generation == Generation::kRuz2 ? "CORE_RUZ2_CYCLIC_OPT_"
                                                               : "CORE_ZAN_CYCLIC_OPT_");
    return prefix + QLatin1String(suffix);
}

// The key prefix depends on the generation, so a set written with one generation's keys fails the
// required-key check in the other.
std::uint32_t CyclicOptionBits(const QString& value) {
    std::uint64_t number = 0;
    for (QChar c : QStringView(value).trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        // Capping at every step keeps number at or below 4294967295, so number * 10 can never
        // overflow 64 bits. For example, "99999999999" reads as 4294967295 and " 12ab" as 12.
        number = std::min<std::uint64_t>(number * 10 + std::uint64_t(c.unicode() - u'0'),
                                         std::numeric_limits<std::uint32_t>::max());
    }
    return std::uint32_t(number);
}

namespace {

bool RequiredKeysPresent(int kind, Generation generation, const IFCyclicOpt& option) {
    const KindRow* row = FindRow(kind);
    if (!row)
        return false;
    // Null keys count as present, so a kind with no required keys (3, 20 or 34, for example)
    // always passes.
    return std::all_of(row->keys.begin(), row->keys.end(),
                       [&](const char* key) { return !key || Present(option, generation, key); });
}

std::vector<CyclicQuery> TableQueries(int kind, Generation generation, const IFCyclicOpt& option) {
    const KindRow* row = FindRow(kind);
    // A missing required key gives an empty list, which the callers have already turned into run =
    // false.
    if (!row || !RequiredKeysPresent(kind, generation, option))
        return {};
    const CyclicQuery base = Query(*row, generation);
    const auto key = [&](int i) { return CyclicOptionKey(generation, row->keys[std::size_t(i)]); };
    const auto argument = [&](int i) { return QLatin1String(row->arguments[std::size_t(i)]); };

    std::vector<CyclicQuery> queries;
    switch (row->pick) {
        case Pick::kOnce:
            queries.push_back(base);
            break;
        case Pick::kFromOne:
        case Pick::kFromZero:
            // Every selected number becomes its own copy of base, so the fixed argument of kind
            // 24-style rows is repeated in each query.
            AddPerBit(queries, base, row->arguments[0], ReadBits(option, key(0)),
                      row->pick == Pick::kFromOne ? 1 : 0);
            break;
        case Pick::kText: {
            CyclicQuery query = base;
            // The text is passed on exactly as stored, untrimmed; RequiredKeysPresent guarantees
            // the key exists.
            option.GetString(key(0), query.arguments[argument(0)]);
            QString extra;
            if (row->optionalKey &&
                option.GetString(CyclicOptionKey(generation, row->optionalKey), extra) &&
                !extra.isEmpty())
                query.arguments[QLatin1String(row->optionalArgument)] = extra;
            queries.push_back(std::move(query));
            break;
        }
        case Pick::kAxes: {
            CyclicQuery robot = base;
            // For example, robot "2" and axis bits 6 give two queries: robot 2 with axis 2, and
            // robot 2 with axis 3.
            robot.arguments[argument(0)] = AsInt32(ReadBits(option, key(0)));
            AddPerBit(queries, robot, row->arguments[1], ReadBits(option, key(1)), 1);
            break;
        }
        case Pick::kNames:
            // Every key of the set, whatever its prefix, becomes one query with that key as its
            // name; an empty set sends nothing.
            for (const auto& [name, value] : option.options) {
                CyclicQuery query = base;
                query.arguments[argument(0)] = name;
                queries.push_back(std::move(query));
            }
            break;
        // Kinds 0 and 34 get no planned queries; RunCyclicPass picks their own functions instead.
        // Kind 6 never reaches this switch.
        case Pick::kOwnRule:
            break;
    }
    return queries;
}

void ApplyOriginOptions(CyclicState& counts, Generation generation, IFCyclicOpt& option) {
    const auto raise = [](std::int32_t& count) { ++count; };
    const auto lower = [](std::int32_t& count) {
        if (count > 0)
            --count;
    };
    // Any nonzero value counts as one request, whatever the number, and each call of this function
    // changes a count by at most one.
    if (OriginValue(option, generation, kOriginAllOn) != 0)
        raise(counts[0]);
    if (OriginValue(option, generation, kOriginAllOff) != 0)
        lower(counts[0]);
    const std::uint32_t on = OriginValue(option, generation, kOriginRobotOn);
    const std::uint32_t off = OriginValue(option, generation, kOriginRobotOff);
    // Raising comes before lowering, so a robot whose bit is set in both keys ends where it
    // started: 0 stays 0, and 1 goes to 2 and back to 1.
    for (int robot = 1; robot <= kOriginRobots; ++robot) {
        const std::uint32_t bit = 1u << (robot - 1);
        if (on & bit)
            raise(counts[std::size_t(robot)]);
        if (off & bit)
            lower(counts[std::size_t(robot)]);
    }
    const QString motor = CyclicOptionKey(generation, kOriginMotor);
    // Once the key is present, every later pass of kind 6 adds "motor" to its per-robot queries;
    // an existing value is kept.
    if (!option.options.contains(motor))
        option.options[motor] = QStringLiteral("0");
}

std::vector<CyclicQuery> OriginPassQueries(const CyclicState& counts, Generation generation,
                                           const IFCyclicOpt& option) {
    const CyclicQuery base = Query(kKinds[cyclickind::kOrigin], generation);
    std::vector<CyclicQuery> queries;
    // Word 0 asks for the origin state with no robot argument. For example, counts {1, 0, 2, 0, 0}
    // give two queries: that one, then one for robot 2.
    if (counts[0] > 0)
        queries.push_back(base);
    QString motor;
    const bool hasMotor = option.GetString(CyclicOptionKey(generation, kOriginMotor), motor);
    for (int robot = 1; robot <= kOriginRobots; ++robot) {
        // A count of zero means no outstanding request for that robot; lowering never takes a
        // count below zero.
        if (counts[std::size_t(robot)] <= 0)
            continue;
        CyclicQuery query = base;
        query.arguments[QStringLiteral("robot")] = Decimal(robot);
        if (hasMotor)
            query.arguments[QStringLiteral("motor")] = AsInt32(CyclicOptionBits(motor));
        queries.push_back(std::move(query));
    }
    return queries;
}

void SubmitAll(CyclicPassHost& host, const std::vector<CyclicQuery>& queries,
               std::uint32_t timeoutMs) {
    for (const CyclicQuery& query : queries) {
        // The first unsent query ends the pass; the rest of the plan is dropped until the next
        // pass.
        if (!host.Submit(query, timeoutMs))
            return;
    }
}

std::set<int> TaskNumbers(IFDataManager& store) {
    CTsks tasks;
    store.GetTsks(tasks);
    std::set<int> numbers;
    for (const auto& [number, task] : tasks)
        numbers.insert(number);
    return numbers;
}

bool IsOneOf(const QString& status, const char* first, const char* second) {
    return status == QLatin1String(first) || status == QLatin1String(second);
}

// After a task's monitor line: whether its end code is asked for (true) or
// dropped from the store (false). A task that stopped or was suspended has an
// end code worth reading; a running or waiting one has none.
bool EndCodeWanted(const CTskMon* before, const QString& now) {
    // With no earlier monitor line the end code is always asked for. With S or U before, it is
    // wanted only while the state stays S or U; with R or W before, only once the state has left R
    // and W. For example, R to S asks, R to W drops, and any other earlier state drops.
    if (!before)
        return true;
    const QString& old = before->text2;
    if (IsOneOf(old, "S", "U"))
        return IsOneOf(now, "S", "U");
    if (IsOneOf(old, "R", "W"))
        return !IsOneOf(now, "R", "W");
    return false;
}

CyclicQuery TaskQuery(std::uint32_t id, int task) {
    CyclicQuery query{id, {}};
    query.arguments[QStringLiteral("tskno")] = Decimal(task);
    return query;
}

void RunTaskPass(CyclicPassHost& host, std::uint32_t timeoutMs) {
    IFDataManager& store = host.Store();
    // The list is read before the list query so that a task that vanishes in this pass can still
    // have its end code read.
    const std::set<int> listedBefore = TaskNumbers(store);
    if (!host.Submit(CyclicQuery{kKinds[cyclickind::kTasks].id, {}}, timeoutMs))
        return;
    const std::set<int> listedNow = TaskNumbers(store);
    CTskMons before;
    // The monitor lines are read after the list query but before any monitor query, so each task
    // is compared with the state it had before this pass.
    store.GetTskMons(before);

    for (int task = 1; task <= kLastPolledTask; ++task) {
        if (listedNow.contains(task)) {
            if (!host.Submit(TaskQuery(kTskMonQuery, task), timeoutMs))
                return;
            CTskMons now;
            // The store is read right after each monitor query, while the caller's command lock
            // keeps user commands from changing it in between.
            store.GetTskMons(now);
            const CTskMon* line = now.Find(task);
            if (EndCodeWanted(before.Find(task), line ? line->text2 : QString())) {
                if (!host.Submit(TaskQuery(kTskEcdQuery, task), timeoutMs))
                    return;
            } else {
                // A task that is listed but gives no reason to ask loses any stored end code, so
                // no stale code from an earlier run stays visible.
                store.ModifyTskEcds([task](CTskEcds& codes) { codes.erase(task); });
            }
        } else if (listedBefore.contains(task)) {
            // The task has just ended: its end code tells how.
            if (!host.Submit(TaskQuery(kTskEcdQuery, task), timeoutMs))
                return;
        }
    }
}

void RunMessagePass(CyclicPassHost& host, std::uint32_t timeoutMs) {
    CMsgs messages;
    host.Store().GetMsgs(messages);
    // A message the console has not shown yet stays until it has.
    const CMsg* waiting = messages.Find(0);
    // Message 0 is the stored one; when it is missing, or has been shown, the query goes out.
    if (waiting && !waiting->shown)
        return;
    // The Submit result is not needed, since this is the pass's last step.
    host.Submit(CyclicQuery{kKinds[cyclickind::kMessages].id, {}}, timeoutMs);
}

}  // namespace

rc::Result AcceptCyclicOption(int kind, Generation generation, IFCyclicOpt& option,
                              CyclicState& state) {
    // This check runs before any count changes, so a rejected set leaves kind 6's counts as they
    // were.
    if (!FindRow(kind) || !RequiredKeysPresent(kind, generation, option))
        return rc::kParameterError;
    if (kind == cyclickind::kOrigin)
        ApplyOriginOptions(state, generation, option);
    return rc::kOk;
}

CyclicPassPlan PlanCyclicPass(int kind, Generation generation, const IFCyclicOpt& option,
                              const CyclicState& state) {
    CyclicPassPlan plan;
    // The default plan has run = false, so RunCyclicPass sends nothing for an unknown kind or an
    // incomplete set.
    if (!FindRow(kind) || !RequiredKeysPresent(kind, generation, option))
        return plan;
    plan.run = true;
    // The time-out is taken from the set under the item lock, so a set replaced during the pass
    // does not change it.
    plan.timeoutMs = option.timeout;
    if (kind == cyclickind::kOrigin)
        plan.queries = OriginPassQueries(state, generation, option);
    else
        plan.queries = TableQueries(kind, generation, option);
    return plan;
}

void RunCyclicPass(int kind, const CyclicPassPlan& plan, CyclicPassHost& host) {
    if (!plan.run)
        return;
    switch (kind) {
        // Kinds 0 and 34 ignore plan.queries, which is empty for them, and query as they go.
        case cyclickind::kTasks:
            RunTaskPass(host, plan.timeoutMs);
            break;
        case cyclickind::kMessages:
            RunMessagePass(host, plan.timeoutMs);
            break;
        default:
            SubmitAll(host, plan.queries, plan.timeoutMs);
            break;
    }
}

}  // namespace core
