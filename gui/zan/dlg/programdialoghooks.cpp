/*
 * Installs the program dialogs behind the hooks that other parts call: the pane's load-program and
 * change-priority callbacks, the program attribute chooser and the tree's save-program factory.
 * Each callback runs its dialog modally through `GuardedDialog`. Accepting hands back the dialog's
 * result. Cancelling yields false, an empty string or `std::nullopt`.
 */
#include "gui/zan/dlg/programdialoghooks.h"

#include "gui/common/dlg/programdialogs.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/zan/dlg/maintenance/zanpgmdirdlg.h"
#include "gui/zan/pane/panehooks.h"

namespace gui::zan::dlg {

void RegisterProgramDialogs() {
    auto& dialogs = pane::Dialogs();
    dialogs.loadProgram = [](QWidget* pane, int& programNumber) {
        common::GuardedDialog<common::dlg::CLoadPgmDlg> dialog(pane);
        if (dialog.Exec() != QDialog::Accepted)
            return false;
        programNumber = dialog->ProgramNumber();
        return true;
    };
    dialogs.changePriority = [](QWidget* pane, int& priority) {
        // The current priority seeds the dialog and is overwritten only when the user accepts, so
        // a cancel leaves the caller's value unchanged.
        common::GuardedDialog<common::dlg::CChgpriDlg> dialog(pane, priority);
        if (dialog.Exec() != QDialog::Accepted)
            return false;
        priority = dialog->Priority();
        return true;
    };
    PgmAttributeChooserHook() = [](QWidget* owner, const QString& current) {
        common::GuardedDialog<common::dlg::CSelectPgmAttribDlg> dialog(owner, current);
        // A cancelled choice returns an empty string rather than `current`.
        return dialog.Exec() == QDialog::Accepted ? dialog->Attribute() : QString();
    };
    common::tree::SaveProgramDialogFactory() =
        [](QWidget* parent) -> std::optional<common::tree::SavedProgram> {
        common::GuardedDialog<common::dlg::CSavePgmDlg> dialog(parent);
        if (dialog.Exec() != QDialog::Accepted)
            return std::nullopt;
        return common::tree::SavedProgram{dialog->Name(), dialog->Number()};
    };
}

}  // namespace gui::zan::dlg
