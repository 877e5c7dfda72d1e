#include "gui/zan/dlg/maintenance/maintenanceopeners.h"

#include "gui/common/dlg/servodialog.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/guardeddialog.h"
#include "gui/zan/dlg/maintenance/zanaccessleveldialog.h"
#include "gui/zan/dlg/maintenance/zaninitializedialog.h"
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "gui/zan/dlg/maintenance/zanpgmdirdlg.h"
#include "gui/zan/dlg/maintenance/zansequenceexecutionflagdialog.h"
#include "gui/zan/dlg/maintenance/zansystemcheckdialog.h"
#include "gui/zan/dlg/maintenance/zansystempropertydialog.h"
#include "gui/zan/dlg/maintenance/zanvariableavailabledlg.h"
#include "gui/zan/dlg/origin/zanoriginalldlg.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/panehooks.h"

#include <QPointer>

namespace gui::zan::dlg {

namespace {

// A modeless dialog of the window as a window of its own, centred over it.
QWidget* Centred(QWidget* dialog, const common::frame::CTargetFrame& frame) {
    dialog->setWindowFlag(Qt::Window);
    dialog->adjustSize();
    dialog->move(frame.geometry().center() - dialog->rect().center());
    return dialog;
}

}  // namespace

void RegisterMaintenanceFactories() {
    auto& factories = common::frame::DialogFactories();
    factories.servo = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        // Over a window of the older generation the dialog opens inert: it
        // reads, follows and sends nothing.
        common::dlg::CServoDialog::Controller controller;
        if (window) {
            controller = {
                .document = frame.GetTargetDoc(),
                .window = window.data(),
                .robot = [window] { return window ? window->SelectedRobot() : 1; },
                .hasGripper =
                    [window](int gripper) { return window && window->HasGripper(gripper); }};
        }
        return Centred(new common::dlg::CServoDialog(std::move(controller), owner), frame);
    };
    factories.originAll = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        if (!window)
            return nullptr;
        CZanOriginAllDlg::Controller controller{
            .document = frame.GetTargetDoc(),
            .window = window.data(),
            .axisCountText = [window] { return window ? window->GetAxisCountText() : QString(); },
            .hasGripper = [window](int gripper) { return window && window->HasGripper(gripper); }};
        return Centred(new CZanOriginAllDlg(std::move(controller), owner), frame);
    };
    factories.origin = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        if (!window)
            return nullptr;
        CZanOriginDialog::Controller controller{
            .document = frame.GetTargetDoc(), .window = window.data(), .robot = [window] {
                return window ? window->SelectedRobot() : 1;
            }};
        return Centred(new CZanOriginDialog(std::move(controller), owner), frame);
    };
    factories.alarmHistory = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        if (!window)
            return nullptr;
        CZanLogDialog::Controller controller{
            .document = frame.GetTargetDoc(), .window = window.data(), .gripperBoard = [window] {
                return window && window->HasGripperBoard();
            }};
        return Centred(new CZanLogDialog(std::move(controller), owner), frame);
    };
    factories.systemCheck = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        return Centred(new CZanSystemCheckDialog(frame.GetTargetDoc(), &frame, owner), frame);
    };
    factories.systemProperty = [](common::frame::CTargetFrame& frame, QWidget* owner) -> QWidget* {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        if (!window)
            return nullptr;
        auto* dialog = new CZanSystemPropertyDialog(
            frame.GetTargetDoc(), window.data(),
            [window] { return window && window->HasGripperBoard(); }, owner);
        dialog->setWindowFlag(Qt::Window);
        dialog->move(frame.geometry().center() - dialog->rect().center());
        return dialog;
    };
    factories.accessLevel = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<CZanAccessLevelDialog> dialog(frame.GetTargetDoc(), &frame);
        return dialog.Exec();
    };
    factories.initialize = [](common::frame::CTargetFrame& frame) {
        QPointer<frame::CZanTargetFrame> window(dynamic_cast<frame::CZanTargetFrame*>(&frame));
        common::GuardedDialog<CZanInitializeDialog> dialog(frame.GetTargetDoc(), &frame,
                                                           [window](const QString& kind) {
                                                               if (window)
                                                                   window->NotifyDataChanged(kind);
                                                           });
        return dialog.Exec();
    };
    factories.directory = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<CZanPgmDirDlg> dialog(frame.GetTargetDoc(), &frame);
        return dialog.Exec();
    };
    factories.sequenceExecutionFlag = [](common::frame::CTargetFrame& frame) {
        common::GuardedDialog<CZanSequenceExecutionFlagDialog> dialog(frame.GetTargetDoc(), &frame);
        return dialog.Exec();
    };
    pane::Dialogs().availableVariables = [](QWidget* pane, QStringList& names) {
        auto* window = common::frame::FindPort<common::frame::IFDataHost>(pane);
        if (!window)
            return false;
        common::GuardedDialog<CZanVariableAvailableDlg> dialog(
            window->GetTargetDoc(), common::frame::WindowOf(window), names, pane);
        if (dialog.Exec() != QDialog::Accepted)
            return false;
        names = dialog->CheckedNames();
        return true;
    };
}

}  // namespace gui::zan::dlg
