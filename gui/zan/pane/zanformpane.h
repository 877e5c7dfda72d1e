#pragma once

// A docking pane that hosts one form view over its whole area (below its
// toolbar, when it has one). A view that scrolls by itself is hosted as it
// is, never narrower or lower than it asks to be; any other goes into a
// scroll area of the pane. Each time the pane shows docked, its dock area
// grows to the size the view asks for where it is smaller.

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
    // The dock area as large as the view asks, where it is smaller.
    void OpenWhole();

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
