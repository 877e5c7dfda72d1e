#include "gui/app/controllerdialogs.h"

#include "core/iftargetdoc.h"
#include "gui/app/transferopeners.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/zan/dlg/generation/zangenerationdialog.h"
#include "gui/zan/dlg/zancontrollercommsettingdlg.h"
#include "gui/zan/dlg/zanulm5commsettingdlg.h"

#include <QPointer>

namespace gui::app {

void RegisterControllerDialogs(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow) {
    auto& dialogs = common::frame::DialogFactories();
    dialogs.communicationSetting = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<zan::dlg::CZanControllerCommSettingDlg> dialog(&frame,
                                                                             frame.GetTargetDoc());
        return dialog->Run();
    };
    dialogs.visionCommSetting = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<zan::dlg::CZanULM5CommSettingDlg> dialog(&frame,
                                                                       frame.GetTargetDoc());
        return dialog->Run();
    };
    dialogs.robotGeneration = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<zan::dlg::generation::CZanGenerationDialog> dialog(
            &frame, frame.GetTargetDoc());
        return dialog.Exec();
    };
    const QPointer<common::tree::CProducerTreeCtrl> guarded(&tree);
    const QPointer<QObject> window(projectWindow);
    dialogs.targetTransfer = [guarded, window](common::frame::CTargetFrame& frame, bool backup) {
        if (guarded)
            OpenTargetTransfer(*guarded, window, frame.GetTargetDoc(), backup);
    };
}

}  // namespace gui::app
