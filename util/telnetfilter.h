#pragma once

// The Telnet byte stream (RFC 854, 855) taken apart: the data bytes are kept,
// every command is removed, and the peer's option negotiation is answered
// from a table of options. Both TCP transports of the system read their
// peer through it.
//
// The stream's rules as applied here:
// - IAC IAC is one data byte 255; a NUL is dropped (padding, or Telnet's NOP);
// - IAC WILL, WONT, DO or DONT with the option byte is negotiation;
// - IAC SB opens a sub-negotiation, which nothing here takes part in: its
//   bytes are dropped up to IAC SE. Inside it IAC IAC is an escaped 255 and
//   any other IAC pair is dropped too, so "IAC WONT IAC SE" ends it;
// - every other IAC pair (NOP, GA, a stray SE, ...) is dropped;
// - a command cut off at the end of one block is completed by the next.
//
// Negotiation: this side never asks for an option itself. A WILL or DO of an
// option the table lacks is refused (DONT, WONT); its WONT and DONT need no
// answer. For an option in the table, a change to the state already in force
// is not answered (so no loop of answers starts), a request the table does
// not accept is refused, and the answer to a request of our own (pending set)
// is taken without a reply. The table's option record needs the words
// accept, localState, remoteState, localPending and remotePending.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace util {

namespace telnet {
constexpr std::uint8_t kIac = 255;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kSe = 240;
}  // namespace telnet

// The three bytes IAC, command, option.
QByteArray MakeTelnetCommand(std::uint8_t command, std::uint8_t option);

// One option of a negotiation table.
struct TelnetOption {
    std::int32_t option = 0;         // the option byte, also its key in the table
    std::int32_t accept = 0;         // 1: the option may be enabled, on either side
    std::int32_t localState = 0;     // in effect on this side (a DO answered WILL)
    std::int32_t remoteState = 0;    // in effect on the peer's side (a WILL answered DO)
    std::int32_t localPending = 0;   // a WILL or WONT of ours awaits its answer
    std::int32_t remotePending = 0;  // a DO or DONT of ours awaits its answer
};

using TelnetOptionTable = std::unordered_map<std::uint8_t, TelnetOption>;

class TelnetFilter {
public:
    // Takes the Telnet commands out of a received block, in place, and
    // returns the answers to the negotiation in the order they were made.
    template <class Table>
    QByteArray Filter(QByteArray& block, Table& table) {
        QByteArray replies;
        Run(block, [&](std::uint8_t command, std::uint8_t code) {
            const auto found = table.find(code);
            if (found == table.end()) {
                AnswerUnknown(command, code, replies);
                return;
            }
            auto& option = found->second;
            const bool remote = command == telnet::kWill || command == telnet::kWont;
            Answer(command, code, option.accept != 0,
                   remote ? option.remoteState : option.localState,
                   remote ? option.remotePending : option.localPending, replies);
        });
        return replies;
    }

    // A new connection: a command cut off in the old one is forgotten.
    void Reset() { m_state = State::Data; }

    // Every option back to "off, nothing pending"; the option and accept words stay.
    template <class Table>
    static void ResetOptions(Table& table) {
        for (auto& entry : table) {
            entry.second.localState = 0;
            entry.second.remoteState = 0;
            entry.second.localPending = 0;
            entry.second.remotePending = 0;
        }
    }

private:
    enum class State { Data, Command, Option, Sub, SubCommand };

    using OptionCommand = std::function<void(std::uint8_t command, std::uint8_t option)>;

    void Run(QByteArray& block, const OptionCommand& onOption);
    static void AnswerUnknown(std::uint8_t command, std::uint8_t code, QByteArray& replies);
    // state and pending are the words of the side the command speaks of.
    static void Answer(std::uint8_t command, std::uint8_t code, bool accept, std::int32_t& state,
                       std::int32_t& pending, QByteArray& replies);

    State m_state = State::Data;
    std::uint8_t m_command = 0;
};

// A whole received stream through a new filter, for checkers and fuzzers:
// returns its data bytes; the answers are appended to replies.
QByteArray FilterTelnetStream(QByteArrayView stream, TelnetOptionTable& table, QByteArray& replies);

}  // namespace util
