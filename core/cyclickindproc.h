#pragma once

// The cyclic item of one kind N of a generation: checks the kind's keys in
// SetOption and sends the kind's queries in Execute, as cyclickinds.h plans
// them. The generations differ only in their key prefix and kind 24, so one
// template serves both (core::zan::TCyclicProc, core::ruz2::TCyclicProc).

#include "core/cyclickinds.h"
#include "core/generation.h"
#include "core/ifcyclicproc.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

namespace core {

class CyclicManager;
class IFTargetDoc;

// What the items of both generations share: the way a pass reaches the
// manager, the document's store and its command lock.
class CyclicKindProcBase : public IFCyclicProc, private CyclicPassHost {
public:
    CyclicKindProcBase(Generation generation, IFTargetDoc* document, CyclicManager* manager)
        : IFCyclicProc(document, manager), m_generation(generation) {}

    rc::Result SetOption(std::shared_ptr<IFCyclicOpt> option) override;
    rc::Result Execute() override;

private:
    bool Submit(const CyclicQuery& query, std::uint32_t timeoutMs) override;
    IFDataManager& Store() override;
    bool TakeCommandLock() override;
    void ReleaseCommandLock() override;

    const Generation m_generation;
};

template <Generation G, int N>
class CyclicKindProc final : public CyclicKindProcBase {
    static_assert(N >= 0 && N < kCyclicKindCount);

public:
    CyclicKindProc(IFTargetDoc* document, CyclicManager* manager)
        : CyclicKindProcBase(G, document, manager) {}
    int Kind() const override { return N; }
};

// Item `kind` of generation G; empty for a number that names no kind or when
// it cannot be made.
template <Generation G>
std::shared_ptr<IFCyclicProc> MakeCyclicKindProc(int kind, IFTargetDoc* document,
                                                 CyclicManager* manager) {
    using Make = std::shared_ptr<IFCyclicProc> (*)(IFTargetDoc*, CyclicManager*);
    constexpr auto kMakers = []<int... N>(std::integer_sequence<int, N...>) {
        return std::array<Make, sizeof...(N)>{
            [](IFTargetDoc* d, CyclicManager* m) -> std::shared_ptr<IFCyclicProc> {
                return std::make_shared<CyclicKindProc<G, N>>(d, m);
            }...};
    }
    (std::make_integer_sequence<int, kCyclicKindCount>());
    if (kind < 0 || kind >= kCyclicKindCount)
        return {};
    try {
        return kMakers[std::size_t(kind)](document, manager);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace core
