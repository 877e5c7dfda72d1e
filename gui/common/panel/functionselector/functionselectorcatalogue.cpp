/*
 * Reads and shapes the function catalogue. The text comes from a word table. ParseCatalogue splits
 * each line into category and entry at the first underscore and classes the entry by its leading
 * mark. CatalogueCategories and CatalogueListItems give the category choices and the visible list.
 * The placeholder helpers turn a chosen form into the text to insert, filling each <name> in order
 * with a value.
 */
#include "gui/common/panel/functionselector/functionselectorcatalogue.h"

#include "gui/common/view/pgmwordtables.h"

#include <algorithm>

namespace gui::common::panel {

namespace {

// The catalogue among the program's text tables.
constexpr int kCatalogueTable = 712;
const QLatin1String kEllipsis("...");

// "@x@" is a one-line entry; "@" alone, or "@" with no closing mark, is a keyword heading; a
// leading "~" makes a form.
CatalogueKind KindOf(const QString& entry) {
    if (entry.startsWith(u'@'))
        return entry.size() > 1 && entry.endsWith(u'@') ? kOneLineEntry : kKeywordHeading;
    if (entry.startsWith(u'~'))
        return kFormEntry;
    return kPlainEntry;
}

}  // namespace

QString CatalogueLine::Shown() const {
    switch (kind) {
        case kOneLineEntry:
            // Both marks are stripped; for example, "@IF@" shows as "IF".
            return entry.mid(1, entry.size() - 2);
        case kKeywordHeading:
        case kFormEntry:
            return entry.mid(1);
        default:
            return entry;
    }
}

bool LoadFunctionCatalogue(QString* text) {
    *text = view::LoadWordTable(kCatalogueTable);
    return !text->isEmpty();
}

std::vector<CatalogueLine> ParseCatalogue(const QString& text) {
    std::vector<CatalogueLine> lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Lines starting with "//" are skipped, and so are lines without an underscore.
        if (line.isEmpty() || line.startsWith(u"//"))
            continue;
        // The first underscore splits the line; for example, "A_B_C" gives category "A" and entry
        // "B_C".
        const qsizetype mark = line.indexOf(u'_');
        if (mark < 0)
            continue;
        CatalogueLine parsed;
        parsed.category = line.left(mark).toString();
        parsed.entry = line.mid(mark + 1).toString();
        parsed.kind = KindOf(parsed.entry);
        lines.push_back(std::move(parsed));
    }
    return lines;
}

QStringList CatalogueCategories(const std::vector<CatalogueLine>& lines) {
    QStringList categories;
    QString previous;
    for (const CatalogueLine& line : lines) {
        // Categories keep the order of their first appearance, and repeats are dropped, including
        // a category that comes back later.
        if (line.category != previous && !categories.contains(line.category))
            categories << line.category;
        previous = line.category;
    }
    return categories;
}

QString CatalogueSeparator() {
    return QStringLiteral("----------------------");
}

std::vector<CatalogueItem> CatalogueListItems(const std::vector<CatalogueLine>& lines,
                                              const QString& filter) {
    std::vector<CatalogueItem> items;
    // The separator filter gives an empty list; an empty filter lists every category.
    if (filter == CatalogueSeparator())
        return items;
    for (const CatalogueLine& line : lines) {
        if (!filter.isEmpty() && filter != line.category)
            continue;
        const QString shown = line.Shown();
        // A one-line entry is dropped only when a heading with the same text, in any case, came
        // before it; a later heading does not remove it.
        if (line.kind == kOneLineEntry &&
            std::any_of(items.begin(), items.end(), [&](const CatalogueItem& item) {
                return item.kind == kKeywordHeading &&
                       item.text.compare(shown, Qt::CaseInsensitive) == 0;
            }))
            continue;
        items.push_back({shown, line.kind});
    }
    for (CatalogueItem& item : items) {
        // Forms are indented only after the duplicate check, so that check compares unindented
        // text.
        if (item.kind == kFormEntry)
            item.text = QStringLiteral("    ") + item.text;
    }
    return items;
}

// Nested brackets count once; for example, "<a<b>>" reaches depth 2 and returns to 0 once, giving
// 1. A stray ">" at depth 0 is ignored.
int CountPlaceholders(const QString& text) {
    int depth = 0;
    int count = 0;
    for (QChar c : text) {
        if (c == u'<') {
            ++depth;
        } else if (c == u'>' && depth > 0) {
            if (--depth == 0)
                ++count;
        }
    }
    return count;
}

QStringList SplitPlaceholders(const QString& text) {
    const int wanted = CountPlaceholders(text);
    QStringList names;
    int opened = 0;
    int start = 0;
    int skip = 0;
    // The loop stops at as many names as CountPlaceholders found; for example, "<<x>>" yields "x",
    // and the second ">" is skipped.
    for (int i = 0; i < text.size() && names.size() < wanted; ++i) {
        const QChar c = text[i];
        if (c == u'<') {
            ++opened;
            start = i + 1;
        } else if (c == u'>') {
            if (skip > 0) {
                --skip;
                continue;
            }
            if (opened == 0)
                continue;
            // `start` follows the last "<" seen, so a nested placeholder is named by its innermost
            // text.
            names << text.mid(start, i - start);
            // "<<name>>": the closings of the outer brackets end nothing.
            skip = opened - 1;
            opened = 0;
        }
    }
    return names;
}

QString BuildInsertText(const QString& form, const QStringList& values) {
    QString text = form;
    // Leading blanks go first, which also drops the four-space indent of form entries.
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    QStringList names = SplitPlaceholders(text);
    // A list placeholder is labelled with its "...", but replaced whole.
    for (QString& name : names) {
        QString plain = name;
        plain.remove(kEllipsis);
        if (plain != name)
            text.replace(QLatin1Char('<') + name + QLatin1Char('>'),
                         QLatin1Char('<') + plain + QLatin1Char('>'));
        name = plain;
    }
    // The search starts at 1, so a "<" at the very start does not count. When the text has a later
    // "<", a ">", and "..." after that ">", every "..." becomes CR LF.
    const qsizetype firstOpen = text.indexOf(u'<', 1);
    const qsizetype firstClose = text.indexOf(u'>');
    if (firstOpen > 0 && firstClose >= 0 && text.indexOf(kEllipsis, firstClose) >= 0)
        text.replace(kEllipsis, QLatin1String("\r\n"));
    for (int i = 0; i < names.size(); ++i)
        text.replace(QLatin1Char('<') + names[i] + QLatin1Char('>'), values.value(i));
    if (!text.contains(kEllipsis))
        return text + QLatin1Char(' ');
    // An option form: what follows its "...".
    const qsizetype cut = text.indexOf(kEllipsis);
    // For example, "ON...OFF" has no placeholders, keeps its "...", and returns "OFF".
    return text.mid(cut + kEllipsis.size());
}

}  // namespace gui::common::panel
