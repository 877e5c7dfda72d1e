/*
 * Runs a loopback acceptor that spawns the system telnetd for each connection, with the socket as
 * its standard input, output and error. Listen binds the socket, reads back the port and starts
 * the accept thread. The destructor wakes that thread through the eventfd and joins it. It then
 * terminates and reaps every child recorded under the mutex.
 */
#include "tests/support/telnetserver.h"

#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

extern char** environ;

namespace testsupport {

TelnetServer::~TelnetServer() {
    // The thread is joinable only after a successful Listen; writing 1 makes the eventfd readable,
    // which ends AcceptLoop.
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    std::scoped_lock lock(m_mutex);
    for (pid_t child : m_children) {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
}

bool TelnetServer::Available() {
    return QFileInfo(QString::fromLatin1(kTelnetd)).isExecutable();
}

bool TelnetServer::Listen(const QString& program) {
    // A second Listen is refused while a socket is already open.
    if (m_listenFd >= 0 || !Available())
        return false;
    m_program = program;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC);
    if (m_listenFd < 0 || m_wakeFd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still zero from the value-initialisation, so bind lets the kernel pick a free
    // port, which getsockname reads back into address.
    socklen_t length = sizeof address;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 4) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { AcceptLoop(); });
    return true;
}

void TelnetServer::AcceptLoop() {
    for (;;) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The wake-up is checked before accepting, so it ends the loop even when a connection is
        // also waiting.
        if (fds[1].revents != 0)
            return;
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // As inetd does: the connection is the server's standard input,
        // output and error.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; fd < 3; ++fd)
            posix_spawn_file_actions_adddup2(&actions, client, fd);
        const QByteArray program = m_program.toLocal8Bit();
        // These are writable arrays because posix_spawn takes its arguments as char*.
        char telnetd[] = "telnetd";
        char noHostInfo[] = "-h";
        char exec[] = "-E";
        char* argv[] = {telnetd, noHostInfo, exec, const_cast<char*>(program.constData()), nullptr};
        pid_t child = -1;
        if (posix_spawn(&child, kTelnetd, &actions, nullptr, argv, environ) == 0) {
            // Only successful spawns are recorded for the destructor and counted in connections().
            std::scoped_lock lock(m_mutex);
            m_children.push_back(child);
            ++m_connections;
        }
        // The child has its own copies of the socket as descriptors 0 to 2, so the parent drops
        // its copy.
        posix_spawn_file_actions_destroy(&actions);
        ::close(client);
    }
}

}  // namespace testsupport
