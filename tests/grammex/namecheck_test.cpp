// The name checks through the library's exported entry points.

#include "grammexlibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using grammextest::Check;
using grammextest::Finding;
using grammextest::Texts;

// Findings are written with the controller's full code, as the checks know
// it; the library stores its group and number.
Finding F(int kind, int number, std::uint32_t code) {
    // Splits the full code into the two values the library stores: the low 12 bits and the byte at
    // bits 16 to 23. For kSyntax, 0x400540C9 gives 0x0C9 and 0x05; the top byte and bits 12 to 15
    // are dropped, so two codes that differ only there compare equal.
    return {kind, number, int(code & 0xFFF), int(code >> 16 & 0xFF)};
}

// The first three codes fall in group 0x04, the rest in group 0x05; only the parts F keeps take
// part in the comparisons.
constexpr std::uint32_t kInputFormat = 0x400440CA;
constexpr std::uint32_t kIllegalPort = 0x400440D3;
constexpr std::uint32_t kNotEnough = 0x400440D4;
constexpr std::uint32_t kSyntax = 0x400540C9;
constexpr std::uint32_t kNumber = 0x400540CB;
constexpr std::uint32_t kIllegalIdentifier = 0x400540EF;
constexpr std::uint32_t kExists = 0x4005412C;

// One input text, a label for failure messages, and the findings it must yield in order; an empty
// vector means the text passes.
struct NameCase {
    const char* name;
    const char* text;
    std::vector<Finding> expected;
};

TEST(GrammexLibrary, LoadsByAbsolutePathAndExportsItsEntries) {
    auto& library = grammextest::GrammexLibrary::Instance();
    // ASSERT stops the test here if loading failed and prints the library's own error text; each
    // exported name must then resolve to a non-null entry.
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    for (const char* name : {"Grammex", "IONChk", "PNmChk"})
        EXPECT_NE(library.Entry(name), nullptr) << name;
}

