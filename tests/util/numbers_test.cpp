#include "util/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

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

// The forms the controller writes values in, and their neighbours: every
// reader gives the value, to the last bit and the sign of zero, that the
// C library's correctly rounded reading of the number's characters gives.
TEST(Numbers, RealsReadToTheLastBitInEveryForm) {
    const char* const forms[] = {
        "100.000", "-0.000", "0", "-0", "  -.5", ".25", "5.", "-123.456", "0012.500", "179.999",
        "-179.999", "0.1", "0.3", "2.675", "1234567.891", "9007199254740992", "9007199254740993",
        "9007199254740993.0", "123456789012345678", "1234567890123456789", "12345678901234567890.5",
        "0.0000000000000000000001", "0.00000000000000000000001", "1.5e2", "1.5E-1", "7e", "1.2.3",
        "5-3", "-", ".", "-.", "",
    };
    for (const char* form : forms) {
        const std::string_view text(form);
        const std::string_view number = util::NumberPrefix(text, true);
        double expected = 0.0;
        if (!number.empty())
            std::from_chars(number.data(), number.data() + number.size(), expected);
        for (const double read : {util::ParseReal(text), util::ParseReal(QString::fromLatin1(form)),
                                  util::ParseReal(QByteArrayView(form))}) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected))
                << form;
        }
    }
    // Every value of three decimals a point may hold, and beyond.
    for (int n = -400000; n <= 400000; n += 7) {
        const std::string text = std::string(n < 0 && n > -1000 ? "-" : "") +
                                 std::to_string(n / 1000) + "." +
                                 std::to_string(std::abs(n % 1000) + 1000).substr(1);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_EQ(util::ParseReal(QString::fromStdString(text)), expected) << text;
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

// Reals are written without a text of their own where the C library rounds
// as Qt does; halves (which it rounds to even), negative zero and huge
// values must still come out as Qt writes them.
TEST(Numbers, FormatRealRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0625, 3, "0.063"},
        {-0.0625, 3, "-0.063"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.0625, 2, "0.06"},
        {-0.0, 3, "0.000"},
        // A negative value that rounds to zero is zero, without a sign.
        {-0.0001, 3, "0.000"},
        {-0.4, 0, "0"},
        {-0.0004999, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {123456.789, 3, "123456.789"},
        {1e20, 1, "100000000000000000000.0"},
        {-425695.90625, 4, "-425695.9063"},
        {7.0, 0, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::FormatReal(c.value, c.decimals), QLatin1StringView(c.text)) << c.text;
        QString appended = QStringLiteral("x=");
        util::AppendReal(appended, c.value, c.decimals);
        EXPECT_EQ(appended, QStringLiteral("x=") + QLatin1StringView(c.text));
        // Right-aligned as "%*.*f" aligns: blanks before, none where the
        // number is as wide or wider.
        for (const int width : {0, 5, 12}) {
            QString aligned = QStringLiteral("x=");
            util::AppendReal(aligned, c.value, c.decimals, width);
            EXPECT_EQ(aligned,
                      QStringLiteral("x=") + QString::fromLatin1(c.text).rightJustified(width))
                << c.text << " in " << width;
        }
    }
    // Every value halfway between two numbers of its decimals, as Qt writes it.
    for (int n = -4000; n <= 4000; ++n) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const double value = n / 32.0;
            QString appended;
            util::AppendReal(appended, value, decimals);
            QString qt = QString::number(value, 'f', decimals);
            if (qt.startsWith(u'-') && qt.count(u'0') + qt.count(u'.') == qt.size() - 1)
                qt.remove(0, 1);
            EXPECT_EQ(appended, qt) << value << " " << decimals;
        }
    }
    QString ints;
    util::AppendInt(ints, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ints, QString::number(std::numeric_limits<std::int64_t>::min()));
}

TEST(Numbers, NumberPrefixTellsZeroFromNoDigits) {
    EXPECT_EQ(util::NumberPrefix(" 0", false), "0");
    EXPECT_EQ(util::NumberPrefix(" x", false), "");
    EXPECT_EQ(util::NumberPrefix("-1.5e2z", true), "-1.5e2");
}

}  // namespace
