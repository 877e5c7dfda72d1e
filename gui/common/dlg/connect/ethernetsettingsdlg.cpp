/*
 * An Ethernet settings page that loads the address, port, echo, login, user, password and remember
 * choice from the application's settings. Only the address and port rows are shown; the other rows
 * are added to the layout but hidden. Store writes every value both back into the settings and
 * into the connection info under its conninfo key.
 */
#include "gui/common/dlg/connect/ethernetsettingsdlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/widget/ipaddressedit.h"
#include "util/appinifile.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace gui::common::dlg {

namespace {

namespace key = core::conninfo;

// Flags go into the connection info as "1" or "0".
QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

CEthernetSettingsDlg::CEthernetSettingsDlg(util::CAppIniFile& settings, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_address(new widget::CIpAddressEdit(this)),
      m_port(new QSpinBox(this)),
      m_echo(new QCheckBox(tr("Enable Echo"), this)),
      m_login(new QCheckBox(tr("Enable Login"), this)),
      m_user(new QLineEdit(this)),
      m_password(new QLineEdit(this)),
      m_remember(new QCheckBox(tr("Remember User and Password"), this)) {
    // Limits the spin box to 0 to 65535.
    m_port->setRange(0, 65535);
    m_user->setMaxLength(kMaxUserLength);
    m_password->setMaxLength(kMaxUserLength);
    m_password->setEchoMode(QLineEdit::Password);

    m_address->SetAddressText(settings.GetEthAddr());
    // A stored port that is not a number gives 0; "70000" is clamped to 65535.
    m_port->setValue(qBound(0, settings.GetEthPort().toInt(), 65535));
    m_echo->setChecked(settings.GetEthEcho() != 0);
    m_login->setChecked(settings.GetEthLogin() != 0);
    m_remember->setChecked(settings.GetEthRemember() != 0);
    m_user->setText(settings.GetEthUser());
    m_password->setText(settings.GetEthPass());
    // Applied once before the signal is connected, so the user and password rows match the loaded
    // login flag from the start.
    ApplyLoginState();
    connect(m_login, &QCheckBox::toggled, this, &CEthernetSettingsDlg::ApplyLoginState);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("IP Address") + u':', m_address);
    layout->addRow(tr("Port Number") + u':', m_port);
    // The hidden rows are still loaded above and still written by Store.
    for (QWidget* hidden : {static_cast<QWidget*>(m_echo), static_cast<QWidget*>(m_login),
                            static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password),
                            static_cast<QWidget*>(m_remember)}) {
        layout->addRow(hidden);
        hidden->hide();
    }
}

void CEthernetSettingsDlg::ApplyLoginState() {
    const bool login = m_login->isChecked();
    m_user->setEnabled(login);
    m_password->setEnabled(login);
    m_remember->setEnabled(login);
}

void CEthernetSettingsDlg::Store(core::IFConnectionInfo& info) {
    const bool remember = m_remember->isChecked();
    // The settings getters are assigned to here, so each one returns a reference into the settings
    // that Store overwrites.
    m_settings.GetEthRemember() = remember ? 1 : 0;
    info.Set(key::kEthLoginRemember, Flag(remember));

    const QString address = m_address->AddressText();
    m_settings.GetEthAddr() = address;
    info.Set(key::kEthAddress, address);

    const QString port = QString::number(m_port->value());
    m_settings.GetEthPort() = port;
    info.Set(key::kEthPort, port);

    // Without remember, user and password are stored empty in both places, even when login is on.
    const QString user = remember ? m_user->text() : QString();
    m_settings.GetEthUser() = user;
    info.Set(key::kEthUser, user);
    const QString password = remember ? m_password->text() : QString();
    m_settings.GetEthPass() = password;
    info.Set(key::kEthPassword, password);

    // The login and echo flags are stored as 1 or 0 in the settings and as "1" or "0" in the
    // connection info.
    m_settings.GetEthLogin() = m_login->isChecked() ? 1 : 0;
    info.Set(key::kEthLogin, Flag(m_login->isChecked()));
    m_settings.GetEthEcho() = m_echo->isChecked() ? 1 : 0;
    info.Set(key::kEthEcho, Flag(m_echo->isChecked()));
}

}  // namespace gui::common::dlg
