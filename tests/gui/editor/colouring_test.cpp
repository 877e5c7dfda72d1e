// Colouring sets and the styling of program lines, without a widget.

#include "gui/common/edit/colouringset.h"
#include "gui/common/edit/pgmeditlexer.h"

#include <gtest/gtest.h>

namespace {

using namespace gui::common::edit;

// Pairs a loaded colouring set with a styler reset to it, so a test can ask for the style of any
// character of a line.
struct Styled {
    SetStyler styler;
    ColouringSet set;

    explicit Styled(int id) {
        // Loading is expected to succeed for each id used here; Reset then prepares the styler
        // from the loaded set.
        EXPECT_TRUE(set.Load(id));
        styler.Reset(set);
    }
    // Style of each character of each line, continuing open blocks.
    std::vector<std::vector<int>> Lines(const QStringList& lines) const {
        std::vector<std::vector<int>> out;
        // Starts at -1 and is handed to each StyleLine call in turn, which is how a block left
        // open on one line carries into the next.
        int open = -1;
        for (const QString& line : lines) {
            std::vector<int> styles;
            styler.StyleLine((line + u'\n').toUtf8(), open, styles);
            out.push_back(styles);
        }
        return out;
    }
    int StyleOf(const QString& line, const QString& word) const {
        // indexOf gives a character index; the lines used here are ASCII, so it is also the index
        // into the styles of the UTF-8 text.
        return Lines({line})[0][size_t(line.indexOf(word))];
    }
};

TEST(ColouringSet, SetsAsWritten) {
    ColouringSet set372;
    ASSERT_TRUE(set372.Load(372));
    EXPECT_EQ(set372.wordDelimiters, QString::fromUtf8(" \t\n,/\"*-+=^~&|()[]{}"));
    EXPECT_EQ(set372.specialDelimiters, QString::fromUtf8(";.{}\n"));
    ASSERT_EQ(set372.blocks.size(), 2u);
    EXPECT_EQ(set372.blocks[0].start, "'");
    EXPECT_TRUE(set372.blocks[0].end.isEmpty());
    EXPECT_EQ(set372.blocks[0].color, QColor("darkgreen"));
    EXPECT_EQ(set372.blocks[1].start, "\"");
    EXPECT_EQ(set372.blocks[1].end, "\"");
    EXPECT_EQ(set372.blocks[1].color, QColor(0x46, 0x82, 0xB4));
    EXPECT_EQ(set372.groups.size(), 11u);
    EXPECT_EQ(set372.groups[0].color, QColor(0, 0, 255));
    EXPECT_EQ(set372.groups[0].keywords.size(), 98);
    EXPECT_TRUE(set372.groups[7].keywords.isEmpty());  // vision words switched off

    ColouringSet set370;
    ASSERT_TRUE(set370.Load(370));
    EXPECT_EQ(set370.wordDelimiters, QString::fromUtf8(" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!"));
    EXPECT_EQ(set370.groups[0].keywords.size(), 112);

    ColouringSet broken;
    // Unclosed XML fails, and so does a document with another root, and neither leaves any groups.
    EXPECT_FALSE(broken.Parse("<SETTINGS><OPTIONS>"));
    EXPECT_FALSE(broken.Parse("<OTHER/>"));
    EXPECT_TRUE(broken.groups.empty());
    EXPECT_FALSE(broken.Load(371));  // no such resource here
}

TEST(ColouringSet, KeywordsBlocksAndDelimiters) {
    const Styled newer(372);
    const Styled older(370);
    // The style of text that is in no keyword group and no block.
    const int plain = SetStyler::kDefaultStyle;
    // LCONTROL: plain in the newer set, coloured in the older one.
    EXPECT_EQ(newer.StyleOf("LCONTROL 1", "LCONTROL"), plain);
    EXPECT_NE(older.StyleOf("LCONTROL 1", "LCONTROL"), plain);
    EXPECT_EQ(newer.StyleOf("MOVE P,P1", "MOVE"), newer.styler.GroupStyle(0));
    EXPECT_EQ(newer.StyleOf("A=LOC1(P1)", "LOC1"), newer.styler.GroupStyle(1));
    EXPECT_EQ(newer.StyleOf("A=DI10", "DI10"), newer.styler.GroupStyle(2));
    EXPECT_EQ(newer.StyleOf("    DO0(0)=1", "DO0"), newer.styler.GroupStyle(3));
    // Case-sensitive words; a word runs to the next delimiter.
    EXPECT_EQ(newer.StyleOf("move p", "move"), plain);
    EXPECT_EQ(newer.StyleOf("MOVEX=1", "MOVEX"), plain);
    // '$' is not among set 372's word delimiters, so "CHR$" is read as one word and ends at the
    // '('.
    EXPECT_EQ(newer.StyleOf("A$=CHR$(65)", "CHR$"), newer.styler.GroupStyle(5));
    // A keyword in a comment or a string takes the block colour.
    const int comment = newer.styler.BlockStyle(0);
    const int string = newer.styler.BlockStyle(1);
    // The comment block has no end text, so it runs to the line's end and covers the MOVE after
    // the apostrophe.
    EXPECT_EQ(newer.StyleOf("A=1 'MOVE P", "MOVE"), comment);
    EXPECT_EQ(newer.StyleOf("A=1 'MOVE P", "'"), comment);
    EXPECT_EQ(newer.StyleOf("PRINT \"MOVE\";A", "MOVE"), string);
    EXPECT_EQ(newer.StyleOf("PRINT \"MOVE\";A", "PRINT"), newer.styler.GroupStyle(0));
    // Inside the string the apostrophe opens no comment, so HALT after the closing quote is still
    // a keyword.
    EXPECT_EQ(newer.StyleOf("PRINT \"'X\" : HALT", "HALT"), newer.styler.GroupStyle(0));
}

TEST(ColouringSet, OpenStringContinuesOnTheNextLine) {
    const Styled newer(372);
    // The first line leaves the string open; the quote at offset 4 of the second line closes it,
    // so the HALT at offset 6 and the one on the third line are keywords again.
    const auto lines = newer.Lines({"PRINT \"AB", "MOVE\" HALT", "HALT"});
    const int string = newer.styler.BlockStyle(1);
    EXPECT_EQ(lines[1][0], string);  // MOVE still inside the string
    EXPECT_EQ(lines[1][4], string);  // the closing quote
    EXPECT_EQ(lines[1][6], newer.styler.GroupStyle(0));
    EXPECT_EQ(lines[2][0], newer.styler.GroupStyle(0));
}

}  // namespace
