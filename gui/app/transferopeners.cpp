/*
 * Wires the producer tree's transfer hooks and opens the controller backup and restore dialog,
 * each dialog getting a TransferProject built from the tree. The project's lookups reach the tree
 * through a QPointer, so they answer null once the tree is destroyed. Every hook and opener runs
 * its dialog modally.
 */
#include "gui/app/transferopeners.h"

#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/transfer/datatransfervariants.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/tree/producertreectrl.h"

#include <QPointer>

namespace gui::app {
namespace {

using namespace common::dlg::transfer;

constexpr int kReloadDir = 32961;  // the controller window's "Reload DIR"

// Each call builds a fresh project whose callbacks capture only the guarded pointer, never the
// reference, so a project outliving the tree returns null instead of reaching a freed widget.
TransferProject ProjectOf(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow) {
    const QPointer<common::tree::CProducerTreeCtrl> guarded(&tree);
    TransferProject project;
    project.projectWindow = projectWindow;
    project.targetFrame = [guarded](const core::IFTargetDoc* document) -> QWidget* {
        return guarded ? guarded->Model().GetTargetFrame(document) : nullptr;
    };
    project.findByFilePath = [guarded](const QString& path) -> std::shared_ptr<core::IFTargetDoc> {
        return guarded ? guarded->Operations().Project().FindTargetByFilePath(path) : nullptr;
    };
    // A restored controller's window reads its program list again.
    project.reloadTargetTree = [](QWidget* frame) { common::PostCommand(frame, kReloadDir); };
    return project;
}

}  // namespace

void InstallTransferOpeners(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow) {
    auto& hooks = tree.Operations().GetHooks();
    const QPointer<common::tree::CProducerTreeCtrl> guarded(&tree);
    const QPointer<QObject> window(projectWindow);
    // The project window is also held through a QPointer, so a dialog built after that window
    // closed gets a null projectWindow.
    hooks.dataTransfer =
        [guarded, window](const std::vector<std::shared_ptr<core::IFTargetDoc>>& controllers) {
            if (!guarded)
                return;
            CDataTransferMenuDlg dialog(nullptr, ProjectOf(*guarded, window));
            for (const auto& controller : controllers)
                dialog.AddController(controller);
            dialog.DoModal();
        };
    // The destination document comes back only when the copy dialog was accepted; a cancelled
    // dialog or a destroyed tree gives null.
    hooks.copyDataFile = [guarded, window](const std::shared_ptr<core::IFTargetDoc>& source)
        -> std::shared_ptr<core::IFTargetDoc> {
        if (!guarded)
            return nullptr;
        CDataTransferTargetCopyDlg dialog(nullptr, ProjectOf(*guarded, window), source);
        if (dialog.DoModal() != QDialog::Accepted)
            return nullptr;
        return dialog.DestinationFileDoc();
    };
    hooks.dragTransfer = [guarded, window](const std::shared_ptr<core::IFTargetDoc>& source,
                                           const std::shared_ptr<core::IFTargetDoc>& destination) {
        if (!guarded)
            return;
        CDataTransferDragAndDrapDlg dialog(nullptr, ProjectOf(*guarded, window), source,
                                           destination);
        dialog.DoModal();
    };
}

void OpenTargetTransfer(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow,
                        const std::shared_ptr<core::IFTargetDoc>& document, bool backup) {
    // One dialog serves both directions: a backup passes the document as source with a null
    // destination, and a restore does the reverse.
    CDataTransferTargetDlg dialog(nullptr, ProjectOf(tree, projectWindow),
                                  backup ? document : nullptr, backup ? nullptr : document);
    dialog.DoModal();
}

}  // namespace gui::app
