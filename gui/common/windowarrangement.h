#pragma once

// Where Tile and Cascade put the controller windows on the desktop, and a
// cascaded window's place: every rule works on frames (title bar and borders
// included), so that a window arranged inside the work area shows whole,
// and never gives a window less than the least frame it can have.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace gui::common {

// The frames of windows tiled vertically over `area`, in order: side by side
// in as many columns as their least widths allow; where fewer columns fit,
// the later columns hold several windows one above the other. The frames
// cover the area without overlapping, unless even one window a column is
// more than fits (then the frames in a column overlap, each still whole in
// the area where its least size allows).
QList<QRect> TileFrames(const QRect& area, const QList<QSize>& least);

// The frame of a window of frame size `size` whose corner goes at `corner`:
// made smaller where it would run off `area`, though not below `least`;
// nothing when even `least` does not fit there.
std::optional<QRect> FitFromCorner(const QRect& area, QPoint corner, QSize size, QSize least);

// One window to cascade: its frame size as it stands, and its least one.
struct CascadedWindow {
    QSize size;
    QSize least;
};

// The frames of windows cascaded over `area`, in order: the first at the
// area's top-left corner, each next one `step` right of and below the one
// before, made smaller where it would run off the area (FitFromCorner);
// a window whose least frame does not fit there starts again at the corner.
QList<QRect> CascadeFrames(const QRect& area, const QList<CascadedWindow>& windows, int step);

// Tiles `windows` over `area` (TileFrames) and cascades them over it
// (CascadeFrames, the last one brought to the front), each shown normal;
// `frame` is taken as the frame of a window the window system has not
// framed yet.
void TileWindows(const QList<QWidget*>& windows, const QRect& area, const QMargins& frame);
void CascadeWindows(const QList<QWidget*>& windows, const QRect& area, const QMargins& frame,
                    int step);

}  // namespace gui::common
