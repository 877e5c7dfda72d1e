/*
 * Turns the controller's configuration texts into labels and images for six axis slots, converts
 * inching distances between millimetres and thousandths, clamps typed values, and computes button
 * geometry for the axis and gripper jog views. LabelAxes reads the robot's /RBTNUM/ entry first.
 * That entry decides whether the slots come straight from /CORDAT/, or from /AXSNUM/ items
 * compared against it: by number in pulses, and as X, Y, Z, R otherwise. The layout functions take
 * sizes and return rectangles, a font height and an image class, which JogImageSize and
 * JogImagePath then turn into an image.
 */
#include "gui/zan/view/jog/zanjoglayout.h"

#include "util/numbers.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace gui::zan::view {

namespace {

// The text after `key` and one more character, up to the next "R".
QString EntryAfter(const QString& text, const QString& key) {
    const qsizetype found = text.indexOf(key);
    if (found < 0)
        return {};
    // The +1 skips the one character that follows the key; with "R1=170R2=3" and key "R1", start
    // is 3, the next R is at 6, and the entry is "170".
    const qsizetype start = found + key.size() + 1;
    if (start > text.size())
        return {};
    // With no later R the entry runs to the end of the text, since mid takes -1 as the rest.
    const qsizetype end = text.indexOf(u'R', start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString MinusLabel(int slot) {
    return QStringLiteral("A%1-").arg(slot);
}
QString PlusLabel(int slot) {
    return QStringLiteral("A%1+").arg(slot);
}

// The image kind of a /CORDAT/ item; 0 for an item that names none.
char KindOfItem(const QString& item) {
    // Items "0" and "1" both draw the X image; anything other than "0" to "4", an empty item
    // included, names none.
    if (item == u"0" || item == u"1")
        return '1';
    if (item == u"2" || item == u"3" || item == u"4")
        return item.at(0).toLatin1();
    return 0;
}

// Without relabel the labels are left empty, which AxisSlot treats as keeping the buttons' current
// texts.
void SetAbsent(AxisSlot& slot, int number, bool relabel) {
    slot.present = false;
    slot.kind = '0';
    if (relabel) {
        slot.minusLabel = MinusLabel(number);
        slot.plusLabel = PlusLabel(number);
    }
}

void SetPresent(AxisSlot& slot, int number, char kind) {
    slot.present = true;
    slot.kind = kind;
    slot.minusLabel = MinusLabel(number);
    slot.plusLabel = PlusLabel(number);
}

// A slot of another robot's axis: labelled by number, its image from
// /CORDAT/; an item naming no image leaves the slot out.
void LabelFromCoordinate(AxisSlot& slot, int number, const QString& item) {
    const char kind = KindOfItem(item);
    if (kind)
        SetPresent(slot, number, kind);
    else
        SetAbsent(slot, number, true);
}

void LabelByCoordinateData(AxisLabelling& labelling, const QString& entry) {
    const QString text = entry.trimmed();
    qsizetype at = 0;
    // One character is read per slot: a character is taken and the comma after it skipped (step
    // 2), while a comma or the end of the text leaves the slot out (step 1); "1,,3" gives slot 1
    // image '1', slot 2 absent, slot 3 image '3' and slots 4 to 6 absent.
    for (int k = 1; k <= kAxisSlots; ++k) {
        AxisSlot& slot = labelling.axes[k - 1];
        if (at >= text.size() || text.at(at) == u',') {
            SetAbsent(slot, k, true);
            at += 1;
            continue;
        }
        LabelFromCoordinate(slot, k, QString(text.at(at)));
        at += 2;
    }
}

void LabelCartesian(AxisLabelling& labelling, const std::array<QString, kAxisSlots>& axes,
                    const std::array<QString, kAxisSlots>& coordinates, const QString& own) {
    static const char* const kNames[] = {"X", "Y", "Z", "R"};
    int n = 0;
    for (int k = 1; k <= kAxisSlots; ++k) {
        AxisSlot& slot = labelling.axes[k - 1];
        if (axes[k - 1].isEmpty()) {
            SetAbsent(slot, k, true);
        } else if (axes[k - 1] == own) {
            ++n;
            if (n > 4) {
                SetAbsent(slot, k, true);
                continue;
            }
            slot.present = true;
            slot.kind = char('0' + n);
            slot.minusLabel = QStringLiteral("%1-").arg(QLatin1String(kNames[n - 1]));
            slot.plusLabel = QStringLiteral("%1+").arg(QLatin1String(kNames[n - 1]));
        } else {
            // Any other non-empty item is another robot's axis, taken from the same slot of
            // /CORDAT/.
            LabelFromCoordinate(slot, k, coordinates[k - 1]);
        }
    }
}

void LabelByNumber(AxisLabelling& labelling, const std::array<QString, kAxisSlots>& axes,
                   const std::array<QString, kAxisSlots>& coordinates, const QString& own) {
    int n = 0;
    for (int k = 1; k <= kAxisSlots; ++k) {
        AxisSlot& slot = labelling.axes[k - 1];
        if (axes[k - 1].isEmpty()) {
            // An empty item keeps the labels as they were, where the Cartesian case writes "A<k>-"
            // and "A<k>+".
            SetAbsent(slot, k, false);
        } else if (axes[k - 1] == own) {
            ++n;
            // A fifth own axis has no image: left out like the others.
            if (n > 4)
                SetAbsent(slot, k, true);
            else
                SetPresent(slot, k, n == 3 ? '3' : '4');
        } else {
            LabelFromCoordinate(slot, k, coordinates[k - 1]);
        }
    }
}

}  // namespace

void MarkChangedValue(QWidget& edit, bool changed) {
    if (!changed) {
        // Both branches set a default-constructed palette, so an unchanged edit gets the
        // application default and a changed one differs from it only in its Base role.
        edit.setPalette(QPalette());
        return;
    }
    QPalette palette;
    palette.setColor(QPalette::Base, QColor::fromRgb(kChangedValueColor));
    edit.setPalette(palette);
}

QString WithoutLineEnds(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QString RobotEntry(const QString& robotCountText, int robot) {
    return WithoutLineEnds(EntryAfter(robotCountText, QStringLiteral("R%1").arg(robot)));
}

QString AxisEntry(const QString& text, int robot) {
    return WithoutLineEnds(EntryAfter(text, QStringLiteral("R%1A").arg(robot)));
}

std::array<QString, kAxisSlots> AxisItems(const QString& text, int robot) {
    std::array<QString, kAxisSlots> items;
    const QStringList parts = AxisEntry(text, robot).trimmed().split(u',');
    // Items past the sixth are ignored and missing ones stay empty, which the labelling treats as
    // no axis.
    for (int k = 0; k < kAxisSlots && k < parts.size(); ++k)
        items[k] = parts[k].trimmed();
    return items;
}

AxisLabelling LabelAxes(const QString& robotCountText, const QString& axisCountText,
                        const QString& coordinateText, int robot, int unit) {
    AxisLabelling labelling;
    const QString own = RobotEntry(robotCountText, robot);
    // An own entry that is empty or "170" takes the slots from /CORDAT/ alone; only the empty case
    // also disables the settings.
    if (own.isEmpty() || own == u"170") {
        labelling.settingsEnabled = !own.isEmpty();
        LabelByCoordinateData(labelling, AxisEntry(coordinateText, robot));
        return labelling;
    }
    const auto axes = AxisItems(axisCountText, robot);
    const auto coordinates = AxisItems(coordinateText, robot);
    // In pulses the own axes are labelled by number, in mm or tool as X, Y, Z, R.
    if (unit == kUnitPulse)
        LabelByNumber(labelling, axes, coordinates, own);
    else
        LabelCartesian(labelling, axes, coordinates, own);
    return labelling;
}

QString MillimetreText(int thousandths) {
    const float millimetres = float(thousandths) / 1000.0f;
    // %f writes six decimals and cutting at the point plus four keeps three, so 1234 gives
    // "1.234000" and then "1.234"; the digits are truncated, not rounded.
    QString text = QString::asprintf("%f", double(millimetres));
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0)
        text.truncate(point + 4);
    return text;
}

int ThousandthsOf(const QString& millimetres) {
    const float product = float(util::ParseReal(millimetres.trimmed())) * 1000.0f;
    // The fraction is cut from the printed product rather than by a cast: 1.5 gives "1500.000000"
    // and then 1500, and a negative value truncates toward zero.
    QString text = QString::asprintf("%f", double(product));
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0)
        text.truncate(point);
    return util::ParseInt(text);
}

QString LimitedSpeedText(const QString& text) {
    if (text.isEmpty())
        return text;
    const int value = util::ParseInt(text);
    // Only the two out-of-range cases replace the text; a value in range is returned exactly as
    // typed, not reformatted.
    if (value > 100)
        return QStringLiteral("100");
    if (value <= 0)
        return QStringLiteral("1");
    return text;
}

QString LimitedPulseText(const QString& text) {
    if (text.isEmpty())
        return text;
    const int value = util::ParseInt(text);
    if (value >= 10001)
        return QStringLiteral("10000");
    if (value <= 0)
        return QStringLiteral("1");
    return text;
}

int AxisImageClass(int w, int h) {
    if (h <= 35)
        return 0;
    if (h <= 50)
        return 1;
    if (h <= 70)
        return 2;
    // Up to 70 the height alone decides; above it a narrow width holds the class down, so w 100, h
    // 95 gives 4 and w 90, h 95 gives 3.
    if (h <= 90 || w <= 97)
        return 3;
    if (h <= 110 || w <= 162)
        return 4;
    return 5;
}

namespace {

// The button font grows with the buttons, but narrow buttons cap it.
int ButtonFontHeight(int h, int w, int widthFloor) {
    if (h <= 25 || w <= widthFloor)
        return 12;
    // For h 125 and w 120 the font is 62 and the cap 34, so the font becomes 32; for h 85 and w
    // 150 it is 42 under a cap of 49 and is kept. A cap of 12 or 13 is used as it is, and one
    // below 12 gives 12.
    int font = (h - 25) / 2 + 12;
    if (w <= 200) {
        const int cap = 74 - (200 - w) / 2;
        if (font > cap)
            font = cap > 13 ? cap - 2 : (cap < 12 ? 12 : cap);
    }
    return font;
}

}  // namespace

JogLayout LayOutAxisButtons(const JogLayoutInput& in) {
    JogLayout out;
    // Six buttons and seven gaps of h/5 make 37h/5, so h fills the height below top, and two
    // buttons with three gaps of w/8 make 19w/8 for the width; with height 400 and top 104, h is
    // 40, the gaps are 8 and row 1 starts at 112. The minimums win on a small pane.
    const int h = std::max(5 * (in.client.height() - in.top) / 37, in.minButtonHeight);
    const int w = std::max(8 * in.client.width() / 19, in.minButtonWidth);
    const int vgap = h / 5;
    const int hgap = w / 8;
    out.buttonWidth = w;
    out.buttonHeight = h;
    out.fontHeight = ButtonFontHeight(h, w, 76);
    out.sizeClass = AxisImageClass(w, h);
    for (int k = 1; k <= kAxisSlots; ++k) {
        const int y = in.top + k * vgap + (k - 1) * h;
        out.minus[k - 1] = QRect(hgap, y, w, h);
        out.plus[k - 1] = QRect(w + 2 * hgap, y, w, h);
    }
    // The scroll size adds the settings height to the rows and gaps, and the minimum view width
    // can make it wider than the buttons.
    out.scrollSize =
        QSize(std::max(3 * hgap + 2 * w, in.minViewWidth), 7 * vgap + 6 * h + in.settingsHeight);
    return out;
}

GripperLayout LayOutGripperButtons(const GripperLayoutInput& in) {
    GripperLayout out;
    const int y0 = in.referenceBottom;
    // Four rows of height a and five 7-pixel gaps (35) share the height below y0; two columns and
    // three 7-pixel margins (21) share the width.
    const int a = std::max((in.client.height() - y0 - 35) / 4, 25);
    const int w = std::max((in.client.width() - 21) / 2, 60);
    out.buttonWidth = w;
    out.buttonHeight = a;
    out.fontHeight = ButtonFontHeight(a, w, 60);
    const int s = w / 3;
    // The class is the largest image of JogImageSize that fits with room to spare: the button
    // height above the image's height and a third of the width above its width; otherwise it stays
    // 0.
    if (a > 89 && s > 69)
        out.imageClass = 5;
    else if (a > 71 && s > 55)
        out.imageClass = 4;
    else if (a > 53 && s > 41)
        out.imageClass = 3;
    else if (a > 35 && s > 27)
        out.imageClass = 2;
    else if (a > 24 && s > 18)
        out.imageClass = 1;
    for (int i = 0; i < 4; ++i) {
        const int y = y0 + 7 * (i + 1) + i * a;
        out.minus[i] = QRect(7, y, w, a);
        out.plus[i] = QRect(w + 14, y, w, a);
    }
    // The width is kept at least to the Set-distance button's right edge plus a 7-pixel margin.
    out.scrollSize = QSize(std::max(2 * w + 21, in.referenceRight + 7), y0 + 4 * a + 35);
    return out;
}

QSize JogImageSize(int sizeClass) {
    static const QSize kSizes[] = {{12, 16}, {18, 24}, {27, 35}, {41, 53}, {55, 71}, {69, 89}};
    // A class out of range clamps to the nearest size.
    return kSizes[std::clamp(sizeClass, 0, 5)];
}

QString JogImagePath(char kind, bool plus) {
    const char drawn = (kind >= '2' && kind <= '4') ? kind : '1';
    return QStringLiteral(":/jogbuttons/%1-%2.svg")
        .arg(QLatin1Char(drawn))
        .arg(plus ? QLatin1String("plus") : QLatin1String("minus"));
}

}  // namespace gui::zan::view
