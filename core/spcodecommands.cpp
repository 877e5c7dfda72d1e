// Special codes: one control character sent at once, without line end, to
// interrupt the controller while it is busy.

#include "core/commandbuilder.h"
#include "core/commandlayer.h"

namespace core {

namespace {

// Indexed by id - 0x6000.
constexpr build::Row kSpcodes[] = {
    /* 0x6000 */ {.text = "\x03"},  // stop
    /* 0x6001 */ {.text = "\x16"},  // keep a jog step going
    /* 0x6002 */ {.text = "\x18"},  // cancel the command in progress
};

}  // namespace

rc::Result BuildSpcodeText(const std::shared_ptr<IFCommand>& command) {
    return build::Dispatch(command, family::kSpcode, kSpcodes, Generation::kZan);
}

}  // namespace core
