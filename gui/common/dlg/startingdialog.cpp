/*
 * Shows a modeless wait box with one centred label whose text is picked on each show from the
 * connection kind set beforehand.
 */
#include "gui/common/dlg/startingdialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gui::common::dlg {

CStartingDialog::CStartingDialog(QWidget* parent) : QDialog(parent), m_text(new QLabel(this)) {
    setModal(false);
    setWindowTitle(QStringLiteral("Armdeck"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

QString CStartingDialog::Text() const {
    return m_text->text();
}

void CStartingDialog::showEvent(QShowEvent* event) {
    // Kinds 1 and 2 count as online; 3 and the unset default 0 give the waiting text.
    const bool online = m_kind == 1 || m_kind == 2;
    m_text->setText(online ? tr("Connecting...") : tr("Please wait..."));
    QDialog::showEvent(event);
}

}  // namespace gui::common::dlg
