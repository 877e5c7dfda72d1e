// Shift, hand, pallet, Ethernet port, area check output, calibration, ION and
// CNV bodies.
#include "datatextfixture.h"

namespace datatext_test {
namespace {

// Runs every test in this file once for each type in Generations.
TYPED_TEST_SUITE(DataText, Generations);

// Each shift has three four-value lines: S, SP and SM. Their values are read as numbers, so "-1"
// gives −1.
TYPED_TEST(DataText, ShiftLines) {
    ASSERT_EQ(this->Parse(Crlf({"S1=1 2 3 4", "SP1=5 6 7 8", "SM1=-1 -2 -3 -4", "S3=9"}),
                          core::kDataFileSft),
              rc::kOk);
    core::CSfts sfts;
    this->store.GetSfts(sfts);
    EXPECT_EQ(sfts[1], (core::CSft{1, false, {1, 2, 3, 4}, {5, 6, 7, 8}, {-1, -2, -3, -4}}));
    // What a shift's lines leave out is zero, never the shift before's.
    EXPECT_EQ(sfts[3], (core::CSft{3, false, {9, 0, 0, 0}, {}, {}}));

    // The writer pads the key to a fixed width and prints three decimals. A deleted shift is a
    // single "*" line with no values, and the payload ends with CRLF.
    core::CSfts one;
    one.Add(sfts[1]);
    one.Add({7, true, {}, {}, {}});
    QString text;
    ASSERT_EQ(this->Converter().WriteSft(&one, text), rc::kOk);
    EXPECT_EQ(text, Crlf({"S1   =1.000 2.000 3.000 4.000", "SP1  =5.000 6.000 7.000 8.000",
                          "SM1  =-1.000 -2.000 -3.000 -4.000", "*S7   ", ""}));

    // A shift's lines apart in the text complete the one shift; after its
    // deletion, a line starts it afresh.
    ASSERT_EQ(this->Parse(Crlf({"S4=1 2 3 4", "S5=9", "SP4=5 6 7 8", "*S5", "SM5=1"}),
                          core::kDataFileSft),
              rc::kOk);
    this->store.GetSfts(sfts);
    // Shift 4 is completed by its SP line further down. Shift 5 was deleted, so its later SM line
    // starts a new shift with empty S and SP values.
    EXPECT_EQ(sfts[4], (core::CSft{4, false, {1, 2, 3, 4}, {5, 6, 7, 8}, {}}));
    EXPECT_EQ(sfts[5], (core::CSft{5, false, {}, {}, {1, 0, 0, 0}}));

    // Deleting a key that is absent, with trailing blanks, is accepted.
    ASSERT_EQ(this->Parse(Crlf({"*S1", "*S99   "}), core::kDataFileSft), rc::kOk);
    this->store.GetSfts(sfts);
    EXPECT_FALSE(sfts.contains(1));
}

// Blanks around fields are trimmed, and an empty field is skipped, so "1,,2" stores {2, 0, 0}.
// "H-1=1" is accepted but stores nothing.
TYPED_TEST(DataText, HandLines) {
    ASSERT_EQ(this->Parse(Crlf({"H1=0,10.5,0,0", "H2 = 1, 10 ,2.25,3, R", "H-1=1", "H3=1,,2"}),
                          core::kDataFileHnd),
              rc::kOk);
    core::CHnds hnds;
    this->store.GetHnds(hnds);
    // "10.5" sets the third flag while "10" does not. The writer then prints that value with three
    // decimals or as a bare integer.
    EXPECT_EQ(hnds[1], (core::CHnd{1, false, true, 0, {10.5, 0, 0}, ""}));
    EXPECT_EQ(hnds[2], (core::CHnd{2, false, false, 1, {10, 2.25, 3}, "R"}));
    EXPECT_EQ(hnds[3], (core::CHnd{3, false, false, 1, {2, 0, 0}, ""}));
    EXPECT_FALSE(hnds.contains(-1));

    core::CHnds out;
    out.Add(hnds[1]);
    out.Add({2, false, false, 0, {10, 0, 0}, ""});
    out.Add({4, false, false, 1, {1, 2, 3}, "R"});
    out.Add({5, true, false, 0, {}, ""});
    QString text;
    ASSERT_EQ(this->Converter().WriteHnd(&out, text), rc::kOk);
    // Fields are right-aligned to eight characters, the fifth field only appears when it is not
    // empty, and a deleted hand is a bare "*H5" line.
    EXPECT_EQ(text,
              Crlf({"H1   =0,  10.500,   0.000,   0.000", "H2   =0,      10,   0.000,   0.000",
                    "H4   =1,       1,   2.000,   3.000,       R", "*H5   ", ""}));

    // Rejected lines: a lowercase key, six fields, no equals sign, a second equals sign, and an
    // unknown key.
    for (const char* bad : {"h1=0,1,2,3", "H1=1,2,3,4,5,6", "H1", "H1=1=2", "X"}) {
        EXPECT_EQ(this->Parse(Crlf({bad}), core::kDataFileHnd), rc::kDataConvertError) << bad;
    }
    ASSERT_EQ(this->Parse(Crlf({"*H1"}), core::kDataFileHnd), rc::kOk);
    this->store.GetHnds(hnds);
    EXPECT_FALSE(hnds.contains(1));
}

TYPED_TEST(DataText, PalletLines) {
    ASSERT_EQ(this->Parse(Crlf({"PL0", "PLN=MY PALLET ", "NX=3", "NY=2", "NZ=1", "PLP=100",
                                "P[1]=1 2 3 4 5 6", "PL1", "NY=5", "PLP=  7"}),
                          core::kDataFilePlt),
              rc::kOk);
    core::CPlts plts;
    this->store.GetPlts(plts);
    // The name loses its trailing blank, and "PLP=  7" is read as 7.
    EXPECT_EQ(plts[0], (core::CPlt{0, false, "MY PALLET", 3, 2, 1, 100}));
    // What a pallet's lines leave out keeps its default, never the pallet
    // before's.
    EXPECT_EQ(plts[1], (core::CPlt{1, false, "", -1, 5, -1, 7}));
    // The pallet's points go to the point table, where its writer finds them.
    core::CPnts pnts;
    this->store.GetPnts(pnts);
    ASSERT_EQ(pnts.size(), 1u);
    // PLP 100 places P[1] at point key 100, so only that one point exists.
    EXPECT_EQ(pnts[100], (core::CPnt{100, false, false, {1, 2, 3, 4, 5, 6}, 0, 0, 0}));

    // A P line before any PLP is an error, and so is an unknown key. In both cases the fresh store
    // must hold no pallet afterwards.
    const char* bad[][2] = {{"PL2", "P[1]=1"}, {"PL2", "FOO=1"}};
    for (const auto& lines : bad) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParsePlt(Crlf({lines[0], lines[1]})), rc::kDataConvertError) << lines[1];
        core::CPlts none;
        store.GetPlts(none);
        EXPECT_TRUE(none.empty()) << lines[1];
    }
    ASSERT_EQ(this->Parse(Crlf({"*PL0"}), core::kDataFilePlt), rc::kOk);
    this->store.GetPlts(plts);
    EXPECT_FALSE(plts.contains(0));
}

