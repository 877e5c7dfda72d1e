#include "wirehub/commlink.h"

#include <QCoreApplication>

namespace {

// Out of line and not a tail call on either side: the race checker records a
// frame by its call site, so CommLink::Notify stands in the stacks of what Qt
// does inside the post, which its suppressions name.
[[gnu::noinline]] void Post(QObject* window, QEvent* event) {
    QCoreApplication::postEvent(window, event);
    asm volatile("" ::: "memory");
}

}  // namespace

void CommLink::Notify(std::int32_t code, int error, std::uintptr_t wParam) const {
    const auto lParam = static_cast<std::intptr_t>((static_cast<std::uint32_t>(error) << 16) |
                                                   static_cast<std::uint32_t>(code & 0xFFFF));
    Post(window, new CCommMessage(CCommManager::kCommNotify, wParam, lParam));
    asm volatile("" ::: "memory");
}
