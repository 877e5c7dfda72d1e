#pragma once

// Installs the jog view and the gripper jog view as the views the jog and
// gripper jog panes make for themselves. The program does it at start-up.

namespace gui::zan::view {

void RegisterJogViews();

}  // namespace gui::zan::view
