#pragma once

// Puts the program dialogs into the places that open them: the task pane's
// load and priority commands and the window tree's copy of a program.

namespace gui::zan::dlg {

void RegisterProgramDialogs();

}  // namespace gui::zan::dlg
