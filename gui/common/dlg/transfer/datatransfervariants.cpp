/*
 * Sets up the three fixed-side transfer dialogs after the base dialog's OnInitDialog has prepared
 * the widgets. The backup/restore dialog and the copy dialog pin one side to the document given at
 * construction and disable that side's choices, leaving the other side open as a data file. The
 * drag-and-drop dialog only shows its two given sides and disables every choice. Each OnInitDialog
 * calls its base first, then overwrites the kinds, combo entries and enabled states, and then
 * rebuilds the tree or refreshes the open side.
 */
#include "gui/common/dlg/transfer/datatransfervariants.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::common::dlg::transfer {
namespace {

// The file path held in the document's connection info, or an empty string when it has no
// connection info.
QString FilePathOf(const core::IFTargetDoc& document) {
    const auto settings = document.ConnectionInfo();
    return settings ? settings->Get(core::conninfo::kFilePath) : QString();
}

// Any connection kind other than a file counts as a controller.
bool IsController(const core::IFTargetDoc& document) {
    return document.ConnectionKind() != core::kConnectionFile;
}

}  // namespace

// Either document may be empty; OnInitDialog treats each side on its own.
CDataTransferTargetDlg::CDataTransferTargetDlg(QWidget* parent, TransferProject project,
                                               std::shared_ptr<core::IFTargetDoc> source,
                                               std::shared_ptr<core::IFTargetDoc> destination)
    : CDataTransferMenuDlg(parent, std::move(project)),
      m_fixedSource(std::move(source)),
      m_fixedDestination(std::move(destination)) {}

void CDataTransferTargetDlg::OnInitDialog() {
    CDataTransferMenuDlg::OnInitDialog();
    const auto& ui = Widgets();
    // Backup: the combo is cleared and refilled with only the fixed controller, and the file
    // radio, combo, path and Browse button are disabled, so the user cannot change the side. The
    // controller radio stays enabled so that the chosen kind shows.
    if (m_fixedSource) {
        AssignSource(m_fixedSource);
        ui.sourceCombo->clear();
        ui.sourcePath->clear();
        ui.sourceController->setEnabled(true);
        for (QWidget* widget : std::initializer_list<QWidget*>{ui.sourceFile, ui.sourceCombo,
                                                               ui.sourcePath, ui.sourceBrowse})
            widget->setEnabled(false);
        m_sourceKind = kController;
        AddControllerToCombo(*ui.sourceCombo, *m_fixedSource);
        ui.sourceCombo->setCurrentIndex(0);
        setWindowTitle(tr("Controller Backup"));
        ShowKinds();
        RebuildTree();
    } else {
        // No fixed source: the side starts as a data file with an empty path, and the combo is
        // disabled while the file kind is chosen.
        for (QWidget* widget : std::initializer_list<QWidget*>{ui.sourceController, ui.sourceFile,
                                                               ui.sourcePath, ui.sourceBrowse})
            widget->setEnabled(true);
        ui.sourceCombo->setEnabled(false);
        m_sourceKind = kFile;
        ui.sourcePath->clear();
        ShowKinds();
        UpdateSource();
    }
    // Restore: the destination is locked to the fixed controller in the same way. "Skip undefined"
    // is offered, as in every variant here, only when the destination is a controller.
    if (m_fixedDestination) {
        AssignDestination(m_fixedDestination);
        ui.destinationCombo->clear();
        ui.destinationPath->clear();
        ui.destinationController->setEnabled(true);
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 ui.destinationFile, ui.destinationCombo, ui.destinationPath, ui.destinationBrowse})
            widget->setEnabled(false);
        ui.skipUndefined->setEnabled(true);
        m_destinationKind = kController;
        AddControllerToCombo(*ui.destinationCombo, *m_fixedDestination);
        ui.destinationCombo->setCurrentIndex(0);
        setWindowTitle(tr("Controller Restore"));
    } else {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui.destinationController, ui.destinationFile,
                                             ui.destinationPath, ui.destinationBrowse})
            widget->setEnabled(true);
        ui.destinationCombo->setEnabled(false);
        ui.skipUndefined->setEnabled(false);
        m_destinationKind = kFile;
        ui.destinationPath->clear();
    }
    // Shown again because the destination kind has just been set.
    ShowKinds();
    // The fixed controller is the side whatever its combo shows.
    if (!m_fixedDestination)
        UpdateDestination();
}

