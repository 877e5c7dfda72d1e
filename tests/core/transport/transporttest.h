#pragma once

#include "core/conn/ifiobase.h"
#include "core/utility/dummywnd.h"
#include "platform/message.h"
#include "tests/support/waituntil.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace transporttest {

constexpr std::uint32_t kNotifyMessage = 0xB001;

// A notification window that records the notices it receives.
class NoticeRecorder : public core::utility::DummyWnd {
public:
    NoticeRecorder() { CreateIfNeeded(); }

    std::vector<std::uintptr_t> notices;

    bool Saw(std::uintptr_t code) const {
        return std::find(notices.begin(), notices.end(), code) != notices.end();
    }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() != kNotifyMessage)
            return false;
        notices.push_back(message.wParam());
        return true;
    }
};

// Takes received bytes until they end with `ending` (or the wait runs out).
inline QByteArray TakeUntil(core::conn::IFIOBase& transport, const QByteArray& ending) {
    QByteArray data;
    testsupport::WaitUntil([&] {
        transport.TakeReceived(data);
        return data.endsWith(ending);
    });
    return data;
}

}  // namespace transporttest
