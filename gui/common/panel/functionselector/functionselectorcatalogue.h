#pragma once

// The function selector's catalogue of the robot language and the rules of
// its entries, apart from any window.
//
// The catalogue is a text table, one entry a line: "<category>_<entry>".
// Empty lines and lines beginning with "//" are left out, and so is a line
// without "_". An entry "@WORD" heads the forms of a keyword; "@form@" is a
// one-line entry that is its own form; "~form" is a form of the keyword
// above it, and "~...,option" continues a statement with an option; any
// other entry is a plain one. In a form, "<name>" is a value to fill in,
// "<<name>>" a value written in angle brackets, and "..." after the first
// placeholder a line break of a block statement.

#include <QString>
#include <QStringList>

#include <vector>

namespace gui::common::panel {

// Entry kinds, as the list and the tree keep them.
enum CatalogueKind { kPlainEntry = 0, kOneLineEntry = 1, kKeywordHeading = 2, kFormEntry = 3 };

struct CatalogueLine {
    QString category;
    QString entry;  // as written, with its "@" or "~"
    CatalogueKind kind = kPlainEntry;
    // The text shown: the keyword, the form without its marks.
    QString Shown() const;
};

// The catalogue text (UTF-8): the copy of the loaded language library, else
// the program's own. False when neither is there.
bool LoadFunctionCatalogue(QString* text);

std::vector<CatalogueLine> ParseCatalogue(const QString& text);
// The categories in order of first appearance.
QStringList CatalogueCategories(const std::vector<CatalogueLine>& lines);

// The list of the alphabetical view for a category filter (empty: every
// category; the separator item: nothing): each shown text with its kind,
// forms indented under their keyword, and a one-line entry left out when a
// heading of the same word (in any case) is listed already.
struct CatalogueItem {
    QString text;
    CatalogueKind kind;
    bool operator==(const CatalogueItem&) const = default;
};
std::vector<CatalogueItem> CatalogueListItems(const std::vector<CatalogueLine>& lines,
                                              const QString& filter);
// The filter item that lists nothing.
QString CatalogueSeparator();

// The placeholders of a form: their count and their names ("<<name>>" and
// "<name>" both give "name").
int CountPlaceholders(const QString& text);
QStringList SplitPlaceholders(const QString& text);
// The text a form inserts with the values typed for its placeholders, in
// their order: block breaks become CR LF, the form ends with one blank; an
// option form ("...,S=<expression>") gives only its option.
QString BuildInsertText(const QString& form, const QStringList& values);

}  // namespace gui::common::panel
