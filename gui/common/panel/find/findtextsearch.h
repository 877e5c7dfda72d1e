#pragma once

// The program search of the find-result pane, apart from any window: one
// match in a program text from a selection, the line of a match, and the
// rows of every match in a list of programs (run on a worker thread).
//
// Positions are character offsets in the text with every CR LF turned into
// LF, as the program edit control counts them.

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace gui::common::panel {

struct TextMatch {
    int position = 0;
    int length = 0;
};

// Finds `findText` in `text` from a selection: forwards from its end or
// backwards from its start (from 0 with `fromStart`; a negative start also
// searches from 0), wrapping round once. A whole word stands between the
// find delimiters or the text's ends. False when there is no match or
// either text is empty.
bool SearchText(TextMatch* match, int selectionStart, int selectionEnd, bool fromStart,
                const QString& text, const QString& findText, bool forward, bool matchCase,
                bool wholeWord);

// The 0-based line of `position`: the line feeds before it.
int CountLines(const QString& text, int position);

// One program to search.
struct FindItem {
    QString text;
    QString number;  // "%d"
    QString name;
};

// One line with a match.
struct FindResultRow {
    QString number;
    QString name;
    QString line;  // 1-based
    bool operator==(const FindResultRow&) const = default;
};

// Appends `row` unless the last row holds the same program name and line;
// true when it was appended.
bool AddResultRow(std::vector<FindResultRow>& rows, const FindResultRow& row);

// Searches every item in order for every match (options: bit 0 match case,
// bit 1 whole word) and hands the rows of each item to `rowsOfItem`, one
// row per line. Checks `cancel` before each step. Returns the number of
// rows, or -1 when cancelled.
int SearchItems(const std::vector<FindItem>& items, const QString& findText, int options,
                const std::atomic<bool>& cancel,
                const std::function<void(std::vector<FindResultRow>)>& rowsOfItem);

}  // namespace gui::common::panel
