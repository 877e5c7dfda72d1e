/*
 * Holds what every transport shares: the settings, where notices go, the receive and send-done
 * events, the receive handler and the last file error. One mutex guards them all because reader
 * and writer threads read them while the owner changes them. Signalling copies the event or
 * handler under the lock and fires it only after releasing it, so a handler or event waiter may
 * call these setters without deadlocking on the non-recursive mutex.
 */
#include "core/conn/ifiobase.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/utility/dummywnd.h"
#include "core/utility/event.h"
#include "platform/message.h"
#include "util/wholefile.h"

#include <QDir>

namespace core::conn {

IFIOBase::~IFIOBase() = default;

rc::Result IFIOBase::SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) {
    std::scoped_lock lock(m_settingsMutex);
    m_info = std::move(info);
    return rc::kOk;
}

std::shared_ptr<IFConnectionInfo> IFIOBase::ConnectionInfo() const {
    std::scoped_lock lock(m_settingsMutex);
    return m_info;
}

void IFIOBase::SetNotify(utility::DummyWnd* window, std::uint32_t message, std::uint32_t mask) {
    std::scoped_lock lock(m_settingsMutex);
    m_notifyWindow = window;
    m_notifyMessage = message;
    m_notifyMask = mask;
}

void IFIOBase::SetReceiveEvent(std::shared_ptr<utility::Event> event) {
    std::scoped_lock lock(m_settingsMutex);
    m_receiveEvent = std::move(event);
}

void IFIOBase::SetReceiveHandler(std::function<void()> handler) {
    std::scoped_lock lock(m_settingsMutex);
    // An empty function clears the handler, so SignalReceiveEvent falls back to setting the
    // receive event.
    m_receiveHandler =
        handler ? std::make_shared<const std::function<void()>>(std::move(handler)) : nullptr;
}

void IFIOBase::SetSendDoneEvent(std::shared_ptr<utility::Event> event) {
    std::scoped_lock lock(m_settingsMutex);
    m_sendDoneEvent = std::move(event);
}

void IFIOBase::PostNotify(std::uint32_t code) {
    std::scoped_lock lock(m_settingsMutex);
    // With mask 20 (kData plus kError), code 4 is posted and code 1 dropped; a message of 0 turns
    // all notices off.
    if (!m_notifyWindow || m_notifyMessage == 0 || !(m_notifyMask & code) ||
        !m_notifyWindow->HasWindow())
        return;
    platform::PostMessage(m_notifyWindow, m_notifyMessage, code, m_notifyGeneration.load());
}

void IFIOBase::SignalReceiveEvent() {
    std::shared_ptr<const std::function<void()>> handler;
    {
        std::scoped_lock lock(m_settingsMutex);
        // The shared copy keeps the function alive even if SetReceiveHandler replaces it while it
        // runs.
        handler = m_receiveHandler;
    }
    if (handler)
        (*handler)();
    else
        SignalEvent(m_receiveEvent);
}

void IFIOBase::SignalSendDoneEvent() {
    SignalEvent(m_sendDoneEvent);
}

void IFIOBase::SignalEvent(const std::shared_ptr<utility::Event>& member) {
    std::shared_ptr<utility::Event> event;
    {
        std::scoped_lock lock(m_settingsMutex);
        event = member;
    }
    if (event)
        event->Set();
}

QString IFIOBase::LastFileError() const {
    std::scoped_lock lock(m_settingsMutex);
    return m_lastFileError;
}

rc::Result IFIOBase::WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // The file is written outside the lock so a slow disk never holds up notices; the lock covers
    // only the update of the error text.
    QString reason;
    const bool written = util::WriteWholeFile(path, bytes, &reason);
    std::scoped_lock lock(m_settingsMutex);
    m_lastFileError =
        written ? QString() : QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return written ? rc::kOk : rc::kDatafileSaveFailed;
}

}  // namespace core::conn
