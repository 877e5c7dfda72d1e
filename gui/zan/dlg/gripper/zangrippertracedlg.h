#pragma once

// The gripper point trace: moves the grippers fitted to the controller and
// assigned to the selected robot to a stored point or typed positions, or
// holds, opens or closes them, with an optional speed and pushing torque,
// and stops them. A modeless dialog of a controller window that deletes
// itself when closed; when its opening read fails it is never shown.

#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/dlg/operationdialog.h"
#include "gui/zan/dlg/gripper/grippertext.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::zan::dlg {

class CZanGripperTraceDlg : public common::dlg::COperationDialog {
    Q_OBJECT
public:
    // It takes the window's robot, point, speed and connection notices
    // (common::frame::msg).

    CZanGripperTraceDlg(OperationWindow context, QWidget* parent);
    // Retires first (see COperationDialog).
    ~CZanGripperTraceDlg() override;

    bool Failed() const { return m_failed; }
    bool IsIdle() const { return m_idle; }
    bool IsAvailable(int gripper) const;

    void OnTrace();
    void OnStop();
    void UpdateMovementSpeed();

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    bool LoadGroupRobots();
    void UpdateGroupChecks();
    void LoadPoints();
    void ShowPointValues();
    void OnTraceTypeChanged();
    void OnMotionTypeChanged();
    void OnSelectPoint();
    void OnEnterPoint();
    void OnUnitChanged();
    void OnGroupChecked();
    void SetControlsEnabled(bool enable);
    bool CheckInput();
    void OnTraceEnd(rc::Result result);
    void UpdateTitle();
    void Warn(const QString& text);

    OperationWindow m_context;
    common::dlg::CloseLock m_closeLock;
    common::dlg::MotionEnd m_motion{this};
    std::array<int, kGripperCount> m_groupRobots{};
    core::CPnts m_points;
    bool m_idle = true;
    bool m_connected = true;
    bool m_failed = false;

    QComboBox* m_traceType = nullptr;
    QComboBox* m_motionType = nullptr;
    QRadioButton* m_selectPoint = nullptr;
    QRadioButton* m_enterPoint = nullptr;
    QComboBox* m_point = nullptr;
    QRadioButton* m_mm = nullptr;
    QRadioButton* m_pulse = nullptr;
    std::array<QCheckBox*, kGripperCount> m_groups{};
    std::array<common::widget::CNumberEdit2*, kGripperCount> m_positions{};
    QCheckBox* m_speedOn = nullptr;
    QComboBox* m_speed = nullptr;
    QCheckBox* m_torqueOn = nullptr;
    QComboBox* m_torque = nullptr;
    QPushButton* m_trace = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_movementSpeed = nullptr;
};

}  // namespace gui::zan::dlg
