#pragma once

// Asks whether removing a data file from the project only clears its entry
// or moves the file itself to the trash too. exec() returns the choice.

#include <QDialog>

class QPushButton;

namespace gui::common::dlg {

class CCheckDeleteFileDialog : public QDialog {
    Q_OBJECT
public:
    // The results of exec(). Closing the dialog in any other way cancels.
    enum Choice : int {
        kClear = 0,
        kDelete = QDialog::Accepted,
        kCancel = 2,
    };

    explicit CCheckDeleteFileDialog(QWidget* parent = nullptr);

    void reject() override;

    QPushButton* ClearButton() const { return m_clear; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QPushButton* m_clear;
    QPushButton* m_delete;
    QPushButton* m_cancel;
};

}  // namespace gui::common::dlg
