#include "gui/common/dlg/command/commandwaitdlg.h"

#include "core/firstread.h"
#include "core/iftargetdoc.h"
#include "gui/common/messageids.h"
#include "platform/message.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::common::dlg {
namespace {

int g_openCount = 0;

}  // namespace

CommandWaitDlg::CommandWaitDlg(QWidget* owner, std::shared_ptr<core::IFTargetDoc> document)
    : CQvDialog(owner),
      m_owner(owner),
      m_document(std::move(document)),
      m_text(new QLabel(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)) {
    ++g_openCount;
    setModal(false);
    // Only the Cancel button ends the wait; the caption has no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(240);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CommandWaitDlg::OnCancel);
}

CommandWaitDlg::~CommandWaitDlg() {
    --g_openCount;
}

int CommandWaitDlg::OpenCount() {
    return g_openCount;
}

bool CommandWaitDlg::Open(int* holder, const QString& message, const QString& title,
                          bool notifyOwner) {
    if (m_owner && m_owner->isEnabled()) {
        m_ownerFocus = m_owner->window()->focusWidget();
        m_owner->setEnabled(false);
        m_ownerDisabled = true;
        // The dialog is the owner's child and must stay usable.
        setEnabled(true);
    }
    m_text->setText(message);
    m_holder = holder;
    m_notifyOwner = notifyOwner;
    if (m_holder)
        *m_holder = kHolderOpen;
    setWindowTitle(title);
    show();
    return true;
}

void CommandWaitDlg::SetCancelVisible(bool visible) {
    m_cancel->setVisible(visible);
}

QString CommandWaitDlg::Message() const {
    return m_text->text();
}

void CommandWaitDlg::OnCancel() {
    // A first read still waiting for another window's command gives up its
    // wait; that command is not ours to cut.
    bool ownCommand = true;
    if (m_firstRead) {
        ownCommand = !m_firstRead->Waiting();
        m_firstRead->Cancel();
    }
    if (m_document && ownCommand)
        m_document->CancelCommand();
    if (m_holder)
        *m_holder = kHolderCancelled;
    if (m_notifyOwner && m_owner)
        platform::PostMessage(m_owner, msg::kCommandWaitCancelled, 0, 0);
}

void CommandWaitDlg::CloseWait() {
    if (m_owner && m_ownerDisabled) {
        m_owner->setEnabled(true);
        // A disabled window drops its focus; the keys the user strikes next
        // belong where they went before the wait.
        if (m_ownerFocus && !m_owner->window()->focusWidget() && m_ownerFocus->isVisible() &&
            m_ownerFocus->isEnabled())
            m_ownerFocus->setFocus(Qt::OtherFocusReason);
    }
    m_ownerDisabled = false;
    m_ownerFocus = nullptr;
    hide();
}

}  // namespace gui::common::dlg
