#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::ruz2 {

// Read commands of the older generation (the same texts in both generations).
class Ruz2CommandRead : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildReadText(command);
    }

    // The reply step (ParseReply) belongs here.
};

}  // namespace core::ruz2
