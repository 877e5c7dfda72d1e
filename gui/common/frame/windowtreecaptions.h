#pragma once

// The captions of the window tree's nodes, by their string id. The tree
// builds its nodes from this table and the controller window looks nodes up
// by the same text, so the lookups hold in every language.

#include <QString>

namespace gui::common::frame {

namespace caption {
constexpr int kPoint = 112;
constexpr int kShift = 114;
constexpr int kHand = 115;
constexpr int kPallet = 116;
constexpr int kRobot = 141;
constexpr int kAxis = 142;
constexpr int kNewProgram = 152;
constexpr int kController = 159;
constexpr int kIO = 213;
constexpr int kBoardEnable = 424;
constexpr int kBoardParameter = 426;
constexpr int kAreaCheckOutput = 666;
constexpr int kGeneralEthernetPort = 684;
constexpr int kCamera = 4010;
constexpr int kLight = 4012;
constexpr int kCalibration = 4018;
constexpr int kCalibrationWizard = 4020;
}  // namespace caption

// The caption of a string id in the language in effect; empty for an id
// the table does not hold.
QString WindowTreeCaption(int id);

}  // namespace gui::common::frame
