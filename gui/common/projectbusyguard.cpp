/*
 * Counts running project operations: each guard adds one for its lifetime, and RunGuarded refuses
 * while the count is non-zero.
 */
#include "gui/common/projectbusyguard.h"

namespace gui::common {
namespace {
int g_busyCount = 0;
}

int ProjectBusyCount() {
    return g_busyCount;
}

ProjectBusyGuard::ProjectBusyGuard() {
    ++g_busyCount;
}

ProjectBusyGuard::~ProjectBusyGuard() {
    --g_busyCount;
}

bool RunGuarded(const std::function<void()>& operation) {
    if (g_busyCount != 0)
        return false;
    ProjectBusyGuard guard;
    // Should the operation throw, the guard's destructor still lowers the count.
    operation();
    return true;
}

}  // namespace gui::common
