/*
 * Fills the controller window's dialog factory table with openers for the point trace dialog and
 * three gripper dialogs. Each modeless opener builds an operation context from the window, creates
 * the dialog under the given owner, deletes it when it reports failure, and centres it over the
 * window. Only the point trace opener falls back to an inert dialog when the window yields no
 * context. The gripper generation dialog runs modally instead and returns its Exec result, or 0
 * without a context.
 */
#include "gui/zan/dlg/pointtrace/pointtraceopeners.h"

#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/guardeddialog.h"
#include "gui/zan/dlg/gripper/zangrippergendlg.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"

namespace gui::zan::dlg {

namespace {

using Factories = common::frame::TargetDialogFactories;

using common::frame::IFDataHost;

// Makes the widget a top-level window and sizes it to its contents first, so rect() is final, then
// moves its centre onto the window's centre; e.g. window centre (500,400) and a 200x100 dialog
// with rect centre (99,49) give a top-left of (401,351).
void Centre(QWidget& dialog, IFDataHost& window) {
    dialog.setWindowFlag(Qt::Window);
    dialog.adjustSize();
    dialog.move(common::frame::WindowOf(&window)->geometry().center() - dialog.rect().center());
}

// A modeless dialog over a newer-generation window; null when its opening
// failed (it is deleted then).
template <class Dialog>
Factories::Modeless ModelessFactory() {
    // A window that yields no operation context gets no dialog.
    return [](IFDataHost& window, QWidget* owner) -> QWidget* {
        std::optional<OperationWindow> context = OperationWindow::FromWindow(window);
        if (!context)
            return nullptr;
        // The QPointer reads null if the dialog was destroyed before this check, and then nothing
        // is returned.
        QPointer<Dialog> dialog = new Dialog(std::move(*context), owner);
        if (!dialog)
            return nullptr;
        // The Failed check is compiled only for dialog types that declare Failed(); dialogs of any
        // other type are always kept.
        if constexpr (requires { dialog->Failed(); }) {
            if (dialog->Failed()) {
                delete dialog.data();
                return nullptr;
            }
        }
        Centre(*dialog, window);
        return dialog.data();
    };
}

}  // namespace

void RegisterPointTraceFactories() {
    Factories& factories = common::frame::DialogFactories();
    // Dialogs made here are returned to the window, which decides what to keep.
    factories.pointTrace = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        if (OperationWindow::FromWindow(window))
            return ModelessFactory<CPointTraceDlg>()(window, owner);
        // Over a window of the older generation the dialog opens inert and
        // empty: it reads and sends nothing.
        auto* dialog = new CPointTraceDlg(OperationWindow{}, owner);
        Centre(*dialog, window);
        return dialog;
    };
    factories.gripperOrigin = ModelessFactory<CZanGripperOriginDlg>();
    factories.gripperTrace = ModelessFactory<CZanGripperTraceDlg>();
    // Modal, unlike the others: parented to the window itself, its Exec result is returned, and 0
    // is returned when no context can be built.
    factories.gripperGeneration = [](IFDataHost& window) {
        std::optional<OperationWindow> context = OperationWindow::FromWindow(window);
        if (!context)
            return 0;
        common::GuardedDialog<CZanGripperGenDlg> dialog(std::move(*context),
                                                        common::frame::WindowOf(&window));
        return dialog.Exec();
    };
}

}  // namespace gui::zan::dlg
