// Transfer texts composed from data stores: between two data files, and from
// a data-file source for any destination.
#include "transferside.h"

namespace transfer_test {
namespace {

using namespace Qt::StringLiterals;

// Any value other than kZanGeneration is named Ruz2.
const char* GenerationName(const testing::TestParamInfo<int>& info) {
    return info.param == kZanGeneration ? "Zan" : "Ruz2";
}

// Source and destination are both data-file sides of the same generation. Compose and ReadStore
// write their result into source.text and return it, so each call replaces the previous text.
class StoreTransfer : public testing::TestWithParam<int> {
protected:
    QString Compose() {
        EXPECT_EQ(source.doc->ComposeTransferData(destination.doc), rc::kOk);
        return source.text;
    }
    QString ReadStore(bool skip) {
        EXPECT_EQ(source.ReadTransferData(skip), rc::kOk);
        return source.text;
    }
    // A copy of the store's programs, used to show that composing leaves both stores unchanged.
    static CPgms Programs(IFDataManager& store) {
        CPgms pgms;
        store.GetPgms(pgms);
        return pgms;
    }

    Side source{GetParam(), kConnectionFile};
    Side destination{GetParam(), kConnectionFile};
};

INSTANTIATE_TEST_SUITE_P(Generations, StoreTransfer,
                         testing::Values(int(kZanGeneration), int(kRuz2Generation)),
                         GenerationName);

// With nothing chosen, only [END] is written. Section names match exactly and only flag 1 chooses,
// so "pnt", "PNT " and PCM with flag 2 add nothing. Headers follow the table order PGM, PNT, PCM,
// PNM, PRM, CLB whatever order Choose received.
TEST_P(StoreTransfer, OnlyChosenSectionsInTableOrder) {
    EXPECT_EQ(Compose(), u"[END]\r\n"_s);
    // Names compare exactly and only the flag 1 chooses.
    source.sections = {{u"pnt"_s, 1}, {u"PCM"_s, 2}, {u"PNT "_s, 1}};
    EXPECT_EQ(Compose(), u"[END]\r\n"_s);
    EXPECT_EQ(ReadStore(false), u"[END]\r\n"_s);

    // Nothing stored on either side: the headers alone.
    source.sections.clear();
    source.Choose({"PRM", "CLB", "PNT", "PCM", "PNM", "PGM"});
    EXPECT_EQ(Compose(), u"[PGM]\r\n[PNT]\r\n[PCM]\r\n[PNM]\r\n[PRM]\r\n[CLB]\r\n[END]\r\n"_s);
    EXPECT_EQ(source.doc->ComposeTransferData(nullptr), rc::kIllegalArgument);
}

// Source point 5 overrides destination point 5, while destination point 6 and comment 6 survive.
// The composed text is parsed into a fresh store to check this.
TEST_P(StoreTransfer, SourceElementsOverlayTheDestination) {
    ASSERT_EQ(Parse(*source.store, Crlf({"[PNT]", "P5=1 1 1 1 1 1", "[PCM]", "PC5=from source",
                                         "[PRM]", "'PRM(1)", "/SPEED/", "M1=10", "[END]"})),
              rc::kOk);
    ASSERT_EQ(Parse(*destination.store,
                    Crlf({"[PNT]", "P5=2 2 2 2 2 2", "P6=3 3 3 3 3 3", "[PCM]", "PC6=kept", "[PRM]",
                          "'PRM(2)", "/OTHER/", "M1=5", "[END]"})),
              rc::kOk);
    source.Choose({"PRM", "PCM", "PNT"});
    const QString text = Compose();
    EXPECT_LT(text.indexOf(u"[PNT]"_s), text.indexOf(u"[PRM]"_s));
    EXPECT_FALSE(text.contains(u"OTHER"_s)) << "parameters are the source's alone";

    Side composed(GetParam(), kConnectionFile);
    ASSERT_EQ(Parse(*composed.store, text), rc::kOk) << text.toStdString();
    CPnts pnts;
    composed.store->GetPnts(pnts);
    ASSERT_EQ(pnts.size(), 2u);
    EXPECT_EQ(pnts[5].axis[0], 1);
    EXPECT_EQ(pnts[6].axis[0], 3);
    CPcms pcms;
    composed.store->GetPcms(pcms);
    EXPECT_EQ(pcms[5].comment, u"from source"_s);
    EXPECT_EQ(pcms[6].comment, u"kept"_s);
    // Parameters are not merged: the composed store writes exactly what the source store writes.
    EXPECT_EQ(Written(*composed.store, kDataFilePrm), Written(*source.store, kDataFilePrm));
}

// Only the first source SUB (number 3) goes out, not the copy numbered 7, and the unknown name
// MISSING adds nothing. MAIN replaces the destination's program 1. KEEP keeps PGN=5, and the SUB
// numbered on loading goes out without a number. MAIN comes before SUB although SUB was chosen
// first.
TEST_P(StoreTransfer, ChosenProgramsReplaceDestinationProgramsOfTheirNumber) {
    source.store->ModifyPgms([](CPgms& pgms) {
        pgms.Add({1, false, u"MAIN"_s, u"HALT"_s});
        pgms.Add({3, false, u"SUB"_s, u"RETURN"_s});
        pgms.Add({7, false, u"SUB"_s, u"' a later copy"_s});
    });
    destination.store->ModifyPgms([](CPgms& pgms) {
        pgms.Add({1, false, u"OLD"_s, u"HALT"_s});
        pgms.Add({5, false, u"KEEP"_s, u"X=1"_s});
        pgms.Add({9, true, u"SUB"_s, u"' numbered on loading"_s});
    });
    const CPgms sourceBefore = Programs(*source.store);
    const CPgms destinationBefore = Programs(*destination.store);
    for (const QString& name : {u"SUB"_s, u"MISSING"_s, u"MAIN"_s})
        source.ChooseProgram(name);

    // The chosen programs go without their numbers; the destination's keep
    // theirs unless they were numbered on loading.
    EXPECT_EQ(Compose(), Crlf({"[PGM]", "NAME=MAIN", "HALT", "NAME=SUB", "RETURN", "NAME=KEEP",
                               "PGN=5", "X=1", "NAME=SUB", "' numbered on loading", "", "[END]"}));
    EXPECT_EQ(Programs(*source.store), sourceBefore);
    EXPECT_EQ(Programs(*destination.store), destinationBefore);

    // From a data-file source alone: in program-number order, with numbers.
    EXPECT_EQ(ReadStore(false), Crlf({"[PGM]", "NAME=MAIN", "PGN=1", "HALT", "NAME=SUB", "PGN=3",
                                      "RETURN", "", "[END]"}));
    // With no programs chosen, only the [PGM] header remains.
    source.programs.clear();
    EXPECT_EQ(ReadStore(false), u"[PGM]\r\n[END]\r\n"_s);
}

// The skip markers wrap the parameter section even when no parameters are stored, with RC=1 before
// the parameters and RC=0 after them.
TEST_P(StoreTransfer, SkipFlagWrapsTheParametersInMarkers) {
    source.Choose({"PRM"});
    EXPECT_EQ(ReadStore(true),
              Crlf({"[PRM]", "/PRMSKP/", "RC=1", "", "/PRMSKP/", "RC=0", "", "[END]"}));

    ASSERT_EQ(Parse(*source.store, Crlf({"'PRM(1)", "/SPEED/", "M1=10"}), kDataFilePrm), rc::kOk);
    EXPECT_EQ(ReadStore(false), Crlf({"[PRM]", "'PRM(1)", "/SPEED/", "M1=10", "", "[END]"}));
    EXPECT_EQ(ReadStore(true), Crlf({"[PRM]", "/PRMSKP/", "RC=1", "'PRM(1)", "/SPEED/", "M1=10",
                                     "/PRMSKP/", "RC=0", "", "[END]"}));
}

}  // namespace
}  // namespace transfer_test
