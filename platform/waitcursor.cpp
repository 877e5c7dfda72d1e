/*
 * Keeps one process-wide hook behind a mutex; a WaitCursor built with show set calls it with true,
 * and its destructor calls it with false.
 */
#include "platform/waitcursor.h"

#include <mutex>

namespace platform {
namespace {

std::mutex g_hookMutex;
WaitCursorHook g_hook;

void CallHook(bool busy) {
    WaitCursorHook hook;
    {
        std::scoped_lock lock(g_hookMutex);
        // Called after the lock is released, so the hook may itself call SetWaitCursorHook.
        hook = g_hook;
    }
    if (hook)
        hook(busy);
}

}  // namespace

void SetWaitCursorHook(WaitCursorHook hook) {
    std::scoped_lock lock(g_hookMutex);
    g_hook = std::move(hook);
}

WaitCursor::WaitCursor(bool show) : m_shown(show) {
    if (m_shown)
        CallHook(true);
}

WaitCursor::~WaitCursor() {
    if (m_shown)
        CallHook(false);
}

}  // namespace platform
