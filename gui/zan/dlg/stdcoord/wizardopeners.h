#pragma once

// Registers the guided-procedure wizards (standard coordinates, vision
// calibration, hand, pallet, shift) as the controller window's dialog
// factories. Each factory makes a modeless wizard over a newer-generation
// controller window that deletes itself when closed; the window keeps one
// of each kind.

namespace gui::zan::dlg {

void RegisterWizardFactories();

}  // namespace gui::zan::dlg
