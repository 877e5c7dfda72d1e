/*
 * Free functions over a program QString with "\n" line ends and character offsets. None of them
 * keeps state; the only setting, the word delimiter set, travels in a WordRules argument. FindText
 * searches through FindForward and runs backward searches over mirrored copies. PlanNewLine chains
 * GetBlockKeyword on the caret's line, IsBlockClosed over the whole program and
 * GetBlockEndKeyword. Keywords such as REM, IF and THEN match case-sensitively.
 */
#include "gui/common/edit/pgmeditrules.h"

#include <QHash>

#include <algorithm>

namespace gui::common::edit {
namespace {

// Delimiters of the newer generation's colouring set, for rules used before a
// set is loaded.
constexpr char16_t kDefaultDelimiters[] = u" \t\n,/\"*-+=^~&|()[]{}";

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool IsWhite(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

int SkipBlanks(const QString& text, int pos) {
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

// Offsets before the text or past its end count as bounds, so a match at either end of the text
// passes the whole-word test.
bool IsWordBound(const QString& text, int offset) {
    if (offset < 0 || offset >= text.size()) {
        return true;
    }
    return QStringView(kFindWordBounds).contains(text[offset]);
}

// Returns the first match at or after from that ends by limit. A rejected whole-word candidate is
// retried one character later, so a later overlapping candidate is still seen. In "cab ab" the
// needle "ab" is found at 1 and rejected for the "c" before it, then found at 4 and accepted.
int FindForward(const QString& hay, const QString& needle, int from, int limit, bool wholeWord) {
    while (from <= limit - needle.size()) {
        const int at = hay.indexOf(needle, from);
        if (at < 0 || at + needle.size() > limit) {
            return -1;
        }
        if (!wholeWord || (IsWordBound(hay, at - 1) && IsWordBound(hay, at + needle.size()))) {
            return at;
        }
        from = at + 1;
    }
    return -1;
}

QString Reversed(const QString& text) {
    QString out = text;
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

WordRules::WordRules(QString delimiters)
    : m_delimiters(delimiters.isEmpty() ? QString::fromUtf16(kDefaultDelimiters)
                                        : std::move(delimiters)) {}

bool WordRules::IsDelimiter(QChar c) const {
    return IsWhite(c) || m_delimiters.contains(c);
}

// A non-white delimiter is a one-character word; anything else widens both ways to the nearest
// delimiters. With the default delimiters, "A=B" at offset 1 gives [1, 2) and at offset 0 gives
// [0, 1).
void WordRules::WordAt(const QString& text, int offset, int* start, int* end) const {
    *start = *end = offset;
    if (offset < 0 || offset >= text.size() || IsWhite(text[offset])) {
        return;
    }
    if (IsDelimiter(text[offset])) {
        *end = offset + 1;
        return;
    }
    while (*start > 0 && !IsDelimiter(text[*start - 1])) {
        --*start;
    }
    while (*end < text.size() && !IsDelimiter(text[*end])) {
        ++*end;
    }
}

QString WordRules::WordTextAt(const QString& text, int offset) const {
    int start = 0;
    int end = 0;
    WordAt(text, offset, &start, &end);
    return text.mid(start, end - start);
}

// The search starts at the character before offset, so a line feed belongs to the line it ends. In
// "AB\nCD", offset 2 gives 0 and offset 3 gives 3.
int LineStartOf(const QString& text, int offset) {
    offset = std::clamp(offset, 0, int(text.size()));
    return offset == 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
}

int LineEndOf(const QString& text, int offset) {
    const int at = int(text.indexOf(u'\n', std::clamp(offset, 0, int(text.size()))));
    return at < 0 ? int(text.size()) : at;
}

bool IsWholeWordAt(const QString& text, int offset, int length) {
    return IsWordBound(text, offset - 1) && IsWordBound(text, offset + length);
}

int FindText(const QString& text, const QString& what, int start, bool forward, bool matchCase,
             bool wholeWord) {
    if (what.isEmpty()) {
        return -1;
    }
    start = std::clamp(start, 0, int(text.size()));
    QString hay = matchCase ? text : text.toLower();
    QString needle = matchCase ? what : what.toLower();
    // Mirrored, a match that ends at or before the original start begins at or after size - start.
    // In "abcab", searching "ab" backwards from 3 searches "ba" in "bacba" from 2. It finds 3
    // there, which maps back to 5 - 3 - 2 = 0.
    if (!forward) {
        // Backwards is forwards through the mirrored texts.
        hay = Reversed(hay);
        needle = Reversed(needle);
        start = int(text.size()) - start;
    }
    int at = FindForward(hay, needle, start, int(hay.size()), wholeWord);
    // The wrapped pass accepts matches that start before start, including one that straddles it.
    // In "xxxab" forward from 4, the first pass has no room, the limit becomes min(5, 4 + 2 - 1) =
    // 5, and the match at 3 is returned.
    if (at < 0) {
        // Wrap around: from the beginning up to a match straddling the start.
        const int limit = std::min(int(hay.size()), start + int(needle.size()) - 1);
        at = FindForward(hay, needle, 0, limit, wholeWord);
    }
    if (at < 0) {
        return -1;
    }
    return forward ? at : int(text.size()) - at - int(needle.size());
}

// Only the line's text before offset is examined, so the character at offset does not count. Any
// apostrophe there marks a comment, quotes or not; otherwise REM must appear there as a whole
// word.
bool IsInComment(const QString& text, int offset, const WordRules& words) {
    const int lineStart = LineStartOf(text, offset);
    const QString line = text.mid(lineStart, std::clamp(offset, 0, int(text.size())) - lineStart);
    if (line.contains(u'\'')) {
        return true;
    }
    int pos = 0;
    while (pos < line.size()) {
        int start = 0;
        int end = 0;
        words.WordAt(line, pos, &start, &end);
        if (end > start && QStringView(line).mid(start, end - start) == u"REM") {
            return true;
        }
        pos = std::max(end, pos + 1);
    }
    return false;
}

// FOR, SUB, WHILE, SELECT or CASE is returned as soon as it is reached, and THEN reached after an
// IF gives "IF THEN". REM, a second IF, or any other word before an IF gives empty. From each word
// the scan jumps to the next blank, so text between counts as one run. A line that ends without a
// blank after the current word gives empty. "IF X THEN" gives "IF THEN"; "X = 1" gives empty.
QString GetBlockKeyword(const QString& line, const WordRules& words) {
    static const QStringList kOpeners = {"FOR", "SUB", "WHILE", "SELECT", "CASE"};
    const int quote = int(line.indexOf(u'\''));
    int pos = 0;
    while (pos < line.size() && IsWhite(line[pos])) {
        ++pos;
    }
    bool ifNoted = false;
    QString keyword;
    int keywordStart = -1;
    while (pos < line.size()) {
        int start = 0;
        int end = 0;
        words.WordAt(line, pos, &start, &end);
        const QString word = line.mid(start, end - start);
        if (word == u"REM") {
            return {};
        }
        if (kOpeners.contains(word)) {
            keyword = word;
            keywordStart = start;
            break;
        }
        if (word == u"IF") {
            if (ifNoted) {
                return {};
            }
            ifNoted = true;
        } else if (word == u"THEN") {
            if (ifNoted) {
                keyword = QStringLiteral("IF THEN");
                keywordStart = start;
                break;
            }
        } else if (!ifNoted) {
            return {};
        }
        int blank = std::max(end, pos);
        while (blank < line.size() && !IsBlank(line[blank])) {
            ++blank;
        }
        if (blank >= line.size()) {
            return {};
        }
        pos = blank;
        while (pos < line.size() && IsWhite(line[pos])) {
            ++pos;
        }
    }
    // An opener after the line's first apostrophe is treated as commented out: "IF X ' THEN" gives
    // empty.
    if (keyword.isEmpty() || (quote >= 0 && keywordStart > quote)) {
        return {};
    }
    return keyword;
}

bool IsCommentOrBlankLine(const QString& line, const WordRules& words) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'\'')) {
        return true;
    }
    return words.WordTextAt(trimmed, 0) == u"REM";
}

QString GetBlockEndKeyword(const QString& keyword) {
    static const QHash<QString, QString> kEnds = {{"FOR", "NEXT"},
                                                  {"WHILE", "WEND"},
                                                  {"SUB", "END SUB"},
                                                  {"SELECT", "END SELECT"},
                                                  {"IF THEN", "ENDIF"}};
    return kEnds.value(keyword);
}

// Counts the blocks of keyword left open over the whole program, with newLineText inserted at
// offset, so words after the caret count on the new line. Only a line's leading statement counts:
// the first opener, closer or THEN decides and ends the line. A word before an IF, other than END,
// ends the line with no effect. For FOR, "FOR I=1 TO 3" alone counts 1, which is not closed; with
// a NEXT line below it counts 0, which is closed.
bool IsBlockClosed(const QString& keyword, const QString& text, int offset,
                   const QString& newLineText, const WordRules& words) {
    QString program = text;
    program.insert(std::clamp(offset, 0, int(program.size())), newLineText);
    // SUB and SELECT close with END SUB and END SELECT, so for them the opener after END counts
    // down instead of up.
    const bool endPaired = keyword == u"SUB" || keyword == u"SELECT";
    int count = 0;
    for (const QString& line : program.split(u'\n')) {
        if (line.isEmpty() || IsCommentOrBlankLine(line, words)) {
            continue;
        }
        QString previous;
        bool ifSeen = false;
        QString token;
        auto examine = [&](const QString& word) {  // false: the line is done
            if (word == keyword) {
                count += endPaired && previous == u"END" ? -1 : 1;
                return false;
            }
            if (word == u"NEXT" || word == u"WEND" || word == u"ENDIF") {
                if ((word == u"NEXT" && keyword == u"FOR") ||
                    (word == u"WEND" && keyword == u"WHILE") ||
                    (word == u"ENDIF" && keyword == u"IF THEN")) {
                    --count;
                }
                return false;
            }
            if (word == u"THEN") {
                if (ifSeen && keyword == u"IF THEN") {
                    ++count;
                }
                return false;
            }
            if (word == u"IF") {
                ifSeen = true;
            } else if (word != u"END" && !ifSeen) {
                return false;
            }
            previous = word;
            return true;
        };
        bool going = true;
        for (int i = 0; i <= line.size() && going; ++i) {
            if (i < line.size() && !words.IsDelimiter(line[i])) {
                token += line[i];
                continue;
            }
            if (!token.isEmpty()) {
                going = examine(token);
                token.clear();
            }
        }
    }
    return count <= 0;
}

// With autoIndent, the blanks that begin the caret's line, up to the caret only, become the new
// line's indentation. After an opening line, tabSize spaces are added only while column + tabSize
// stays under the row width: with tabSize 4, column 251 indents and 252 does not. A closing
// statement is planned for any open block except CASE. Example: "  FOR I=1 TO 3" with the caret at
// its end gives insert "\n      " and blockEnd "\n  NEXT".
NewLinePlan PlanNewLine(const QString& text, int offset, const NewLineOptions& options,
                        const WordRules& words) {
    offset = std::clamp(offset, 0, int(text.size()));
    const int lineStart = LineStartOf(text, offset);
    const QString toCaret = text.mid(lineStart, offset - lineStart);
    QString base = QStringLiteral("\n");
    if (options.autoIndent) {
        int i = 0;
        while (i < toCaret.size() && IsBlank(toCaret[i])) {
            ++i;
        }
        base += toCaret.left(i);
    }
    NewLinePlan plan;
    plan.insert = base;
    if (!options.autoIndent && !options.autoBlockEnd) {
        return plan;
    }
    const QString keyword = GetBlockKeyword(toCaret, words);
    const int column = offset - lineStart;
    if (options.autoIndent && column + options.tabSize < kDisplayRowWidth && !keyword.isEmpty()) {
        plan.insert += QString(options.tabSize, u' ');
    }
    if (options.autoBlockEnd && !keyword.isEmpty() && keyword != u"CASE" &&
        !IsBlockClosed(keyword, text, offset, plan.insert, words)) {
        plan.blockEnd = base + GetBlockEndKeyword(keyword);
    }
    return plan;
}

// Gives false outside the text or when the line before position holds a comment start. When only
// blanks precede position on its line, the key is that one character. Otherwise the key is empty
// unless the character is a comma; then it is the line's first word. It widens to "first second"
// when that pair has completion entries and at least one blank separates them on the line. In "  X
// P," the comma gives "X".
bool GetCompletionKey(const QString& text, int position, const WordRules& words,
                      const QStringList& twoWordFirsts,
                      const std::function<bool(const QString&)>& isCompletionKey, QString* key) {
    if (position < 0 || position >= text.size() || IsInComment(text, position, words)) {
        return false;
    }
    const int lineStart = LineStartOf(text, position);
    bool somethingBefore = false;
    for (int i = lineStart; i < position; ++i) {
        somethingBefore = somethingBefore || !IsBlank(text[i]);
    }
    if (!somethingBefore) {
        *key = text[position];
        return true;
    }
    key->clear();
    if (text[position] != u',') {
        return true;
    }
    const int first = SkipBlanks(text, lineStart);
    int start = 0;
    int end = 0;
    words.WordAt(text, first, &start, &end);
    *key = text.mid(start, end - start);
    if (twoWordFirsts.contains(*key)) {
        const int next = SkipBlanks(text, end);
        if (next > end && next < text.size() && text[next] != u'\n') {
            const QString pair = *key + u' ' + words.WordTextAt(text, next);
            if (isCompletionKey(pair)) {
                *key = pair;
            }
        }
    }
    return true;
}

// The first row that starts with typed, ignoring case, is both selected and focused. Without one,
// nothing is selected and the focus goes to the row that matches the longest prefix of typed, each
// longer prefix searched from the row the shorter one found. Rows {"ABS", "ACOS", "ATN"} with
// typed "ACX" focus row 1. If even the first character matches nothing, the focus stays on 0.
ListChoice SelectCurrentWord(const QStringList& rows, const QString& typed) {
    if (typed.isEmpty()) {
        return {};
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].startsWith(typed, Qt::CaseInsensitive)) {
            return {i, i};
        }
    }
    ListChoice choice;
    int from = 0;
    for (int n = 1; n < typed.size(); ++n) {
        const QString part = typed.left(n);
        int found = -1;
        for (int i = from; i < rows.size() && found < 0; ++i) {
            if (rows[i].startsWith(part, Qt::CaseInsensitive)) {
                found = i;
            }
        }
        if (found < 0) {
            break;
        }
        choice.focused = from = found;
    }
    return choice;
}

