/*
 * Opens the dialog over the owner with m_holder as its holder, so the dialog writes open or
 * cancelled into the scope's own int. Close, which the destructor also runs, detaches the first
 * read, ends the wait and deletes the dialog.
 */
#include "gui/common/commandwaitscope.h"

#include "core/iftargetdoc.h"

namespace gui::common {

CommandWaitScope::CommandWaitScope(QWidget* owner, std::shared_ptr<core::IFTargetDoc> document,
                                   const QString& message, const QString& title, bool showCancel,
                                   bool notifyOwner)
    : m_dialog(new dlg::CommandWaitDlg(owner, std::move(document))) {
    m_dialog->Open(&m_holder, message, title, notifyOwner);
    m_dialog->SetCancelVisible(showCancel);
}

CommandWaitScope::~CommandWaitScope() {
    Close();
}

void CommandWaitScope::BeginFirstRead() {
    if (m_firstRead)
        return;
    // The dialog keeps a raw pointer into this optional, so it is emplaced once and never reset
    // while the dialog may use it.
    m_firstRead.emplace();
    if (m_dialog)
        m_dialog->SetFirstRead(&*m_firstRead);
}

void CommandWaitScope::Close() {
    if (!m_dialog)
        return;
    // Detaches the first read before the dialog goes, so the dialog holds no pointer into the
    // scope after Close.
    m_dialog->SetFirstRead(nullptr);
    m_dialog->CloseWait();
    // Deleting the dialog nulls the QPointer, so a second Close, or the destructor after Close,
    // returns at the test above.
    delete m_dialog.data();
}

bool CommandWaitScope::Cancelled() const {
    // The dialog stores kHolderCancelled (2) here when Cancel is pressed; until then the value is
    // kHolderOpen.
    return m_holder == dlg::CommandWaitDlg::kHolderCancelled;
}

}  // namespace gui::common
