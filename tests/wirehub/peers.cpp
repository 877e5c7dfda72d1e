/*
 * Peers for the transport tests. A pseudo-terminal pair's master end stands on the device side of
 * the slave path. A loopback TCP server accepts one client. Both use non-blocking descriptors.
 * Their WaitReceived polls through WaitUntil and drains whatever is readable into received on each
 * pass, so Qt events keep flowing during the wait. UnusedPort binds a loopback port chosen by the
 * kernel, reads its number and closes it, leaving no listener on that port.
 */
#include "peers.h"

#include "commclient.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wirehubtest {

namespace {

// Reads until read returns zero or fails, which on a non-blocking descriptor includes EAGAIN once
// nothing is left.
void AppendAvailable(int fd, QByteArray& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return;
        into.append(buffer, count);
    }
}

// Loops over short writes and retries on EAGAIN or EINTR. Any other error stops with the rest
// unwritten.
void WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return;
        if (count > 0)
            done += count;
    }
}

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int ListenOnLoopback(std::uint16_t* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose the port, and getsockname reads the chosen one back.
    sockaddr_in address = Loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return fd;
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

PtyPair::PtyPair() {
    // The master is non-blocking so that AppendAvailable returns when nothing is there. If grantpt
    // or unlockpt fails, the master is closed and left at -1 with no slave path.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0)
        return;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_slavePath = QFile::decodeName(::ptsname(m_master));
}

PtyPair::~PtyPair() {
    CloseMaster();
}

// Setting -1 makes a second call, such as the one from the destructor, do nothing.
void PtyPair::CloseMaster() {
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void PtyPair::Write(const QByteArray& bytes) {
    WriteAll(m_master, bytes);
}

bool PtyPair::WaitReceived(int size) {
    return WaitUntil([&] {
        AppendAvailable(m_master, received);
        return received.size() >= size;
    });
}

LoopbackServer::LoopbackServer() {
    m_listener = ListenOnLoopback(&m_port);
    ::listen(m_listener, 4);
}

LoopbackServer::~LoopbackServer() {
    CloseClient();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool LoopbackServer::Accept() {
    return WaitUntil([&] {
        // Retried on each pass until a client connects or the wait times out.
        m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        return m_client >= 0;
    });
}

void LoopbackServer::Send(const QByteArray& bytes) {
    WriteAll(m_client, bytes);
}

bool LoopbackServer::WaitReceived(int size) {
    return WaitUntil([&] {
        AppendAvailable(m_client, received);
        return received.size() >= size;
    });
}

// Setting -1 makes the call from the destructor do nothing after an explicit close.
void LoopbackServer::CloseClient() {
    if (m_client >= 0)
        ::close(m_client);
    m_client = -1;
}

std::uint16_t UnusedPort() {
    std::uint16_t port = 0;
    const int fd = ListenOnLoopback(&port);
    ::close(fd);
    return port;
}

}  // namespace wirehubtest
