#pragma once

// The ports the newer generation's controller window adds to those of every
// controller window (gui/common/frame/windowports.h): its configuration and
// the state of its toolbar selectors, and the data services its panes,
// views and dialogs share. CZanTargetFrame implements both; a child finds
// them with common::frame::FindPort, or is handed them when it is made.

#include <QString>

#include <optional>
#include <span>

class QWidget;
struct GrammexResult;

namespace core {
class DataMgrParam;
}
namespace core::zan {
struct CPrmsItem;
}
namespace gui::common::frame {
class CTargetPgmEditFrame;
}
namespace gui::zan::pane {
struct SyntaxCheckProgram;
}

namespace gui::zan::frame {

constexpr int kRobotCount = 4;
constexpr int kTaskCount = 16;
// A task's last error before any was seen.
inline const QString kInitialTaskError = QStringLiteral("#INIT#");

// The controller's configuration as read at connection and the selections
// of the controller toolbar. Robots count from 1.
class IFZanSelectors {
public:
    virtual ~IFZanSelectors() = default;

    virtual int SelectedRobot() const = 0;
    virtual int SelectedShift() const = 0;
    virtual int SelectedHand() const = 0;
    // The robot selector's text ("Robot1"...).
    virtual QString GetSelectedRobotText() const = 0;
    virtual QString GetAutoSpeedText() const = 0;
    virtual QString GetRobotCountText() const = 0;
    virtual QString GetAxisCountText() const = 0;
    virtual QString GetCoordinateDataText() const = 0;
    // The 1-based position of `axis` in the selected robot's axis list of
    // the coordinate data text; 0 when absent.
    virtual int GetSelectedRobotAxes(const QString& axis) const = 0;
    // The jog values the jog view last set on the controller.
    virtual QString GetManualSpeedText(int robot) const = 0;
    virtual QString GetInchingDistanceText(int robot) const = 0;
    virtual void SetManualSpeedText(int robot, const QString& text) = 0;
    virtual void SetInchingDistanceText(int robot, const QString& text) = 0;
    virtual bool HasGripperBoard() const = 0;
    virtual bool HasGripper(int gripper) const = 0;
    virtual bool HasAnyGripper() const = 0;
    virtual bool IsDisconnected() const = 0;
};

// The data services of the window: data-change notices, points, parameters,
// I/O names, the syntax check's findings and the window's own dialogs.
class IFZanDataServices {
public:
    virtual ~IFZanDataServices() = default;

    // Tells the data windows of a data kind (its keyword: "ALL", "PRM",
    // "PGM", "PNT", ...) that it was read again.
    virtual void NotifyDataChanged(const QString& kind) = 0;
    // The window closes its data windows to read the controller's data again.
    virtual bool IsReloadingData() const = 0;
    // A parameter by its name without slashes ("CNTTYP"), from the store
    // unless `readFromController`; false when it is not known.
    virtual bool GetParameterValue(const QString& name, int category, core::zan::CPrmsItem& value,
                                   bool readFromController) = 0;
    // The stored points, read from the controller when none is stored.
    virtual void CopyStoredData(core::DataMgrParam& points) = 0;
    // The I/O names of the DI, DO, SI and SO panes.
    virtual void GetIONamesText(QString& text) = 0;
    // Shows the I/O pane of `kind` (0 DO, 1 SO, 2 DI, 3 SI) at an entry.
    virtual void ShowIONameEntry(int kind, int index) = 0;
    // Shows the syntax-check pane with the findings of a check.
    virtual void ShowSyntaxCheckResults(std::span<const GrammexResult> results,
                                        const std::optional<pane::SyntaxCheckProgram>& program,
                                        bool stopped) = 0;
    // The open editor of the program "COMMON", or null.
    virtual common::frame::CTargetPgmEditFrame* GetCommonProgramFrame() const = 0;
    // The origin-return and gripper origin dialogs while they are open.
    virtual QWidget* OriginDialog() const = 0;
    virtual QWidget* GripperOriginDialog() const = 0;
    virtual void OnResetAlarm() = 0;

    // Shows the gripper status pane (the window tree's gripper node).
    virtual void ShowGripperStatusPane() = 0;
};

}  // namespace gui::zan::frame
