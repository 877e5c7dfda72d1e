/*
 * Gives steady-clock milliseconds truncated to 32 bits, so unsigned differences survive the wrap.
 */
#include "util/mmtimer.h"

#include <chrono>

namespace util {

std::uint32_t CMMTimer::Now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace util
