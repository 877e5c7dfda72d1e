// The whole-text frame: field splitting, sections, headers and the end line.
#include "datatextfixture.h"

#include "core/datatext.h"

namespace datatext_test {
namespace {

// Each character of the delimiter string splits on its own, so "\r\n" splits at a lone CR or LF.
// Empty fields are dropped, and a text with no field left still adds one empty string. Only the
// given characters split: with a space as delimiter, "2\t3" stays one field.
TEST(SplitTokens, DropsEmptyFieldsAndKeepsOnePieceForNothing) {
    struct Case {
        const char16_t* delimiters;
        const char16_t* text;
        QStringList expected;
    };
    const Case cases[] = {
        {u",", u"a,,b,", {"a", "b"}},
        {u",", u"", {""}},
        {u",", u",,,", {""}},
        {u"\r\n", u"\r\nA\r\n\r\nB", {"A", "B"}},
        {u" ", u" 1  2\t3 ", {"1", "2\t3"}},
        {u"=", u"P1=x=y", {"P1", "x", "y"}},
    };
    for (const Case& c : cases) {
        // The list starts with "kept" because SplitTokens appends; the check shows that earlier
        // entries stay.
        QStringList list{"kept"};
        core::SplitTokens(c.delimiters, list, c.text);
        EXPECT_EQ(list, QStringList{"kept"} + c.expected)
            << QString::fromUtf16(c.text).toStdString();
    }
}

// PadRight and PadLeft pad to the width but never cut. StripChars drops listed characters from
// both ends, and StripLeadingChars drops them from the front only, so "PLP=PL1" loses "PLP=PL".
// ParseOctal skips leading blanks and stops at the first non-octal digit: " 17x" reads octal 17,
// which is 15, "89" reads nothing and gives 0, and an overflow clamps to the int maximum.
TEST(DataTextHelpers, PadAndStrip) {
    EXPECT_EQ(core::PadRight("12", 4), "12  ");
    EXPECT_EQ(core::PadRight("12345", 4), "12345");
    EXPECT_EQ(core::PadLeft("7", 3), "  7");
    EXPECT_EQ(core::StripChars(u"*PC12PC", u"*PC").toString(), "12");
    EXPECT_EQ(core::StripLeadingChars(u"PLP=PL1", u"PLP=").toString(), "1");
    EXPECT_EQ(core::ParseOctal(u" 17x"), 15);
    EXPECT_EQ(core::ParseOctal(u"89"), 0);
    EXPECT_EQ(core::ParseOctal(u"77777777777777"), std::numeric_limits<int>::max());
    // FormatTruncated cuts toward zero, writes -0.5 as "0" with no sign, and clamps values beyond
    // int to its maximum.
    EXPECT_EQ(core::FormatTruncated(-12.9), "-12");
    EXPECT_EQ(core::FormatTruncated(-0.5), "0");
    EXPECT_EQ(core::FormatTruncated(1e300), "2147483647");
}

TYPED_TEST_SUITE(DataText, Generations);

TYPED_TEST(DataText, SectionLoopParsesEachClosedSection) {
    struct Case {
        const char* name;
        QString text;
        int kind;
        rc::Result result;
        int points;  // stored afterwards
        int programs;
    };
    // A section is parsed once it is closed, by the next header or an "[END]" line. Lines after
    // the last "[END]" are dropped, and a section cut off before any end fails after the earlier
    // sections were stored. Headers match regardless of case but must stand alone, so "[PNT] " is
    // a body line. Text before any header, kind 16 and kind 0 give kUnsupported. With the PST
    // kind, a "[PGM]" header fails while the points before it stay stored.
    const Case cases[] = {
        {"empty", "", core::kDataFileAll, rc::kOk, 0, 0},
        {"empty lines", "\r\n\r\n\n", core::kDataFileAll, rc::kOk, 0, 0},
        {"mixed-case headers", Crlf({"[pNt]", "P1=1 2 3 4 5 6", "[end]"}), core::kDataFileAll,
         rc::kOk, 1, 0},
        {"header after header", Crlf({"[PGM]", "[PNT]", "P1=1", "[END]"}), core::kDataFileAll,
         rc::kOk, 1, 0},
        {"blank after bracket is a body line", Crlf({"[PNT]", "[PNT] ", "[END]"}),
         core::kDataFileAll, rc::kDataConvertError, 0, 0},
        {"lines after the end are not data", Crlf({"[PNT]", "P1=1", "[END]", "P2=2"}),
         core::kDataFileAll, rc::kOk, 1, 0},
        {"lines after the end parse at the next end",
         Crlf({"[PNT]", "P1=1", "[END]", "P2=2", "[END]"}), core::kDataFileAll, rc::kOk, 2, 0},
        {"text before the first header", Crlf({"P1=1", "[PNT]", "P2=2", "[END]"}),
         core::kDataFileAll, rc::kUnsupported, 0, 0},
        {"no header at all", Crlf({"P1=1"}), core::kDataFileAll, rc::kUnsupported, 0, 0},
        {"cut off before the end", Crlf({"[PNT]", "P1=1", "[PNM]", "PN1=A"}), core::kDataFileAll,
         rc::kDataConvertError, 1, 0},
        {"PST ignores PGM header", Crlf({"[PNT]", "P1=1", "[PGM]", "[END]"}), core::kDataFilePst,
         rc::kDataConvertError, 1, 0},
        {"PST", Crlf({"[PNT]", "P1=1", "[PNM]", "PN1=A", "[END]"}), core::kDataFilePst, rc::kOk, 1,
         0},
        {"failing second section keeps the first",
         Crlf({"[PGM]", "NAME=A", "PGN=1", "[PNT]", "X1=1", "[END]"}), core::kDataFileAll,
         rc::kDataConvertError, 0, 1},
        {"unknown kind", "P1=1", 16, rc::kUnsupported, 0, 0},
        {"kind none", "P1=1", 0, rc::kUnsupported, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh store for each case, so the counts show only what this one parse stored.
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParseDataText(c.text, c.kind), c.result) << c.name;
        core::CPnts pnts;
        store.GetPnts(pnts);
        core::CPgms pgms;
        store.GetPgms(pgms);
        EXPECT_EQ(int(pnts.size()), c.points) << c.name;
        EXPECT_EQ(int(pgms.size()), c.programs) << c.name;
    }
}

// Sections are read where they stand in the text: blank lines and lone line
// ends between their lines read as if they were not there.
TYPED_TEST(DataText, SectionBodiesReadAlikeWithAndWithoutBlankLines) {
    // The second text puts blank lines, a lone LF, a lone CR and an LF-CR pair between the lines
    // of the first.
    const QString texts[] = {
        Crlf({"[PGM]", "NAME=A", "PGN=1", "L1", "L2", "[PNM]", "PN1=X", "[END]"}),
        "[PGM]\r\n\r\nNAME=A\r\nPGN=1\r\n\r\nL1\n\rL2\r\n\r\n[PNM]\nPN1=X\r[END]",
    };
    for (const QString& text : texts) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        ASSERT_EQ(conv.ParseDataText(text, core::kDataFileAll), rc::kOk) << text.toStdString();
        core::CPgms pgms;
        store.GetPgms(pgms);
        ASSERT_TRUE(pgms.Find(1));
        EXPECT_EQ(pgms.Find(1)->text, "L1\r\nL2");
        core::CPnms pnms;
        store.GetPnms(pnms);
        ASSERT_TRUE(pnms.Find(1));
        EXPECT_EQ(pnms.Find(1)->name, "X");
    }
    // The sections kept whole lose their blank lines all the same.
    auto conv = this->Converter();
    // An ION section is stored as one text: its blank line is dropped and the remaining lines are
    // joined with CRLF.
    ASSERT_EQ(conv.ParseDataText("[ION]\r\nDO(0)=A\r\n\r\nDO(1)=B\r\n[END]\r\n",
                                 core::kDataFileAll),
              rc::kOk);
    core::CIons ions;
    this->store.GetIons(ions);
    ASSERT_EQ(ions.size(), 1u);
    EXPECT_EQ(ions.begin()->second.text, "DO(0)=A\r\nDO(1)=B");
}

TYPED_TEST(DataText, WholeTextWriterFramesTheNonEmptySections) {
    // An empty store writes only the end line. Each section that holds data gets its header, its
    // body and a blank line, and the PST kind writes only the point section. Axes that were left
    // out are written as 0.
    EXPECT_EQ(this->Write(core::kDataFileAll), "[END]\r\n");
    EXPECT_EQ(this->Write(core::kDataFilePst), "[END]\r\n");

    this->store.ModifyPgms([](core::CPgms& pgms) { pgms.Add({1, false, "MAIN", "MOVE P,P1"}); });
    this->store.ModifyPnts([](core::CPnts& pnts) { pnts.Add({1, false, false, {1, 2}, 0, 0, 0}); });
    EXPECT_EQ(this->Write(core::kDataFileAll),
              Crlf({"[PGM]", "NAME=MAIN", "PGN=1", "MOVE P,P1", "", "[PNT]",
                    "P1   =1        2        0        0        0        0", "", "[END]"}));
    EXPECT_EQ(this->Write(core::kDataFilePst),
              Crlf({"[PNT]", "P1   =1        2        0        0        0        0", "", "[END]"}));

    // The output starts as "kept" to show that an unsupported kind leaves it untouched.
    QString text = "kept";
    auto conv = this->Converter();
    EXPECT_EQ(conv.WriteDataText(text, 16, false), rc::kWriteKindUnsupported);
    EXPECT_EQ(text, "kept");
}

TYPED_TEST(DataText, WholeTextWriterGoesOnPastAProgramWithoutName) {
    this->store.ModifyPgms([](core::CPgms& pgms) { pgms.Add({1, false, "", "X"}); });
    this->store.ModifyPnms([](core::CPnms& pnms) { pnms.Add({4, false, "HOME"}); });
    QString text;
    auto conv = this->Converter();
    // A program without a name makes the writer report kDataConvertError. It still writes the PGM
    // header, with no body and no blank line, and then the name section.
    EXPECT_EQ(conv.WriteDataText(text, core::kDataFileAll, false), rc::kDataConvertError);
    EXPECT_EQ(text, Crlf({"[PGM]", "[PNM]", "PN4   =HOME", "", "[END]"}));
}

// With "\n" as the terminator the writer ends lines with LF, and a converter built with "\r" reads
// CR-separated text.
TYPED_TEST(DataText, OtherTerminatorsSplitAtEachOfTheirCharacters) {
    auto lf = this->Converter("\n");
    EXPECT_EQ(lf.ParseDataText("[PNT]\nP1=1\n\n[END]\n", core::kDataFileAll), rc::kOk);
    QString text;
    EXPECT_EQ(lf.WriteDataText(text, core::kDataFileAll, false), rc::kOk);
    EXPECT_EQ(text, "[PNT]\nP1   =1        0        0        0        0        0\n\n[END]\n");

    auto cr = this->Converter("\r");
    EXPECT_EQ(cr.ParseDataText("[PNM]\rPN2=B\r[END]\r", core::kDataFileAll), rc::kOk);
    core::CPnms pnms;
    this->store.GetPnms(pnms);
    ASSERT_TRUE(pnms.Find(2));
    EXPECT_EQ(pnms.Find(2)->name, "B");
}

}  // namespace
}  // namespace datatext_test
