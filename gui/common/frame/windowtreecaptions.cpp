#include "gui/common/frame/windowtreecaptions.h"

#include <QCoreApplication>

namespace gui::common::frame {

namespace {

struct Caption {
    int id;
    const char* text;
};

constexpr Caption kCaptions[] = {
    {caption::kPoint, QT_TRANSLATE_NOOP("WindowTree", "Point")},
    {caption::kShift, QT_TRANSLATE_NOOP("WindowTree", "Shift")},
    {caption::kHand, QT_TRANSLATE_NOOP("WindowTree", "Hand")},
    {caption::kPallet, QT_TRANSLATE_NOOP("WindowTree", "Pallet")},
    {caption::kRobot, QT_TRANSLATE_NOOP("WindowTree", "Robot")},
    {caption::kAxis, QT_TRANSLATE_NOOP("WindowTree", "Axis")},
    {caption::kNewProgram, QT_TRANSLATE_NOOP("WindowTree", "New Program")},
    {caption::kController, QT_TRANSLATE_NOOP("WindowTree", "Controller")},
    {caption::kIO, QT_TRANSLATE_NOOP("WindowTree", "IO")},
    {caption::kBoardEnable, QT_TRANSLATE_NOOP("WindowTree", "Board Enable")},
    {caption::kBoardParameter, QT_TRANSLATE_NOOP("WindowTree", "Board Parameter")},
    {caption::kAreaCheckOutput, QT_TRANSLATE_NOOP("WindowTree", "Area Check Output")},
    {caption::kGeneralEthernetPort, QT_TRANSLATE_NOOP("WindowTree", "General Ethernet Port")},
    {caption::kCamera, QT_TRANSLATE_NOOP("WindowTree", "Camera")},
    {caption::kLight, QT_TRANSLATE_NOOP("WindowTree", "Light")},
    {caption::kCalibration, QT_TRANSLATE_NOOP("WindowTree", "Calibration")},
    {caption::kCalibrationWizard, QT_TRANSLATE_NOOP("WindowTree", "Calibration Wizard")},
};

}  // namespace

QString WindowTreeCaption(int id) {
    for (const Caption& entry : kCaptions) {
        if (entry.id == id)
            return QCoreApplication::translate("WindowTree", entry.text);
    }
    return QString();
}

}  // namespace gui::common::frame
