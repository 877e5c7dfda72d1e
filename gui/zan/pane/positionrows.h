#pragma once

// The current-position pane's table apart from any widget: a pair of rows
// (pulses, then millimetres/degrees with the arm flags) per fitted robot and
// one for the gripper, filled from copies of the stored positions. A pulse
// cell whose robot position stops coming keeps its text for ten refreshes
// before it is blanked; the counters are one per axis column, shared by the
// robots.

#include "core/datakinds.h"

#include <QString>

#include <array>
#include <vector>

namespace gui::zan::pane {

struct PositionStoreCopy {
    core::CWheres wheres;
    core::CWhrxys whrxys;
    core::CQuerySecretXyvalids valids;
    core::CGWheres gripperWheres;
    core::CGWhrxys gripperWhrxys;
};

class PositionRows {
public:
    static constexpr int kColumnCount = 12;
    static constexpr int kLabelColumn = 1;
    static constexpr int kUnitColumn = 2;
    static constexpr int kFirstAxisColumn = 3;
    static constexpr int kAxisCount = 6;
    static constexpr int kFlagColumn = 9;
    static constexpr int kGripperAxisCount = 4;
    static constexpr int kMissLimit = 10;
    static constexpr int kRobotCount = 4;

    using RowCells = std::array<QString, kColumnCount>;

    // The robots the robot-number text names ("R1" to "R4"), ascending.
    static std::vector<int> RobotsIn(const QString& robotCountText);
    // Bit n - 1 for robot n.
    static int RobotMask(const std::vector<int>& robots);
    // "%lf" of the value cut after the third decimal (not rounded).
    static QString TruncatedText(double value);

    // Rebuilds the rows, empty of values.
    void Build(const std::vector<int>& robots, bool gripper);
    const std::vector<int>& Robots() const { return m_robots; }
    bool HasGripper() const { return m_gripper; }
    int RowCount() const { return static_cast<int>(m_cells.size()); }
    const QString& Cell(int row, int column) const { return m_cells[row][column]; }

    // The robots whose Cartesian position is valid ("1") in the copy.
    int ValidMask(const core::CQuerySecretXyvalids& valids) const;
    void Refresh(const PositionStoreCopy& store);
    // Blanks every value and resets the miss counters.
    void ClearValues();
    // The rows drawn highlighted for the selected robot; -1, -1 when it has
    // none.
    std::pair<int, int> RowsOfRobot(int robot) const;

private:
    void Set(int row, int column, const QString& text) { m_cells[row][column] = text; }
    void Blank(int row, int first, int last);

    std::vector<int> m_robots;
    bool m_gripper = false;
    std::vector<RowCells> m_cells;
    std::array<int, kAxisCount> m_pulseMisses{};
    std::array<int, kAxisCount> m_cartesianMisses{};
};

}  // namespace gui::zan::pane
