#pragma once

// The transport a connection talks through: a serial line, a TCP
// connection, or one data file. Stream transports fill a receive buffer from
// a reader thread and empty a send buffer on a writer thread; they tell the
// connection about it through posted notices and two events.

#include "util/resultcodes.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace core {
class IFConnectionInfo;
}

namespace core::utility {
class DummyWnd;
class Event;
}  // namespace core::utility

namespace core::conn {

// The wParam of a transport notice.
namespace notify {
constexpr std::uint32_t kOpened = 1;
constexpr std::uint32_t kClosed = 2;
constexpr std::uint32_t kData = 4;
constexpr std::uint32_t kDrained = 8;
constexpr std::uint32_t kError = 16;
}  // namespace notify

class IFIOBase {
public:
    IFIOBase() = default;
    IFIOBase(const IFIOBase&) = delete;
    IFIOBase& operator=(const IFIOBase&) = delete;
    virtual ~IFIOBase();

    // 0 at once when already open. A stream transport's failed open leaves
    // the reason in LastSystemError().
    virtual rc::Result Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Keeps the settings the next Open() uses.
    virtual rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info);

    // Where notices go: `message` posted to `window` with the notice as
    // wParam and the notice generation as lParam, for the notices in `mask`.
    // The window must outlive the transport's open state (its owner closes
    // the transport first).
    void SetNotify(utility::DummyWnd* window, std::uint32_t message, std::uint32_t mask);
    // Starts a new notice generation, before an open: notices posted by an
    // earlier open that are still queued carry an older one, so the
    // receiver can tell them from the new line's.
    std::uint32_t NextNotifyGeneration() { return ++m_notifyGeneration; }
    std::uint32_t NotifyGeneration() const { return m_notifyGeneration.load(); }
    // Set whenever data were appended to the receive buffer.
    void SetReceiveEvent(std::shared_ptr<utility::Event> event);
    // Called instead of setting the receive event when given: on the reader
    // thread, after data were appended, so that they are handled where they
    // were read.
    void SetReceiveHandler(std::function<void()> handler);
    // Set whenever the writer found the send buffer empty.
    void SetSendDoneEvent(std::shared_ptr<utility::Event> event);

    // Appends the received bytes to `data` and empties the receive buffer.
    virtual rc::Result TakeReceived(QByteArray& data) = 0;
    virtual rc::Result TakeReceived(QString& text) = 0;
    virtual void ClearReceiveBuffer() = 0;
    virtual qsizetype ReceiveBufferLength() = 0;

    // Queues bytes for the writer; rc::kError while sending is blocked.
    virtual rc::Result Send(const QByteArray& data) = 0;
    virtual rc::Result Send(const QString& text) = 0;
    virtual void ClearSendBuffer() = 0;
    virtual void SetSendBlocked(bool blocked) = 0;
    // Bytes not yet handed to the line.
    virtual qsizetype SendBufferLength() = 0;

    // Whole-file operations of the file transport.
    virtual rc::Result ReadAll(QString& text) = 0;
    virtual rc::Result WriteAll(const QString& text) = 0;
    // Writes `text` as the file at `path`, independent of the line.
    virtual rc::Result SaveText(const QString& path, const QString& text) = 0;

    rc::Result LastError() const { return m_lastError.load(); }
    // errno of the last failed open, connect or socket operation (ENOENT
    // for a port that does not exist or is no terminal, EBUSY or EACCES for
    // one in use); 0 when none was recorded.
    int LastSystemError() const { return m_lastSystemError.load(); }
    // "<path>: <reason>" of the last whole-file write that failed; empty
    // once a write succeeded.
    QString LastFileError() const;

protected:
    // Posts a notice when a window that still exists is set and the mask
    // has the notice. Never waits; safe from any thread.
    void PostNotify(std::uint32_t code);
    void SignalReceiveEvent();
    void SignalSendDoneEvent();

    void SetLastError(rc::Result result) { m_lastError = result; }
    void SetLastSystemError(int error) { m_lastSystemError = error; }
    std::shared_ptr<IFConnectionInfo> ConnectionInfo() const;

    // Writes the whole file or nothing: a temporary file in the same folder
    // renamed over the target. rc::kDatafileSaveFailed leaves the target as
    // it was and the reason in LastFileError().
    rc::Result WriteWholeFile(const QString& path, const QByteArray& bytes);

private:
    void SignalEvent(const std::shared_ptr<utility::Event>& member);

    mutable std::mutex m_settingsMutex;
    std::shared_ptr<IFConnectionInfo> m_info;
    utility::DummyWnd* m_notifyWindow = nullptr;
    std::uint32_t m_notifyMessage = 0;
    std::uint32_t m_notifyMask = 0;
    std::atomic<std::uint32_t> m_notifyGeneration{0};
    std::shared_ptr<utility::Event> m_receiveEvent;
    std::shared_ptr<const std::function<void()>> m_receiveHandler;
    std::shared_ptr<utility::Event> m_sendDoneEvent;
    std::atomic<rc::Result> m_lastError{rc::kOk};
    std::atomic<int> m_lastSystemError{0};
    QString m_lastFileError;  // guarded by m_settingsMutex
};

}  // namespace core::conn
