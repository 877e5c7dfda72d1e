/*
 * Fills the shared dialog factory table with lambdas. Each lambda opens a controller dialog over
 * the calling window's target document, parented to that window, and returns the dialog's result.
 * The transfer entry captures the tree and the project window through QPointer and forwards the
 * backup flag to OpenTargetTransfer.
 */
#include "gui/app/controllerdialogs.h"

#include "core/iftargetdoc.h"
#include "gui/app/transferopeners.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/zan/dlg/generation/zangenerationdialog.h"
#include "gui/zan/dlg/zancontrollercommsettingdlg.h"
#include "gui/zan/dlg/zanulm5commsettingdlg.h"

#include <QPointer>

namespace gui::app {

void RegisterControllerDialogs(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow) {
    // The table entries are assigned, so a later call replaces the lambdas set by an earlier one.
    auto& dialogs = common::frame::DialogFactories();
    dialogs.communicationSetting = [](common::frame::IFDataHost& window) {
        common::GuardedDialog<zan::dlg::CZanControllerCommSettingDlg> dialog(
            common::frame::WindowOf(&window), window.GetTargetDoc());
        return dialog->Run();
    };
    dialogs.visionCommSetting = [](common::frame::IFDataHost& window) {
        common::GuardedDialog<zan::dlg::CZanULM5CommSettingDlg> dialog(
            common::frame::WindowOf(&window), window.GetTargetDoc());
        return dialog->Run();
    };
    dialogs.robotGeneration = [](common::frame::IFDataHost& window) {
        common::GuardedDialog<zan::dlg::generation::CZanGenerationDialog> dialog(
            common::frame::WindowOf(&window), window.GetTargetDoc());
        return dialog.Exec();
    };
    // The lambdas stay in the shared table after this function returns. QPointer becomes null when
    // the tree is deleted, so the transfer entry checks it and does nothing once the tree is gone.
    const QPointer<common::tree::CProducerTreeCtrl> guarded(&tree);
    const QPointer<QObject> project(projectWindow);
    dialogs.targetTransfer = [guarded, project](common::frame::IFDataHost& window, bool backup) {
        if (guarded)
            OpenTargetTransfer(*guarded, project, window.GetTargetDoc(), backup);
    };
}

}  // namespace gui::app
