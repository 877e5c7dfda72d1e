/*
 * Maps the window tree's numeric caption ids to their display text. The table holds each caption's
 * English source text, marked for the translation tools under the "WindowTree" context.
 * WindowTreeCaption finds an id in the table and translates that text only when it is called, so a
 * change of language shows at the next lookup. The tree and the controller window both go through
 * this one function, so a node and a lookup of it get the same text.
 */
#include "gui/common/frame/windowtreecaptions.h"

#include <QCoreApplication>

namespace gui::common::frame {

namespace {

// One row of the table: the id from the caption namespace and the untranslated source text, kept
// as a plain pointer so the whole table can be constexpr.
struct Caption {
    int id;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged; the translation
// itself happens in WindowTreeCaption. The context must stay "WindowTree" in every row, matching
// the context passed to translate, or no translation is found for that row. Adding a caption takes
// a constant in the header and a row here; an id with a constant but no row gives an empty
// caption.
constexpr Caption kCaptions[] = {
    {caption::kOperation, QT_TRANSLATE_NOOP("WindowTree", "Operation")},
    {caption::kCoordinateSystem, QT_TRANSLATE_NOOP("WindowTree", "Coordinate System")},
    {caption::kPoint, QT_TRANSLATE_NOOP("WindowTree", "Point")},
    {caption::kStandardCoordinate, QT_TRANSLATE_NOOP("WindowTree", "Standard Coordinate")},
    {caption::kShift, QT_TRANSLATE_NOOP("WindowTree", "Shift")},
    {caption::kHand, QT_TRANSLATE_NOOP("WindowTree", "Hand")},
    {caption::kPallet, QT_TRANSLATE_NOOP("WindowTree", "Pallet")},
    {caption::kProperty, QT_TRANSLATE_NOOP("WindowTree", "Property")},
    {caption::kSystem, QT_TRANSLATE_NOOP("WindowTree", "System")},
    {caption::kCheck, QT_TRANSLATE_NOOP("WindowTree", "Check")},
    {caption::kJog, QT_TRANSLATE_NOOP("WindowTree", "Jog")},
    {caption::kRobot, QT_TRANSLATE_NOOP("WindowTree", "Robot")},
    {caption::kAxis, QT_TRANSLATE_NOOP("WindowTree", "Axis")},
    {caption::kOption, QT_TRANSLATE_NOOP("WindowTree", "Option")},
    {caption::kProgram, QT_TRANSLATE_NOOP("WindowTree", "Program")},
    {caption::kNewProgram, QT_TRANSLATE_NOOP("WindowTree", "New Program")},
    {caption::kOpenProgram, QT_TRANSLATE_NOOP("WindowTree", "Open Program")},
    {caption::kDirectory, QT_TRANSLATE_NOOP("WindowTree", "Directory")},
    {caption::kTask, QT_TRANSLATE_NOOP("WindowTree", "Task")},
    {caption::kBreakPoint, QT_TRANSLATE_NOOP("WindowTree", "Break Point")},
    {caption::kSequenceExecutionFlag, QT_TRANSLATE_NOOP("WindowTree", "Sequence Execution Flag")},
    {caption::kController, QT_TRANSLATE_NOOP("WindowTree", "Controller")},
    {caption::kAlarmHistory, QT_TRANSLATE_NOOP("WindowTree", "Alarm History")},
    {caption::kServo, QT_TRANSLATE_NOOP("WindowTree", "Servo")},
    {caption::kMonitor, QT_TRANSLATE_NOOP("WindowTree", "Monitor")},
    {caption::kVariable, QT_TRANSLATE_NOOP("WindowTree", "Variable")},
    {caption::kParameter, QT_TRANSLATE_NOOP("WindowTree", "Parameter")},
    {caption::kPointTrace, QT_TRANSLATE_NOOP("WindowTree", "Point Trace")},
    {caption::kCurrentPosition, QT_TRANSLATE_NOOP("WindowTree", "Current Position")},
    {caption::kSyntaxCheck, QT_TRANSLATE_NOOP("WindowTree", "Syntax Check")},
    {caption::kIO, QT_TRANSLATE_NOOP("WindowTree", "IO")},
    {caption::kDO, QT_TRANSLATE_NOOP("WindowTree", "DO")},
    {caption::kDI, QT_TRANSLATE_NOOP("WindowTree", "DI")},
    {caption::kMO, QT_TRANSLATE_NOOP("WindowTree", "MO")},
    {caption::kLO, QT_TRANSLATE_NOOP("WindowTree", "LO")},
    {caption::kTO, QT_TRANSLATE_NOOP("WindowTree", "TO")},
    {caption::kSI, QT_TRANSLATE_NOOP("WindowTree", "SI")},
    {caption::kSO, QT_TRANSLATE_NOOP("WindowTree", "SO")},
    {caption::kSIW, QT_TRANSLATE_NOOP("WindowTree", "SIW")},
    {caption::kSOW, QT_TRANSLATE_NOOP("WindowTree", "SOW")},
    {caption::kBoardEnable, QT_TRANSLATE_NOOP("WindowTree", "Board Enable")},
    {caption::kBoardParameter, QT_TRANSLATE_NOOP("WindowTree", "Board Parameter")},
    {caption::kAreaCheckOutput, QT_TRANSLATE_NOOP("WindowTree", "Area Check Output")},
    {caption::kGeneralEthernetPort, QT_TRANSLATE_NOOP("WindowTree", "General Ethernet Port")},
    {caption::kFindResult, QT_TRANSLATE_NOOP("WindowTree", "Find Result")},
    {caption::kDriver, QT_TRANSLATE_NOOP("WindowTree", "Driver")},
    {caption::kGripper, QT_TRANSLATE_NOOP("WindowTree", "Gripper")},
    {caption::kGripperJog, QT_TRANSLATE_NOOP("WindowTree", "Jog(Gripper)")},
    {caption::kGripperStatus, QT_TRANSLATE_NOOP("WindowTree", "Gripper Status")},
    {caption::kInputOutput, QT_TRANSLATE_NOOP("WindowTree", "Input/Output")},
    {caption::kOriginAll, QT_TRANSLATE_NOOP("WindowTree", "Origin(All)")},
    {caption::kOriginSelected, QT_TRANSLATE_NOOP("WindowTree", "Origin(Selected Robot)")},
    {caption::kGripperOrigin, QT_TRANSLATE_NOOP("WindowTree", "Origin(Gripper)")},
    {caption::kGripperPointTrace, QT_TRANSLATE_NOOP("WindowTree", "Point Trace(Gripper)")},
    {caption::kCamera, QT_TRANSLATE_NOOP("WindowTree", "Camera")},
    {caption::kLight, QT_TRANSLATE_NOOP("WindowTree", "Light")},
    {caption::kCalibration, QT_TRANSLATE_NOOP("WindowTree", "Calibration")},
    {caption::kCalibrationWizard, QT_TRANSLATE_NOOP("WindowTree", "Calibration Wizard")},
};

}  // namespace

// Searches the table linearly, and the first row with a matching id wins. For example,
// caption::kGripperJog finds "Jog(Gripper)" and returns its translation. When the loaded
// translators hold none, QCoreApplication::translate gives back the source text itself.
QString WindowTreeCaption(int id) {
    for (const Caption& entry : kCaptions) {
        if (entry.id == id)
            return QCoreApplication::translate("WindowTree", entry.text);
    }
    // An id that no row holds, such as 0, yields an empty string rather than a placeholder text.
    return QString();
}

}  // namespace gui::common::frame
