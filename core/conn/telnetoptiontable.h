#pragma once

// The Telnet option negotiation of the Ethernet transport. Only
// Suppress-Go-Ahead (option 3) is accepted, in either direction; every other
// option the controller offers or asks for is refused. This side never asks
// for an option itself.

#include <QByteArray>

#include <cstdint>
#include <unordered_map>

namespace core::conn {

namespace telnet {
constexpr std::uint8_t kIac = 255;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kSe = 240;
constexpr std::uint8_t kSuppressGoAhead = 3;
}  // namespace telnet

struct TelnetOptionState {
    std::uint8_t option = 0;
    int accepted = 0;
    int localEnabled = 0;   // in effect on this side (a DO answered WILL)
    int remoteEnabled = 0;  // in effect on the peer's side (a WILL answered DO)
    int localPending = 0;   // a WILL or WONT of ours awaits its answer
    int remotePending = 0;  // a DO or DONT of ours awaits its answer
};

class TelnetOptionTable {
public:
    TelnetOptionTable();

    // Back to the state of a new connection.
    void Reset();

    // Takes the Telnet commands out of a received block, in place, and
    // returns the replies to send. A doubled 0xFF is one data byte; NUL bytes
    // (the padding of a bare CR) are dropped; a command cut off at the end of
    // a block is completed by the next one; subnegotiations are skipped.
    QByteArray TelnetNegotiate(QByteArray& block);

    const TelnetOptionState* Find(std::uint8_t option) const;

private:
    void Answer(std::uint8_t command, std::uint8_t option, QByteArray& replies);

    std::unordered_map<std::uint8_t, TelnetOptionState> m_options;
    QByteArray m_partial;
    bool m_inSubnegotiation = false;
};

}  // namespace core::conn
