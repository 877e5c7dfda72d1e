#pragma once

// A docking pane that hosts one form view over its whole area (below its
// toolbar, when it has one). A view that scrolls by itself is hosted as it
// is; any other goes into a scroll area of the pane.

#include "gui/common/panel/qvndockablepane.h"

#include <QPointer>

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

}  // namespace gui::zan::pane
