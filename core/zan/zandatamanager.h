#pragma once

#include "core/idatamanager.h"
#include "core/zan/zandatakinds.h"

namespace core::zan {

// Data store of a newer-generation controller: adds its own parameter and
// pallet definition records and the SPI results (kind 95).
class ZanDataManager final : public IFDataManager {
public:
    ZanDataManager() : IFDataManager(kZanGeneration) {}

    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_ACCESSORS)
    ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_STORE_ACCESSORS)

private:
    void ClearOwnKinds(unsigned group) override;

    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_STORE_MEMBER)
    ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_STORE_MEMBER)
};

}  // namespace core::zan
