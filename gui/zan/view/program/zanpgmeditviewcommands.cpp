// The program view's commands: the menu and toolbar commands with their
// enable rules, and the window messages it answers.

#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/zan/view/program/pgmtext.h"
#include "gui/zan/view/program/zanpgmeditview.h"

#include <QAction>
#include <QDockWidget>

namespace gui::zan::view {

namespace cmd = common::view::pgmcmd;

// Registers each command with its handler and an update callback that sets the action's enabled
// (and, for two of them, checked) state from the view's flags.
void CZanPgmEditView::CreateZanCommands() {
    common::CommandTable& table = Commands();
    // Turns a bool predicate into an update callback that only sets enabled.
    const auto rule = [](auto enabled) {
        return [enabled](QAction& action) { action.setEnabled(enabled()); };
    };
    const auto runnable = [this] {
        // Shared by Step, Next, Skip and RunTo. It requires no file controller, no command in
        // progress, no running task, and a program that is no longer new.
        return !IsFileController() && !m_busy && !pgm::IsRunning(m_taskStatus) && !m_newProgram;
    };
    table.Add(
        cmd::kStart, tr("Start"), [this] { OnStart(); }, rule([this] {
            // Start omits the m_busy test that the step commands have.
            return !IsFileController() && !pgm::IsRunning(m_taskStatus) && !m_newProgram;
        }));
    table.Add(
        cmd::kStop, tr("Stop"), [this] { OnStop(); }, rule([this] {
            // Stop needs a known task status that is not stopped. An empty status (no task found)
            // disables it.
            return !IsFileController() && !m_taskStatus.isEmpty() &&
                   !pgm::IsStopped(m_taskStatus) && !m_newProgram;
        }));
    table.Add(
        cmd::kReset, tr("Reset"), [this] { OnReset(); }, rule([this] {
            // Reset needs a known status that is not running, for example a stopped task.
            return !IsFileController() && !m_taskStatus.isEmpty() &&
                   !pgm::IsRunning(m_taskStatus) && !m_newProgram;
        }));
    table.Add(
        cmd::kReload, tr("Reload"), [this] { ReadProgram(true); },
        rule([this] { return !pgm::IsRunning(m_taskStatus) && !m_newProgram; }));
    table.Add(
        cmd::kSave, tr("Save"), [this] { Save(); },
        rule([this] { return m_newProgram || (IsModified() && !pgm::IsRunning(m_taskStatus)); }));
    table.Add(
        cmd::kStep, tr("Step"), [this] { OnStep(); }, rule(runnable));
    table.Add(
        cmd::kNext, tr("Next"), [this] { OnNext(); }, rule(runnable));
    table.Add(
        cmd::kSkip, tr("Skip"), [this] { OnSkip(); }, rule(runnable));
    table.Add(
        cmd::kRunTo, tr("RunTo"), [this] { OnRunTo(); },
        rule([this, runnable] { return runnable() && !m_showingCommon; }));
    table.Add(
        cmd::kSequenceCompile, tr("SEQ CMPL"), [this] { OnSequenceCompile(); },
        rule([this] { return !IsFileController() && !m_busy; }));
    table.Add(
        cmd::kSyntaxCheck, tr("SyntaxCheck"), [this] { OnSyntaxCheck(); },
        rule([this] { return !m_showingCommon; }));
    // The trailing true goes with the two actions whose callbacks also set a checked state.
    table.Add(
        cmd::kExecLine, tr("Exec Line"), [this] { OnExecLine(); },
        [this](QAction& action) {
            action.setEnabled(!IsFileController());
            action.setChecked(m_execLineShown);
        },
        true);
    table.Add(
        cmd::kCommon, tr("Common"), [this] { ToggleCommon(); },
        [this](QAction& action) {
            action.setChecked(m_showingCommon);
            // COMMON can be shown only when it exists, this program is not COMMON, and the
            // execution line is not being followed.
            bool enabled = !IsFileController() && m_commonAvailable &&
                           m_programName != QString::fromUtf16(pgm::kCommonName) &&
                           !m_execLineShown;
            if (enabled && !m_showingCommon) {
                // An open COMMON with unsaved edits would be shown as stored.
                const CZanPgmEditView* common = FindOpenView(QString::fromUtf16(pgm::kCommonName));
                enabled = !common || !common->IsModified();
            }
            action.setEnabled(enabled);
        },
        true);
    // Find has no update callback, so its enabled state is never changed here.
    table.Add(common::view::kFind, tr("Find"),
              [this] { common::panel::ShowFindPane(WindowPanes()); });
    table.Add(
        cmd::kFunctionSelector, tr("Function Selector"),
        [this] {
            common::frame::IFWindowPanes* panes = WindowPanes();
            QDockWidget* selector =
                panes ? panes->PaneOf(common::frame::IFWindowPanes::kFunctionSelectorPane)
                      : nullptr;
            // With no pane host or no selector pane, the command does nothing.
            if (!selector)
                return;
            selector->show();
            selector->raise();
            selector->setFocus();
        },
        rule([this] { return !m_showingCommon; }));
}

// A new program is not on the controller yet: nothing there to break in.
bool CZanPgmEditView::AreBreakpointsEnabled() const {
    // Breakpoints are also off on the file controller and while COMMON is shown.
    return !IsFileController() && !m_showingCommon && !m_newProgram;
}

// Answers the COMMON-saved and sequence-compile-end messages with result 0 and passes every other
// message to the base view.
bool CZanPgmEditView::OnWindowMessage(platform::WindowMessage& message) {
    switch (message.message()) {
        case common::frame::msg::kCommonSaved:
            OnCommonChanged();
            message.setResult(0);
            return true;
        case pgmmsg::kSequenceCompileEnd:
            // wParam carries the command pointer that OnSequenceCompileEnd turns back into a
            // command.
            OnSequenceCompileEnd(message.wParam());
            message.setResult(0);
            return true;
        default:
            return CPgmEditView::OnWindowMessage(message);
    }
}

}  // namespace gui::zan::view
