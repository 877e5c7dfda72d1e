#pragma once

// The program edit view of the newer generation's controller window: one per
// open robot program. It loads the program from the document's store
// (reading it from the controller on request), writes the edited text back
// (empty lines made comment lines or dropped, at most 9999 lines, a new
// program named in the save-program dialog), follows the task that runs the
// program (title, read-only state, execution line, task error code), shows
// COMMON in place of the program, starts, stops, resets and steps the
// program's task, keeps the controller's breakpoints in step with the
// editor's markers and the breakpoint pane, and checks the program with the
// syntax-check library.
//
// Everything runs on the user-interface thread. A controller command keeps
// window messages flowing while it waits: the busy and switching flags guard
// the view against its own commands and timer ticks meanwhile, and the view
// may be destroyed during a wait (every command is followed by a check).

#include "core/ifcommand.h"
#include "core/programrecords.h"
#include "grammex/grammex.h"
#include "gui/common/view/pgmeditview.h"
#include "gui/zan/pane/panehooks.h"
#include "util/resultcodes.h"

#include <QPointer>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace gui::common::frame {
class CTargetChildFrame;
class IFDataHost;
class IFWindowPanes;
}  // namespace gui::common::frame

namespace gui::zan::frame {
class IFZanDataServices;
}

namespace gui::zan::view {

// Window messages of the program view.
namespace pgmmsg {
// The sequence compile ended (wParam the command).
constexpr std::uint32_t kSequenceCompileEnd = 0x408;
}  // namespace pgmmsg

class CZanPgmEditView : public common::view::CPgmEditView, public pane::IFBreakpointProgramView {
    Q_OBJECT
public:
    // The window-tree caption of a program made with New Program begins so.
    static inline const QString kNewProgramBase = QStringLiteral("Program");

    CZanPgmEditView(common::frame::IFDataHost* window, const QString& title,
                    QWidget* parent = nullptr);
    ~CZanPgmEditView() override;

    // The other ports of the controller window the view was made for; null
    // once it is gone or when it does not implement them.
    common::frame::IFWindowPanes* WindowPanes() const;
    frame::IFZanDataServices* ZanData() const;
    pane::IFTaskErrorHost* TaskErrors() const;

    // Opening: loads the program (or nothing for a new one), switches the
    // execution line on for a connected controller and fills the word
    // tables. False when the program is missing (the window closes).
    void OnInitialUpdate() override;
    bool IsOpened() const { return m_opened; }

    // Loads the program's text into the editor, with `reread` from the
    // controller first; with `askFirst` the user may keep unsaved edits
    // (false).
    bool ReadProgram(bool reread, bool askFirst = true);
    bool HasCommonProgram();
    bool WriteProgram(int flag) override;
    bool ConfirmDiscard() override;

    // Run commands.
    void OnStart();
    void OnStop();
    void OnReset();
    void OnStep();
    void OnNext();
    void OnSkip();
    void OnRunTo();
    void OnSequenceCompile();
    void OnSyntaxCheck();
    void OnExecLine();
    void ToggleCommon();

    // Breakpoint transfer of the program (or of COMMON).
    void ResendBreakpoints();
    void RestoreBreakpoints(const QString& program);
    void DropPendingBreakpoints(const QString& program);
    void ShowBreakpointMarkers(const QString& program);

    // Texts of the syntax check, CR LF ended. The COMMON text comes from an
    // open COMMON window as typed, else from the controller as stored; the
    // view of COMMON itself passes none. `commonNumber` gets COMMON's
    // program number (0 without a text).
    QByteArray BuildCommonText(int* commonNumber);
    QByteArray BuildPointNameText();

    // State, for the panes and the tests.
    bool IsNewProgram() const { return m_newProgram; }
    bool IsBusy() const { return m_busy; }
    QString TaskStatus() const { return m_taskStatus; }
    bool IsExecLineShown() const { return m_execLineShown; }
    bool IsCommonAvailable() const { return m_commonAvailable; }
    QString LastTitle() const { return m_lastTitle; }
    const QString& SavedProgramText() const { return m_programText; }

    common::edit::IFBreakpointPane* BreakpointPane() const override;
    void UpdateTaskState() override;

    // pane::IFBreakpointProgramView: the breakpoint pane deletes through the
    // editor, so that its markers and the controller's breakpoints agree.
    QString ProgramName() const override { return CPgmEditView::ProgramName(); }
    void ToggleBreakpointMarker(int line) override;
    void RemoveAllBreakpointMarkers() override;

protected:
    bool AreBreakpointsEnabled() const override;
    bool AreBookmarksEnabled() const override { return !m_showingCommon; }
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    void CreateZanCommands();
    bool IsOnlineController() const;
    // Reads a program into the store under the wait dialog; a failure is
    // shown, a cancel is silent. 0 on success.
    rc::Result ReadStoredProgram(const QString& name, bool* cancelled);
    bool FindStoredProgram(const QString& name, core::CPgm* program) const;
    // The open view of a program, the active window first; null when none.
    CZanPgmEditView* FindOpenView(const QString& name) const;
    // The controller window's data windows, the active one first.
    QList<common::frame::CTargetChildFrame*> OpenDataWindows() const;
    void SetEditorText(const QString& text);
    void PostCloseWindow();
    QWidget* MessageOwner();

    // Run control.
    bool ConfirmSaveBeforeRun();
    // Task query, and load when the program is in no task; false when the
    // load failed (shown).
    bool LoadIntoTask();
    // Step, Next and RunTo.
    void RunStepCommand(std::uint32_t id, const core::IFCommand::Arguments& arguments);
    void RefreshProgramTasks(bool clear);
    void SetTaskRefresh(bool on);
    void OnSequenceCompileEnd(platform::WPARAM command);
    void ShowCheckResults(const std::vector<GrammexResult>& results, int commonNumber,
                          bool stopped = false);

    // Task tracking.
    void UpdateExecLine();
    void DrawExecLine();
    void ShowTaskError(const QString& status, int task);
    void OnCommonChanged();
    void SetTitle(const QString& title);
    void SetReadOnly(bool readOnly);

    bool m_opened = false;
    bool m_newProgram = false;
    bool m_busy = false;
    bool m_switching = false;
    bool m_commonAvailable = false;
    bool m_lineInCommon = false;
    bool m_execLineShown = false;
    QString m_taskStatus;
    QString m_previousStatus;
    QString m_lastTitle;
    int m_programLine = -1;
    int m_drawnProgramLine = -1;
    int m_commonLine = -1;
    int m_drawnCommonLine = -1;
    int m_rememberedTask = -1;
};

// Puts the program view into the window tree's view factory.
void RegisterProgramView();

}  // namespace gui::zan::view
