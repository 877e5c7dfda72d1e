#include "util/codec.h"

#include <gtest/gtest.h>

namespace {

class Codec : public ::testing::Test {
protected:
    void TearDown() override { util::SetCodePage(util::kDefaultCodePage); }
};

TEST_F(Codec, DefaultIsWindows1252) {
    EXPECT_EQ(util::CodePage(), "windows-1252");
    EXPECT_EQ(util::ToLocal8Bit(u"\u00e9\u20ac"), QByteArray("\xe9\x80"));
    EXPECT_EQ(util::FromLocal8Bit("\xe9\x80"), QString::fromUtf16(u"\u00e9\u20ac"));
}

TEST_F(Codec, JapaneseAndChineseCodePagesRoundTrip) {
    struct Case {
        const char* codePage;
        const char16_t* text;
    };
    const Case cases[] = {{"Shift_JIS", u"\u30ed\u30dc\u30c3\u30c8 P1"}, {"GBK", u"\u673a\u5668\u4eba P1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(util::SetCodePage(c.codePage)) << c.codePage;
        const QString text = QString::fromUtf16(c.text);
        const QByteArray bytes = util::ToLocal8Bit(text);
        EXPECT_NE(bytes, text.toUtf8());
        EXPECT_EQ(util::FromLocal8Bit(bytes), text) << c.codePage;
        // Line splitting at CR and LF stays safe: no multi-byte character
        // holds those bytes.
        EXPECT_FALSE(bytes.contains('\r'));
        EXPECT_FALSE(bytes.contains('\n'));
    }
}

TEST_F(Codec, UnknownCodePageKeepsTheCurrentOne) {
    EXPECT_FALSE(util::SetCodePage("no-such-code-page"));
    EXPECT_EQ(util::CodePage(), "windows-1252");
}

}  // namespace
