#pragma once

#include "core/cyclicmanager.h"

namespace core::zan {

// The cyclic monitor of a newer-generation document, with that generation's
// items.
class ZanCyclicManager final : public CyclicManager {
public:
    explicit ZanCyclicManager(IFTargetDoc* document);
};

}  // namespace core::zan
