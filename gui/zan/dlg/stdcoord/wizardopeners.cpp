/*
 * Gives each guided-procedure wizard a factory that the window's dialog registry calls. A factory
 * builds the window's context, returns nothing when the window has none, and otherwise makes the
 * sheet with the owner as its parent.
 */
#include "gui/zan/dlg/stdcoord/wizardopeners.h"

#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/handwizard/zanhandwizard.h"
#include "gui/zan/dlg/shiftwizard/zanshiftwizard.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/dlg/zanpalletwizard.h"

namespace gui::zan::dlg {

namespace {

using Factories = common::frame::TargetDialogFactories;

// A factory of wizard `Sheet`, made with the window's context (and, where
// the wizard keeps it, the robot selected now).
template <class Sheet>
Factories::Modeless WizardFactory() {
    return [](common::frame::IFDataHost& window, QWidget* owner) -> QWidget* {
        std::optional<WizardContext> context = WizardContext::FromWindow(window);
        if (!context)
            return nullptr;
        QWidget* sheet = nullptr;
        // Wizards whose constructor takes (context, robot, parent), such as the
        // standard-coordinate wizard, get the robot selected now; the others, such as the shift
        // wizard, take (context, parent).
        if constexpr (std::is_constructible_v<Sheet, WizardContext, int, QWidget*>) {
            // The robot is read before the context is moved into the sheet, while its selector is
            // still reachable.
            const int robot = context->SelectedRobot();
            sheet = new Sheet(std::move(*context), robot, owner);
        } else {
            sheet = new Sheet(std::move(*context), owner);
        }
        // The registry only gets the pointer, so closing the wizard is what frees it.
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        return sheet;
    };
}

}  // namespace

void RegisterWizardFactories() {
    Factories& factories = common::frame::DialogFactories();
    factories.stdCoordWizard = WizardFactory<CZanStdCoordWizDlg>();
    factories.calibrationWizard = WizardFactory<CZanCalibrationWizDlg>();
    factories.handWizard = WizardFactory<CZanHandWizard>();
    factories.palletWizard = WizardFactory<CZanPalletWizard>();
    factories.shiftWizard = WizardFactory<CZanShiftWizard>();
}

}  // namespace gui::zan::dlg
