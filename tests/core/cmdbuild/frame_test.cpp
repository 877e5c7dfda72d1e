/*
 * Checks the frame around every command build: which ids reach a builder at all, the one-character
 * special codes, and that each generation's family class builds only its own family. It also tests
 * the text helpers SplitFields, RemoveAllOf and FindLineEnd, each in its QString and QByteArray
 * forms, against tables of inputs and expected results.
 */
#include "buildcase.h"

#include "core/commandlayer.h"
#include "core/commandtext.h"
#include "core/ruz2/ruz2commandbehavior.h"
#include "core/ruz2/ruz2commandmotion.h"
#include "core/ruz2/ruz2commandquery.h"
#include "core/ruz2/ruz2commandread.h"
#include "core/ruz2/ruz2commandspcode.h"
#include "core/ruz2/ruz2commandutility.h"
#include "core/ruz2/ruz2commandwrite.h"
#include "core/zan/zancommandbehavior.h"
#include "core/zan/zancommandmotion.h"
#include "core/zan/zancommandquery.h"
#include "core/zan/zancommandread.h"
#include "core/zan/zancommandspcode.h"
#include "core/zan/zancommandutility.h"
#include "core/zan/zancommandwrite.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using cmdtest::Gen;
using rc::kCommandTypeError;
using rc::kOk;

// The last row sets every bit above the low sixteen, not just bit 16, and still names family 6 in
// its low bits.
TEST(CommandFrame, RefusesIdsOfNoFamilyAndAboveSixteenBits) {
    // clang-format off
    cmdtest::CheckCases({
        // Families 7 to 15 are refused before any builder; the reply type
        // stays unset.
        {Gen::kBoth, 0x7000, {}, kCommandTypeError},
        {Gen::kBoth, 0xF001, {}, kCommandTypeError},
        // Bit 16 set: the low bits name a real command of each family, but
        // the id must not wrap onto it.
        {Gen::kBoth, 0x10000, {}, kCommandTypeError},
        {Gen::kBoth, 0x11007, {}, kCommandTypeError},
        {Gen::kBoth, 0x1200A, {}, kCommandTypeError},
        {Gen::kBoth, 0x13000, {{"type", "ALL"}}, kCommandTypeError},
        {Gen::kBoth, 0x14000, {}, kCommandTypeError},
        {Gen::kBoth, 0x15000, {}, kCommandTypeError},
        {Gen::kBoth, 0x16000, {}, kCommandTypeError},
        {Gen::kBoth, 0xFFFF6000, {}, kCommandTypeError},
    });
    // clang-format on
}

// Ids 0x6000 to 0x6002 each build a single control byte with no other text; 0x6003 and 0x6FFF are
// refused, so only those three build.
TEST(CommandFrame, SpecialCodesAreOneControlCharacter) {
    // clang-format off
    cmdtest::CheckCases({
        {Gen::kBoth, 0x6000, {}, kOk, "\x03"},
        {Gen::kBoth, 0x6001, {{"robot", "1"}}, kOk, "\x16"},
        {Gen::kBoth, 0x6002, {}, kOk, "\x18"},
        {Gen::kBoth, 0x6003, {}, kCommandTypeError},
        {Gen::kBoth, 0x6FFF, {}, kCommandTypeError},
    });
    // clang-format on
}

// Each family class builds its own family and refuses every other id.
TEST(CommandFrame, FamilyClassesBuildOnlyTheirFamily) {
    using Build = std::function<rc::Result(const std::shared_ptr<core::IFCommand>&)>;
    namespace zan = core::zan;
    namespace ruz2 = core::ruz2;
    // Each id appears twice, once per generation, and ids compare by value, so a zan builder also
    // accepts the id from its ruz2 twin's row.
    const struct {
        std::uint32_t id;
        Build build;
    } families[] = {
        {0x0000, [](auto& c) { return zan::ZanCommandQuery(nullptr).BuildText(c); }},
        {0x1007, [](auto& c) { return zan::ZanCommandBehavior(nullptr).BuildText(c); }},
        {0x200A, [](auto& c) { return zan::ZanCommandMotion(nullptr).BuildText(c); }},
        {0x3000, [](auto& c) { return zan::ZanCommandUtility(nullptr).BuildText(c); }},
        {0x4008, [](auto& c) { return zan::ZanCommandRead(nullptr).BuildText(c); }},
        {0x5000, [](auto& c) { return zan::ZanCommandWrite(nullptr).BuildText(c); }},
        {0x6000, [](auto& c) { return zan::ZanCommandSpcode(nullptr).BuildText(c); }},
        {0x0000, [](auto& c) { return ruz2::Ruz2CommandQuery(nullptr).BuildText(c); }},
        {0x1007, [](auto& c) { return ruz2::Ruz2CommandBehavior(nullptr).BuildText(c); }},
        {0x200A, [](auto& c) { return ruz2::Ruz2CommandMotion(nullptr).BuildText(c); }},
        {0x3000, [](auto& c) { return ruz2::Ruz2CommandUtility(nullptr).BuildText(c); }},
        {0x4008, [](auto& c) { return ruz2::Ruz2CommandRead(nullptr).BuildText(c); }},
        {0x5000, [](auto& c) { return ruz2::Ruz2CommandWrite(nullptr).BuildText(c); }},
        {0x6000, [](auto& c) { return ruz2::Ruz2CommandSpcode(nullptr).BuildText(c); }},
    };
    for (const auto& family : families) {
        for (const auto& other : families) {
            const auto command = core::CreateCommand(other.id);
            // Every command gets the same argument, so only the id's family decides between kOk
            // and the type error.
            command->Param("type") = "ALL";
            // Example: the zan behavior builder meets id 0x1007 twice, once from each generation's
            // row, and expects kOk both times; each other id gives kCommandTypeError.
            const rc::Result expected = other.id == family.id ? kOk : kCommandTypeError;
            EXPECT_EQ(family.build(command), expected)
                << std::hex << "family of 0x" << family.id << ", id 0x" << other.id;
            // A fresh command has no text, so empty text afterwards shows a refused build wrote
            // none and a built one did.
            EXPECT_EQ(command->commandText.isEmpty(), expected != kOk);
        }
    }
}

