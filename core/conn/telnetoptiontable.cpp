#include "core/conn/telnetoptiontable.h"

namespace core::conn {

namespace {

void AppendReply(QByteArray& replies, std::uint8_t command, std::uint8_t option) {
    replies.append(static_cast<char>(telnet::kIac));
    replies.append(static_cast<char>(command));
    replies.append(static_cast<char>(option));
}

// Bytes that make a block more than plain data: the start of a command, and
// NUL padding.
bool HasSpecialByte(const QByteArray& block) {
    return block.contains(static_cast<char>(telnet::kIac)) || block.contains('\0');
}

bool IsOptionCommand(std::uint8_t command) {
    return command == telnet::kWill || command == telnet::kWont || command == telnet::kDo ||
           command == telnet::kDont;
}

}  // namespace

TelnetOptionTable::TelnetOptionTable() {
    TelnetOptionState sga;
    sga.option = telnet::kSuppressGoAhead;
    sga.accepted = 1;
    m_options.emplace(sga.option, sga);
}

void TelnetOptionTable::Reset() {
    for (auto& [option, state] : m_options) {
        state.localEnabled = state.remoteEnabled = 0;
        state.localPending = state.remotePending = 0;
    }
    m_partial.clear();
    m_inSubnegotiation = false;
}

const TelnetOptionState* TelnetOptionTable::Find(std::uint8_t option) const {
    const auto it = m_options.find(option);
    return it == m_options.end() ? nullptr : &it->second;
}

void TelnetOptionTable::Answer(std::uint8_t command, std::uint8_t option, QByteArray& replies) {
    const auto it = m_options.find(option);
    if (it == m_options.end()) {
        if (command == telnet::kDo)
            AppendReply(replies, telnet::kWont, option);
        else if (command == telnet::kWill)
            AppendReply(replies, telnet::kDont, option);
        return;
    }
    TelnetOptionState& state = it->second;
    switch (command) {
        case telnet::kDo:
            if (!state.localEnabled) {
                if (!state.accepted) {
                    AppendReply(replies, telnet::kWont, option);
                } else {
                    if (!state.localPending)
                        AppendReply(replies, telnet::kWill, option);
                    state.localEnabled = 1;
                }
            }
            state.localPending = 0;
            break;
        case telnet::kDont:
            if (state.localEnabled) {
                if (!state.localPending)
                    AppendReply(replies, telnet::kWont, option);
                state.localEnabled = 0;
            }
            state.localPending = 0;
            break;
        case telnet::kWill:
            if (!state.remoteEnabled) {
                if (!state.accepted) {
                    AppendReply(replies, telnet::kDont, option);
                } else {
                    if (!state.remotePending)
                        AppendReply(replies, telnet::kDo, option);
                    state.remoteEnabled = 1;
                }
            }
            state.remotePending = 0;
            break;
        case telnet::kWont:
            if (state.remoteEnabled) {
                if (!state.remotePending)
                    AppendReply(replies, telnet::kDont, option);
                state.remoteEnabled = 0;
            }
            state.remotePending = 0;
            break;
        default:
            break;
    }
}

QByteArray TelnetOptionTable::TelnetNegotiate(QByteArray& block) {
    // The usual block, plain data, stays as it is without a copy.
    if (m_partial.isEmpty() && !m_inSubnegotiation && !HasSpecialByte(block))
        return {};
    const QByteArray input = m_partial + block;
    m_partial.clear();
    QByteArray data;
    QByteArray replies;
    data.reserve(input.size());
    const auto byteAt = [&input](qsizetype i) { return static_cast<std::uint8_t>(input[i]); };
    qsizetype i = 0;
    while (i < input.size()) {
        const std::uint8_t byte = byteAt(i);
        if (byte != telnet::kIac) {
            if (!m_inSubnegotiation && byte != 0)
                data.append(static_cast<char>(byte));
            ++i;
            continue;
        }
        if (i + 1 >= input.size()) {
            m_partial = input.mid(i);
            break;
        }
        const std::uint8_t command = byteAt(i + 1);
        if (IsOptionCommand(command)) {
            if (i + 2 >= input.size()) {
                m_partial = input.mid(i);
                break;
            }
            if (!m_inSubnegotiation)
                Answer(command, byteAt(i + 2), replies);
            i += 3;
            continue;
        }
        if (command == telnet::kIac && !m_inSubnegotiation)
            data.append(static_cast<char>(telnet::kIac));
        else if (command == telnet::kSb)
            m_inSubnegotiation = true;
        else if (command == telnet::kSe)
            m_inSubnegotiation = false;
        // Every other command (NOP, GA, ...) is two bytes and carries nothing.
        i += 2;
    }
    block = data;
    return replies;
}

}  // namespace core::conn
