#include "gui/common/panel/live/diopane.h"

#include "gui/common/dlg/diodialog.h"

namespace gui::common::panel {

CDIOPane::CDIOPane(const QString& title, QWidget* parent) : CQvnDockablePane(title, parent) {
    SetDialog(new dlg::CDIODialog);
}

void CDIOPane::SetDialog(QWidget* dialog) {
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = dialog;
    // A dialog shown inside the pane is a plain child, not a window.
    m_dialog->setWindowFlags(Qt::Widget);
    SetPaneContent(m_dialog);
    m_dialog->show();
}

}  // namespace gui::common::panel
