/*
 * Holds the arithmetic of the I/O pages with no widgets: the table of I/O kinds, entry and name
 * labels, octal reading of name labels, bits of stored port values, which lamps a click may
 * switch, names cut to the code page's byte limit, and control positions. LayoutEntries puts eight
 * lamps of a port in one column and fills bands of columns left to right, starting a new band when
 * a row is full. LayoutWords does the same for the serial words. The functions share only the
 * constants and the kind table, and none keeps state between calls.
 */
#include "gui/zan/view/io/iolayout.h"

#include "core/commandids.h"
#include "gui/common/viewsettingkeys.h"
#include "util/codec.h"

#include <algorithm>

namespace gui::zan::view::io {

namespace {

constexpr int kLeftMargin = 10;
constexpr int kTopMargin = 5;
constexpr int kBandRows = 9;  // eight bits and one empty row
constexpr int kBits = 8;

namespace cmdid = core::cmdid;
namespace key = common::viewkey;

// Reads octal digits starting at `at` and leaves `at` on the first non-octal character: "12("
// gives 10 with `at` on '('. It gives 0 when no digit is there, and -1 as soon as the value passes
// 0xFFFF.
int OctalAt(const QString& text, qsizetype& at) {
    int value = 0;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'7') {
        value = value * 8 + (text[at].unicode() - u'0');
        if (value > 0xFFFF)
            return -1;
        ++at;
    }
    return value;
}

}  // namespace

// Built once, on the first call. FindKind hands out pointers into this static table, so those
// pointers stay valid for as long as the program runs.
const std::vector<KindInfo>& Kinds() {
    // clang-format off
    static const std::vector<KindInfo> kinds = {
        {"DI", 192, 17, "CORE_ZAN_CYCLIC_OPT_DI_NO", 17, 0,      104, 18, cmdid::kReadDiNames, key::kDiIonEnabled},
        {"DO", 192, 11, "CORE_ZAN_CYCLIC_OPT_DO_NO", 15, 0x1013, 72,  16, cmdid::kReadDoNames, key::kDoIonEnabled},
        {"MO", 256, 13, "CORE_ZAN_CYCLIC_OPT_MO_NO", 23, 0x1016, 0,   -1, 0,                   0},
        {"LO", 16,  14, "CORE_ZAN_CYCLIC_OPT_LO_NO", 24, 0x1017, 0,   -1, 0,                   0},
        {"TO", 8,   15, "CORE_ZAN_CYCLIC_OPT_TO_NO", 25, 0x1018, 0,   -1, 0,                   0},
        {"SI", 192, 18, "CORE_ZAN_CYCLIC_OPT_SI_NO", 21, 0,      112, 22, cmdid::kReadSiNames, key::kSiIonEnabled},
        {"SO", 192, 12, "CORE_ZAN_CYCLIC_OPT_SO_NO", 19, 0x1014, 112, 20, cmdid::kReadSoNames, key::kSoIonEnabled},
    };
    // clang-format on
    return kinds;
}

const KindInfo* FindKind(const QString& text) {
    for (const KindInfo& kind : Kinds()) {
        if (text == QLatin1String(kind.text))
            return &kind;
    }
    return nullptr;
}

// Port 9 gives 9 / 8 * 10 + 9 % 8 = 11.
int PortLabel(int port) {
    return port / 8 * 10 + port % 8;
}

// Entry 67 is port 8, bit 3, so the label is "DI10(3)".
QString EntryLabel(const KindInfo& kind, int entry) {
    return QStringLiteral("%1%2(%3)")
        .arg(QLatin1String(kind.text))
        .arg(PortLabel(entry / kBits))
        .arg(entry % kBits);
}

QString NameLabel(const KindInfo& kind, int entry) {
    return QStringLiteral("%1NM%2(%3)")
        .arg(QLatin1String(kind.text))
        .arg(PortLabel(entry / kBits))
        .arg(entry % kBits);
}

// Starting at 4 skips the kind's two letters and "NM". "DONM2(1)" reads port 2 and bit 1, giving
// entry 17. When no '(' follows the port, the bit stays 0.
int EntryOfNameLabel(const KindInfo& kind, const QString& label) {
    qsizetype at = 4;
    const int port = OctalAt(label, at);
    int bit = 0;
    if (port >= 0 && at < label.size() && label[at] == u'(') {
        ++at;
        bit = OctalAt(label, at);
    }
    if (port < 0 || bit < 0)
        return -1;
    const long long entry = 8LL * port + bit;
    return entry < kind.entries ? static_cast<int>(entry) : -1;
}

// The digit of bit 0 sits at index 9 and that of bit 7 at index 2, after "&B". For "&B00000101",
// bit 0 reads '1'. Any digit's own value is returned, not only 0 or 1.
int BitOf(const QString& value, int bit) {
    const qsizetype at = 9 - bit;
    if (at < 0 || at >= value.size())
        return 0;
    const QChar c = value[at];
    return c.isDigit() ? c.digitValue() : 0;
}

// Kinds with no bit write (DI, SI) never switch. DO entries 0 to 7 never switch, and 8 to 15
// switch only without the DIO board. MO switches entries up to 191, and LO and TO switch every
// entry.
bool IsSwitchable(const KindInfo& kind, int entry, bool dioBoard) {
    const QLatin1String text(kind.text);
    if (kind.bitCommand == 0 || entry < 0 || entry >= kind.entries)
        return false;
    if (text == QLatin1String("DO"))
        return entry > 15 || (entry > 7 && !dioBoard);
    if (text == QLatin1String("MO"))
        return entry <= 191;
    if (text == QLatin1String("SO"))
        return entry > 15;
    return true;
}

