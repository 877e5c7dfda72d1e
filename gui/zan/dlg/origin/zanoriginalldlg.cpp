/*
 * Runs one origin search for all robots and shows origin state lamps per axis and per gripper.
 * With a document and window, the constructor marks present robots and grippers from the
 * Controller callbacks and starts cyclic origin requests and the timer; each tick UpdateLamps
 * reads the stored query results and redraws lamps whose text changed. OnPerform starts the
 * motion, whose end arrives as a window message for OnMotionEnded, as do connection loss and
 * configuration reread. m_running ties together the close lock, IsCloseRefused and which of
 * Perform and Stop is shown.
 */
#include "gui/zan/dlg/origin/zanoriginalldlg.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/origin/originreplies.h"
#include "gui/zan/dlg/origin/originwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {
namespace {

constexpr std::uint32_t kOrigin = core::cmdid::kOrigin;
constexpr int kCyclicOrigin = 6;
constexpr int kCyclicGripperOrigin = 27;

}  // namespace

// m_closeLock and m_cyclic are built from m_controller after the move, which relies on
// m_controller being declared before them.
CZanOriginAllDlg::CZanOriginAllDlg(Controller controller, QWidget* parent)
    : COperationDialog(parent),
      m_controller(std::move(controller)),
      m_closeLock(this, m_controller.window),
      m_cyclic(m_controller.document) {
    setObjectName(QStringLiteral("originAllDialog"));
    setWindowTitle(tr("Origin (All)"));
    Build();
    // Both types checked by default, which OriginMotor turns into "0".
    m_incremental->setChecked(true);
    m_absolute->setChecked(true);
    // Without a document or window the lamps stay unset, nothing is requested and no timer runs.
    if (!m_controller.document || !m_controller.window)
        return;
    SetupRobotColumns();
    SetupGripperColumn();
}

CZanOriginAllDlg::~CZanOriginAllDlg() {
    Retire(m_controller.document);
}

void CZanOriginAllDlg::Build() {
    m_perform = NewOriginButton(OriginButton::kPerform, QStringLiteral("perform"), this);
    m_stop = NewOriginButton(OriginButton::kStop, QStringLiteral("stop"), this);
    m_stop->hide();
    auto* motorGroup = new QGroupBox(tr("Motor Type"), this);
    m_incremental = new QCheckBox(tr("incremental"), motorGroup);
    m_incremental->setObjectName(QStringLiteral("incremental"));
    m_absolute = new QCheckBox(tr("absolute"), motorGroup);
    m_absolute->setObjectName(QStringLiteral("absolute"));
    auto* motorRow = new QHBoxLayout(motorGroup);
    motorRow->addWidget(m_incremental);
    motorRow->addWidget(m_absolute);
    m_incomplete = new QCheckBox(tr("Select axis of return to origin is incomplete."), this);
    m_incomplete->setObjectName(QStringLiteral("incomplete"));
    auto* top = new QGridLayout;
    top->addWidget(m_perform, 0, 0);
    // Perform and Stop share one cell; only one of them is shown at a time.
    top->addWidget(m_stop, 0, 0);
    top->addWidget(motorGroup, 0, 1);
    top->addWidget(m_incomplete, 1, 1);

    auto* robotGroup = new QGroupBox(tr("Status - Robot"), this);
    auto* robotGrid = new QGridLayout(robotGroup);
    for (int axis = 1; axis <= kAxes; ++axis)
        robotGrid->addWidget(new QLabel(QStringLiteral("A%1").arg(axis), robotGroup), axis, 0);
    for (int robot = 1; robot <= kRobots; ++robot) {
        robotGrid->addWidget(new QLabel(QStringLiteral("R%1").arg(robot), robotGroup), 0, robot,
                             Qt::AlignHCenter);
        for (int axis = 1; axis <= kAxes; ++axis) {
            auto* lamp = NewLamp(QStringLiteral("robotLamp%1%2").arg(robot).arg(axis), robotGroup);
            m_robotLamps[std::size_t(robot - 1)][std::size_t(axis - 1)] = lamp;
            robotGrid->addWidget(lamp, axis, robot, Qt::AlignHCenter);
        }
    }
    m_gripperGroup = new QGroupBox(tr("Status - Gripper"), this);
    m_gripperGroup->setObjectName(QStringLiteral("gripperGroup"));
    auto* gripperGrid = new QGridLayout(m_gripperGroup);
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        gripperGrid->addWidget(new QLabel(QStringLiteral("G%1").arg(gripper), m_gripperGroup),
                               gripper, 0);
        auto* lamp = NewLamp(QStringLiteral("gripperLamp%1").arg(gripper), m_gripperGroup);
        m_gripperLamps[std::size_t(gripper - 1)] = lamp;
        gripperGrid->addWidget(lamp, gripper, 1, Qt::AlignHCenter);
    }
    gripperGrid->setRowStretch(kGrippers + 1, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(robotGroup, 1);
    status->addWidget(m_gripperGroup);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(status);
    // The fixed size follows the layout, so hiding the gripper group shrinks the dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_perform, &QPushButton::clicked, this, &CZanOriginAllDlg::OnPerform);
    connect(m_stop, &QPushButton::clicked, this, &CZanOriginAllDlg::OnStop);
    connect(m_incomplete, &QCheckBox::toggled, this, [this] { EnableMotorBoxes(); });
}

