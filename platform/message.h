#pragma once

// Window messages between objects of the program. A "window" is any QObject;
// a message carries its id, two parameters and, where a command travels with
// it, a shared pointer to that command. The numeric ids are the contract
// between the sending and the receiving class.

#include <QEvent>

#include <cstdint>
#include <memory>

class QObject;

namespace core {
class IFCommand;
}

namespace platform {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

class WindowMessage : public QEvent {
public:
    WindowMessage(std::uint32_t message, WPARAM wParam, LPARAM lParam,
                  std::shared_ptr<core::IFCommand> command = {});

    // The event type every WindowMessage has, registered once per process.
    static QEvent::Type Type();

    std::uint32_t message() const { return m_message; }
    WPARAM wParam() const { return m_wParam; }
    LPARAM lParam() const { return m_lParam; }
    const std::shared_ptr<core::IFCommand>& command() const { return m_command; }

    // What the receiver answers to a sent message.
    LRESULT result() const { return m_result; }
    void setResult(LRESULT result) { m_result = result; }

private:
    std::uint32_t m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    std::shared_ptr<core::IFCommand> m_command;
    LRESULT m_result = 0;
};

// Queues an event to the receiver's thread, as QCoreApplication::postEvent;
// safe from any thread. Every event this program posts goes through it, so
// that a thread-checking build sees the hand-over (the event's construction
// before its delivery), which Qt makes under a lock the checker cannot see.
void PostEvent(QObject* receiver, QEvent* event);

// Queues the message to the receiver's thread; safe from any thread. Returns
// false when there is no receiver.
bool PostMessage(QObject* receiver, std::uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0,
                 std::shared_ptr<core::IFCommand> command = {});

// Delivers the message at once and returns the receiver's answer. Only to be
// called on the receiver's own thread.
LRESULT SendMessage(QObject* receiver, std::uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0,
                    std::shared_ptr<core::IFCommand> command = {});

// Dispatches the calling thread's pending events once. Waits on the user
// interface thread call this so that windows stay responsive; without an
// application object it does nothing.
void PumpMessages();

// How deeply the user-interface thread is nested in message dispatch: the
// message loops under way (each modal box, dialog or menu runs one) and the
// PumpMessages calls under way. A call chain that started from the main
// loop is still on the stack while this is above MainLoopNesting().
int MessageNesting();
// The nesting at which the program's own message loop dispatches: main()
// sets 1 before it enters QApplication::exec(); 0 (the default) where a test
// dispatches by hand.
void SetMainLoopNesting(int nesting);
int MainLoopNesting();

}  // namespace platform
