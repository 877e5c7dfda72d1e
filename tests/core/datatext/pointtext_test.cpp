// Point comment and point name bodies, and where the generations differ.
#include "datatextfixture.h"

namespace datatext_test {
namespace {

TYPED_TEST_SUITE(DataText, Generations);

TYPED_TEST(DataText, NameAndCommentLines) {
    this->store.ModifyPnms([](core::CPnms& pnms) { pnms.Add({3, false, "OLD"}); });
    this->store.ModifyPcms([](core::CPcms& pcms) { pcms.Add({3, false, "OLD"}); });
    // Text after '=' is kept with its blanks, and blanks before '=' are allowed. A negative number
    // is skipped without error. A line starting with '*' removes that number: the stored 3 goes,
    // and 4, just added, goes again, whether or not a trailing '=' follows. Only number 1 is left
    // in each collection.
    ASSERT_EQ(this->Parse(Crlf({"PN1  = A B ", "PN-2=X", "*PN3", "PN4=Y", "*PN4   ="}),
                          core::kDataFilePnm),
              rc::kOk);
    ASSERT_EQ(this->Parse(Crlf({"PC1  = A B ", "PC-2=X", "*PC3   ", "PC4=Y", "*PC4="}),
                          core::kDataFilePcm),
              rc::kOk);
    core::CPnms pnms;
    this->store.GetPnms(pnms);
    core::CPcms pcms;
    this->store.GetPcms(pcms);
    ASSERT_EQ(pnms.size(), 1u);
    EXPECT_EQ(pnms[1], (core::CPnm{1, false, " A B "}));
    ASSERT_EQ(pcms.size(), 1u);
    EXPECT_EQ(pcms[1], (core::CPcm{1, false, " A B "}));
}

TYPED_TEST(DataText, CommentCuttingDiffersByGeneration) {
    // Zan keeps everything after the first '=' as the comment, even nothing or a text that holds
    // '='; Ruz2 refuses both. A missing '=' or a name prefix fails on both generations.
    const bool zan = TestFixture::kZan;
    const struct {
        const char* line;
        rc::Result zanResult;
        const char* zanComment;  // stored for point 5, or null
        rc::Result ruz2Result;
    } cases[] = {
        {"PC5=", rc::kOk, "", rc::kDataConvertError},
        {"PC5=A=B", rc::kOk, "A=B", rc::kDataConvertError},
        {"PC5=AB", rc::kOk, "AB", rc::kOk},
        {"PC5", rc::kDataConvertError, nullptr, rc::kDataConvertError},
        {"PN5=A", rc::kDataConvertError, nullptr, rc::kDataConvertError},
    };
    for (const auto& c : cases) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParsePcm(Crlf({c.line})), zan ? c.zanResult : c.ruz2Result) << c.line;
        core::CPcms pcms;
        store.GetPcms(pcms);
        if (zan && c.zanComment) {
            ASSERT_TRUE(pcms.contains(5)) << c.line;
            EXPECT_EQ(pcms[5].comment, c.zanComment) << c.line;
        }
    }
}

TYPED_TEST(DataText, NamesRefuseWhatHoldsNoSingleText) {
    // Names refuse a second '=', an empty text and a missing '='. The bad line stops the body: PN1
    // before it is stored and PN2 after it never is.
    const char* lines[] = {"PN5=A=B", "PN5=", "PN5", "PC5=A", "XX"};
    for (const char* line : lines) {
        typename TestFixture::Store store;
        typename TestFixture::Convert conv("\r\n", store);
        EXPECT_EQ(conv.ParsePnm(Crlf({"PN1=KEEP", line, "PN2=LOST"})), rc::kDataConvertError)
            << line;
        core::CPnms pnms;
        store.GetPnms(pnms);
        EXPECT_EQ(pnms.size(), 1u) << line;
    }
}

// Entries are written in number order. A deleted entry is written as '*' and then its prefix and
// number padded to six characters, with no value; a kept entry with an empty text is left out.
// Numbers too long for the pad are not cut, and every line ends with the terminator, the last one
// included.
TYPED_TEST(DataText, NameAndCommentWriters) {
    core::CPnms pnms;
    pnms.Add({12, false, "NAME"});
    pnms.Add({3, true, "GONE"});
    pnms.Add({4, false, ""});
    core::CPcms pcms;
    pcms.Add({12345, false, "C=1"});
    pcms.Add({7, true, ""});
    auto conv = this->Converter();
    QString names;
    ASSERT_EQ(conv.WritePnm(&pnms, names), rc::kOk);
    EXPECT_EQ(names, Crlf({"*PN3   ", "PN12  =NAME", ""}));
    QString comments;
    ASSERT_EQ(conv.WritePcm(&pcms, comments), rc::kOk);
    EXPECT_EQ(comments, Crlf({"*PC7   ", "PC12345=C=1", ""}));
    core::CPnms empty;
    QString nothing;
    ASSERT_EQ(conv.WritePnm(&empty, nothing), rc::kOk);
    EXPECT_EQ(nothing, "");
}

}  // namespace
}  // namespace datatext_test
