/*
 * Wraps one IP address editor in an OK/Cancel dialog; m_address holds the last address set or
 * accepted, so Address() still reports the preset value after Cancel.
 */
#include "gui/common/dlg/connect/inputipdlg.h"

#include "gui/common/widget/ipaddressedit.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace gui::common::dlg {

CInputIPDlg::CInputIPDlg(QWidget* parent)
    : QDialog(parent), m_edit(new widget::CIpAddressEdit(this)) {
    setWindowTitle(tr("Input IP Address"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

void CInputIPDlg::SetAddress(std::uint32_t address) {
    m_address = address;
    m_edit->SetAddress(address);
}

void CInputIPDlg::accept() {
    // An incomplete address keeps the dialog open and leaves m_address unchanged; only a complete
    // address is read back before the dialog closes.
    if (!m_edit->CheckComplete())
        return;
    m_address = m_edit->Address();
    QDialog::accept();
}

}  // namespace gui::common::dlg
