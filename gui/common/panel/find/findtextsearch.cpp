/*
 * Searches program text apart from any window. SearchText finds one match from a selection through
 * edit::FindText. CountLines turns an offset into a line number. SearchItems walks every match in
 * every item, counting line feeds between matches, and keeps one row per line through
 * AddResultRow.
 */
#include "gui/common/panel/find/findtextsearch.h"

#include "gui/common/edit/pgmeditrules.h"
#include "gui/common/panel/find/findresultpane.h"

#include <algorithm>

namespace gui::common::panel {

bool SearchText(TextMatch* match, int selectionStart, int selectionEnd, bool fromStart,
                const QString& text, const QString& findText, bool forward, bool matchCase,
                bool wholeWord) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (lines.isEmpty() || findText.isEmpty())
        return false;
    // Both ends at 0 make a forward search start at the beginning of the text.
    if (fromStart)
        selectionStart = selectionEnd = 0;
    if (selectionStart > selectionEnd)
        std::swap(selectionStart, selectionEnd);
    int origin = 0;
    // The origin is clamped to the text size; for example, a selection of 5..9 in a 7-character
    // text searched forward starts at 7.
    if (selectionStart >= 0)
        origin = std::min(forward ? selectionEnd : selectionStart, int(lines.size()));
    const int at = edit::FindText(lines, findText, origin, forward, matchCase, wholeWord);
    if (at < 0)
        return false;
    match->position = at;
    match->length = int(findText.size());
    return true;
}

int CountLines(const QString& text, int position) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    position = std::clamp(position, 0, int(lines.size()));
    return int(QStringView(lines).left(position).count(u'\n'));
}

bool AddResultRow(std::vector<FindResultRow>& rows, const FindResultRow& row) {
    // Only the last row is compared, which is enough here because matches in one item come in
    // rising order.
    if (!rows.empty() && rows.back().name == row.name && rows.back().line == row.line)
        return false;
    rows.push_back(row);
    return true;
}

int SearchItems(const std::vector<FindItem>& items, const QString& findText, int options,
                const std::atomic<bool>& cancel,
                const std::function<void(std::vector<FindResultRow>)>& rowsOfItem) {
    const bool matchCase = options & FindRequest::kMatchCase;
    const bool wholeWord = options & FindRequest::kWholeWord;
    // Lower-cased once, so that each step searches case-sensitively without
    // copying the text again.
    const QString find = matchCase ? findText : findText.toLower();
    int total = 0;
    for (const FindItem& item : items) {
        QString text = item.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // The item is lower-cased to match the lower-cased find text, and FindText is then called
        // case-sensitively.
        if (!matchCase)
            text = text.toLower();
        std::vector<FindResultRow> rows;
        int position = 0;
        int counted = 0;
        int line = 0;
        for (;;) {
            if (cancel.load())
                return -1;
            // An empty find text gives -1, so there are no rows and the total is 0.
            const int at =
                find.isEmpty() ? -1 : edit::FindText(text, find, position, true, true, wholeWord);
            // None, or the search wrapped round.
            if (at < position)
                break;
            // Only the line feeds since the previous match are counted; for example, matches at 3
            // and 20 with LFs at 10 and 15 give lines "1" and "3".
            line += int(QStringView(text).mid(counted, at - counted).count(u'\n'));
            counted = at;
            if (AddResultRow(rows, {item.number, item.name, QString::number(line + 1)}))
                ++total;
            // The next search starts past the match, so overlapping matches are missed; for
            // example, "aa" in "aaa" hits once.
            position = at + int(find.size());
        }
        // Items without a match hand nothing to the callback.
        if (!rows.empty())
            rowsOfItem(std::move(rows));
    }
    return total;
}

}  // namespace gui::common::panel
