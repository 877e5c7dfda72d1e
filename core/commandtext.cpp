#include "core/commandtext.h"

#include <algorithm>

namespace core {

namespace {

// Removes the leftmost occurrence again and again, in one pass: the text
// before `kept` never holds the piece, so after a removal the leftmost
// occurrence either straddles the join (at most n - 1 characters on each
// side) or lies wholly in the rest, where a search finds it.
template <class Text>
void RemoveAll(Text& text, const Text& piece) {
    // An empty piece occurs everywhere and would never stop matching.
    if (piece.isEmpty())
        return;
    qsizetype next = text.indexOf(piece);
    if (next < 0)
        return;
    const Text needle = piece;  // the piece may be the text itself
    const qsizetype n = needle.size();
    const auto* const p = needle.constData();
    auto* const d = text.data();
    const qsizetype size = text.size();
    qsizetype kept = next;
    qsizetype rest = next + n;
    while (true) {
        // An occurrence across the join: `k` characters of the kept text
        // and n - k of the rest; the largest k starts leftmost.
        qsizetype k = std::min(n - 1, kept);
        for (; k > 0; --k) {
            if (n - k <= size - rest && std::equal(p, p + k, d + kept - k) &&
                std::equal(p + k, p + n, d + rest))
                break;
        }
        if (k > 0) {
            kept -= k;
            rest += n - k;
            continue;
        }
        next = text.indexOf(needle, rest);
        const qsizetype end = next < 0 ? size : next;
        std::copy(d + rest, d + end, d + kept);
        kept += end - rest;
        if (next < 0)
            break;
        rest = next + n;
    }
    text.truncate(kept);
}

template <class Text>
qsizetype LineEnd(const Text& key, const Text& text) {
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return text.size() - 1;
    const qsizetype cr = text.indexOf('\r', at);
    return cr < 0 ? text.size() - 1 : cr;
}

}  // namespace

void SplitFields(const QString& text, const QString& separator, QStringList& fields) {
    fields.clear();
    if (text.isEmpty())
        return;
    if (separator.isEmpty()) {
        fields.append(text);
        return;
    }
    const QChar sep = separator.front();
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == sep) {
            fields.append(text.mid(begin, i - begin));
            begin = i + 1;
        }
    }
    if (begin < text.size() || text.back() == sep)
        fields.append(text.mid(begin));
}

void RemoveAllOf(QString& text, const QString& piece) {
    RemoveAll(text, piece);
}
void RemoveAllOf(QByteArray& text, const QByteArray& piece) {
    RemoveAll(text, piece);
}

qsizetype FindLineEnd(const QString& key, const QString& text) {
    return LineEnd(key, text);
}
qsizetype FindLineEnd(const QByteArray& key, const QByteArray& text) {
    return LineEnd(key, text);
}

}  // namespace core
