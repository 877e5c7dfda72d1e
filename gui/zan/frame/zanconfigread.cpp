// The controller configuration the newer generation's window depends on:
// the controller's address, its type, robot and axis counts, coordinate
// data, robot types, speeds and inching distances, the fitted options and
// the grippers. Read at connection, on reconnect and on Reload CFG.

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/zantargetframe.h"

#include <QPointer>

namespace gui::zan::frame {

namespace {

namespace req {
// The request ids used by LoadControllerConfig and LoadGripperConfig. kReadPrm carries a parameter
// name; kRobotType, kSpeed and kInchingDistance carry a robot number.
constexpr std::uint32_t kReadPrm = core::cmdid::kReadParameter;
constexpr std::uint32_t kRobotType = 0x37;
constexpr std::uint32_t kSpeed = core::cmdid::kQuerySpeed;
constexpr std::uint32_t kInchingDistance = 0x15;
constexpr std::uint32_t kMainProgram = core::cmdid::kQueryMainProgram;
constexpr std::uint32_t kMode = 0x34;
constexpr std::uint32_t kReadOpt = core::cmdid::kReadOptions;
constexpr std::uint32_t kReadCfg = core::cmdid::kReadConfiguration;
constexpr std::uint32_t kReadGbd = core::cmdid::kReadGripperBoards;
constexpr std::uint32_t kReadGrp = core::cmdid::kReadGrippers;
constexpr std::uint32_t kGripperSpeed = core::cmdid::kQueryGripperSpeed;
constexpr std::uint32_t kGripperDistance = core::cmdid::kQueryGripperDistance;
}  // namespace req

// The stored-parameter category searched for GRPNUM while offline.
constexpr int kGripperCategory = 7;

// Removes every CR and LF anywhere in the text, not just at its ends. Other whitespace stays,
// which is why the robot type is trimmed again.
QString Trimmed(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

}  // namespace

// Reads the configuration silently and takes the last comma field of the line containing "C1:".
// With several such lines the last one wins; with none, the address stays empty and true is still
// returned. Returns false when the window closed, the line dropped, or the read failed; in the
// last case the error is shown first.
bool CZanTargetFrame::ReadMacAddress(QString& address) {
    address.clear();
    const auto document = GetTargetDoc();
    const common::CommandOutcome read =
        common::RunWindowCommand(*this, document, req::kReadCfg, {}, common::Silently());
    if (!read.windowAlive || !document->IsConnected())
        return false;
    if (read.result != rc::kOk) {
        common::ShowResultMessage(this, read.result);
        return false;
    }
    core::CCfgs configuration;
    document->DataManager()->GetCfgs(configuration);
    for (const auto& [number, line] : configuration) {
        if (line.text.contains(QLatin1String("C1:")))
            address = line.text.split(u',').last();
    }
    address = Trimmed(address);
    return true;
}

// Reads in this order: four parameters; each robot's type, speed and inching distance; main
// program and mode; options; then grippers. Only a failure of the parameters, main program or mode
// stops the load. A failed per-robot or options read leaves defaults: type 0, empty texts, no
// vision option.
bool CZanTargetFrame::LoadControllerConfig() {
    QPointer<CZanTargetFrame> self(this);
    const auto document = GetTargetDoc();
    // A line closed meanwhile (a cancelled reconnect, a loss the window
    // reports itself) gets no box of its own.
    common::FailurePolicy shown;
    shown.unshown = rc::kNotConnected;
    // While the window lives, stores the trimmed reply on success and an empty text on failure;
    // the outcome's Ok decides whether the load goes on.
    auto readParameter = [&](const char* name, QString& text) {
        const common::CommandOutcome read = common::RunWindowCommand(
            *this, document, req::kReadPrm, {{"name", QString::fromLatin1(name)}}, shown);
        if (read.windowAlive)
            text = read.result == rc::kOk ? Trimmed(read.reply) : QString();
        return read.Ok();
    };
    if (!readParameter("/CNTTYP/", m_controllerTypeText) ||
        !readParameter("/RBTNUM/", m_robotCountText) ||
        !readParameter("/AXSNUM/", m_axisCountText) ||
        !readParameter("/CORDAT/", m_coordinateDataText))
        return false;
    // Every one of kRobotCount robots is read, whatever the robot count text says. The texts are
    // cleared here, so a failed read below leaves them empty rather than stale.
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        const common::CommandOutcome type = common::RunWindowCommand(
            *this, document, req::kRobotType, common::RobotArguments(robot), common::Silently());
        if (!type.windowAlive)
            return false;
        m_robotTypes[robot - 1] =
            type.result == rc::kOk ? Trimmed(type.reply).trimmed().toInt() : 0;
        m_manualSpeedTexts[robot - 1].clear();
        m_inchingDistanceTexts[robot - 1].clear();
        // When no robot is selected yet, robot 1 becomes the selected robot.
        if (SelectedRobot() == -1)
            SetSelectedRobot(1);
    }
    ReadRobotSettings();
    // ReadRobotSettings can run its own loop, so the window is checked afterwards.
    if (!self)
        return false;
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        const common::CommandOutcome speed = common::RunWindowCommand(
            *this, document, req::kSpeed,
            common::RobotArguments(robot, {{"type", QStringLiteral("M")}}), common::Silently());
        if (!speed.windowAlive)
            return false;
        if (speed.result == rc::kOk)
            m_manualSpeedTexts[robot - 1] = speed.reply;
    }
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        const common::CommandOutcome distance =
            common::RunWindowCommand(*this, document, req::kInchingDistance,
                                     common::RobotArguments(robot), common::Silently());
        if (!distance.windowAlive)
            return false;
        if (distance.result == rc::kOk)
            m_inchingDistanceTexts[robot - 1] = distance.reply;
    }
    if (!common::RunWindowCommand(*this, document, req::kMainProgram, {}, shown).Ok() ||
        !common::RunWindowCommand(*this, document, req::kMode, {}, shown).Ok())
        return false;
    // Cleared first, so that a failed options read leaves the vision option off.
    m_visionOption = false;
    const common::CommandOutcome options =
        common::RunWindowCommand(*this, document, req::kReadOpt, {}, common::Silently());
    if (!options.windowAlive)
        return false;
    if (options.result == rc::kOk) {
        core::COpts list;
        document->DataManager()->GetOpts(list);
        for (const auto& [number, line] : list) {
            if (line.text.startsWith(QLatin1String("C1OV")))
                m_visionOption = true;
        }
    }
    // Whether the gripper reading succeeded does not matter here; only the window's survival
    // decides the result.
    LoadGripperConfig();
    return self != nullptr;
}

