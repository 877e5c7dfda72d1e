#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Write commands of the newer generation.
class ZanCommandWrite : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildWriteText(command, Generation::kZan);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::zan
