/*
 * Rewrites line ends by dropping every LF and appending an LF after every CR. For example,
 * "x\r\ny\n\r" becomes "x\r\ny\r\n".
 */
#include "core/targetdoc.h"

namespace core {

QString NormalizeCrLf(const QString& text) {
    QString normalized;
    normalized.reserve(text.size() + text.size() / 16);
    for (QChar c : text) {
        if (c == u'\n')
            continue;
        normalized.append(c);
        if (c == u'\r')
            normalized.append(u'\n');
    }
    return normalized;
}

}  // namespace core
