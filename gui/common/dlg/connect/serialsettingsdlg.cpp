#include "gui/common/dlg/connect/serialsettingsdlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/conn/serialinfo.h"
#include "util/appinifile.h"

#include <QComboBox>
#include <QFormLayout>

namespace gui::common::dlg {

namespace {

namespace key = core::conninfo;

// Fills a combo with a setting's choices, each item's data its own text, and
// selects the stored position (none when it is outside the list).
void FillChoices(QComboBox* combo, std::span<const char* const> choices, int selected) {
    for (const char* choice : choices)
        combo->addItem(QString::fromLatin1(choice), QString::fromLatin1(choice));
    combo->setCurrentIndex(selected >= 0 && selected < combo->count() ? selected : -1);
}

}  // namespace

CSerialSettingsDlg::CSerialSettingsDlg(util::CAppIniFile& settings,
                                       std::vector<SerialPortEntry> ports, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_port(new QComboBox(this)),
      m_baudRate(new QComboBox(this)),
      m_dataBit(new QComboBox(this)),
      m_parity(new QComboBox(this)),
      m_stopBit(new QComboBox(this)),
      m_flowControl(new QComboBox(this)) {
    // A device that is not listed (a USB adapter plugged in later, a
    // pseudo-terminal) may be typed as its path.
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    for (const SerialPortEntry& port : ports)
        m_port->addItem(port.text, port.setting);
    const int stored = m_port->findData(settings.GetSerialCom());
    m_port->setCurrentIndex(stored >= 0 ? stored : (m_port->count() > 0 ? 0 : -1));

    FillChoices(m_baudRate, core::conn::kBaudRates, settings.GetSerialBaudrate());
    FillChoices(m_dataBit, core::conn::kDataBits, settings.GetSerialDataBit());
    FillChoices(m_parity, core::conn::kParities, settings.GetSerialParityBit());
    FillChoices(m_stopBit, core::conn::kStopBits, settings.GetSerialStopBit());
    FillChoices(m_flowControl, core::conn::kFlowControls, settings.GetSerialFlowControl());

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Port Number") + u':', m_port);
    layout->addRow(tr("Baud Rate") + u':', m_baudRate);
    layout->addRow(tr("Data Bit") + u':', m_dataBit);
    layout->addRow(tr("Parity Bit") + u':', m_parity);
    layout->addRow(tr("Stop Bit") + u':', m_stopBit);
    layout->addRow(tr("Flow Control") + u':', m_flowControl);
}

QString CSerialSettingsDlg::PortSetting() const {
    const QString typed = m_port->currentText().trimmed();
    const int index = m_port->currentIndex();
    if (index >= 0 && m_port->itemText(index) == typed)
        return m_port->itemData(index).toString();
    const int listed = m_port->findText(typed);
    if (listed >= 0)
        return m_port->itemData(listed).toString();
    // Only device nodes: the transport opens nothing outside /dev/.
    return typed.startsWith(QLatin1String("/dev/")) ? typed : QString();
}

bool CSerialSettingsDlg::Store(core::IFConnectionInfo& info) {
    const QString port = PortSetting();
    if (port.isEmpty())
        return false;
    m_settings.GetSerialCom() = port;
    info.Set(key::kSerialPort, port);

    struct Choice {
        QComboBox* combo;
        int key;
        int* position;
    };
    const Choice choices[] = {
        {m_baudRate, key::kSerialBaudRate, &m_settings.GetSerialBaudrate()},
        {m_dataBit, key::kSerialDataBits, &m_settings.GetSerialDataBit()},
        {m_parity, key::kSerialParity, &m_settings.GetSerialParityBit()},
        {m_stopBit, key::kSerialStopBits, &m_settings.GetSerialStopBit()},
        {m_flowControl, key::kSerialFlowControl, &m_settings.GetSerialFlowControl()},
    };
    for (const Choice& choice : choices) {
        // A combo without a selection hands an empty text, which the
        // settings refuse, so the key keeps its default.
        info.Set(choice.key, choice.combo->currentData().toString());
        *choice.position = choice.combo->currentIndex();
    }
    return true;
}

}  // namespace gui::common::dlg
