#pragma once

#include <functional>

class QObject;

namespace testsupport {

// Waits until `condition` holds, dispatching the thread's posted events
// meanwhile (so window messages arrive), for at most `timeoutMs`. Returns
// whether the condition held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// Runs `task` from the next pump of this thread's messages, that is from
// inside the next wait that pumps.
void DuringNextPump(std::function<void()> task);

// Runs `task` once, from the first pump of this thread's messages (inside a
// wait, say) at which `condition` holds: an act of the user's in the middle
// of a command. Nothing runs once `context` is gone.
void WhenTrue(QObject* context, std::function<bool()> condition, std::function<void()> task);

}  // namespace testsupport
