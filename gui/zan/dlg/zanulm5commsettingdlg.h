#pragma once

// The vision unit's Ethernet settings, reached through the controller: read
// when the dialog opens, written back on OK where they changed. Beside the
// unit's port it shows the port the workstation uses, ten above it.

#include "gui/zan/dlg/numberedsettings.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;

namespace gui::zan::dlg {

class CZanULM5CommSettingDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinPort = 1;
    static constexpr int kMaxPort = 65525;

    struct Controls {
        common::widget::CIpAddressEdit* address;
        common::widget::CIpAddressEdit* subnetMask;
        QSpinBox* port;
        QLabel* workstationPort;
        QPushButton* ok;
        QPushButton* cancel;
    };

    CZanULM5CommSettingDlg(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document);

    bool ReadSettings();
    int Run();

    const Controls& Widgets() const { return m_ui; }

private:
    void OnPortChange(int port);
    void OnOk();

    std::shared_ptr<core::IFTargetDoc> m_document;
    Controls m_ui{};
    std::vector<AddressField> m_addresses;
    PortField m_port{};
};

}  // namespace gui::zan::dlg
