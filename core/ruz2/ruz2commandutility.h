#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::ruz2 {

// Utility commands of the older generation (the same texts in both generations).
class Ruz2CommandUtility : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildUtilityText(command);
    }

    // Repeats an accepted copy, erase or rename on the stored programs,
    // directory, points, names, comments and pallets.
    rc::Result ParseReply(const std::shared_ptr<IFCommand>& command) const {
        return command ? UtilityReplyStep(*DataManager(), *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::ruz2
