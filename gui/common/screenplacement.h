#pragma once

// Where a window opens again at the place it was left: the screens it was
// left on may be gone (a second monitor unplugged, a smaller display); and
// how wide a window must open to show every button of its tool bars.

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace gui::common {

// The place for a window left at `stored` (its inner rectangle; `frame` is
// the window system's frame around it): `stored` itself when, framed, it lies
// whole on one of the screens there are. Otherwise it goes onto the screen
// it overlaps most (the primary one when it overlaps none), moved in, and
// made smaller only as far as that screen is smaller.
QRect PlaceOnScreens(const QRect& stored, const QMargins& frame = {});

// The frame the window system draws around `window` (shown), else none.
QMargins WindowFrame(const QWidget* window);

// A window's place as the program stores it: the top-left corner of its
// frame (title bar included) in the normal state, with the size of its
// inside. The frame's own size is left out, since the window manager tells
// it only once the window shows; the corner is the frame's, so that a place
// at the screen's top keeps the title bar on the screen.
QRect StoredPlace(const QWidget& window);
// Puts `window` at `place` (as StoredPlace() gives it), whole on the
// screens there are with `frame` around it (for a window created but not
// yet shown, the frame it will have: the window manager frames its inside
// where it stands).
void RestorePlace(QWidget& window, const QRect& place, const QMargins& frame = {});

// `window` is neither minimised, maximised nor full screen.
bool InNormalState(const QWidget& window);

// Keeps the top-level windows the program shows whole on the screens there
// are, frame included. The window system tells a window's frame only once
// it has framed it, after the window is shown: so the first time a window
// shows, once it is exposed, a window whose frame runs off the screens is
// moved onto them (RestorePlace), and made smaller where it is larger.
// Watches every window of the application while it lives.
class WindowsOnScreen : public QObject {
public:
    explicit WindowsOnScreen(QObject* parent = nullptr);
    ~WindowsOnScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The width the shown tool bars of `window`'s top rows need side by side,
// laid out at the window's present size (a row is the bars at one height).
int ToolBarRowsWidth(QWidget& window);

}  // namespace gui::common
