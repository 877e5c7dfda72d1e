#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::zan {

class ZanDataConvert;

// Write commands of the newer generation.
class ZanCommandWrite : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildWriteText(command, Generation::kZan);
    }

    // Stores the written payload; the parse's result is the result.
    static rc::Result ParseReply(ZanDataConvert& convert,
                                 const std::shared_ptr<IFCommand>& command) {
        return command ? WriteReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::zan
