#pragma once

// Ids of the window messages and commands that pass between a controller
// window, its data windows, its panes and the project window. Each group
// names its receiver.

#include <cstdint>

namespace gui::common::frame {

namespace msg {
// To the controller window, from its data windows.
constexpr std::uint32_t kChildFrameClosed = 0x9000;     // wParam: the data window
constexpr std::uint32_t kChildFrameActivated = 0x9001;  // wParam: the data window or 0
// To the controller window, from the task pane: a task stopped with an
// error (wParam the task, lParam major << 16 | minor).
constexpr std::uint32_t kTaskError = 0x9005;
// To the controller window, from the project tree: start monitoring.
constexpr std::uint32_t kStartMonitoring = 0x9007;

// From the controller window to its panes, data windows and dialogs.
// The robot selection changed (wParam: the robot).
constexpr std::uint32_t kRobotChanged = 0x8001;
constexpr std::uint32_t kDataChanged = 0x8002;
constexpr std::uint32_t kPointsChanged = 0x8004;  // to the controller window
constexpr std::uint32_t kJogPaneShown = 0x8007;
// To the controller window: apply the Robot selection again.
constexpr std::uint32_t kReselectRobot = 0x8008;
// Parameters the jog pane or the origin dialogs depend on were written.
constexpr std::uint32_t kParametersWritten = 0x8010;
constexpr std::uint32_t kStoreForExport = 0x8009;
// To the program views: COMMON was saved, read it again (no arguments).
constexpr std::uint32_t kCommonSaved = 0x800A;
// To the point trace dialogs: the automatic speed was applied.
constexpr std::uint32_t kAutoSpeedApplied = 0x800B;
// Toolbar images or text labels changed.
constexpr std::uint32_t kTextLabelsChanged = 0x800C;
constexpr std::uint32_t kConnectionLost = 0x800D;
constexpr std::uint32_t kConfigurationReread = 0x800E;
constexpr std::uint32_t kConfigurationReloaded = 0x800F;
constexpr std::uint32_t kUnitColumnsChanged = 0x8011;  // lParam: the axis

// To the dialog that started a motion, when it ended (its requester
// message; wParam: the motion command).
constexpr std::uint32_t kOriginEnded = 0x403;  // origin return of a robot or a gripper
constexpr std::uint32_t kTraceEnded = 0x407;   // point trace, of a robot or a gripper
}  // namespace msg

}  // namespace gui::common::frame