// Clears both flags first. Online, a non-empty board reply marks a board, and gripper n counts as
// fitted when the grippers reply contains "Gn"; for example, "G1,G3" sets grippers 1 and 3.
// Offline, the second value of GRPNUM is a comma list with one field per gripper: "1,0" fits
// gripper 1 only, and missing fields count as 0.
void CZanTargetFrame::LoadGripperConfig() {
    const auto document = GetTargetDoc();
    m_gripperBoard = false;
    m_grippers.fill(false);
    if (IsOnline()) {
        auto read = [&](std::uint32_t id) {
            return common::RunWindowCommand(*this, document, id, {}, common::Silently());
        };
        const common::CommandOutcome board = read(req::kReadGbd);
        if (!board.windowAlive)
            return;
        m_gripperBoard = board.result == rc::kOk && !Trimmed(board.reply).isEmpty();
        if (!m_gripperBoard)
            return;
        const common::CommandOutcome grippers = read(req::kReadGrp);
        if (!grippers.windowAlive)
            return;
        if (grippers.result == rc::kOk && !grippers.reply.isEmpty()) {
            for (int gripper = 1; gripper <= kRobotCount; ++gripper)
                m_grippers[gripper - 1] =
                    grippers.reply.contains(QStringLiteral("G%1").arg(gripper));
        }
        // The gripper speed and distance replies are not used here; the distance is requested only
        // if the window survived the speed read.
        if (read(req::kGripperSpeed).windowAlive)
            read(req::kGripperDistance);
        return;
    }
    core::zan::CPrmsItem count;
    if (!FindStoredParameter(QStringLiteral("GRPNUM"), kGripperCategory, count) ||
        count.values.size() < 2)
        return;
    const QStringList fields = count.values[1].second.split(u',');
    for (int gripper = 1; gripper <= kRobotCount; ++gripper) {
        const QString field = fields.value(gripper - 1).trimmed();
        m_grippers[gripper - 1] = field.toInt() != 0;
    }
}

}  // namespace gui::zan::frame
