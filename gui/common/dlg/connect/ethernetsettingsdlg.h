#pragma once

// The "Ethernet" page of "Connect New Controller": address and port, preset
// from the values typed last time. Echo and login are kept but not shown:
// their values come from the application settings and go back unchanged.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace core {
class IFConnectionInfo;
}
namespace util {
class CAppIniFile;
}

namespace gui::common::widget {
class CIpAddressEdit;
}

namespace gui::common::dlg {

class CEthernetSettingsDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxUserLength = 8;

    explicit CEthernetSettingsDlg(util::CAppIniFile& settings, QWidget* parent = nullptr);

    // Writes keys 0x301 to 0x307 to `info` and the values as the next
    // defaults. User and password are kept only while Remember is ticked.
    void Store(core::IFConnectionInfo& info);

    widget::CIpAddressEdit* AddressEdit() const { return m_address; }
    QSpinBox* PortEdit() const { return m_port; }
    QCheckBox* LoginBox() const { return m_login; }
    QLineEdit* UserEdit() const { return m_user; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QCheckBox* RememberBox() const { return m_remember; }

private:
    void ApplyLoginState();

    util::CAppIniFile& m_settings;
    widget::CIpAddressEdit* m_address;
    QSpinBox* m_port;
    QCheckBox* m_echo;
    QCheckBox* m_login;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_remember;
};

}  // namespace gui::common::dlg
