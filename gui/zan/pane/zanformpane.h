#pragma once

// A docking pane that hosts one form view over its whole area (below its
// toolbar, when it has one). A view that scrolls by itself is hosted as it
// is; any other goes into a scroll area of the pane.

#include "gui/common/panel/qvndockablepane.h"

#include <QPointer>

#include <functional>

namespace gui::zan::pane {

class CZanFormPane : public common::panel::CQvnDockablePane {
    Q_OBJECT

public:
    explicit CZanFormPane(const QString& title, QWidget* parent = nullptr);

    // Hosts `view` (owned by the pane) in place of the current one.
    void SetView(QWidget* view);
    QWidget* View() const { return m_view; }

private:
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_holder;
};

// The process-wide factory of the views of one pane class; empty: the
// panes of that class start without a view.
template <class Pane>
std::function<QWidget*(Pane&)>& ViewFactoryOf() {
    static std::function<QWidget*(Pane&)> factory;
    return factory;
}

}  // namespace gui::zan::pane