TEST(IONameCheck, LinesGiveTheirFindings) {
    const std::string longName(10000, 'N');
    // The first name is 10000 characters and the second repeats its first 16, so the clash on bit
    // 17 shows that only 16 characters are compared. XONM is reported only if the long line was
    // read to its end.
    const std::string longLines =
        "DONM2(0)=" + longName + "\r\nDONM2(1)=" + longName.substr(0, 16) + "\r\nXONM\r\n";
    // The finding number is port × 8 + bit, with port and bit read as octal: DONM11(0) gives 9 × 8
    // + 0 = 72, and SONM3(7 gives 3 × 8 + 7 = 31. A digit 9 in the port leaves 0, and bit 8 leaves
    // only the port's 16. Kinds 0 to 3 follow DO, SO, DI and SI, and kind 4 with number 0 marks a
    // line with an unknown prefix. A name taken from another bit is reported at the line that
    // takes it.
    const NameCase cases[] = {
        {"keyword", "DONM2(0)=START\r\n", {F(0, 16, kExists)}},
        {"word that begins with a keyword", "DONM2(0)=STARTUP\r\n", {}},
        {"lower case after a capital is no keyword", "DONM2(0)=Start\r\n", {}},
        {"keyword run ended by a digit", "DONM2(0)=DI1\r\n", {F(0, 16, kExists)}},
        {"keyword run with underscore", "DONM2(0)=DI_1\r\n", {}},
        {"DO port 11 octal is 9", "DONM11(0)=A\r\n", {F(0, 72, kIllegalPort)}},
        {"SI port 15 octal is 13", "SINM15(7)=A\r\n", {}},
        {"SI port 16 octal reaches no field", "SINM16(0)=A\r\n", {F(3, 112, kIllegalPort)}},
        {"DI port 14 octal is 12", "DINM14(7)=A\r\nDINM15(0)=B\r\n", {F(2, 104, kIllegalPort)}},
        {"DO port 1", "DONM1(0)=A\r\n", {F(0, 8, kIllegalPort)}},
        {"digit 9 in the port", "DONM19(0)=A\r\n", {F(0, 0, kSyntax)}},
        {"bit 8 is refused whole", "DONM2(8)=A\r\n", {F(0, 16, kSyntax)}},
        {"bit 10 octal is 8", "DONM2(10)=A\r\n", {F(0, 24, kIllegalPort)}},
        {"blank before the port", "DONM 2(0)=A\r\n", {F(0, 0, kSyntax)}},
        {"blanks between the parts", "SONM3 ( 7 ) =  NAME_1 ' lamp\r\n", {}},
        {"missing bracket", "SONM3(7=A\r\n", {F(1, 31, kSyntax)}},
        {"missing equals sign", "SONM3(7) A\r\n", {F(1, 31, kSyntax)}},
        {"unknown prefix", "XONM2(0)=A\r\n", {F(4, 0, kIllegalIdentifier)}},
        {"prefix after a blank", " DONM2(0)=A\r\n", {F(4, 0, kIllegalIdentifier)}},
        {"empty name clears nothing", "DONM2(0)=\r\n", {F(0, 16, kNotEnough)}},
        {"empty name out of range", "DONM11(0)=  \r\n", {F(0, 72, kIllegalPort)}},
        {"empty name clears the field", "DONM2(0)=A\r\nDONM2(0)=\r\nDONM2(1)=A\r\n", {}},
        {"name used twice", "DONM2(0)=A\r\nSONM2(1)=A\r\n", {F(1, 17, kExists)}},
        {"name given again to its own bit", "DONM2(0)=A\r\nDONM2(0)=A\r\n", {}},
        {"duplicate found before the port range",
         "DONM2(0)=A\r\nDONM11(0)=A\r\n",
         {F(0, 72, kExists)}},
        {"first 16 characters make the name",
         "DONM2(0)=ABCDEFGHIJKLMNOPQ\r\nDONM2(1)=ABCDEFGHIJKLMNOPZ\r\n",
         {F(0, 17, kExists)}},
        {"text after the name", "DONM2(0)=A B\r\n", {F(0, 16, kInputFormat)}},
        {"comment after the name", "DONM2(0)=A 'x\r\nDONM2(1)=B REM\r\n", {}},
        {"name must start with a letter", "DONM2(0)=1A\r\n", {F(0, 16, kSyntax)}},
        {"text ends at its first empty line",
         "DONM2(0)=START\r\n\r\nXONM\r\n",
         {F(0, 16, kExists)}},
        {"last line without CR LF is not read", "DONM2(0)=A\r\nXONM", {}},
        {"a faulty line never ends the check",
         "XONM\r\nDONM9(0)=A\r\nDONM2(0)=LO\r\n",
         {F(4, 0, kIllegalIdentifier), F(0, 0, kSyntax), F(0, 16, kExists)}},
        {"lines of 10000 characters are read whole",
         longLines.c_str(),
         {F(0, 17, kExists), F(4, 0, kIllegalIdentifier)}},
    };
    // Only the I/O text is given. The vector must match in count and order, because findings come
    // out line by line.
    for (const NameCase& c : cases)
        EXPECT_EQ(Check("Grammex", {.io = c.text}), c.expected) << c.name;
}

