#pragma once

// A real Telnet server for the transport tests: the system's telnetd
// (inetutils), started for each connection by a small acceptor on a loopback
// port, the way inetd starts it, with a program of the test's choosing run in
// place of the login.
//
//   testsupport::TelnetServer server;
//   if (!server.Available()) GTEST_SKIP();
//   ASSERT_TRUE(server.Listen(scriptPath));
//   ... connect to 127.0.0.1:server.port() ...

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace testsupport {

class TelnetServer {
public:
    static constexpr const char* kTelnetd = "/usr/sbin/telnetd";

    TelnetServer() = default;
    // Stops accepting and ends every server started.
    ~TelnetServer();
    TelnetServer(const TelnetServer&) = delete;
    TelnetServer& operator=(const TelnetServer&) = delete;

    // Whether the system's telnetd is installed.
    static bool Available();

    // Listens on 127.0.0.1 at a free port; each client gets its own telnetd
    // running `program` (an executable path without blanks) after the
    // negotiation.
    bool Listen(const QString& program);
    quint16 port() const { return m_port; }
    // Servers started so far.
    int connections() const { return m_connections.load(); }

private:
    void AcceptLoop();

    QString m_program;
    int m_listenFd = -1;
    int m_wakeFd = -1;  // an eventfd that ends the accept loop
    quint16 m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<pid_t> m_children;
    std::atomic<int> m_connections{0};
};

}  // namespace testsupport
