#pragma once

// Resolves a host name to an IPv4 address without blocking the caller: the
// resolver runs on a thread of the lookup's own. The end is posted to the
// receiver as CCommManager::kHostLookupDone with the caller's tag in wParam
// (lParam 0, or 1 in the high word on failure). Cancel (or destruction)
// drops a lookup still running: its result is thrown away and nothing more
// is posted.

#include "wirehub/commmanager.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>

#include <netinet/in.h>

class QObject;

// Resolves a name, blocking: true with its first IPv4 address.
using HostResolver = std::function<bool(const QByteArray& host, in_addr* address)>;

// Puts in the resolver later lookups use; an empty one puts the system's
// back. A test's seam: it may hold a lookup pending as long as it needs.
WIREHUB_EXPORT void SetHostResolver(HostResolver resolver);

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
