// The program editor's text rules, without a widget.

#include "gui/common/edit/colouringset.h"
#include "gui/common/edit/pgmeditrules.h"

#include <gtest/gtest.h>

namespace {

using namespace gui::common::edit;

// Loads colouring set 372 and builds the word rules from its delimiters. The load is checked with
// EXPECT_TRUE, so a failed load is reported, but the test still runs with whatever the set then
// holds.
WordRules Rules372() {
    ColouringSet set;
    EXPECT_TRUE(set.Load(372));
    return WordRules(set.wordDelimiters);
}

TEST(EditRulesFind, WholeWordWrapAndBackward) {
    const QString text = QStringLiteral("X=AB\nY=A\n");
    // FindText's arguments here are text, word, start, forward, match case and whole word. In
    // "X=AB\nY=A\n", indexOf("=A\n") is 6, so `second` is 7, the position of the lone A.
    const int second = int(text.indexOf(u"=A\n")) + 1;
    // Whole word: AB does not count, the lone A does.
    EXPECT_EQ(FindText(text, "A", 0, true, true, true), second);
    // Started behind that match, the search wraps around to it again.
    EXPECT_EQ(FindText(text, "A", second + 1, true, true, true), second);
    // Not whole word: the A of AB comes first.
    EXPECT_EQ(FindText(text, "A", 0, true, true, false), 2);
    // Backwards from the end finds the last one, then the one before it.
    EXPECT_EQ(FindText(text, "A", int(text.size()), false, true, false), second);
    // Searching backwards from 7 skips the match that starts at 7 and returns the A of AB at 2, so
    // a match at the origin does not count when searching backwards.
    EXPECT_EQ(FindText(text, "A", second, false, true, false), 2);
    // Backwards from before the first match wraps to the last.
    EXPECT_EQ(FindText(text, "A", 1, false, true, false), second);
    // Case.
    EXPECT_EQ(FindText(text, "ab", 0, true, true, false), -1);
    // With match case off, "ab" matches AB at 2.
    EXPECT_EQ(FindText(text, "ab", 0, true, false, false), 2);
    // An empty search word finds nothing, even with match case off.
    EXPECT_EQ(FindText(text, "", 0, true, false, false), -1);
}

// REM counts only as a word of its own; the apostrophe counts anywhere. "REMARK=1" is not a
// comment, but REM after the ':' separator of "PRINT \"X\" : REM X" is.
TEST(EditRulesComment, ApostropheOrRemWord) {
    const WordRules words = Rules372();
    struct Case {
        const char* line;
        bool comment;
    } cases[] = {
        {"A=1 ' MOVE", true},     {"REM MOVE P", true}, {"  REM", true},
        {"REMARK=1 MOVE", false}, {"MOVE P,P1", false}, {"PRINT \"X\" : REM X", true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.line);
        // Each offset is the line's end, so the whole line is examined.
        EXPECT_EQ(IsInComment(text, int(text.size()), words), c.comment) << c.line;
    }
    // Only the line up to the offset counts.
    const QString text = QStringLiteral("MOVE P ' note\nA=1");
    // Offset 4 lies before the apostrophe, so "MOVE" is still code.
    EXPECT_FALSE(IsInComment(text, 4, words));
    // The end offset lies on the second line, "A=1", and the comment on the first line does not
    // carry over.
    EXPECT_FALSE(IsInComment(text, int(text.size()), words));
}

// IF gives "IF THEN" only when a THEN is present, even if code follows it on the same line. A THEN
// after an apostrophe, or a keyword inside a comment, gives "".
TEST(EditRulesBlocks, KeywordsOfLines) {
    const WordRules words = Rules372();
    struct Case {
        const char* line;
        const char* keyword;
    } cases[] = {
        {"FOR I=1 TO 10", "FOR"},
        {"  WHILE A<3", "WHILE"},
        {"SELECT CASE A", "SELECT"},
        {"CASE 1", "CASE"},
        {"SUB *ROUTINE", "SUB"},
        {"IF A=1 THEN", "IF THEN"},
        {"IF A THEN B=1", "IF THEN"},
        {"IF A=1", ""},
        {"' FOR I=1 TO 3", ""},
        {"REM FOR", ""},
        {"A=1", ""},
        {"IF A=1 ' THEN", ""},
    };
    // An empty expected keyword means the line opens no block.
    for (const Case& c : cases) {
        EXPECT_EQ(GetBlockKeyword(QString::fromLatin1(c.line), words), QLatin1String(c.keyword))
            << c.line;
    }
    EXPECT_EQ(GetBlockEndKeyword("SELECT"), "END SELECT");
    EXPECT_EQ(GetBlockEndKeyword("IF THEN"), "ENDIF");
    // CASE has no end keyword of its own.
    EXPECT_EQ(GetBlockEndKeyword("CASE"), "");
    EXPECT_TRUE(IsCommentOrBlankLine("   ", words));
    EXPECT_TRUE(IsCommentOrBlankLine(" REM x", words));
    // "REMX=1" is code, because REM must stand as a separate word.
    EXPECT_FALSE(IsCommentOrBlankLine("REMX=1", words));
}

// Enter at the end of the line `line` of `text` (marked by "|" for the caret).
NewLinePlan Enter(const QString& withCaret, NewLineOptions options = {}) {
    // The '|' marks the caret. Removing it leaves the caret offset pointing at the same place in
    // the clean text.
    const int caret = int(withCaret.indexOf(u'|'));
    QString text = withCaret;
    text.remove(caret, 1);
    return PlanNewLine(text, caret, options, Rules372());
}

// `insert` is what Enter types, and `blockEnd` is the closing line that is added. By default the
// new line takes the current indentation, plus 4 after an opener. A closer that already follows
// suppresses the block end, unless the opener sits inside a pair that is already balanced. With
// the options {false, true, 4}, the insert is a bare newline while NEXT still comes, and without
// any leading indentation. With the second flag also false, no NEXT is added.
TEST(EditRulesNewLine, IndentAndBlockEnds) {
    struct Case {
        const char* text;
        NewLineOptions options;
        const char* insert;
        const char* blockEnd;
    } cases[] = {
        {"FOR I=1 TO 10|", {}, "\n    ", "\nNEXT"},
        {"  FOR I=1 TO 10|", {}, "\n      ", "\n  NEXT"},
        {"SELECT CASE A|", {}, "\n    ", "\nEND SELECT"},
        {"SELECT CASE A\nCASE 1|\nEND SELECT", {}, "\n    ", ""},
        {"IF A=1 THEN|", {}, "\n    ", "\nENDIF"},
        {"IF A=1|", {}, "\n", ""},
        {"IF A THEN B=1|", {}, "\n    ", "\nENDIF"},
        {"' FOR I=1 TO 3|", {}, "\n", ""},
        {"REM FOR|", {}, "\n", ""},
        {"SUB *ROUTINE|\nEND SUB\nEND SUB", {}, "\n    ", ""},
        {"FOR I=1 TO 3|\nNEXT", {}, "\n    ", ""},
        // A FOR typed inside a balanced pair still gets its own NEXT.
        {"FOR I=1 TO 3\nFOR J=1 TO 2|\nNEXT", {}, "\n    ", "\nNEXT"},
        {"  FOR I=1 TO 3|", {false, true, 4}, "\n", "\nNEXT"},
        {"  FOR I=1 TO 3|", {false, false, 4}, "\n", ""},
        {"  A=1|", {}, "\n  ", ""},
    };
    for (const Case& c : cases) {
        const NewLinePlan plan = Enter(QString::fromLatin1(c.text), c.options);
        EXPECT_EQ(plan.insert, QLatin1String(c.insert)) << c.text;
        EXPECT_EQ(plan.blockEnd, QLatin1String(c.blockEnd)) << c.text;
    }
    // Column 253 with tab size 4 gets no extra indentation.
    const QString longFor = QStringLiteral("FOR I=1 TO 3 ") + QString(240, u' ') + u'|';
    // "FOR I=1 TO 3 " is 13 characters, and 240 spaces follow, so the caret lands at column 253.
    ASSERT_EQ(longFor.indexOf(u'|'), 253);
    EXPECT_EQ(Enter(longFor).insert, "\n");
    // At that column the new line gets no indentation, yet the NEXT is still planned.
    EXPECT_EQ(Enter(longFor).blockEnd, "\nNEXT");
}

// The key is the word that completion starts from, chosen from the text up to the last character.
// After a comma the key is the longest known key that begins the statement, such as "MOVE P". If
// none fits, it is the first word, so "MOVE L," gives "MOVE". A word after '=' gives an empty key,
// and inside a comment the call fails.
TEST(EditRulesCompletion, KeysOfTypedCharacters) {
    const WordRules words = Rules372();
    const QStringList firsts = {"MOVE", "CASE", "OUT"};
    const QStringList keys = {"M", "MOVE P", "DRIVE", "A"};
    auto isKey = [&](const QString& k) { return keys.contains(k); };
    struct Case {
        const char* text;  // the character examined is the last one
        bool ok;
        const char* key;
    } cases[] = {
        {"M", true, "M"},
        {"  M", true, "M"},
        {"A=M", true, ""},
        {"MOVE P,", true, "MOVE P"},
        {"MOVE P,P1,", true, "MOVE P"},
        {"DRIVE (1,", true, "DRIVE"},
        {"MOVE L,", true, "MOVE"},
        {"' M", false, ""},
        {"REM MOVE P,", false, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // The key is preset to "?". This proves that a call reporting success really writes the
        // key, even when it writes an empty one.
        QString key = QStringLiteral("?");
        EXPECT_EQ(GetCompletionKey(text, int(text.size()) - 1, words, firsts, isKey, &key), c.ok)
            << c.text;
        // A failed call's key is left unchecked.
        if (c.ok) {
            EXPECT_EQ(key, QLatin1String(c.key)) << c.text;
        }
    }
}

// The rows are sorted. A prefix selects and focuses the first row that starts with it, and the
// comparison ignores case ("move p" gives 6). Text that no row starts with selects nothing and
// focuses the closest row: "MIX" focuses MID$ at 1, and "" or "X" focuses row 0.
TEST(EditRulesCompletion, SelectCurrentWord) {
    const QStringList rows = {"MCHREF", "MID$", "MO", "MOTOR", "MOTOR OFF", "MOVE C", "MOVE P"};
    struct Case {
        const char* typed;
        int selected;
        int focused;
    } cases[] = {
        {"", -1, 0},      {"MOV", 5, 5},
        {"move p", 6, 6}, {"MOVES", -1, 5},  // longest match MOVE focused, nothing selected
        {"X", -1, 0},     {"MIX", -1, 1},
    };
    for (const Case& c : cases) {
        const ListChoice choice = SelectCurrentWord(rows, QString::fromLatin1(c.typed));
        EXPECT_EQ(choice.selected, c.selected) << c.typed;
        EXPECT_EQ(choice.focused, c.focused) << c.typed;
    }
}

TEST(EditRulesTips, TwoWordKeysAndVariables) {
    const WordRules words = Rules372();
    const QStringList firsts = {"CASE", "MOVE"};
    const QStringList seconds = {"ELSE", "P"};
    const QStringList tips = {"CASE", "CASE ELSE", "MOVE", "MOVE P", "ELSE"};
    auto hasTip = [&](const QString& w) { return tips.contains(w); };
    // In "  CASE ELSE", CASE starts at 2 and ELSE at 7.
    const QString text = QStringLiteral("  CASE ELSE\nELSE\nMOVE P,P1\nCASE 1");
    EXPECT_EQ(TipWordAt(text, int(text.indexOf("ELSE")), words, firsts, seconds, hasTip),
              "CASE ELSE");
    // A caret on either word of the pair "CASE ELSE" gives the two-word tip.
    EXPECT_EQ(TipWordAt(text, 2, words, firsts, seconds, hasTip), "CASE ELSE");
    // ELSE alone on its own line has no first word before it, so it stays "ELSE".
    EXPECT_EQ(TipWordAt(text, int(text.indexOf("\nELSE")) + 1, words, firsts, seconds, hasTip),
              "ELSE");
    EXPECT_EQ(TipWordAt(text, int(text.indexOf("P,")), words, firsts, seconds, hasTip), "MOVE P");
    // In "CASE 1", the 1 is not in `seconds`, so only "CASE" is given.
    EXPECT_EQ(TipWordAt(text, int(text.lastIndexOf("CASE")), words, firsts, seconds, hasTip),
              "CASE");

    // A name takes its subscript with it, even when a space comes before the parenthesis, as in "C
    // (I+1, 2)".
    const QString program = QStringLiteral("B=A(3)+C (I+1, 2)*D\nPRINT X$ ");
    EXPECT_EQ(VariableAt(program, 2), "A(3)");
    EXPECT_EQ(VariableAt(program, 0), "B");
    EXPECT_EQ(VariableAt(program, int(program.indexOf(u'C'))), "C (I+1, 2)");
    EXPECT_EQ(VariableAt(program, int(program.indexOf(u'D'))), "D");
    // The last index is the trailing space after X$, and it still yields the name just before it.
    EXPECT_EQ(VariableAt(program, int(program.size()) - 1), "X$");

    // Accepted are plain names, % and $ suffixes, subscripts that hold expressions or nested
    // subscripts, and a space before the parenthesis. Rejected are a leading digit or underscore,
    // an unclosed or doubled subscript, text after the closing parenthesis, a quoted subscript,
    // and a separator.
    struct Case {
        const char* name;
        bool ok;
    } names[] = {
        {"A", true},      {"A(3)", true},    {"CNT%", true},      {"S$(I+1,J*2)", true},
        {"A (3)", true},  {"A(B(1))", true}, {"3", false},        {"A(3", false},
        {"A(3)B", false}, {"@?X", false},    {"A(\"X\")", false}, {"A(3)(4)", false},
        {"A;B", false},   {"_A", false},
    };
    for (const Case& c : names) {
        EXPECT_EQ(IsQueryableVariable(QString::fromLatin1(c.name)), c.ok) << c.name;
    }
}

}  // namespace
