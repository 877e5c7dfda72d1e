#pragma once

// The program editor's text rules as pure functions over the program text
// ("\n" line ends, character offsets): find, the comment test, block keywords
// and the text of a new line, completion keys and the completion list's
// matching, the words of syntax tips, the variable under the pointer and the
// display rows of long lines. The edit control applies them to its text;
// tests call them directly.

#include <QString>
#include <QStringList>

#include <functional>

namespace gui::common::edit {

// The characters around a whole-word match of find and replace.
inline constexpr char16_t kFindWordBounds[] = u" \t\n.,/\"*-+=^~&|(){}[]";
// The characters that bound a variable name under the mouse.
inline constexpr char16_t kVariableTipDelimiters[] = u" .,\t\n/\"*-+=^~&|<>[];:'()";
// Width of a display row in characters: a longer line continues on the next.
inline constexpr int kDisplayRowWidth = 256;

// Word bounds of the editor: words are runs of characters that are neither
// white space nor a word delimiter of the colouring set; a delimiter that is
// not white space is a word of its own.
class WordRules {
public:
    explicit WordRules(QString delimiters = QString());
    bool IsDelimiter(QChar c) const;
    // The word at `offset` as [start, end); empty (start == end == offset)
    // on white space or outside the text.
    void WordAt(const QString& text, int offset, int* start, int* end) const;
    QString WordTextAt(const QString& text, int offset) const;
    const QString& Delimiters() const { return m_delimiters; }

private:
    QString m_delimiters;
};

// Start of the line holding `offset` and the offset of its line feed (or the
// text's end).
int LineStartOf(const QString& text, int offset);
int LineEndOf(const QString& text, int offset);

// Finds `what` from `start`, forwards or backwards, wrapping around once.
// Returns the offset of the match, -1 when none.
int FindText(const QString& text, const QString& what, int start, bool forward, bool matchCase,
             bool wholeWord);
// Whether [offset, offset + length) stands between find word bounds.
bool IsWholeWordAt(const QString& text, int offset, int length);

// The line up to `offset` holds "'" or a word REM.
bool IsInComment(const QString& text, int offset, const WordRules& words);

// Blocks and the new line.
QString GetBlockKeyword(const QString& line, const WordRules& words);
bool IsCommentOrBlankLine(const QString& line, const WordRules& words);
QString GetBlockEndKeyword(const QString& keyword);
// The program with `newLineText` inserted at `offset` closes at least as many
// blocks of `keyword` as it opens.
bool IsBlockClosed(const QString& keyword, const QString& text, int offset,
                   const QString& newLineText, const WordRules& words);

struct NewLineOptions {
    bool autoIndent = true;
    bool autoBlockEnd = true;
    int tabSize = 4;
};
struct NewLinePlan {
    // Inserted at the caret first, the caret then put back (empty: none).
    QString blockEnd;
    // Inserted at the caret for Enter.
    QString insert;
};
// What Enter at `offset` inserts: the line feed with the line's indentation,
// one tab width more after a block-opening line, and the closing statement
// of an unbalanced block below.
NewLinePlan PlanNewLine(const QString& text, int offset, const NewLineOptions& options,
                        const WordRules& words);

// Completion: the key of the character at `position` (see the control);
// false when it lies in a comment. `isCompletionKey` tells the keys that have
// entries; `twoWordFirsts` the first words of two-word tip keys.
bool GetCompletionKey(const QString& text, int position, const WordRules& words,
                      const QStringList& twoWordFirsts,
                      const std::function<bool(const QString&)>& isCompletionKey, QString* key);

// The completion list's choice for the text typed so far: the row selected
// (-1 none) and the row focused.
struct ListChoice {
    int selected = -1;
    int focused = 0;
};
ListChoice SelectCurrentWord(const QStringList& rows, const QString& typed);

// The word at `offset` widened to a two-word tip key ("CASE ELSE") when the
// pair has a tip.
QString TipWordAt(const QString& text, int offset, const WordRules& words,
                  const QStringList& twoWordFirsts, const QStringList& twoWordSeconds,
                  const std::function<bool(const QString&)>& hasTip);

// The variable at `offset` (NAME or NAME(index)); empty when none.
QString VariableAt(const QString& text, int offset);
// A name worth asking the controller for: an identifier with an optional
// type suffix, optionally with one bracketed index of letters, digits, "_",
// blanks, commas, "+-*/" and nested brackets.
bool IsQueryableVariable(const QString& name);

}  // namespace gui::common::edit
