#include "core/commandlayer.h"

#include "core/ifcommand.h"

namespace core {

rc::Result NoOpStep(const std::shared_ptr<IFCommand>&) {
    return rc::kOk;
}

rc::Result BuildCommandText(const std::shared_ptr<IFCommand>& command, Generation generation) {
    if (!command)
        return rc::kIllegalArgument;
    const int replyType = DefaultReplyType(command->id);
    if (replyType == reply::kNone)
        return rc::kCommandTypeError;
    command->replyType = replyType;
    switch (CommandFamily(command->id)) {
        case family::kQuery:
            return BuildQueryText(command, generation);
        case family::kBehavior:
            return BuildBehaviorText(command, generation);
        case family::kMotion:
            return BuildMotionText(command);
        case family::kUtility:
            return BuildUtilityText(command);
        case family::kRead:
            return BuildReadText(command);
        case family::kWrite:
            return BuildWriteText(command, generation);
        default:
            return BuildSpcodeText(command);
    }
}

}  // namespace core
