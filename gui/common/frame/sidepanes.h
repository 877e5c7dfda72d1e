#pragma once

// The panes docked at a controller window's sides at the widths they ask
// for: the data windows' area between them takes what is left.

class QMainWindow;

namespace gui::common::frame {

// Gives every pane docked at the left or right of `window` the width it
// asks for (its size hint, and beside a page that scrolls down room for the
// scroll bar, so that it never scrolls across); panes stacked in one column
// share its width, which the widest asks for. `narrowerOnly` leaves the
// columns that are as wide as they ask for, or wider, as they are.
void GiveSidePanesTheirWidth(QMainWindow& window, bool narrowerOnly = false);

}  // namespace gui::common::frame
