// READ and query reply parsers, and the payload writers of value lists.
#include "datatextfixture.h"

namespace datatext_test {
namespace {

// Registers the typed suite over Generations, so every test below runs once for each converter
// type in that list.
TYPED_TEST_SUITE(DataText, Generations);

// Each port reader takes a reply and an index. The expectations show that a reply whose lines
// carry their own keys stores them under those keys, and a bare value goes to the index passed in.
TYPED_TEST(DataText, PortStateReplies) {
    auto conv = this->Converter();
    // The line labelled DO10 is expected under key 8, not 10. The END line adds no element, which
    // is why the size check further down expects 2.
    ASSERT_EQ(conv.ParseDo(Crlf({"DO0()=&B00000001", "DO10()=&B10000000", "END"}), 0), rc::kOk);
    // A decimal reply becomes eight binary digits. For example, 5 at index 2 becomes &B00000101.
    ASSERT_EQ(conv.ParseDi("5", 2), rc::kOk);
    // 300 is stored as &B00101100, which is its low byte: 300 − 256 = 44 = 0b00101100. The
    // trailing CRLF is ignored.
    ASSERT_EQ(conv.ParseSo("300\r\n", 1), rc::kOk);
    // −1 keeps only its low byte, so it reads back as &B11111111.
    ASSERT_EQ(conv.ParseMo("-1", 3), rc::kOk);
    ASSERT_EQ(conv.ParseSow("SOW(3)=&H1234\r\nEND", 0), rc::kOk);
    // Blanks around the number are trimmed, and 255 is written as four hex digits, &H00FF.
    ASSERT_EQ(conv.ParseSiw(" 255 ", 4), rc::kOk);
    // The key in the line (SGI2) decides where the value goes, even though index 0 is passed. The
    // blank before the equals sign is tolerated.
    ASSERT_EQ(conv.ParseSgi("SGI2 =100\r\n", 0), rc::kOk);
    ASSERT_EQ(conv.ParseSgr(" 1.5 ", 7), rc::kOk);
    // An empty reply is accepted and stores nothing, so the LO collection is expected to stay
    // empty.
    ASSERT_EQ(conv.ParseLo("", 6), rc::kOk);

    core::CDos dos;
    this->store.GetDos(dos);
    EXPECT_EQ(dos.size(), 2u);
    EXPECT_EQ(dos[0], (core::CIO{0, "&B00000001"}));
    EXPECT_EQ(dos[8], (core::CIO{8, "&B10000000"}));
    core::CDis dis;
    this->store.GetDis(dis);
    EXPECT_EQ(dis[2].value, "&B00000101");
    core::CSos sos;
    this->store.GetSos(sos);
    EXPECT_EQ(sos[1].value, "&B00101100");
    core::CMos mos;
    this->store.GetMos(mos);
    EXPECT_EQ(mos[3].value, "&B11111111");
    core::CSows sows;
    this->store.GetSows(sows);
    EXPECT_EQ(sows[3], (core::CIO{3, "&H1234"}));
    core::CSiws siws;
    this->store.GetSiws(siws);
    EXPECT_EQ(siws[4].value, "&H00FF");
    core::CSgis sgis;
    this->store.GetSgis(sgis);
    EXPECT_EQ(sgis[2], (core::CSgi{2, "100"}));
    core::CSgrs sgrs;
    this->store.GetSgrs(sgrs);
    EXPECT_EQ(sgrs[7], (core::CSgr{7, "1.5"}));
    core::CLos los;
    this->store.GetLos(los);
    EXPECT_TRUE(los.empty());
}

// Name replies are split at the first equals sign. A line with none gets an empty name, and in
// "DO(2)=A=B" only "A" is kept. END adds no entry, so three names are stored.
TYPED_TEST(DataText, NameVariableDirectoryAndBreakpointReplies) {
    auto conv = this->Converter();
    ASSERT_EQ(conv.ParseDonm(Crlf({"DO(0)=LAMP", "DO(1)", "DO(2)=A=B", "END"})), rc::kOk);
    core::CDonms names;
    this->store.GetDonms(names);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names["DO(0)"].name, "LAMP");
    EXPECT_EQ(names["DO(1)"], (core::CIOnm{"DO(1)", ""}));
    EXPECT_EQ(names["DO(2)"].name, "A");

    // Variable lines are split at the first equals sign, and the rest is kept whole ("C=1=2" gives
    // "1=2"). Quotes are stripped from the A$ value but kept on B's.
    ASSERT_EQ(conv.ParseVar(Crlf({"A$=\"TEXT\"", "B=\"X\"", "C=1=2", "END"})), rc::kOk);
    const QString name = "Q";
    // When a name is passed, the whole trimmed reply is that variable's value. An empty reply
    // still stores the name with an empty value.
    ASSERT_EQ(conv.ParseVar(" 42 \r\n", &name), rc::kOk);
    const QString empty = "E";
    ASSERT_EQ(conv.ParseVar("", &empty), rc::kOk);
    core::CVars vars;
    this->store.GetVars(vars);
    EXPECT_EQ(vars["A$"], (core::CVar{"A$", "TEXT", 0}));
    EXPECT_EQ(vars["B"].value, "\"X\"");
    EXPECT_EQ(vars["C"].value, "1=2");
    EXPECT_EQ(vars["Q"].value, "42");
    EXPECT_EQ(vars["E"], (core::CVar{"E", "", 0}));
    // With no name passed, a line lacking an equals sign fails the whole parse.
    EXPECT_EQ(conv.ParseVar("NOEQUALS"), rc::kDataConvertError);