TEST(PointNameCheck, LinesGiveTheirFindings) {
    const std::string longName(296, 'L');
    // The PN1 line is 4 + 296 = 300 characters, and PN2 repeats its first 16 characters, so the
    // clash lands on point 2. The blank and X after PN3's 9990 characters are found only if that
    // line is read whole.
    const std::string longLines = "PN1=" + longName + "\r\nPN2=" + longName.substr(0, 16) +
                                  "\r\nPN3=" + std::string(9990, 'M') + " X\r\n";
    // Point findings are kind 5 with the point number. When a line's PN or number cannot be read,
    // the finding carries the previous line's number, or 0 on the first line. The 0 to 29999 range
    // is checked before the line's form. A name taken by a second point is reported there and
    // leaves the first point, so PN1=A afterwards clashes again. Names compare as bytes, so abc,
    // ABC and Abc differ.
    const NameCase cases[] = {
        {"good names", "PN0=Pick1\r\nPN29999=HOME_2 ' park\r\nPN7 =Place\r\n", {}},
        {"point number 30000", "PN30000=A\r\n", {F(5, 30000, kNumber)}},
        {"number out of range reported before the form", "PN30000 A\r\n", {F(5, 30000, kNumber)}},
        {"blank after the equals sign", "PN1= A\r\n", {F(5, 1, kInputFormat)}},
        {"text after the name", "PN1=A B\r\n", {F(5, 1, kInputFormat)}},
        {"name with a suffix", "PN1=A$\r\n", {F(5, 1, kInputFormat)}},
        {"keyword run P", "PN1=P1\r\n", {F(5, 1, kExists)}},
        {"keyword", "PN4=SPEED\r\n", {F(5, 4, kExists)}},
        {"no PN: the previous line's number", "PN5=A\r\nP6=B\r\n", {F(5, 5, kInputFormat)}},
        {"no PN on the first line", "X=B\r\n", {F(5, 0, kInputFormat)}},
        {"no digits after PN", "PN=B\r\n", {F(5, 0, kInputFormat)}},
        {"number beyond 32 bits", "PN3=A\r\nPN99999999999=B\r\n", {F(5, 3, kInputFormat)}},
        {"name moves to the second point", "PN1=A\r\nPN2=A\r\n", {F(5, 2, kExists)}},
        {"the first point lost the name",
         "PN1=A\r\nPN2=A\r\nPN1=A\r\n",
         {F(5, 2, kExists), F(5, 1, kExists)}},
        {"renaming frees the old name", "PN1=A\r\nPN1=B\r\nPN2=A\r\n", {}},
        {"same name again for its point", "PN1=A\r\nPN1=A\r\n", {}},
        {"first 16 characters make the name",
         "PN1=ABCDEFGHIJKLMNOPQ\r\nPN2=ABCDEFGHIJKLMNOPZ\r\n",
         {F(5, 2, kExists)}},
        {"names compare in byte order, case kept", "PN1=abc\r\nPN2=ABC\r\nPN3=Abc\r\n", {}},
        {"lines of 300 and 10000 characters are read whole",
         longLines.c_str(),
         {F(5, 2, kExists), F(5, 3, kInputFormat)}},
    };
    // Only the point text is given, so no I/O or program finding can mix in.
    for (const NameCase& c : cases)
        EXPECT_EQ(Check("Grammex", {.points = c.text}), c.expected) << c.name;
}

TEST(EntryPoints, CheckInTheirOwnOrder) {
    const Texts both{.points = "PN30000=A\r\n", .io = "XONM\r\n"};
    const Finding io = F(4, 0, kIllegalIdentifier);
    const Finding point = F(5, 30000, kNumber);
    // Grammex and PNmChk check the I/O names before the point names. IONChk does the reverse, so
    // its point finding comes first.
    EXPECT_EQ(Check("Grammex", both), (std::vector<Finding>{io, point}));
    EXPECT_EQ(Check("IONChk", both), (std::vector<Finding>{point, io}));
    EXPECT_EQ(Check("PNmChk", both), (std::vector<Finding>{io, point}));

    // The name checks never look at the program.
    const Texts program{.program = "PROG\r\nGARBAGE !!\r\n", .common = "COMMON\r\n"};
    // Both name-only entries ignore the program and common texts, even though GARBAGE !! is a
    // faulty line.
    for (const char* entry : {"IONChk", "PNmChk"})
        EXPECT_TRUE(Check(entry, program).empty()) << entry;
    EXPECT_EQ(Check("Grammex", program), (std::vector<Finding>{F(6, 1, kSyntax)}));
}

TEST(EntryPoints, NothingToCheck) {
    for (const char* entry : {"Grammex", "IONChk", "PNmChk"}) {
        // Default texts and four empty strings both give no findings.
        EXPECT_TRUE(Check(entry, {}).empty()) << entry;
        EXPECT_TRUE(Check(entry, {"", "", "", ""}).empty()) << entry;
        // The -7 sentinel shows whether an entry wrote into the array.
        GrammexResult results[1] = {{-7, -7, 0, 0}};
        const GrammexEntry call = grammextest::GrammexLibrary::Instance().Entry(entry);
        ASSERT_NE(call, nullptr);
        // A null request returns a count of 0.
        EXPECT_EQ(call(nullptr, results, 1), 0);
        const GrammexRequest request{nullptr, nullptr, "PN30000=A\r\n", nullptr};
        // With no result array, even a point line that would yield a finding returns 0.
        EXPECT_EQ(call(&request, nullptr, 100), 0) << "no array to write to";
        // Neither call above touched the array.
        EXPECT_EQ(results[0].kind, -7);
    }
}

