#pragma once

#include <QString>
#include <QStringList>

namespace util {

// Appends to `pieces` every piece of `text` between delimiter characters, in
// order: any character of `delimiters` separates, and empty pieces are
// dropped ("NAME=A=B" at "=" gives "NAME", "A", "B").
void SplitText(const QString& text, const QString& delimiters, QStringList& pieces);

}  // namespace util
