/*
 * Wait dialog with a hidden Cancel button that appears only once a document is given. A click
 * marks the dialog cancelled, disables the button and asks the document to cancel its command and
 * disconnect.
 */
#include "gui/common/dlg/startup/startingdialog.h"

#include "core/iftargetdoc.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::common::dlg {

CStartingDialog::CStartingDialog(QWidget* parent)
    : QDialog(parent), m_text(new QLabel(this)), m_cancel(new QPushButton(tr("Cancel"), this)) {
    setModal(false);
    setWindowTitle(QStringLiteral("Armdeck"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(200);
    // Kept from becoming the default button, so Enter does not give the connect up.
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CStartingDialog::OnCancel);
}

CStartingDialog::~CStartingDialog() = default;

QString CStartingDialog::Text() const {
    return m_text->text();
}

void CStartingDialog::SetTargetDoc(std::shared_ptr<core::IFTargetDoc> document) {
    m_document = std::move(document);
    // Passing null hides Cancel again; the flag from an earlier click is not reset.
    m_cancel->setVisible(m_document != nullptr);
}

void CStartingDialog::OnCancel() {
    // A second click, or one with no document, does nothing; m_cancelled stays set for good.
    if (m_cancelled || !m_document)
        return;
    m_cancelled = true;
    m_cancel->setEnabled(false);
    // The document may go with its window while the calls below pump.
    const auto document = m_document;
    document->CancelCommand();
    document->Disconnect();
}

void CStartingDialog::showEvent(QShowEvent* event) {
    const bool online = m_kind == 1 || m_kind == 2;
    m_text->setText(online ? tr("Connecting...") : tr("Please wait..."));
    QDialog::showEvent(event);
}

}  // namespace gui::common::dlg
