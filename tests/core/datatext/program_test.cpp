// Program and point bodies.
#include "datatextfixture.h"

#include <cmath>

namespace datatext_test {
namespace {

TYPED_TEST_SUITE(DataText, Generations);

TYPED_TEST(DataText, ProgramsAreNamedNumberedAndStored) {
    this->store.ModifyPgms([](core::CPgms& pgms) {
        pgms.Add({1, false, "ONE", ""});
        pgms.Add({3, false, "THREE", ""});
    });
    // Traced with 1 and 3 already taken: "NAME=A" resets "PGN=50", and of 7 and 9 the last wins,
    // so A becomes 9 with the text L1 and L2. B gets no PGN before the next NAME, so it takes 2,
    // the lowest free number. " C" keeps its leading blank, takes 4 because 3 is taken, and holds
    // "X NAME=Y" as text, since that NAME= is not at the start of the line. D becomes 100.
    // Trailing blanks are cut, so "A  " is stored as "A".
    const QString body = Crlf({"PGN=50", "NAME=A  ", "L1", "", "PGN=7", "L2", "PGN=9", "NAME=B",
                               "NAME= C", "X NAME=Y", "NAME=D", "PGN=100"});
    ASSERT_EQ(this->Parse(body, core::kDataFilePgm), rc::kOk);
    core::CPgms pgms;
    this->store.GetPgms(pgms);
    // A "PGN=" before "NAME=" is reset by it; the last one wins; empty lines
    // vanish; numberless programs take the lowest free numbers.
    const core::CPgm expected[] = {
        {1, false, "ONE", ""},       {2, true, "B", ""},          {3, false, "THREE", ""},
        {4, true, " C", "X NAME=Y"}, {9, false, "A", "L1\r\nL2"}, {100, false, "D", ""},
    };
    ASSERT_EQ(pgms.size(), std::size(expected));
    for (const core::CPgm& pgm : expected)
        EXPECT_EQ(pgms[pgm.number], pgm) << pgm.number;
}

// What the writers make of an empty store reads back as an empty store: an
// empty file or READ reply of any kind loads.
TYPED_TEST(DataText, EmptyTextOfEveryKindReadsAsNothing) {
    // For every kind from Pgm to Cnv, the writer's output for an empty store must read back with
    // kOk, and so must a null text.
    for (int kind = core::kDataFilePgm; kind <= core::kDataFileCnv; ++kind) {
        if (kind == core::kDataFilePst)
            continue;  // a sectioned text: never empty
        typename TestFixture::Store empty;
        QString text;
        ASSERT_EQ(typename TestFixture::Convert("\r\n", empty).WriteDataText(text, kind, false),
                  rc::kOk);
        EXPECT_EQ(this->Parse(text, kind), rc::kOk) << kind;
        EXPECT_EQ(this->Parse(QString(), kind), rc::kOk) << kind;
    }
}

TYPED_TEST(DataText, ProgramBodiesThatCannotBeStored) {
    // Each case fails with kDataConvertError. Programs completed before the bad one stay stored,
    // as A does in the case above 100. Because names are trimmed, "NAME=   " counts as empty.
    const struct {
        const char* name;
        QString body;
        int stored;
    } cases[] = {
        {"text before any name", Crlf({"L1", "NAME=A", "PGN=1"}), 0},
        {"number 0", Crlf({"NAME=A", "PGN=0"}), 0},
        {"number above 100", Crlf({"NAME=A", "PGN=1", "NAME=B", "PGN=101"}), 1},
        {"no number", Crlf({"NAME=A", "PGN=x"}), 0},
        {"empty name", Crlf({"NAME=   ", "PGN=1"}), 0},
    };
    for (const auto& c : cases) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParsePgm(c.body), rc::kDataConvertError) << c.name;
        core::CPgms pgms;
        store.GetPgms(pgms);
        EXPECT_EQ(int(pgms.size()), c.stored) << c.name;
    }

    // With all numbers from 1 to 100 taken, a program without PGN has no free number left, and the
    // read fails.
    this->store.ModifyPgms([](core::CPgms& pgms) {
        for (int n = 1; n <= 100; ++n)
            pgms.Add({n, false, "P", ""});
    });
    EXPECT_EQ(this->Parse(Crlf({"NAME=FULL"}), core::kDataFilePgm), rc::kDataConvertError);
}

