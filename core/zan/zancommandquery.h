#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Query commands of the newer generation.
class ZanCommandQuery : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildQueryText(command, Generation::kZan);
    }

    // The reply step (ParseReply) and the reset after a failed exchange
    // (ResetResult) belong here.
};

}  // namespace core::zan
