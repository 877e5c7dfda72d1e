/*
 * Derives a parameter's bare name from its written name by dropping the marks backslash, slash and
 * hash.
 */
#include "core/zan/zandatakinds.h"

namespace core::zan {

namespace {

bool IsNameMark(QChar c) {
    return c == u'\\' || c == u'/' || c == u'#';
}

}  // namespace

void CPrmsItem::SetName(const QString& text) {
    name = text;
    bareName.clear();
    if (text.isEmpty() || !IsNameMark(text.front())) {
        bareName = text;
        return;
    }
    // Every mark is dropped, not only the leading ones: "#A/B" gives "AB", while "A/B" keeps its
    // slash.
    for (QChar c : text) {
        if (!IsNameMark(c)) {
            bareName.append(c);
        }
    }
}

}  // namespace core::zan
