#include "util/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <limits>

namespace {

struct IntCase {
    const char* text;
    long long expected;
};

TEST(Numbers, ParseLongReadsTheLeadingNumber) {
    const IntCase cases[] = {
        {"42", 42},          {"  \t-17abc", -17}, {"+8", 8},       {"", 0},
        {"abc", 0},          {"-", 0},            {"12.9", 12},    {"\r\n 7,3", 7},
        {"0x1F", 0},         {"- 5", 0},
        {"99999999999999999999", std::numeric_limits<long long>::max()},
        {"-99999999999999999999", std::numeric_limits<long long>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::ParseLong(std::string_view(c.text)), c.expected) << c.text;
        EXPECT_EQ(util::ParseLong(QString::fromLatin1(c.text)), c.expected) << c.text;
        EXPECT_EQ(util::ParseLong(QByteArrayView(c.text)), c.expected) << c.text;
    }
}

TEST(Numbers, ParseIntSaturates) {
    EXPECT_EQ(util::ParseInt(std::string_view("3000000000")), std::numeric_limits<int>::max());
    EXPECT_EQ(util::ParseInt(std::string_view("-3000000000")), std::numeric_limits<int>::min());
    EXPECT_EQ(util::ParseInt(QStringView(u"12\u00e934")), 12);
}

struct RealCase {
    const char* text;
    double expected;
};

TEST(Numbers, ParseRealReadsFractionAndExponent) {
    const RealCase cases[] = {
        {"100.000", 100.0}, {" -0.5x", -0.5}, {".25", 0.25},   {"5.", 5.0},
        {"1e3", 1000.0},    {"1e", 1.0},      {"2.5E-1", 0.25}, {"+3", 3.0},
        {"", 0.0},          {".", 0.0},       {"-.e5", 0.0},   {"12,5", 12.0},
        {"1e400", std::numeric_limits<double>::max()},          {"1e-400", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(util::ParseReal(std::string_view(c.text)), c.expected) << c.text;
        EXPECT_DOUBLE_EQ(util::ParseReal(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(Numbers, UserLocaleDoesNotChangeTheFormat) {
    // A German desktop must not turn "100.000" into "100,000".
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(util::FormatReal(100.0, 3), "100.000");
    EXPECT_DOUBLE_EQ(util::ParseReal(std::string_view("1.5")), 1.5);
    EXPECT_EQ(util::FormatInt(-1234567), "-1234567");
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

TEST(Numbers, NumberPrefixTellsZeroFromNoDigits) {
    EXPECT_EQ(util::NumberPrefix(" 0", false), "0");
    EXPECT_EQ(util::NumberPrefix(" x", false), "");
    EXPECT_EQ(util::NumberPrefix("-1.5e2z", true), "-1.5e2");
}

}  // namespace
