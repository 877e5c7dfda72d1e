#include "gui/common/screenplacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

namespace gui::common {
namespace {

qint64 Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Set on a window once it has shown: it is watched on its first show only,
// so that a window the user moved partly off the screen stays there.
constexpr char kWatchedProperty[] = "armdeckKeptOnScreen";

// Puts `window` whole on the screens with the frame the window system drew
// around it; nothing while it has none (no window manager, or the offscreen
// platform) or when it is not in the normal state.
void KeepFrameOnScreens(QWidget& window) {
    if (!window.isVisible() || !InNormalState(window))
        return;
    const QMargins frame = WindowFrame(&window);
    if (frame.isNull())
        return;
    const QRect place = StoredPlace(window);
    const QRect inner = place.translated(frame.left(), frame.top());
    if (PlaceOnScreens(inner, frame) != inner)
        RestorePlace(window, place, frame);
}

// Waits on the native window of one top-level window for its first
// exposure, when the window manager has framed it, then keeps its frame on
// the screens and ends.
class FramedWatch : public QObject {
public:
    explicit FramedWatch(QWidget& window) : QObject(&window), m_window(&window) {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && m_window && m_window->windowHandle() == watched &&
            m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            KeepFrameOnScreens(*m_window);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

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
    // The window system's own account: the widget's copy can lag behind a
    // window manager that framed the window where it stood.
    if (const QWindow* handle = window->windowHandle())
        return handle->frameMargins();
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
    // A window created but not shown yet has no frame the toolkit knows of:
    // its move() would put the inside at the frame's corner, and the window
    // manager the title bar above it. Its inside is placed instead.
    if (window.testAttribute(Qt::WA_WState_Created) && !window.isVisible()) {
        window.setGeometry(inner);
        return;
    }
    window.resize(inner.size());
    // Otherwise move() places the frame: the toolkit knows it, or places
    // the frame itself once the window is created.
    window.move(inner.topLeft() - inset);
}

bool InNormalState(const QWidget& window) {
    return !(window.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

WindowsOnScreen::WindowsOnScreen(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

WindowsOnScreen::~WindowsOnScreen() {
    qApp->removeEventFilter(this);
}

bool WindowsOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // Menus, lists and tips place themselves beside what opened them.
    if (!window->isWindow() || (window->windowFlags() & Qt::Popup) == Qt::Popup ||
        window->windowType() == Qt::ToolTip || window->property(kWatchedProperty).toBool() ||
        !window->windowHandle())
        return false;
    window->setProperty(kWatchedProperty, true);
    new FramedWatch(*window);
    return false;
}

int ToolBarRowsWidth(QWidget& window) {
    if (QLayout* layout = window.layout())
        layout->activate();
    std::map<int, int> rows;
    for (const QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isHidden() || bar->isFloating())
            continue;
        const int spacing = bar->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, bar);
        rows[bar->geometry().top()] += bar->sizeHint().width() + spacing;
    }
    int widest = 0;
    for (const auto& [top, width] : rows)
        widest = std::max(widest, width);
    return widest;
}

}  // namespace gui::common