TYPED_TEST(DataText, ProgramWriterNumberingModes) {
    core::CPgms pgms;
    pgms.Add({2, true, "AUTO", "A1\r\nA2"});
    pgms.Add({5, false, "FIXED", "F1\r\n"});
    auto conv = this->Converter();
    QString all;
    // Mode 0 writes a PGN line for every program. Mode 1 leaves it out for programs whose second
    // field is set, so they are numbered again when read. A trailing line end in a program text is
    // not doubled.
    ASSERT_EQ(conv.WritePgm(&pgms, all, 0), rc::kOk);
    EXPECT_EQ(all, Crlf({"NAME=AUTO", "PGN=2", "A1", "A2", "NAME=FIXED", "PGN=5", "F1", ""}));
    QString transfer;
    ASSERT_EQ(conv.WritePgm(&pgms, transfer, 1), rc::kOk);
    EXPECT_EQ(transfer, Crlf({"NAME=AUTO", "A1", "A2", "NAME=FIXED", "PGN=5", "F1", ""}));

    // Read back, the auto-numbered program is numbered again.
    ASSERT_EQ(conv.ParsePgm(transfer), rc::kOk);
    core::CPgms read;
    this->store.GetPgms(read);
    EXPECT_EQ(read[1], (core::CPgm{1, true, "AUTO", "A1\r\nA2"}));
    EXPECT_EQ(read[5], (core::CPgm{5, false, "FIXED", "F1"}));

    core::CPgms none;
    QString nothing;
    EXPECT_EQ(conv.WritePgm(&none, nothing, 0), rc::kOk);
    EXPECT_EQ(nothing, "");
}

TYPED_TEST(DataText, PointWriterLayout) {
    // When the second field is set, six values are written with three decimals, followed by the
    // three trailing integers. When it is clear, values are rounded (1.4 to 1, -2.6 to -3) and the
    // trailing integers, 7 7 7 for P12, are left out. The name is padded to five characters and
    // not cut, a deleted point is '*' and its padded name, and each value after the first is
    // right-aligned in nine characters.
    core::CPnts pnts;
    pnts.Add({1, true, false, {100, 200.5, 0, 0, 0, 0}, 1, 0, 0});
    pnts.Add({3, false, true, {}, 0, 0, 0});
    pnts.Add({12, false, false, {100, -200, 0, 0, 0, 0}, 7, 7, 7});
    pnts.Add({123456, false, false, {1.4, -2.6}, 0, 0, 0});
    QString text;
    ASSERT_EQ(this->Converter().WritePnt(&pnts, text), rc::kOk);
    EXPECT_EQ(text, Crlf({
                        "P1   =100.000  200.500    0.000    0.000    0.000    0.000 1 0 0",
                        "*P3   ",
                        "P12  =100     -200        0        0        0        0",
                        "P123456=1       -3        0        0        0        0",
                        "",
                    }));
}

TYPED_TEST(DataText, PointLines) {
    this->store.ModifyPnts([](core::CPnts& pnts) {
        pnts.Add({3, false, false, {9}, 0, 0, 0});
        pnts.Add({4, false, false, {9}, 0, 0, 0});
    });
    // The BEGIN line is dropped. A seventh value becomes the first trailing integer. "*P3" and
    // "*P4   =" remove the stored points, "P5=   " stores no axes, the extra '=' in "P6==7" is
    // skipped, "P-1" is passed over, and "x" reads as 0. The END on P8's line ends the body with
    // kOk, so P8, P9 and "garbage" are not stored.
    const QString body =
        QStringLiteral("BEGIN\r\n") +
        Crlf({"P1=1 2 3 4 5 6", "P2 = 1.5  -2 3 4 5 6 1", "*P3", "*P4   =", "P5=   ", "P6==7",
              "P-1=5", "P7=1e2 x 3", "P8=1 2 END", "P9=1", "garbage"});
    ASSERT_EQ(this->Parse(body, core::kDataFilePnt), rc::kOk);
    core::CPnts pnts;
    this->store.GetPnts(pnts);
    const core::CPnt expected[] = {
        {1, false, false, {1, 2, 3, 4, 5, 6}, 0, 0, 0},
        {2, true, false, {1.5, -2, 3, 4, 5, 6}, 1, 0, 0},
        {5, false, false, {}, 0, 0, 0},
        {6, false, false, {7}, 0, 0, 0},
        {7, false, false, {100, 0, 3}, 0, 0, 0},
    };
    ASSERT_EQ(pnts.size(), std::size(expected));
    for (const core::CPnt& pnt : expected)
        EXPECT_EQ(pnts[pnt.number], pnt) << pnt.number;
}

