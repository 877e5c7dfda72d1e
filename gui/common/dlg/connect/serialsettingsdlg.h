#pragma once

// The "RS232C" page of "Connect New Controller": port and line settings,
// preset from the values typed last time.

#include "gui/common/dlg/connect/serialportlist.h"

#include <QWidget>

#include <vector>

class QComboBox;

namespace core {
class IFConnectionInfo;
}
namespace util {
class CAppIniFile;
}

namespace gui::common::dlg {

class CSerialSettingsDlg : public QWidget {
    Q_OBJECT
public:
    CSerialSettingsDlg(util::CAppIniFile& settings, std::vector<SerialPortEntry> ports,
                       QWidget* parent = nullptr);

    // The port setting of the chosen port: the listed port's setting, a
    // device path typed by the user, or empty when no port is chosen.
    QString PortSetting() const;
    // Writes the choices to `info` (keys 0x201 to 0x206) and, as the next
    // defaults, to the settings. False, with nothing written, without a port.
    bool Store(core::IFConnectionInfo& info);

    QComboBox* PortCombo() const { return m_port; }
    QComboBox* BaudRateCombo() const { return m_baudRate; }
    QComboBox* DataBitCombo() const { return m_dataBit; }
    QComboBox* ParityCombo() const { return m_parity; }
    QComboBox* StopBitCombo() const { return m_stopBit; }
    QComboBox* FlowControlCombo() const { return m_flowControl; }

private:
    util::CAppIniFile& m_settings;
    QComboBox* m_port;
    QComboBox* m_baudRate;
    QComboBox* m_dataBit;
    QComboBox* m_parity;
    QComboBox* m_stopBit;
    QComboBox* m_flowControl;
};

}  // namespace gui::common::dlg
