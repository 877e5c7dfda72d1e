#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Motion commands of the newer generation (the same texts in both generations).
class ZanCommandMotion : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildMotionText(command);
    }

    // No reply step: a motion's reply carries nothing to store (NoOpStep).
};

}  // namespace core::zan
