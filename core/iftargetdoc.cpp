#include "core/iftargetdoc.h"

#include "core/conn/ifconnection.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/targetregistry.h"
#include "platform/message.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace core {

IFTargetDoc::IFTargetDoc(int controllerType) : m_controllerType(controllerType) {}

IFTargetDoc::~IFTargetDoc() {
    UnregisterTargetDoc(this);
}

std::shared_ptr<const IFConnectionInfo> IFTargetDoc::ConnectionInfo() const {
    std::scoped_lock lock(m_infoMutex);
    return m_connectionInfo;
}

void IFTargetDoc::ReplaceConnectionInfo(std::shared_ptr<IFConnectionInfo> info) {
    std::scoped_lock lock(m_infoMutex);
    m_connectionInfo = std::move(info);
}

int IFTargetDoc::ConnectionKind() const {
    auto info = ConnectionInfo();
    return info ? info->Kind() : 0;
}

std::shared_ptr<IFConnectionInfo> IFTargetDoc::GetConnectionInfo() const {
    auto info = ConnectionInfo();
    return info ? info->Clone() : nullptr;
}

void IFTargetDoc::CancelCommand() {
    // The running reply is marked cancelled before the code goes out: the
    // controller's answer to it may end that reply at once, and the end of
    // a cancelled read must never pass for the whole data.
    if (m_connection)
        m_connection->CancelReply();
    ExecuteCommand(CreateCommand(spcode::kCancel));
}

int IFTargetDoc::LastConnectError() const {
    return m_connection ? m_connection->LastSystemError() : 0;
}

QString IFTargetDoc::LastFileError() const {
    return m_connection ? m_connection->LastFileError() : QString();
}

void IFTargetDoc::SetNotify(QObject* window, std::uint32_t message) {
    std::scoped_lock lock(m_notifyMutex);
    m_notifyWindow = window;
    m_notifyMessage = message;
}

void IFTargetDoc::CountTimeout(const std::shared_ptr<IFCommand>& command) {
    switch (command->result) {
        case rc::kTimeout:
            break;
        case rc::kCommandBusy:
        case rc::kNotConnected:
            return;
        default:
            m_timeoutCount.store(0);
            return;
    }
    if (m_timeoutCount.fetch_add(1) + 1 < kTimeoutLimit)
        return;
    m_suspended.store(true);
    m_timeoutCount.store(0);

    QPointer<QObject> window;
    std::uint32_t message = 0;
    {
        std::scoped_lock lock(m_notifyMutex);
        window = m_notifyWindow;
        message = m_notifyMessage;
    }
    if (message == 0 || !QCoreApplication::instance())
        return;
    // This may run on the cyclic monitor thread: the window is resolved only
    // on the application's thread, where windows live.
    const auto address = reinterpret_cast<platform::WPARAM>(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window, message, address] {
            if (window)
                platform::PostMessage(window.data(), message, address, rc::kDisconnected);
        },
        Qt::QueuedConnection);
}

}  // namespace core
