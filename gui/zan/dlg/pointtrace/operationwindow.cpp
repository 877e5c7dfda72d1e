#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zantargetframe.h"

#include <optional>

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

namespace {

// What every controller window gives: its document, itself, and the robot
// of its Robot selector (robot 1 for any other number).
OperationWindow WindowOf(common::frame::CTargetFrame& frame) {
    QPointer<common::frame::CTargetFrame> window(&frame);
    OperationWindow context;
    context.document = frame.GetTargetDoc();
    context.window = &frame;
    context.frame = &frame;
    context.selectedRobot = [window] {
        const int robot = window ? window->SelectedRobot() : 1;
        return robot >= 1 && robot <= frame::CZanTargetFrame::kRobotCount ? robot : 1;
    };
    return context;
}

}  // namespace

OperationWindow OperationWindow::FromFrame(frame::CZanTargetFrame& frame) {
    QPointer<frame::CZanTargetFrame> window(&frame);
    OperationWindow context = WindowOf(frame);
    context.autoSpeedText = [window] { return window ? window->GetAutoSpeedText() : QString(); };
    context.coordinateDataText = [window] {
        return window ? window->GetCoordinateDataText() : QString();
    };
    context.hasGripper = [window](int gripper) { return window && window->HasGripper(gripper); };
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

OperationWindow OperationWindow::FromOlderFrame(common::frame::CTargetFrame& frame) {
    QPointer<common::frame::CTargetFrame> window(&frame);
    OperationWindow context = WindowOf(frame);
    // The window keeps no coordinate data: it is read when first asked for.
    // A failed read is shown over the window and leaves the text empty, so
    // every axis shows absent.
    auto coordinates = std::make_shared<std::optional<QString>>();
    std::weak_ptr<core::IFTargetDoc> weak = context.document;
    context.coordinateDataText = [window, weak, coordinates] {
        if (*coordinates)
            return **coordinates;
        *coordinates = QString();
        const auto document = weak.lock();
        if (!document)
            return QString();
        auto command = core::CreateCommand(core::cmdid::kReadParameter);
        command->Param(QStringLiteral("name")) = QStringLiteral("/CORDAT/");
        const rc::Result result = document->ExecuteCommand(command);
        if (result != rc::kOk) {
            common::ShowResultMessage(window, result);
            return QString();
        }
        *coordinates = command->replyText;
        return **coordinates;
    };
    context.hasGripper = [](int) { return false; };
    // The points the document stores, read from the controller when none
    // is stored; a failed read is shown, and the list stays empty.
    context.copyPoints = [window, weak](core::CPnts& points) {
        const auto document = weak.lock();
        if (!document)
            return;
        document->DataManager()->GetPnts(points);
        if (!points.empty())
            return;
        const rc::Result result = document->ReadData(points, nullptr);
        if (result != rc::kOk)
            common::ShowResultMessage(window, result);
    };
    return context;
}

}  // namespace gui::zan::dlg
