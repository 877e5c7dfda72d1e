/*
 * Builds a dialog with two address edits, a port box and a label that shows the port plus ten. Run
 * reads the settings before the dialog opens, and the dialog opens only if that read succeeds.
 * m_addresses ties the edits to setting numbers 1 and 2, and m_port ties the box to setting 4 and
 * keeps the port text as read. On OK the addresses are checked, only the settings that
 * ChangedSettings picks out are written, and the dialog closes when the write succeeds.
 */
#include "gui/zan/dlg/zanulm5commsettingdlg.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/ipaddressedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gui::zan::dlg {
namespace {

constexpr std::uint32_t kReadSetting = 0x38;     // "$getspi <n>"
constexpr std::uint32_t kWriteSetting = 0x103A;  // "$setspi <n>,<data>"
// Setting number of the port; the address and mask use numbers 1 and 2 in m_addresses.
constexpr int kPortNumber = 4;
// A port of 5000 shows 5010 for the workstation, and kMaxPort 65525 keeps the shown value at most
// 65535.
constexpr int kWorkstationPortOffset = 10;

}  // namespace

CZanULM5CommSettingDlg::CZanULM5CommSettingDlg(QWidget* parent,
                                               std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("visionCommSettingDialog"));
    setWindowTitle(tr("uLM5 Communication Settings"));
    auto* ethernet = new QGroupBox(tr("Ethernet"), this);
    auto* form = new QFormLayout(ethernet);
    m_ui.address = new common::widget::CIpAddressEdit(ethernet);
    m_ui.subnetMask = new common::widget::CIpAddressEdit(ethernet);
    m_ui.port = new QSpinBox(ethernet);
    m_ui.workstationPort = new QLabel(QStringLiteral("port+10"), ethernet);
    // The box only takes 1 to 65525, so the derived workstation port can never pass 65535.
    ClampPortBox(*m_ui.port, kMinPort, kMaxPort);
    // The read and write helpers reach the spin box only through this field.
    m_port.box = m_ui.port;
    // The two strings start empty and are left for ReadNumberedSettings to fill.
    m_addresses = {{1, m_ui.address, QString(), QString()},
                   {2, m_ui.subnetMask, QString(), QString()}};
    form->addRow(tr("IP Address :"), m_ui.address);
    form->addRow(tr("Subnet Mask :"), m_ui.subnetMask);
    form->addRow(tr("Port :"), m_ui.port);
    form->addRow(tr("Port for Armdeck:"), m_ui.workstationPort);
    // Keeps the workstation label in step while the user edits the port.
    connect(m_ui.port, &QSpinBox::valueChanged, this, &CZanULM5CommSettingDlg::OnPortChange);

    auto* buttons = new QDialogButtonBox(this);
    m_ui.ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ui.cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_ui.ok->setDefault(true);
    connect(m_ui.ok, &QPushButton::clicked, this, &CZanULM5CommSettingDlg::OnOk);
    connect(m_ui.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ethernet);
    layout->addWidget(buttons);
}

int CZanULM5CommSettingDlg::Run() {
    // A failed read returns Rejected without ever showing the dialog; the error was already
    // reported.
    if (!ReadSettings())
        return QDialog::Rejected;
    return exec();
}

bool CZanULM5CommSettingDlg::ReadSettings() {
    const rc::Result result =
        ReadNumberedSettings(*m_document, kReadSetting, m_addresses, kPortNumber, m_port);
    if (result != rc::kOk) {
        // Over the controller window: the dialog itself is not shown yet.
        common::ShowResultMessage(parentWidget() ? parentWidget() : this, result);
        return false;
    }
    // The port as read, also one outside the range; none for a reply that
    // is no number.
    bool number = false;
    const int port = m_port.read.toInt(&number);
    // A reply of "8000" shows "8010", while a reply of "abc" leaves the label empty instead of the
    // initial "port+10".
    m_ui.workstationPort->setText(number ? QString::number(port + kWorkstationPortOffset)
                                         : QString());
    return true;
}

void CZanULM5CommSettingDlg::OnPortChange(int port) {
    // The box pulls a value outside the range back first; show only that.
    if (port < kMinPort || port > kMaxPort)
        return;
    m_ui.workstationPort->setText(QString::number(port + kWorkstationPortOffset));
}

void CZanULM5CommSettingDlg::OnOk() {
    // Invalid addresses keep the dialog open and nothing is written.
    if (!CheckAddresses(m_addresses))
        return;
    // The dialog stays open when the write fails, so the user can correct the values or cancel.
    if (WriteNumberedSettings(this, *m_document, kWriteSetting,
                              ChangedSettings(m_addresses, kPortNumber, m_port)))
        accept();
}

}  // namespace gui::zan::dlg
