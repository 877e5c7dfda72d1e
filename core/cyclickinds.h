#pragma once

// What the forty cyclic monitor kinds ask the controller: which option keys
// each needs, how their values become a selection and which query goes out
// for each selected robot, axis, port, number or task. The rows are data, the
// same for both generations but for the key prefix and kind 24; the items of
// each generation only lock, read their option set and submit what these
// functions plan.

#include "core/generation.h"
#include "core/ifcommand.h"
#include "util/resultcodes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

class IFCyclicOpt;
class IFDataManager;

inline constexpr int kCyclicKindCount = 40;

namespace cyclickind {
constexpr int kTasks = 0;
constexpr int kOrigin = 6;
constexpr int kMessages = 34;
}  // namespace cyclickind

// One query of a pass: command id and named arguments.
struct CyclicQuery {
    std::uint32_t id = 0;
    IFCommand::Arguments arguments;
    bool operator==(const CyclicQuery&) const = default;
};

// "CORE_ZAN_CYCLIC_OPT_" or "CORE_RUZ2_CYCLIC_OPT_" followed by `suffix`.
QString CyclicOptionKey(Generation generation, const char* suffix);

// A bit-set option value: an unsigned 32-bit decimal number after any white
// space, read up to the first non-digit; no digits read as 0, larger numbers
// as all 32 bits.
std::uint32_t CyclicOptionBits(const QString& value);

// Kind 6 keeps five request counts in its item state: word 0 for all robots,
// words 1 to 4 for robots 1 to 4. No other kind uses the state.
using CyclicState = std::array<std::int32_t, 5>;

// What one pass of an item will send, decided under the item lock from its
// option set (and kind 6's request counts) when the pass begins.
struct CyclicPassPlan {
    bool run = false;  // false when a key the kind needs is missing
    std::uint32_t timeoutMs = 0;
    // The queries in sending order; kinds 0 and 34 decide theirs as they go.
    std::vector<CyclicQuery> queries;
};

// SetOption of a kind, under the item lock, before the item keeps `option`:
// 0 when every key the kind requires is present, else rc::kParameterError
// and nothing may change. Kind 6 applies the set's ON and OFF keys to its
// request counts once and adds the motor key ("0") when the set lacks it.
rc::Result AcceptCyclicOption(int kind, Generation generation, IFCyclicOpt& option,
                              CyclicState& state);

CyclicPassPlan PlanCyclicPass(int kind, Generation generation, const IFCyclicOpt& option,
                              const CyclicState& state);

// What one pass of an item reaches beyond its own option set: the manager's
// submission, the document's store and its command lock.
class CyclicPassHost {
public:
    virtual ~CyclicPassHost() = default;
    // Runs one query with the time-out; false when nothing was sent because
    // the monitor is paused or stopping, which ends the item's pass.
    virtual bool Submit(const CyclicQuery& query, std::uint32_t timeoutMs) = 0;
    virtual IFDataManager& Store() = 0;
    // Takes the document command lock, trying again until it is free; false,
    // without the lock, once the monitor is stopping.
    virtual bool TakeCommandLock() = 0;
    virtual void ReleaseCommandLock() = 0;
};

// Kinds 0 and 34 hold the document command lock for their whole pass, so
// that no user command runs between their queries and store edits.
constexpr bool CyclicKindHoldsCommandLock(int kind) {
    return kind == cyclickind::kTasks || kind == cyclickind::kMessages;
}

// Sends the planned pass. Kind 0 asks for the task list, then for the
// monitor line and, as its state changed, the end code of tasks 1 to 16;
// kind 34 asks for the message unless the stored one still waits to be
// shown; every other kind sends its planned queries until one is not sent.
// Kinds 0 and 34 expect the caller to hold the document command lock.
void RunCyclicPass(int kind, const CyclicPassPlan& plan, CyclicPassHost& host);

// One whole pass of an item: the command lock where the kind holds it, the
// plan under the item lock, the queries outside it.
template <class ItemLock>
void ExecuteCyclicPass(int kind, Generation generation, ItemLock& itemLock,
                       const std::shared_ptr<IFCyclicOpt>& option, const CyclicState& state,
                       CyclicPassHost& host) {
    const bool commandLock = CyclicKindHoldsCommandLock(kind);
    if (commandLock && !host.TakeCommandLock())
        return;
    CyclicPassPlan plan;
    {
        std::scoped_lock lock(itemLock);
        if (option)
            plan = PlanCyclicPass(kind, generation, *option, state);
    }
    RunCyclicPass(kind, plan, host);
    if (commandLock)
        host.ReleaseCommandLock();
}

}  // namespace core
