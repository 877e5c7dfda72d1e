#include "util/codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

#include <numeric>
#include <string>

using namespace Qt::StringLiterals;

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
    const Case cases[] = {{"Shift_JIS", u"\u30ed\u30dc\u30c3\u30c8 P1"},
                          {"GBK", u"\u673a\u5668\u4eba P1"}};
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

// Each code page names the first character it cannot hold, with its line;
// text that fits, including what only another code page adds, passes.
TEST_F(Codec, FindUnencodableNamesTheFirstCharacterAndItsLine) {
    struct Case {
        const char* codePage;
        const char16_t* text;
        qsizetype offset;  // -1: the text fits
        int line;
        const char16_t* character;
    };
    const Case cases[] = {
        {"windows-1252", u"PRINT \"caf\u00e9 \u20ac\"\nA=1", -1, 0, u""},
        {"windows-1252", u"A=1\nB=2\nPRINT \"\u65e5\u672c\u8a9e\"", 15, 3, u"\u65e5"},
        {"windows-1252", u"\u0080", 0, 1, u"\u0080"},            // a C1 control, not the euro sign
        {"windows-1252", u"' \U0001F600", 2, 1, u"\U0001F600"},  // a surrogate pair kept whole
        {"Shift_JIS", u"PRINT \"\u65e5\u672c\u8a9e\u30c6\u30b9\u30c8\"\n' \\ ~", -1, 0, u""},
        {"Shift_JIS", u"A=1\n' caf\u00e9", 9, 2, u"\u00e9"},
        {"GBK", u"' \u673a\u5668\u4eba\n' \u00e9\u20ac", -1, 0, u""},
        {"GBK", u"' \u30a2\u2603", 3, 1, u"\u2603"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(util::SetCodePage(c.codePage));
        const QString text = QString::fromUtf16(c.text);
        const util::Unencodable found = util::FindUnencodable(text);
        SCOPED_TRACE(std::string(c.codePage) + " " + text.toStdString());
        EXPECT_EQ(found.offset, c.offset);
        EXPECT_EQ(bool(found), c.offset >= 0);
        EXPECT_EQ(util::FitsCodePage(text), c.offset < 0);
        EXPECT_EQ(found.line, c.line);
        EXPECT_EQ(found.character, QString::fromUtf16(c.character));
    }
}

// Received lines decode as the code page reads them once their LF bytes are
// gone, wherever those bytes and any byte above ASCII fall, short runs and
// long ones alike; what the text held already stays.
TEST_F(Codec, ReceivedLinesDecodeWithoutTheirLfBytes) {
    struct Case {
        const char* codePage;
        QByteArray bytes;
    };
    const QByteArray run = "P1=1.000 2.000 3.000 0.000 0.000 0.000\r";
    const Case cases[] = {
        {"windows-1252", ""},
        {"windows-1252", "\r"},
        {"windows-1252", "\n"},
        {"windows-1252", "A\rB\r\nC\nD\r\r"},
        {"windows-1252", run + run + "\r\n" + run + "END\r"},
        {"windows-1252", run + "caf\xe9 \x80\r" + run},
        {"windows-1252", run + run + run + "\xe9"},
        {"Shift_JIS", run + "\x83\x8d\x83\x7b\r" + run},
        // An LF between the two bytes of a character goes before decoding.
        {"Shift_JIS", run + "\x83\n\x8d\r"},
        {"GBK", "\xbb\xfa\r\n" + run},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(util::SetCodePage(c.codePage));
        QByteArray ascii(0x80, 0);
        std::iota(ascii.begin(), ascii.end(), char(0));
        EXPECT_EQ(util::CodePageKeepsAscii(),
                  QStringDecoder(c.codePage).decode(ascii) == QString::fromLatin1(ascii));
        QByteArray withoutLf = c.bytes;
        withoutLf.removeIf([](char b) { return b == '\n'; });
        // Every position of the case's bytes in the input, so that each
        // byte falls on each lane of a block.
        for (qsizetype lead = 0; lead <= 16; ++lead) {
            const QByteArray bytes = QByteArray(lead, 'x') + c.bytes;
            QString text = u"kept"_s;
            util::AppendLinesFromLocal8Bit(bytes, text);
            SCOPED_TRACE(std::string(c.codePage) + " " + c.bytes.toStdString() + " after " +
                         std::to_string(lead));
            EXPECT_EQ(text, u"kept"_s + QString(lead, u'x') +
                                QStringDecoder(c.codePage).decode(withoutLf));
        }
    }
}

}  // namespace
