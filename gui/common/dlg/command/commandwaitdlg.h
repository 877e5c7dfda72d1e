#pragma once

// The small modeless dialog shown while a controller command or a transfer
// runs: a message and, as a rule, a Cancel button that sends the controller
// the cancel code and drops the rest of the pending reply, so that the
// waiting call returns. The owner is disabled while it is up.
//
// Windows show it through CommandWaitScope (gui/common/commandwaitscope.h).

#include "gui/common/dlg/qvdialog.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
class FirstReadScope;
class IFTargetDoc;
}  // namespace core

namespace gui::common::dlg {

class CommandWaitDlg : public CQvDialog {
    Q_OBJECT

public:
    static constexpr int kHolderOpen = 1;
    static constexpr int kHolderCancelled = 2;

    CommandWaitDlg(QWidget* owner, std::shared_ptr<core::IFTargetDoc> document);
    ~CommandWaitDlg() override;

    // Wait dialogs alive now. The project window does not close while one is.
    static int OpenCount();

    // Disables an enabled owner, sets the holder to 1 and shows the dialog.
    bool Open(int* holder, const QString& message, const QString& title, bool notifyOwner);
    void SetCancelVisible(bool visible);
    // The document whose running command Cancel cancels from now on.
    void SetTargetDoc(std::shared_ptr<core::IFTargetDoc> document) {
        m_document = std::move(document);
    }
    // The window's first read the dialog waits for (null: none): Cancel
    // while it waits for another command ends the wait alone.
    void SetFirstRead(core::FirstReadScope* read) { m_firstRead = read; }
    // Enables the owner again when Open disabled it, gives the keyboard
    // focus back to the control that had it (disabling the owner took it
    // away) and hides the dialog.
    void CloseWait();

    QString Message() const;
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    // The Cancel button.
    void OnCancel();

private:
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_ownerFocus;  // the owner window's focus when Open disabled it
    std::shared_ptr<core::IFTargetDoc> m_document;
    core::FirstReadScope* m_firstRead = nullptr;
    int* m_holder = nullptr;
    bool m_ownerDisabled = false;
    bool m_notifyOwner = false;
    QLabel* m_text;
    QPushButton* m_cancel;
};

}  // namespace gui::common::dlg
