// The jog views' arithmetic: labels and images of the axis axes from the
// configuration texts, the inching distance between millimetres and
// thousandths, the typing limits and both button layouts.

#include "gui/zan/view/jog/zanjoglayout.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

// Robot 1: four axes of its own (its /RBTNUM/ entry "5") and two of
// another robot, which /CORDAT/ draws as kinds '2' and '3'.
const QString kRobots = QStringLiteral("R1=5\r\nR2=170\r\nR3=\r\n");
const QString kAxes = QStringLiteral("R1A=5,5,5,5,9,9\r\nR2A=1,1,1\r\n");
// R2A's third item '7' names no image, and R3A's empty second item leaves that slot out.
const QString kCoordinates = QStringLiteral("R1A=1,2,3,4,2,3\r\nR2A=0,4,7\r\nR3A=1,,3\r\n");

// Renders a labelling as one string with one "minus/plus" entry per slot, the kind in parentheses
// when present and in brackets when absent; a present X axis of kind '1' gives "X-/X+(1) ".
std::string Labels(const AxisLabelling& labelling) {
    std::string out;
    for (const AxisSlot& slot : labelling.axes) {
        out += (slot.minusLabel + u'/' + slot.plusLabel).toStdString();
        out += slot.present ? '(' : '[';
        out += slot.kind;
        out += slot.present ? ')' : ']';
        out += ' ';
    }
    return out;
}

TEST(JogLabels, EntriesOfTheConfigurationTexts) {
    EXPECT_EQ(RobotEntry(kRobots, 1), "5");
    EXPECT_EQ(RobotEntry(kRobots, 2), "170");
    // An empty entry and a missing one both read as "".
    EXPECT_EQ(RobotEntry(kRobots, 3), "");
    EXPECT_EQ(RobotEntry(kRobots, 4), "") << "missing";
    const auto items = AxisItems(kAxes, 2);
    // R2A is "1,1,1": index 2 is its last item and index 3 lies past it.
    EXPECT_EQ(items[2], "1");
    EXPECT_EQ(items[3], "") << "not there";
}

TEST(JogLabels, ByUnitAndRobot) {
    struct Case {
        const char* name;
        int robot;
        int unit;
        bool settings;
        const char* labels;
    };
    // In mm and tool, the four own axes read X, Y, Z, R with kinds from /CORDAT/; in pulse, all
    // six read A1 to A6 and the own axes take kinds 4, 4, 3, 4, while A5 and A6 keep 2 and 3 in
    // both.
    const Case cases[] = {
        {"own axes in mm", 1, kUnitMm, true,
         "X-/X+(1) Y-/Y+(2) Z-/Z+(3) R-/R+(4) A5-/A5+(2) A6-/A6+(3) "},
        {"tool as mm", 1, kUnitTool, true,
         "X-/X+(1) Y-/Y+(2) Z-/Z+(3) R-/R+(4) A5-/A5+(2) A6-/A6+(3) "},
        {"own axes in pulse", 1, kUnitPulse, true,
         "A1-/A1+(4) A2-/A2+(4) A3-/A3+(3) A4-/A4+(4) A5-/A5+(2) A6-/A6+(3) "},
        // "170" labels by /CORDAT/ alone, even in mm; '7' names no image.
        {"170 in mm", 2, kUnitMm, true,
         "A1-/A1+(1) A2-/A2+(4) A3-/A3+[0] A4-/A4+[0] A5-/A5+[0] A6-/A6+[0] "},
        // No entry: settings off, axes from /CORDAT/; a comma leaves a slot out.
        {"no entry", 3, kUnitPulse, false,
         "A1-/A1+(1) A2-/A2+[0] A3-/A3+(3) A4-/A4+[0] A5-/A5+[0] A6-/A6+[0] "},
    };
    for (const Case& c : cases) {
        // Every case runs on the same three texts; only the robot and unit change.
        const AxisLabelling labelling = LabelAxes(kRobots, kAxes, kCoordinates, c.robot, c.unit);
        EXPECT_EQ(labelling.settingsEnabled, c.settings) << c.name;
        EXPECT_EQ(Labels(labelling), c.labels) << c.name;
    }
}

