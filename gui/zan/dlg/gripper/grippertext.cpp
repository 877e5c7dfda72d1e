/*
 * Window-free helpers for the gripper dialogs. PlanGripperGeneration compares the four dialog rows
 * with the settings last read and returns either an error or an ordered command list. The parsers
 * turn board, model, comma-list, order and origin-state texts into the numbers and lamp states the
 * dialogs show. GripperTraceCommand and GripperMovementSpeed build the trace command and the speed
 * text from plain input values. Nothing here touches a widget, so the functions can be called in
 * any order.
 */
#include "gui/zan/dlg/gripper/grippertext.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace gui::zan::dlg {

namespace {

QString Number(int value) {
    return QString::number(value);
}

// True when two rows pick the same nonzero Assign box index. Index 0 is the empty entry, so any
// number of unassigned rows pass. Box indexes are compared here, not board values.
bool AssignsClash(const std::array<GripperRow, kGripperCount>& rows) {
    for (int a = 0; a < kGripperCount; ++a) {
        for (int b = a + 1; b < kGripperCount; ++b) {
            if (rows[a].assignIndex != 0 && rows[a].assignIndex == rows[b].assignIndex)
                return true;
        }
    }
    return false;
}

}  // namespace

GripperPlan PlanGripperGeneration(const std::array<GripperRow, kGripperCount>& rows,
                                  const GripperSettings& remembered) {
    GripperPlan plan;
    if (AssignsClash(rows)) {
        plan.error = GripperPlanError::kAssign;
        return plan;
    }
    for (const GripperRow& row : rows) {
        // A row with a model (any index but 0) and no board is refused.
        if (row.modelIndex != 0 && row.assignIndex == 0) {
            plan.error = GripperPlanError::kModel;
            return plan;
        }
    }
    for (const GripperRow& row : rows) {
        // Model and robot must be both set or both empty; OnModelChanged in the generation dialog
        // keeps them in step.
        if ((row.modelIndex != 0) != (row.robotIndex != 0)) {
            plan.error = GripperPlanError::kRobotSpeed;
            return plan;
        }
    }

    // lost[k] marks a gripper whose remembered board was given to an earlier row and dropped.
    // assigned holds each row's new board value for the model and robot passes.
    std::array<bool, kGripperCount> lost{};
    std::array<int, kGripperCount> assigned{};
    auto add = [&plan](std::uint32_t id, core::IFCommand::Arguments arguments) {
        plan.commands.push_back({id, std::move(arguments)});
    };
    for (int g = 0; g < kGripperCount; ++g) {
        const int w = rows[g].assign;
        assigned[g] = w;
        // An unchanged board sends nothing, so a dialog left as it was read yields an empty plan.
        if (w == remembered.assign[g])
            continue;
        if (w != 0) {
            // A later gripper still holding board w is unassigned first (grpno only) and marked
            // lost; earlier grippers were already handled by this loop. Example: with remembered
            // {0, 203} and rows {203, 102}, the plan sends "grpno 2", then "grpno 1 contno 2
            // slotno 3", then "grpno 2 contno 1 slotno 2". The model of gripper 2 is then resent
            // even if it did not change.
            for (int k = g + 1; k < kGripperCount; ++k) {
                if (remembered.assign[k] == w) {
                    add(gripcmd::kAssign, {{QStringLiteral("grpno"), Number(k + 1)}});
                    lost[k] = true;
                    break;
                }
            }
        }
        core::IFCommand::Arguments arguments{{QStringLiteral("grpno"), Number(g + 1)}};
        // The value 203 splits into contno 2 and slotno 3. The value 0 sends grpno alone, the same
        // form used above to drop a board.
        if (w != 0) {
            arguments[QStringLiteral("contno")] = Number(w / 100);
            arguments[QStringLiteral("slotno")] = Number(w % 100);
        }
        add(gripcmd::kAssign, std::move(arguments));
    }
    for (int g = 0; g < kGripperCount; ++g) {
        const int d = rows[g].model;
        // A model is sent when it changed or when the gripper's board was dropped above, and only
        // for grippers left with a board. All model commands follow all assign commands.
        if ((d != remembered.model[g] || lost[g]) && assigned[g] != 0)
            add(gripcmd::kModel, {{QStringLiteral("grpno"), Number(g + 1)},
                                  {QStringLiteral("grptypeno"), Number(d)}});
    }
    for (int g = 0; g < kGripperCount; ++g) {
        const int r = rows[g].robot;
        // Same rule as the model pass, applied to the robot number.
        if ((r != remembered.robot[g] || lost[g]) && assigned[g] != 0)
            add(gripcmd::kRobotSpeed,
                {{QStringLiteral("grpno"), Number(g + 1)}, {QStringLiteral("rbtno"), Number(r)}});
    }
    return plan;
}