// The writer fetches a pallet's points from the point table starting at PLP: 100 becomes P[1], 101
// becomes P[2] and 103 becomes P[4]. Point 102 is absent, so there is no P[3].
TYPED_TEST(DataText, PalletWriterCarriesTheStoredPoints) {
    this->store.ModifyPnts([](core::CPnts& pnts) {
        pnts.Add({100, false, false, {1, 2, 3, 4, 5, 6}, 0, 0, 0});
        pnts.Add({101, true, false, {1.5, 0, 0, 0, 0, 0}, 1, 2, 3});
        pnts.Add({103, false, true, {}, 0, 0, 0});
        pnts.Add({0, false, false, {}, 0, 0, 0});
    });
    core::CPlts plts;
    plts.Add({0, false, "PALLET", 3, 2, 1, 100});
    plts.Add({1, false, "", -1, -1, -1, -1});
    plts.Add({2, true, "", 0, 0, 0, 0});
    const QString head = Crlf({"PL0 ", "PLN=PALLET", "NX=3  ", "NY=2  ", "NZ=1  ", "PLP=     100"});
    const QString tail =
        Crlf({"PL1 ", "PLN=", "NX=-1 ", "NY=-1 ", "NZ=-1 ", "PLP=      -1", "*PL2   ", ""});
    auto conv = this->Converter();
    QString text;
    ASSERT_EQ(conv.WritePlt(&plts, text, false), rc::kOk);
    EXPECT_EQ(text, head +
                        Crlf({"P[1]=       1        2        3        4        5        6",
                              "P[2]=   1.500    0.000    0.000    0.000    0.000    0.000 1 2 3",
                              "P[4]=       0        0        0        0        0        0"}) +
                        tail);
    QString omitted;
    // With true, the P lines are left out and only the pallet fields remain.
    ASSERT_EQ(conv.WritePlt(&plts, omitted, true), rc::kOk);
    EXPECT_EQ(omitted, head + tail);

    // What the writer makes, the reader takes.
    typename TestFixture::Store other;
    typename TestFixture::Convert back("\r\n", other);
    ASSERT_EQ(back.ParsePlt(text), rc::kOk);
    core::CPlts read;
    other.GetPlts(read);
    EXPECT_EQ(read[0], plts[0]);
    EXPECT_EQ(read[1], plts[1]);
}

