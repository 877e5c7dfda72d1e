// The reading side of the origin dialog: the origin state, the origin
// search order and methods, the sensors and the references of the robot's
// axes, read directly on the first tick and after a re-read request, and
// kept current from the cyclic monitor's store on every tick.

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/circleledstatic.h"
#include "gui/zan/dlg/origin/originreplies.h"
#include "gui/zan/dlg/origin/originwidgets.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"

#include <QLabel>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

// Query ids for the direct reads; only kQueryOrigin and kReadParameter come from the shared table.
constexpr std::uint32_t kQueryOrigin = core::cmdid::kQueryOrigin;
constexpr std::uint32_t kQueryMachineReference = 0x17;
constexpr std::uint32_t kQueryAbsoluteReset = 0x18;
constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
// Subscription ids in m_cyclic. The sensor one runs only while some axis uses method 1, and each
// reference one only while some available axis has that kind of reference.
constexpr int kCyclicSensor = 7;
constexpr int kCyclicMachineReference = 9;
constexpr int kCyclicAbsoluteReset = 10;

}  // namespace

// The first tick reads everything directly, shows the notice meanwhile and releases the close lock
// taken in the constructor. When not connected it skips the read but still marks the dialog
// initialised. Every tick then applies changes from the store, and a requested reread runs only
// while no operation is active.
void CZanOriginDialog::OnTimer() {
    QPointer<CZanOriginDialog> self(this);
    if (m_firstTick) {
        m_firstTick = false;
        m_busy = true;
        {
            common::dlg::InputLock inputLock(m_controller.window);
            if (m_controller.document->IsConnected()) {
                m_notice->show();
                ReadAll();
                if (!self)
                    return;
            }
            m_notice->hide();
            // Adjust buttons are set here rather than during the read, because ApplyOriginMethods
            // updates them only once m_initialised is true.
            for (int axis = 1; axis <= kAxes; ++axis)
                UpdateAxisAdjust(axis);
            m_initialised = true;
        }
        m_closeLock.Release();
        m_busy = false;
    }
    RefreshFromStore();
    if (m_rereadRequested && m_state == kIdle) {
        m_rereadRequested = false;
        m_busy = true;
        // This InputLock lasts to the end of the function and covers the whole reread.
        common::dlg::InputLock inputLock(m_controller.window);
        ClearAxisDisplays();
        ReadAll();
        if (!self)
            return;
        // Clearing the applied texts makes the next tick reapply the store's values over the
        // cleared displays.
        m_appliedSensor.clear();
        m_appliedOrigin.clear();
        m_busy = false;
    }
}

// Cyclic updates are paused while the direct reads run and resume before the reference
// subscriptions restart; each read is skipped once the dialog is gone. SubscribeReferences relies
// on m_references as ReadReferences left it.
void CZanOriginDialog::ReadAll() {
    QPointer<CZanOriginDialog> self(this);
    m_controller.document->SetCyclicPause(true);
    ReadOriginState();
    if (self)
        ReadOriginParameters();
    if (self)
        ReadReferences();
    m_controller.document->SetCyclicPause(false);
    if (self)
        SubscribeReferences();
}

