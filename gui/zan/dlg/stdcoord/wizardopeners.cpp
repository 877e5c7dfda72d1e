#include "gui/zan/dlg/stdcoord/wizardopeners.h"

#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/handwizard/zanhandwizard.h"
#include "gui/zan/dlg/shiftwizard/zanshiftwizard.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/dlg/zanpalletwizard.h"
#include "gui/zan/frame/zantargetframe.h"

namespace gui::zan::dlg {

namespace {

using Factories = common::frame::TargetDialogFactories;

// A factory of wizard `Sheet`, made with the window's context (and, where
// the wizard keeps it, the robot selected now).
template <class Sheet>
Factories::Modeless WizardFactory() {
    return [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        auto* window = dynamic_cast<frame::CZanTargetFrame*>(&frame);
        if (!window)
            return nullptr;
        QWidget* sheet = nullptr;
        if constexpr (std::is_constructible_v<Sheet, WizardContext, int, QWidget*>)
            sheet = new Sheet(WizardContext::FromFrame(*window), frame.SelectedRobot(), owner);
        else
            sheet = new Sheet(WizardContext::FromFrame(*window), owner);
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
