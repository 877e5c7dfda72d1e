#include "gui/zan/dlg/maintenance/zanaccessleveldialog.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/resultmessage.h"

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

QLineEdit* PasswordEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Runs a command; a failure is shown over `window`.
rc::Result Run(const std::shared_ptr<core::IFTargetDoc>& document,
               const std::shared_ptr<core::IFCommand>& command, const QPointer<QWidget>& window) {
    const rc::Result result = document->ExecuteCommand(command);
    if (result != rc::kOk)
        common::ShowResultMessage(window, result);
    return result;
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
    setLevel->setAutoDefault(false);
    m_changePassword = new QPushButton(tr("Change Password"), this);
    m_changePassword->setObjectName(QStringLiteral("changePassword"));
    m_changePassword->setAutoDefault(false);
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
    QPointer<CZanAccessLevelDialog> self(this);
    const auto query = core::CreateCommand(kQueryAccess);
    if (Run(m_document, query, m_window) != rc::kOk || !self)
        return;
    const QString reply = query->replyText;
    if (reply.startsWith(u'0')) {
        m_level0->setChecked(true);
        m_changePassword->show();
    } else if (reply.startsWith(u'1')) {
        m_level1->setChecked(true);
        m_changePassword->hide();
    }
}

void CZanAccessLevelDialog::OnSetAccessLevel() {
    const auto command = core::CreateCommand(kSetAccess);
    if (m_level0->isChecked()) {
        command->Param(QStringLiteral("level")) = QStringLiteral("0");
        command->Param(QStringLiteral("pw")) = m_password->text();
    } else if (m_level1->isChecked()) {
        command->Param(QStringLiteral("level")) = QStringLiteral("1");
    } else {
        return;
    }
    QPointer<CZanAccessLevelDialog> self(this);
    Run(m_document, command, m_window);
    if (self)
        RefreshLevel();
}

void CZanAccessLevelDialog::OnChangePassword() {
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

void CZanChangePasswordDialog::OnChange() {
    const auto command = core::CreateCommand(kSetPassword);
    command->Param(QStringLiteral("oldpw")) = m_old->text();
    command->Param(QStringLiteral("newpw")) = m_new->text();
    command->Param(QStringLiteral("chkpw")) = m_confirm->text();
    QPointer<CZanChangePasswordDialog> self(this);
    Run(m_document, command, m_window);
    if (self)
        accept();
}

}  // namespace gui::zan::dlg
