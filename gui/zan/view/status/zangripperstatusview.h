#pragma once

// Eight status flags of each of the up to four grippers, as lamps in the
// columns G1 to G4. While visible the view holds the gripper status item
// for the grippers the controller window found configured (statuses of
// other grippers are dropped from the store) and paints the lamps from the
// stored statuses on its own 100 ms timer.

#include <QScrollArea>
#include <QString>

#include <array>
#include <memory>

class QLabel;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::view {

class CZanGripperStatusView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kGrippers = 4;
    static constexpr int kRows = 8;
    static constexpr int kStatusItem = 28;

    explicit CZanGripperStatusView(QWidget* parent = nullptr);
    ~CZanGripperStatusView() override;

    // One tick of the view's timer.
    void Tick();
    // The option value of the present grippers; drops the stored statuses
    // of the others.
    QString BuildGripperMask();
    void RefreshStatus();
    void OnConnectionLost();
    void OnConfigurationReloaded();

    bool IsSubscribed() const { return m_subscribed; }
    bool IsTimerRunning() const { return m_timerId != 0; }
    // Whether the lamp of a gripper (1 to 4) and row (0 to 7) is lit.
    bool IsLit(int gripper, int row) const;
    QLabel* RowLabel(int row) const { return m_rowLabels[std::size_t(row)]; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool HasGripper(int gripper) const;
    void SetLamp(int gripper, int row, bool lit);
    void ResetLamps();
    void StartTimer();
    void StopTimer();
    void Unsubscribe();

    std::weak_ptr<core::IFTargetDoc> m_document;
    std::array<std::array<QLabel*, kRows>, kGrippers> m_lamps{};
    std::array<std::array<bool, kRows>, kGrippers> m_lit{};
    std::array<QLabel*, kRows> m_rowLabels{};
    std::array<QString, kGrippers> m_lastStatus;
    int m_timerId = 0;
    bool m_subscribed = false;
};

}  // namespace gui::zan::view