// "BEGIN" lines go before a point text is read, wherever they are: after
// usual point lines, inside a line (which then joins the next), or after a
// line that is read the slow way. They go in one pass: one that forms when
// another goes stays.
TYPED_TEST(DataText, PointTextsLoseTheirBeginLinesWherever) {
    const char* const texts[] = {
        "P1=1 2 3\r\nP2=4 5 6\r\nBEGIN\r\nP3=7 8 9\r\n",
        "P1=1 2 3\r\nP2=1 2 BEGIN\r\n5 6\r\nP3=1\r\n",
        "BEGIN\r\nP1=1 2 3\r\n",
        "P1=1 2 3\r\n*P1\r\nP2=5 BEGIN\r\n4\r\n",
        "P1=1 2 3\r\nP2=4 BEG\r\nIN\r\nP3=3\r\n",
        "P1=1 2 3\r\nP2=4\r\nBEGIN\r\nP2=5 END\r\nP3=3\r\n",
    };
    // Each text is read as given and with every "BEGIN\r\n" removed, and both the result code and
    // the stored points must match. The cases put BEGIN after whole lines, at the start, inside a
    // value line and after a deleted line. One case splits the word as "BEG" and "IN", which makes
    // no BEGIN line.
    for (const char* given : texts) {
        const QString text = QString::fromLatin1(given);
        QString cleaned = text;
        cleaned.remove(QStringLiteral("BEGIN\r\n"));
        typename TestFixture::Store read;
        typename TestFixture::Store readClean;
        const rc::Result result =
            typename TestFixture::Convert("\r\n", read).ParseDataText(text, core::kDataFilePnt);
        EXPECT_EQ(result, typename TestFixture::Convert("\r\n", readClean)
                              .ParseDataText(cleaned, core::kDataFilePnt))
            << given;
        core::CPnts pnts;
        core::CPnts cleanPnts;
        read.GetPnts(pnts);
        readClean.GetPnts(cleanPnts);
        EXPECT_EQ(pnts, cleanPnts) << given;
    }
    // "P2=BEGIN", then "3": not a point line.
    typename TestFixture::Store nested;
    // The text is "BEG", then "BEGIN\r\n", then "IN". Removing the middle part once leaves
    // "P2=BEGIN".
    EXPECT_EQ(typename TestFixture::Convert("\r\n", nested)
                  .ParseDataText(QStringLiteral("P1=1\r\nP2=BEGBEGIN\r\nIN\r\n3\r\nP4=4\r\n"),
                                 core::kDataFilePnt),
              rc::kDataConvertError);
    // The line cut by "BEGIN" reads as one.
    ASSERT_EQ(this->Parse(QString::fromLatin1(texts[1]), core::kDataFilePnt), rc::kOk);
    // texts[1] holds "P2=1 2 BEGIN" followed by "5 6", which read together give P2 the axes 1, 2,
    // 5 and 6.
    core::CPnts pnts;
    this->store.GetPnts(pnts);
    ASSERT_EQ(pnts.size(), 3u);
    EXPECT_EQ(pnts[2], (core::CPnt{2, false, false, {1, 2, 5, 6}, 0, 0, 0}));
}

// Values as the controller writes them and in the forms a hand-edited file
// may hold: each is read as the number reader reads it alone.
TYPED_TEST(DataText, PointValueForms) {
    struct Case {
        const char* values;
        core::CPnt expected;
    };
    // Each token is read by its leading number: "7e" is 7, "1.2.3" is 1.2, "5-3" is 5, "x" is 0
    // and "12abc" is 12. ".5", "5." and "+3" are accepted. Only blanks separate tokens, so "1\t2"
    // reads 1 and "3,5" reads 3. 9007199254740993 becomes 9007199254740992, and the trailing
    // integers clamp to the int range.
    const Case cases[] = {
        {"  100.000   200.000   300.000     0.000     0.000     0.000 1 0 0",
         {1, true, false, {100, 200, 300, 0, 0, 0}, 1, 0, 0}},
        {"-0.000 -.5 .25 5. +3 -179.999 2 -1 +7",
         {1, true, false, {-0.0, -0.5, 0.25, 5, 3, -179.999}, 2, -1, 7}},
        {"1.5e2 2.5E-1 7e 1.2.3 5-3 x", {1, true, false, {150, 0.25, 7, 1.2, 5, 0}, 0, 0, 0}},
        {"100 -200 0 0 0 0", {1, false, false, {100, -200, 0, 0, 0, 0}, 0, 0, 0}},
        {"1\t2 3,5 0012.500 9007199254740993 1 1 99999999999 -99999999999 12abc",
         {1, true, false, {1, 3, 12.5, 9007199254740992.0, 1, 1}, 2147483647, -2147483648, 12}},
        {"   ", {1, false, false, {}, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        const QByteArray line = QByteArray("P1=") + c.values;
        ASSERT_EQ(conv.ParsePnt(Crlf({line.constData()})), rc::kOk) << c.values;
        core::CPnts pnts;
        store.GetPnts(pnts);
        ASSERT_EQ(pnts.size(), 1u) << c.values;
        const core::CPnt& pnt = pnts[1];
        EXPECT_EQ(pnt, c.expected) << c.values;
        // Equality treats -0.0 and 0.0 alike, so the sign bits are compared separately to show
        // that "-0.000" keeps its minus.
        for (std::size_t i = 0; i < pnt.axis.size(); ++i)
            EXPECT_EQ(std::signbit(pnt.axis[i]), std::signbit(c.expected.axis[i])) << c.values;
    }
}

TYPED_TEST(DataText, MalformedPointLinesStopTheBody) {
    // Ten values, a wrong or lowercase prefix, a leading blank, and "P9=" with nothing after it,
    // unlike "P5=   ", each fail. Only P1, before the bad line, is stored.
    const char* lines[] = {
        "P9=1 2 3 4 5 6 7 8 9 10", "X1=1", "P9=", "P9", " P9=1", "p9=1",
    };
    for (const char* line : lines) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParsePnt(Crlf({"P1=1", line, "P2=2"})), rc::kDataConvertError) << line;
        core::CPnts pnts;
        store.GetPnts(pnts);
        EXPECT_EQ(pnts.size(), 1u) << line;
        EXPECT_TRUE(pnts.contains(1)) << line;
    }
}

}  // namespace
}  // namespace datatext_test
