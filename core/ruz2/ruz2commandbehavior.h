#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::ruz2 {

class Ruz2DataConvert;

// Behaviour commands and guided-procedure steps of the older generation.
class Ruz2CommandBehavior : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildBehaviorText(command, Generation::kRuz2);
    }

    // Stores what a guided-procedure step or a task cut leaves behind; 0
    // whatever the reply held.
    rc::Result ParseReply(Ruz2DataConvert& convert,
                          const std::shared_ptr<IFCommand>& command) const {
        return command ? BehaviorReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::ruz2