// Each GP line starts a port, and the lines after it fill that port's fields. IPADRS is trimmed,
// and giving it sets the flag that follows the address.
TYPED_TEST(DataText, EthernetPortLines) {
    ASSERT_EQ(this->Parse(Crlf({"GP0", "IPADRS=10.0.0.1", "GP1", "MODE=0", "IPADRS= 192.168.0.2 ",
                                "PORT=1000", "EOL=0", "TYPE=1", "GP2", "PORT=5"}),
                          core::kDataFileGep),
              rc::kOk);
    core::CGeps geps;
    this->store.GetGeps(geps);
    EXPECT_EQ(geps[0], (core::CGep{0, false, -1, "10.0.0.1", true, -1, -1, -1}));
    EXPECT_EQ(geps[1], (core::CGep{1, false, 0, "192.168.0.2", true, 1000, 0, 1}));
    // A port does not inherit the fields of the port before it: those the
    // writer leaves out are the ones that are not set.
    EXPECT_EQ(geps[2], (core::CGep{2, false, -1, "", false, 5, -1, -1}));

    // Port 3 has that flag false, so its address is not written and only its GP line appears. A
    // field still at −1 is left out.
    core::CGeps out;
    out.Add(geps[1]);
    out.Add({3, false, -1, "ignored", false, -1, -1, -1});
    out.Add({4, true, 0, "", false, 0, 0, 0});
    QString text;
    ASSERT_EQ(this->Converter().WriteGep(&out, text), rc::kOk);
    EXPECT_EQ(text, Crlf({"GP1 ", "MODE=0", "IPADRS=192.168.0.2", "PORT=1000", "EOL=0", "TYPE=1",
                          "GP3 ", "*GP4   ", ""}));

    // An unknown key fails the parse, and the port it belonged to is not stored.
    EXPECT_EQ(this->Parse(Crlf({"GP5", "FOO=1"}), core::kDataFileGep), rc::kDataConvertError);
    this->store.GetGeps(geps);
    EXPECT_FALSE(geps.contains(5));
    ASSERT_EQ(this->Parse(Crlf({"*GP0"}), core::kDataFileGep), rc::kOk);
    this->store.GetGeps(geps);
    EXPECT_FALSE(geps.contains(0));

    // The key is taken off as a whole, so an address made of the key's own
    // characters survives a write and a read.
    for (const char* address : {"=10.0.0.1", "ADDR", "S1", "IP", "D=1"}) {
        core::CGeps one;
        one.Add({7, false, -1, address, true, -1, -1, -1});
        QString written;
        ASSERT_EQ(this->Converter().WriteGep(&one, written), rc::kOk);
        ASSERT_EQ(this->Parse(written, core::kDataFileGep), rc::kOk) << address;
        this->store.GetGeps(geps);
        EXPECT_EQ(geps[7].ipadrs, QString::fromLatin1(address)) << written.toStdString();
    }
}

