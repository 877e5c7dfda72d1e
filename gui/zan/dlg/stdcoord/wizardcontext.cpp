/*
 * Builds a wizard's context from a controller window's ports and holds the helpers every procedure
 * page shares. A page turns its inputs into a step's argument map with StepArguments and
 * NumberedValues and runs it with the failure policy from StepFailures. Reading a position first
 * erases the robot's stored entry, then runs the query, then reads the store back, so a caller
 * only ever sees what this query stored. ShowTaughtPosition builds on that read, and the validator
 * and formatter keep what fields accept and show the same across wizards.
 */
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zanwindowports.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace gui::zan::dlg {

namespace {
constexpr std::uint32_t kQueryWhrxy = core::cmdid::kQueryHiddenWhrxy;
}

std::optional<WizardContext> WizardContext::FromWindow(common::frame::IFDataHost& window) {
    const std::optional<frame::ZanWindowPorts> ports = frame::ZanWindowPorts::Of(window);
    if (!ports)
        return std::nullopt;
    // The ports are captured by value into the lambdas and checked at each call, so a port that is
    // absent still answers robot 1, axis place 0 and no reload.
    const auto selectors = ports->selectors;
    const auto services = ports->services;
    WizardContext context;
    context.document = window.GetTargetDoc();
    context.window = common::frame::WindowOf(&window);
    context.selectedRobot = [selectors] { return selectors ? selectors->SelectedRobot() : 1; };
    context.robotAxisPosition = [selectors](const QString& axis) {
        return selectors ? selectors->GetSelectedRobotAxes(axis) : 0;
    };
    context.reloadDataWindows = [services](const QString& kind) {
        if (services)
            services->NotifyDataChanged(kind);
    };
    return context;
}

// The named values are written after "robot" and "cmdno", so a value with either name replaces it,
// and of two values with the same name the later one stays.
core::IFCommand::Arguments StepArguments(int robot, int step, const StepValues& values) {
    core::IFCommand::Arguments arguments{{"robot", QString::number(robot)},
                                         {"cmdno", QString::number(step)}};
    for (const auto& [name, value] : values)
        arguments[name] = value;
    return arguments;
}

common::FailurePolicy StepFailures(const WizardContext& context) {
    return common::ShownOverOnly(context.window);
}

// For example {"12.5", "-3"} gives num1 = "12.5" and num2 = "-3"; an empty list gives no values.
StepValues NumberedValues(const QStringList& texts) {
    StepValues values;
    for (int i = 0; i < texts.size(); ++i)
        values.emplace_back(QStringLiteral("num%1").arg(i + 1), texts[i]);
    return values;
}

std::optional<core::CWhrxy> ReadCartesianPosition(const WizardContext& context, int robot) {
    const auto query = core::CreateCommand(kQueryWhrxy);
    // When no query can be made, nothing is returned and the stored position is left as it was.
    if (!query)
        return std::nullopt;
    query->Param(QStringLiteral("robot")) = QString::number(robot);
    // The position an earlier read stored goes first: a reply without one
    // is no position rather than the last one.
    context.document->DataManager()->ModifySecretWhrxys(
        [&](core::CSecretWhrxys& positions) { positions.erase(robot); });
    // On a refused query the robot's entry stays erased.
    if (context.document->ExecuteCommand(query) != rc::kOk)
        return std::nullopt;
    core::CSecretWhrxys positions;
    context.document->DataManager()->GetSecretWhrxys(positions);
    if (const core::CWhrxy* position = positions.Find(robot))
        return *position;
    return std::nullopt;
}

void ShowTaughtPosition(const WizardContext& context, const QList<QLineEdit*>& fields) {
    const auto position = ReadCartesianPosition(context, context.SelectedRobot());
    if (!position) {
        // The point was taught again: what the fields held is not its position.
        for (QLineEdit* field : fields)
            field->clear();
        return;
    }
    // Field i stands for axis "i+1" and takes the value at that axis's 1-based place in the
    // robot's list: if axis "3" is at place 4, the third field shows axis[3].
    for (int i = 0; i < fields.size(); ++i) {
        const int place = context.AxisPosition(QString::number(i + 1));
        fields[i]->setText(
            place >= 1 && place <= 6
                ? FormatTruncated3(position->axis[static_cast<std::size_t>(place - 1)])
                : QStringLiteral("0.000"));
    }
}

// The validator is parented to the edit and goes with it. Both patterns also match an empty text,
// so a field may be left empty.
void AcceptOnlyNumber(QLineEdit* edit, bool real) {
    static const QRegularExpression kReal(QStringLiteral("-?[0-9]*\\.?[0-9]*"));
    static const QRegularExpression kNatural(QStringLiteral("[0-9]*"));
    edit->setValidator(new QRegularExpressionValidator(real ? kReal : kNatural, edit));
}

QString FormatTruncated3(double value) {
    constexpr double kFactor = 1000.0;
    // Flooring value * 1000 means the third decimal is never rounded up: 2.9999 gives 2999 / 1000,
    // printed as "2.999".
    return QString::asprintf("%.3f", std::floor(value * kFactor) / kFactor);
}

}  // namespace gui::zan::dlg
