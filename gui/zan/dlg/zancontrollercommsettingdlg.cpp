/*
 * Reads the controller's own serial and Ethernet settings into a dialog and writes back only what
 * the user changed. Run reads first, serial then Ethernet, each by a command whose reply lands in
 * the document's data manager, and shows the dialog only when both reads succeed. Serial values
 * become list selections either by matching the number's text (baud, data bits) or by index (stop
 * bits offset by one). The selection after reading is kept so that OK can skip an unchanged serial
 * write. OK checks the addresses, then writes serial and Ethernet in that order, and accepts only
 * when both succeed.
 */
#include "gui/zan/dlg/zancontrollercommsettingdlg.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/ipaddressedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace gui::zan::dlg {
namespace {

constexpr std::uint32_t kReadSerial = 0x25;    // "$getcmu"
constexpr std::uint32_t kReadEthernet = 0x26;  // "$geteth <n>"
constexpr std::uint32_t kWriteSerial = 0x1025;
constexpr std::uint32_t kWriteEthernet = 0x1026;
// The address fields are numbered 1 to 3 in the constructor; the port is item 4 of the same
// numbered Ethernet read and write.
constexpr int kPortNumber = 4;
constexpr int kDefaultPort = 23;

// Argument keys of the serial write, indexed by the Serial enum, so their order must follow kBaud
// to kFinal.
const char* const kArgumentNames[] = {"baud", "bit", "stop", "parity", "flow", "final"};

// Lists whose entries are the values themselves; the others are chosen by
// index (stop bits by index + 1).
bool ByNumber(int serial) {
    return serial == CZanControllerCommSettingDlg::kBaud ||
           serial == CZanControllerCommSettingDlg::kBits;
}

}  // namespace

CZanControllerCommSettingDlg::CZanControllerCommSettingDlg(
    QWidget* parent, std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("controllerCommSettingDialog"));
    setWindowTitle(tr("Controller Communication Setting"));
    // Indexed by the Serial enum, not by the order the form shows.
    const QStringList entries[kSerialCount] = {
        {u"9600"_qs, u"19200"_qs, u"38400"_qs, u"57600"_qs, u"115200"_qs},
        {u"7"_qs, u"8"_qs},
        {u"1"_qs, u"2"_qs},
        {u"none"_qs, u"odd"_qs, u"even"_qs},
        {u"none"_qs, u"Xon/Xoff"_qs, u"RTS/CTS"_qs},
        {tr("CRLF"), tr("CR")},
    };
    const QString labels[kSerialCount] = {tr("Baud Rate :"),    tr("Data Bit :"),
                                          tr("Stop Bit :"),     tr("Parity Bit :"),
                                          tr("Flow Control :"), tr("Linefeed Code :")};
    // The form shows them in the order of the controller's own panel.
    const int shown[kSerialCount] = {kBaud, kBits, kParity, kStop, kFlow, kFinal};

    auto* serial = new QGroupBox(tr("RS232C"), this);
    auto* serialForm = new QFormLayout(serial);
    for (int i = 0; i < kSerialCount; ++i) {
        m_ui.serial[i] = new QComboBox(serial);
        m_ui.serial[i]->addItems(entries[i]);
        // The linefeed list starts without a selection while the others start on their first
        // entry; a read record then replaces every one.
        m_ui.serial[i]->setCurrentIndex(i == kFinal ? -1 : 0);
    }
    for (int i : shown)
        serialForm->addRow(labels[i], m_ui.serial[i]);

    auto* ethernet = new QGroupBox(tr("Ethernet"), this);
    auto* ethernetForm = new QFormLayout(ethernet);
    m_ui.address = new common::widget::CIpAddressEdit(ethernet);
    m_ui.subnetMask = new common::widget::CIpAddressEdit(ethernet);
    m_ui.gateway = new common::widget::CIpAddressEdit(ethernet);
    m_ui.port = new QSpinBox(ethernet);
    ClampPortBox(*m_ui.port, 1, 65535);
    m_ui.port->setValue(kDefaultPort);
    // Pairs each Ethernet widget with its item number so the shared numbered-settings helpers can
    // read into it and write from it.
    m_port.box = m_ui.port;
    m_addresses = {{1, m_ui.address, QString(), QString()},
                   {2, m_ui.subnetMask, QString(), QString()},
                   {3, m_ui.gateway, QString(), QString()}};
    ethernetForm->addRow(tr("IP Address :"), m_ui.address);
    ethernetForm->addRow(tr("Subnet Mask :"), m_ui.subnetMask);
    ethernetForm->addRow(tr("Default Gateway :"), m_ui.gateway);
    ethernetForm->addRow(tr("Port :"), m_ui.port);

    auto* buttons = new QDialogButtonBox(this);
    m_ui.ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ui.cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_ui.ok->setDefault(true);
    connect(m_ui.ok, &QPushButton::clicked, this, &CZanControllerCommSettingDlg::OnOk);
    connect(m_ui.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(serial);
    layout->addWidget(ethernet);
    layout->addWidget(buttons);
}

