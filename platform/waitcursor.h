#pragma once

// The wait cursor shown while a command runs. The core only says when a wait
// begins and ends; the program installs the hook that changes the cursor.

#include <functional>

namespace platform {

// Called with true when a wait begins and false when it ends.
using WaitCursorHook = std::function<void(bool busy)>;

void SetWaitCursorHook(WaitCursorHook hook);

// Shows the wait cursor for its lifetime when `show` is set. Nests.
class WaitCursor {
public:
    explicit WaitCursor(bool show = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

}  // namespace platform