// Each value is applied only when its text differs from the last applied one, so clearing an
// m_applied field forces a reapply. An origin text of one character or less is ignored.
void CZanOriginDialog::RefreshFromStore() {
    core::IFDataManager& store = *m_controller.document->DataManager();
    core::CQueryOrigins origins;
    store.GetQueryOrigins(origins);
    if (const core::CBaseQuery* origin = origins.Find(m_robot);
        origin && origin->text.size() > 1 && origin->text != m_appliedOrigin) {
        ApplyOriginState(origin->text);
        m_appliedOrigin = origin->text;
    }
    core::CMchrefs machine;
    core::CAbsrposes absolute;
    store.GetMchrefs(machine);
    store.GetAbsrposes(absolute);
    for (int axis = 1; axis <= kAxes; ++axis) {
        const std::size_t i = std::size_t(axis - 1);
        const Reference kind = m_references[i];
        if (!m_available[std::size_t(axis)] || kind == Reference::kNone)
            continue;
        // The text comes from the machine or absolute-reset store, chosen by the kind
        // ReadReferences recorded. With no entry for the robot, the applied text is cleared so
        // that a later entry is shown even if it equals the old one.
        const core::CAxisTexts* texts =
            kind == Reference::kMachine ? machine.Find(m_robot) : absolute.Find(m_robot);
        if (!texts) {
            m_appliedReferences[i].clear();
            continue;
        }
        if (texts->text[i] != m_appliedReferences[i]) {
            Row(axis).reference->setText(texts->text[i]);
            m_appliedReferences[i] = texts->text[i];
        }
    }
    // Sensor states are read only while the sensor subscription runs, and entry 0 of the store is
    // used rather than the robot number.
    if (m_cyclic.IsStarted(kCyclicSensor)) {
        core::CQueryOriginSensors sensors;
        store.GetQueryOriginSensors(sensors);
        if (const core::CBaseQuery* sensor = sensors.Find(0);
            sensor && sensor->text != m_appliedSensor) {
            ApplySensorState(sensor->text);
            m_appliedSensor = sensor->text;
        }
    }
}

void CZanOriginDialog::ShowFailure(rc::Result result, const QString& reply) {
    if (result != rc::kOk)
        common::ShowResultMessage(m_controller.window, result);
    else
        common::ShowReplyMessage(m_controller.window, reply);
}

// A reply containing NG counts as a failure even with result kOk. On failure every row loses its
// lamp, its Perform button and its availability, and the adjust buttons follow.
void CZanOriginDialog::ReadOriginState() {
    QPointer<CZanOriginDialog> self(this);
    auto command = core::CreateCommand(kQueryOrigin);
    command->Param(QStringLiteral("robot")) = QString::number(m_robot);
    command->Param(QStringLiteral("motor")) = QStringLiteral("0");
    const rc::Result result = m_controller.document->ExecuteCommand(command);
    if (!self)
        return;
    if (result == rc::kOk && !command->replyText.contains(QLatin1String("NG"))) {
        ApplyOriginState(command->replyText);
        return;
    }
    ShowFailure(result, command->replyText);
    if (!self)
        return;
    for (int axis = 0; axis <= kAxes; ++axis) {
        ShowLamp(Row(axis).status, kLampGreen, false);
        Row(axis).perform->setEnabled(false);
        m_available[std::size_t(axis)] = false;
        if (axis > 0)
            UpdateAxisAdjust(axis);
    }
}

// Perform buttons are enabled only while idle, so a running operation keeps its controls, and they
// are always disabled for axes that are neither done nor not done. If every axis is absent, all
// availability is cleared, and the axis loop then leaves each axis unavailable.
void CZanOriginDialog::ApplyOriginState(const QString& text) {
    const OriginState state = ParseOriginState(text);
    const bool idle = m_state == kIdle;
    AxisRow& all = Row(0);
    if (state.allDone) {
        ShowLamp(all.status, kLampGreen, true);
        m_available[0] = true;
        if (idle)
            all.perform->setEnabled(true);
    } else {
        ShowLamp(all.status, kLampGreen, false);
        const bool none = std::all_of(state.axes.begin(), state.axes.end(),
                                      [](AxisOrigin axis) { return axis == AxisOrigin::kAbsent; });
        if (none) {
            all.perform->setEnabled(false);
            m_available.fill(false);
        } else {
            m_available[0] = true;
            if (idle)
                all.perform->setEnabled(true);
        }
    }
    for (int axis = 1; axis <= kAxes; ++axis) {
        AxisRow& row = Row(axis);
        const AxisOrigin origin = state.axes[std::size_t(axis - 1)];
        // Only kDone and kNotDone count as known; the lamp lights for kDone alone.
        const bool known = origin == AxisOrigin::kDone || origin == AxisOrigin::kNotDone;
        ShowLamp(row.status, kLampGreen, origin == AxisOrigin::kDone);
        m_available[std::size_t(axis)] = known;
        if (!known) {
            row.perform->setEnabled(false);
            UpdateAxisAdjust(axis);
        } else if (idle) {
            row.perform->setEnabled(true);
            UpdateAxisAdjust(axis);
        }
    }
}