bool CZanOriginAllDlg::AnyGripper() const {
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        if (m_controller.hasGripper && m_controller.hasGripper(gripper))
            return true;
    }
    return false;
}

void CZanOriginAllDlg::SetupRobotColumns() {
    // A new mask replaces the old one's requests.
    m_cyclic.Stop(kCyclicOrigin);
    m_robotMask = 0;
    const QString axes = m_controller.axisCountText ? m_controller.axisCountText() : QString();
    for (int robot = 1; robot <= kRobots; ++robot) {
        // A robot is present when the axis text holds "R<n>A"; absent robots get grey lit lamps,
        // present ones green dim until a state arrives.
        const bool present = axes.contains(QStringLiteral("R%1A").arg(robot));
        m_present[std::size_t(robot - 1)] = present;
        if (present)
            m_robotMask |= 1 << (robot - 1);
        for (auto* lamp : m_robotLamps[std::size_t(robot - 1)])
            ShowLamp(lamp, present ? kLampGreen : kLampGrey, !present);
    }
    // With no robot present nothing is requested and the timer is not started here.
    if (m_robotMask == 0)
        return;
    const QString mask = QString::number(m_robotMask);
    m_cyclic.Start(kCyclicOrigin,
                   {{"ORIGIN_ROBOT_ON", mask},
                    {"ORIGIN_ROBOT_OFF", QStringLiteral("0")},
                    {"ORIGIN_MOTOR", QStringLiteral("0")}},
                   {{"ORIGIN_ROBOT_ON", QStringLiteral("0")},
                    {"ORIGIN_ROBOT_OFF", mask},
                    {"ORIGIN_MOTOR", QStringLiteral("0")}});
    StartTimer();
}

void CZanOriginAllDlg::SetupGripperColumn() {
    if (!AnyGripper()) {
        m_gripperGroup->hide();
        return;
    }
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        // hasGripper is callable here, since AnyGripper returns true only through it.
        const bool present = m_controller.hasGripper(gripper);
        ShowLamp(m_gripperLamps[std::size_t(gripper - 1)], present ? kLampGreen : kLampGrey,
                 !present);
    }
    m_gripperGroup->show();
    // Unlike the robot request, a gripper request already running is kept rather than restarted.
    if (!m_cyclic.IsStarted(kCyclicGripperOrigin))
        m_cyclic.Start(kCyclicGripperOrigin);
    StartTimer();
}

void CZanOriginAllDlg::OnPerform() {
    const QString motor = OriginMotor(*m_absolute, *m_incremental, *m_incomplete);
    if (motor.isNull()) {
        common::Ui().ShowMessage(
            this, tr("Motor type is not selected. Please select the motor type."), QMessageBox::Ok,
            QMessageBox::NoIcon, QMessageBox::NoButton, QString());
        return;
    }
    // The dialog deletes itself when closed, so after each call that can run other code, self is
    // checked before any member is touched.
    QPointer<CZanOriginAllDlg> self(this);
    // Disabled during the start so a second click cannot start another search; re-enabled below
    // whenever the dialog still exists, and hidden instead while running.
    m_perform->setEnabled(false);
    auto command = core::CreateCommand(kOrigin);
    command->Param(QStringLiteral("robot")) = QStringLiteral("0");
    command->Param(QStringLiteral("motor")) = motor;
    const auto start =
        m_motion.Run(*m_controller.document, command, common::frame::msg::kOriginEnded);
    if (!self)
        return;
    if (start == common::dlg::MotionEnd::Start::kFailed) {
        common::ShowResultMessage(m_controller.window, m_motion.LastResult());
        if (!self)
            return;
    } else if (start == common::dlg::MotionEnd::Start::kRunning) {
        m_closeLock.Lock();
        m_running = true;
        for (QCheckBox* box : {m_incremental, m_absolute, m_incomplete})
            box->setEnabled(false);
        m_perform->hide();
        m_stop->show();
    }
    m_perform->setEnabled(true);
}

void CZanOriginAllDlg::OnStop() {
    // Only the request is sent here; buttons and boxes are reset when the motion-ended message
    // arrives.
    const rc::Result result = common::dlg::MotionEnd::Stop(*m_controller.document);
    if (result != rc::kOk)
        common::ShowResultMessage(m_controller.window, result);
}