// A surrogate pair is taken as one character, so it is never split. The whole kept text is encoded
// again at each step, so multibyte characters count exactly. The loop stops at the first character
// over the limit; later, shorter characters are not tried.
QString KeepName(const QString& text) {
    QString kept;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length;
        if (character.size() == 1 && character[0].unicode() < 0x20)
            continue;
        if (util::ToLocal8Bit(kept + character).size() > kMaxNameBytes)
            break;
        kept += character;
    }
    return kept;
}

// Unlike NameLabel, the port is printed in true octal: entry 67 gives "DONM10(3)=name\r\n".
QString NameCheckLine(const KindInfo& kind, int entry, const QString& name) {
    return QStringLiteral("%1NM%2(%3)=%4\r\n")
        .arg(QLatin1String(kind.text), QString::number(entry / kBits, 8),
             QString::number(entry % kBits, 8), name);
}

PageLayout LayoutEntries(const KindInfo& kind, QSize client, bool namesShown, EntryWidths widths) {
    const int buttonWidth = widths.button;
    const int fullNameWidth = widths.name;
    const int width = client.width();
    const bool packed = namesShown && kind.nameCapacity > 0;
    const int nameWidth = namesShown ? fullNameWidth : 0;
    const int column = buttonWidth + nameWidth;
    // perBand is the most columns for which one more would still fit, at least 1. For a width of
    // 800 and a column of 234: 10 + 4 * 234 = 946 ≥ 800, so perBand is 3, and the gap is (800 -
    // 702) / 4 = 24.
    int perBand = 1;
    while (kLeftMargin + (perBand + 1) * column < width)
        ++perBand;
    const int gap = packed ? 0 : std::max(0, (width - perBand * column) / (perBand + 1));

    PageLayout layout;
    layout.buttons.resize(std::size_t(kind.entries));
    int f = 1;
    int band = 0;
    int named = 0;      // name-bearing columns so far in the band
    int mostNamed = 0;  // the most of them any band reached
    int lastBand = 0;
    const int ports = kind.entries / kBits;
    for (int port = 0; port < ports; ++port) {
        // Unpacked, the second column lies at 10 + 234 + 2 * 24 = 292. Packed, each named column
        // before this one in the band adds one name width.
        const int x = packed ? kLeftMargin + (f - 1) * buttonWidth + fullNameWidth * named
                             : kLeftMargin + (f - 1) * column + f * gap;
        for (int row = 0; row < kBits; ++row) {
            layout.buttons[std::size_t(port * kBits + row)] =
                QPoint(x, kTopMargin + kRowHeight * (kBandRows * band + row));
        }
        lastBand = band;
        // A port carries names when its first entry is below the capacity. With DI's capacity of
        // 104, ports 0 to 12 are named (96 < 104), and port 13 is not.
        const bool hasNames = packed && port * kBits < kind.nameCapacity;
        bool newBand = false;
        if (!packed || hasNames) {
            newBand = f >= perBand;
            if (!newBand && hasNames) {
                // Counted after the column is placed, so only the columns to its right move past
                // its name edit.
                ++named;
                mostNamed = std::max(mostNamed, named);
            }
        } else {
            // Nameless lamps side by side, as far as the named columns
            // reach, and never past the page's right edge.
            newBand = kLeftMargin + buttonWidth * f + fullNameWidth * named >=
                          (buttonWidth + fullNameWidth) * (mostNamed + 1) ||
                      kLeftMargin + buttonWidth * (f + 1) + fullNameWidth * named >
                          std::max(kLeftMargin + column, width);
        }
        if (newBand) {
            ++band;
            f = 1;
            named = 0;
        } else {
            ++f;
        }
    }
    // The band's trailing empty row is dropped from the height. The page never shrinks below the
    // client area or below one column plus the margin.
    const int bands = ports > 0 ? lastBand + 1 : 0;
    layout.area =
        QSize(std::max(kLeftMargin + column, width),
              std::max((kBandRows * bands - 1) * kRowHeight + kTopMargin, client.height()));
    return layout;
}

WordLayout LayoutWords(QSize client) {
    constexpr int kCell = kWordLabelWidth + kWordEditWidth;
    constexpr int kTop = 25;
    constexpr int kColumnGap = 10;
    // Counted as for the lamp bands but with no margin. A width of 500 fits 2 cells of 194, since
    // 3 * 194 = 582 is too wide.
    int columns = 1;
    while ((columns + 1) * kCell < client.width())
        ++columns;
    WordLayout layout;
    int blocks = 0;
    for (int word = 0; word < kWordCount; ++word) {
        // Each group of eight words is one column. Word 9 goes to column index 1, which in two
        // columns is block 0 at x = 194 + 2 * 10 = 214. In a single column it becomes block 1,
        // below the first.
        const int columnIndex = word / kBits;  // counted over all blocks
        const int block = columnIndex / columns;
        const int c = columnIndex % columns + 1;
        const int x = (c - 1) * kCell + (c == 1 ? 0 : c * kColumnGap);
        layout.labels.emplace_back(x, kTop + kRowHeight * (kBandRows * block + word % kBits));
        blocks = block + 1;
    }
    layout.area = QSize(std::max(kCell, client.width()),
                        std::max((kBandRows * blocks - 1) * kRowHeight + kTop, client.height()));
    return layout;
}

// Under 189 the width is a fixed 175, which equals 189 - 14. Otherwise the width is the view width
// less 14, capped at 350: 300 gives 286, and 500 gives 350.
int AlarmBoxWidth(int viewWidth) {
    if (viewWidth < 189)
        return 175;
    return std::min(viewWidth - 14, 350);
}

}  // namespace gui::zan::view::io
