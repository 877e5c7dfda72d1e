#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::ruz2 {

class Ruz2DataConvert;

// Read commands of the older generation (the same texts in both generations).
class Ruz2CommandRead : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildReadText(command);
    }

    // Stores the data a read returned; the parse's failure is the result,
    // and then the store keeps what it held.
    rc::Result ParseReply(Ruz2DataConvert& convert,
                          const std::shared_ptr<IFCommand>& command) const {
        return command ? ReadReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::ruz2
