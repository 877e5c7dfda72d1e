#pragma once

// Registers the maintenance dialogs (alarm history, access level,
// initialise, program directory, sequence execution flag, system check, system property) as the
// controller window's dialog factories.

namespace gui::zan::dlg {

void RegisterMaintenanceFactories();

}  // namespace gui::zan::dlg
