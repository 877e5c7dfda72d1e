#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::ruz2 {

class Ruz2DataConvert;

// Write commands of the older generation.
class Ruz2CommandWrite : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildWriteText(command, Generation::kRuz2);
    }

    // Stores the written payload; the parse's result is the result.
    static rc::Result ParseReply(Ruz2DataConvert& convert,
                                 const std::shared_ptr<IFCommand>& command) {
        return command ? WriteReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::ruz2
