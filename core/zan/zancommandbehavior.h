#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Behaviour commands and guided-procedure steps of the newer generation.
class ZanCommandBehavior : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildBehaviorText(command, Generation::kZan);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::zan
