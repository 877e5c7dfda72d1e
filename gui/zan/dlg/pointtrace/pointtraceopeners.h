#pragma once

// Registers the point trace dialog and the three gripper dialogs
// (generation, origin, point trace) as the controller window's dialog
// factories. A modeless dialog whose opening reads fail is deleted at once
// and never reaches the window.

namespace gui::zan::dlg {

void RegisterPointTraceFactories();

}  // namespace gui::zan::dlg
