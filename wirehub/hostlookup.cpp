/*
 * Runs each lookup on a detached thread that calls the resolver chosen at Start and writes the
 * result into a State it shares with the HostLookup. The thread posts kHostLookupDone only while
 * the State still names a receiver. Cancel empties the receiver under the State's mutex, so no
 * post can follow once it returns. The thread holds its own reference to the State until it ends.
 */
#include "wirehub/hostlookup.h"

#include "platform/message.h"

#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>

namespace {

// Returns the first AF_INET entry that getaddrinfo yields; false when resolution fails or yields
// no IPv4 address.
bool SystemResolve(const QByteArray& host, in_addr* address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host.constData(), nullptr, &hints, &result) != 0)
        return false;
    bool found = false;
    for (addrinfo* info = result; info; info = info->ai_next) {
        if (info->ai_family == AF_INET) {
            *address = reinterpret_cast<sockaddr_in*>(info->ai_addr)->sin_addr;
            found = true;
            break;
        }
    }
    ::freeaddrinfo(result);
    return found;
}

std::mutex resolverMutex;
HostResolver resolver;  // empty: the system's

HostResolver CurrentResolver() {
    std::scoped_lock lock(resolverMutex);
    // The resolver is copied under the lock, so a later SetHostResolver affects only lookups
    // started after it.
    return resolver ? resolver : HostResolver(&SystemResolve);
}

}  // namespace

void SetHostResolver(HostResolver replacement) {
    std::scoped_lock lock(resolverMutex);
    resolver = std::move(replacement);
}

// Shared by the lookup and its thread, which may outlive a cancelled lookup.
struct HostLookup::State {
    std::mutex mutex;
    QObject* receiver = nullptr;  // none once cancelled
    std::uintptr_t tag = 0;
    bool finished = false;
    bool found = false;
    in_addr address{};
};

HostLookup::~HostLookup() {
    Cancel();
}

bool HostLookup::Start(const QByteArray& host, QObject* receiver, std::uintptr_t tag) {
    Cancel();
    auto state = std::make_shared<State>();
    state->receiver = receiver;
    state->tag = tag;
    try {
        std::thread([state, host, resolve = CurrentResolver()] {
            in_addr address{};
            const bool found = resolve(host, &address);
            std::scoped_lock lock(state->mutex);
            state->finished = true;
            state->found = found;
            state->address = address;
            if (state->receiver)
                platform::PostEvent(
                    state->receiver, new CCommMessage(CCommManager::kHostLookupDone, state->tag,
                                                      found ? 0 : std::intptr_t(1) << 16));
        }).detach();
    } catch (const std::system_error&) {
        // Thread creation failed: m_state stays empty after the Cancel above, so Address returns
        // false.
        return false;
    }
    m_state = std::move(state);
    return true;
}

void HostLookup::Cancel() {
    if (!m_state)
        return;
    const std::shared_ptr<State> state = std::move(m_state);
    std::scoped_lock lock(state->mutex);
    state->receiver = nullptr;
}

bool HostLookup::Address(in_addr* address) const {
    if (!m_state)
        return false;
    std::scoped_lock lock(m_state->mutex);
    if (!m_state->finished || !m_state->found)
        return false;
    *address = m_state->address;
    return true;
}
