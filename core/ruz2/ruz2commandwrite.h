#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::ruz2 {

// Write commands of the older generation.
class Ruz2CommandWrite : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildWriteText(command, Generation::kRuz2);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::ruz2
