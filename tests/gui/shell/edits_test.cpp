/*
 * Checks the number and string edits from numberedits.h by typing into them, both with real key
 * clicks and with key events that carry only text, and reading the text back. Each case shows a
 * rule an edit keeps: a clamp, a digit count, a sign or separator that is dropped or toggled, or a
 * byte limit in the current code page.
 */
#include "gui/common/widget/numberedits.h"
#include "util/codec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using namespace gui::common::widget;

// Types characters that have no key of their own on a test keyboard.
void TypeText(QWidget& widget, const QString& text) {
    // Each event has key code 0 and the character as its text, so the edit has to judge the input
    // by its text alone.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &press);
    }
}

TEST(NumberEdit2, ClampsAndFormatsInBothModes) {
    CNumberEdit2 edit;
    edit.SetIntegerMode(true);
    // Above nine digits the value is clamped to 999999999.
    edit.SetInt(1234567890);
    EXPECT_EQ(edit.text(), QStringLiteral("999999999"));
    edit.SetIntRange(6, 24);
    edit.setText(QStringLiteral("30"));
    // Normalize clamps to the range set above: 30 becomes 24, and an empty text reads as 0 and
    // becomes 6.
    edit.Normalize();
    EXPECT_EQ(edit.text(), QStringLiteral("24"));
    edit.setText(QString());
    edit.Normalize();
    EXPECT_EQ(edit.text(), QStringLiteral("6"));  // empty reads as 0, then clamped

    edit.SetIntegerMode(false);
    // Real mode shows two decimals and at most four integer digits, so -12345.678 becomes
    // -9999.00.
    edit.SetReal(-12345.678);
    EXPECT_EQ(edit.text(), QStringLiteral("-9999.00"));
    edit.SetReal(1.005);
    EXPECT_EQ(edit.text(), QStringLiteral("1.00"));
}

TEST(NumberEdit2, FiltersTypedAndPastedText) {
    CNumberEdit2 edit;
    edit.SetIntegerMode(true);
    edit.setText(QStringLiteral("-12"));
    edit.setCursorPosition(3);
    // Typed after -12, the second minus, the letter and the point are dropped and only the 5
    // lands.
    QTest::keyClicks(&edit, QStringLiteral("-a.5"));
    EXPECT_EQ(edit.text(), QStringLiteral("-125"));  // second sign, letter and point dropped

    edit.setText(QStringLiteral("12"));
    edit.setCursorPosition(1);
    // insert acts as a paste; a sign anywhere but the front is refused, so the text stays 12.
    edit.insert(QStringLiteral("-"));  // a paste puts a sign in the middle
    EXPECT_EQ(edit.text(), QStringLiteral("12"));

    edit.setText(QStringLiteral("123456789"));
    edit.setCursorPosition(9);
    QTest::keyClicks(&edit, QStringLiteral("0"));
    EXPECT_EQ(edit.text(), QStringLiteral("123456789"));  // nine digits at most

    // Typed over a selection, the sign and point of the selected text do
    // not count.
    edit.SetIntegerMode(false);
    edit.setText(QStringLiteral("-300.250"));
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("-300.25"));
    EXPECT_EQ(edit.text(), QStringLiteral("-300.25"));
    edit.setText(QStringLiteral("12.500"));
    // setSelection(2, 4) selects ".500", so typing ".75" replaces it and gives 12.75.
    edit.setSelection(2, 4);
    QTest::keyClicks(&edit, QStringLiteral(".75"));
    EXPECT_EQ(edit.text(), QStringLiteral("12.75"));
}

TEST(NumberEdit, SignTogglesAndSelectionIsReplaced) {
    CNumberEdit edit;
    edit.setText(QStringLiteral("12.5"));
    edit.setCursorPosition(2);
    // In this edit a minus toggles the sign wherever the cursor is, and the cursor moves with the
    // text, from 2 to 3 and back to 2.
    QTest::keyClicks(&edit, QStringLiteral("-"));
    EXPECT_EQ(edit.text(), QStringLiteral("-12.5"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    QTest::keyClicks(&edit, QStringLiteral("-"));
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    QTest::keyClicks(&edit, QStringLiteral("."));
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));  // one separator only

    // Ten characters fill the edit, so another digit is refused; typed over a full selection, a
    // digit replaces everything.
    edit.setText(QStringLiteral("1234567890"));
    QTest::keyClicks(&edit, QStringLiteral("1"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234567890"));
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), QStringLiteral("7"));

    // In octal mode the 8, the 9 and the sign are refused, leaving 17.
    edit.SetMode(CNumberEdit::kOctal);
    edit.setText(QString());
    QTest::keyClicks(&edit, QStringLiteral("1789-"));
    EXPECT_EQ(edit.text(), QStringLiteral("17"));
}

TEST(LimitStringEdit, CountsBytesOfTheCodePage) {
    const QByteArray saved = util::CodePage();
    // Under Shift_JIS each 'a' takes one byte and the kana two: after 15 one-byte characters the
    // kana does not fit but one more 'b' does, so the limit here is sixteen bytes.
    ASSERT_TRUE(util::SetCodePage("Shift_JIS"));
    CLimitStringEdit edit(CLimitStringEdit::kAny);
    edit.setText(QString(15, u'a'));
    edit.setCursorPosition(15);
    TypeText(edit, QString::fromUtf8("あ"));
    EXPECT_EQ(edit.text().size(), 15);  // two bytes do not fit
    QTest::keyClicks(&edit, QStringLiteral("b"));
    EXPECT_EQ(edit.text(), QString(15, u'a') + u'b');
    util::SetCodePage(saved);

    CLimitStringEdit ident(CLimitStringEdit::kIdentifier);
    // Identifier mode keeps letters, digits and the underscore, and drops the minus and the space.
    QTest::keyClicks(&ident, QStringLiteral("ab_1-x y"));
    EXPECT_EQ(ident.text(), QStringLiteral("ab_1xy"));

    CLimitStringEdit half(CLimitStringEdit::kHalfWidth);
    // Half-width mode drops the full-width A and keeps the half-width characters.
    TypeText(half, QString::fromUtf8("aＡｱ"));
    EXPECT_EQ(half.text(), QString::fromUtf8("aｱ"));
}

TEST(NaturalNumberEdit, TakesDigitsOnly) {
    CNaturalNumberEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("1a-2.3"));
    // Only the digits 1, 2 and 3 are taken, and Backspace then removes the 3.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

}  // namespace
