#pragma once

#include "core/commandfamilybase.h"
#include "core/commandlayer.h"
#include "core/replysteps.h"

namespace core::zan {

class ZanDataConvert;

// Read commands of the newer generation (the same texts in both generations).
class ZanCommandRead : public CommandFamilyBase {
public:
    using CommandFamilyBase::CommandFamilyBase;

    rc::Result BuildText(const std::shared_ptr<IFCommand>& command) const {
        return BuildReadText(command);
    }

    // Stores the data a read returned; the parse's failure is the result,
    // and then the store keeps what it held.
    rc::Result ParseReply(ZanDataConvert& convert,
                          const std::shared_ptr<IFCommand>& command) const {
        return command ? ReadReplyStep(convert, *command) : rc::kIllegalArgument;
    }
};

}  // namespace core::zan
