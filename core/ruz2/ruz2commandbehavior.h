#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::ruz2 {

// Behaviour commands and guided-procedure steps of the older generation.
class Ruz2CommandBehavior : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildBehaviorText(command, Generation::kRuz2);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::ruz2
