#pragma once

// How the toolbars of every window look while the program runs: the icon
// size and the text labels of the application settings, unless the program
// has set an icon size of its own for this run (the settings file keeps its
// value then).

namespace gui::common {

// 16, 24 or 32.
int ToolBarIconSize();
bool ToolBarTextLabels();
// An icon size for this run only; 0 returns to the settings' size.
void SetRunIconSize(int size);

}  // namespace gui::common
