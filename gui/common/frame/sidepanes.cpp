#include "gui/common/frame/sidepanes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <map>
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

}  // namespace

void GiveSidePanesTheirWidth(QMainWindow& window, bool narrowerOnly) {
    // A column is one side at one left edge.
    using Column = std::pair<int, int>;
    struct Asked {
        int width = 0;
        int has = 0;
    };
    std::map<Column, Asked> columns;
    QList<std::pair<QDockWidget*, Column>> panes;
    for (QDockWidget* pane : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = window.dockWidgetArea(pane);
        if (pane->isHidden() || pane->isFloating() ||
            (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
            continue;
        const Column column{int(area), pane->geometry().left()};
        panes.append({pane, column});
        Asked& asked = columns[column];
        asked.width = std::max(asked.width, AskedWidth(*pane));
        asked.has = std::max(asked.has, pane->width());
    }
    QList<QDockWidget*> resized;
    QList<int> widths;
    for (const auto& [pane, column] : panes) {
        const Asked& asked = columns[column];
        if (narrowerOnly && asked.has >= asked.width)
            continue;
        resized << pane;
        widths << asked.width;
    }
    if (!resized.isEmpty())
        window.resizeDocks(resized, widths, Qt::Horizontal);
}

}  // namespace gui::common::frame
