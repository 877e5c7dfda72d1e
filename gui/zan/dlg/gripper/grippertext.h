#pragma once

// The rules of the gripper dialogs that need no window: the plan of
// service commands that applies a gripper generation, the origin order of
// parameter "GORGORD", the origin lamps of an "@?GORIGIN" reply, and the
// arguments and movement speed of a gripper trace.

#include "core/commandids.h"
#include "core/ifcommand.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace gui::zan::dlg {

constexpr int kGripperCount = 4;

namespace gripcmd {
constexpr std::uint32_t kAssign = 0x1029;                                 // "$grpasgn"
constexpr std::uint32_t kModel = 0x102A;                                  // "$gengrp"
constexpr std::uint32_t kRobotSpeed = 0x1032;                             // "$grprbt"
constexpr std::uint32_t kReadBoards = core::cmdid::kReadGripperBoards;    // "@!READ GBD"
constexpr std::uint32_t kReadModels = core::cmdid::kReadGripperList;      // "$grplst"
constexpr std::uint32_t kQueryOrigin = core::cmdid::kQueryGripperOrigin;  // "@?GORIGIN"
constexpr std::uint32_t kOrigin = 0x2016;                                 // "@!GORIGIN"
constexpr std::uint32_t kDrive = 0x2010;  // "@!GDRIVE", +1 incremental
constexpr std::uint32_t kHold = 0x2012;   // "@!GHOLD", +1 incremental
constexpr std::uint32_t kOpen = 0x2014;   // "@!GOPEN"
constexpr std::uint32_t kClose = 0x2015;  // "@!GCLOSE"
}  // namespace gripcmd

// One row of the generation dialog: the selection index and item data of
// its Assign, Model and Robot boxes (index -1: nothing selected).
struct GripperRow {
    int assignIndex = 0;
    int assign = 0;  // controller number x 100 + slot
    int modelIndex = 0;
    int model = 0;
    int robotIndex = 0;
    int robot = 0;
};

struct GripperSettings {
    std::array<int, kGripperCount> assign{};
    std::array<int, kGripperCount> model{};
    std::array<int, kGripperCount> robot{};
};

enum class GripperPlanError { kNone, kAssign, kModel, kRobotSpeed };

struct PlannedCommand {
    std::uint32_t id = 0;
    core::IFCommand::Arguments arguments;
};

struct GripperPlan {
    GripperPlanError error = GripperPlanError::kNone;
    std::vector<PlannedCommand> commands;  // in the order they are sent
};

// The checks, then the assign, model and robot passes against the settings
// last read from the controller.
GripperPlan PlanGripperGeneration(const std::array<GripperRow, kGripperCount>& rows,
                                  const GripperSettings& remembered);

// Controller and slot of a board text "C<c>O<o>" as c x 100 + o; a number
// that does not match stays 0.
int BoardValue(const QString& text);
// The number in front of the first ":" of a model text.
int ModelValue(const QString& text);
// The first values of a comma list, at most four, up to the first empty one.
std::vector<int> LeadingValues(const QString& text);

// The order texts of G1 to G4 from "GORGORD": the 1-based place of each
// gripper's first digit; empty when it does not appear.
std::array<QString, kGripperCount> GripperOrderTexts(const QString& value);

// The lamps All, G1 .. G4 that an origin state text sets: true lit, false
// dim, nothing for a lamp the text does not reach.
std::array<std::optional<bool>, kGripperCount + 1> OriginLampStates(const QString& text);

enum GripperMotion { kMotionDrive = 0, kMotionHold = 1, kMotionOpen = 2, kMotionClose = 3 };

struct GripperTraceInput {
    bool incremental = false;
    int motion = kMotionDrive;
    std::array<bool, kGripperCount> checked{};
    bool selectPoint = true;
    QString point;
    std::array<QString, kGripperCount> positions;
    bool speedOn = false;
    QString speed;
    bool torqueOn = false;
    QString torque;
};

// The command of a gripper trace; nothing when no gripper is checked.
std::optional<PlannedCommand> GripperTraceCommand(const GripperTraceInput& input);

// The movement speed shown: the automatic speed scaled by the speed when
// "SPEED" is on, limited to 1 .. 100, "%.0f".
QString GripperMovementSpeed(int autoSpeed, bool speedOn, int speed);

}  // namespace gui::zan::dlg
