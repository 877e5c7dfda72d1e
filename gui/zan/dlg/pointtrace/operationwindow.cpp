/*
 * Supplies the fallbacks behind the OperationWindow callbacks and builds one from a controller
 * window's ports. CopyPoints prefers its callback and otherwise reads the document's data manager,
 * and ParameterValue answers false when no callback is set. FromWindow copies the selector and
 * service port handles into lambdas, so each callback tests its own port for null when it is
 * called, not when it is built.
 */
#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/zan/frame/zanwindowports.h"

namespace gui::zan::dlg {

void OperationWindow::CopyPoints(core::CPnts& points) const {
    // A set callback wins even if it fills nothing. Only without one are the document's stored
    // points read.
    if (copyPoints) {
        copyPoints(points);
        return;
    }
    if (document)
        document->DataManager()->GetPnts(points);
}

bool OperationWindow::ParameterValue(const QString& name, int category,
                                     core::zan::CPrmsItem& item) const {
    // Without a callback the parameter counts as unknown.
    return parameterValue && parameterValue(name, category, item);
}

std::optional<OperationWindow> OperationWindow::FromWindow(common::frame::IFDataHost& window) {
    const std::optional<frame::ZanWindowPorts> ports = frame::ZanWindowPorts::Of(window);
    // A window without the ports yields no context at all, not one with empty callbacks.
    if (!ports)
        return std::nullopt;
    const auto selectors = ports->selectors;
    const auto services = ports->services;
    OperationWindow context;
    context.document = window.GetTargetDoc();
    context.window = common::frame::WindowOf(&window);
    context.selectedRobot = [selectors] {
        // A missing selector, or a robot outside 1..kRobotCount, falls back to robot 1. For
        // example, 0 or kRobotCount+1 both give 1.
        const int robot = selectors ? selectors->SelectedRobot() : 1;
        return robot >= 1 && robot <= frame::kRobotCount ? robot : 1;
    };
    context.autoSpeedText = [selectors] {
        return selectors ? selectors->GetAutoSpeedText() : QString();
    };
    context.coordinateDataText = [selectors] {
        return selectors ? selectors->GetCoordinateDataText() : QString();
    };
    context.hasGripper = [selectors](int gripper) {
        return selectors && selectors->HasGripper(gripper);
    };
    // frame is set only when the window is a QMainWindow; otherwise it stays null.
    context.frame = qobject_cast<QMainWindow*>(context.window.data());
    context.copyPoints = [services](core::CPnts& points) {
        if (services)
            services->CopyStoredData(points);
    };
    context.parameterValue = [services](const QString& name, int category,
                                        core::zan::CPrmsItem& item) {
        // The trailing false is passed as-is to the services' parameter lookup.
        return services && services->GetParameterValue(name, category, item, false);
    };
    return context;
}

}  // namespace gui::zan::dlg