CDataTransferTargetCopyDlg::CDataTransferTargetCopyDlg(QWidget* parent, TransferProject project,
                                                       std::shared_ptr<core::IFTargetDoc> source)
    : CDataTransferMenuDlg(parent, std::move(project)), m_fixedSource(std::move(source)) {}

void CDataTransferTargetCopyDlg::OnInitDialog() {
    CDataTransferMenuDlg::OnInitDialog();
    const auto& ui = Widgets();
    // With no source given, the source side keeps whatever the base dialog's initialization set
    // up.
    if (m_fixedSource) {
        AssignSource(m_fixedSource);
        ui.sourceCombo->clear();
        ui.sourceFile->setEnabled(true);
        for (QWidget* widget : std::initializer_list<QWidget*>{ui.sourceController, ui.sourceCombo,
                                                               ui.sourcePath, ui.sourceBrowse})
            widget->setEnabled(false);
        m_sourceKind = kFile;
        // The path is shown and the given document is set as the source file document directly, so
        // the copy reads that document rather than one made again from the path.
        ui.sourcePath->setText(FilePathOf(*m_fixedSource));
        SetSourceFileDoc(m_fixedSource);
        ShowKinds();
        RebuildTree();
    }
    // The copy's destination is always a data file typed or browsed by the user, never a
    // controller.
    ui.destinationController->setEnabled(false);
    ui.destinationCombo->setEnabled(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.destinationFile, ui.destinationPath,
                                                           ui.destinationBrowse})
        widget->setEnabled(true);
    ui.skipUndefined->setEnabled(false);
    m_destinationKind = kFile;
    ui.destinationPath->clear();
    ShowKinds();
    UpdateDestination();
}

CDataTransferDragAndDrapDlg::CDataTransferDragAndDrapDlg(
    QWidget* parent, TransferProject project, const std::shared_ptr<core::IFTargetDoc>& source,
    const std::shared_ptr<core::IFTargetDoc>& destination)
    : CDataTransferDlg(parent, std::move(project)) {
    SetSource(source);
    SetDestination(destination);
}

void CDataTransferDragAndDrapDlg::OnInitDialog() {
    CDataTransferDlg::OnInitDialog();
    const auto& ui = Widgets();
    const auto showSide = [](const std::shared_ptr<core::IFTargetDoc>& document,
                             QRadioButton* controller, QRadioButton* file, QComboBox* combo,
                             QLineEdit* path, QPushButton* browse) {
        // Everything starts disabled; an empty side stays that way with no radio checked.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{controller, file, combo, path, browse})
            widget->setEnabled(false);
        if (!document)
            return;
        if (IsController(*document)) {
            controller->setEnabled(true);
            controller->setChecked(true);
            const auto settings = document->ConnectionInfo();
            // The combo gets only the controller's name, which is empty when there is no
            // connection info, and stays disabled; only the controller radio is enabled.
            combo->addItem(settings ? settings->Get(core::conninfo::kName) : QString());
            combo->setCurrentIndex(0);
        } else {
            file->setEnabled(true);
            file->setChecked(true);
            path->setEnabled(true);
            path->setText(FilePathOf(*document));
        }
    };
    showSide(Source(), ui.sourceController, ui.sourceFile, ui.sourceCombo, ui.sourcePath,
             ui.sourceBrowse);
    showSide(Destination(), ui.destinationController, ui.destinationFile, ui.destinationCombo,
             ui.destinationPath, ui.destinationBrowse);
    ui.skipUndefined->setEnabled(Destination() && IsController(*Destination()));
    RebuildTree();
}

}  // namespace gui::common::dlg::transfer
