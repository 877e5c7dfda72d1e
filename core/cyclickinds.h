#pragma once

// What the forty cyclic monitor kinds ask the controller: which option keys
// each needs, how their values become a selection and which query goes out
// for each selected robot, axis, port, number or task. The rows are data, the
// same for both generations but for the key prefix and kind 24; the items of
// each generation only lock, read their option set and submit what these
// functions plan.

#include "core/generation.h"
#include "core/ifcommand.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace core {

class IFCyclicOpt;
class IFDataManager;

inline constexpr int kCyclicKindCount = 40;

namespace cyclickind {
constexpr int kTasks = 0;
constexpr int kOrigin = 6;
constexpr int kVariables = 20;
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

// A bit-set option value: an unsigned 32-bit decimal number, read up to the
// first non-digit; no digits read as 0, larger numbers as all 32 bits.
std::uint32_t CyclicOptionBits(const QString& value);

// Whether the kind's SetOption takes the option set: every key the kind
// requires is present. Kinds without required keys take any set; a kind
// outside 0 to 39 takes none.
bool CyclicOptionAccepted(int kind, Generation generation, const IFCyclicOpt& option);

// The queries of one pass, in sending order, for every kind but 0 (tasks)
// and 34 (messages), which decide as they go; kind 6 plans from its request
// counts instead (OriginPassQueries). Empty when a needed key is missing or
// the selection is empty.
std::vector<CyclicQuery> CyclicPassQueries(int kind, Generation generation,
                                           const IFCyclicOpt& option);

// Kind 6 keeps five request counts in its item state: word 0 for all robots,
// words 1 to 4 for robots 1 to 4.
using CyclicState = std::array<std::int32_t, 5>;

// Applies the ON and OFF keys of an option set to the request counts once
// and adds the motor key ("0") when the set lacks it.
void ApplyOriginOptions(CyclicState& counts, Generation generation, IFCyclicOpt& option);

// The origin queries of one pass for the request counts.
std::vector<CyclicQuery> OriginPassQueries(const CyclicState& counts, Generation generation,
                                           const IFCyclicOpt& option);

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

// Submits the queries in order until one is not sent.
void SubmitCyclicQueries(CyclicPassHost& host, const std::vector<CyclicQuery>& queries,
                         std::uint32_t timeoutMs);

// One pass of kind 0 after the key check: the task list, then the monitor
// line and, as its state changed, the end code of tasks 1 to 16. The caller
// holds the document command lock.
void RunTaskPass(CyclicPassHost& host, std::uint32_t timeoutMs);

// One pass of kind 34: asks for the controller's message unless the stored
// message 0 still waits to be shown. The caller holds the document command
// lock.
void RunMessagePass(CyclicPassHost& host, std::uint32_t timeoutMs);

}  // namespace core
