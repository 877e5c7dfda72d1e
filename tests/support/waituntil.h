#pragma once

#include <functional>

namespace testsupport {

// Waits until `condition` holds, dispatching the thread's posted events
// meanwhile (so window messages arrive), for at most `timeoutMs`. Returns
// whether the condition held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

}  // namespace testsupport
