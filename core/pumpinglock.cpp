#include "core/pumpinglock.h"

#include "core/documentcommandlock.h"
#include "platform/message.h"

namespace core {

PumpingLock::PumpingLock(DocumentCommandLock& lock) : m_lock(lock) {
    m_lock.LockForUser([] { platform::PumpMessages(); });
}

PumpingLock::~PumpingLock() {
    m_lock.unlock();
}

}  // namespace core
