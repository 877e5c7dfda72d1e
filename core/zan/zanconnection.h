#pragma once

#include "core/conn/connectionbase.h"

namespace core::zan {

// The connection of a ZanTargetDoc. Both controller generations speak the
// same line protocol, so the whole behaviour is the shared one.
class ZanConnection final : public conn::ConnectionBase {
public:
    ZanConnection(IFTargetDoc* document, int kind) : ConnectionBase(document, kind) {}
};

}  // namespace core::zan
