#pragma once

#include <memory>

namespace core {

class IFDataManager;

// A new, empty data store for a controller generation: 1 (kZanGeneration)
// gives a ZanDataManager, 2 (kRuz2Generation) a Ruz2DataManager. Any other
// number, or a failure while constructing, gives an empty pointer.
std::shared_ptr<IFDataManager> CreateDataManager(int generation);

}  // namespace core
