#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::zan {

class ZanDataConvert;

// Behaviour commands and guided-procedure steps of the newer generation.
class ZanCommandBehavior : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildBehaviorText(command, Generation::kZan);
    }

    // Stores what a guided-procedure step or a task cut leaves behind; 0
    // whatever the reply held.
    rc::Result ParseReply(ZanDataConvert& convert,
                          const std::shared_ptr<IFCommand>& command) const {
        return command ? BehaviorReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::zan
