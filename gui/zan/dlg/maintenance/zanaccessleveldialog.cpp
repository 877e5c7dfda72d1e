/*
 * A dialog that shows and sets the controller's access level, and a dialog that changes its
 * password. On opening, and again after each set command while the controller window is alive, the
 * dialog queries the level. A reply starting with 0 checks Level0 and shows Change Password; a
 * reply starting with 1 checks Level1 and hides it. Level 0 is set together with the typed
 * password, and Level 1 without one. All three commands go through RunWindowCommand on the shared
 * document, and their messages are shown over the controller window.
 */
#include "gui/zan/dlg/maintenance/zanaccessleveldialog.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/windowcommand.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kQueryAccess = 0x29;
constexpr std::uint32_t kSetAccess = 0x5016;
constexpr std::uint32_t kSetPassword = 0x5017;

// The password edits mask what is typed.
QLineEdit* PasswordEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

CZanAccessLevelDialog::CZanAccessLevelDialog(std::shared_ptr<core::IFTargetDoc> document,
                                             QWidget* window)
    : QDialog(window), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("accessLevelDialog"));
    setWindowTitle(tr("Access Level"));
    m_level0 = new QRadioButton(tr("Level0 : Maintainer"), this);
    m_level0->setObjectName(QStringLiteral("level0"));
    m_level1 = new QRadioButton(tr("Level1 : Operator"), this);
    m_level1->setObjectName(QStringLiteral("level1"));
    m_password = PasswordEdit("password", this);
    auto* setLevel = new QPushButton(tr("Set Access Level"), this);
    setLevel->setObjectName(QStringLiteral("setAccessLevel"));
    // With autoDefault off, pressing Enter while this button has focus triggers the default Close
    // button, not the level command.
    setLevel->setAutoDefault(false);
    m_changePassword = new QPushButton(tr("Change Password"), this);
    m_changePassword->setObjectName(QStringLiteral("changePassword"));
    m_changePassword->setAutoDefault(false);
    // The button stays hidden until a query reports level 0.
    m_changePassword->hide();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addSpacing(20);
    passwordRow->addWidget(new QLabel(tr("Password :"), this));
    passwordRow->addWidget(m_password);
    auto* actions = new QHBoxLayout;
    actions->addWidget(setLevel);
    actions->addWidget(m_changePassword);
    actions->addStretch();
    actions->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_level0);
    layout->addLayout(passwordRow);
    layout->addWidget(m_level1);
    layout->addLayout(actions);

    connect(setLevel, &QPushButton::clicked, this, &CZanAccessLevelDialog::OnSetAccessLevel);
    connect(m_changePassword, &QPushButton::clicked, this,
            &CZanAccessLevelDialog::OnChangePassword);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    RefreshLevel();
}

void CZanAccessLevelDialog::RefreshLevel() {
    setFocus();
    const common::CommandOutcome query = common::RunWindowCommand(
        *this, m_document, kQueryAccess, {}, common::ShownOverOnly(m_window));
    // When the query fails, the radio buttons keep their last state. A reply that starts with
    // neither digit also changes nothing.
    if (!query.Ok())
        return;
    const QString& reply = query.reply;
    if (reply.startsWith(u'0')) {
        m_level0->setChecked(true);
        m_changePassword->show();
    } else if (reply.startsWith(u'1')) {
        m_level1->setChecked(true);
        m_changePassword->hide();
    }
}

void CZanAccessLevelDialog::OnSetAccessLevel() {
    core::IFCommand::Arguments arguments;
    // Both radio buttons are unchecked until a query succeeds or the user picks one; in that case
    // nothing is sent.
    if (m_level0->isChecked())
        arguments = {{"level", QStringLiteral("0")}, {"pw", m_password->text()}};
    else if (m_level1->isChecked())
        arguments = {{"level", QStringLiteral("1")}};
    else
        return;
    // The level is queried again whenever the window is still alive, whether or not the set
    // succeeded, so the buttons show the level the controller now holds.
    if (common::RunWindowCommand(*this, m_document, kSetAccess, arguments,
                                 common::ShownOverOnly(m_window))
            .windowAlive)
        RefreshLevel();
}

void CZanAccessLevelDialog::OnChangePassword() {
    // The password dialog gets the same document and controller window, with this dialog as its
    // parent.
    common::GuardedDialog<CZanChangePasswordDialog> dialog(m_document, m_window, this);
    dialog.Exec();
}

CZanChangePasswordDialog::CZanChangePasswordDialog(std::shared_ptr<core::IFTargetDoc> document,
                                                   QWidget* window, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("changePasswordDialog"));
    setWindowTitle(tr("Change Password"));
    m_old = PasswordEdit("oldPassword", this);
    m_new = PasswordEdit("newPassword", this);
    m_confirm = PasswordEdit("confirmPassword", this);
    auto* change = new QPushButton(tr("Change"), this);
    change->setObjectName(QStringLiteral("change"));
    change->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Old Password :"), m_old);
    form->addRow(tr("New Password :"), m_new);
    form->addRow(tr("Confirm New Password :"), m_confirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(change);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(change, &QPushButton::clicked, this, &CZanChangePasswordDialog::OnChange);
}

// All three texts go to the controller as typed. The dialog closes once the command has run and
// windowAlive is set.
void CZanChangePasswordDialog::OnChange() {
    if (common::RunWindowCommand(
            *this, m_document, kSetPassword,
            {{"oldpw", m_old->text()}, {"newpw", m_new->text()}, {"chkpw", m_confirm->text()}},
            common::ShownOverOnly(m_window))
            .windowAlive)
        accept();
}

}  // namespace gui::zan::dlg
