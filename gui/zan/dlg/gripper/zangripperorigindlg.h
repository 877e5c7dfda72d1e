#pragma once

// The origin return of the grippers: all at once or one of G1 to G4, with
// a lamp per row lit while the controller reports that origin established
// (polled through the cyclic monitor) and each gripper's place in the
// origin order. A modeless dialog of a controller window that deletes
// itself when closed; when its opening reads fail it is never shown.

#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/cyclicsubscriptions.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/dlg/operationdialog.h"
#include "gui/zan/dlg/gripper/grippertext.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace gui::common::widget {
class CCircleLEDStatic;
}

namespace gui::zan::dlg {

class CZanGripperOriginDlg : public common::dlg::COperationDialog {
    Q_OBJECT
public:
    // It takes the window's connection notices and its parameter writes
    // (common::frame::msg).
    static constexpr int kOriginCyclic = 27;
    static constexpr int kRows = kGripperCount + 1;  // All, G1 .. G4

    CZanGripperOriginDlg(OperationWindow context, QWidget* parent);
    ~CZanGripperOriginDlg() override;

    // The opening reads failed: the dialog must not be shown.
    bool Failed() const { return m_failed; }
    bool IsLit(int row) const;
    QString OrderText(int gripper) const;

    void OnPerform(int row);
    void OnStop();
    void ShowOriginState(const QString& text);

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void OnTick() override;
    void OnClosing() override { StopMonitoring(); }

private:
    bool AnyGripper() const;
    bool QueryOrigin();
    bool LoadOrder();
    void UpdateButtons();
    void ShowOnlyRunning(int row);
    void ShowStoredState();
    void StartMonitoring();
    void StopMonitoring();
    void OnConnectionLost();
    void OnConfigReloaded();
    void OnOriginEnd(rc::Result result);

    OperationWindow m_context;
    common::dlg::CloseLock m_closeLock;
    common::dlg::CyclicSubscriptions m_cyclic;
    common::dlg::MotionEnd m_motion{this};
    bool m_monitoring = false;
    bool m_failed = false;
    std::array<QPushButton*, kRows> m_perform{};
    std::array<QPushButton*, kRows> m_stop{};
    std::array<common::widget::CCircleLEDStatic*, kRows> m_lamps{};
    std::array<QLabel*, kGripperCount> m_order{};
};

}  // namespace gui::zan::dlg
