#pragma once

#include "core/conn/ifconnectioninfo.h"

namespace core::conn {

class EthernetInfo : public IFConnectionInfo {
public:
    EthernetInfo() : IFConnectionInfo(kConnectionEthernet) {}

    // 0x301 takes what the standard IPv4 address reader (inet_addr) accepts,
    // except 255.255.255.255, which that reader cannot tell from an error.
    // 0x302 takes digits only, up to 65535, and stores the number without
    // leading zeros (the empty text becomes "0").
    rc::Result Set(int key, const QString& value) override;
    std::shared_ptr<IFConnectionInfo> Clone() const override;
};

}  // namespace core::conn
