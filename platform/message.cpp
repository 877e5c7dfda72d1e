#include "platform/message.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

WindowMessage::WindowMessage(std::uint32_t message, WPARAM wParam, LPARAM lParam,
                             std::shared_ptr<core::IFCommand> command)
    : QEvent(Type()),
      m_message(message),
      m_wParam(wParam),
      m_lParam(lParam),
      m_command(std::move(command)) {}

QEvent::Type WindowMessage::Type() {
    // A fixed number, not the next free one: a shared library that links
    // this code in (libWirehub) has a copy of its own, and the library and
    // its client must agree on the type. Reserving it keeps other
    // registrations off it; a second copy finds it reserved already.
    constexpr int kType = QEvent::User + 0x2024;
    static const QEvent::Type type = [] {
        QEvent::registerEventType(kType);
        return static_cast<QEvent::Type>(kType);
    }();
    return type;
}

bool PostMessage(QObject* receiver, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                 std::shared_ptr<core::IFCommand> command) {
    if (!receiver)
        return false;
    QCoreApplication::postEvent(receiver,
                                new WindowMessage(message, wParam, lParam, std::move(command)));
    return true;
}

LRESULT SendMessage(QObject* receiver, std::uint32_t message, WPARAM wParam, LPARAM lParam,
                    std::shared_ptr<core::IFCommand> command) {
    if (!receiver)
        return 0;
    Q_ASSERT(receiver->thread() == QThread::currentThread());
    WindowMessage msg(message, wParam, lParam, std::move(command));
    QCoreApplication::sendEvent(receiver, &msg);
    return msg.result();
}

void PumpMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