// Prefers the pair with the following word, then the pair with the preceding word, then the word
// itself. A pair is joined by one space however many blanks stood between. For "CASE  ELSE" with
// offset on ELSE, the walk back skips both blanks and forms "CASE ELSE" when that key has a tip.
QString TipWordAt(const QString& text, int offset, const WordRules& words,
                  const QStringList& twoWordFirsts, const QStringList& twoWordSeconds,
                  const std::function<bool(const QString&)>& hasTip) {
    int start = 0;
    int end = 0;
    words.WordAt(text, offset, &start, &end);
    const QString word = text.mid(start, end - start);
    if (word.isEmpty()) {
        return word;
    }
    if (twoWordFirsts.contains(word)) {
        const int next = SkipBlanks(text, end);
        if (next < text.size() && text[next] != u'\n') {
            const QString pair = word + u' ' + words.WordTextAt(text, next);
            if (hasTip(pair)) {
                return pair;
            }
        }
    }
    if (twoWordSeconds.contains(word)) {
        int before = start - 1;
        while (before >= 0 && IsBlank(text[before])) {
            --before;
        }
        if (before >= 0 && text[before] != u'\n') {
            const QString pair = words.WordTextAt(text, before) + u' ' + word;
            if (hasTip(pair)) {
                return pair;
            }
        }
    }
    return word;
}

