/*
 * The newer generation's cyclic monitor is a CyclicManager given this generation's item factory.
 */
#include "core/zan/zancyclicmanager.h"

#include "core/cyclicprocfactory.h"

namespace core::zan {

ZanCyclicManager::ZanCyclicManager(IFTargetDoc* document)
    : CyclicManager(document, &CreateCyclicProc) {}

}  // namespace core::zan
