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
#include "gui/zan/frame/zantargetframe.h"

#include <QPointer>

namespace gui::zan::frame {

namespace {

namespace req {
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

constexpr int kGripperCategory = 7;

QString Trimmed(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

}  // namespace

rc::Result CZanTargetFrame::RunRobotRequest(
    std::uint32_t id, int robot, QString* reply,
    std::initializer_list<std::pair<const char*, QString>> more) {
    const auto command = core::CreateCommand(id);
    if (!command)
        return rc::kBadAlloc;
    if (robot > 0)
        command->Param(QStringLiteral("robot")) = QString::number(robot);
    for (const auto& [name, value] : more)
        command->Param(QString::fromLatin1(name)) = value;
    const rc::Result result = GetTargetDoc()->ExecuteCommand(command);
    if (reply)
        *reply = command->replyText;
    return result;
}

bool CZanTargetFrame::ReadMacAddress(QString& address) {
    address.clear();
    const auto document = GetTargetDoc();
    QPointer<CZanTargetFrame> self(this);
    const rc::Result result = RunRead(req::kReadCfg);
    if (!self)
        return false;
    if (!document->IsConnected())
        return false;
    if (result != rc::kOk) {
        common::ShowResultMessage(this, result);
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

bool CZanTargetFrame::LoadControllerConfig() {
    QPointer<CZanTargetFrame> self(this);
    const auto document = GetTargetDoc();
    auto readParameter = [this](const char* name, QString& text) {
        QString reply;
        const rc::Result result = RunRead(req::kReadPrm, &reply, QString::fromLatin1(name));
        text = result == rc::kOk ? Trimmed(reply) : QString();
        return result;
    };
    // A line closed meanwhile (a cancelled reconnect, a loss the window
    // reports itself) gets no box of its own.
    auto failed = [&self](rc::Result result) {
        if (result == rc::kOk)
            return false;
        if (result != rc::kNotConnected)
            common::ShowResultMessage(self, result);
        return true;
    };
    if (failed(readParameter("/CNTTYP/", m_controllerTypeText)) || !self)
        return false;
    if (failed(readParameter("/RBTNUM/", m_robotCountText)) || !self)
        return false;
    if (failed(readParameter("/AXSNUM/", m_axisCountText)) || !self)
        return false;
    if (failed(readParameter("/CORDAT/", m_coordinateDataText)) || !self)
        return false;
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        QString reply;
        const rc::Result result = RunRobotRequest(req::kRobotType, robot, &reply);
        if (!self)
            return false;
        m_robotTypes[robot - 1] = result == rc::kOk ? Trimmed(reply).trimmed().toInt() : 0;
        m_manualSpeedTexts[robot - 1].clear();
        m_inchingDistanceTexts[robot - 1].clear();
        if (SelectedRobot() == -1)
            SetSelectedRobot(1);
    }
    ReadRobotSettings();
    if (!self)
        return false;
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        QString reply;
        if (RunRobotRequest(req::kSpeed, robot, &reply, {{"type", QStringLiteral("M")}}) == rc::kOk)
            m_manualSpeedTexts[robot - 1] = reply;
        if (!self)
            return false;
    }
    for (int robot = 1; robot <= kRobotCount; ++robot) {
        QString reply;
        if (RunRobotRequest(req::kInchingDistance, robot, &reply) == rc::kOk)
            m_inchingDistanceTexts[robot - 1] = reply;
        if (!self)
            return false;
    }
    if (failed(RunRead(req::kMainProgram)) || !self)
        return false;
    if (failed(RunRead(req::kMode)) || !self)
        return false;
    m_visionOption = false;
    const rc::Result options = RunRead(req::kReadOpt);
    if (!self)
        return false;
    if (options == rc::kOk) {
        core::COpts list;
        document->DataManager()->GetOpts(list);
        for (const auto& [number, line] : list) {
            if (line.text.startsWith(QLatin1String("C1OV")))
                m_visionOption = true;
        }
    }
    LoadGripperConfig();
    return self != nullptr;
}

void CZanTargetFrame::LoadGripperConfig() {
    QPointer<CZanTargetFrame> self(this);
    const auto document = GetTargetDoc();
    m_gripperBoard = false;
    m_grippers.fill(false);
    if (IsOnline()) {
        QString board;
        const rc::Result result = RunRead(req::kReadGbd, &board);
        if (!self)
            return;
        m_gripperBoard = result == rc::kOk && !Trimmed(board).isEmpty();
        if (!m_gripperBoard)
            return;
        QString list;
        const rc::Result grippers = RunRead(req::kReadGrp, &list);
        if (!self)
            return;
        if (grippers == rc::kOk && !list.isEmpty()) {
            for (int gripper = 1; gripper <= kRobotCount; ++gripper)
                m_grippers[gripper - 1] = list.contains(QStringLiteral("G%1").arg(gripper));
        }
        RunRead(req::kGripperSpeed);
        if (!self)
            return;
        RunRead(req::kGripperDistance);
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
