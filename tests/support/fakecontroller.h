#pragma once

// A fake controller: the controller's side of the protocol, scripted per
// test, over loopback TCP (with the Telnet offer and the greeting) or over a
// pseudo-terminal pair. It answers each command line it receives from its
// script and records every byte, so a test asserts exactly what the program
// sent.
//
//   testsupport::FakeController fake;
//   fake.ListenTcp();
//   fake.Expect("?VER", "V1.00\rOK\r");
//   fake.Expect({.expect = "MOVE P,P1", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
//   ... connect the program to 127.0.0.1:fake.port() and run commands ...
//   EXPECT_EQ(fake.lines(), (QList<QByteArray>{"?VER", "MOVE P,P1"}));

#include "tests/support/ptypair.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace testsupport {

class FakeController {
public:
    struct Step {
        // A command line without its CR LF, or a special code (one control
        // byte: 0x03, 0x16 or 0x18).
        QByteArray expect{};
        // Sent when the line arrives, after `delayMs`.
        QByteArray reply{};
        int delayMs = 0;
        // Sent `laterMs` after the reply, such as a motion's "END\r".
        QByteArray later{};
        int laterMs = 0;
        // Answers every time the line arrives instead of once.
        bool repeat = false;
    };

    static constexpr const char* kGreeting = "Welcome to TVL500\r";
    // IAC WILL SUPPRESS-GO-AHEAD, IAC DO SUPPRESS-GO-AHEAD.
    static const QByteArray& DefaultTelnetOffer();

    FakeController();
    ~FakeController();
    FakeController(const FakeController&) = delete;
    FakeController& operator=(const FakeController&) = delete;

    // Listens on 127.0.0.1 at a free port. Each client that connects gets
    // the Telnet offer and then the greeting; a new client replaces the old.
    bool ListenTcp();
    quint16 port() const { return m_port; }
    // Sits on the master end of a new pseudo-terminal pair.
    bool OpenPty();
    QString devicePath() const;
    // The pair's own descriptor of the device (to read the line settings).
    int ptySlaveFd() const;

    // Both may be set before ListenTcp(); empty sends nothing.
    void SetTelnetOffer(const QByteArray& offer);
    void SetGreeting(const QByteArray& greeting);

    // Script steps. A received line takes the first unused step that expects
    // it, one that answers once before one that repeats (of those the last
    // scripted holds); a line without a step gets `fallback` (nothing unless
    // set).
    void Expect(const Step& step);
    void Expect(const QByteArray& line, const QByteArray& reply);
    void SetFallbackReply(const QByteArray& reply);
    // The repeating steps of `line` answer no more: the steps added after
    // them take over (a polled state that changes).
    void EndRepeat(const QByteArray& line);
    // The steps of `line` not used yet, once or repeating, answer no more.
    void DropUnused(const QByteArray& line);
    // The script starts afresh: every step, repeating ones too, is dropped.
    void ForgetSteps();
    // Runs `script` (such as ForgetSteps() and the steps that follow) while
    // the lines arriving meanwhile wait, so that none meets a script half
    // made. `script` may change the script only (no Send or Disconnect).
    void Rescript(const std::function<void(FakeController&)>& script);

    // Sends bytes now, unasked.
    void Send(const QByteArray& bytes);
    // The controller's end goes away: closes the TCP client, or the master
    // end of the pseudo-terminal, and drops the replies still scheduled.
    // Returns once done.
    void Disconnect();

    // Everything received, byte for byte (Telnet commands included).
    QByteArray received() const;
    // The Telnet commands received (IAC sequences only).
    QByteArray negotiation() const;
    // Command lines and special codes received, in order, without CR LF.
    QList<QByteArray> lines() const;
    // Lines no step expected.
    QList<QByteArray> unexpected() const;
    // The same, kept through ClearRecord(): taken (and forgotten) here. A
    // journey's fake is strict: no fallback, and each such line fails it.
    QList<QByteArray> TakeUnscripted();
    // Forgets what was received so far (bytes, lines, Telnet commands), so
    // that a long run keeps no record growing.
    void ClearRecord();
    // Steps not used yet (repeating steps never count).
    int pendingSteps() const;
    // TCP clients accepted so far.
    int clients() const;
    // A TCP client is connected now: false once the program has closed its
    // end (or before any connected).
    bool hasClient() const;

    // Bounded waits on the fake's state; they dispatch the calling thread's
    // posted events meanwhile.
    bool WaitForLines(int count, int timeoutMs = 10000) const;
    bool WaitForReceived(const QByteArray& bytes, int timeoutMs = 10000) const;
    bool WaitForClients(int count, int timeoutMs = 10000) const;

private:
    struct State;
    void Run();
    void RunInThread(std::function<void()> task);

    std::unique_ptr<State> m_state;
    quint16 m_port = 0;
    std::thread m_thread;
};

}  // namespace testsupport
