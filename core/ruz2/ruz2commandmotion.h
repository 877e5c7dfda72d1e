#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::ruz2 {

// Motion commands of the older generation (the same texts in both generations).
class Ruz2CommandMotion : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildMotionText(command);
    }

    // No reply step: a motion's reply carries nothing to store (NoOpStep).
};

}  // namespace core::ruz2
