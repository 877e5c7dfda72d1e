#pragma once

// The base of the modeless robot operation dialogs (servo, origin): a dialog
// that receives window messages, deletes itself when closed, and is never
// closed by Enter or Esc, since a press meant for a running operation must
// not end the dialog that watches it.

#include "gui/common/messagewindow.h"

#include <QDialog>
#include <QKeyEvent>

namespace gui::common::dlg {

class COperationDialog : public MessageWindow<QDialog> {
public:
    explicit COperationDialog(QWidget* parent) : MessageWindow<QDialog>(parent) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                event->accept();
                return;
            default:
                QDialog::keyPressEvent(event);
        }
    }
};

}  // namespace gui::common::dlg
