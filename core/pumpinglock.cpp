#include "core/pumpinglock.h"

#include "platform/message.h"

#include <chrono>
#include <thread>

namespace core {

PumpingLock::PumpingLock(std::recursive_mutex& lock) : m_lock(lock) {
    while (!m_lock.try_lock()) {
        platform::PumpMessages();
        // The holder is a cyclic query on another thread; give it the core.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

PumpingLock::~PumpingLock() {
    m_lock.unlock();
}

}  // namespace core