TEST(JogLabels, RejectedSlotsCountAsAbsent) {
    // A fifth own axis, an unknown /CORDAT/ item, and an axis the list lacks.
    const QString axes = QStringLiteral("R1A=5,5,5,5,5,8");
    const QString coordinates = QStringLiteral("R1A=1,1,1,1,1,9");
    const auto mm = LabelAxes(QStringLiteral("R1=5"), axes, coordinates, 1, kUnitMm);
    // The fifth '5' is one own axis too many and the last item '9' is unknown, so A5 and A6 are
    // both absent while X to R keep their labels.
    EXPECT_EQ(Labels(mm), "X-/X+(1) Y-/Y+(2) Z-/Z+(3) R-/R+(4) A5-/A5+[0] A6-/A6+[0] ");
    const auto pulse =
        LabelAxes(QStringLiteral("R1=5"), QStringLiteral("R1A=5,5"), coordinates, 1, kUnitPulse);
    EXPECT_EQ(Labels(pulse), "A1-/A1+(4) A2-/A2+(4) /[0] /[0] /[0] /[0] ")
        << "pulse leaves the labels of absent axes as they are";
}

TEST(JogValues, MillimetresAndThousandths) {
    const std::pair<const char*, int> typed[] = {{"0.5", 500},   {"0.251", 250},  {"1.004", 1003},
                                                 {"0.250", 250}, {"1.000", 1000}, {"10", 10000}};
    for (const auto& [text, thousandths] : typed)
        EXPECT_EQ(ThousandthsOf(QString::fromLatin1(text)), thousandths) << text;
    const std::pair<int, const char*> shown[] = {
        {500, "0.500"}, {250, "0.250"}, {1003, "1.003"}, {10000, "10.000"}, {-1, "-0.001"}};
    for (const auto& [value, text] : shown)
        EXPECT_EQ(MillimetreText(value), text) << value;
}

TEST(JogValues, TypingLimits) {
    // Speeds are held to 1..100 and pulse values to 1..10000; an empty field stays empty.
    EXPECT_EQ(LimitedSpeedText("150"), "100");
    EXPECT_EQ(LimitedSpeedText("0"), "1");
    EXPECT_EQ(LimitedSpeedText("50"), "50");
    EXPECT_EQ(LimitedSpeedText(""), "");
    EXPECT_EQ(LimitedPulseText("10001"), "10000");
    EXPECT_EQ(LimitedPulseText("0"), "1");
    EXPECT_EQ(LimitedPulseText("10000"), "10000");
}

TEST(JogLayoutMath, AxisButtonsFillThePane) {
    JogLayoutInput input;
    input.client = QSize(380, 600);
    input.top = 120;
    input.minButtonWidth = 100;
    input.settingsHeight = 123;
    input.minViewWidth = 300;
    const JogLayout layout = LayOutAxisButtons(input);
    // The 480 px below `top` (600 - 120) holds six rows; 5 * 480 / 37 is 64 after integer
    // division.
    EXPECT_EQ(layout.buttonHeight, 5 * 480 / 37);  // 64
    // Two columns share 380 px: 8 * 380 / 19 = 160.
    EXPECT_EQ(layout.buttonWidth, 8 * 380 / 19);   // 160
    // The horizontal margin is 20 and the vertical gap 12, so the first minus button sits at (20,
    // 132).
    EXPECT_EQ(layout.minus[0], QRect(20, 120 + 12, 160, 64));
    // The plus column starts after one button and two margins (200); row 5 lies 6 gaps and 5 rows
    // down, at 120 + 72 + 320 = 512.
    EXPECT_EQ(layout.plus[5], QRect(160 + 40, 120 + 6 * 12 + 5 * 64, 160, 64));
    // A 160 x 64 button falls in image class 2, as 200 x 70 does in the class table below.
    EXPECT_EQ(layout.sizeClass, 2);
    // h 64, w 160: (64 - 25) / 2 + 12 = 31, under the cap 74 - 20.
    EXPECT_EQ(layout.fontHeight, 31);
    // The scroll area is 3 margins plus 2 buttons wide (380) and 7 gaps, 6 rows and the settings'
    // 123 tall (591).
    EXPECT_EQ(layout.scrollSize, QSize(3 * 20 + 320, 7 * 12 + 6 * 64 + 123));

    input.client = QSize(100, 100);
    const JogLayout small = LayOutAxisButtons(input);
    EXPECT_EQ(small.buttonHeight, 25) << "minimum height";
    EXPECT_EQ(small.buttonWidth, 100) << "minimum width";
    EXPECT_EQ(small.fontHeight, 12);
    EXPECT_EQ(small.scrollSize.width(), 300) << "the settings' width";
}

