/*
 * Moves bytes between a non-blocking line and two locked buffers. The reader thread appends what
 * arrives, and consumers take it out in one piece. A send writes straight to the line while
 * nothing is queued and the writer is idle; any rest is queued for the writer thread, which drains
 * it in chunks. Threads start only after their stop flags and eventfds are cleared. They end when
 * the stop flag is set and the eventfd signalled, and StopThreads joins the writer before the
 * reader.
 */
#include "core/conn/streamtransport.h"

#include "core/utility/event.h"
#include "core/utility/reusablebuffer.h"
#include "util/codec.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace core::conn {

namespace {

// What the receive buffer keeps of its memory between two takes.
constexpr qsizetype kKeptReceiveBuffer = 1024 * 1024;

}  // namespace

StreamTransport::~StreamTransport() = default;

rc::Result StreamTransport::TakeReceived(QByteArray& data) {
    utility::ScopedLock lock(m_receiveLock);
    // After a swap the receive buffer holds the caller's old memory, which EmptyForReuse then
    // empties, keeping at most kKeptReceiveBuffer of it.
    if (data.isEmpty()) {
        // The buffers change places, each keeping its memory: the bytes are
        // not copied.
        data.swap(m_receiveBuffer);
    } else {
        data.append(m_receiveBuffer.constData(), m_receiveBuffer.size());
    }
    utility::EmptyForReuse(m_receiveBuffer, kKeptReceiveBuffer);
    return rc::kOk;
}

rc::Result StreamTransport::TakeReceived(QString& text) {
    QByteArray bytes;
    TakeReceived(bytes);
    // Appends to `text` rather than replacing it.
    text += util::FromLocal8Bit(bytes);
    return rc::kOk;
}

void StreamTransport::ClearReceiveBuffer() {
    utility::ScopedLock lock(m_receiveLock);
    m_receiveBuffer.clear();
}

qsizetype StreamTransport::ReceiveBufferLength() {
    utility::ScopedLock lock(m_receiveLock);
    return m_receiveBuffer.size();
}

rc::Result StreamTransport::Send(const QByteArray& data) {
    bool allWritten = false;
    {
        utility::ScopedLock lock(m_sendLock);
        if (m_sendBlocked)
            return rc::kError;
        // Nothing is kept for a line that is not there: it would go out
        // first on the next one.
        if (m_fd.load() < 0)
            return rc::kNotConnected;
        qsizetype written = 0;
        // Writing here only while the queue is empty and the writer holds nothing keeps the bytes
        // in order: a direct write must never overtake queued ones.
        if (m_sendBuffer.isEmpty() && !m_writing && m_fd.load() >= 0) {
            // Any failure, "would block" included, is left to the writer.
            while (written < data.size()) {
                const ssize_t n =
                    WriteLine(data.constData() + written, std::size_t(data.size() - written));
                // EINTR retries. A zero return or any other error stops the loop, and the
                // unwritten rest is queued.
                if (n > 0)
                    written += n;
                else if (!(n < 0 && errno == EINTR))
                    break;
            }
        }
        // An empty send counts as all written (0 == 0), so it posts the drained notice at once.
        allWritten = written == data.size();
        // Copied, never shared: the buffer changes hands between threads.
        if (!allWritten)
            m_sendBuffer.append(data.constData() + written, data.size() - written);
    }
    // Notices and events are raised after the send lock is released.
    if (allWritten) {
        PostNotify(notify::kDrained);
        SignalSendDoneEvent();
    } else {
        m_writerWake.Signal();
    }
    return rc::kOk;
}

rc::Result StreamTransport::Send(const QString& text) {
    return Send(util::ToLocal8Bit(text));
}

void StreamTransport::ClearSendBuffer() {
    utility::ScopedLock lock(m_sendLock);
    m_sendBuffer.clear();
}

int StreamTransport::DetachLine() {
    utility::ScopedLock lock(m_sendLock);
    return m_fd.exchange(-1);
}

void StreamTransport::SetSendBlocked(bool blocked) {
    utility::ScopedLock lock(m_sendLock);
    m_sendBlocked = blocked;
}

qsizetype StreamTransport::SendBufferLength() {
    utility::ScopedLock lock(m_sendLock);
    return m_sendBuffer.size();
}

rc::Result StreamTransport::ReadAll(QString&) {
    return rc::kConnectionTypeError;
}

rc::Result StreamTransport::WriteAll(const QString&) {
    return rc::kConnectionTypeError;
}

rc::Result StreamTransport::SaveText(const QString& path, const QString& text) {
    return WriteWholeFile(path, util::ToLocal8Bit(text));
}

void StreamTransport::AppendReceived(const QByteArray& data, bool notifyEmpty) {
    // An empty block is dropped unless `notifyEmpty` asks for the notice anyway.
    if (data.isEmpty() && !notifyEmpty)
        return;
    {
        utility::ScopedLock lock(m_receiveLock);
        m_receiveBuffer.append(data.constData(), data.size());
    }
    PostNotify(notify::kData);
    SignalReceiveEvent();
}

