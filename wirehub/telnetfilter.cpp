#include "wirehub/telnetfilter.h"

namespace {

// Telnet bytes (the Telnet protocol, RFC 854).
constexpr std::uint8_t kIac = 255;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kSe = 240;

}  // namespace

QByteArray MakeTelnetCommand(std::uint8_t command, std::uint8_t option) {
    QByteArray bytes(3, '\0');
    bytes[0] = char(kIac);
    bytes[1] = char(command);
    bytes[2] = char(option);
    return bytes;
}

void TelnetFilter::ResetOptions(TelnetOptionTable& table) {
    for (auto& [code, option] : table) {
        option.localState = 0;
        option.remoteState = 0;
        option.localPending = 0;
        option.remotePending = 0;
    }
}

QByteArray TelnetFilter::Filter(QByteArrayView block, TelnetOptionTable& table,
                                QByteArray& replies) {
    QByteArray data;
    data.reserve(block.size());
    for (const char ch : block) {
        const auto byte = static_cast<std::uint8_t>(ch);
        switch (m_state) {
            case State::Data:
                if (byte == kIac)
                    m_state = State::Command;
                else
                    data += ch;
                break;
            case State::Command:
                if (byte == kIac) {
                    data += ch;  // a doubled IAC is one data byte
                    m_state = State::Data;
                } else if (byte >= kWill) {
                    m_command = byte;
                    m_state = State::Option;
                } else if (byte == kSb) {
                    m_state = State::Sub;
                } else {
                    m_state = State::Data;  // a two-byte command: nothing to do
                }
                break;
            case State::Option:
                Negotiate(m_command, byte, table, replies);
                m_state = State::Data;
                break;
            case State::Sub:
                // Sub-negotiation is not taken part in; its payload is dropped.
                if (byte == kIac)
                    m_state = State::SubCommand;
                break;
            case State::SubCommand:
                m_state = byte == kSe ? State::Data : State::Sub;
                break;
        }
    }
    return data;
}

void TelnetFilter::Negotiate(std::uint8_t command, std::uint8_t code, TelnetOptionTable& table,
                             QByteArray& replies) {
    if (command < kWill || command > kDont)
        return;
    // WILL and WONT speak of the peer's side (answered DO / DONT), DO and
    // DONT of this side (answered WILL / WONT).
    const bool remote = command == kWill || command == kWont;
    const bool enable = command == kWill || command == kDo;
    const std::uint8_t yes = remote ? kDo : kWill;
    const std::uint8_t no = remote ? kDont : kWont;

    const auto found = table.find(code);
    if (found == table.end()) {
        if (enable)
            replies += MakeTelnetCommand(no, code);
        return;
    }
    STelnetOption& option = found->second;
    std::int32_t& state = remote ? option.remoteState : option.localState;
    std::int32_t& pending = remote ? option.remotePending : option.localPending;
    // A change already in force is not answered again, so that no loop of
    // answers starts; the answer to a request of our own is not answered.
    if (enable && !state) {
        if (!option.accept) {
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
