#include "gui/zan/pane/zanformpane.h"

#include "gui/common/frame/sidepanes.h"

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QScrollArea>
#include <QTimer>

namespace gui::zan::pane {

CZanFormPane::CZanFormPane(const QString& title, QWidget* parent)
    : CQvnDockablePane(title, parent) {
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            OpenWhole();
    });
}

void CZanFormPane::SetView(QWidget* view) {
    QWidget* holder = view;
    if (view && !qobject_cast<QAbstractScrollArea*>(view)) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(view);
        holder = scroll;
    }
    // The scroll area the pane adds lets the pane shrink below its content;
    // a view that scrolls by itself keeps its least width, and may grow as
    // low as the user drags it.
    if (holder && holder != view)
        holder->setMinimumSize(1, 1);
    else if (holder)
        holder->setMinimumHeight(1);
    QWidget* previous = m_holder;
    m_view = view;
    m_holder = holder;
    HostForm(holder, previous);
    if (isVisible())
        OpenWhole();
}

void CZanFormPane::OpenWhole() {
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || isFloating() || !widget())
        return;
    const Qt::DockWidgetArea side = window->dockWidgetArea(this);
    if (side == Qt::NoDockWidgetArea)
        return;
    const bool beside = side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea;
    // A width the user gave the pane stays, whatever its page asks.
    if (beside && common::frame::SidePanes::UserWidth(*this) > 0)
        return;
    // As large as the view asks, at once; a view that asks for less than
    // its least size still gets its least.
    QSize needs = widget()->sizeHint();
    if (m_view)
        needs += (m_view->minimumSizeHint() - m_view->sizeHint()).expandedTo(QSize(0, 0));
    const int chrome = beside ? width() - widget()->width() : height() - widget()->height();
    const int wanted = (beside ? needs.width() : needs.height()) + chrome;
    if (wanted > (beside ? width() : height()))
        window->resizeDocks({this}, {wanted}, beside ? Qt::Horizontal : Qt::Vertical);
    // Then, once the dock area has laid the pane out, by what its page
    // still lacks.
    QTimer::singleShot(0, this, [this] {
        auto* window = qobject_cast<QMainWindow*>(parentWidget());
        auto* area = qobject_cast<QScrollArea*>(m_holder.data());
        if (!window || isFloating() || !isVisible() || !area || !area->widget())
            return;
        const Qt::DockWidgetArea side = window->dockWidgetArea(this);
        if (side == Qt::NoDockWidgetArea)
            return;
        const bool beside = side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea;
        if (beside && common::frame::SidePanes::UserWidth(*this) > 0)
            return;
        const QSize page =
            area->widgetResizable()
                ? area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize())
                : area->widget()->size();
        const int lacking = beside ? page.width() - area->viewport()->width()
                                   : page.height() - area->viewport()->height();
        if (lacking > 0)
            window->resizeDocks({this}, {(beside ? width() : height()) + lacking},
                                beside ? Qt::Horizontal : Qt::Vertical);
    });
}

}  // namespace gui::zan::pane