int CZanControllerCommSettingDlg::Run() {
    // Reading before exec means a failed read never shows the dialog.
    if (!ReadSettings())
        return QDialog::Rejected;
    return exec();
}

bool CZanControllerCommSettingDlg::ReadSettings() {
    // Ethernet is read only after the serial read succeeded, so the message shows the first
    // failure.
    rc::Result result = ReadSerialSettings();
    if (result == rc::kOk)
        result = ReadEthernetSettings();
    if (result == rc::kOk)
        return true;
    // Over the controller window: the dialog itself is not shown yet.
    common::ShowResultMessage(parentWidget() ? parentWidget() : this, result);
    return false;
}

rc::Result CZanControllerCommSettingDlg::ReadSerialSettings() {
    if (const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kReadSerial));
        result != rc::kOk)
        return result;
    core::CCmus settings;
    m_document->DataManager()->GetCmus(settings);
    // Each record overwrites the lists, so with several records the last one wins.
    for (const auto& [number, record] : settings) {
        for (int i = 0; i < kSerialCount; ++i) {
            const int value = record.value[i];
            m_readValue[i] = value;
            QComboBox& list = *m_ui.serial[i];
            int index = -1;
            if (ByNumber(i)) {
                const QString text = QString::number(value);
                for (int row = 0; row < list.count() && index < 0; ++row) {
                    // For example, a baud value of 38400 gives the text "38400" and selects row 2;
                    // stop bits 2 select index 1 ("2"); parity 2 selects "even".
                    if (list.itemText(row).startsWith(text))
                        index = row;
                }
            } else {
                index = i == kStop ? value - 1 : value;
            }
            // A value the list does not offer leaves it without a selection;
            // OK then sends the value as read.
            list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
        }
    }
    // Taken after the loop so that, when no record came back, the initial selections count as the
    // ones read.
    for (int i = 0; i < kSerialCount; ++i)
        m_readSelection[i] = m_ui.serial[i]->currentIndex();
    return rc::kOk;
}

rc::Result CZanControllerCommSettingDlg::ReadEthernetSettings() {
    return ReadNumberedSettings(*m_document, kReadEthernet, m_addresses, kPortNumber, m_port);
}

bool CZanControllerCommSettingDlg::WriteSerialSettings() {
    bool changed = false;
    // Compares indices only; a list still without a selection keeps -1 and counts as unchanged.
    for (int i = 0; i < kSerialCount; ++i)
        changed = changed || m_ui.serial[i]->currentIndex() != m_readSelection[i];
    if (!changed)
        return true;
    auto command = core::CreateCommand(kWriteSerial);
    // Once anything changed, all six values are sent, not only the changed ones.
    for (int i = 0; i < kSerialCount; ++i) {
        const QComboBox& list = *m_ui.serial[i];
        const int index = list.currentIndex();
        QString value;
        // For example, baud index 4 sends "115200", stop index 1 sends "2", parity index 2 sends
        // "2", and an unselected list sends the raw value it read.
        if (index < 0)
            value = QString::number(m_readValue[i]);
        else if (ByNumber(i) || i == kStop)
            value = list.itemText(index);
        else
            value = QString::number(index);
        command->arguments[QString::fromLatin1(kArgumentNames[i])] = value;
    }
    const rc::Result result = m_document->ExecuteCommand(command);
    if (result != rc::kOk)
        common::ShowResultMessage(this, result);
    return result == rc::kOk;
}

bool CZanControllerCommSettingDlg::WriteEthernetSettings() {
    // Only the entries ChangedSettings reports are passed to the write.
    return WriteNumberedSettings(this, *m_document, kWriteEthernet,
                                 ChangedSettings(m_addresses, kPortNumber, m_port));
}

void CZanControllerCommSettingDlg::OnOk() {
    // An address the user left incomplete sends nothing at all.
    if (!CheckAddresses(m_addresses))
        return;
    // Serial is written first; if it fails, Ethernet is not attempted and the dialog stays open,
    // but an Ethernet failure leaves a serial change already applied.
    if (WriteSerialSettings() && WriteEthernetSettings())
        accept();
}

}  // namespace gui::zan::dlg
