#pragma once

#include "core/cyclicmanager.h"

namespace core::ruz2 {

// The cyclic monitor of a older-generation document, with that generation's
// items.
class Ruz2CyclicManager final : public CyclicManager {
public:
    explicit Ruz2CyclicManager(IFTargetDoc* document);
};

}  // namespace core::ruz2
