/*
 * Chooses the concrete store by generation number. The catch-all turns a throwing constructor into
 * the same empty pointer as an unknown generation, so callers test for one failure case.
 */
#include "core/datamanagerfactory.h"

#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"

namespace core {

std::shared_ptr<IFDataManager> CreateDataManager(int generation) {
    try {
        switch (generation) {
            case kZanGeneration:
                return std::make_shared<zan::ZanDataManager>();
            case kRuz2Generation:
                return std::make_shared<ruz2::Ruz2DataManager>();
            default:
                return {};
        }
    } catch (...) {
        return {};
    }
}

}  // namespace core
