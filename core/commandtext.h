#pragma once

// Small text operations of the command layer, shared with the connection's
// reply-end test.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

// Cuts `text` at each occurrence of the first character of `separator` into
// `fields` (emptied first). Two separators in a row enclose an empty field; a
// trailing separator gives a trailing empty field; an empty text gives no
// field.
void SplitFields(const QString& text, const QString& separator, QStringList& fields);

// Deletes every occurrence of `piece` as if searching again from the start
// after each deletion, so that occurrences joined by a deletion go as well.
// Linear in the text's length for a fixed piece.
void RemoveAllOf(QString& text, const QString& piece);
void RemoveAllOf(QByteArray& text, const QByteArray& piece);

// The position of the first CR at or after the first occurrence of `key`;
// the text's length minus 1 when the key does not occur or no CR follows it.
qsizetype FindLineEnd(const QString& key, const QString& text);
qsizetype FindLineEnd(const QByteArray& key, const QByteArray& text);

}  // namespace core
