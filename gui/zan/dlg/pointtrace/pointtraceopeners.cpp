#include "gui/zan/dlg/pointtrace/pointtraceopeners.h"

#include "gui/common/frame/dialogfactories.h"
#include "gui/common/guardeddialog.h"
#include "gui/zan/dlg/gripper/zangrippergendlg.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"
#include "gui/zan/frame/zantargetframe.h"

namespace gui::zan::dlg {

namespace {

using Factories = common::frame::TargetDialogFactories;

frame::CZanTargetFrame* ZanFrame(common::frame::CTargetFrame& frame) {
    return dynamic_cast<frame::CZanTargetFrame*>(&frame);
}

void Centre(QWidget& dialog, const QWidget& frame) {
    dialog.setWindowFlag(Qt::Window);
    dialog.adjustSize();
    dialog.move(frame.geometry().center() - dialog.rect().center());
}

// A modeless dialog over a newer-generation window; null when its opening
// failed (it is deleted then).
template <class Dialog>
Factories::Modeless ModelessFactory() {
    return [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        frame::CZanTargetFrame* window = ZanFrame(frame);
        if (!window)
            return nullptr;
        QPointer<Dialog> dialog = new Dialog(OperationWindow::FromFrame(*window), owner);
        if (!dialog)
            return nullptr;
        if constexpr (requires { dialog->Failed(); }) {
            if (dialog->Failed()) {
                delete dialog.data();
                return nullptr;
            }
        }
        Centre(*dialog, frame);
        return dialog.data();
    };
}

}  // namespace

void RegisterPointTraceFactories() {
    Factories& factories = common::frame::DialogFactories();
    factories.pointTrace = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        if (ZanFrame(frame))
            return ModelessFactory<CPointTraceDlg>()(frame, owner);
        // Over a window of the older generation the dialog opens inert and
        // empty: it reads and sends nothing.
        auto* dialog = new CPointTraceDlg(OperationWindow{}, owner);
        Centre(*dialog, frame);
        return dialog;
    };
    factories.gripperOrigin = ModelessFactory<CZanGripperOriginDlg>();
    factories.gripperTrace = ModelessFactory<CZanGripperTraceDlg>();
    factories.gripperGeneration = [](common::frame::CTargetFrame& frame) {
        frame::CZanTargetFrame* window = ZanFrame(frame);
        if (!window)
            return 0;
        common::GuardedDialog<CZanGripperGenDlg> dialog(OperationWindow::FromFrame(*window),
                                                        &frame);
        return dialog.Exec();
    };
}

}  // namespace gui::zan::dlg
