/*
 * Packs an event code and error number into one notice and posts it to the manager.
 */
#include "wirehub/commlink.h"

#include "platform/message.h"

void CommLink::Notify(std::int32_t code, int error, std::uintptr_t wParam) const {
    // Code 0x1234 with error 5 becomes 0x00051234; only the code's low 16 bits are kept.
    const auto lParam = static_cast<std::intptr_t>((static_cast<std::uint32_t>(error) << 16) |
                                                   static_cast<std::uint32_t>(code & 0xFFFF));
    platform::PostEvent(window, new CCommMessage(CCommManager::kCommNotify, wParam, lParam));
}
