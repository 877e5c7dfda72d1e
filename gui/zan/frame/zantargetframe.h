#pragma once

// The controller window of the newer generation: the controller-window base
// with the generation's own state (configuration texts read from the
// controller, selector state, task errors, gripper and vision flags) and the
// services its panes, views and dialogs call: data-change notices to the data
// windows, reading one data kind with the wait dialog, parameter values, the
// point list, the I/O name text, the COMMON program's window, the gripper
// presence and the axes of the selected robot.

#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/targetframe.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/pane/syntaxcheckprogram.h"

#include <QPointer>

#include <QString>

#include <array>
#include <optional>
#include <span>

class QAction;
class QMenu;
class QTimer;
class QToolBar;
struct GrammexResult;

namespace core {
class DataMgrParam;
}
namespace core::zan {
struct CPrmsItem;
}

namespace gui::common::frame {
class CTargetPgmEditFrame;
class CToolBarFuncBase;
}  // namespace gui::common::frame

namespace gui::zan::widget {
class CPLQToolBarComboBoxButton;
class CPLQToolBarEditBoxButton;
}  // namespace gui::zan::widget

namespace gui::zan::frame {

class CControllerToolBar;

class CZanTargetFrame : public common::frame::CTargetFrame,
                        public pane::IFTaskErrorHost,
                        public IFZanSelectors,
                        public IFZanDataServices {
    Q_OBJECT
public:
    static constexpr int kTaskCount = frame::kTaskCount;
    static inline const QString kInitialTaskError = frame::kInitialTaskError;

    // The task errors the task pane reports and the task commands pause.
    bool IsTaskErrorReportEnabled() const override { return m_reportTaskErrors; }
    void SetTaskErrorReportEnabled(bool enabled) override { m_reportTaskErrors = enabled; }
    QString LastTaskError(int task) const override { return m_lastTaskErrors[task - 1]; }
    void SetLastTaskError(int task, const QString& code) override {
        m_lastTaskErrors[task - 1] = code;
    }

    explicit CZanTargetFrame(std::shared_ptr<core::IFTargetDoc> document);
    ~CZanTargetFrame() override;

    // Tells the data windows of a data kind (its keyword: "ALL", "PRM",
    // "PGM", "PNT", ...) that it was read again, and for "ION" and "ALL" the
    // DI, DO, SI and SO panes.
    void NotifyDataChanged(const QString& kind) override;
    // Reads a data-file kind from the controller with the wait dialog; a
    // failure is shown. Returns the result of the last request.
    rc::Result ReadDataKind(unsigned kind) override;
    // A parameter by its name without slashes ("CNTTYP"), from the store
    // unless `readFromController`; false when it is not known.
    bool GetParameterValue(const QString& name, int category, core::zan::CPrmsItem& value,
                           bool readFromController) override;
    bool FindStoredParameter(const QString& name, int category, core::zan::CPrmsItem& value) const;
    // The I/O names of the DI, DO, SI and SO panes (read from the controller
    // for a pane that has not loaded them); untouched for a data file.
    void GetIONamesText(QString& text) override;
    // Shows the I/O pane of `kind` (0 DO, 1 SO, 2 DI, 3 SI) at an entry.
    void ShowIONameEntry(int kind, int index) override;
    // Shows the syntax-check pane with the findings of a check.
    // `stopped`: the check stopped with more findings than it stored.
    void ShowSyntaxCheckResults(
        std::span<const GrammexResult> results,
        const std::optional<pane::SyntaxCheckProgram>& program = std::nullopt,
        bool stopped = false) override;
    // The open editor of the program "COMMON", or null.
    common::frame::CTargetPgmEditFrame* GetCommonProgramFrame() const override;
    bool HasAnyGripper() const override;
    // The 1-based position of `axis` in the selected robot's axis list of
    // the coordinate data text (six fields at most); 0 when absent.
    int GetSelectedRobotAxes(const QString& axis) const override;
    // The wizards, one of each kind (made by the registered factories).
    void OpenStdCoordWizard() override;
    void OpenHandWizard() override;
    void OpenPalletWizard() override;
    void OpenShiftWizard() override;

    QString GetRobotCountText() const override { return m_robotCountText; }
    QString GetManualSpeedText(int robot) const override { return m_manualSpeedTexts[robot - 1]; }
    QString GetInchingDistanceText(int robot) const override {
        return m_inchingDistanceTexts[robot - 1];
    }
    // The values the jog view set on the controller (robot 1 to 4).
    void SetManualSpeedText(int robot, const QString& text) override {
        m_manualSpeedTexts[robot - 1] = text;
    }
    void SetInchingDistanceText(int robot, const QString& text) override {
        m_inchingDistanceTexts[robot - 1] = text;
    }
    QString GetControllerTypeText() const { return m_controllerTypeText; }
    QString GetMacAddress() const { return m_macAddress; }
    int RobotType(int robot) const { return m_robotTypes[robot - 1]; }
    bool HasGripperBoard() const override { return m_gripperBoard; }
    bool HasGripper(int gripper) const override { return m_grippers[gripper - 1]; }
    bool HasVisionOption() const { return m_visionOption; }
    bool IsDisconnected() const override { return m_disconnected; }
    // The window closes its data windows to read the controller's data again.
    bool IsReloadingData() const override { return m_reloadingConfiguration; }
    int SelectedShift() const override { return m_selectedShift; }
    int SelectedRobot() const override { return CTargetFrame::SelectedRobot(); }
    int SelectedHand() const override { return m_selectedHand; }
    int ArmSelection() const { return m_armSelection; }

    // Creation: the base sequence, then the generation's own steps.
    bool LoadFrame() override;

    // Configuration read at connection, on reconnect and on Reload CFG.
    bool LoadControllerConfig();
    bool ReadMacAddress(QString& address);
    void LoadGripperConfig();

    // The controller toolbar's selectors.
    void ReadRobotSettings();
    void UpdateToolBarSelection();
    void EnableToolBarMonitor(bool show) override;
    void RefreshToolBarFromMonitor();
    void OnRobotChanged();
    bool IsAutoSpeedUnchanged() const;
    QString GetSelectedRobotText() const override;
    QString GetAutoSpeedText() const override { return m_autoSpeedText; }
    widget::CPLQToolBarComboBoxButton* Selector(int commandId) const;
    widget::CPLQToolBarEditBoxButton* AutoSpeedEdit() const { return m_autoSpeedEdit; }
    void OnRobotSelected();
    void OnRobotComboFocus();
    void OnShiftSelected();
    void OnHandSelected();
    void OnArmSelected();
    void OnAutoSpeedEditUpdate();
    void OnAutoSpeedEditKillFocus();
    void OnApplyAutoSpeed();

    // The connection: watch, disconnect, reconnect, reloads.
    void OnTimer();
    void OnDisconnectCommand();
    void Disconnect();
    // The status bar says whether the controller is connected now.
    void ShowConnectionState();
    void OnConnect();
    bool OnReconnect();
    void OnReloadConfig();
    void ReloadDirectory();
    void OnResetAlarm() override;
    void OnStop();

    // Bars and gripper presence.
    void UpdateToolBars() override;
    bool IsGripperAvailable(int category) const override;
    bool IsParameterCommandEnabled(int commandId) const override;
    bool HasParameterCategory(int category) const;
    void ApplyGripperAvailability();
    void ShowGripperButtons(bool show);
    QToolBar* ToolBarOf(Bar bar) const;

    // Dialogs.
    void OpenAlarmHistory() override;
    void OpenSystemCheck() override;
    void OpenSystemProperty() override;
    void OpenDirectory() override;
    void OpenSequenceExecutionFlag() override;
    void OpenRobotGeneration() override;
    void OpenInitialize() override;
    void OpenCommunicationSetting() override;
    void OpenAccessLevel() override;
    void OpenOriginDialog(int robot) override;
    void CloseOriginDialog() override;
    void OpenOriginAllDialog(int robot) override;
    void CloseOriginAllDialog() override;
    void OpenGripperOriginDialog(int robot) override;
    void CloseGripperOriginDialog() override;
    void OpenGripperTraceDialog(int robot) override;
    void CloseGripperTraceDialog() override;
    QDockWidget* GripperJogPane() const { return m_gripperJogPane; }
    // The origin-return and gripper origin dialogs while they are open.
    QWidget* OriginDialog() const override { return m_originDialog; }
    QWidget* GripperOriginDialog() const override { return m_gripperOriginDialog; }
    QDockWidget* GripperStatusPane() const { return m_gripperStatusPane; }

protected:
    // Ports the window tree reaches (windowports.h, zanports.h).
    void OpenCalibrationWizard() override;
    void ShowGripperJogPane() override;
    void ShowGripperStatusPane() override;

    bool InitController() override;
    bool SetFrameTitle() override;
    bool CreateMenuBar() override;
    bool CreateStatusBar() override;
    bool CreateWindowTreePane() override;
    bool CreateControllerToolBar() override;
    void CreateOperationToolBar() override;
    void CreateProgramToolBar() override;
    void CreateCoordinateToolBar() override;
    void CreateParameterToolBar() override;
    void CreateSystemToolBar() override;
    void CreateMonitorToolBar() override;
    void CreateEditToolBar() override;
    void CreateConnectionToolBar() override;
    void CreateDataTransferToolBar() override;
    void CreateMonitorPane() override;
    bool CreateCurrentPositionPane() override;
    bool CreateDIPane() override;
    bool CreateDOPane() override;
    bool CreateMOPane() override;
    bool CreateLOPane() override;
    bool CreateTOPane() override;
    bool CreateSIPane() override;
    bool CreateSOPane() override;
    bool CreateSIWPane() override;
    bool CreateSOWPane() override;
    bool CreateVariablePane() override;
    bool CreateJogPane() override;
    bool CreateTaskPane() override;
    bool CreateBreakpointPane() override;
    bool CreateInputOutputPane() override;
    bool CreateSyntaxCheckPane() override;
    bool CreateFindResultPane() override;
    virtual bool CreateGripperJogPane();
    virtual bool CreateGripperStatusPane();
    void ResetToolBars() override;
    bool OnWindowMessage(platform::WindowMessage& message) override;

    // Members read by the services above and filled by the configuration
    // read of the window.
    int m_watchTimer = 0;
    std::array<QString, kRobotCount> m_manualSpeedTexts;
    std::array<QString, kRobotCount> m_inchingDistanceTexts;
    QString m_controllerTypeText;
    QString m_robotCountText;
    QString m_axisCountText;
    QString m_coordinateDataText;
    bool m_disconnected = false;
    QString m_macAddress;
    int m_selectedShift = -1;
    int m_selectedHand = -1;
    int m_armSelection = -1;
    QString m_autoSpeedText;
    std::array<QString, kTaskCount> m_lastTaskErrors;
    bool m_reportTaskErrors = true;
    bool m_reloadingConfiguration = false;
    bool m_reconnecting = false;
    bool m_readingConfiguration = false;
    std::array<int, kRobotCount> m_robotTypes{};
    bool m_gripperBoard = false;
    std::array<bool, kRobotCount> m_grippers{};
    bool m_visionOption = false;

private:
    // Reached only through the ports, by the panes, views and dialogs.
    void CopyStoredData(core::DataMgrParam& points) override;
    QString GetAxisCountText() const override { return m_axisCountText; }
    QString GetCoordinateDataText() const override { return m_coordinateDataText; }

    // Brings the window's wizard of `slot` to the front, or makes it with
    // its registered factory, centres it over the window and shows it.
    void OpenWizard(Dialog slot);
    void CreateZanCommands();
    void AddEditCommand(int id, void (common::frame::CToolBarFuncBase::*action)(),
                        void (common::frame::CToolBarFuncBase::*update)(QAction&));
    void SetIconSizeEverywhere(int size, bool toggleLabels);
    void DockAllWithGrippers();
    void InsertGripperMenuItems(QMenu* menu);
    void AddPaneTab(Pane slot, QDockWidget* pane, int id, bool hidden = true);
    QToolBar* NewToolBar(Bar slot, int id, const QString& caption,
                         std::initializer_list<std::pair<int, const char*>> buttons);
    void PlaceToolBar(QToolBar* bar, Bar leftOf);
    // The online windows told of a lost connection and of a reread
    // configuration, in their order.
    std::vector<QObject*> OnlineWindows(bool withOriginAll) const;
    void PostToOnlineWindows(std::uint32_t message, bool withOriginAll);
    void SendToOnlineWindows(std::uint32_t message, bool withOriginAll);
    void OnConfigReloaded();
    platform::LRESULT OnTaskError(platform::WPARAM task, platform::LPARAM code);
    platform::LRESULT OnStartMonitor();
    void SetProjectWindowEnabled(bool enabled);
    void OpenModeless(QPointer<QWidget>& slot,
                      const common::frame::TargetDialogFactories::Modeless& factory);
    void RunModal(const common::frame::TargetDialogFactories::Modal& factory);
    bool ReadSelectorValue(int robot, std::uint32_t id, int& value);

    QTimer* m_watch = nullptr;
    CControllerToolBar* m_controllerBar = nullptr;
    widget::CPLQToolBarEditBoxButton* m_autoSpeedEdit = nullptr;
    QPointer<QWidget> m_originDialog;
    QPointer<QWidget> m_originAllDialog;
    QPointer<QWidget> m_gripperOriginDialog;
    QPointer<QWidget> m_gripperTraceDialog;
    QPointer<QDockWidget> m_gripperJogPane;
    QPointer<QDockWidget> m_gripperStatusPane;
};

}  // namespace gui::zan::frame
