/*
 * Clears, for the given group, each kind of both of this store's own kind lists.
 */
#include "core/zan/zandatamanager.h"

namespace core::zan {

void ZanDataManager::ClearOwnKinds(unsigned group) {
    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_CLEAR)
    ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_STORE_CLEAR)
}

}  // namespace core::zan
