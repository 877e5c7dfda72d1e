#pragma once

// What a manager shares with its transport and the transport's threads: the
// settings record, the manager's two buffer locks, and the condition the
// write thread waits on until the out-buffer holds text.

#include "wirehub/commmanager.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class QObject;

struct CommLink {
    commsettag* set = nullptr;
    QObject* window = nullptr;  // the manager; notices are posted to it
    std::mutex outBufMutex;
    std::mutex inBufMutex;
    std::condition_variable outBufChanged;  // with outBufMutex

    // Posts kCommNotify with the event code (and an error number in the high
    // word) to the manager. Safe from any thread while the manager lives.
    void Notify(std::int32_t code, int error = 0, std::uintptr_t wParam = 0) const;
};
