#include "platform/message.h"

#include <QCoreApplication>
#include <QThread>

#if defined(__SANITIZE_THREAD__)
#define ARMDECK_THREAD_CHECK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ARMDECK_THREAD_CHECK 1
#endif
#endif

#ifdef ARMDECK_THREAD_CHECK
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);

namespace {

// Qt is not instrumented: the posting thread's construction of an event and
// the receiving thread's reads of it are ordered by Qt's posted-event lock,
// which the checker cannot see. PostEvent releases the event's address; every
// delivery, on the receiver's thread, acquires it first.
bool AcquireDeliveredEvent(void** data) {
    __tsan_acquire(data[1]);  // receiver, event, result
    return false;             // delivered as usual
}

void WatchDeliveries() {
    QInternal::registerCallback(QInternal::EventNotifyCallback, AcquireDeliveredEvent);
}

}  // namespace

// On the thread that makes the application object, before any delivery.
Q_COREAPP_STARTUP_FUNCTION(WatchDeliveries)
#endif

namespace platform {

void PostEvent(QObject* receiver, QEvent* event) {
#ifdef ARMDECK_THREAD_CHECK
    __tsan_release(event);
#endif
    QCoreApplication::postEvent(receiver, event);
}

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
    PostEvent(receiver, new WindowMessage(message, wParam, lParam, std::move(command)));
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

namespace {

// The pumps under way on this thread.
thread_local int t_pumps = 0;
// Set and read on the user-interface thread.
int g_mainLoopNesting = 0;

}  // namespace

void PumpMessages() {
    if (!QCoreApplication::instance())
        return;
    ++t_pumps;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --t_pumps;
}

int MessageNesting() {
    return QThread::currentThread()->loopLevel() + t_pumps;
}

void SetMainLoopNesting(int nesting) {
    g_mainLoopNesting = nesting;
}

int MainLoopNesting() {
    return g_mainLoopNesting;
}

}  // namespace platform
