#pragma once

// The one way to run a command with the wait dialog: construct the scope,
// run the command through the document (which keeps window messages
// flowing, so Cancel works), read Cancelled(). Leaving the scope on any path
// closes the dialog and enables the owner again when the scope disabled it.
//
// The dialog is the owner's child, so that it stays on top of it; the scope
// only holds it weakly and deletes it when the owner has not already done
// so. The owner itself may be destroyed during the wait: hold it in a
// QPointer and test it after the command.
//
// A window's first read runs in the scope after BeginFirstRead(): it waits
// for a command still running instead of being refused as busy, and Cancel
// while it waits ends its wait alone, never the other command.

#include "core/firstread.h"
#include "gui/common/dlg/command/commandwaitdlg.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common {

class CommandWaitScope {
public:
    // Shows the dialog over `owner` (may be null) with the message and the
    // caption; Cancel, when shown, cancels the command `document` runs and,
    // with `notifyOwner`, posts the cancel notice to the owner.
    CommandWaitScope(QWidget* owner, std::shared_ptr<core::IFTargetDoc> document,
                     const QString& message, const QString& title, bool showCancel = true,
                     bool notifyOwner = false);
    ~CommandWaitScope();
    CommandWaitScope(const CommandWaitScope&) = delete;
    CommandWaitScope& operator=(const CommandWaitScope&) = delete;

    // The commands run from here on are the window's first read.
    void BeginFirstRead();

    // Closes the dialog before the scope ends (a box about the result should
    // not sit beside it); closing again does nothing.
    void Close();

    // Cancel was pressed while the scope was open.
    bool Cancelled() const;
    // Null once closed, or when the owner took the dialog with it.
    dlg::CommandWaitDlg* Dialog() const { return m_dialog; }

private:
    int m_holder = 0;  // written by the dialog: open or cancelled
    QPointer<dlg::CommandWaitDlg> m_dialog;
    // Outlives the dialog, which holds it.
    std::optional<core::FirstReadScope> m_firstRead;
};

}  // namespace gui::common
