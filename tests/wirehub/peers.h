#pragma once

// The other end of a channel, driven by the test: a pseudo-terminal whose
// slave the manager opens as its serial port, and a loopback TCP server.
// Every wait dispatches events, so the manager keeps working meanwhile.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace wirehubtest {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool valid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    void Write(const QByteArray& bytes);
    void CloseMaster();
    // Everything the manager wrote so far, once at least `size` bytes came.
    bool WaitReceived(int size);
    QByteArray received;

private:
    int m_master = -1;
    QString m_slavePath;
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_port; }
    bool Accept();
    void Send(const QByteArray& bytes);
    bool WaitReceived(int size);
    void CloseClient();
    QByteArray received;

private:
    int m_listener = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
};

// A loopback port that nobody listens on.
std::uint16_t UnusedPort();

}  // namespace wirehubtest
