#pragma once

// Where a window opens again at the place it was left: the screens it was
// left on may be gone (a second monitor unplugged, a smaller display).

#include <QMargins>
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

}  // namespace gui::common
