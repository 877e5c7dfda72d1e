/*
 * Lists the faults the controller's self-check reports and lets the user reset the alarm.
 * LoadCheck runs the read command, which fills the document's data store. It then takes the check
 * entries from the store and shows each non-empty one through FormatCheckLine. OnAlarmReset asks
 * for confirmation and sends the reset; on success it runs LoadCheck again to show what remains.
 */
#include "gui/zan/dlg/maintenance/zansystemcheckdialog.h"
#include "core/commandids.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kReadCheck = 0x4023;
constexpr std::uint32_t kAlarmReset = core::cmdid::kAlarmReset;

}  // namespace

QString FormatCheckLine(const QString& text) {
    // For "12.3:abc", point is 2, major is "12", colon is 4 and minor is "3", the one character
    // between them. "12.34" has no colon, so minor is "34". The whole line is kept, and the
    // message is appended after the comma.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    const QString major = text.left(point);
    const qsizetype colon = text.indexOf(u':', point + 1);
    const QString minor = colon < 0 ? text.mid(point + 1) : text.mid(point + 1, colon - point - 1);
    return text + u',' + common::ControllerErrorText(major, minor);
}

CZanSystemCheckDialog::CZanSystemCheckDialog(std::shared_ptr<core::IFTargetDoc> document,
                                             QWidget* window, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("systemCheckDialog"));
    setWindowTitle(tr("System Check"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHorizontalHeaderLabels({QString()});
    auto* list = new QTreeView(this);
    list->setObjectName(QStringLiteral("checkList"));
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumWidth(300);
    list->setColumnWidth(0, 296);

    auto* reload = new QPushButton(tr("Reload"), this);
    reload->setObjectName(QStringLiteral("reload"));
    reload->setAutoDefault(false);
    auto* reset = new QPushButton(tr("Alarm Reset"), this);
    reset->setObjectName(QStringLiteral("alarmReset"));
    reset->setAutoDefault(false);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reload);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(buttons);

    connect(reload, &QPushButton::clicked, this, &CZanSystemCheckDialog::LoadCheck);
    connect(reset, &QPushButton::clicked, this, &CZanSystemCheckDialog::OnAlarmReset);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    LoadCheck();
}

void CZanSystemCheckDialog::LoadCheck() {
    // The dialog deletes itself on close, so self turns null if it is destroyed during the
    // command; every later use of the widgets is checked against it.
    QPointer<CZanSystemCheckDialog> self(this);
    setEnabled(false);
    // The rows are cleared before the read, so a failed read leaves the list empty, with the
    // failure shown over the controller window.
    m_model->removeRows(0, m_model->rowCount());
    const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kReadCheck));
    if (result != rc::kOk) {
        common::ShowResultMessage(m_window, result, QStringLiteral("@READ SCK"));
    } else if (self) {
        core::CScks checks;
        m_document->DataManager()->GetScks(checks);
        for (const auto& [key, check] : checks) {
            // Entries with empty text are skipped; if none remains, a single OK row is shown
            // instead of an empty list.
            if (!check.text.isEmpty())
                m_model->appendRow(new QStandardItem(FormatCheckLine(check.text)));
        }
        if (m_model->rowCount() == 0)
            m_model->appendRow(new QStandardItem(tr("System Check OK !!")));
    }
    // The dialog stays disabled for the whole read and is enabled again after both success and
    // failure.
    if (self)
        setEnabled(true);
}

void CZanSystemCheckDialog::OnAlarmReset() {
    QPointer<CZanSystemCheckDialog> self(this);
    // The confirmation box is modal, so the dialog can be closed while it is open; a No answer or
    // a destroyed dialog sends nothing.
    if (common::Ui().ShowMessage(this, tr("Reset Alarm?"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Question, QMessageBox::NoButton,
                                 common::AppCaption()) != QMessageBox::Yes ||
        !self)
        return;
    const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kAlarmReset));
    if (result != rc::kOk)
        common::ShowResultMessage(m_window, result);
    else if (self)
        LoadCheck();
}

}  // namespace gui::zan::dlg
