#include "gui/zan/pane/zanformpane.h"

#include <QAbstractScrollArea>
#include <QScrollArea>

namespace gui::zan::pane {

CZanFormPane::CZanFormPane(const QString& title, QWidget* parent)
    : CQvnDockablePane(title, parent) {}

void CZanFormPane::SetView(QWidget* view) {
    QWidget* holder = view;
    if (view && !qobject_cast<QAbstractScrollArea*>(view)) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(view);
        holder = scroll;
    }
    // The view scrolls: the pane may shrink below its content.
    if (holder)
        holder->setMinimumSize(1, 1);
    QWidget* previous = m_holder;
    m_view = view;
    m_holder = holder;
    HostForm(holder, previous);
}

}  // namespace gui::zan::pane
