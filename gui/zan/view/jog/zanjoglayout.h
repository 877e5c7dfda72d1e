#pragma once

// The arithmetic of the jog views, apart from the widgets: the axis
// buttons' labels and images from the controller's configuration texts, the
// inching distance in millimetres and in thousandths, the typing limits, and
// the button layouts of the axis and gripper jog views.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

namespace gui::zan::view {

constexpr int kAxisSlots = 6;
// Units of the jog view: the index of the unit list and the jog type.
enum JogUnit { kUnitPulse = 0, kUnitMm = 1, kUnitTool = 2 };

// Salmon, RGB(250, 128, 114): the background of a value changed and not
// yet applied.
constexpr QRgb kChangedValueColor = 0xFFFA8072;
// Gives an edit that background, or back its usual one.
void MarkChangedValue(QWidget& edit, bool changed);

// --- configuration texts ---

// `text` without its CR and LF characters (the controller's replies as the
// window keeps them).
QString WithoutLineEnds(QString text);

// The robot's entry of /RBTNUM/: the text after "R<robot>" and one more
// character, up to the next "R", without CR and LF. Empty when missing.
QString RobotEntry(const QString& robotCountText, int robot);
// The robot's entry of /AXSNUM/ or /CORDAT/: after "R<robot>A" and one more
// character, up to the next "R", without CR and LF.
QString AxisEntry(const QString& text, int robot);
// That entry split at commas into six items, each trimmed; an item that is
// missing or empty stands for no axis.
std::array<QString, kAxisSlots> AxisItems(const QString& text, int robot);

// One axis slot as labelled: present axes are enabled, the others disabled.
struct AxisSlot {
    bool present = false;
    char kind = '0';  // the image: '1' X, '2' Y, '3' Z, '4' R, '0' none
    // Empty: the labels stay as they are.
    QString minusLabel;
    QString plusLabel;
};

struct AxisLabelling {
    bool settingsEnabled = true;  // unit, speed, distance, Reload, both Set
    std::array<AxisSlot, kAxisSlots> axes;
};

// Labels the robot's six axes for `unit` from the three configuration
// texts (/RBTNUM/, /AXSNUM/, /CORDAT/).
AxisLabelling LabelAxes(const QString& robotCountText, const QString& axisCountText,
                        const QString& coordinateText, int robot, int unit);

// --- values ---

// Thousandths of a millimetre shown in millimetres: the value divided by
// 1000 in single precision, cut three places after the point ("0.500").
QString MillimetreText(int thousandths);
// Millimetres typed into thousandths: times 1000 in single precision, the
// fraction cut off (0.251 gives 250).
int ThousandthsOf(const QString& millimetres);
// The speed as typed: above 100 becomes "100", 0 or less "1"; empty stays.
QString LimitedSpeedText(const QString& text);
// The inching distance typed in pulses: 10001 or more becomes "10000", 0
// or less "1"; empty stays.
QString LimitedPulseText(const QString& text);

// --- axis jog view layout ---

struct JogLayoutInput {
    QSize client;
    int top = 0;  // below the settings
    int minButtonHeight = 25;
    int minButtonWidth = 0;
    int settingsHeight = 0;
    int minViewWidth = 0;
};

struct JogLayout {
    int buttonWidth = 0;
    int buttonHeight = 0;
    int fontHeight = 12;
    int sizeClass = 0;
    // Slot k (0 to 5).
    std::array<QRect, kAxisSlots> minus;
    std::array<QRect, kAxisSlots> plus;
    QSize scrollSize;
};

JogLayout LayOutAxisButtons(const JogLayoutInput& input);
// The image size class of a button (0 to 5).
int AxisImageClass(int buttonWidth, int buttonHeight);

// --- gripper jog view layout ---

struct GripperLayoutInput {
    QSize client;
    int referenceRight = 0;   // the Set-distance button's right edge
    int referenceBottom = 0;  // and its bottom (y0)
};

struct GripperLayout {
    int buttonWidth = 0;
    int buttonHeight = 0;
    int fontHeight = 12;
    int imageClass = 0;
    // Row i (0 to 3) for gripper i + 1.
    std::array<QRect, 4> minus;
    std::array<QRect, 4> plus;
    QSize scrollSize;
};

GripperLayout LayOutGripperButtons(const GripperLayoutInput& input);

// --- images ---

// The pixel size of an image class (12 x 16 to 69 x 89).
QSize JogImageSize(int sizeClass);
// The resource of a button image: ":/jogbuttons/<kind>-<minus|plus>.svg",
// kinds other than '2' to '4' drawing as '1'.
QString JogImagePath(char kind, bool plus);

}  // namespace gui::zan::view