TEST(EntryPoints, EveryCallStartsEmpty) {
    // The first call gives point 1 the name A and DO bit 16 the name B.
    EXPECT_TRUE(Check("Grammex", {.points = "PN1=A\r\n", .io = "DONM2(0)=B\r\n"}).empty());
    // A name left behind by the last call would move or clash here.
    EXPECT_TRUE(Check("Grammex", {.points = "PN2=A\r\n", .io = "DONM2(1)=B\r\n"}).empty());
    // An empty name on a bit this call never named gives kNotEnough. That shows B from the first
    // call did not survive.
    EXPECT_TRUE(Check("Grammex", {.io = "DONM2(0)=\r\n"}) ==
                std::vector<Finding>{F(0, 16, kNotEnough)});
}

// Builds count point lines numbered from 30000. Each is past 29999, so each yields exactly one
// kNumber finding.
std::string FaultyPointLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "PN" + std::to_string(30000 + i) + "=A\r\n";
    return text;
}

// The expected findings in line order: FaultyPointFindings(3) holds points 30000, 30001 and 30002.
std::vector<Finding> FaultyPointFindings(int count) {
    std::vector<Finding> findings;
    for (int i = 0; i < count; ++i)
        findings.push_back(F(5, 30000 + i, kNumber));
    return findings;
}

TEST(EntryPoints, CapacityBoundsTheFindings) {
    const std::string faults = FaultyPointLines(150);
    struct CapacityCase {
        int capacity;
        int stored;
    };
    // A capacity of 1000 still stores only 100 findings, and 0 or a negative capacity stores none.
    // With 150 faults, every case runs out of room.
    const CapacityCase cases[] = {{100, 100}, {1000, 100}, {3, 3}, {1, 1}, {0, 0}, {-5, 0}};
    for (const CapacityCase& c : cases) {
        EXPECT_EQ(Check("Grammex", {.points = faults.c_str()}, c.capacity),
                  FaultyPointFindings(c.stored))
            << "capacity " << c.capacity;
        // Stopped() must be true whenever faults remain that found no slot.
        EXPECT_TRUE(grammextest::Stopped()) << "capacity " << c.capacity;
    }

    // Exactly as many findings as there is room for: the check ran to its end.
    const std::string hundred = FaultyPointLines(100);
    EXPECT_EQ(Check("Grammex", {.points = hundred.c_str()}), FaultyPointFindings(100));
    // 100 faults fill the 100 slots exactly and the check still counts as finished. Only a further
    // finding with no room sets Stopped().
    EXPECT_FALSE(grammextest::Stopped());
    const std::string hundredOne = FaultyPointLines(101);
    EXPECT_EQ(Check("Grammex", {.points = hundredOne.c_str()}), FaultyPointFindings(100));
    EXPECT_TRUE(grammextest::Stopped());
    // The name-only entries keep the same capacity rule.
    for (const char* entry : {"IONChk", "PNmChk"}) {
        EXPECT_EQ(Check(entry, {.points = hundred.c_str()}).size(), 100u) << entry;
        EXPECT_FALSE(grammextest::Stopped()) << entry;
        EXPECT_EQ(Check(entry, {.points = hundredOne.c_str()}).size(), 100u) << entry;
        EXPECT_TRUE(grammextest::Stopped()) << entry;
    }

    // A full array ends the whole call: the second check never starts.
    const Texts both{.points = "PN30000=A\r\n", .io = "XONM\r\nXONM\r\n"};
    const Finding io = F(4, 0, kIllegalIdentifier);
    // With room for 2, the two XONM findings fill the array for Grammex and PNmChk, so the point
    // line is never reported. IONChk checks points first, so it keeps the point finding and the
    // first I/O finding.
    EXPECT_EQ(Check("Grammex", both, 2), (std::vector<Finding>{io, io}));
    EXPECT_EQ(Check("PNmChk", both, 2), (std::vector<Finding>{io, io}));
    EXPECT_EQ(Check("IONChk", both, 2), (std::vector<Finding>{F(5, 30000, kNumber), io}));
}

}  // namespace
