/*
 * Checks that WithBreakPoints inserts break characters where a line, measured against a width
 * limit, could not otherwise wrap, and that WithoutBreakPoints removes them again. Each
 * parameterized case pairs an input with its expected shown form, and the second check proves the
 * round trip gives the input back unchanged. The clipboard case registers a shown text with an
 * owner widget through CopyWithoutBreakPoints, then compares what the clipboard returns while that
 * owner lives and after it is gone.
 */
#include "gui/common/breakpoints.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QWidget>

#include <memory>

namespace {

using gui::common::WithBreakPoints;
using gui::common::WithoutBreakPoints;

// The break character; the expected strings show each one as "|" so they stay readable.
const QChar kBreak(0x200b);

struct BreakCase {
    const char* name;
    QString text;
    // The text as it is shown, "|" for each break point.
    QString shown;
};

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakPoints : public ::testing::TestWithParam<BreakCase> {};

// The runs are measured in a monospaced font, ten characters wide at most.
TEST_P(BreakPoints, GoWhereALineCannotBreakOtherwise) {
    // With a monospaced hint, the width of ten digits serves as a limit of about ten characters,
    // so the cases can be written in characters rather than pixels.
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(font);
    const int tenCharacters = metrics.horizontalAdvance(QStringLiteral("0123456789"));
    // For example "abcdefghijkl" is twelve characters with no separator, wider than the limit, so
    // a break goes between every pair.
    const QString shown = WithBreakPoints(GetParam().text, metrics, tenCharacters);
    // The copy keeps shown unchanged for the round-trip check below, since replace works in place.
    EXPECT_EQ(QString(shown).replace(kBreak, u'|'), GetParam().shown);
    EXPECT_EQ(WithoutBreakPoints(shown), GetParam().text);
}

// The lambda names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakPoints,
    ::testing::Values(
        BreakCase{"ShortWordsStay", "The file \"/a/b.prj\" is gone.", "The file \"/a/b.prj\" is gone."},
        BreakCase{"ALongPathBreaksAfterItsSeparators", "File /home/cell/2026/x.prj ok",
                  "File /|home/|cell/|2026/|x.prj ok"},
        BreakCase{"ALongFolderNameBreaksAnywhere", "/tmp/abcdefghijklmno/x",
                  "/|tmp/|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o/|x"},
        BreakCase{"BackslashesToo", "C:\\Robot\\Backups\\Line3", "C:\\|Robot\\|Backups\\|Line3"},
        BreakCase{"ALongWordWithoutSeparatorsBreaksAnywhere", "abcdefghijkl",
                  "a|b|c|d|e|f|g|h|i|j|k|l"},
        BreakCase{"ACharacterOfTwoUnitsStaysWhole",
                  QStringLiteral("/x/\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"),
                  QStringLiteral("/|x/|\U0001F600|\U0001F600|\U0001F600|\U0001F600|\U0001F600|"
                                 "\U0001F600")},
        BreakCase{"LinesAndSpacesStay", "one\n/abcdefghijk/lmnop  two",
                  "one\n/|a|b|c|d|e|f|g|h|i|j|k/|lmnop  two"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// A piece of the text that the user copies reaches the clipboard, and the
// selection, without its break points; another text copied meanwhile
// stays as it is, and so does all once the text's window has gone.
TEST(BreakPoints, ACopyOfTheTextReachesTheClipboardWithoutThem) {
    // Eleven characters of File "/tmp/ come before the break, then cell.prj and the closing quote.
    const QString shown = QStringLiteral("File \"/tmp/") + kBreak + QStringLiteral("cell.prj\"");
    auto owner = std::make_unique<QWidget>();
    gui::common::CopyWithoutBreakPoints(*owner, shown);
    QClipboard* clipboard = QApplication::clipboard();
    // From index 6, the slash, 14 characters take "/tmp/" (5), the break (1) and "cell.prj" (8),
    // leaving out the closing quote.
    const QString copied = shown.mid(6, 14);
    clipboard->setText(copied);
    EXPECT_EQ(clipboard->text(), QStringLiteral("/tmp/cell.prj"));
    // The selection exists only on some platforms, so that check is guarded.
    if (clipboard->supportsSelection()) {
        clipboard->setText(copied, QClipboard::Selection);
        EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("/tmp/cell.prj"));
    }
    // This text also holds a break but is no piece of the registered text, so it reaches the
    // clipboard unchanged.
    const QString other = QStringLiteral("a") + kBreak + QStringLiteral("b");
    clipboard->setText(other);
    EXPECT_EQ(clipboard->text(), other);
    // Once the owner is destroyed, nothing strips the copy, and the same slice keeps its break.
    owner.reset();
    clipboard->setText(copied);
    EXPECT_EQ(clipboard->text(), copied);
}

}  // namespace
