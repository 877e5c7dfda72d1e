#pragma once

// The program edit view of both generations' controller windows, apart from
// the controller: it makes the program edit control and gives it its
// colouring set, margins, completion and the editor options of the
// application settings; answers the breakpoint, bookmark and go-to-line
// commands of its context menu; fills the control's syntax tips and
// completion words from the word tables; runs the 500 ms monitor timer that
// the generation's view fills (UpdateTaskState); prints; and serves the
// controller window's Edit menu (undo, redo, cut, copy, paste).
//
// The view reaches its controller through the controller window it was made
// for. Its commands live in its own command table; the program window's
// toolbar buttons run them and follow their enabled and checked states.

#include "gui/common/commandtable.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/common/view/customeditview.h"
#include "gui/common/view/datawindowcommands.h"

#include <QPointer>
#include <QString>

namespace gui::common::edit {
class CQvnPgmEditCtrl;
}

namespace gui::common::frame {
class IFDataHost;
class CTargetPgmEditFrame;
}  // namespace gui::common::frame

namespace gui::common::view {

class CPgmEditView : public CCustomEditView,
                     public frame::CPrintViewOps,
                     public frame::CToolBarFuncBase,
                     public edit::IFPgmEditHost,
                     public tree::CProgramViewOps {
    Q_OBJECT
public:
    static constexpr int kMonitorTimerMs = 500;
    static constexpr int kLineNumberMargin = 45;

    // `window` is the controller window the view works for; `title` the
    // program window's title at the opening.
    CPgmEditView(frame::IFDataHost* window, const QString& title, QWidget* parent = nullptr);
    ~CPgmEditView() override;

    frame::IFDataHost* ControllerWindow() const { return m_window.get(); }
    // The program window around the view, once it stands in one.
    frame::CTargetPgmEditFrame* ProgramWindow() const;
    CommandTable& Commands() { return *m_commands; }

    // Colouring set, margins, completion and the editor options; then wires
    // the program window's toolbar to the commands.
    void OnInitialUpdate() override;
    // Lets the program window's toolbar buttons run the view's commands
    // (again after buttons were added).
    void WireToolBar();
    edit::CQvnPgmEditCtrl* GetEditCtrl() const { return m_edit; }
    // The editor holds a text change or changed breakpoints.
    bool IsModified() const;
    bool ConfirmDiscard() override;
    void ApplyEditorOptions() override;
    void ClearMarkers();
    void StartMonitorTimer();
    void StopMonitorTimer();
    bool IsMonitorTimerRunning() const { return m_monitorTimer != 0; }
    // Fills the edit control's word tables.
    void LoadSyntaxTips();
    void LoadCompletionWords();

    // The program the view edits.
    int ProgramNumber() const override { return m_programNumber; }
    QString ProgramName() const override { return m_programName; }
    bool IsShowingCommon() const override { return m_showingCommon; }
    std::shared_ptr<core::IFTargetDoc> TargetDoc() const override;
    edit::IFBreakpointPane* BreakpointPane() const override { return nullptr; }
    // The window tree's and the find panes' way in.
    void GoToLine(int line) override;
    // The function selector's Insert: one undoable edit at the caret; a
    // read-only editor refuses it with a message.
    virtual void InsertText(const QString& text);

    // Printing.
    bool IsPrintEnabled() const override { return true; }
    void OnFilePrint() override;
    void OnFilePrintPreview() override;
    // The printer of the run, without the print dialog.
    void OnFilePrintDirect() override { PrintDirect(); }
    void PrintDirect();

    // The Edit menu of the controller window: Reload and Save run the
    // view's commands of those names, and so does the window's Find key.
    void OnUpdateReload(QAction& action) override;
    void OnReload() override;
    void OnUpdateSave(QAction& action) override;
    void OnSave() override;
    void OnUpdateUndo(QAction& action) override;
    void OnUndo() override;
    void OnUpdateRedo(QAction& action) override;
    void OnRedo() override;
    void OnUpdateCut(QAction& action) override;
    void OnCut() override;
    void OnUpdateCopy(QAction& action) override;
    void OnCopy() override;
    void OnUpdatePaste(QAction& action) override;
    void OnPaste() override;
    void OnUpdateFind(QAction& action) override;
    void OnFind() override;

protected:
    // Each 500 ms tick; this class does nothing.
    virtual void UpdateTaskState() {}
    // Whether the breakpoint and bookmark commands may run now.
    virtual bool AreBreakpointsEnabled() const { return true; }
    virtual bool AreBookmarksEnabled() const { return true; }
    // The document is an offline data file.
    bool IsFileController() const;

    void OnToggleBreakpoint();
    void OnRemoveAllBreakpoints();
    void OnGoToLine();
    // The context menu (menu 218).
    void contextMenuEvent(QContextMenuEvent* event) override;
    void ShowContextMenu(const QPoint& at);
    void timerEvent(QTimerEvent* event) override;

    // State of the view, as the generations' views keep it.
    QString m_programName;
    int m_programNumber = 0;
    QString m_programText;
    bool m_showingCommon = false;
    int m_colouringSet = 370;

private:
    void CreateCommands();
    void ShowCaret();
    void UpdateLike(int id, QAction& action);

    frame::PortPointer<frame::IFDataHost> m_window;
    edit::CQvnPgmEditCtrl* m_edit;
    CommandTable* m_commands;
    int m_monitorTimer = 0;
};

}  // namespace gui::common::view