// The order and method parameters are read with one command object, whose name is changed between
// the two reads.
void CZanOriginDialog::ReadOriginParameters() {
    QPointer<CZanOriginDialog> self(this);
    auto command = core::CreateCommand(kReadParameter);
    command->Param(QStringLiteral("category")) = QStringLiteral("prm");
    command->Param(QStringLiteral("name")) = QStringLiteral("/ORGORD/");
    rc::Result result = m_controller.document->ExecuteCommand(command);
    if (!self)
        return;
    if (result == rc::kOk) {
        const QString order = OrderValue(command->replyText, m_robot);
        if (!order.isNull())
            ApplyOriginOrder(order);
    } else {
        common::ShowResultMessage(m_controller.window, result);
        if (!self)
            return;
        // This reply text sets m_rereadRequested, so the next idle tick reads everything again.
        if (command->replyText == u"Command in progress")
            m_rereadRequested = true;
    }
    command->Param(QStringLiteral("name")) = QStringLiteral("/ORGMTD/");
    // The reply is cleared so that the method parse sees only the second read's reply.
    command->replyText.clear();
    result = m_controller.document->ExecuteCommand(command);
    // A failed method read is not shown.
    if (!self || result != rc::kOk)
        return;
    const QString methods = MethodValue(command->replyText, m_robot);
    if (!methods.isNull())
        ApplyOriginMethods(methods);
}

// OriginOrder yields nothing for an unusable value; an empty entry leaves that axis's order text
// as it was.
void CZanOriginDialog::ApplyOriginOrder(const QString& value) {
    const auto orders = OriginOrder(value);
    if (!orders)
        return;
    for (int axis = 1; axis <= kAxes; ++axis) {
        const QString& order = (*orders)[std::size_t(axis - 1)];
        if (!order.isEmpty())
            Row(axis).order->setText(order);
    }
}

// The sensor subscription is stopped first and restarted only if some axis now uses method 1. The
// m_sensorAxes flags are indexed by robot - 1 and are set for every axis, even one whose method is
// kMethodUnchanged.
void CZanOriginDialog::ApplyOriginMethods(const QString& value) {
    if (m_cyclic.IsStarted(kCyclicSensor))
        m_cyclic.Stop(kCyclicSensor);
    const QString names[] = {tr("Mark"), tr("Sensor"), tr("Torque"), tr("ZR Torque")};
    auto& sensors = m_sensorAxes[std::size_t(m_robot - 1)];
    const std::array<int, 6> methods = OriginMethods(value);
    bool anySensor = false;
    for (int axis = 1; axis <= kAxes; ++axis) {
        const std::size_t i = std::size_t(axis - 1);
        const int method = methods[i];
        sensors[i] = method == 1;
        if (method == kMethodUnchanged)
            continue;
        m_methods[i] = method;
        AxisRow& row = Row(axis);
        // Methods 0 to 3 index names, e.g. 2 shows Torque; higher values clear the text.
        row.method->setText(method <= 3 ? names[method] : QString());
        if (method == 9)
            row.sensor->hide();
        anySensor = anySensor || method == 1;
        if (m_initialised)
            UpdateAxisAdjust(axis);
    }
    if (anySensor)
        m_cyclic.Start(kCyclicSensor, {{"ORIGIN_SENSOR_ROBOT", QString::number(m_robot)}});
}

// The adjust buttons are enabled only for method 0 on an available axis, and the sensor lamp shows
// only for method 1. The -1 left by ClearAxisDisplays therefore hides the lamp and disables
// adjusting.
void CZanOriginDialog::UpdateAxisAdjust(int axis) {
    AxisRow& row = Row(axis);
    const int method = Method(axis);
    // An axis whose origin state is unknown cannot be adjusted, as it
    // cannot be returned to its origin.
    const bool adjustable = method == 0 && m_available[std::size_t(axis)];
    row.minus->setEnabled(adjustable);
    row.plus->setEnabled(adjustable);
    row.sensor->setVisible(method == 1);
}

