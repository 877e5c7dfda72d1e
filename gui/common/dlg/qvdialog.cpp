/*
 * Swallows Return, Enter and Escape so they neither accept nor reject the dialog; every other key
 * keeps QDialog's handling.
 */
#include "gui/common/dlg/qvdialog.h"

#include <QKeyEvent>

namespace gui::common::dlg {

void CQvDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace gui::common::dlg
