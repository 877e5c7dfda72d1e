#pragma once

// The one way a window of this program goes away for good. A window may be
// closed while a call chain it started is still on the stack: a command
// waiting for its reply, a box about the command's result, and beneath them
// the menu, tree or button handler that began it. Deleting the window then
// (deleteLater runs in the innermost message loop, the box's) pulls the
// window out from under that chain. DisposeWindow instead hides the window
// at once, cancels the command it waits for, and deletes it only when
// dispatch is back in the main message loop with nothing nested.

class QWidget;

namespace gui::common {

// Hides `window`, presses Cancel on every wait dialog inside it, and deletes
// it once the call chains under way have returned to the main loop (at once
// when none is). Disposing of a window twice does no harm.
void DisposeWindow(QWidget* window);
// The window was disposed of and is only waiting to be deleted.
bool IsDisposed(const QWidget* window);
// The widget lies in a window that was disposed of (or is one): the user
// closed it, and nothing that ends there is news to them.
bool IsInDisposedWindow(const QWidget* widget);
// Deletes the disposed windows still waiting, at once: for the program's
// end, when its message loop has returned and no call chain is left.
void DeleteDisposedWindows();

}  // namespace gui::common
