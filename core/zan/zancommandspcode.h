#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"

namespace core::zan {

// Special codes of the newer generation (the same texts in both generations).
class ZanCommandSpcode : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildSpcodeText(command);
    }

    // No reply step: a special code gets no reply (NoOpStep).
};

}  // namespace core::zan
