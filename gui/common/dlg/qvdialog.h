#pragma once

// The common base of the program's modal dialogs: Enter and Esc do not close
// them (a running command must not be left by a stray key).

#include <QDialog>

namespace gui::common::dlg {

class CQvDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gui::common::dlg
