/*
 * Checks the cyclic option set made by core::CreateCyclicOpt. It starts empty with a timeout of
 * 2000 and keeps one value per exact key. Lookups of a missing key return false and leave the
 * output untouched. GetInt parses leading digits, and Clone makes a copy whose changes never reach
 * the original.
 */
#include "core/ifcyclicopt.h"

#include <gtest/gtest.h>

namespace {

const QString kServo = "CORE_ZAN_CYCLIC_OPT_SERVO_ROBOT";

TEST(CyclicOpt, NewSetIsEmptyWithTwoSecondTimeout) {
    const auto opt = core::CreateCyclicOpt();
    ASSERT_TRUE(opt);
    EXPECT_TRUE(opt->options.empty());
    EXPECT_EQ(opt->timeout, 2000u);
}

TEST(CyclicOpt, SetKeepsTheLastValuePerExactKey) {
    const auto opt = core::CreateCyclicOpt();
    opt->SetString(kServo, "1");
    opt->SetString(kServo, "2");
    opt->SetString(kServo.toLower(), "3");
    // Keys are compared exactly: the lower-case key is a second entry, while the repeated
    // upper-case key keeps only its last value, "2".
    EXPECT_EQ(opt->options.size(), 2u);
    QString value;
    EXPECT_TRUE(opt->GetString(kServo, value));
    EXPECT_EQ(value, "2");
}

TEST(CyclicOpt, LookupsLeaveTheOutputAloneWhenTheKeyIsMissing) {
    const auto opt = core::CreateCyclicOpt();
    QString text = "unchanged";
    int number = 77;
    EXPECT_FALSE(opt->GetString(kServo, text));
    EXPECT_FALSE(opt->GetInt(kServo, number));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(number, 77);
}

TEST(CyclicOpt, GetIntReadsTheLeadingDigits) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"12", 12}, {"3abc", 3}, {"", 0}, {"x7", 0}, {" 5", 5}};
    const auto opt = core::CreateCyclicOpt();
    for (const auto& c : cases) {
        opt->SetString(kServo, c.stored);
        int value = -1;
        EXPECT_TRUE(opt->GetInt(kServo, value));
        EXPECT_EQ(value, c.expected) << c.stored;
    }
    // SetInt stores the number as decimal text, sign included, so GetString reads back "-42".
    opt->SetInt(kServo, -42);
    QString text;
    opt->GetString(kServo, text);
    EXPECT_EQ(text, "-42");
}

TEST(CyclicOpt, CloneIsIndependent) {
    const auto opt = core::CreateCyclicOpt();
    opt->SetString(kServo, "1");
    opt->timeout = 500;
    const auto copy = opt->Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->options, opt->options);
    EXPECT_EQ(copy->timeout, 500u);

    // The copy gets a new value, a new key and a new timeout; the original must still hold one key
    // with "1" and a timeout of 500.
    copy->SetString(kServo, "2");
    copy->SetString("CORE_ZAN_CYCLIC_OPT_TASK_NO", "3");
    copy->timeout = 100;
    EXPECT_EQ(opt->options.size(), 1u);
    EXPECT_EQ(opt->options.at(kServo), "1");
    EXPECT_EQ(opt->timeout, 500u);
}

}  // namespace
