/*
 * Checks Ethernet settings before storing them. The address is checked with the system's IPv4
 * parser. The port is checked for digits and range and stored in a canonical form. Any other key
 * goes to the base class.
 */
#include "core/conn/ethernetinfo.h"

#include "util/codec.h"
#include "util/numbers.h"

#include <arpa/inet.h>

namespace core::conn {

namespace {

constexpr int kMaxPort = 65535;

bool IsAddress(const QString& value) {
    return ::inet_addr(util::ToLocal8Bit(value).constData()) != INADDR_NONE;
}

}  // namespace

rc::Result EthernetInfo::Set(int key, const QString& value) {
    if (key == conninfo::kEthAddress) {
        if (!IsAddress(value))
            return rc::kInvalidParameter;
        Store(key, value);
        return rc::kOk;
    }
    if (key == conninfo::kEthPort) {
        // Digits only means the text has no sign, so the parsed port cannot be negative. Only the
        // upper bound needs a check after parsing.
        if (!IsAllDigits(value))
            return rc::kInvalidParameter;
        const auto port = util::ParseLong(QStringView(value));
        if (port > kMaxPort)
            return rc::kInvalidParameter;
        // Storing the formatted number drops leading zeros: "0080" is kept as "80".
        Store(key, util::FormatInt(port));
        return rc::kOk;
    }
    return IFConnectionInfo::Set(key, value);
}

std::shared_ptr<IFConnectionInfo> EthernetInfo::Clone() const {
    return std::make_shared<EthernetInfo>(*this);
}

}  // namespace core::conn
