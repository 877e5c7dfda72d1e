#include "wirehub/hostlookup.h"

#include "platform/message.h"
#include "wirehub/commmanager.h"

#include <mutex>

#include <netdb.h>
#include <signal.h>

struct HostLookup::State {
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::uintptr_t tag = 0;
    bool finished = false;
    bool found = false;
    in_addr address{};

    QByteArray host;
    addrinfo hints{};
    gaicb request{};
    sigevent event{};
    // Handed to the notification, which owns it; freed here only when the
    // request was cancelled before it ran (then no notification comes).
    std::shared_ptr<State>* holder = nullptr;

    static void Done(sigval value);
};

void HostLookup::State::Done(sigval value) {
    auto* holder = static_cast<std::shared_ptr<State>*>(value.sival_ptr);
    const std::shared_ptr<State> state = std::move(*holder);
    delete holder;

    bool found = false;
    in_addr address{};
    if (gai_error(&state->request) == 0) {
        for (addrinfo* info = state->request.ar_result; info; info = info->ai_next) {
            if (info->ai_family == AF_INET) {
                address = reinterpret_cast<sockaddr_in*>(info->ai_addr)->sin_addr;
                found = true;
                break;
            }
        }
        freeaddrinfo(state->request.ar_result);
    }
    std::scoped_lock lock(state->mutex);
    state->finished = true;
    state->found = found;
    state->address = address;
    if (state->receiver)
        platform::PostMessage(state->receiver, CCommManager::kHostLookupDone, state->tag,
                              found ? 0 : platform::LPARAM(1) << 16);
}

HostLookup::~HostLookup() {
    Cancel();
}

bool HostLookup::Start(const QByteArray& host, QObject* receiver, std::uintptr_t tag) {
    Cancel();
    auto state = std::make_shared<State>();
    state->receiver = receiver;
    state->tag = tag;
    state->host = host;
    state->hints.ai_family = AF_INET;
    state->hints.ai_socktype = SOCK_STREAM;
    state->request.ar_name = state->host.constData();
    state->request.ar_request = &state->hints;
    state->holder = new std::shared_ptr<State>(state);
    state->event.sigev_notify = SIGEV_THREAD;
    state->event.sigev_notify_function = &State::Done;
    state->event.sigev_value.sival_ptr = state->holder;
    gaicb* list[] = {&state->request};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, &state->event) != 0) {
        delete state->holder;
        return false;
    }
    m_state = std::move(state);
    return true;
}

void HostLookup::Cancel() {
    if (!m_state)
        return;
    const std::shared_ptr<State> state = std::move(m_state);
    {
        std::scoped_lock lock(state->mutex);
        state->receiver = nullptr;
        if (state->finished)
            return;
    }
    if (gai_cancel(&state->request) == EAI_CANCELED)
        delete state->holder;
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
