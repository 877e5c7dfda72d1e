#include "gui/common/frame/sidepanes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace gui::common::frame {
namespace {

// The width `pane` asks for: its size hint, and where a page of it scrolls
// down, room for the page beside the scroll bar, so that it never has to
// scroll across as well.
int AskedWidth(const QDockWidget& pane) {
    int width = pane.sizeHint().width();
    for (const QScrollArea* area : pane.findChildren<QScrollArea*>()) {
        const QWidget* page = area->widget();
        if (!page || area->isHidden() || !area->widgetResizable())
            continue;
        const int scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                         area->verticalScrollBar());
        const int around = pane.width() - area->width() + 2 * area->frameWidth();
        width = std::max(width, page->minimumSizeHint().expandedTo(page->minimumSize()).width() +
                                    scrollBar + around);
    }
    return width;
}

// The panes docked at the left or right of `window`, shown.
QList<QDockWidget*> PanesBeside(const QMainWindow& window) {
    QList<QDockWidget*> panes;
    for (QDockWidget* pane : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = window.dockWidgetArea(pane);
        if (!pane->isHidden() && !pane->isFloating() &&
            (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea))
            panes << pane;
    }
    return panes;
}

constexpr QChar kPairs = u';';
constexpr QChar kNameWidth = u'=';

}  // namespace

SidePanes::SidePanes(QMainWindow& window, UserSet userSet)
    : QObject(&window), m_window(window), m_userSet(std::move(userSet)) {
    window.installEventFilter(this);
}

void SidePanes::GiveTheirWidth(bool narrowerOnly) {
    // Shown for the first time with the widths the user left, the columns
    // go back to them, however wide their pages opened meanwhile.
    const bool restoring = m_window.isVisible() && std::exchange(m_restoring, false);
    // A column is one side at one left edge.
    using Column = std::pair<int, int>;
    struct Wanted {
        int asked = 0;
        int user = 0;
        int has = 0;
    };
    std::map<Column, Wanted> columns;
    QList<std::pair<QDockWidget*, Column>> panes;
    for (QDockWidget* pane : PanesBeside(m_window)) {
        const Column column{int(m_window.dockWidgetArea(pane)), pane->geometry().left()};
        panes.append({pane, column});
        Wanted& wanted = columns[column];
        wanted.asked = std::max(wanted.asked, AskedWidth(*pane));
        const auto user = m_userWidths.find(pane->objectName());
        if (user != m_userWidths.end())
            wanted.user = std::max(wanted.user, user->second);
        wanted.has = std::max(wanted.has, pane->width());
    }
    QList<QDockWidget*> resized;
    QList<int> widths;
    for (const auto& [pane, column] : panes) {
        const Wanted& wanted = columns[column];
        const int width = wanted.user > 0 ? wanted.user : wanted.asked;
        const bool exactly = !narrowerOnly || (restoring && wanted.user > 0);
        if (exactly ? wanted.has == width : wanted.has >= width)
            continue;
        resized << pane;
        widths << width;
    }
    if (!resized.isEmpty())
        m_window.resizeDocks(resized, widths, Qt::Horizontal);
}

void SidePanes::RestoreWidths(const QString& text) {
    m_userWidths = Read(text);
    m_restoring = !m_userWidths.empty();
}

int SidePanes::UserWidth(const QDockWidget& pane) {
    const QWidget* window = pane.parentWidget();
    const auto* panes =
        window ? window->findChild<SidePanes*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!panes)
        return 0;
    const auto user = panes->m_userWidths.find(pane.objectName());
    return user != panes->m_userWidths.end() ? user->second : 0;
}

SidePanes::Widths SidePanes::Read(const QString& text) {
    Widths widths;
    for (const QString& pair : text.split(kPairs, Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(kNameWidth);
        bool ok = false;
        const int width = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        if (ok && width > 0 && !parts[0].isEmpty())
            widths[parts[0]] = width;
    }
    return widths;
}

QString SidePanes::Written(const Widths& widths) {
    QStringList pairs;
    for (const auto& [name, width] : widths)
        pairs << name + kNameWidth + QString::number(width);
    return pairs.join(kPairs);
}

bool SidePanes::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return false;
    // The separators beside the panes belong to the window itself: a press
    // on one, dragged and let go, is the user setting the panes' widths.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_atPress = CurrentWidths();
        m_pressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        Widths set;
        for (const auto& [name, width] : CurrentWidths()) {
            const auto before = m_atPress.find(name);
            if (before != m_atPress.end() && before->second != width)
                set[name] = width;
        }
        if (!set.empty()) {
            for (const auto& [name, width] : set)
                m_userWidths[name] = width;
            if (m_userSet)
                m_userSet(set);
        }
    }
    return false;
}

SidePanes::Widths SidePanes::CurrentWidths() const {
    Widths widths;
    for (const QDockWidget* pane : PanesBeside(m_window))
        widths[pane->objectName()] = pane->width();
    return widths;
}

}  // namespace gui::common::frame
