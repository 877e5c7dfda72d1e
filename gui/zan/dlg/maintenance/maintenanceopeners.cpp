/*
 * Fills the shared dialog factory table with makers for the maintenance and robot operation
 * dialogs, and sets the variable pane's hook for picking available variables; the entries are set
 * only when RegisterMaintenanceFactories runs. The modeless makers build their dialog from the
 * window's target document, its window and callbacks on the window's selector port, make it a
 * separate window centred over the controller window and return it, or return null when the port
 * they need is missing. The modal makers run a GuardedDialog and return what Exec gives.
 */
#include "gui/zan/dlg/maintenance/maintenanceopeners.h"

#include "gui/common/dlg/servodialog.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/windowports.h"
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
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"

#include <QMainWindow>

namespace gui::zan::dlg {

namespace {

using common::frame::IFDataHost;
using common::frame::PortOf;
using common::frame::PortPointer;
using common::frame::WindowOf;
using frame::IFZanDataServices;
using frame::IFZanSelectors;

// A modeless dialog of the window as a window of its own, centred over it.
QWidget* Centred(QWidget* dialog, IFDataHost& window) {
    // The window flag makes the dialog a top-level window even though `owner` is its parent, so it
    // is not drawn inside the owner.
    dialog->setWindowFlag(Qt::Window);
    // The dialog has to be sized before it is moved, because the centring below uses its rect.
    dialog->adjustSize();
    // This moves the top-left corner so that the two centres meet: with the window's centre at
    // (500,400) and a 300×200 dialog (rect centre at 150,100), the dialog goes to (350,300).
    dialog->move(WindowOf(&window)->geometry().center() - dialog->rect().center());
    return dialog;
}

// This is null when the window is not a QMainWindow; the servo and origin controllers take that
// value as it is.
QMainWindow* MainWindowOf(IFDataHost& window) {
    return qobject_cast<QMainWindow*>(WindowOf(&window));
}

}  // namespace

void RegisterMaintenanceFactories() {
    auto& factories = common::frame::DialogFactories();
    factories.servo = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        const PortPointer<IFZanSelectors> selectors(PortOf<IFZanSelectors>(&window));
        // Over a window of the older generation the dialog opens inert: it
        // reads, follows and sends nothing.
        common::dlg::CServoDialog::Controller controller;
        if (selectors) {
            // The robot and gripper callbacks ask the selector port on every call, so the dialog
            // follows the robot selected at that moment; once the port tests false they give robot
            // 1 and no gripper.
            controller = {
                .document = window.GetTargetDoc(),
                .window = MainWindowOf(window),
                .robot = [selectors] { return selectors ? selectors->SelectedRobot() : 1; },
                .hasGripper =
                    [selectors](int gripper) {
                        return selectors && selectors->HasGripper(gripper);
                    }};
        }
        return Centred(new common::dlg::CServoDialog(std::move(controller), owner), window);
    };
    factories.originAll = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        const PortPointer<IFZanSelectors> selectors(PortOf<IFZanSelectors>(&window));
        // Without the selector port this dialog is not opened at all, unlike the servo dialog.
        if (!selectors)
            return nullptr;
        CZanOriginAllDlg::Controller controller{
            .document = window.GetTargetDoc(),
            .window = MainWindowOf(window),
            .axisCountText =
                [selectors] { return selectors ? selectors->GetAxisCountText() : QString(); },
            .hasGripper =
                [selectors](int gripper) { return selectors && selectors->HasGripper(gripper); }};
        return Centred(new CZanOriginAllDlg(std::move(controller), owner), window);
    };
    factories.origin = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        const PortPointer<IFZanSelectors> selectors(PortOf<IFZanSelectors>(&window));
        if (!selectors)
            return nullptr;
        CZanOriginDialog::Controller controller{
            .document = window.GetTargetDoc(),
            .window = MainWindowOf(window),
            .robot = [selectors] { return selectors ? selectors->SelectedRobot() : 1; }};
        return Centred(new CZanOriginDialog(std::move(controller), owner), window);
    };
    // The alarm history dialog asks on each call whether a gripper board is present; with no port
    // that answer is false.
    factories.alarmHistory = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        const PortPointer<IFZanSelectors> selectors(PortOf<IFZanSelectors>(&window));
        if (!selectors)
            return nullptr;
        CZanLogDialog::Controller controller{
            .document = window.GetTargetDoc(),
            .window = WindowOf(&window),
            .gripperBoard = [selectors] { return selectors && selectors->HasGripperBoard(); }};
        return Centred(new CZanLogDialog(std::move(controller), owner), window);
    };
    factories.systemCheck = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        return Centred(new CZanSystemCheckDialog(window.GetTargetDoc(), WindowOf(&window), owner),
                       window);
    };
    // The property dialog is made a window and centred at its size as constructed.
    factories.systemProperty = [](IFDataHost& window, QWidget* owner) -> QWidget* {
        const PortPointer<IFZanSelectors> selectors(PortOf<IFZanSelectors>(&window));
        if (!selectors)
            return nullptr;
        auto* dialog = new CZanSystemPropertyDialog(
            window.GetTargetDoc(), WindowOf(&window),
            [selectors] { return selectors && selectors->HasGripperBoard(); }, owner);
        dialog->setWindowFlag(Qt::Window);
        dialog->move(WindowOf(&window)->geometry().center() - dialog->rect().center());
        return dialog;
    };
    factories.accessLevel = [](IFDataHost& window) {
        common::GuardedDialog<CZanAccessLevelDialog> dialog(window.GetTargetDoc(),
                                                            WindowOf(&window));
        return dialog.Exec();
    };
    factories.initialize = [](IFDataHost& window) {
        const PortPointer<IFZanDataServices> services(PortOf<IFZanDataServices>(&window));
        common::GuardedDialog<CZanInitializeDialog> dialog(
            window.GetTargetDoc(), WindowOf(&window), [services](const QString& kind) {
                if (services)
                    services->NotifyDataChanged(kind);
            });
        return dialog.Exec();
    };
    factories.directory = [](IFDataHost& window) {
        common::GuardedDialog<CZanPgmDirDlg> dialog(window.GetTargetDoc(), WindowOf(&window));
        return dialog.Exec();
    };
    factories.sequenceExecutionFlag = [](IFDataHost& window) {
        common::GuardedDialog<CZanSequenceExecutionFlagDialog> dialog(window.GetTargetDoc(),
                                                                      WindowOf(&window));
        return dialog.Exec();
    };
    // `names` is both in and out: the dialog starts from it, and it is replaced by the checked
    // names only on Accept, so a cancel or a pane without a data host returns false and leaves it
    // unchanged.
    pane::Dialogs().availableVariables = [](QWidget* pane, QStringList& names) {
        auto* window = common::frame::FindPort<IFDataHost>(pane);
        if (!window)
            return false;
        common::GuardedDialog<CZanVariableAvailableDlg> dialog(window->GetTargetDoc(),
                                                               WindowOf(window), names, pane);
        if (dialog.Exec() != QDialog::Accepted)
            return false;
        names = dialog->CheckedNames();
        return true;
    };
}

}  // namespace gui::zan::dlg
