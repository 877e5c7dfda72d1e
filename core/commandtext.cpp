#include "core/commandtext.h"

namespace core {

namespace {

template <class Text>
void RemoveAll(Text& text, const Text& piece) {
    // An empty piece occurs everywhere and would never stop matching.
    if (piece.isEmpty())
        return;
    for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece))
        text.remove(at, piece.size());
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
