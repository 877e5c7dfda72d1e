/*
 * A cyclic item of the given kind is created for the newer generation through the shared kind
 * template and bound to its document and manager.
 */
#include "core/zan/zancyclicproc.h"

#include "core/cyclicprocfactory.h"

namespace core::zan {

std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager) {
    return MakeCyclicKindProc<Generation::kZan>(kind, document, manager);
}

}  // namespace core::zan
