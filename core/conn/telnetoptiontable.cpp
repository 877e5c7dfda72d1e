/*
 * Keeps Telnet option states and the filter that strips commands from received blocks.
 */
#include "core/conn/telnetoptiontable.h"

namespace core::conn {

// The table starts with one entry: Suppress-Go-Ahead marked accepted.
TelnetOptionTable::TelnetOptionTable() {
    TelnetOptionState sga;
    sga.option = telnet::kSuppressGoAhead;
    sga.accept = 1;
    m_options.emplace(telnet::kSuppressGoAhead, sga);
}

void TelnetOptionTable::Reset() {
    // Both the option table and the filter's own state are reset.
    util::TelnetFilter::ResetOptions(m_options);
    m_filter.Reset();
}

const TelnetOptionState* TelnetOptionTable::Find(std::uint8_t option) const {
    const auto it = m_options.find(option);
    return it == m_options.end() ? nullptr : &it->second;
}

QByteArray TelnetOptionTable::TelnetNegotiate(QByteArray& block) {
    return m_filter.Filter(block, m_options);
}

}  // namespace core::conn
