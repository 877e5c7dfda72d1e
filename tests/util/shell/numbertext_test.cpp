/*
 * Checks the number-text helpers. TextToInt accepts a decimal with optional sign, fraction and
 * exponent, truncates toward zero, clamps to the int range, and returns the default for anything
 * else. TextToDouble reports the unread rest through its error argument.
 */
#include "util/numbertext.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char16_t* text;
    int def;
    int expected;
};

// A leading blank and a plus sign are accepted, but a trailing blank is not. 3.9 truncates to 3,
// and 1e10 clamps to INT_MAX. nan, infinity, hex, a decimal comma and full-width digits all give
// the default.
TEST(NumberText, TextToIntTakesOnlyWholeNumbers) {
    const IntCase cases[] = {
        {u"12", 5, 12},
        {u"12abc", 5, 5},
        {u"", 5, 5},
        {u"3.9", 0, 3},
        {u"-3.9", 0, -3},
        {u"1e10", 0, 2147483647},
        {u"-1e10", 0, -2147483647 - 1},
        {u"1e999", 0, 2147483647},
        {u" 7", 0, 7},
        {u"7 ", 0, 0},
        {u"+8", 0, 8},
        {u"nan", 9, 9},
        {u"inf", 9, 9},
        {u"-infinity", 9, 9},
        {u"0x10", 9, 9},
        {u"1,5", 9, 9},
        {u"\uFF11", 9, 9},  // a full-width digit is not a number
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(util::TextToInt(QStringView(c.text), c.def), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// The error text becomes "err" only for empty input; for unparsable text it is cleared. Starting
// from "stale" proves both calls write it.
TEST(NumberText, ErrorTextOfIntIsErrOnlyForEmptyText) {
    QString error = QStringLiteral("stale");
    EXPECT_EQ(util::TextToInt(u"", 5, &error), 5);
    EXPECT_EQ(error, QStringLiteral("err"));
    EXPECT_EQ(util::TextToInt(u"12abc", 5, &error), 5);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(util::TextToIntOr(u"42", 1), 42);
}

TEST(NumberText, TextToDoubleReportsTheUnreadRest) {
    QString error;
    // The unread tail ("x" of "1.5x", or all of "nan") goes into the error text and the default is
    // returned. Empty input gives "err", success clears the text, and a leading decimal point is
    // accepted.
    EXPECT_EQ(util::TextToDouble(u"1.5x", 2.0, &error), 2.0);
    EXPECT_EQ(error, QStringLiteral("x"));
    EXPECT_EQ(util::TextToDouble(u"-2.25e1", 0.0, &error), -22.5);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(util::TextToDouble(u"", 3.0, &error), 3.0);
    EXPECT_EQ(error, QStringLiteral("err"));
    EXPECT_EQ(util::TextToDouble(u"nan", 4.0, &error), 4.0);
    EXPECT_EQ(error, QStringLiteral("nan"));
    EXPECT_EQ(util::TextToDouble(u".5", 0.0), 0.5);
}

TEST(NumberText, IntToTextIsPlainDecimal) {
    EXPECT_EQ(util::IntToText(-12), QStringLiteral("-12"));
    EXPECT_EQ(util::IntToText(-2147483647 - 1), QStringLiteral("-2147483648"));
}

}  // namespace