// Steps back over white space, so pointing just past a name still finds it. The name spreads both
// ways to the tip delimiters; on a delimiter with a name directly before it, that name is taken. A
// "(" after the name, with only spaces between, adds its bracket group when the group closes on
// the same line. "ARR (I+1) = 2" at offset 0 gives "ARR (I+1)"; an unclosed group leaves "ARR".
QString VariableAt(const QString& text, int offset) {
    if (text.isEmpty()) {
        return {};
    }
    const QStringView delimiters(kVariableTipDelimiters);
    int at = std::clamp(offset, 0, int(text.size()) - 1);
    while (at > 0 && IsWhite(text[at])) {
        --at;
    }
    int start = at;
    while (start > 0 && !delimiters.contains(text[start - 1])) {
        --start;
    }
    int end = at;
    while (end < text.size() && !delimiters.contains(text[end])) {
        ++end;
    }
    if (end <= start) {
        return {};
    }
    // NAME(index): a "(" after the name, with nothing but blanks between.
    int open = end;
    while (open < text.size() && text[open] == u' ') {
        ++open;
    }
    if (open < text.size() && text[open] == u'(') {
        int depth = 0;
        for (int i = open; i < text.size() && text[i] != u'\n'; ++i) {
            depth += text[i] == u'(' ? 1 : text[i] == u')' ? -1 : 0;
            if (depth == 0) {
                end = i + 1;
                break;
            }
        }
    }
    return text.mid(start, end - start);
}

// Anything after the suffix must be spaces and then a single bracket group that ends the name.
// "A%(I+1)" and "B (X, Y)" pass. "A(1)(2)" fails because its first group closes before the last
// character, and "A(1" fails for lacking the closing bracket.
bool IsQueryableVariable(const QString& name) {
    int i = 0;
    const int n = int(name.size());
    auto isAsciiLetter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    auto isNameChar = [&](QChar c) { return isAsciiLetter(c) || c.isDigit() || c == u'_'; };
    if (n == 0 || !isAsciiLetter(name[0])) {
        return false;
    }
    while (i < n && isNameChar(name[i])) {
        ++i;
    }
    if (i < n && (name[i] == u'%' || name[i] == u'!' || name[i] == u'$')) {
        ++i;
    }
    if (i == n) {
        return true;
    }
    while (i < n && name[i] == u' ') {
        ++i;
    }
    if (i >= n || name[i] != u'(' || !name.endsWith(u')')) {
        return false;
    }
    int depth = 0;
    for (; i < n; ++i) {
        const QChar c = name[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth == 0 && i != n - 1) {
                return false;
            }
        } else if (!isNameChar(c) && !QStringView(u" ,+-*/").contains(c)) {
            return false;
        }
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

}  // namespace gui::common::edit
