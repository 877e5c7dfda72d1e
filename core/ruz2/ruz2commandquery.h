#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::ruz2 {

class Ruz2DataConvert;

// Query commands of the older generation.
class Ruz2CommandQuery : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildQueryText(command, Generation::kRuz2);
    }

    // Stores the reply of a completed query; 0 whatever the reply held.
    static rc::Result ParseReply(Ruz2DataConvert& convert,
                                 const std::shared_ptr<IFCommand>& command) {
        return command ? QueryReplyStep(convert, *command) : rc::kIllegalArgument;
    }

    // Removes the stale result of a failed query from the store.
    static rc::Result ResetResult(IFDataManager& store, const std::shared_ptr<IFCommand>& command) {
        return command ? QueryResetStep(store, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::ruz2
