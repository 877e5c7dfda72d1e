/*
 * Records what the communication manager tells a client window. The constructor attaches the
 * client as the manager's window and captures its message boxes. event stores each notify message
 * together with the comm set read at that moment, and the query methods count or join those
 * notices. WaitUntil pumps the Qt event queue while it polls, so posted manager messages reach
 * event during a wait.
 */
#include "commclient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace wirehubtest {

CommClient::CommClient(CCommManager& manager) : m_manager(manager) {
    manager.AttatchWnd(this);
    manager.SetMessageBoxHandler([this](const QString& text, const QString& caption) {
        boxes.push_back({text, caption});
    });
}

bool CommClient::event(QEvent* e) {
    // Other events go to QObject. Every manager message is consumed by returning true, but only
    // kCommNotify is recorded.
    if (e->type() != CCommMessage::kType)
        return QObject::event(e);
    const auto* message = static_cast<CCommMessage*>(e);
    if (message->message() == CCommManager::kCommNotify) {
        commsettag set;
        // Read while handling the notice, so lastRead and lastSent are the texts current at that
        // moment.
        m_manager.GetCommSet(&set);
        notices.push_back({message->code(), message->error(), set.lastRead, set.lastSent,
                           set.mayWrite, Clock::now()});
    }
    return true;
}

int CommClient::Count(int code) const {
    int count = 0;
    for (const Notice& notice : notices)
        count += notice.code == code;
    return count;
}

bool CommClient::WaitFor(int code, int count) {
    return WaitUntil([&] { return Count(code) >= count; });
}

QByteArray CommClient::Received() const {
    QByteArray text;
    for (const Notice& notice : notices) {
        if (notice.code == CCommManager::kNotifyRead)
            text += notice.lastRead;
    }
    return text;
}

std::vector<QByteArray> CommClient::Writes() const {
    std::vector<QByteArray> writes;
    for (const Notice& notice : notices) {
        // Writes that sent nothing are skipped.
        if (notice.code == CCommManager::kNotifyWrite && !notice.lastSent.isEmpty())
            writes.push_back(notice.lastSent);
    }
    return writes;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace wirehubtest