    // The fields land in CDir out of text order: the last field becomes the name with its blanks
    // kept, and "a" and "m" swap places. A bare key gives zero and empty fields.
    ASSERT_EQ(conv.ParseDir(Crlf({"1,,12:00,100,10,a,m, NAME ", "2", "END"})), rc::kOk);
    core::CDirs dirs;
    this->store.GetDirs(dirs);
    EXPECT_EQ(dirs[1], (core::CDir{1, " NAME ", "", "12:00", 100, 10, "m", "a"}));
    EXPECT_EQ(dirs[2], (core::CDir{2, "", "", "", 0, 0, "", ""}));
    // Both rejected lines have nine comma-separated fields, while the accepted one has eight.
    EXPECT_EQ(conv.ParseDir("1,2,3,4,5,6,7,8,9"), rc::kDataConvertError);
    EXPECT_EQ(conv.ParseDir("1,,,,,,,,x"), rc::kDataConvertError);

    // The PG prefix is dropped from the second field, so "PG5" becomes 5. A key alone stores
    // zeros, and a four-field line is an error.
    ASSERT_EQ(conv.ParseDbp(Crlf({"1,PG5,12", "2", "END"})), rc::kOk);
    core::CDbps dbps;
    this->store.GetDbps(dbps);
    EXPECT_EQ(dbps[1], (core::CDbp{1, 5, 12}));
    EXPECT_EQ(dbps[2], (core::CDbp{2, 0, 0}));
    EXPECT_EQ(conv.ParseDbp("1,2,3,4"), rc::kDataConvertError);
}

// Keys are line positions counted from one, and END does not stop the reading. After the leading
// number and colon, date and time come first, and everything after the fourth comma stays as one
// text.
TYPED_TEST(DataText, LogAndLineReplies) {
    auto conv = this->Converter();
    ASSERT_EQ(conv.ParseLog(Crlf({"END", "12:2024/01/02,10:00:00,,5.1:ALARM,more, text",
                                  "7:NOCOMMA", "::::", "NOCOLON"})),
              rc::kOk);
    core::CLogs logs;
    this->store.GetLogs(logs);
    EXPECT_EQ(logs.size(), 3u);
    // The empty third field of the line appears in no member of the stored entry.
    EXPECT_EQ(logs[2], (core::CLog{2, "2024/01/02", "10:00:00", "5.1:ALARM", "more, text"}));
    // "7:NOCOMMA" stores only its first field. The line of bare colons (position 4) stores
    // nothing, so it is absent from the size of 3.
    EXPECT_EQ(logs[3], (core::CLog{3, "NOCOMMA", "", "", ""}));
    // A line with no colon at all still stores an entry, but every field of it is empty.
    EXPECT_EQ(logs[5], (core::CLog{5, "", "", "", ""}));

    // END is skipped but still counts as a line, so "b" is keyed 3, not 2. The empty RBT reply
    // stores nothing.
    ASSERT_EQ(conv.ParseCnt(Crlf({"a", "END", "b"})), rc::kOk);
    ASSERT_EQ(conv.ParseRbt(""), rc::kOk);
    core::CCnts cnts;
    this->store.GetCnts(cnts);
    EXPECT_EQ(cnts.size(), 2u);
    EXPECT_EQ(cnts[1], (core::CCnt{1, "a"}));
    EXPECT_EQ(cnts[3], (core::CCnt{3, "b"}));
    core::CRbts rbts;
    this->store.GetRbts(rbts);
    EXPECT_TRUE(rbts.empty());
}

// Coll<44> is the definition collection type the converter declares for this generation.
TYPED_TEST(DataText, PalletDefinitionReplyKeepsTheGenerationsPoints) {
    using Defs = typename TestFixture::Convert::template Coll<44>;
    auto conv = this->Converter();
    // The first line is the six-field header and supplies key 3. The rows after it are points, END
    // is skipped, and the third point row is never given.
    const QString reply = Crlf({"3, 1,2,3,4,5", "1.5,2,3,4,5,6", "END", "7,8,9,10,11,12"});
    ASSERT_EQ(conv.ParsePltDefReply(reply), rc::kOk);
    Defs defs;
    this->store.GetSecretPltDefs(defs);
    ASSERT_TRUE(defs.contains(3));
    const auto& def = defs[3];
    EXPECT_EQ(def.header, (std::array<int, 6>{3, 1, 2, 3, 4, 5}));
    // kZan decides whether each stored point row keeps six values or only the first three.
    const std::size_t kept = TestFixture::kZan ? 6 : 3;
    ASSERT_EQ(def.points[0].size(), kept);
    for (std::size_t j = 0; j < kept; ++j) {
        // Row 0 is 1.5, 2, 3, …, and row 1 is 7, 8, 9, …. The missing row 2 is left at zeros.
        EXPECT_EQ(def.points[0][j], j == 0 ? 1.5 : double(j + 1));
        EXPECT_EQ(def.points[1][j], double(j + 7));
        EXPECT_EQ(def.points[2][j], 0.0);
    }

    // In order: a header with only five fields, a point row of three values, and a header followed
    // by six point rows. Each of these is rejected.
    const QString bad[] = {
        "1,2,3,4,5",
        Crlf({"9,1,2,3,4,5", "1,2,3"}),
        Crlf({"9,1,2,3,4,5", "1,2,3,4,5,6", "1,2,3,4,5,6", "1,2,3,4,5,6", "1,2,3,4,5,6",
              "1,2,3,4,5,6", "1,2,3,4,5,6"}),
    };
    for (const QString& text : bad)
        EXPECT_EQ(conv.ParsePltDefReply(text), rc::kDataConvertError) << text.toStdString();
    // None of the rejected texts stored a definition, so key 9 must be absent.
    this->store.GetSecretPltDefs(defs);
    EXPECT_FALSE(defs.contains(9));

    // An empty reply is accepted and stores a definition under key 0.
    ASSERT_EQ(conv.ParsePltDefReply(""), rc::kOk);
    this->store.GetSecretPltDefs(defs);
    EXPECT_TRUE(defs.contains(0));
}

// The writers drop elements with an empty name, and they drop SGI or SGR entries whose value is
// empty. Every line they keep ends with CRLF.
TYPED_TEST(DataText, ValueListWritersAreReadBack) {
    core::CVars vars;
    vars.Add({"A$", "HELLO", 0});
    vars.Add({"N", "12", 0});
    vars.Add({"", "lost", 0});
    core::CSgis sgis;
    sgis.Add({3, "100"});
    sgis.Add({12, ""});
    core::CSgrs sgrs;
    sgrs.Add({12, ""});
    core::CSows sows;
    sows.Add({2, "&H00FF"});
    core::CSinms names;
    names.Add({"DO(1)", "LAMP"});
    names.Add({"", "lost"});

    auto conv = this->Converter();
    QString text;
    ASSERT_EQ(conv.WriteVar(&vars, text), rc::kOk);
    // The A$ value is written in quotes, but N's is not, so the ParseVar read-back below strips
    // them again.
    EXPECT_EQ(text, Crlf({"A$=\"HELLO\"", "N=12", ""}));
    text.clear();
    ASSERT_EQ(conv.WriteSgi(&sgis, text), rc::kOk);
    // The SGI line puts a blank before the equals sign, matching the form ParseSgi accepts.
    EXPECT_EQ(text, Crlf({"SGI3 =100", ""}));
    text.clear();
    ASSERT_EQ(conv.WriteSgr(&sgrs, text), rc::kOk);
    // The only SGR entry has an empty value, so the payload is the empty string, not a lone CRLF.
    EXPECT_EQ(text, "");
    text.clear();
    ASSERT_EQ(conv.WriteSow(&sows, text), rc::kOk);
    EXPECT_EQ(text, Crlf({"SOW(2)=&H00FF", ""}));
    text.clear();
    ASSERT_EQ(conv.WriteSinm(&names, text), rc::kOk);
    EXPECT_EQ(text, Crlf({"DO(1)=LAMP", ""}));

    // Each payload goes back into the store through its reader.
    text.clear();
    conv.WriteVar(&vars, text);
    ASSERT_EQ(conv.ParseVar(text), rc::kOk);
    text.clear();
    conv.WriteSgi(&sgis, text);
    // The index 0 passed here is overridden by the key in the written line, so the value returns
    // under 3.
    ASSERT_EQ(conv.ParseSgi(text, 0), rc::kOk);
    text.clear();
    conv.WriteSow(&sows, text);
    ASSERT_EQ(conv.ParseSow(text, 0), rc::kOk);
    text.clear();
    conv.WriteSinm(&names, text);
    ASSERT_EQ(conv.ParseSinm(text), rc::kOk);
    core::CVars readVars;
    this->store.GetVars(readVars);
    EXPECT_EQ(readVars["A$"].value, "HELLO");
    EXPECT_EQ(readVars["N"].value, "12");
    core::CSgis readSgis;
    this->store.GetSgis(readSgis);
    EXPECT_EQ(readSgis[3], (core::CSgi{3, "100"}));
    core::CSows readSows;
    this->store.GetSows(readSows);
    EXPECT_EQ(readSows[2], (core::CIO{2, "&H00FF"}));
    core::CSinms readNames;
    this->store.GetSinms(readNames);
    EXPECT_EQ(readNames["DO(1)"], (core::CIOnm{"DO(1)", "LAMP"}));
}

}  // namespace
}  // namespace datatext_test
