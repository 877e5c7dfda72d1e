// The arithmetic of the I/O and serial-word views: labels, bits, names and
// where the controls go.

#include "gui/zan/view/io/iolayout.h"
#include "util/codec.h"

#include <gtest/gtest.h>

namespace gui::zan::view::io {
namespace {

const KindInfo& Kind(const char* text) {
    return *FindKind(QLatin1String(text));
}

TEST(IOLayout, LabelsAreOctal) {
    // A port label is the port number written in octal digits: 8 becomes 10, and 31 becomes 37.
    EXPECT_EQ(PortLabel(7), 7);
    EXPECT_EQ(PortLabel(8), 10);
    EXPECT_EQ(PortLabel(31), 37);
    // Entry 64 is port 8, bit 0, which gives DI10(0). Entry 67 is port 8, bit 3. For SI, entry 20
    // is port 2, bit 4.
    EXPECT_EQ(EntryLabel(Kind("DI"), 64), "DI10(0)");
    EXPECT_EQ(NameLabel(Kind("DI"), 67), "DINM10(3)");
    EXPECT_EQ(NameCheckLine(Kind("SI"), 20, "GO"), "SINM2(4)=GO\r\n");
    // Octal 12 is port 10, so bit 7 gives entry 10 × 8 + 7 = 87. Octal 30 is port 24, beyond the
    // page, so the result is -1.
    EXPECT_EQ(EntryOfNameLabel(Kind("DI"), "DINM12(7)"), 87);
    EXPECT_EQ(EntryOfNameLabel(Kind("DO"), "DONM2(0)"), 16);
    EXPECT_EQ(EntryOfNameLabel(Kind("DI"), "DINM30(0)"), -1) << "port 24 lies beyond the page";
    EXPECT_EQ(FindKind("XX"), nullptr);
}

TEST(IOLayout, BitsOfAStoredPort) {
    // Read from these values: bit 7 is the first digit after the prefix and bit 0 the last, so in
    // "&B1" the single digit is bit 7.
    const QString value = QStringLiteral("&B10000001");
    EXPECT_EQ(BitOf(value, 7), 1);
    EXPECT_EQ(BitOf(value, 6), 0);
    EXPECT_EQ(BitOf(value, 0), 1);
    EXPECT_EQ(BitOf(QStringLiteral("&B1"), 0), 0) << "a missing digit counts as 0";
}

TEST(IOLayout, WhichLampsSwitch) {
    const struct {
        const char* kind;
        int entry;
        bool dioBoard;
        bool switchable;
    } cases[] = {
        {"DO", 3, false, false},  {"DO", 8, false, true},    {"DO", 15, true, false},
        {"DO", 16, true, true},   {"SO", 15, false, false},  {"SO", 16, false, true},
        {"MO", 191, false, true}, {"MO", 200, false, false}, {"DI", 40, false, false},
        {"SI", 40, false, false}, {"TO", 7, false, true},    {"LO", 16, false, false},
    };
    // Whether a lamp can switch depends on the kind, the entry and whether a DIO board is present;
    // DO entry 15, for example, differs from DO entry 16 only with a board.
    for (const auto& c : cases) {
        EXPECT_EQ(IsSwitchable(Kind(c.kind), c.entry, c.dioBoard), c.switchable)
            << c.kind << c.entry;
    }
}

TEST(IOLayout, ANameKeepsSixteenBytesAndNoControlCharacters) {
    // Names are cut to 16 characters, and control characters are removed.
    EXPECT_EQ(KeepName(QStringLiteral("ABCDEFGHIJKLMNOPQ")), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(KeepName(QStringLiteral("A\r\nB\tC")), "ABC");
    const QByteArray previous = util::CodePage();
    ASSERT_TRUE(util::SetCodePage("Shift_JIS"));
    // Fifteen bytes and a double-byte character: the character goes whole.
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    // In Shift_JIS the katakana character takes two bytes. Fifteen plus two is 17, over 16, so it
    // is dropped whole; two such characters make four bytes and stay.
    EXPECT_EQ(KeepName(fifteen + QStringLiteral("\u30A2")), fifteen);
    EXPECT_EQ(KeepName(QStringLiteral("\u30A2\u30A4")), QStringLiteral("\u30A2\u30A4"));
    util::SetCodePage(previous);
}

TEST(IOLayout, PlainPagesSpreadTheirPortsOverBands) {
    // 600 wide, no names: seven columns of 78 with even gaps.
    const PageLayout mo = LayoutEntries(Kind("MO"), QSize(600, 300), false);
    // Seven columns of 78 take 546 of 600 pixels, leaving 54 for eight gaps: 6 each. The first
    // button therefore sits at x 16.
    const int gap = (600 - 7 * 78) / 8;
    EXPECT_EQ(mo.buttons[0], QPoint(10 + gap, 5));
    // Entry 9 is port 1, bit 1: one column to the right and one row of 18 down.
    EXPECT_EQ(mo.buttons[9], QPoint(10 + 78 + 2 * gap, 5 + 18));
    EXPECT_EQ(mo.buttons[7 * 8], QPoint(10 + gap, 5 + 18 * 9)) << "port 7 opens band 1";
    // 32 ports in bands of 7: five bands.
    EXPECT_EQ(mo.area, QSize(600, (9 * 5 - 1) * 18 + 5));
    const PageLayout narrow = LayoutEntries(Kind("TO"), QSize(50, 20), true);
    // Too narrow for even one column, the area is still 244 wide and one band (149) high.
    EXPECT_EQ(narrow.area, QSize(10 + 78 + 156, (9 - 1) * 18 + 5)) << "TO has no names";
}

TEST(IOLayout, PackedPagesPutNamelessPortsTogether) {
    // DO with names, 500 wide: two name columns of 234 fit.
    const PageLayout layout = LayoutEntries(Kind("DO"), QSize(500, 100), true);
    EXPECT_EQ(layout.buttons[0].x(), 10);
    // Entry 8 (port 1) opens the second named column at x 244, and port 2 starts the next band.
    EXPECT_EQ(layout.buttons[8].x(), 10 + 78 + 156);
    EXPECT_EQ(layout.buttons[16].y(), 5 + 18 * 9) << "two named columns fill a band";
    // Ports 9 on have no names (72 entries): lamps side by side, 78 apart.
    const int y = layout.buttons[9 * 8].y();
    // Ports 9 and 10 share one row, their lamps 78 pixels apart.
    EXPECT_EQ(layout.buttons[10 * 8].y(), y);
    EXPECT_EQ(layout.buttons[10 * 8].x() - layout.buttons[9 * 8].x(), 78);
}

TEST(IOLayout, WordsFillColumnsOfEight) {
    const WordLayout one = LayoutWords(QSize(200, 100));
    // At width 200 there is one column. Word 8 skips a row, so the height is (18 − 1) × 18 + 25 =
    // 331.
    EXPECT_EQ(one.labels[7], QPoint(0, 25 + 7 * 18));
    EXPECT_EQ(one.labels[8], QPoint(0, 25 + 9 * 18)) << "words 8 to 15 lie below";
    EXPECT_EQ(one.area.height(), (18 - 1) * 18 + 25);
    const WordLayout two = LayoutWords(QSize(420, 100));
    // At width 420 a second column starts at x 214.
    EXPECT_EQ(two.labels[8], QPoint(194 + 20, 25));
    // The alarm box is 175 wide for a 100-pixel width, 286 for 300 and 350 for 900.
    EXPECT_EQ(AlarmBoxWidth(100), 175);
    EXPECT_EQ(AlarmBoxWidth(300), 286);
    EXPECT_EQ(AlarmBoxWidth(900), 350);
}

}  // namespace
}  // namespace gui::zan::view::io
