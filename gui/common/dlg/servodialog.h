#pragma once

// The servo dialog of a controller window: motor power (ON, OFF, PWR) with
// its lamp (grey while the state is not known), the servo of each axis of
// the selected robot (ON, OFF, FREE) and the servo of each gripper. It reads
// the state by direct queries when it opens and after each command, follows
// changes through the cyclic monitor on a 100 ms timer, and sends motion
// commands whose end arrives later as a window message. Modeless, one per
// window; it deletes itself when closed. While a command runs it holds the
// window's close lock and refuses to close.

#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/cyclicsubscriptions.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/dlg/operationdialog.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::widget {
class CCircleLEDStatic;
}

namespace gui::common::dlg {

class CServoDialog : public COperationDialog {
    Q_OBJECT
public:
    static constexpr int kAxes = 6;
    static constexpr int kGrippers = 4;
    static constexpr std::uint32_t kMotorPowerEnded = 0x401;
    static constexpr std::uint32_t kServoEnded = 0x402;

    // What the dialog needs of its controller window.
    struct Controller {
        std::shared_ptr<core::IFTargetDoc> document;
        QPointer<QMainWindow> window;
        // The selected robot, 1 to 4 (another value means robot 1).
        std::function<int()> robot;
        // Gripper 1 to 4 is configured.
        std::function<bool(int gripper)> hasGripper;
    };

    // Without a document or a window the dialog stays inert.
    CServoDialog(Controller controller, QWidget* parent);
    // Retires first: the members go before the dialog's timer, and the last
    // hold on the document may pump messages as it ends.
    ~CServoDialog() override;

    // The command kinds of ExecuteServoCommand.
    enum Kind { kMotorOff, kMotorOn, kMotorPower, kServoOff, kServoOn, kServoFree };

    // One timer tick: applies what the cyclic monitor stored.
    virtual void UpdateStatus();
    void RefreshServoState();
    void ApplyServoReply(const QString& text);
    void ApplyGripperServoReply(const QString& text);
    void UpdateGripperLayout();

    int Robot() const { return m_robot; }
    bool IsBusy() const { return m_busy; }
    bool IsReady() const { return m_ready; }
    int HoldOff() const { return m_holdOff; }
    QGroupBox* GripperGroup() const { return m_gripperGroup; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void OnTick() override;
    bool IsCloseRefused() const override;
    void OnClosing() override;

private:
    // The three buttons of one axis (0: all axes) and two of one gripper.
    struct AxisButtons {
        QPushButton* on = nullptr;
        QPushButton* off = nullptr;
        QPushButton* free = nullptr;
    };
    struct GripperButtons {
        QPushButton* on = nullptr;
        QPushButton* off = nullptr;
    };

    void Build();
    void Open();
    bool AnyGripper() const;
    bool ReadMotorState();
    // Motor power as read: on (lit) or off (dark).
    void SetLamp(bool lit);
    // No motor power read, or none known any more.
    void SetLampUnknown();
    void RetitleServoGroup();
    void OnMotorPowerButton(Kind kind);
    void OnServoButton(Kind kind, int axis);
    void OnGripperButton(bool on, int gripper);
    void ExecuteServoCommand(Kind kind, int axis);
    // Before a command: not ready, busy, buttons off, the close locked.
    void Prepare();
    // After a failed or refused command or a finished motion.
    void Finish();
    void RunMotion(const std::shared_ptr<core::IFCommand>& command, std::uint32_t message,
                   Kind kind, int axis);
    void OnMotionEnded(rc::Result result);
    void OnRobotChanged(int robot);
    void OnConnectionLost();
    void EnableMotorButtons(bool enable);
    void DisableAllButtons();
    static void SetAxisState(const AxisButtons& buttons, QChar state);

    Controller m_controller;
    CloseLock m_closeLock;
    CyclicSubscriptions m_cyclic;
    MotionEnd m_motion{this};

    widget::CCircleLEDStatic* m_lamp = nullptr;
    QGroupBox* m_servoGroup = nullptr;
    QGroupBox* m_gripperGroup = nullptr;
    QPushButton* m_motorButtons[3] = {};
    std::array<AxisButtons, kAxes + 1> m_axes;
    std::array<GripperButtons, kGrippers + 1> m_grippers;

    int m_robot = 1;
    QString m_motorText;
    QString m_servoText;
    bool m_ready = true;
    bool m_busy = false;
    bool m_freeQuestionOpen = false;
    int m_holdOff = 0;
};

}  // namespace gui::common::dlg
