#pragma once

// The controller's access level (0 maintainer, with the controller's
// password; 1 operator) and the change of its password. Modal dialogs of a
// controller window. A typed password goes only into the command's payload
// and is forgotten with the dialog.

#include <QDialog>
#include <QPointer>

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

class CZanAccessLevelDialog : public QDialog {
    Q_OBJECT
public:
    // `window`: the controller window failures are shown over.
    CZanAccessLevelDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window);

    // Asks the controller for its level and shows it.
    void RefreshLevel();

private:
    void OnSetAccessLevel();
    void OnChangePassword();

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QRadioButton* m_level0 = nullptr;
    QRadioButton* m_level1 = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_changePassword = nullptr;
};

class CZanChangePasswordDialog : public QDialog {
    Q_OBJECT
public:
    CZanChangePasswordDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window,
                             QWidget* parent);

private:
    void OnChange();

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QLineEdit* m_old = nullptr;
    QLineEdit* m_new = nullptr;
    QLineEdit* m_confirm = nullptr;
};

}  // namespace gui::zan::dlg