int BoardValue(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^C(\\d+)(?:O(\\d+))?"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    // "C2O3" gives 203 and "C2" gives 200, because the missing second group converts to 0.
    return match.captured(1).toInt() * 100 + match.captured(2).toInt();
}

int ModelValue(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    // "12: Hand" gives 12. Text without a colon is used whole, and text that is not a number gives
    // 0.
    return (colon < 0 ? text : text.left(colon)).trimmed().toInt();
}

std::vector<int> LeadingValues(const QString& text) {
    std::vector<int> values;
    for (const QString& field : text.split(u',')) {
        // "1, 2,,4" gives {1, 2}, because the empty third field ends the list. A field that is not
        // a number counts as 0.
        if (field.trimmed().isEmpty() || values.size() == kGripperCount)
            break;
        values.push_back(field.trimmed().toInt());
    }
    return values;
}

std::array<QString, kGripperCount> GripperOrderTexts(const QString& value) {
    std::array<QString, kGripperCount> order;
    // Each character's 1-based position is the place. Characters other than the digits 1 to 4 are
    // skipped but still count. "3142" gives G1 "2", G2 "4", G3 "1" and G4 "3"; a repeated digit
    // keeps its first place.
    for (qsizetype p = 0; p < value.size(); ++p) {
        const int gripper = value[p].digitValue();
        if (gripper < 1 || gripper > kGripperCount)
            continue;
        QString& text = order[static_cast<std::size_t>(gripper - 1)];
        if (text.isEmpty())
            text = QString::number(p + 1);
    }
    return order;
}

std::array<std::optional<bool>, kGripperCount + 1> OriginLampStates(const QString& text) {
    std::array<std::optional<bool>, kGripperCount + 1> lamps;
    std::size_t next = 0;
    // Starting as if after a separator makes a leading separator yield a dim first lamp. Each
    // other character fills one lamp, lit only for '1'. Two separators in a row stand for an
    // empty, dim field: "1,,0" gives All lit, G1 dim and G2 dim, and leaves G3 and G4 unset.
    bool separatorSeen = true;
    for (const QChar c : text.trimmed()) {
        if (next >= lamps.size())
            break;
        if (c == u',' || c == u' ') {
            if (separatorSeen)
                lamps[next++] = false;
            else
                separatorSeen = true;
            continue;
        }
        lamps[next++] = c == u'1';
        separatorSeen = false;
    }
    return lamps;
}

std::optional<PlannedCommand> GripperTraceCommand(const GripperTraceInput& input) {
    QStringList groups;
    QStringList values;
    for (int g = 0; g < kGripperCount; ++g) {
        if (!input.checked[g])
            continue;
        groups << Number(g + 1);
        // With a point selected, every checked gripper gets the same point, e.g. "5,5".
        values << (input.selectPoint ? input.point : input.positions[g]);
    }
    if (groups.isEmpty())
        return std::nullopt;
    PlannedCommand command;
    // Incremental picks the id right after kDrive or kHold. Open and close have no incremental
    // form, and any motion value outside the enum is sent as a drive.
    const std::uint32_t step = input.incremental ? 1 : 0;
    switch (input.motion) {
        case kMotionHold:
            command.id = gripcmd::kHold + step;
            break;
        case kMotionOpen:
            command.id = gripcmd::kOpen;
            break;
        case kMotionClose:
            command.id = gripcmd::kClose;
            break;
        default:
            command.id = gripcmd::kDrive + step;
            break;
    }
    auto& args = command.arguments;
    args[QStringLiteral("grpno")] = groups.join(u',');
    // Grippers and targets are comma lists in the same order, e.g. grpno "1,3" with position
    // "10,20". Open and close carry no target.
    if (input.motion == kMotionDrive || input.motion == kMotionHold)
        args[input.selectPoint ? QStringLiteral("pntno") : QStringLiteral("position")] =
            values.join(u',');
    if (input.speedOn)
        args[QStringLiteral("speed")] = input.speed;
    // Torque is never sent with a drive.
    if (input.torqueOn && input.motion != kMotionDrive)
        args[QStringLiteral("torque")] = input.torque;
    return command;
}

QString GripperMovementSpeed(int autoSpeed, bool speedOn, int speed) {
    // Example: an automatic speed of 50 with SPEED 30 on gives 15. A result of 0 is shown as 1.
    double shown = speedOn ? autoSpeed * static_cast<double>(speed) / 100.0 : autoSpeed;
    shown = std::clamp(shown, 1.0, 100.0);
    return QString::asprintf("%.0f", shown);
}

}  // namespace gui::zan::dlg