bool StreamTransport::ThreadsReady() const {
    return m_readerStop.IsValid() && m_writerStop.IsValid() && m_writerWake.IsValid();
}

bool StreamTransport::StartWithHandshake(utility::ThreadFunction& thread,
                                         void (StreamTransport::*loop)()) {
    // A thread still held would never answer the handshake.
    if (thread.IsRunning())
        return false;
    // The event lives on this frame; it is safe because Start() is followed by Wait(), so the
    // thread sets it before this method returns.
    utility::Event started;
    thread.Bind([this, &started, loop] {
        started.Set();
        (this->*loop)();
    });
    if (!thread.Start())
        return false;
    started.Wait();
    return true;
}

bool StreamTransport::StartThreads() {
    if (!ThreadsReady())
        return false;
    // A new line starts empty. What a command begun as the last line closed
    // handed over after its close would otherwise go out ahead of this
    // line's first command and take that command's reply.
    ClearSendBuffer();
    ClearReceiveBuffer();
    m_readerStop.Clear();
    m_stopReader = false;
    if (!StartWithHandshake(m_reader, &StreamTransport::ReaderLoop))
        return false;
    m_writerStop.Clear();
    m_writerWake.Clear();
    m_stopWriter = false;
    {
        utility::ScopedLock lock(m_sendLock);
        // Cleared under the send lock so a concurrent Send sees a consistent idle writer before
        // the new writer runs.
        m_writing = false;
    }
    return StartWithHandshake(m_writer, &StreamTransport::WriterLoop);
}

void StreamTransport::StopThreads() {
    m_stopWriter = true;
    m_writerStop.Signal();
    m_writer.Join();
    // Events are cleared only after the join, so no finished thread can signal them again before
    // the next start.
    m_writerWake.Clear();
    m_writerStop.Clear();

    m_stopReader = true;
    m_readerStop.Signal();
    m_reader.Join();
    m_readerStop.Clear();
}

StreamTransport::Wake StreamTransport::WaitForLine(short events, short& revents) {
    // No timeout: the wait ends only on a line event, the reader's stop eventfd, or a poll error.
    // The stop flag is checked around each poll, and a wake with no line events loops.
    pollfd fds[2] = {{m_fd.load(), events, 0}, {m_readerStop.fd(), POLLIN, 0}};
    for (;;) {
        if (ReaderStopping())
            return Wake::Stop;
        const int ready = ::poll(fds, 2, -1);
        if (ReaderStopping())
            return Wake::Stop;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Wake::Failed;
        revents = fds[0].revents;
        if (revents != 0)
            return Wake::Line;
    }
}

bool StreamTransport::WaitWritable() {
    pollfd fds[2] = {{m_fd.load(), POLLOUT, 0}, {m_writerStop.fd(), POLLIN, 0}};
    for (;;) {
        if (WriterStopping())
            return false;
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            if (!WriterStopping())
                OnWriteFailed(errno);
            return false;
        }
        // Any readiness, a hang-up included, returns true while not stopping; the next write then
        // reports the line's real state.
        return !WriterStopping();
    }
}

void StreamTransport::WriterLoop() {
    pollfd fds[2] = {{m_writerWake.fd(), POLLIN, 0}, {m_writerStop.fd(), POLLIN, 0}};
    while (!WriterStopping()) {
        QByteArray chunk;
        {
            utility::ScopedLock lock(m_sendLock);
            const qsizetype size = std::min<qsizetype>(m_sendBuffer.size(), kMaxWriteChunk);
            chunk = QByteArray(m_sendBuffer.constData(), size);
            m_sendBuffer.remove(0, size);
            m_writing = size > 0;
        }
        if (chunk.isEmpty()) {
            // Drained is posted each time the queue is found empty, including after a wake that
            // brought nothing new.
            PostNotify(notify::kDrained);
            SignalSendDoneEvent();
            const int ready = ::poll(fds, 2, -1);
            if (WriterStopping())
                return;
            if (ready < 0 && errno != EINTR) {
                OnWriteFailed(errno);
                return;
            }
            // The wake is cleared only after the poll. A Signal between the take and the poll
            // leaves the eventfd readable, so the writer does not sleep on queued bytes.
            m_writerWake.Clear();
            continue;
        }
        qsizetype written = 0;
        while (written < chunk.size()) {
            if (WriterStopping())
                return;
            const ssize_t n = WriteLine(chunk.constData() + written, chunk.size() - written);
            if (n > 0) {
                written += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!WaitWritable())
                    return;
            } else if (n < 0 && errno != EINTR) {
                if (!WriterStopping())
                    OnWriteFailed(errno);
                return;
            }
        }
        // The whole chunk is on the line, so direct sends are allowed again.
        utility::ScopedLock lock(m_sendLock);
        m_writing = false;
    }
}

}  // namespace core::conn
