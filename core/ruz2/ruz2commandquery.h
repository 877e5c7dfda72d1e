#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::ruz2 {

// Query commands of the older generation.
class Ruz2CommandQuery : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildQueryText(command, Generation::kRuz2);
    }

    // The reply step (ParseReply) and the reset after a failed exchange
    // (ResetResult) belong here.
};

}  // namespace core::ruz2
