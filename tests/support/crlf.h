#pragma once

// Text as the data files and the data converters hold it: lines ended by
// CR LF.

#include <QString>

#include <initializer_list>

namespace testsupport {

// `lines`, each ended by CR LF.
inline QString Crlf(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

}  // namespace testsupport
