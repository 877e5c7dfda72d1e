/*
 * Maps a command id's family to the reply ending the connection waits for, and makes commands that
 * each keep a weak pointer to themselves.
 */
#include "core/ifcommand.h"

#include <new>

namespace core {

int DefaultReplyType(std::uint32_t id) {
    // For example, 0x5012 masks to 0x5000 and gives kWrite.
    switch (CommandFamily(id)) {
        case family::kQuery:
            return reply::kQuery;
        case family::kBehavior:
            return reply::kBehavior;
        case family::kMotion:
            return reply::kMotion;
        case family::kUtility:
            return reply::kUtility;
        case family::kRead:
            return reply::kRead;
        case family::kWrite:
            return reply::kWrite;
        case family::kSpcode:
            return reply::kSpecialCode;
        default:
            return reply::kNone;
    }
}

std::shared_ptr<IFCommand> CreateCommand(std::uint32_t id) {
    try {
        auto command = std::make_shared<IFCommand>(IFCommand::Key{}, id);
        // Set after construction so that SharedFromThis and CommandFromPointer can recover the
        // owning pointer from a bare command.
        command->m_self = command;
        return command;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::shared_ptr<IFCommand> CommandFromPointer(const IFCommand* command) {
    // Null gives null; a command whose last owner is gone gives an empty pointer.
    return command ? command->SharedFromThis() : nullptr;
}

}  // namespace core
