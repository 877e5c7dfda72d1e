// The program search apart from windows: one match from a selection, the
// line of a match, and the rows of every match in a list of programs.

#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/find/findtextsearch.h"

#include <gtest/gtest.h>

namespace gui::common::panel {
namespace {

// Each case holds the arguments given to SearchText and the position that is expected.
struct SearchCase {
    const char* name;
    const char* text;
    const char* find;
    int selectionStart;
    int selectionEnd;
    bool fromStart;
    bool forward;
    bool matchCase;
    bool wholeWord;
    int expected;  // position, -1 none
};

// In "MOVEI P1\nMOVE P1" the whole word MOVE begins after the line feed at 9. "ReversedSelection"
// treats 3..2 as 2..3 and searches on from 3, finding 4. "CrLfCountsOnce" expects 4 where the raw
// index is 6, because each CR LF pair counts as one position. An origin of 99 in a three-character
// text wraps around to 0.
const SearchCase kSearchCases[] = {
    {"WholeWordAtLineStart", "MOVEI P1\nMOVE P1", "MOVE", 0, 0, false, true, true, true, 9},
    {"WholeWordBetweenOperators", "MOVEI\nA=MOVE+1", "MOVE", 0, 0, false, true, true, true, 8},
    {"WholeWordNotInsideAWord", "MOVEI P1\n", "MOVE", 0, 0, false, true, true, true, -1},
    {"WholeWordAtTheVeryEnd", "A\nMOVE", "MOVE", 0, 0, false, true, true, true, 2},
    {"PartOfAWordWithoutWholeWord", "MOVEI P1", "MOVE", 0, 0, false, true, true, false, 0},
    {"CaseIgnored", "MOVE P1", "move", 0, 0, false, true, false, false, 0},
    {"CaseCounts", "MOVE P1", "move", 0, 0, false, true, true, false, -1},
    {"OnFromTheSelectionEnd", "A A A", "A", 0, 1, false, true, true, false, 2},
    {"WrapsToTheFirstMatch", "A B A", "A", 5, 5, false, true, true, false, 0},
    {"FromStartIgnoresTheSelection", "A B A", "A", 2, 3, true, true, true, false, 0},
    {"ReversedSelection", "A A A", "A", 3, 2, false, true, true, false, 4},
    {"NegativeStartSearchesFromZero", "B A", "A", -1, 2, false, true, true, false, 2},
    {"BackwardFromTheSelectionStart", "A A A", "A", 4, 5, false, false, true, false, 2},
    {"BackwardWraps", "B A", "A", 0, 0, false, false, true, false, 2},
    {"OriginBeyondTheEnd", "A B", "A", 99, 99, false, true, true, false, 0},
    // Positions count CR LF as one character.
    {"CrLfCountsOnce", "X\r\nY\r\nMOVE", "MOVE", 0, 0, false, true, true, false, 4},
    {"EmptyText", "", "A", 0, 0, false, true, true, false, -1},
    {"EmptyFindText", "A", "", 0, 0, false, true, true, false, -1},
};

TEST(FindSearch, SearchTextCases) {
    for (const SearchCase& c : kSearchCases) {
        TextMatch match;
        const bool found = SearchText(&match, c.selectionStart, c.selectionEnd, c.fromStart,
                                      QString::fromLatin1(c.text), QString::fromLatin1(c.find),
                                      c.forward, c.matchCase, c.wholeWord);
        // A miss is mapped to -1 so that hits and misses can be compared in one check.
        EXPECT_EQ(found ? match.position : -1, c.expected) << c.name;
        if (found) {
            // A hit is exactly as long as the search word.
            EXPECT_EQ(match.length, int(qstrlen(c.find))) << c.name;
        }
    }
}

TEST(FindSearch, CountLinesCountsLineFeedsBeforeThePosition) {
    EXPECT_EQ(CountLines("A\nB\nC", 0), 0);
    EXPECT_EQ(CountLines("A\nB\nC", 2), 1);
    EXPECT_EQ(CountLines("A\nB\nC", 4), 2);
    // Counting CR LF once, position 4 of "A\r\nB\r\nC" is the C, which comes after two line feeds.
    EXPECT_EQ(CountLines("A\r\nB\r\nC", 4), 2);
    // A position past the end counts every line feed.
    EXPECT_EQ(CountLines("A\nB", 99), 1);
}

TEST(FindSearch, OneRowPerProgramLine) {
    std::vector<FindResultRow> rows;
    EXPECT_TRUE(AddResultRow(rows, {"1", "MAIN", "3"}));
    // A row equal to the last one is refused.
    EXPECT_FALSE(AddResultRow(rows, {"1", "MAIN", "3"}));
    EXPECT_TRUE(AddResultRow(rows, {"2", "SUB", "3"}));
    // A row equal to an earlier row, but not to the latest one, is accepted, so the check is
    // against the latest row.
    EXPECT_TRUE(AddResultRow(rows, {"1", "MAIN", "3"}));
    EXPECT_EQ(rows.size(), 3u);
}

TEST(FindSearch, SearchItemsListsEachLineOnceAndCountsRows) {
    const std::vector<FindItem> items = {
        {"MOVE P1\r\nA=1\r\nMOVE P2,MOVE P3\r\nmove p4", "1", "MAIN"},
        {"DELAY 10", "2", "SUB"},
        {"A=MOVE", "3", "LAST"},
    };
    std::atomic<bool> cancel{false};
    std::vector<FindResultRow> rows;
    int batches = 0;
    const auto collect = [&](std::vector<FindResultRow> found) {
        ++batches;
        rows.insert(rows.end(), found.begin(), found.end());
    };
    EXPECT_EQ(SearchItems(items, "MOVE", FindRequest::kMatchCase, cancel, collect), 3);
    EXPECT_EQ(rows, (std::vector<FindResultRow>{
                        {"1", "MAIN", "1"}, {"1", "MAIN", "3"}, {"3", "LAST", "1"}}));
    EXPECT_EQ(batches, 2);

    rows.clear();
    EXPECT_EQ(SearchItems(items, "MOVE", 0, cancel, collect), 4);
    EXPECT_EQ(rows[2], (FindResultRow{"1", "MAIN", "4"}));

    rows.clear();
    // P appears only inside P1 to P4, never as a word of its own.
    EXPECT_EQ(SearchItems(items, "P", FindRequest::kWholeWord, cancel, collect), 0);
    EXPECT_TRUE(rows.empty());

    cancel = true;
    // The flag is already set before the call, so the search returns -1 and collect is never
    // called.
    EXPECT_EQ(SearchItems(items, "MOVE", 0, cancel, collect), -1);
    EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace gui::common::panel
