#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Utility commands of the newer generation (the same texts in both generations).
class ZanCommandUtility : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildUtilityText(command);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::zan
