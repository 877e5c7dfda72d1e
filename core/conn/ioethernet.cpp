/*
 * Connects a non-blocking IPv4 TCP socket to the address and port of the settings and moves bytes
 * through the shared stream threads. Open() checks the settings, starts the connect and then the
 * threads. The reader thread waits for the socket to become writable until CompleteConnect() sees
 * the connect finish, then reads blocks, lets the Telnet table answer option requests and appends
 * the data to the receive buffer. Close() stops the threads before the descriptor is shut down and
 * closed.
 */
#include "core/conn/ioethernet.h"

#include "core/conn/ifconnectioninfo.h"
#include "util/codec.h"
#include "util/numbers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace core::conn {

namespace {

// As much as a bulk reply usually has waiting: fewer wake-ups of the
// connection's receiver per reply.
constexpr qsizetype kReceiveBlock = 64 * 1024;
constexpr int kMaxPort = 65535;

void SetOption(int fd, int level, int option) {
    const int on = 1;
    ::setsockopt(fd, level, option, &on, sizeof on);
}

}  // namespace

IOEthernet::~IOEthernet() {
    Close();
}

rc::Result IOEthernet::Open() {
    // The descriptor decides, not m_connected, so a call while a connect is still pending also
    // returns 0 without starting another.
    if (m_fd.load() >= 0)
        return rc::kOk;
    m_connected = false;
    m_telnet.Reset();
    if (!ThreadsReady()) {
        SetLastSystemError(EMFILE);
        return rc::kOpenFailed;
    }

    const auto info = ConnectionInfo();
    const QByteArray address =
        util::ToLocal8Bit(info ? info->Get(conninfo::kEthAddress) : QString());
    const auto port =
        util::ParseLong(QStringView(info ? info->Get(conninfo::kEthPort) : QString()));
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = ::inet_addr(address.constData());
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    if (peer.sin_addr.s_addr == INADDR_NONE || port < 0 || port > kMaxPort) {
        SetLastSystemError(EINVAL);
        return rc::kOpenFailed;
    }

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        SetLastSystemError(errno);
        return rc::kOpenFailed;
    }
    // Urgent data arrive in the ordinary stream, and small writes such as Telnet replies go out
    // without waiting to be coalesced.
    SetOption(fd, SOL_SOCKET, SO_OOBINLINE);
    SetOption(fd, IPPROTO_TCP, TCP_NODELAY);
    // The threads start after the connect has begun: an unconnected socket
    // polls as hung up.
    const bool connectedAtOnce =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    if (connectedAtOnce) {
        m_connected = true;
    } else if (errno != EINPROGRESS) {
        SetLastSystemError(errno);
        utility::SafeCloseHandle(fd);
        return rc::kOpenFailed;
    }
    SetLastSystemError(0);
    // The descriptor and m_readerDone are set before the threads start, since the reader uses both
    // from its first pass.
    m_fd = fd;
    m_readerDone = false;
    if (!StartThreads()) {
        Close();
        SetLastSystemError(EAGAIN);
        return rc::kOpenFailed;
    }
    // A pending connect posts its opened notice from CompleteConnect() instead.
    if (connectedAtOnce)
        PostNotify(notify::kOpened);
    return rc::kOk;
}

void IOEthernet::Close() {
    StopThreads();
    // Nothing of this line, unsent or unread, carries over to the next.
    ClearSendBuffer();
    ClearReceiveBuffer();
    int fd = DetachLine();
    if (fd >= 0) {
        ::shutdown(fd, SHUT_WR);
        ::shutdown(fd, SHUT_RD);
        utility::SafeCloseHandle(fd);
    }
    m_connected = false;
}

bool IOEthernet::CompleteConnect(short events) {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_fd.load(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    // A wake by hang-up or error alone, with no error recorded, still counts as a refused connect,
    // reported as ECONNRESET.
    if (error == 0 && !(events & POLLOUT))
        error = ECONNRESET;
    if (error != 0) {
        SetLastSystemError(error);
        PostNotify(notify::kError);
        // ReaderLoop returns on false, so reading ends for this line.
        return false;
    }
    m_connected = true;
    PostNotify(notify::kOpened);
    // Bytes queued while connecting can go now.
    WakeWriter();
    return true;
}

void IOEthernet::ReceiveBlock() {
    // The previous read's truncate shrank the buffer, so it grows back to 64 KiB before each recv.
    m_block.resize(kReceiveBlock);
    const ssize_t n = ::recv(m_fd.load(), m_block.data(), std::size_t(m_block.size()), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    // A zero return, an orderly close by the peer, records no system error; only a failed recv
    // does.
    if (n <= 0) {
        // The peer closed, or the connection broke.
        if (n < 0)
            SetLastSystemError(errno);
        PostNotify(notify::kClosed);
        m_readerDone = true;
        return;
    }
    m_block.truncate(n);
    const QByteArray replies = m_telnet.TelnetNegotiate(m_block);
    if (!replies.isEmpty())
        Send(replies);
    AppendReceived(m_block, true);
    // The connection's receiver, just woken, gets the processor before this
    // thread goes back to its poll.
    std::this_thread::yield();
}

void IOEthernet::ReaderLoop() {
    while (!m_readerDone) {
        short events = 0;
        // POLLOUT is asked for only while connecting; once connected, a writable socket would
        // report it on every wake.
        const Wake wake = WaitForLine(POLLIN | (m_connected ? 0 : POLLOUT), events);
        if (wake == Wake::Stop)
            return;
        if (wake == Wake::Failed) {
            PostNotify(notify::kError);
            return;
        }
        if (!m_connected) {
            if (!(events & (POLLOUT | POLLERR | POLLHUP)))
                continue;
            if (!CompleteConnect(events))
                return;
        }
        if (events & (POLLIN | POLLHUP | POLLERR))
            ReceiveBlock();
    }
}

ssize_t IOEthernet::WriteLine(const char* data, std::size_t size) {
    // MSG_NOSIGNAL makes a send on a broken connection fail with EPIPE instead of raising SIGPIPE,
    // which ends the process by default.
    return ::send(m_fd.load(), data, size, MSG_NOSIGNAL);
}

// A broken connection is reported by the reader, which sees it too.
void IOEthernet::OnWriteFailed(int error) {
    SetLastSystemError(error);
}

}  // namespace core::conn
