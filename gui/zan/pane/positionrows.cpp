/*
 * Keeps the current-position table as plain strings, so the widget only copies cells. Build lays
 * out a pulse row and a Cartesian row for each robot, then the gripper pair, and resets the
 * per-axis miss counters. Refresh fills the values from a PositionStoreCopy, and ClearValues
 * blanks them while keeping the labels. Row pairs follow a robot's place in the robot list, not
 * its number, and Refresh and RowsOfRobot both rely on that layout.
 */
#include "gui/zan/pane/positionrows.h"

#include <QCoreApplication>

namespace gui::zan::pane {

namespace {

// Only line-break characters are stripped from the ends, so "1\r\n" counts as valid but " 1" and
// "01" do not.
bool IsValidText(const QString& text) {
    QString trimmed = text;
    while (!trimmed.isEmpty() && (trimmed.front() == '\r' || trimmed.front() == '\n'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == '\r' || trimmed.back() == '\n'))
        trimmed.chop(1);
    return trimmed == QLatin1String("1");
}

QString Pane(const char* text) {
    return QCoreApplication::translate("CZanCurrentPositionPane", text);
}

}  // namespace

std::vector<int> PositionRows::RobotsIn(const QString& robotCountText) {
    std::vector<int> robots;
    // Each robot is found by substring, so the order in the text does not matter: "R3,R1" still
    // gives {1, 3}.
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        if (robotCountText.contains(QStringLiteral("R%1").arg(robot)))
            robots.push_back(robot);
    }
    return robots;
}

int PositionRows::RobotMask(const std::vector<int>& robots) {
    int mask = 0;
    for (int robot : robots)
        mask |= 1 << (robot - 1);
    return mask;
}

QString PositionRows::TruncatedText(double value) {
    // "%lf" prints six decimals. For 12.345678 the point is at index 2, so the first 6 characters
    // are kept, giving "12.345". For -0.0009 the result is "-0.000". A text with no point, such as
    // inf, is returned whole.
    QString text = QString::asprintf("%lf", value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.truncate(point + 4);
    return text;
}

void PositionRows::Build(const std::vector<int>& robots, bool gripper) {
    m_robots = robots;
    m_gripper = gripper;
    m_cells.clear();
    const auto addPair = [this](const QString& label) {
        for (const char* unit : {QT_TRANSLATE_NOOP("CZanCurrentPositionPane", "pulse"),
                                 QT_TRANSLATE_NOOP("CZanCurrentPositionPane", "mm/deg")}) {
            RowCells row;
            row[kLabelColumn] = label;
            row[kUnitColumn] = Pane(unit);
            m_cells.push_back(row);
        }
    };
    for (int robot : robots)
        addPair(Pane(QT_TRANSLATE_NOOP("CZanCurrentPositionPane", "Robot %1")).arg(robot));
    if (gripper)
        addPair(Pane(QT_TRANSLATE_NOOP("CZanCurrentPositionPane", "Gripper")));
    m_pulseMisses.fill(0);
    m_cartesianMisses.fill(0);
}

int PositionRows::ValidMask(const core::CQuerySecretXyvalids& valids) const {
    int mask = 0;
    for (int robot : m_robots) {
        const core::CBaseQuery* valid = valids.Find(robot);
        if (valid && IsValidText(valid->text))
            mask |= 1 << (robot - 1);
    }
    return mask;
}

void PositionRows::Blank(int row, int first, int last) {
    for (int column = first; column <= last; ++column)
        m_cells[row][column].clear();
}

void PositionRows::Refresh(const PositionStoreCopy& store) {
    for (std::size_t pair = 0; pair < m_robots.size(); ++pair) {
        const int robot = m_robots[pair];
        // Robot rows sit at pair * 2 and pair * 2 + 1. With robots {2, 4}, robot 4 uses rows 2 and
        // 3.
        const int pulseRow = static_cast<int>(pair) * 2;
        const int cartesianRow = pulseRow + 1;
        const core::CWhere* where = store.wheres.Find(robot);
        const core::CWhrxy* xy = store.whrxys.Find(robot);
        const core::CBaseQuery* valid = store.valids.Find(robot);
        const bool isValid = xy && valid && IsValidText(valid->text);
        for (int axis = 0; axis < kAxisCount; ++axis) {
            const int column = kFirstAxisColumn + axis;
            if (where) {
                Set(pulseRow, column, QString::number(where->axis[axis]));
                m_pulseMisses[axis] = 0;
            } else if (m_pulseMisses[axis] < kMissLimit) {
                ++m_pulseMisses[axis];
            } else {
                Set(pulseRow, column, QString());
                m_pulseMisses[axis] = 0;
            }
            // The Cartesian row needs the position, the valid entry and the text "1" all at once.
            // Otherwise it is blanked on the first miss, with no counting.
            if (isValid) {
                Set(cartesianRow, column, TruncatedText(xy->axis[axis]));
                m_cartesianMisses[axis] = 0;
            } else {
                Set(cartesianRow, column, QString());
            }
        }
        if (isValid) {
            for (int flag = 0; flag < 3; ++flag)
                Set(cartesianRow, kFlagColumn + flag, QString::number(xy->extra[flag]));
        } else {
            // The axis cells were blanked above; the flags go with them, also
            // when the position stopped coming.
            Blank(cartesianRow, kFlagColumn, kColumnCount - 1);
            m_cartesianMisses.fill(0);
        }
    }
    if (!m_gripper)
        return;
    // The gripper pair comes after the robot pairs and reads key 0. It has four axes and no miss
    // counting, and it rounds its Cartesian values with %.3f instead of truncating them.
    const int pulseRow = static_cast<int>(m_robots.size()) * 2;
    const core::CWhere* where = store.gripperWheres.Find(0);
    const core::CWhrxy* xy = store.gripperWhrxys.Find(0);
    for (int axis = 0; axis < kGripperAxisCount; ++axis) {
        const int column = kFirstAxisColumn + axis;
        Set(pulseRow, column, where ? QString::number(where->axis[axis]) : QString());
        Set(pulseRow + 1, column, xy ? QString::asprintf("%.3f", xy->axis[axis]) : QString());
    }
}

void PositionRows::ClearValues() {
    // Robot rows are blanked from the first axis column through the last flag column, keeping the
    // label and unit. Gripper rows are blanked only across their four axis columns.
    for (int row = 0; row < static_cast<int>(m_robots.size()) * 2; ++row)
        Blank(row, kFirstAxisColumn, kColumnCount - 1);
    if (m_gripper) {
        const int pulseRow = static_cast<int>(m_robots.size()) * 2;
        Blank(pulseRow, kFirstAxisColumn, kFirstAxisColumn + kGripperAxisCount - 1);
        Blank(pulseRow + 1, kFirstAxisColumn, kFirstAxisColumn + kGripperAxisCount - 1);
    }
    m_pulseMisses.fill(0);
    m_cartesianMisses.fill(0);
}

std::pair<int, int> PositionRows::RowsOfRobot(int robot) const {
    for (std::size_t pair = 0; pair < m_robots.size(); ++pair) {
        if (m_robots[pair] == robot)
            return {static_cast<int>(pair) * 2, static_cast<int>(pair) * 2 + 1};
    }
    return {-1, -1};
}

}  // namespace gui::zan::pane
