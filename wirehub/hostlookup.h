#pragma once

// Resolves a host name to an IPv4 address without blocking the caller. The
// end is posted to the receiver as CCommManager::kHostLookupDone with the
// caller's tag in wParam (lParam 0, or 1 in the high word on failure). Cancel (or destruction)
// drops a lookup still running: its result is thrown away and nothing more is posted.

#include <QByteArray>

#include <cstdint>
#include <memory>

#include <netinet/in.h>

class QObject;

class HostLookup {
public:
    HostLookup() = default;
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    bool Start(const QByteArray& host, QObject* receiver, std::uintptr_t tag);
    void Cancel();
    // Once the end was posted: the first address found; false when there is none.
    bool Address(in_addr* address) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
