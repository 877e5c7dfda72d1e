#pragma once

// The DI/DO pane: hosts the DI/DO name dialog over its whole area.

#include "gui/common/panel/qvndockablepane.h"

#include <QPointer>

namespace gui::common::panel {

class CDIOPane : public CQvnDockablePane {
    Q_OBJECT

public:
    explicit CDIOPane(const QString& title, QWidget* parent = nullptr);

    // Hosts `dialog` (owned by the pane) in place of the current one.
    void SetDialog(QWidget* dialog);
    QWidget* Dialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_dialog;
};

}  // namespace gui::common::panel
