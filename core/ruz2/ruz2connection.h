#pragma once

#include "core/conn/connectionbase.h"

namespace core::ruz2 {

// The connection of a Ruz2TargetDoc. Both controller generations speak the
// same line protocol, so the whole behaviour is the shared one.
class Ruz2Connection final : public conn::ConnectionBase {
public:
    Ruz2Connection(IFTargetDoc* document, int kind) : ConnectionBase(document, kind) {}
};

}  // namespace core::ruz2