// Axes with method 0 read the absolute reset value, and other available axes read the machine
// reference. m_references is set before the command runs, so an axis whose read failed is still
// subscribed; unavailable axes stay kNone.
void CZanOriginDialog::ReadReferences() {
    QPointer<CZanOriginDialog> self(this);
    for (int axis = 1; axis <= kAxes; ++axis) {
        const std::size_t i = std::size_t(axis - 1);
        m_references[i] = Reference::kNone;
        if (!m_available[std::size_t(axis)])
            continue;
        const bool absolute = Method(axis) == 0;
        auto command = core::CreateCommand(absolute ? kQueryAbsoluteReset : kQueryMachineReference);
        command->Param(QStringLiteral("robot")) = QString::number(m_robot);
        command->Param(QStringLiteral("axis")) = QString::number(axis);
        m_references[i] = absolute ? Reference::kAbsoluteReset : Reference::kMachine;
        const rc::Result result = m_controller.document->ExecuteCommand(command);
        if (!self)
            return;
        if (result == rc::kOk) {
            Row(axis).reference->setText(command->replyText.trimmed());
        } else {
            common::ShowResultMessage(m_controller.window, result);
            if (!self)
                return;
        }
    }
}

// Builds one axis bit mask per reference kind; e.g. machine references on axes 1 and 3 give 1 | 4
// = 5. A kind with no axes is stopped and not restarted.
void CZanOriginDialog::SubscribeReferences() {
    int machine = 0;
    int absolute = 0;
    for (int axis = 1; axis <= kAxes; ++axis) {
        if (!m_available[std::size_t(axis)])
            continue;
        const Reference kind = m_references[std::size_t(axis - 1)];
        if (kind == Reference::kMachine)
            machine |= 1 << (axis - 1);
        else if (kind == Reference::kAbsoluteReset)
            absolute |= 1 << (axis - 1);
    }
    // A new set of axes replaces the old one.
    m_cyclic.Stop(kCyclicMachineReference);
    m_cyclic.Stop(kCyclicAbsoluteReset);
    const QString robot = QString::number(m_robot);
    if (machine != 0)
        m_cyclic.Start(kCyclicMachineReference,
                       {{"MCHREF_ROBOT", robot}, {"MCHREF_AXIS", QString::number(machine)}});
    if (absolute != 0)
        m_cyclic.Start(kCyclicAbsoluteReset,
                       {{"ABSRPOS_ROBOT", robot}, {"ABSRPOS_AXIS", QString::number(absolute)}});
}

// Walks a comma-separated text with one character per axis: a field takes two positions with its
// comma, while an empty field or the end of the text takes one. For "1,0,,1", axis 1 reads 1, axis
// 2 reads 0, axis 3 is empty, axis 4 reads 1, and axes 5 and 6 fall past the end. Lamps change
// only for axes flagged as sensor axes.
void CZanOriginDialog::ApplySensorState(const QString& text) {
    const auto& sensors = m_sensorAxes[std::size_t(m_robot - 1)];
    qsizetype position = 0;
    for (int axis = 1; axis <= kAxes; ++axis) {
        if (position >= text.size() || text[position] == u',') {
            ++position;
            continue;
        }
        if (sensors[std::size_t(axis - 1)])
            ShowLamp(Row(axis).sensor, kLampRed, text[position] == u'1');
        position += 2;
    }
}

// Clears the per-axis texts and applied references so that store values are shown again, resets
// each method to -1 and disables adjusting until a read restores them.
void CZanOriginDialog::ClearAxisDisplays() {
    for (int axis = 1; axis <= kAxes; ++axis) {
        AxisRow& row = Row(axis);
        row.order->clear();
        row.method->clear();
        row.reference->clear();
        row.minus->setEnabled(false);
        row.plus->setEnabled(false);
        m_appliedReferences[std::size_t(axis - 1)].clear();
        m_methods[std::size_t(axis - 1)] = -1;
        row.sensor->hide();
    }
}

}  // namespace gui::zan::dlg
