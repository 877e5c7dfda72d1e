#include "gui/common/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace gui::common {
namespace {

qint64 Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

QRect PlaceOnScreens(const QRect& stored, const QMargins& frame) {
    const QRect outer = stored.marginsAdded(frame);
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect room = screen->availableGeometry();
        if (room.contains(outer))
            return stored;
        const qint64 area = Area(room.intersected(outer));
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    if (!best)
        return stored;
    const QRect room = best->availableGeometry().marginsRemoved(frame);
    const QSize size = stored.size().boundedTo(room.size());
    const int x = std::clamp(stored.x(), room.left(), room.right() + 1 - size.width());
    const int y = std::clamp(stored.y(), room.top(), room.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QMargins WindowFrame(const QWidget* window) {
    if (!window || !window->isVisible())
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QRect StoredPlace(const QWidget& window) {
    const QRect normal =
        window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    const QMargins frame = WindowFrame(&window);
    return QRect(normal.topLeft() - QPoint(frame.left(), frame.top()), normal.size());
}

void RestorePlace(QWidget& window, const QRect& place, const QMargins& frame) {
    const QPoint inset(frame.left(), frame.top());
    const QRect inner = PlaceOnScreens(place.translated(inset), frame);
    window.resize(inner.size());
    // A window's move() places its frame.
    window.move(inner.topLeft() - inset);
}

}  // namespace gui::common
