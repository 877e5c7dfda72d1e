/*
 * Clears the data kinds that only the older-generation store holds.
 */
#include "core/ruz2/ruz2datamanager.h"

namespace core::ruz2 {

void Ruz2DataManager::ClearOwnKinds(unsigned group) {
    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_CLEAR)
}

}  // namespace core::ruz2
