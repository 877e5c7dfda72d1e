#pragma once

// The controller window of the newer generation: the controller-window base
// with the generation's own state (configuration texts read from the
// controller, selector state, task errors, gripper and vision flags) and the
// services its panes, views and dialogs call: data-change notices to the data
// windows, reading one data kind with the wait dialog, parameter values, the
// point list, the I/O name text, the COMMON program's window, the gripper
// presence and the axes of the selected robot.

#include "gui/common/frame/targetframe.h"

#include <QString>

#include <array>

namespace core {
class DataMgrParam;
}
namespace core::zan {
struct CPrmsItem;
}

namespace gui::common::frame {
class CTargetPgmEditFrame;
}

namespace gui::zan::frame {

class CZanTargetFrame : public common::frame::CTargetFrame {
    Q_OBJECT
public:
    static constexpr int kRobotCount = 4;
    static constexpr int kTaskCount = 16;
    // A task's last error before any was seen.
    static inline const QString kInitialTaskError = QStringLiteral("#INIT#");

    explicit CZanTargetFrame(std::shared_ptr<core::IFTargetDoc> document);
    ~CZanTargetFrame() override;

    // Tells the data windows of a data kind (its keyword: "ALL", "PRM",
    // "PGM", "PNT", ...) that it was read again, and for "ION" and "ALL" the
    // DI, DO, SI and SO panes.
    void NotifyDataChanged(const QString& kind);
    // Reads a data-file kind from the controller with the wait dialog; a
    // failure is shown. Returns the result of the last request.
    rc::Result ReadDataKind(unsigned kind) override;
    // A parameter by its name without slashes ("CNTTYP"), from the store
    // unless `readFromController`; false when it is not known.
    bool GetParameterValue(const QString& name, int category, core::zan::CPrmsItem& value,
                           bool readFromController);
    bool FindStoredParameter(const QString& name, int category, core::zan::CPrmsItem& value) const;
    // The stored points, read from the controller when none is stored.
    void CopyStoredData(core::DataMgrParam& points);
    // The I/O names of the DI, DO, SI and SO panes (read from the controller
    // for a pane that has not loaded them); untouched for a data file.
    void GetIONamesText(QString& text);
    // Shows the I/O pane of `kind` (0 DO, 1 SO, 2 DI, 3 SI) at an entry.
    void ShowIONameEntry(int kind, int index);
    // The open editor of the program "COMMON", or null.
    common::frame::CTargetPgmEditFrame* GetCommonProgramFrame() const;
    bool HasAnyGripper() const;
    // The 1-based position of `axis` in the selected robot's axis list of
    // the coordinate data text (six fields at most); 0 when absent.
    int GetSelectedRobotAxes(const QString& axis) const;
    // The wizards, one of each kind (made by the registered factories).
    void OpenStdCoordWizard() override;
    void OpenCalibrationWizard() override;
    void OpenHandWizard() override;
    void OpenPalletWizard() override;
    void OpenShiftWizard() override;
    // The alarm history (one per window) and the modal maintenance dialogs,
    // made by the registered factories.
    void OpenAlarmHistory() override;
    void OpenAccessLevel() override;
    void OpenInitialize() override;
    // The controller answered "@!READ GBD" with a gripper board.
    bool HasGripperBoard() const { return m_gripperBoard; }

    QString GetRobotCountText() const { return m_robotCountText; }
    QString GetAxisCountText() const { return m_axisCountText; }
    QString GetCoordinateDataText() const { return m_coordinateDataText; }
    QString GetManualSpeedText(int robot) const { return m_manualSpeedTexts[robot - 1]; }
    QString GetInchingDistanceText(int robot) const { return m_inchingDistanceTexts[robot - 1]; }

protected:
    bool SetFrameTitle() override;
    bool CreateMenuBar() override;
    bool CreateStatusBar() override;
    bool CreateWindowTreePane() override;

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
    // Brings the window's wizard or modeless dialog of `slot` to the front, or makes it with
    // its registered factory, centres it over the window and shows it.
    void OpenWizard(Dialog slot);
    // Runs one read request; its result.
    rc::Result RunRead(std::uint32_t id, QString* reply = nullptr, const QString& name = QString());
};

}  // namespace gui::zan::frame
