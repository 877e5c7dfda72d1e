#pragma once

// The origin dialog of the selected robot: the origin search of all axes by
// motor type, the origin return (or mark set) of one axis, Stop, and the
// position adjust of mark-method axes; per axis it shows the origin state,
// search order, method, origin sensor and reference value. The first timer
// tick reads the state and the origin parameters; later ticks apply what the
// cyclic monitor stored. Modeless, one per controller window; it deletes
// itself when closed, and cannot be closed while it reads or an operation
// runs. The reading side lives in zanoriginstatus.cpp.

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
class QLabel;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::widget {
class CCircleLEDStatic;
}

namespace gui::zan::dlg {

class CZanOriginDialog : public common::dlg::COperationDialog {
    Q_OBJECT
public:
    static constexpr std::uint32_t kAdjustEnded = 0x404;
    static constexpr int kAxes = 6;
    static constexpr int kIdle = 9;

    struct Controller {
        std::shared_ptr<core::IFTargetDoc> document;
        QPointer<QMainWindow> window;
        // The selected robot, 1 to 4 (another value means robot 1).
        std::function<int()> robot;
    };

    CZanOriginDialog(Controller controller, QWidget* parent);
    // Retires first (see COperationDialog).
    ~CZanOriginDialog() override;

    // One timer tick: the first reads everything, every tick refreshes.
    void OnTimer();
    void PerformAll();
    void PerformAxis(int axis);
    void AdjustPosition(int axis, bool minus);
    void OnStop();

    // The reading side.
    void ReadOriginState();
    void ApplyOriginState(const QString& text);
    void ReadOriginParameters();
    void ApplyOriginOrder(const QString& value);
    void ApplyOriginMethods(const QString& value);
    void UpdateAxisAdjust(int axis);
    void ReadReferences();
    void SubscribeReferences();
    void ApplySensorState(const QString& text);
    void ClearAxisDisplays();

    int Robot() const { return m_robot; }
    int State() const { return m_state; }
    bool IsBusy() const { return m_busy; }
    bool IsInitialised() const { return m_initialised; }
    int Method(int axis) const { return m_methods[std::size_t(axis - 1)]; }
    bool IsAvailable(int axis) const { return m_available[std::size_t(axis)]; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void OnTick() override;
    bool IsCloseRefused() const override;
    void OnClosing() override;

private:
    enum class Reference { kNone, kMachine, kAbsoluteReset };
    struct AxisRow {
        common::widget::CCircleLEDStatic* status = nullptr;
        QPushButton* perform = nullptr;
        QPushButton* stop = nullptr;
        QLabel* order = nullptr;
        QLabel* method = nullptr;
        common::widget::CCircleLEDStatic* sensor = nullptr;
        QPushButton* minus = nullptr;
        QPushButton* plus = nullptr;
        QLabel* reference = nullptr;
    };

    void Build();
    void SetCaption();
    void SubscribeOrigin();
    void ChangeRobot();
    void EnterRunning(int state);
    void OnOriginEnded(rc::Result result);
    void OnAdjustEnded(rc::Result result);
    void OnConnectionLost();
    void Reread(bool restartTimer);
    void ReadAll();
    void RefreshFromStore();
    void EnableMotorBoxes(bool enable);
    void EnableAvailablePerforms();
    // A failed read: a refusal in a successful reply is shown as the reply.
    void ShowFailure(rc::Result result, const QString& reply);
    AxisRow& Row(int axis) { return m_rows[std::size_t(axis)]; }

    Controller m_controller;
    common::dlg::CloseLock m_closeLock;
    common::dlg::CyclicSubscriptions m_cyclic;
    common::dlg::MotionEnd m_motion{this};

    std::array<AxisRow, kAxes + 1> m_rows;  // 0: all axes
    QCheckBox* m_absolute = nullptr;
    QCheckBox* m_incremental = nullptr;
    QCheckBox* m_incomplete = nullptr;
    QLabel* m_notice = nullptr;

    int m_robot = 1;
    QString m_robotMask;
    int m_state = kIdle;
    bool m_pendingRobotChange = false;
    bool m_rereadRequested = false;
    bool m_firstTick = true;
    bool m_initialised = false;
    bool m_busy = false;
    std::array<bool, kAxes + 1> m_available{};
    std::array<int, kAxes> m_methods{-1, -1, -1, -1, -1, -1};
    QString m_appliedOrigin;
    QString m_appliedSensor;
    std::array<QString, kAxes> m_appliedReferences;
    std::array<Reference, kAxes> m_references{};
    std::array<std::array<bool, kAxes>, 4> m_sensorAxes{};
};

}  // namespace gui::zan::dlg
