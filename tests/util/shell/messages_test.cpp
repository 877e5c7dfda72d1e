/*
 * Checks the result-code and message tables. ResultCodeToText maps a result code to fixed English
 * text. MessageTextByCode and MessageLevelByCode look up a message built by MessageCode(group,
 * number), and the text follows the language set by SetLanguageId. The language is process-wide
 * state, so LanguageGuard sets it for one scope and restores the previous id on destruction. That
 * way no test leaks its language into the next.
 */
#include "util/language.h"
#include "util/messagetable.h"
#include "util/resulttext.h"

#include <gtest/gtest.h>

namespace {

// Saves the current LanguageId, sets the given one, and restores the saved id when the scope ends,
// including when a failed assertion leaves early.
class LanguageGuard {
public:
    explicit LanguageGuard(int id) : m_saved(util::LanguageId()) { util::SetLanguageId(id); }
    ~LanguageGuard() { util::SetLanguageId(m_saved); }

private:
    int m_saved;
};

// One row: the code, whether ResultCodeToText should report it as known, and the exact text
// expected.
struct ResultCase {
    rc::Result code;
    bool known;
    const char* text;
};

// Rows cover four kinds of code: named codes, raw codes, codes with no text (these return false
// and give empty text), and refusals built by MakeRefusal. A refusal's text is "NG=" followed by
// two numbers; 0xFFFFFFFF shows both fields at their largest, 4095 and 65535.
TEST(ResultText, KnownCodesRefusalsAndUnknownCodes) {
    const ResultCase cases[] = {
        {rc::kOk, true, "Success."},
        {rc::kDeprecated, true, "Deprecated."},
        {0x80000006, true, "Deprecated."},
        {0x80010008, true, "WRetruned Aborted."},
        {rc::kTimeout, true, "Command Time Out."},
        {rc::kTooManyPrograms, true, "Error:Data:Number of programs over."},
        {rc::kParticularError, true, "Error:Particular."},
        {0x90010006, false, ""},
        {rc::kOpenFailed, false, ""},
        {rc::MakeRefusal(5, 7), true, "NG=5.7"},
        {0xFFFFFFFF, true, "NG=4095.65535"},
    };
    for (const ResultCase& c : cases) {
        // The text starts as "stale" so each row also proves the output is overwritten. For
        // unknown codes it is overwritten with empty text.
        QString text = QStringLiteral("stale");
        EXPECT_EQ(util::ResultCodeToText(c.code, text), c.known) << std::hex << c.code;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << std::hex << c.code;
    }
}

// ORing 0xF000 or 0xAB000000 into a code leaves its text unchanged. A code with no row reads as
// "OK" (group 77, and group 20 number 0). Language 3 is none of the three named languages and gets
// the English text.
TEST(MessageTable, TextIgnoresLevelBitsAndFollowsLanguage) {
    LanguageGuard english(util::kLangEnglish);
    const std::uint32_t tooMany = util::MessageCode(3, 201);
    EXPECT_EQ(util::MessageTextByCode(tooMany), QStringLiteral("Too many programs"));
    EXPECT_EQ(util::MessageTextByCode(tooMany | 0xF000 | 0xAB000000),
              QStringLiteral("Too many programs"));
    EXPECT_EQ(util::MessageTextByCode(util::MessageCode(1, 1)),
              QStringLiteral("Program terminated by \"CUT\""));
    // Texts are kept exactly, trailing blank included.
    EXPECT_EQ(util::MessageTextByCode(util::MessageCode(20, 313)),
              QStringLiteral("Vision camera FOV mismatch "));
    EXPECT_EQ(util::MessageTextByCode(util::MessageCode(77, 5)), QStringLiteral("OK"));
    EXPECT_EQ(util::MessageTextByCode(util::MessageCode(20, 0)), QStringLiteral("OK"));

    const std::uint32_t exists = util::MessageCode(3, 202);
    const QString english202 = util::MessageTextByCode(exists);
    {
        LanguageGuard chinese(util::kLangChinese);
        const QString text = util::MessageTextByCode(exists);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_NE(text, english202);
    }
    {
        LanguageGuard japanese(util::kLangJapanese);
        const QString text = util::MessageTextByCode(exists);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_NE(text, english202);
    }
    LanguageGuard other(3);
    EXPECT_EQ(util::MessageTextByCode(exists), english202);
}

TEST(MessageTable, TranslationsAreNeverTheEnglishText) {
    // Each lookup sets its language inside the lambda's guard, and the guard restores it on
    // return.
    const auto textIn = [](int language, std::uint32_t code) {
        LanguageGuard l(language);
        return util::MessageTextByCode(code);
    };
    int rows = 0;
    // Walks every group from 0 to 255 and every number from 0 to 999. A row exists wherever the
    // Japanese text is not "OK". For each row, the Chinese and Japanese texts must both differ
    // from the English one.
    for (std::uint32_t group = 0; group < 256; ++group) {
        for (std::uint32_t number = 0; number < 1000; ++number) {
            const std::uint32_t code = util::MessageCode(group, number);
            const QString japanese = textIn(util::kLangJapanese, code);
            if (japanese == QStringLiteral("OK"))
                continue;  // no such row
            ++rows;
            const QString english = textIn(util::kLangEnglish, code);
            const QString chinese = textIn(util::kLangChinese, code);
            EXPECT_NE(japanese, english) << group << "." << number;
            EXPECT_NE(chinese, english) << group << "." << number;
        }
    }
    // This count pins the table's size, so adding or removing a row means changing this number
    // too.
    EXPECT_EQ(rows, 552);
}

struct LevelCase {
    std::uint32_t group;
    std::uint32_t number;
    int level;
};

// The first eight rows are levels stored in the table. The rest are codes with no row, where the
// level follows the number: 150 and 1000 give 2, 250 gives 3, then each hundred up to 950 gives
// one more, except 550 and 650, which both give 7. Number 999 gives 0 in group 0 and 1 in group
// 255.
TEST(MessageTable, LevelsOfKnownAndUnknownMessages) {
    const LevelCase cases[] = {
        // From the table.
        {3, 0, 0},
        {0, 2, 2},
        {255, 1, 1},
        {1, 100, 3},
        {3, 201, 4},
        {6, 999, 10},
        {17, 500, 6},
        {12, 600, 7},
        // Worked out.
        {77, 250, 3},
        {77, 350, 4},
        {77, 450, 5},
        {77, 550, 7},
        {77, 650, 7},
        {77, 750, 8},
        {77, 850, 9},
        {77, 950, 10},
        {77, 1000, 2},
        {77, 150, 2},
        {0, 999, 0},
        {255, 999, 1},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(util::MessageLevelByCode(util::MessageCode(c.group, c.number)), c.level)
            << c.group << "." << c.number;
}

}  // namespace
