#pragma once

#include "core/idatamanager.h"
#include "core/ruz2/ruz2datakinds.h"

namespace core::ruz2 {

// Data store of an older-generation controller: adds its own parameter and
// pallet definition records.
class Ruz2DataManager final : public IFDataManager {
public:
    Ruz2DataManager() : IFDataManager(kRuz2Generation) {}

    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_ACCESSORS)

private:
    void ClearOwnKinds(unsigned group) override;

    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_MEMBER)
};

}  // namespace core::ruz2