TEST(JogLayoutMath, ImageClassesAndFontCaps) {
    // Class grows with height at width 200 (35 gives 0 and 111 gives 5, while 110 is still 4); a
    // narrower width holds it back, so 97 x 120 is class 3 and 162 x 120 class 4.
    const std::tuple<int, int, int> classes[] = {{200, 35, 0},  {200, 50, 1}, {200, 70, 2},
                                                 {97, 120, 3},  {200, 90, 3}, {162, 120, 4},
                                                 {200, 110, 4}, {200, 111, 5}};
    for (const auto& [w, h, expected] : classes)
        EXPECT_EQ(AxisImageClass(w, h), expected) << w << "x" << h;

    JogLayoutInput input;
    input.client = QSize(190, 1200);
    input.minButtonWidth = 80;
    // w 80, h 162: 80 + 12 = 80 over the cap 74 - 60 = 14, which gives 12.
    EXPECT_EQ(LayOutAxisButtons(input).fontHeight, 12);
}

TEST(JogLayoutMath, GripperButtons) {
    // 300 x 250 with the Set button's bottom at 60: 139 x 38, image 2.
    const GripperLayout layout = LayOutGripperButtons({QSize(300, 250), 250, 60});
    EXPECT_EQ(layout.buttonWidth, 139);
    EXPECT_EQ(layout.buttonHeight, 38);
    EXPECT_EQ(layout.imageClass, 2);
    // The gap is 7: the first minus button sits 7 in from the left and 7 below the Set button's
    // bottom at 60.
    EXPECT_EQ(layout.minus[0], QRect(7, 67, 139, 38));
    // Rows step 38 + 7 = 45, so row 3 starts at 67 + 135 = 202; the plus column starts at 7 + 139
    // + 7 = 153.
    EXPECT_EQ(layout.plus[3], QRect(153, 60 + 28 + 3 * 38, 139, 38));
    EXPECT_EQ(layout.fontHeight, 18);
    // Width is 2 * 139 + 3 * 7 = 299; height is 60 plus four rows of 38 and five gaps of 7.
    EXPECT_EQ(layout.scrollSize, QSize(299, 60 + 4 * 38 + 35));

    const GripperLayout tiny = LayOutGripperButtons({QSize(50, 50), 200, 60});
    EXPECT_EQ(tiny.buttonWidth, 60);
    EXPECT_EQ(tiny.buttonHeight, 25);
    EXPECT_EQ(tiny.imageClass, 1);
    // 207 is the second input, 200, plus 7, wider than two 60 px buttons and three gaps (141); in
    // the first case 299 exceeds 250 + 7.
    EXPECT_EQ(tiny.scrollSize.width(), 207);
}

TEST(JogImages, PathsAndSizes) {
    EXPECT_EQ(JogImagePath('3', true), ":/jogbuttons/3-plus.svg");
    // Kind '0' uses the first image, as the '0' item in the "170" case shows as kind 1.
    EXPECT_EQ(JogImagePath('0', false), ":/jogbuttons/1-minus.svg");
    EXPECT_EQ(JogImageSize(0), QSize(12, 16));
    EXPECT_EQ(JogImageSize(5), QSize(69, 89));
}

TEST(JogImages, EveryImageDrawsAtEachSizeClass) {
    for (const char kind : {'1', '2', '3', '4'}) {
        for (const bool plus : {false, true}) {
            const QIcon icon(JogImagePath(kind, plus));
            for (int sizeClass = 0; sizeClass <= 5; ++sizeClass) {
                const QSize size = JogImageSize(sizeClass);
                const QImage image = icon.pixmap(size).toImage();
                SCOPED_TRACE(JogImagePath(kind, plus).toStdString() + " class " +
                             std::to_string(sizeClass));
                ASSERT_FALSE(image.isNull());
                // QIcon keeps the image's proportions, so the width may fall short of the class
                // size while the height must fill it.
                EXPECT_LE(image.width(), size.width());
                EXPECT_EQ(image.height(), size.height());
                bool drawn = false;
                // The scan stops at the first pixel with any opacity; a fully transparent image
                // fails.
                for (int y = 0; y < image.height() && !drawn; ++y)
                    for (int x = 0; x < image.width() && !drawn; ++x)
                        drawn = qAlpha(image.pixel(x, y)) != 0;
                EXPECT_TRUE(drawn);
            }
        }
    }
}

}  // namespace
}  // namespace gui::zan::view
