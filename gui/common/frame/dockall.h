#pragma once

// Dock All Pane of a controller window: what it would dock now.

#include <vector>

class QWidget;

namespace gui::common::frame {

class CTargetFrame;

// The window's bars and panes that Dock All Pane docks and that float now,
// in the order it docks them.
std::vector<QWidget*> FloatingBarsAndPanes(const CTargetFrame& window);
// One of them shows: Dock All Pane has something to dock that the user sees.
bool AnyFloatingInSight(const CTargetFrame& window);

}  // namespace gui::common::frame
