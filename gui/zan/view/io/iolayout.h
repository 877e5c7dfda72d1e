#pragma once

// The arithmetic of the I/O, serial-word and status form views, apart from
// their widgets: the kinds of I/O and what each is polled, stored and named
// by, port labels, bit texts, name lengths, and where the controls go.

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace gui::zan::view::io {

// One I/O kind of the newer controller.
struct KindInfo {
    const char* text;          // "DI", "DO", "MO", "LO", "TO", "SI", "SO"
    int entries;               // bits on the page: 8 per port
    int cyclicItem;            // the cyclic item that polls its ports
    const char* maskKey;       // the item's port-mask option
    int stateKind;             // data kind of the port values
    std::uint32_t bitCommand;  // the bit write; 0: inputs
    int nameCapacity;          // entries that may carry a name; 0: no names
    int nameKind;              // data kind of the name table; -1: none
    std::uint32_t nameRead;    // the name table's read; 0: none
    int visibilityKey;         // per-controller setting of the names shown; 0: none
};

// The kind of that text; null for any other.
const KindInfo* FindKind(const QString& text);
// The kinds in the order of their panes: DI, DO, MO, LO, TO, SI, SO.
const std::vector<KindInfo>& Kinds();

// Entries 0 to 15 of DI, DO, SI and SO show fixed system functions.
inline constexpr int kFirstNamedEntry = 16;
// A name holds at most this many bytes of the 8-bit code page.
inline constexpr int kMaxNameBytes = 16;

// A port number written with octal digits read as decimal: 8 gives 10.
int PortLabel(int port);
// "DI10(3)": the kind, the port label and the bit of an entry.
QString EntryLabel(const KindInfo& kind, int entry);
// "DINM10(3)": the label of an entry's name.
QString NameLabel(const KindInfo& kind, int entry);
// The entry a name label stands for: its port and bit read as octal after
// the first four characters (0 where they do not read); -1 when that entry
// lies beyond the page.
int EntryOfNameLabel(const KindInfo& kind, const QString& label);
// Bit `bit` of a stored port value "&B" + eight digits, bit 7 first; a
// missing or non-digit character counts as 0.
int BitOf(const QString& value, int bit);
// Whether a click on the lamp of `entry` may switch the bit; `dioBoard`:
// an enabled DIO board holds DO entries 8 to 15.
bool IsSwitchable(const KindInfo& kind, int entry, bool dioBoard);
// `text` as a name may hold it: control characters dropped, then
// characters kept while the code page's bytes stay within kMaxNameBytes
// (a character that would pass the limit goes whole).
QString KeepName(const QString& text);
// One line of the name check's text: "DONM%o(%o)=name\r\n".
QString NameCheckLine(const KindInfo& kind, int entry, const QString& name);

// The places of the lamps (each name edit follows its lamp to the right) in
// the page's scrolled area, and that area's size.
struct PageLayout {
    std::vector<QPoint> buttons;
    QSize area;
};
inline constexpr int kButtonWidth = 78;
inline constexpr int kNameWidth = 156;
inline constexpr int kRowHeight = 18;
// The widths of a lamp and of a name edit: at least the constants above,
// wider where a label or a fixed name needs it.
struct EntryWidths {
    int button = kButtonWidth;
    int name = kNameWidth;
};
PageLayout LayoutEntries(const KindInfo& kind, QSize client, bool namesShown,
                         EntryWidths widths = {});

// Serial words: sixteen labels (45 wide) each with its edit (149 wide).
struct WordLayout {
    std::vector<QPoint> labels;
    QSize area;
};
inline constexpr int kWordCount = 16;
inline constexpr int kWordLabelWidth = 45;
inline constexpr int kWordEditWidth = 149;
WordLayout LayoutWords(QSize client);

// The status view's alarm box width for a view width.
int AlarmBoxWidth(int viewWidth);

}  // namespace gui::zan::view::io