// Unlike shifts, pallets and ports, an AC or CL line that gives fewer fields takes the rest from
// the line before it. For example, "AC2=5" copies 100, 101, 0, 20 and 1 from AC1.
TYPED_TEST(DataText, AreaCheckOutputAndCalibrationLines) {
    ASSERT_EQ(this->Parse(Crlf({"AC1=0,100,101,0,20,1", "AC2=5"}), core::kDataFileAco), rc::kOk);
    core::CAcos acos;
    this->store.GetAcos(acos);
    EXPECT_EQ(acos[1], (core::CAco{1, false, 0, 100, 101, 0, 20, 1}));
    EXPECT_EQ(acos[2], (core::CAco{2, false, 5, 100, 101, 0, 20, 1}));

    ASSERT_EQ(
        this->Parse(Crlf({"CL1=1,1,0,0.05,90,12.7,3.5,640,480", "CL2= 2 ,0"}), core::kDataFileClb),
        rc::kOk);
    core::CClbs clbs;
    this->store.GetClbs(clbs);
    EXPECT_EQ(clbs[1], (core::CClb{1, false, 1, 1, 0, 0.05, 90, 12.7, 3.5, 640, 480}));
    EXPECT_EQ(clbs[2], (core::CClb{2, false, 2, 0, 0, 0.05, 90, 12.7, 3.5, 640, 480}));

    auto conv = this->Converter();
    QString text;
    ASSERT_EQ(conv.WriteDataText(text, core::kDataFileAco, false), rc::kOk);
    EXPECT_EQ(text, Crlf({"AC1   =0,100,101,0,20,1", "AC2   =5,100,101,0,20,1", ""}));
    text.clear();
    ASSERT_EQ(conv.WriteDataText(text, core::kDataFileClb, false), rc::kOk);
    // The fourth CL value prints with four decimals (0.0500). CL1 writes 12.7 as "12" while CL2
    // writes "12.700", and the two differ only in their leading fields.
    EXPECT_EQ(text, Crlf({"CL1   =1,1,0,0.0500,90.000,12,3.500,640,480",
                          "CL2   =2,0,0,0.0500,90.000,12.700,3.500,640,480", ""}));

    // Rejected lines: seven AC fields, an AC key with no equals sign, an unknown key, ten CL
    // fields, and a CL line with two equals signs.
    const struct {
        const char* line;
        int kind;
    } bad[] = {
        {"AC1=1,2,3,4,5,6,7", core::kDataFileAco},
        {"AC1", core::kDataFileAco},
        {"XX1=1", core::kDataFileAco},
        {"CL1=1,2,3,4,5,6,7,8,9,10", core::kDataFileClb},
        {"CL1=1=2", core::kDataFileClb},
    };
    for (const auto& c : bad)
        EXPECT_EQ(this->Parse(Crlf({c.line}), c.kind), rc::kDataConvertError) << c.line;

    ASSERT_EQ(this->Parse(Crlf({"*AC1"}), core::kDataFileAco), rc::kOk);
    ASSERT_EQ(this->Parse(Crlf({"*CL1"}), core::kDataFileClb), rc::kOk);
    this->store.GetAcos(acos);
    this->store.GetClbs(clbs);
    EXPECT_FALSE(acos.contains(1));
    EXPECT_FALSE(clbs.contains(1));
    core::CClbs deleted;
    // A deleted calibration is written as its padded key after a star, with no values.
    deleted.Add({6, true});
    text.clear();
    ASSERT_EQ(conv.WriteClb(&deleted, text), rc::kOk);
    EXPECT_EQ(text, Crlf({"*CL6   ", ""}));
}

TYPED_TEST(DataText, IonAndCnvAreStoredWhole) {
    auto conv = this->Converter();
    // The ION text is kept whole, but without its leading and trailing blank lines. The blank line
    // inside it stays.
    ASSERT_EQ(conv.ParseIon("\r\nDO(0)=A\r\n\r\nDO(1)=B\r\n"), rc::kOk);
    // The CNV text keeps its leading CRLF and drops only its trailing blank lines.
    ASSERT_EQ(conv.ParseCnv("\r\nX=1\r\nY=2\r\n\r\n"), rc::kOk);
    core::CIons ions;
    this->store.GetIons(ions);
    core::CCnvs cnvs;
    this->store.GetCnvs(cnvs);
    ASSERT_EQ(ions.size(), 1u);
    EXPECT_EQ(ions.begin()->second.text, "DO(0)=A\r\n\r\nDO(1)=B");
    ASSERT_EQ(cnvs.size(), 1u);
    EXPECT_EQ(cnvs.begin()->second.text, "\r\nX=1\r\nY=2");

    QString text;
    ASSERT_EQ(conv.WriteDataText(text, core::kDataFileCnv, false), rc::kOk);
    // The writer adds two CRLFs after the CNV text, which reproduces the input exactly.
    EXPECT_EQ(text, "\r\nX=1\r\nY=2\r\n\r\n");
    // Saved and loaded again, the section stays as it was.
    ASSERT_EQ(conv.ParseCnv(text), rc::kOk);
    this->store.GetCnvs(cnvs);
    EXPECT_EQ(cnvs.size(), 1u);

    core::CIons none;
    QString empty;
    // With no ION entry, the writer still emits a lone CRLF.
    ASSERT_EQ(conv.WriteIon(&none, empty), rc::kOk);
    EXPECT_EQ(empty, "\r\n");
}

}  // namespace
}  // namespace datatext_test
