/*
 * The generation menu opens three sub-dialogs, each modal from its own button and each sharing
 * this dialog's document. Each dialog is built fresh for every click, so nothing carries over
 * between openings. The dialogs differ in how they load: the configuration and driver dialogs are
 * filled by an explicit call before Exec, while the robot dialog loads itself when it is first
 * shown.
 */
#include "gui/zan/dlg/generation/zangenerationdialog.h"

#include "gui/common/guardeddialog.h"
#include "gui/zan/dlg/generation/zangenassigndriverdialog.h"
#include "gui/zan/dlg/generation/zangenconfigdialog.h"
#include "gui/zan/dlg/generation/zangenrobotdialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg::generation {

CZanGenerationDialog::CZanGenerationDialog(QWidget* parent,
                                           std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("generationDialog"));
    setWindowTitle(tr("Generation"));
    m_ui.buildConfig = new QPushButton(tr("Build Controller Configuration"), this);
    m_ui.assignDriver = new QPushButton(tr("Assign Driver"), this);
    m_ui.generateRobot = new QPushButton(tr("Generation Robot, Axis"), this);
    m_ui.close = new QPushButton(tr("Close"), this);
    connect(m_ui.buildConfig, &QPushButton::clicked, this, [this] {
        common::GuardedDialog<CZanGenConfigDialog> dialog(this, m_document);
        // The configuration dialog reads nothing in its constructor, so without this call its list
        // would stay empty.
        dialog->LoadLinkedControllers();
        dialog.Exec();
    });
    connect(m_ui.assignDriver, &QPushButton::clicked, this, [this] {
        common::GuardedDialog<CZanGenAssignDriverDialog> dialog(this, m_document);
        dialog->Reload();
        dialog.Exec();
    });
    connect(m_ui.generateRobot, &QPushButton::clicked, this, [this] {
        common::GuardedDialog<CZanGenRobotDialog> dialog(this, m_document);
        // No load call is needed here, because the robot dialog queues its own read from the
        // controller on first show.
        dialog.Exec();
    });
    connect(m_ui.close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    for (QPushButton* button : {m_ui.buildConfig, m_ui.assignDriver, m_ui.generateRobot})
        layout->addWidget(button);
    layout->addSpacing(8);
    layout->addWidget(m_ui.close);
}

}  // namespace gui::zan::dlg::generation
