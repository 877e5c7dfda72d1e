#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/zan/frame/zantargetframe.h"

namespace gui::zan::dlg {

void OperationWindow::CopyPoints(core::CPnts& points) const {
    if (copyPoints) {
        copyPoints(points);
        return;
    }
    if (document)
        document->DataManager()->GetPnts(points);
}

bool OperationWindow::ParameterValue(const QString& name, int category,
                                     core::zan::CPrmsItem& item) const {
    return parameterValue && parameterValue(name, category, item);
}

OperationWindow OperationWindow::FromFrame(frame::CZanTargetFrame& frame) {
    QPointer<frame::CZanTargetFrame> window(&frame);
    OperationWindow context;
    context.document = frame.GetTargetDoc();
    context.window = &frame;
    context.selectedRobot = [window] {
        const int robot = window ? window->SelectedRobot() : 1;
        return robot >= 1 && robot <= frame::CZanTargetFrame::kRobotCount ? robot : 1;
    };
    context.autoSpeedText = [window] { return window ? window->GetAutoSpeedText() : QString(); };
    context.coordinateDataText = [window] {
        return window ? window->GetCoordinateDataText() : QString();
    };
    context.hasGripper = [window](int gripper) { return window && window->HasGripper(gripper); };
    context.frame = &frame;
    context.copyPoints = [window](core::CPnts& points) {
        if (window)
            window->CopyStoredData(points);
    };
    context.parameterValue = [window](const QString& name, int category,
                                      core::zan::CPrmsItem& item) {
        return window && window->GetParameterValue(name, category, item, false);
    };
    return context;
}

}  // namespace gui::zan::dlg
