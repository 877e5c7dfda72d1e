/*
 * Empties a clear group's shared collections, then the generation's own, under one lock.
 */
#include "core/idatamanager.h"

namespace core {

void IFDataManager::Clear(unsigned group) {
    std::scoped_lock lock(m_lock);
    ARMDECK_SHARED_DATA_KINDS(ARMDECK_STORE_CLEAR)
    ClearOwnKinds(group);
}

}  // namespace core
