#pragma once

// A colouring set of the program editor: the XML text embedded as ":/edit/
// set<id>.xml", with its word delimiters, keyword groups and colour blocks.
// Element names are those of the set ("WordDelimeters" as written).

#include <QByteArray>
#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace gui::common::edit {

struct KeywordGroup {
    QColor color;
    bool caseSensitive = true;
    QStringList keywords;
};

struct ColourBlock {
    QString start;
    QString end;  // empty: to the end of the line
    QColor color;
};

struct ColouringSet {
    QString wordDelimiters;
    QString specialDelimiters;
    std::vector<KeywordGroup> groups;
    std::vector<ColourBlock> blocks;

    // Parses the XML text of a set; false (and the set left empty) when the
    // text is no colouring set.
    bool Parse(const QByteArray& xml);
    // The set of that resource id (370 older, 372 newer generation).
    bool Load(int id);
    // Index of the first group that holds `word`, -1 when none.
    int GroupOf(const QString& word) const;
};

// The text of a quoted set string: outer quotes removed, \t, \n and \"
// escapes and the letter groups LT, GT and AMP replaced.
QString DecodeSetString(QString text);

}  // namespace gui::common::edit
