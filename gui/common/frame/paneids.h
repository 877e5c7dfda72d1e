#pragma once

// String ids of the controller window's pane captions; each is also the
// pane's object name ("Pane<id>"), under which its place is saved.

namespace gui::common::frame::pane {

constexpr int kJog = 129;
constexpr int kWindowTree = 135;
constexpr int kCommLog = 137;
constexpr int kTask = 155;
constexpr int kDIO = 163;
constexpr int kMonitor = 169;
constexpr int kVariable = 173;
constexpr int kSyntaxCheck = 210;
constexpr int kFind = 262;
constexpr int kBreakpoint = 266;
constexpr int kDO = 301;
constexpr int kDI = 302;
constexpr int kMO = 416;
constexpr int kLO = 417;
constexpr int kTO = 418;
constexpr int kSI = 419;
constexpr int kSO = 420;
constexpr int kSIW = 421;
constexpr int kSOW = 422;
constexpr int kFindResult = 691;
constexpr int kFunctionSelector = 709;
constexpr int kGripperJog = 3023;
constexpr int kGripperStatus = 3025;
constexpr int kInputOutput = 3035;
constexpr int kCurrentPosition = 32792;

}  // namespace gui::common::frame::pane
