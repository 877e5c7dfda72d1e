/*
 * TelnetFilter strips telnet commands from received data in place. It turns a doubled IAC into one
 * data byte and drops NUL bytes. It passes each option negotiation to a callback and skips
 * subnegotiations up to IAC SE. Its state lives in the object, so a command split across blocks is
 * finished in the next Run. Answer and AnswerUnknown build the replies for negotiations.
 */
#include "util/telnetfilter.h"

namespace util {

using namespace telnet;

QByteArray MakeTelnetCommand(std::uint8_t command, std::uint8_t option) {
    QByteArray bytes(3, '\0');
    bytes[0] = char(kIac);
    bytes[1] = char(command);
    bytes[2] = char(option);
    return bytes;
}

void TelnetFilter::Run(QByteArray& block, const OptionCommand& onOption) {
    // The usual block, plain data, stays as it is without a copy.
    if (m_state == State::Data && !block.contains(char(kIac)) && !block.contains('\0'))
        return;
    // The data is moved down over the removed bytes; it never overtakes the reading.
    char* const bytes = block.data();
    qsizetype kept = 0;
    // `kept` never exceeds `i`, so writing at `kept` only overwrites bytes already read.
    for (qsizetype i = 0; i < block.size(); ++i) {
        const char ch = bytes[i];
        const auto byte = static_cast<std::uint8_t>(ch);
        switch (m_state) {
            case State::Data:
                if (byte == kIac)
                    m_state = State::Command;
                else if (byte != 0)
                    bytes[kept++] = ch;
                break;
            case State::Command:
                if (byte == kIac) {
                    bytes[kept++] = ch;
                    m_state = State::Data;
                } else if (byte >= kWill) {
                    m_command = byte;
                    m_state = State::Option;
                } else if (byte == kSb) {
                    m_state = State::Sub;
                } else {
                    // Any other two-byte command is dropped with no effect.
                    m_state = State::Data;
                }
                break;
            case State::Option:
                onOption(m_command, byte);
                m_state = State::Data;
                break;
            case State::Sub:
                if (byte == kIac)
                    m_state = State::SubCommand;
                break;
            case State::SubCommand:
                // Inside a subnegotiation only IAC SE ends it; any other byte after IAC goes back
                // to skipping.
                m_state = byte == kSe ? State::Data : State::Sub;
                break;
        }
    }
    block.truncate(kept);
}

void TelnetFilter::AnswerUnknown(std::uint8_t command, std::uint8_t code, QByteArray& replies) {
    // A refusal is sent only for WILL and DO; WONT and DONT need no answer.
    if (command == kWill)
        replies += MakeTelnetCommand(kDont, code);
    else if (command == kDo)
        replies += MakeTelnetCommand(kWont, code);
}

void TelnetFilter::Answer(std::uint8_t command, std::uint8_t code, bool accept, std::int32_t& state,
                          std::int32_t& pending, QByteArray& replies) {
    // WILL and WONT speak of the peer's side (answered DO / DONT), DO and
    // DONT of this side (answered WILL / WONT).
    const bool remote = command == kWill || command == kWont;
    const bool enable = command == kWill || command == kDo;
    const std::uint8_t yes = remote ? kDo : kWill;
    const std::uint8_t no = remote ? kDont : kWont;
    // When `pending` is set the command is taken as the answer to this side's own request, so no
    // reply goes out. Example: the peer sends WILL x with state 0, accept true and pending 0, so
    // DO x is sent and state becomes 1. A repeated WILL x then finds state 1 and sends nothing.
    if (enable && !state) {
        if (!accept) {
            replies += MakeTelnetCommand(no, code);
        } else {
            if (!pending)
                replies += MakeTelnetCommand(yes, code);
            state = 1;
        }
    } else if (!enable && state) {
        if (!pending)
            replies += MakeTelnetCommand(no, code);
        state = 0;
    }
    pending = 0;
}

QByteArray FilterTelnetStream(QByteArrayView stream, TelnetOptionTable& table,
                              QByteArray& replies) {
    QByteArray data = stream.toByteArray();
    // A new filter each call, so a command split across two calls is not joined.
    TelnetFilter filter;
    replies += filter.Filter(data, table);
    return data;
}

}  // namespace util
