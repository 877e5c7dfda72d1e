/*
 * Supplies the column rules of a nine-column grid of camera settings to FixedTableGrid: headers,
 * lists, bounds on typed text, storing and rendering. Parameter1 changes form with the working
 * row's camera setting axis. With axis 1 it is bounded and shown as a whole number; otherwise it
 * is a real with three decimals. The record keeps it as a real either way.
 */
#include "gui/common/grid/clbgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

#include <cmath>

namespace gui::common::grid {

namespace {

// These texts are marked for translation under "CClbGridCtrl", the context that each option call
// below passes. Index 0 and 1 of each table are the values stored in the record.
constexpr const char* kClbAxes[] = {QT_TRANSLATE_NOOP("CClbGridCtrl", "Fix"),
                                    QT_TRANSLATE_NOOP("CClbGridCtrl", "2nd Arm")};
constexpr const char* kClbDirections[] = {QT_TRANSLATE_NOOP("CClbGridCtrl", "Down"),
                                          QT_TRANSLATE_NOOP("CClbGridCtrl", "Up")};

}  // namespace

QString ClbTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return tr("Robot");
        case 1:
            return tr("Camera Setting Axis");
        case 2:
            return tr("Camera Direction");
        case 3:
            return tr("Scale");
        case 4:
            return tr("Camera Angle");
        case 5:
            return tr("Parameter1");
        case 6:
            return tr("Parameter2");
        case 7:
            return tr("H Pixel");
        default:
            return tr("V Pixel");
    }
}

// Only the robot, axis and direction columns offer lists; the rest are typed.
QStringList ClbTraits::Choices(int column) {
    switch (column) {
        case 0:
            return GridTexts::RobotChoices(false);
        case 1:
            return OptionList(kClbAxes, "CClbGridCtrl");
        case 2:
            return OptionList(kClbDirections, "CClbGridCtrl");
        default:
            return {};
    }
}

// Bounds and decimals by column: scale ±10000 with 4 decimals, angle -359.999 to 360 with 3, and
// both pixel columns 0 to 9999999. Parameter1 follows the working row's axis, so switching the
// axis changes how the next typed value is bounded.
QString ClbTraits::Normalize(const Record& working, int, int column, const QString& text) {
    switch (column) {
        case 3:
            return ClampedReal(text, -10000, 10000, 4);
        case 4:
            return ClampedReal(text, -359.999, 360, 3);
        case 5:
            if (working.cameraSettingAxis == 1)
                return ClampedInt(text, -99999999, 99999999);
            return ClampedReal(text, -9999.999, 9999.999, 3);
        case 6:
            return ClampedReal(text, -9999.999, 9999.999, 3);
        case 7:
        case 8:
            return ClampedInt(text, 0, 9999999);
        default:
            return text;
    }
}

// The robot's fallback of 1 here matches the value Fix gives an out-of-range robot.
void ClbTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            record.robot = GridTexts::ParseRobot(text, 1);
            break;
        case 1:
            record.cameraSettingAxis = OptionIndexOrNumber(text, kClbAxes, "CClbGridCtrl", 0);
            break;
        case 2:
            record.cameraDirection = OptionIndexOrNumber(text, kClbDirections, "CClbGridCtrl", 0);
            break;
        case 3:
            record.scale = ReadTypedReal(text);
            break;
        case 4:
            record.cameraAngle = ReadTypedReal(text);
            break;
        // Parameter1 is read as a real even in its whole-number form; Format truncates it on the
        // way out.
        case 5:
            record.parameter1 = ReadTypedReal(text);
            break;
        case 6:
            record.parameter2 = ReadTypedReal(text);
            break;
        case 7:
            record.hPixel = ReadTypedInt(text);
            break;
        default:
            record.vPixel = ReadTypedInt(text);
            break;
    }
}

QString ClbTraits::Format(const Record& record, const Record& working, int, int column) {
    switch (column) {
        case 0:
            return record.robot >= 1 && record.robot <= 4 ? GridTexts::Robot(record.robot)
                                                          : GridTexts::Invalid();
        case 1:
            return OptionText(record.cameraSettingAxis, kClbAxes, "CClbGridCtrl");
        case 2:
            return OptionText(record.cameraDirection, kClbDirections, "CClbGridCtrl");
        case 3:
            return FormatReal(record.scale, 4);
        case 4:
            return FormatReal(record.cameraAngle, 3);
        // With working axis 1, a parameter1 of 12.7 shows as "12" and -3.9 as "-3", because
        // std::trunc cuts toward zero before the integer text is made.
        case 5:
            // The working row's axis decides, for the baseline text too.
            if (working.cameraSettingAxis == 1)
                return GridTexts::Int(static_cast<long long>(std::trunc(record.parameter1)));
            return FormatReal(record.parameter1, 3);
        case 6:
            return FormatReal(record.parameter2, 3);
        case 7:
            return GridTexts::Int(record.hPixel);
        default:
            return GridTexts::Int(record.vPixel);
    }
}

// Robot 0 passes unchanged and shows as invalid; only values below 0 or above 4 are reset, to 1.
void ClbTraits::Fix(Record& record) {
    if (record.robot < 0 || record.robot > 4)
        record.robot = 1;
}

}  // namespace gui::common::grid
