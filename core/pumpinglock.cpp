/*
 * Holds a document command lock for the object's lifetime: the constructor takes it through
 * LockForUser and the destructor releases it.
 */
#include "core/pumpinglock.h"

#include "core/documentcommandlock.h"
#include "core/firstread.h"
#include "platform/message.h"

namespace core {

PumpingLock::PumpingLock(DocumentCommandLock& lock) : m_lock(lock) {
    m_lock.LockForUser([] {
        const FirstReadScope::Outside outside;
        platform::PumpMessages();
    });
}

PumpingLock::~PumpingLock() {
    m_lock.unlock();
}

}  // namespace core
