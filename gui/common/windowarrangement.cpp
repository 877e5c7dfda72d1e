#include "gui/common/windowarrangement.h"

#include "gui/common/screenplacement.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace gui::common {
namespace {

// The frame the window system draws around `window` in the normal state,
// or `fallback` while it has not framed it so: a window manager may draw a
// maximised window's frame without its borders.
QMargins FrameOf(const QWidget& window, const QMargins& fallback) {
    if (!InNormalState(window))
        return fallback;
    const QMargins frame = WindowFrame(&window);
    return frame.isNull() ? fallback : frame;
}

// The least frame `window` can have: the toolkit keeps its inside at least
// as large as its layout and its own minimum ask.
QSize LeastFrame(const QWidget& window, const QMargins& frame) {
    return window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame);
}

// The frame of `window` as it stands in the normal state.
QSize NormalFrame(const QWidget& window, const QMargins& frame) {
    const QRect normal =
        window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    return normal.size().grownBy(frame);
}

// The `index`th of `parts` equal parts of [start, start + length): the
// parts together cover it whole.
std::pair<int, int> Part(int start, int length, int index, int parts) {
    const int from = start + index * length / parts;
    const int to = start + (index + 1) * length / parts;
    return {from, to - from};
}

// Shows `window` normal with its frame at `place`.
void PlaceFrame(QWidget& window, const QRect& place, const QMargins& fallback) {
    const QMargins frame = FrameOf(window, fallback);
    if (!InNormalState(window))
        window.showNormal();
    // The inside is placed: the toolkit's own account of the frame lags
    // behind a window manager that frames a window leaving the maximised
    // state anew.
    window.setGeometry(place.marginsRemoved(frame));
}

}  // namespace

QList<QRect> TileFrames(const QRect& area, const QList<QSize>& least) {
    const int count = int(least.size());
    if (count == 0 || area.isEmpty())
        return {};
    QSize widest;
    for (const QSize& size : least)
        widest = widest.expandedTo(size);
    int columns = count;
    while (columns > 1 && area.width() / columns < widest.width())
        --columns;
    // The windows left over once each column has its share go to the last
    // columns, one each.
    const int share = count / columns;
    const int leftOver = count % columns;
    QList<QRect> frames;
    for (int column = 0; column < columns; ++column) {
        const auto [left, width] = Part(area.left(), area.width(), column, columns);
        const int rows = share + (column >= columns - leftOver ? 1 : 0);
        const bool fits = area.height() / rows >= widest.height();
        // Rows that do not fit overlap, spread evenly from the top to the
        // bottom of the area.
        const int height = std::min(widest.height(), area.height());
        for (int row = 0; row < rows; ++row) {
            if (fits) {
                const auto [top, rowHeight] = Part(area.top(), area.height(), row, rows);
                frames << QRect(left, top, width, rowHeight);
            } else {
                const int top =
                    area.top() + (rows > 1 ? row * (area.height() - height) / (rows - 1) : 0);
                frames << QRect(left, top, width, height);
            }
        }
    }
    return frames;
}

std::optional<QRect> FitFromCorner(const QRect& area, QPoint corner, QSize size, QSize least) {
    if (!area.contains(corner))
        return std::nullopt;
    const QSize room(area.right() + 1 - corner.x(), area.bottom() + 1 - corner.y());
    if (room.width() < least.width() || room.height() < least.height())
        return std::nullopt;
    return QRect(corner, size.boundedTo(room).expandedTo(least));
}

QList<QRect> CascadeFrames(const QRect& area, const QList<CascadedWindow>& windows, int step) {
    QList<QRect> frames;
    QPoint corner = area.topLeft();
    for (const CascadedWindow& window : windows) {
        std::optional<QRect> placed = FitFromCorner(area, corner, window.size, window.least);
        if (!placed) {
            corner = area.topLeft();
            placed = FitFromCorner(area, corner, window.size, window.least);
        }
        // Larger than the area even at its least: from the corner.
        frames << placed.value_or(
            QRect(corner, window.size.boundedTo(area.size()).expandedTo(window.least)));
        corner = frames.back().topLeft() + QPoint(step, step);
    }
    return frames;
}

void TileWindows(const QList<QWidget*>& windows, const QRect& area, const QMargins& frame) {
    QList<QSize> least;
    for (const QWidget* window : windows)
        least << LeastFrame(*window, FrameOf(*window, frame));
    const QList<QRect> frames = TileFrames(area, least);
    for (qsizetype i = 0; i < frames.size(); ++i)
        PlaceFrame(*windows[i], frames[i], frame);
}

void CascadeWindows(const QList<QWidget*>& windows, const QRect& area, const QMargins& frame,
                    int step) {
    QList<CascadedWindow> sizes;
    for (const QWidget* window : windows) {
        const QMargins margins = FrameOf(*window, frame);
        sizes << CascadedWindow{NormalFrame(*window, margins), LeastFrame(*window, margins)};
    }
    const QList<QRect> frames = CascadeFrames(area, sizes, step);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        PlaceFrame(*windows[i], frames[i], frame);
        windows[i]->raise();
    }
    if (!windows.isEmpty())
        windows.back()->activateWindow();
}

}  // namespace gui::common
