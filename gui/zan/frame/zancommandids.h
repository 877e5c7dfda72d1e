#pragma once

// Command ids of the newer generation's controller window besides those of
// menu 170, and its toolbars' control ids.

namespace gui::zan::frame::zcmd {

// Controller toolbar
constexpr int kRobot = 32775;
constexpr int kShiftSelector = 32776;
constexpr int kHandSelector = 32777;
constexpr int kArmType = 32779;
constexpr int kAutoSpeed = 32780;
constexpr int kApplyAutoSpeed = 32866;
constexpr int kStop = 32781;
constexpr int kReloadDir = 32961;
constexpr int kReloadCfg = 33002;
// Connection
constexpr int kConnect = 33018;
constexpr int kDisconnect = 33019;
// Gripper
constexpr int kGripperOrigin = 33008;
constexpr int kGripperJog = 33009;
constexpr int kGripperTrace = 33011;
constexpr int kGripperStatus = 33013;
constexpr int kGripperParameter = 33014;
// The vision unit's communication settings.
constexpr int kVisionCommSetting = 33028;

// Toolbar control ids.
constexpr int kControllerToolBar = 878;
constexpr int kOperationToolBar = 32984;
constexpr int kProgramToolBar = 32985;
constexpr int kCoordinateToolBar = 32986;
constexpr int kParameterToolBar = 32987;
constexpr int kSystemToolBar = 32988;
constexpr int kMonitorToolBar = 32989;
constexpr int kEditToolBar = 844;
constexpr int kConnectionToolBar = 33023;
constexpr int kDataTransferToolBar = 33001;

}  // namespace gui::zan::frame::zcmd
