/*
 * A flag records whether the object has its window: CreateIfNeeded sets it, DestroyWindow clears
 * it and purges the queued window messages, and event() passes window messages to OnWindowMessage
 * only while the flag is set.
 */
#include "core/utility/dummywnd.h"

#include "platform/message.h"

#include <QCoreApplication>

namespace core::utility {

DummyWnd::~DummyWnd() {
    DestroyWindow();
}

bool DummyWnd::CreateIfNeeded() {
    m_hasWindow = true;
    return true;
}

void DummyWnd::DestroyWindow() {
    // Only the call that actually clears the flag purges the queue, so repeated calls, the
    // destructor's included, do nothing.
    if (!m_hasWindow.exchange(false))
        return;
    QCoreApplication::removePostedEvents(this, platform::WindowMessage::Type());
}

bool DummyWnd::event(QEvent* event) {
    if (event->type() != platform::WindowMessage::Type())
        return QObject::event(event);
    if (!m_hasWindow)
        return true;
    // The handler's result is ignored, so a window message is consumed whether it was handled or
    // not.
    OnWindowMessage(static_cast<platform::WindowMessage&>(*event));
    return true;
}

bool DummyWnd::OnWindowMessage(platform::WindowMessage&) {
    return false;
}

}  // namespace core::utility
