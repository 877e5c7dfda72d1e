/*
 * Builds the older generation's cyclic manager with that generation's item factory.
 */
#include "core/ruz2/ruz2cyclicmanager.h"

#include "core/cyclicprocfactory.h"

namespace core::ruz2 {

Ruz2CyclicManager::Ruz2CyclicManager(IFTargetDoc* document)
    : CyclicManager(document, &CreateCyclicProc) {}

}  // namespace core::ruz2
