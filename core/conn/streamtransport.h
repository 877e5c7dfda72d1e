#pragma once

// What the serial and Ethernet transports share: the receive and send
// buffers with a lock each, the reader and writer threads with their start
// handshake and stop protocol, and the writer loop. The line's descriptor is
// non-blocking; the threads wait in poll() on it and on eventfds that wake
// the writer or stop a thread.

#include "core/conn/ifiobase.h"
#include "core/utility/eventfd.h"
#include "core/utility/ifthread.h"
#include "core/utility/lockobject.h"

#include <sys/types.h>

#include <atomic>

namespace core::conn {

class StreamTransport : public IFIOBase {
public:
    ~StreamTransport() override;

    rc::Result TakeReceived(QByteArray& data) override;
    rc::Result TakeReceived(QString& text) override;
    void ClearReceiveBuffer() override;
    qsizetype ReceiveBufferLength() override;

    // Bytes sent while nothing is queued and the writer is idle go to the
    // line from the sending thread, without waking the writer; whatever the
    // line does not take at once is queued for it.
    rc::Result Send(const QByteArray& data) override;
    rc::Result Send(const QString& text) override;
    void ClearSendBuffer() override;
    void SetSendBlocked(bool blocked) override;
    qsizetype SendBufferLength() override;

    rc::Result ReadAll(QString& text) override;
    rc::Result WriteAll(const QString& text) override;
    rc::Result SaveText(const QString& path, const QString& text) override;

protected:
    StreamTransport() = default;

    // Starts the reader, then the writer, each returning only once its
    // thread runs. False when a thread could not be started.
    bool StartThreads();
    // Stops and joins the writer, then the reader. Nothing when idle.
    void StopThreads();
    bool ThreadsReady() const;

    // The reader's loop; it checks ReaderStopping() after every wake-up.
    virtual void ReaderLoop() = 0;
    // Hands bytes to the line: as write(2), -1 with errno on failure.
    virtual ssize_t WriteLine(const char* data, std::size_t size) = 0;
    // A write failed with `error` (other than "would block").
    virtual void OnWriteFailed(int error) = 0;

    // Appends to the receive buffer, then posts the data notice and sets the
    // receive event (also for an empty block when `notifyEmpty`).
    void AppendReceived(const QByteArray& data, bool notifyEmpty = false);
    void WakeWriter() { m_writerWake.Signal(); }

    enum class Wake { Stop, Line, Failed };
    // The reader's wait: until the line reports one of `events` (or hangs
    // up, or fails: see `revents`), the reader is stopped, or poll() fails.
    Wake WaitForLine(short events, short& revents);

    // Takes the line away from the senders, for the derived close to close:
    // a write under way ends first, and every send after finds no line (a
    // descriptor closed under a send could be reused by then, and the bytes
    // would go to whatever file got its number). Returns the descriptor, -1
    // when there was none.
    int DetachLine();

    bool ReaderStopping() const { return m_stopReader.load(); }
    bool WriterStopping() const { return m_stopWriter.load(); }

    // The open line, -1 while closed. Set by the derived open and close,
    // read by the threads while they run.
    std::atomic<int> m_fd{-1};

    // The most a reader or writer moves in one call.
    static constexpr std::size_t kMaxWriteChunk = 19200;

private:
    void WriterLoop();
    // Waits until the line takes more bytes; false when stopping or failed.
    bool WaitWritable();
    bool StartWithHandshake(utility::ThreadFunction& thread, void (StreamTransport::*loop)());

    utility::LockObject m_receiveLock;
    utility::LockObject m_sendLock;
    QByteArray m_receiveBuffer;
    QByteArray m_sendBuffer;
    bool m_sendBlocked = false;
    // The writer holds bytes taken from the send buffer that are not on the
    // line yet; while it does, nothing else may write.
    bool m_writing = false;

    utility::ThreadFunction m_reader;
    utility::ThreadFunction m_writer;
    std::atomic<bool> m_stopReader{false};
    std::atomic<bool> m_stopWriter{false};
    utility::EventFd m_readerStop;
    utility::EventFd m_writerStop;
    utility::EventFd m_writerWake;
};

}  // namespace core::conn
