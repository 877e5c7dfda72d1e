/*
 * Splits text at any delimiter character and keeps the non-empty pieces in order.
 */
#include "util/splittext.h"

namespace util {

void SplitText(const QString& text, const QString& delimiters, QStringList& pieces) {
    qsizetype start = 0;
    // The extra pass at the end flushes the last piece.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !delimiters.contains(text.at(i)))
            continue;
        if (i > start)
            pieces.append(text.mid(start, i - start));
        start = i + 1;
    }
}

}  // namespace util
