#pragma once

// The newer generation's current position pane: per fitted robot its axes
// in pulses and in millimetres/degrees with the arm flags, and the
// gripper's, redrawn from the store while the pane is visible and the
// controller online. The selected robot's rows are highlighted.

#include "gui/common/panel/live/currentpositionpane.h"
#include "gui/zan/pane/positionrows.h"

#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::zan::pane {

class CZanCurrentPositionPane : public common::panel::CCurrentPositionPane {
    Q_OBJECT

public:
    // Cyclic items of the pane.
    static constexpr int kCyclicWhere = 1;
    static constexpr int kCyclicWhrxy = 2;
    static constexpr int kCyclicXyValid = 23;
    static constexpr int kCyclicGripperWhere = 29;
    static constexpr int kCyclicGripperWhrxy = 30;
    // Background of the selected robot's rows (a colour reference).
    static constexpr std::uint32_t kSelectedColor = 0xE9F08B;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    explicit CZanCurrentPositionPane(const QString& title, QWidget* parent = nullptr);
    ~CZanCurrentPositionPane() override;

    void SetRobot(int robot) override;
    int UpdateContents() override;

    void BuildRows();
    void StartMonitoring();
    void StopMonitoring();
    void RestartCartesianMonitoring();
    void ClearValues();

    bool IsMonitoring() const { return m_monitoring; }
    int CartesianValidMask() const { return m_validMask; }
    int SelectedRobot() const { return m_robot; }
    const PositionRows& Rows() const { return m_rows; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    // Writes the cells whose text changed and the row colours.
    void ApplyRows();

    std::weak_ptr<core::IFTargetDoc> m_monitored;
    PositionRows m_rows;
    int m_robot = 1;
    int m_validMask = 0;
    bool m_monitoring = false;
    bool m_online = true;
};

}  // namespace gui::zan::pane
