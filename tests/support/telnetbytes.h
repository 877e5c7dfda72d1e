#pragma once

// Telnet bytes written readably in tests: T({I, WILL, SGA}) is IAC WILL 3.

#include <QByteArray>

#include <initializer_list>

namespace testsupport::telnetbytes {

inline QByteArray T(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

constexpr int I = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, GA = 249;
constexpr int NOP = 241, SE = 240, ECHO = 1, SGA = 3, TTYPE = 24;

}  // namespace testsupport::telnetbytes
