/*
 * Shows the linked controllers the target reports and lets the user build or reset the controller
 * configuration. The constructor only lays out the list and buttons and reads nothing, so a caller
 * has to call LoadLinkedControllers before showing the dialog to fill the list. Build and Reset
 * both go through RunConfig, which asks for confirmation and sends one configuration command to
 * the document; Reset adds only the "clear" argument. Every result goes back to the user as a
 * message box.
 */
#include "gui/zan/dlg/generation/zangenconfigdialog.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gui::zan::dlg::generation {
namespace {

constexpr std::uint32_t kReadLinked = 0x401E;  // "@!READ CNT"
constexpr std::uint32_t kConfig = 0x101E;      // "$config", "$config 0" with "clear"
constexpr int kColumnWidth = 160;

}  // namespace

CZanGenConfigDialog::CZanGenConfigDialog(QWidget* parent,
                                         std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("buildConfigDialog"));
    setWindowTitle(tr("Build Controller Configuration"));
    m_ui.list = new QTreeWidget(this);
    m_ui.list->setRootIsDecorated(false);
    m_ui.list->setHeaderLabels({tr("Linked Controller")});
    m_ui.list->setColumnWidth(0, kColumnWidth);
    m_ui.build = new QPushButton(tr("Build Config"), this);
    m_ui.reset = new QPushButton(tr("Reset Config"), this);
    m_ui.close = new QPushButton(tr("Close"), this);
    // As the default button, Close is what Enter triggers, so pressing Enter never starts a build
    // or reset.
    m_ui.close->setDefault(true);
    connect(m_ui.build, &QPushButton::clicked, this, [this] { RunConfig(false); });
    connect(m_ui.reset, &QPushButton::clicked, this, [this] { RunConfig(true); });
    connect(m_ui.close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ui.build);
    buttons->addWidget(m_ui.reset);
    buttons->addStretch(1);
    buttons->addWidget(m_ui.close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_ui.list, 1);
    layout->addLayout(buttons);
    resize(380, 260);
}

void CZanGenConfigDialog::LoadLinkedControllers() {
    const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kReadLinked));
    if (result != rc::kOk) {
        // On a failed read the method returns before the list is cleared, so rows from an earlier
        // successful read stay visible.
        common::ShowResultMessage(this, result, QStringLiteral("@READ CNT"));
        return;
    }
    m_ui.list->clear();
    core::CCnts linked;
    // The rows come from the data manager after the read command, one row per entry's text, so the
    // list shows what that command left there.
    m_document->DataManager()->GetCnts(linked);
    for (const auto& [number, line] : linked)
        m_ui.list->addTopLevelItem(new QTreeWidgetItem(QStringList{line.text}));
}

void CZanGenConfigDialog::RunConfig(bool reset) {
    const QString question =
        reset ? tr("Executing the \"Reset\" will clear the configuration of the driver, robot "
                   "and axis.\nDo you want to execute the \"Reset\"?")
              : tr("Do you want to execute the \"Build Config\"?");
    // Any answer other than Yes, including closing the box, returns before a command is built or
    // sent.
    if (common::Message(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) !=
        QMessageBox::Yes)
        return;
    auto command = core::CreateCommand(kConfig);
    if (reset)
        command->arguments[QStringLiteral("clear")] = QStringLiteral("ON");
    const rc::Result result = m_document->ExecuteCommand(command);
    if (result != rc::kOk) {
        // Unlike the read failure, this message carries no caption.
        common::ShowResultMessage(this, result);
        return;
    }
    common::Message(
        this, reset ? tr("Reset completed successfully.") : tr("Build completed successfully."),
        QMessageBox::Ok, QMessageBox::NoIcon);
}

}  // namespace gui::zan::dlg::generation
