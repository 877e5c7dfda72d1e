#pragma once

// A modal dialog made on the heap for the length of its exec(). Its parent
// may be deleted while the dialog waits in its own loop (the parent's window
// closed meanwhile, its delayed delete run by that loop), which deletes the
// dialog with it: Exec() then answers as if cancelled, and the caller leaves
// the dialog alone (and tests its own window before going on).
// A dialog class whose own exec() reads its data once the loop has ended
// (Qt's QPageSetupDialog) can't go with its parent at all: it has to outlive
// the window instead (see print/printsetup.cpp).
//
//   common::GuardedDialog<CFooDlg> dialog(parent, ...);
//   if (dialog.Exec() != QDialog::Accepted)
//       return;
//   Use(dialog->Value());

#include <QDialog>
#include <QPointer>

#include <utility>

namespace gui::common {

template <typename Dialog>
class GuardedDialog {
public:
    template <typename... Args>
    explicit GuardedDialog(Args&&... args) : m_dialog(new Dialog(std::forward<Args>(args)...)) {}
    ~GuardedDialog() { delete m_dialog.data(); }
    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;

    Dialog* operator->() const { return m_dialog.data(); }
    Dialog& operator*() const { return *m_dialog; }
    Dialog* get() const { return m_dialog.data(); }
    // False once the dialog went with its parent.
    bool Alive() const { return !m_dialog.isNull(); }

    // The dialog's exec(); `gone` (Rejected unless told) when the dialog went
    // with its parent meanwhile.
    int Exec(int gone = QDialog::Rejected) {
        if (!m_dialog)
            return gone;
        const int result = m_dialog->exec();
        return m_dialog ? result : gone;
    }

private:
    QPointer<Dialog> m_dialog;
};

}  // namespace gui::common
