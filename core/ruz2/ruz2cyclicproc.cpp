/*
 * Item factory handed to the older-generation cyclic manager; it builds the cyclic item of the
 * given kind for that generation.
 */
#include "core/ruz2/ruz2cyclicproc.h"

#include "core/cyclicprocfactory.h"

namespace core::ruz2 {

std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager) {
    return MakeCyclicKindProc<Generation::kRuz2>(kind, document, manager);
}

}  // namespace core::ruz2
