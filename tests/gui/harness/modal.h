#pragma once

// Modal dialogs in widget tests: a test that must run code that opens one
// arranges beforehand what happens to it once its own event loop runs.

#include <functional>

class QWidget;

namespace testgui {

// Runs `action` on the first modal dialog that appears within a few seconds
// (the action usually accepts or rejects it). Nothing runs if none appears.
void WhenModal(std::function<void(QWidget& dialog)> action);

}  // namespace testgui
