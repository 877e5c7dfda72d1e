#pragma once

// The window of one controller: a top-level main window that holds the
// controller's target document, its menu bar (menu 170), toolbars, status
// bar and docking panes, and hosts the data windows in its central MDI area.
// The generations' windows derive from it and supply the bars, panes and
// dialogs through the virtual operations below; the base fixes the order of
// creation, the command routing and enable rules of menu 170, the close and
// keyboard rules and the notices from the data windows.
//
// A window is online when its document's connection kind is serial or
// Ethernet, and offline (one data file) when it is a file.
//
// Every pane, view and dialog of the window reaches the controller through
// GetTargetDoc, and the window only through its ports (windowports.h). A window ends only through
// close(): an accepted close tells the project window (0x8000) while the placement can still be
// read, then the window is deleted later.

#include "gui/common/frame/sidepanes.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/messagewindow.h"
#include "gui/common/panel/panehost.h"
#include "util/resultcodes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace core {
class IFTargetDoc;
}

namespace gui::common {
class CommandTable;
}

namespace gui::common::frame {

class CTargetChildFrame;
class CToolBarFuncBase;
class CToolBarLayout;
class CWindowTreeOps;

class CTargetFrame : public MessageWindow<QMainWindow>,
                     public panel::IFPaneHost,
                     public IFDataHost,
                     public IFWindowPanes,
                     public IFProjectSide {
    Q_OBJECT
public:
    enum Bar {
        kMenuBar,
        kControllerBar,
        kOperationBar,
        kProgramBar,
        kCoordinateBar,
        kParameterBar,
        kSystemBar,
        kMonitorBar,
        kEditBar,
        kDataTransferBar,
        kConnectionBar,
        kBarCount
    };
    // The modeless single-instance dialogs the window keeps.
    enum Dialog {
        kAlarmHistoryDialog,
        kSystemCheckDialog,
        kSystemPropertyDialog,
        kServoDialog,
        kPointTraceDialog,
        kStdCoordWizard,
        kShiftWizard,
        kHandWizard,
        kPalletWizard,
        kCalibrationWizard,
        kDialogCount
    };

    explicit CTargetFrame(std::shared_ptr<core::IFTargetDoc> document);
    ~CTargetFrame() override;

    // Creates the bars and panes in their fixed order; false when the window
    // cannot be made (it is then deleted by the caller without being shown).
    // Online windows then fill their toolbar selectors; every window sets the
    // document's cyclic period to 1 ms.
    bool LoadFrame() override;

    std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const override { return m_document; }
    bool IsOnline() const;
    // Asks what the close asks about the data windows' unsaved edits (Yes
    // writes them), and closes nothing; false when the user cancelled.
    bool AskAboutEdits() override;
    // The receiver of 0x8000 when the window closes, and of 0x9003.
    void SetProjectWindow(QObject* window) override { m_projectWindow = window; }
    void GiveSidePanesTheirWidth() override;
    QObject* ProjectWindow() const { return m_projectWindow.data(); }

    CommandTable& Commands() { return *m_commands; }
    QMdiArea& MdiArea() override { return *m_mdiArea; }
    QDockWidget* PaneOf(Pane pane) const override { return m_panes[pane].data(); }
    QWidget* BarOf(Bar bar) const { return m_bars[bar].data(); }
    QWidget* DialogOf(Dialog dialog) const { return m_dialogs[dialog].data(); }
    // The window tree, when the window has one.
    CWindowTreeOps* WindowTree() const;
    // Adds a data window to the central area and shows it.
    void AddChildFrame(CTargetChildFrame* child) override;

    // Busy guard: calls with false nest; while any is unbalanced the window
    // refuses to close.
    void EnableClose(bool enable) override;
    virtual bool IsCloseEnabled() const { return m_busyCount <= 0; }
    // The window has agreed to close and is going: it watches nothing more.
    bool IsClosing() const { return m_closing; }
    // The window must not be closed now: a guarded operation or a modal
    // dialog over it runs.
    bool IsBusy() const override;
    // The focus is inside one of the visible panes.
    virtual bool IsAnyPaneActive() const;

    int& AskedBeforeRead() override { return m_askedBeforeRead; }
    int SelectedRobot() const override { return m_selectedRobot; }
    int& OpenEditorCount() override { return m_openEditorCount; }
    CToolBarFuncBase* ActiveEditTarget() const;

    // Operations that the derived windows supply; the base's do nothing
    // unless said otherwise.
    virtual bool IsParameterCommandEnabled(int commandId) const;
    void OpenGripperOriginDialog(int /*robot*/) override {}
    virtual void CloseGripperOriginDialog() {}
    void OpenGripperTraceDialog(int /*robot*/) override {}
    virtual void CloseGripperTraceDialog() {}
    void OpenAlarmHistory() override {}
    void OpenSystemCheck() override {}
    void OpenSystemProperty() override {}
    void OpenDirectory() override {}
    void OpenStdCoordWizard() override {}
    virtual void CloseStdCoordWizard();
    void OpenSequenceExecutionFlag() override {}
    virtual void OpenShiftWizard() {}
    virtual void OpenHandWizard() {}
    virtual void OpenPalletWizard() {}
    virtual void CloseCalibrationWizard();
    void OpenOriginDialog(int /*robot*/) override {}
    virtual void CloseOriginDialog() {}
    void OpenOriginAllDialog(int /*robot*/) override {}
    virtual void CloseOriginAllDialog() {}
    virtual void UpdateToolBars() {}
    virtual bool IsGripperAvailable(int /*category*/) const { return false; }
    virtual void EnableToolBarMonitor(bool /*show*/) {}
    virtual void OpenRobotGeneration() {}
    virtual void OpenInitialize() {}
    virtual void OpenCommunicationSetting() {}
    virtual void OpenAccessLevel() {}
    // Reads one data-file kind from the controller; 0 or the result code.
    rc::Result ReadDataKind(unsigned kind) override;

    // Services for the panes, views and dialogs of the window.
    void OnFileExport();
    void ExportAllData() override;
    bool SaveDataFileAs() override;
    void AddProgramToTree(const QString& program, CTargetChildFrame* editor) override;
    void OpenProgramAtLine(const QString& program, int line, int flag) override;
    // The panes' and their lists' way to a program line: through the window
    // tree, false without one.
    bool OpenProgramAtLine(const QString& program, int line) override;
    void ShowPoint(int point) override;
    void OpenServoDialog(QWidget* owner) override;
    void OpenPointTraceDialog(QWidget* owner) override;
    void OpenPointTraceForPoint(QWidget* owner, int point) override;
    void OpenPointTraceForPosition(QWidget* owner, int robot, int unit, const double (&axes)[6],
                                   const double (&extra)[3]) override;
    void ApplyEditorOptions() override;
    // Opens the window-tree node of a caption's string id (menu commands).
    bool OpenNodeByCaption(int captionId);
    // Docks every floating bar and pane back at its last place.
    void DockAllPanes();
    // The engineer's arrangement of the toolbars' buttons, and Customize...
    // over `bar` (the first toolbar when null).
    CToolBarLayout& ToolBarLayout() { return *m_toolBarLayout; }
    void OpenToolBarCustomize(QToolBar* bar);
    QWidget* ToolBarCustomizeDialog() const { return m_customizeDialog.data(); }
    // The toolbars' context menu: the bars and panes, then Customize...
    QMenu* createPopupMenu() override;

protected:
    // Ports the window tree reaches (windowports.h); the base's gripper jog
    // pane and calibration wizard do nothing, and no category has vision.
    bool IsVisionAvailable(int /*category*/) const override { return false; }
    void ShowJogPane() override;
    void ShowSyntaxCheckPane() override;
    void ShowGripperJogPane() override {}
    void OpenCalibrationWizard() override {}

    // Creation steps, in the order LoadFrame calls them.
    virtual bool InitController() { return true; }
    virtual bool SetFrameTitle() { return true; }
    virtual bool CreateMenuBar();
    virtual bool CreateControllerToolBar();
    virtual void CreateOperationToolBar() {}
    virtual void CreateProgramToolBar() {}
    virtual void CreateCoordinateToolBar() {}
    virtual void CreateParameterToolBar() {}
    virtual void CreateSystemToolBar() {}
    virtual void CreateMonitorToolBar() {}
    virtual void CreateEditToolBar() {}
    virtual void CreateConnectionToolBar() {}
    virtual void CreateDataTransferToolBar() {}
    virtual bool CreateStatusBar();
    virtual bool CreateWindowTreePane();
    virtual bool CreateCommLogPane();
    virtual void CreateMonitorPane() {}
    virtual bool CreateCurrentPositionPane();
    virtual bool CreateDIPane() { return false; }
    virtual bool CreateDOPane() { return false; }
    virtual bool CreateMOPane() { return false; }
    virtual bool CreateLOPane() { return false; }
    virtual bool CreateTOPane() { return false; }
    virtual bool CreateSIPane() { return false; }
    virtual bool CreateSOPane() { return false; }
    virtual bool CreateSIWPane() { return false; }
    virtual bool CreateSOWPane() { return false; }
    virtual bool CreateDIOPane();
    virtual bool CreateVariablePane() { return false; }
    virtual bool CreateJogPane();
    virtual bool CreateSyntaxCheckPane();
    virtual bool CreateTaskPane();
    virtual bool CreateFindPane();
    virtual bool CreateBreakpointPane();
    virtual bool CreateInputOutputPane() { return true; }
    virtual bool CreateFindResultPane();
    virtual bool CreateFunctionSelectorPane();
    virtual QDockWidget* NewFindPane();
    virtual QDockWidget* NewFunctionSelectorPane();
    // An online window after creation: the toolbar selectors are filled.
    virtual void ResetToolBars() {}
    // Whether the window makes a controller toolbar: online windows do.
    virtual bool HasControllerToolBar() const { return IsOnline(); }
    // Whether an offline window's bar and pane commands toggle the bars and
    // panes it has (online windows enable them all); the base disables them.
    virtual bool ShowsOfflineBars() const { return false; }

    // The menu of resource 170 on the window's command table; the derived
    // windows' CreateMenuBar installs it.
    void BuildMenu();
    QMenu* MenuOf(const QString& objectName) const;
    // An empty pane with a caption, for panes whose class is still to come.
    static QDockWidget* NewCaptionedPane(const QString& caption);
    // Docks `pane` (its caption's string id is `id`) as the pane `slot`.
    void AddPane(Pane slot, QDockWidget* pane, int id, Qt::DockWidgetArea area);
    void SetBar(Bar slot, QWidget* bar) { m_bars[slot] = bar; }
    QPointer<QWidget>& DialogSlot(Dialog dialog) { return m_dialogs[dialog]; }
    void SetSelectedRobot(int robot) { m_selectedRobot = robot; }

    bool OnWindowMessage(platform::WindowMessage& message) override;
    void closeEvent(QCloseEvent* event) override;
    // A side pane made narrower than it asks for while the window was
    // small gets its width back, from the data windows' area, once the
    // window has room again (larger, or opened again).
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The command table of menu 170 and its enable rules.
    void CreateCommands();
    // The keys of the data windows the window takes itself.
    void AddDataKeys();
    void AddToggle(int id, const QString& text, Pane pane);
    void AddToggle(int id, const QString& text, Bar bar);
    void AddDataCommand(int id, const QString& text, std::function<void()> action);
    void UpdateBarRule(QAction& action, QWidget* widget) const;
    void UpdateDataRule(QAction& action) const;
    void UpdateBusyRule(QAction& action) const;
    bool DataRuleEnables(int commandId) const;
    void TogglePane(QWidget* widget);
    void RunTargetTransfer(bool backup);
    void OpenPointTrace(QWidget* owner, const std::function<void(QWidget&)>& prepareNew,
                        const std::function<void(QWidget&)>& prepareOpen);
    void OpenSingleDialog(Dialog slot, QWidget* owner);
    // 0x9000 and 0x9001.
    platform::LRESULT OnChildFrameClosed(CTargetChildFrame* child);
    platform::LRESULT OnChildFrameActivated(CTargetChildFrame* child);
    // File Export and ExportAllData: writes the data, "Failed." on error.
    rc::Result ExportOnline(const QString& path, bool readFirst);
    rc::Result ExportOffline(const QString& path);
    void StoreChildrenForExport();
    // The dock layout of the window's generation and kind.
    QString LayoutKey() const;
    void RestoreLayout();
    void SaveLayout();
    // Takes in the toolbars as made and puts back the kept arrangement.
    void RestoreToolBars();
    void SaveToolBars();
    bool IsKeyRuleEvent(QObject* watched, QEvent* event) const;
    void QueueSidePanesWidth();
    void KeepSidePaneWidths(const SidePanes::Widths& set);

    int m_askedBeforeRead = 0;
    std::shared_ptr<core::IFTargetDoc> m_document;
    QMdiArea* m_mdiArea;
    CommandTable* m_commands;
    QPointer<QWidget> m_bars[kBarCount];
    QPointer<QDockWidget> m_panes[kPaneCount];
    int m_selectedRobot = -1;
    QPointer<QWidget> m_dialogs[kDialogCount];
    QPointer<QObject> m_projectWindow;
    int m_openEditorCount = 0;
    QPointer<QWidget> m_activeView;  // the view behind the active edit target
    int m_busyCount = 0;
    bool m_closing = false;
    bool m_sidePanesQueued = false;
    std::unique_ptr<CToolBarLayout> m_toolBarLayout;
    QPointer<QWidget> m_customizeDialog;
    SidePanes m_sidePanes;
};

}  // namespace gui::common::frame
