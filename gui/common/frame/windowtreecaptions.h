#pragma once

// The captions of the window tree's nodes, by their string id. The tree
// builds its nodes from this table and the controller window looks nodes up
// by the same text, so the lookups hold in every language.

#include <QString>

namespace gui::common::frame {

namespace caption {
constexpr int kOperation = 110;
constexpr int kCoordinateSystem = 111;
constexpr int kPoint = 112;
constexpr int kStandardCoordinate = 113;
constexpr int kShift = 114;
constexpr int kHand = 115;
constexpr int kPallet = 116;
constexpr int kProperty = 117;
constexpr int kSystem = 118;
constexpr int kCheck = 119;
constexpr int kJog = 129;
constexpr int kRobot = 141;
constexpr int kAxis = 142;
constexpr int kOption = 145;
constexpr int kProgram = 151;
constexpr int kNewProgram = 152;
constexpr int kOpenProgram = 153;
constexpr int kDirectory = 154;
constexpr int kTask = 155;
constexpr int kBreakPoint = 156;
constexpr int kSequenceExecutionFlag = 157;
constexpr int kController = 159;
constexpr int kAlarmHistory = 167;
constexpr int kServo = 168;
constexpr int kMonitor = 169;
constexpr int kVariable = 173;
constexpr int kParameter = 174;
constexpr int kPointTrace = 175;
constexpr int kCurrentPosition = 198;
constexpr int kSyntaxCheck = 210;
constexpr int kIO = 213;
constexpr int kDO = 301;
constexpr int kDI = 302;
constexpr int kMO = 416;
constexpr int kLO = 417;
constexpr int kTO = 418;
constexpr int kSI = 419;
constexpr int kSO = 420;
constexpr int kSIW = 421;
constexpr int kSOW = 422;
constexpr int kBoardEnable = 424;
constexpr int kBoardParameter = 426;
constexpr int kAreaCheckOutput = 666;
constexpr int kGeneralEthernetPort = 684;
constexpr int kFindResult = 691;
constexpr int kDriver = 3008;
constexpr int kGripper = 3020;
constexpr int kGripperJog = 3023;
constexpr int kGripperStatus = 3025;
constexpr int kInputOutput = 3035;
constexpr int kOriginAll = 3042;
constexpr int kOriginSelected = 3043;
constexpr int kGripperOrigin = 3052;
constexpr int kGripperPointTrace = 3053;
constexpr int kCamera = 4010;
constexpr int kLight = 4012;
constexpr int kCalibration = 4018;
constexpr int kCalibrationWizard = 4020;
}  // namespace caption

// The caption of a string id in the language in effect; empty for an id
// the table does not hold.
QString WindowTreeCaption(int id);

}  // namespace gui::common::frame
