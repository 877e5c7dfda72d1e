#pragma once

// Takes the Telnet commands out of a received byte stream and answers the
// peer's option negotiation from the client's option table. A command cut
// off at the end of one block is completed by the next.

#include "wirehub/commmanager.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <unordered_map>

using TelnetOptionTable = std::unordered_map<std::uint8_t, STelnetOption>;

// The three bytes IAC, command, option.
QByteArray MakeTelnetCommand(std::uint8_t command, std::uint8_t option);

class TelnetFilter {
public:
    // The data bytes of the block; the answers to negotiation are appended to
    // replies in the order they were made.
    QByteArray Filter(QByteArrayView block, TelnetOptionTable& table, QByteArray& replies);
    void Reset() { m_state = State::Data; }

    // Every option back to "off, nothing pending"; the codes and accept words stay.
    static void ResetOptions(TelnetOptionTable& table);

private:
    enum class State { Data, Command, Option, Sub, SubCommand };

    static void Negotiate(std::uint8_t command, std::uint8_t option, TelnetOptionTable& table,
                          QByteArray& replies);

    State m_state = State::Data;
    std::uint8_t m_command = 0;
};
