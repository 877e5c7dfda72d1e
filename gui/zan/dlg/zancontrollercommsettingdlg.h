#pragma once

// The controller's own RS-232C and Ethernet settings: read from the
// connected controller when the dialog opens, written back on OK where they
// changed. The workstation's connection settings are not touched.

#include "gui/zan/dlg/numberedsettings.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace gui::zan::dlg {

class CZanControllerCommSettingDlg : public QDialog {
    Q_OBJECT

public:
    // The six serial values in the controller's order.
    enum Serial { kBaud, kBits, kStop, kParity, kFlow, kFinal, kSerialCount };

    struct Controls {
        std::array<QComboBox*, kSerialCount> serial;
        common::widget::CIpAddressEdit* address;
        common::widget::CIpAddressEdit* subnetMask;
        common::widget::CIpAddressEdit* gateway;
        QSpinBox* port;
        QPushButton* ok;
        QPushButton* cancel;
    };

    CZanControllerCommSettingDlg(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);

    // Reads the settings; false, after showing why, when a read failed.
    bool ReadSettings();
    // Reads, then runs the dialog; Rejected at once when the read failed.
    int Run();

    const Controls& Widgets() const { return m_ui; }

private:
    rc::Result ReadSerialSettings();
    rc::Result ReadEthernetSettings();
    bool WriteSerialSettings();
    bool WriteEthernetSettings();
    void OnOk();

    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
    std::array<int, kSerialCount> m_readSelection{};
    std::array<int, kSerialCount> m_readValue{};
    std::vector<AddressField> m_addresses;
    PortField m_port{};
};

}  // namespace gui::zan::dlg
