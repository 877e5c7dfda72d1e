/*
 * Builds the default settings object for a connection kind. Kinds other than serial, Ethernet and
 * file, and a failed allocation, both give an empty pointer.
 */
#include "core/conn/connectioninfofactory.h"

#include "core/conn/ethernetinfo.h"
#include "core/conn/fileinfo.h"
#include "core/conn/serialinfo.h"

#include <new>

namespace core {

std::shared_ptr<IFConnectionInfo> CreateConnectionInfo(int kind) {
    try {
        switch (kind) {
            case kConnectionSerial:
                return std::make_shared<conn::SerialInfo>();
            case kConnectionEthernet:
                return std::make_shared<conn::EthernetInfo>();
            case kConnectionFile:
                return std::make_shared<conn::FileInfo>();
            default:
                return {};
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace core
