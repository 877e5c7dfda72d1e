#pragma once

// The origin search of every robot at once: the motor type boxes, Perform
// and Stop, and lamps for the origin state of every axis of robots 1 to 4
// and of grippers 1 to 4 (grey: no such robot, axis or gripper; green lit:
// origin established; green dim: not, or not yet known). Modeless, one per
// controller window; it deletes itself when closed, and cannot be closed
// while a search runs.

#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/cyclicsubscriptions.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/dlg/operationdialog.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::widget {
class CCircleLEDStatic;
}

namespace gui::zan::dlg {

class CZanOriginAllDlg : public common::dlg::COperationDialog {
    Q_OBJECT
public:
    static constexpr int kRobots = 4;
    static constexpr int kAxes = 6;
    static constexpr int kGrippers = 4;

    struct Controller {
        std::shared_ptr<core::IFTargetDoc> document;
        QPointer<QMainWindow> window;
        // The /AXSNUM/ text read at connection ("R1A...R2A...").
        std::function<QString()> axisCountText;
        std::function<bool(int gripper)> hasGripper;
    };

    CZanOriginAllDlg(Controller controller, QWidget* parent);
    // Retires first (see COperationDialog).
    ~CZanOriginAllDlg() override;

    void SetupRobotColumns();
    void SetupGripperColumn();
    void OnPerform();
    void OnStop();
    // One timer tick: applies the stored origin states.
    void UpdateLamps();

    int RobotMask() const { return m_robotMask; }
    bool IsRunning() const { return m_running; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void OnTick() override;
    bool IsCloseRefused() const override;
    void OnClosing() override;

private:
    void Build();
    bool AnyGripper() const;
    void OnMotionEnded(rc::Result result);
    void OnConnectionLost();
    void EnableMotorBoxes();
    void ForgetTexts();
    void ApplyText(const QString& text, common::widget::CCircleLEDStatic* const* lamps, int count);

    Controller m_controller;
    common::dlg::CloseLock m_closeLock;
    common::dlg::CyclicSubscriptions m_cyclic;
    common::dlg::MotionEnd m_motion{this};

    QPushButton* m_perform = nullptr;
    QPushButton* m_stop = nullptr;
    QCheckBox* m_incremental = nullptr;
    QCheckBox* m_absolute = nullptr;
    QCheckBox* m_incomplete = nullptr;
    QGroupBox* m_gripperGroup = nullptr;
    std::array<std::array<common::widget::CCircleLEDStatic*, kAxes>, kRobots> m_robotLamps{};
    std::array<common::widget::CCircleLEDStatic*, kGrippers> m_gripperLamps{};

    std::array<bool, kRobots> m_present{};
    int m_robotMask = 0;
    bool m_running = false;
    std::array<QString, kRobots> m_robotTexts;
    QString m_gripperText;
};

}  // namespace gui::zan::dlg
