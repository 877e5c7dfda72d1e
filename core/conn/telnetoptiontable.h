#pragma once

// The Telnet option negotiation of the Ethernet transport. Only
// Suppress-Go-Ahead (option 3) is accepted, in either direction; every other
// option the controller offers or asks for is refused. This side never asks
// for an option itself.

#include "util/telnetfilter.h"

#include <QByteArray>

#include <cstdint>

namespace core::conn {

namespace telnet {
constexpr std::uint8_t kSuppressGoAhead = 3;
}  // namespace telnet

using TelnetOptionState = util::TelnetOption;

class TelnetOptionTable {
public:
    TelnetOptionTable();

    // Back to the state of a new connection.
    void Reset();

    // Takes the Telnet commands out of a received block, in place, and
    // returns the replies to send, by the rules of util::TelnetFilter.
    QByteArray TelnetNegotiate(QByteArray& block);

    const TelnetOptionState* Find(std::uint8_t option) const;

private:
    util::TelnetOptionTable m_options;
    util::TelnetFilter m_filter;
};

}  // namespace core::conn
