#pragma once

// Registers the maintenance and robot operation dialogs (alarm history,
// access level, initialise, program directory, sequence execution flag,
// system check and property, servo, origin of one robot and of all) as the
// controller window's dialog factories, and the available-variables dialog
// as the variable pane's.

namespace gui::zan::dlg {

void RegisterMaintenanceFactories();

}  // namespace gui::zan::dlg
