#pragma once

#include <memory>

namespace core {

class IFConnectionInfo;

// New settings of a connection kind (1 serial, 2 Ethernet, 3 file) holding
// only their defaults; empty for any other kind.
std::shared_ptr<IFConnectionInfo> CreateConnectionInfo(int kind);

}  // namespace core