void CZanOriginAllDlg::EnableMotorBoxes() {
    m_incomplete->setEnabled(!m_running);
    // With the incomplete box checked OriginMotor ignores the type boxes, so they are disabled.
    const bool motorTypes = !m_running && !m_incomplete->isChecked();
    m_incremental->setEnabled(motorTypes);
    m_absolute->setEnabled(motorTypes);
}

void CZanOriginAllDlg::ForgetTexts() {
    // Clearing the remembered texts makes the next tick redraw every lamp even when its text has
    // not changed.
    for (QString& text : m_robotTexts)
        text.clear();
    m_gripperText.clear();
}

void CZanOriginAllDlg::OnMotionEnded(rc::Result result) {
    QPointer<CZanOriginAllDlg> self(this);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_controller.window, result);
        if (!self)
            return;
        activateWindow();
    }
    m_perform->show();
    m_stop->hide();
    m_closeLock.Release();
    m_running = false;
    EnableMotorBoxes();
    ForgetTexts();
}

void CZanOriginAllDlg::OnConnectionLost() {
    m_closeLock.Release();
    m_running = false;
    m_cyclic.StopAll();
    StopTimer();
    m_perform->show();
    // Perform stays disabled until a configuration reread enables it again.
    m_perform->setEnabled(false);
    m_stop->hide();
    EnableMotorBoxes();
    for (int robot = 0; robot < kRobots; ++robot) {
        if (m_present[std::size_t(robot)]) {
            for (auto* lamp : m_robotLamps[std::size_t(robot)])
                ShowLamp(lamp, kLampGrey, true);
        }
    }
    if (AnyGripper()) {
        for (auto* lamp : m_gripperLamps)
            ShowLamp(lamp, kLampGrey, true);
    }
}

void CZanOriginAllDlg::ApplyText(const QString& text,
                                 common::widget::CCircleLEDStatic* const* lamps, int count) {
    const auto states = OriginLamps(text, count);
    for (int i = 0; i < count; ++i) {
        const auto& state = states[std::size_t(i)];
        // An absent field shows grey lit, like a missing axis.
        ShowLamp(lamps[i], state ? kLampGreen : kLampGrey, state ? *state : true);
    }
}

void CZanOriginAllDlg::UpdateLamps() {
    if (!m_controller.document)
        return;
    core::IFDataManager& store = *m_controller.document->DataManager();
    core::CQueryOrigins origins;
    store.GetQueryOrigins(origins);
    for (int robot = 1; robot <= kRobots; ++robot) {
        if (!m_present[std::size_t(robot - 1)])
            continue;
        const core::CBaseQuery* origin = origins.Find(robot);
        QString& applied = m_robotTexts[std::size_t(robot - 1)];
        // A missing origin, a text of at most one character, or one equal to the last applied
        // leaves the lamps as they are.
        if (!origin || origin->text.size() <= 1 || origin->text == applied)
            continue;
        ApplyText(origin->text, m_robotLamps[std::size_t(robot - 1)].data(), kAxes);
        applied = origin->text;
    }
    core::CQueryGOrigins grippers;
    store.GetQueryGOrigins(grippers);
    // One gripper text, found under 0, carries all grippers; unlike the robot texts it has no
    // length check.
    if (const core::CBaseQuery* gripper = grippers.Find(0);
        gripper && gripper->text != m_gripperText) {
        ApplyText(gripper->text, m_gripperLamps.data(), kGrippers);
        m_gripperText = gripper->text;
    }
}

bool CZanOriginAllDlg::OnWindowMessage(platform::WindowMessage& message) {
    // The motion end is checked first, so it is handled even without a document or window.
    if (const std::optional<rc::Result> end = m_motion.Take(message)) {
        OnMotionEnded(*end);
        return true;
    }
    if (!m_controller.document || !m_controller.window)
        return false;
    switch (message.message()) {
        case common::frame::msg::kConnectionLost:
            OnConnectionLost();
            return true;
        case common::frame::msg::kConfigurationReread:
            // Robots and grippers are read again, Perform is re-enabled after a connection loss
            // disabled it, and the next tick redraws every lamp.
            SetupRobotColumns();
            SetupGripperColumn();
            m_perform->setEnabled(true);
            ForgetTexts();
            return true;
        default:
            return false;
    }
}

void CZanOriginAllDlg::OnTick() {
    UpdateLamps();
}

bool CZanOriginAllDlg::IsCloseRefused() const {
    return m_running;
}

void CZanOriginAllDlg::OnClosing() {
    // Every cyclic request stops when the dialog closes.
    m_cyclic.StopAll();
}

}  // namespace gui::zan::dlg
