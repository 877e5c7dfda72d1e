#pragma once

#include "gui/common/messageids.h"
#include "platform/message.h"

#include <QObject>
#include <QPointer>

namespace gui::common::dlg {

// Pauses the cyclic monitoring of every controller with an open window for
// its lifetime, through the project window (none: nothing is paused).
class CyclicPause {
public:
    explicit CyclicPause(QObject* projectWindow) : m_window(projectWindow) { Send(1); }
    ~CyclicPause() { Send(0); }
    CyclicPause(const CyclicPause&) = delete;
    CyclicPause& operator=(const CyclicPause&) = delete;

private:
    void Send(platform::LPARAM pause) {
        if (m_window)
            platform::SendMessage(m_window, msg::kPauseCyclic, 0, pause);
    }

    QPointer<QObject> m_window;
};

}  // namespace gui::common::dlg