// An empty text gives no fields at all, while a lone separator gives two empty ones.
TEST(CommandText, SplitFields) {
    const struct {
        const char* text;
        const char* separator;
        QStringList fields;
    } cases[] = {
        {"1,,3", ",", {"1", "", "3"}}, {"1,2,", ",", {"1", "2", ""}}, {",1", ",", {"", "1"}},
        {",", ",", {"", ""}},          {"abc", ",", {"abc"}},         {"", ",", {}},
        {"1;2,3", ";,", {"1", "2,3"}},  // only the separator's first character counts
    };
    for (const auto& c : cases) {
        // Starts with a stale field to show that SplitFields replaces the list instead of
        // appending to it.
        QStringList fields{"stale"};
        core::SplitFields(c.text, c.separator, fields);
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

// Example: in BEGBEGININ the inner BEGIN goes first, which joins BEG and IN into a new BEGIN that
// must go too, leaving nothing.
TEST(CommandText, RemoveAllOfRemovesJoinedOccurrencesToo) {
    const struct {
        const char* text;
        const char* piece;
        const char* expected;
    } cases[] = {
        {"BEGBEGININ", "BEGIN", ""},
        {"BEGIN1\rBEGIN2\r", "BEGIN", "1\r2\r"},
        {"RUN\rEND\r", "RUN\r", "END\r"},
        {"no match", "BEGIN", "no match"},
        {"text", "", "text"},  // an empty piece must not loop for ever
    };
    for (const auto& c : cases) {
        QString text = c.text;
        core::RemoveAllOf(text, QString(c.piece));
        EXPECT_EQ(text, c.expected) << c.text;
        QByteArray bytes = c.text;
        core::RemoveAllOf(bytes, QByteArray(c.piece));
        EXPECT_EQ(bytes, QByteArray(c.expected)) << c.text;
    }
}

// The removal works in one pass; it must leave what deleting the leftmost
// occurrence and searching again from the start leaves, also where pieces
// overlap and where a removal joins an occurrence across either side.
TEST(CommandText, RemoveAllOfMatchesRemovingTheLeftmostRepeatedly) {
    // Ends because every piece here is non-empty, so each removal shortens the text.
    auto reference = [](QByteArray text, const QByteArray& piece) {
        for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece))
            text.remove(at, piece.size());
        return text;
    };
    const QByteArray pieces[] = {"ab", "aab", "aba", "abab", "abba", "bb"};
    for (const QByteArray& piece : pieces) {
        // Every text of up to 10 letters over "a" and "b".
        for (int length = 0; length <= 10; ++length) {
            // Bit i of bits chooses letter i, set for b and clear for a: length 3 with bits 5
            // gives bab. Lengths 0 to 10 make 2047 texts per piece.
            for (int bits = 0; bits < (1 << length); ++bits) {
                QByteArray text(length, 'a');
                for (int i = 0; i < length; ++i) {
                    if (bits & (1 << i))
                        text[i] = 'b';
                }
                const QByteArray expected = reference(text, piece);
                QByteArray bytes = text;
                core::RemoveAllOf(bytes, piece);
                // ASSERT ends the test at the first mismatch, so one wrong removal is not reported
                // for thousands of texts.
                ASSERT_EQ(bytes, expected) << text.constData() << " - " << piece.constData();
                QString wide = QString::fromLatin1(text);
                core::RemoveAllOf(wide, QString::fromLatin1(piece));
                ASSERT_EQ(wide, QString::fromLatin1(expected)) << text.constData();
            }
        }
    }
}

// Returns the index of the first CR at or after where the key starts, the key's own CR included:
// OK\r in AB\rOK\rX starts at 3 and ends with its CR at 5. Without the key or a later CR it
// returns the length minus one, so -1 for an empty text.
TEST(CommandText, FindLineEndFindsTheCrAfterTheKey) {
    const struct {
        const char* key;
        const char* text;
        qsizetype expected;
    } cases[] = {
        {"OK\r", "AB\rOK\rX", 5}, {"NG=", "NG=1.2 at line\rmore\r", 14},
        {"OK\r", "AB\rX", 3},     // no key: length - 1
        {"NG=", "xx NG=1.2", 8},  // no CR after the key: length - 1
        {"OK\r", "", -1},
    };
    // Both overloads must give the same index for every row, the -1 included.
    for (const auto& c : cases) {
        EXPECT_EQ(core::FindLineEnd(QString(c.key), QString(c.text)), c.expected) << c.text;
        EXPECT_EQ(core::FindLineEnd(QByteArray(c.key), QByteArray(c.text)), c.expected) << c.text;
    }
}

}  // namespace
