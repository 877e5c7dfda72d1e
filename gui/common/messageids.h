#pragma once

// Ids of the window messages the shell's windows send each other. The same
// number may mean different things to different receivers; each group below
// names its receiver.

#include <cstdint>

namespace gui::common::msg {

// To the project window.
constexpr std::uint32_t kTargetFrameClosed = 0x8000;  // wParam: the closing controller window
constexpr std::uint32_t kProjectAccepted = 0x8006;    // answered 1, nothing else
constexpr std::uint32_t kTargetNotify = 0x9002;       // wParam: document, lParam: result code
constexpr std::uint32_t kTargetRenamed = 0x9003;      // wParam: document
constexpr std::uint32_t kTargetReconnected = 0x9004;  // wParam: document
constexpr std::uint32_t kPauseCyclic = 0x9008;        // wParam: document or 0, lParam: 1 pause

// To the owner of a command wait dialog that asked for it.
constexpr std::uint32_t kCommandWaitCancelled = 0x9006;

// To the owner of a press-and-hold button; wParam: the button.
constexpr std::uint32_t kButtonPressed = 0x9100;
constexpr std::uint32_t kButtonHoldStarted = 0x9101;
constexpr std::uint32_t kButtonReleased = 0x9102;

// Tray icon callback to the tray window.
constexpr std::uint32_t kTrayIconNotify = 0x8064;

}  // namespace gui::common::msg
