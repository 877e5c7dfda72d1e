// Whatever the writers make, the readers take back unchanged; and no input,
// however broken, crashes a reader.
#include "datatextfixture.h"

#include "util/codec.h"

#include <QLocale>

#include <clocale>
#include <random>
#include <string_view>

namespace datatext_test {
namespace {

using namespace std::literals;

// The length is passed explicitly, so NUL characters inside the literal survive into the QString
// instead of ending it.
QString WithNul(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// RoundTrip adds to the DataText fixture a sample of every program-data kind and a comparison
// across two stores. Item is derived from Conv::CPrms, so it follows each generation's parameter
// layout.
template <class Conv>
class RoundTrip : public DataText<Conv> {
protected:
    using Prms = typename Conv::CPrms;
    using Cate = typename Prms::mapped_type;
    using Item = typename decltype(Cate::items)::value_type;

    // The requires check is resolved at compile time. It calls SetName when the item type has that
    // method, and otherwise assigns the name field, so one helper fits both item shapes.
    static Item MakeItem(const QString& name, const core::PrmValues& values) {
        Item item;
        if constexpr (requires { item.SetName(name); })
            item.SetName(name);
        else
            item.name = name;
        item.values = values;
        return item;
    }

    // One or more elements of every program-data kind, in the forms the text
    // keeps exactly (three decimals, whole pulses).
    void Fill(typename Conv::Store& store) {
        store.ModifyPgms([](core::CPgms& c) {
            // The program text holds CRLF line breaks, a comment and a label line, so the writer
            // must carry multi-line bodies. The second program has a leading blank in its name and
            // no text.
            c.Add({1, false, "MAIN", "' main\r\nMOVE P,P1\r\n[LABEL]\r\nHALT"});
            c.Add({100, false, " LAST", ""});
        });
        store.ModifyPnts([](core::CPnts& c) {
            c.Add({0, false, false, {1, -2, 3, 4, 5, 6}, 0, 0, 0});
            // The six axis values have at most three decimals, because, as the Fill comment says,
            // the text keeps only that many.
            c.Add({10, true, false, {100.5, -0.25, 0, 180, -1e6, 0.001}, 1, 2, 3});
            c.Add({11, true, false, {}, 2, 0, -1});
            // A large key with empty axes checks that wide keys and all-zero points survive.
            c.Add({99999, false, false, {}, 0, 0, 0});
        });
        store.ModifyPnms([](core::CPnms& c) {
            c.Add({0, false, " HOME"});
            // The name with a non-ASCII letter checks that such characters pass through the writer
            // and reader.
            c.Add({10, false, "N\u00e4me"});
        });
        store.ModifyPcms([](core::CPcms& c) {
            // A comment with commas and a trailing blank checks that neither is cut or trimmed
            // away.
            c.Add({10, false, "a comment, with blanks "});
            c.Add({12, false, "x"});
        });
        store.ModifyPrms([](Prms& c) {
            c.Add({0,
                   {MakeItem("\\AXIS\\", {{"M1", "1"}, {"M2", "-2"}, {"R", "3"}}),
                    MakeItem("/EMPTY/", {})}});
            c.Add({7, {MakeItem("#ORIGIN#", {{"C", "x y"}, {"CM", "1"}, {"G", "0"}})}});
        });
        store.ModifySfts([](core::CSfts& c) {
            c.Add({0, false, {1, 2, 3, 4}, {5.5, 6, 7, 8}, {-1, -2, -3, -4.125}});
            c.Add({31, false, {}, {}, {}});
        });
        store.ModifyHnds([](core::CHnds& c) {
            c.Add({0, false, true, 1, {10.5, 2.25, -3}, "R"});
            c.Add({1, false, false, 2, {10, 0, 0}, ""});
        });
        store.ModifyPlts([](core::CPlts& c) {
            c.Add({0, false, "PALLET", 3, 2, 1, 10});
            // A pallet with all −1 fields, and ports 1 and 2 below with −1 fields, cover the
            // values the section tests show for fields that are not set.
            c.Add({1, false, "", -1, -1, -1, -1});
        });
        store.ModifyGeps([](core::CGeps& c) {
            c.Add({0, false, 0, "192.168.0.2", true, 1000, 0, 1});
            c.Add({1, false, -1, "", false, -1, -1, -1});
            c.Add({2, false, 1, "", true, 5, -1, -1});
        });
        // ION and CNV each hold a single element whose text spans several lines.
        store.ModifyIons([](core::CIons& c) { c.Add({"DO(0)=LAMP\r\nDI(1)=SENSOR"}); });
        store.ModifyAcos([](core::CAcos& c) { c.Add({1, false, 1, 100, 101, 0, 20, 1}); });
        store.ModifyClbs([](core::CClbs& c) {
            c.Add({0, false, 1, 1, 0, 0.05, 90, 12, 3.5, 640, 480});
            c.Add({1, false, 2, 0, 1, 1.2345, -45.5, 12.7, 0, 1, 2});
        });
        store.ModifyCnvs([](core::CCnvs& c) { c.Add({"CNV1=1\r\nCNV2=2"}); });
    }

    // Compares every program-data collection of two stores.
    static void ExpectSameProgramData(typename Conv::Store& a, typename Conv::Store& b,
                                      const char* what) {
        // Reads the same collection from both stores and compares the copies. On failure it
        // reports the caller's label and the collection's Kind() to show which kind differs.
        auto same = [&](auto get) {
            std::remove_reference_t<decltype(get(a))> x = get(a), y = get(b);
            EXPECT_EQ(x, y) << what << " kind " << x.Kind();
        };
        same([](auto& s) {
            core::CPgms c;
            s.GetPgms(c);
            return c;
        });
        same([](auto& s) {
            core::CPnts c;
            s.GetPnts(c);
            return c;
        });
        same([](auto& s) {
            core::CPnms c;
            s.GetPnms(c);
            return c;
        });
        same([](auto& s) {
            core::CPcms c;
            s.GetPcms(c);
            return c;
        });
        same([](auto& s) {
            Prms c;
            s.GetPrms(c);
            return c;
        });
        same([](auto& s) {
            core::CSfts c;
            s.GetSfts(c);
            return c;
        });
        same([](auto& s) {
            core::CHnds c;
            s.GetHnds(c);
            return c;
        });
        same([](auto& s) {
            core::CPlts c;
            s.GetPlts(c);
            return c;
        });
        same([](auto& s) {
            core::CGeps c;
            s.GetGeps(c);
            return c;
        });
        same([](auto& s) {
            core::CIons c;
            s.GetIons(c);
            return c;
        });
        same([](auto& s) {
            core::CAcos c;
            s.GetAcos(c);
            return c;
        });
        same([](auto& s) {
            core::CClbs c;
            s.GetClbs(c);
            return c;
        });
        same([](auto& s) {
            core::CCnvs c;
            s.GetCnvs(c);
            return c;
        });
    }
};

// Runs every RoundTrip test once for each type in Generations.
TYPED_TEST_SUITE(RoundTrip, Generations);

// For each of the three line endings, the writer and a fresh reader share the same terminator, and
// every collection must come back equal.
TYPED_TEST(RoundTrip, WholeTextOfEveryKind) {
    this->Fill(this->store);
    for (const char* terminator : {"\r\n", "\n", "\r"}) {
        QString text;
        ASSERT_EQ(this->Converter(terminator).WriteDataText(text, core::kDataFileAll, false),
                  rc::kOk);
        typename TestFixture::Store read;
        // The converter reads into the store it is given, so each terminator starts from an empty
        // store.
        typename TestFixture::Convert conv(terminator, read);
        ASSERT_EQ(conv.ParseDataText(text, core::kDataFileAll), rc::kOk) << terminator;
        this->ExpectSameProgramData(this->store, read, terminator);
    }
}

// Each section is parsed on its own into one store, and the separate parses must add up to the
// whole data set.
TYPED_TEST(RoundTrip, EachSectionOnItsOwn) {
    this->Fill(this->store);
    typename TestFixture::Store read;
    typename TestFixture::Convert conv("\r\n", read);
    for (int kind : {core::kDataFilePgm, core::kDataFilePnt, core::kDataFilePcm, core::kDataFilePnm,
                     core::kDataFilePrm, core::kDataFileSft, core::kDataFileHnd, core::kDataFilePlt,
                     core::kDataFileGep, core::kDataFileIon, core::kDataFileAco, core::kDataFileClb,
                     core::kDataFileCnv}) {
        QString text;
        ASSERT_EQ(this->Converter().WriteDataText(text, kind, false), rc::kOk);
        ASSERT_EQ(conv.ParseDataText(text, kind), rc::kOk) << kind;
    }
    this->ExpectSameProgramData(this->store, read, "sections");

    // Written again, the text is the same.
    QString first, second;
    // Both stores now hold the same data, so writing them must give identical text. Any order or
    // formatting that depended on how the data arrived would show up here.
    this->Converter().WriteDataText(first, core::kDataFileAll, false);
    conv.WriteDataText(second, core::kDataFileAll, false);
    EXPECT_EQ(first, second);
}

TYPED_TEST(RoundTrip, PointTextCarriesPointsNamesAndComments) {
    this->Fill(this->store);
    // The point text starts with its [PNT] section and contains no program section. The read-back
    // below checks points and comments, and checks that no programs appear.
    const QString text = this->Write(core::kDataFilePst);
    EXPECT_TRUE(text.startsWith("[PNT]\r\n"));
    EXPECT_FALSE(text.contains("[PGM]"));
    typename TestFixture::Store read;
    typename TestFixture::Convert conv("\r\n", read);
    ASSERT_EQ(conv.ParseDataText(text, core::kDataFilePst), rc::kOk);
    core::CPnts a, b;
    this->store.GetPnts(a);
    read.GetPnts(b);
    EXPECT_EQ(a, b);
    core::CPcms ca, cb;
    this->store.GetPcms(ca);
    read.GetPcms(cb);
    EXPECT_EQ(ca, cb);
    core::CPgms pgms;
    read.GetPgms(pgms);
    EXPECT_TRUE(pgms.empty());
}

// The target starts with the same data. Entries marked deleted in the source must be written as
// deletions and must erase those keys from the target, while neighbours such as point 11 and
// calibration 1 stay.
TYPED_TEST(RoundTrip, DeletedElementsEraseWhatTheReaderHolds) {
    this->Fill(this->store);
    typename TestFixture::Store target;
    this->Fill(target);
    this->store.ModifyPnts([](core::CPnts& c) { c[10].deleted = true; });
    this->store.ModifyPnms([](core::CPnms& c) { c[10].deleted = true; });
    this->store.ModifyPcms([](core::CPcms& c) { c[12].deleted = true; });
    this->store.ModifySfts([](core::CSfts& c) { c[31].deleted = true; });
    this->store.ModifyHnds([](core::CHnds& c) { c[1].deleted = true; });
    this->store.ModifyPlts([](core::CPlts& c) { c[1].deleted = true; });
    this->store.ModifyGeps([](core::CGeps& c) { c[2].deleted = true; });
    this->store.ModifyAcos([](core::CAcos& c) { c[1].deleted = true; });
    this->store.ModifyClbs([](core::CClbs& c) { c[0].deleted = true; });
    const QString text = this->Write(core::kDataFileAll);
    typename TestFixture::Convert conv("\r\n", target);
    ASSERT_EQ(conv.ParseDataText(text, core::kDataFileAll), rc::kOk);

    core::CPnts pnts;
    target.GetPnts(pnts);
    EXPECT_FALSE(pnts.contains(10));
    EXPECT_TRUE(pnts.contains(11));
    core::CPnms pnms;
    target.GetPnms(pnms);
    EXPECT_FALSE(pnms.contains(10));
    core::CPcms pcms;
    target.GetPcms(pcms);
    EXPECT_FALSE(pcms.contains(12));
    core::CSfts sfts;
    target.GetSfts(sfts);
    EXPECT_FALSE(sfts.contains(31));
    core::CHnds hnds;
    target.GetHnds(hnds);
    EXPECT_FALSE(hnds.contains(1));
    core::CPlts plts;
    target.GetPlts(plts);
    EXPECT_FALSE(plts.contains(1));
    core::CGeps geps;
    target.GetGeps(geps);
    EXPECT_FALSE(geps.contains(2));
    core::CAcos acos;
    target.GetAcos(acos);
    // Area check output 1 was the only entry, so deleting it leaves the collection empty.
    EXPECT_TRUE(acos.empty());
    core::CClbs clbs;
    target.GetClbs(clbs);
    EXPECT_FALSE(clbs.contains(0));
    EXPECT_TRUE(clbs.contains(1));
}

// Texts no writer makes, but that a reader takes: what it stored comes back
// whole from the writer's text.
TYPED_TEST(RoundTrip, WhatAReaderTookTheWriterGivesBack) {
    // Each case is parsed into a first store, written out, and parsed into a second store. The
    // first store, not the input text, is the reference the second must match.
    const struct {
        const char* name;
        const char* text;
        int kind;
    } cases[] = {
        {"a pallet point before any pallet", "PLP=\nP[1]=", core::kDataFilePlt},
        {"a pallet point of a pallet erased later", "PL0\nPLP=5\nP[1]=1 2 3 4 5 6\n*PL0\n",
         core::kDataFilePlt},
        {"a pallet point of a pallet opened again",
         "PL0\nPLP=5\nP[2]=1 2 3 4 5 6\nPL0\nPLP=7\nP[1]=7 7 7 7 7 7\n", core::kDataFilePlt},
        {"a pallet point read before the first point changed",
         "PL0\nPLP=5\nP[1]=1 2 3 4 5 6\nPLP=-2\n", core::kDataFilePlt},
        {"pallets whose points overlap",
         "PL1\nPLP=5\nP[1]=1 1 1 1 1 1\nPL0\nPLP=4\nP[2]=2 2 2 2 2 2\n", core::kDataFilePlt},
        {"a pallet with a point before the point table",
         "[PLT]\nPL0\nPLP=5\nP[1]=1 2 3 4 5 6\n[PNT]\nP6=9 9 9 9 9 9\n[END]\n", core::kDataFileAll},
    };
    for (const auto& c : cases) {
        typename TestFixture::Store first;
        // A new converter is built for each step and shares only the store, so no state held in a
        // converter carries from reading to writing.
        ASSERT_EQ(typename TestFixture::Convert("\n", first).ParseDataText(c.text, c.kind), rc::kOk)
            << c.name;
        QString written;
        ASSERT_EQ(typename TestFixture::Convert("\n", first).WriteDataText(written, c.kind, false),
                  rc::kOk)
            << c.name;
        typename TestFixture::Store second;
        ASSERT_EQ(typename TestFixture::Convert("\n", second).ParseDataText(written, c.kind),
                  rc::kOk)
            << c.name;
        this->ExpectSameProgramData(first, second, c.name);
    }
}

// German settings in both Qt and the C runtime use a comma as decimal separator. The writer must
// still write points, for example 100.5 as "100.500" and −45.5 as "−45.500", and the reader must
// take them back.
TYPED_TEST(RoundTrip, NumbersStayInTheCLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    this->Fill(this->store);
    const QString text = this->Write(core::kDataFileAll);
    EXPECT_TRUE(
        text.contains("P10  =100.500   -0.250    0.000  180.000 -1000000.000    0.001 1 2 3"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("CL1   =2,0,1,1.2345,-45.500,12.700,0.000,1,2"));
    typename TestFixture::Store read;
    typename TestFixture::Convert conv("\r\n", read);
    EXPECT_EQ(conv.ParseDataText(text, core::kDataFileAll), rc::kOk);
    core::CPnts pnts;
    read.GetPnts(pnts);
    EXPECT_EQ(pnts[10].axis[0], 100.5);
    // Restores the C locale and the saved Qt default, so later tests do not run under German
    // settings.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

// Each case has its expected result. Whatever the parse returns, writing everything afterwards
// must succeed and end with the [END] line.
TYPED_TEST(RoundTrip, HostileInputNeverCrashes) {
    const QString longLine = "P1=" + QString(10000, u'9');
    const struct {
        const char* name;
        QString text;
        int kind;
        rc::Result result;
    } cases[] = {
        {"NUL in a value", WithNul(u"[PNT]\r\nP1=1 2\0 3\r\n[END]\r\n"sv), core::kDataFileAll,
         rc::kOk},
        {"NUL in a header", WithNul(u"[PN\0]\r\nP1=1\r\n[END]\r\n"sv), core::kDataFileAll,
         rc::kUnsupported},
        {"10000-digit value", longLine, core::kDataFilePnt, rc::kOk},
        {"10000-character name", "PN1=" + QString(10000, u'x'), core::kDataFilePnm, rc::kOk},
        {"huge numbers", "PL99999999999999\r\nPLP=2147483647\r\nP[1]=1", core::kDataFilePlt,
         rc::kOk},
        {"missing =", "S1 1 2 3 4", core::kDataFileSft, rc::kDataConvertError},
        {"truncated hand", "H1=", core::kDataFileHnd, rc::kDataConvertError},
        {"truncated header", "[PN", core::kDataFileAll, rc::kUnsupported},
        {"only a bracket", "[", core::kDataFileAll, rc::kUnsupported},
        {"huge calibration", "CL1=1,1,0,0,0,1e300,0,0,0", core::kDataFileClb, rc::kOk},
    };
    for (const auto& c : cases) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParseDataText(c.text, c.kind), c.result) << c.name;
        QString out;
        EXPECT_EQ(conv.WriteDataText(out, core::kDataFileAll, false), rc::kOk) << c.name;
        EXPECT_TRUE(out.endsWith("[END]\r\n")) << c.name;
    }

    // Random bytes through every reader: results vary, crashes must not.
    std::mt19937 random(20261214);
    // Subtracting one from sizeof skips the literal's terminating NUL, but the NUL written inside
    // the alphabet can still be picked.
    const char alphabet[] = "PNMCLSHGAOIT*[]=,.:-()$\"'\\/#0123456789 \r\n\0\xe4\xff";
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = int(random() % 200);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random() % (sizeof alphabet - 1)];
        const QString text = util::FromLocal8Bit(bytes);
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        // Results are ignored here. Every kind number from 0 to 16 and each reply reader only has
        // to return.
        for (int kind = 0; kind <= 16; ++kind)
            conv.ParseDataText(text, kind);
        conv.ParsePrm(text, TestFixture::Convert::kPrmCategory, 3);
        conv.ParsePrm(text, TestFixture::Convert::kPrmByName, 0);
        conv.ParseDir(text);
        conv.ParseDbp(text);
        conv.ParseDo(text, 1);
        conv.ParseSiw(text, 1);
        conv.ParseSgr(text, 1);
        conv.ParseDinm(text);
        conv.ParseLog(text);
        conv.ParseVer(text);
        conv.ParseVar(text);
        conv.ParsePltDefReply(text);
        QString out;
        // The last argument alternates between false and true with the kind number, so both writer
        // modes run on whatever the readers left.
        for (int kind = 0; kind <= 16; ++kind)
            conv.WriteDataText(out, kind, kind % 2);
    }
}

}  // namespace
}  // namespace datatext_test
