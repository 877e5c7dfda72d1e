#pragma once

#include "core/datakinds.h"

#include <mutex>
#include <utility>

namespace core {

// Generation numbers of the controllers, as the factories take them.
inline constexpr int kZanGeneration = 1;   // the newer generation, kinds 0 to 95
inline constexpr int kRuz2Generation = 2;  // the older generation, kinds 0 to 94

// Accessors of one stored collection, all under the store lock:
//   Get<Name>(out)  copies the stored collection into `out`, replacing what it held;
//   Set<Name>(in)   replaces the stored collection by a copy of `in`;
//   Modify<Name>(f) runs f on the stored collection itself and returns its result
//                   (a read-modify-write that must not interleave with other writers).
#define ARMDECK_STORE_ACCESSORS(kind, Name, Element, Key, clears) \
    void Get##Name(C##Name& out) const {                          \
        std::scoped_lock lock(Lock());                            \
        out = m_##Name;                                           \
    }                                                             \
    void Set##Name(const C##Name& in) {                           \
        std::scoped_lock lock(Lock());                            \
        m_##Name = in;                                            \
    }                                                             \
    template <class F>                                            \
    decltype(auto) Modify##Name(F&& f) {                          \
        std::scoped_lock lock(Lock());                            \
        return std::forward<F>(f)(m_##Name);                      \
    }

#define ARMDECK_STORE_MEMBER(kind, Name, Element, Key, clears) C##Name m_##Name;

#define ARMDECK_STORE_CLEAR(kind, Name, Element, Key, clears) \
    if ((clears)&group) {                                     \
        m_##Name.clear();                                     \
    }

// The data store of one controller: one collection per data kind and one lock
// over all of them. Readers take copies and writers replace whole collections,
// so that no thread ever sees a half-written collection. The collections whose
// element is the same in both generations live here; the generation's own
// kinds are in ZanDataManager and Ruz2DataManager, which code reaches by
// the generation of its document.
//
// The lock is re-entrant: code that holds it for a compound step (empty a
// collection, then add parsed elements) may call any accessor meanwhile.
class IFDataManager {
public:
    virtual ~IFDataManager() = default;

    IFDataManager(const IFDataManager&) = delete;
    IFDataManager& operator=(const IFDataManager&) = delete;

    // kZanGeneration or kRuz2Generation.
    int Generation() const { return m_generation; }

    // The store lock, for a compound step over several collections. Never hold
    // it across a command.
    std::recursive_mutex& Lock() const { return m_lock; }

    ARMDECK_SHARED_DATA_KINDS(ARMDECK_STORE_ACCESSORS)

    // Empty the program kinds (0 to 12), the system kinds (13 to 44), the
    // status kinds (45 to 94) or the monitored positions and states.
    void ClearProgramData() { Clear(kClearProgram); }
    void ClearSystemData() { Clear(kClearSystem); }
    void ClearStatusData() { Clear(kClearStatus); }
    void ClearMonitorData() { Clear(kClearMonitor); }

protected:
    explicit IFDataManager(int generation) : m_generation(generation) {}

    // Empties the generation's own kinds of the clear group; the lock is held.
    virtual void ClearOwnKinds(unsigned group) = 0;

private:
    void Clear(unsigned group);

    const int m_generation;
    mutable std::recursive_mutex m_lock;
    ARMDECK_SHARED_DATA_KINDS(ARMDECK_STORE_MEMBER)
};

}  // namespace core
