#pragma once

// What the guided-procedure wizards (standard coordinates, hand, pallet,
// shift, vision calibration) take from their controller window, and the
// helpers they share: one step command of a procedure, the robot's current
// Cartesian position, and the text of a real value as every wizard shows it.

#include "core/ifcommand.h"
#include "core/resultrecords.h"
#include "gui/common/windowcommand.h"
#include "util/resultcodes.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;

namespace core {
class IFTargetDoc;
}

namespace gui::common::frame {
class IFDataHost;
}

namespace gui::zan::dlg {

struct WizardContext {
    std::shared_ptr<core::IFTargetDoc> document;
    // Failures are shown over this window (the controller window).
    QPointer<QWidget> window;
    // The robot selected in the controller window at the moment of asking.
    std::function<int()> selectedRobot;
    // The 1-based place of an axis ("1" to "4") in the selected robot's axis
    // list; 0 when the robot has no such axis.
    std::function<int(const QString& axis)> robotAxisPosition;
    // Reloads the open data windows of a kind ("HND", "PLT", "PNT", "SFT")
    // after a wizard has had the controller store a new definition.
    std::function<void(const QString& kind)> reloadDataWindows;

    // The steady clock the pauses of a run are measured on; empty: the
    // system's.
    std::function<std::chrono::steady_clock::time_point()> steadyNow;

    std::chrono::steady_clock::time_point Now() const {
        return steadyNow ? steadyNow() : std::chrono::steady_clock::now();
    }
    int SelectedRobot() const { return selectedRobot ? selectedRobot() : 1; }
    int AxisPosition(const QString& axis) const {
        return robotAxisPosition ? robotAxisPosition(axis) : 0;
    }
    void ReloadDataWindows(const QString& kind) const {
        if (reloadDataWindows)
            reloadDataWindows(kind);
    }

    // The services of a newer-generation controller window; nothing for a
    // window without the generation's ports.
    static std::optional<WizardContext> FromWindow(common::frame::IFDataHost& window);
};

// The arguments of one step of a procedure: "robot", "cmdno" and the named
// values. A page runs the step with RunWindowCommand, its failure shown over
// the context's window (StepFailures) unless the page reports it itself.
using StepValues = std::vector<std::pair<QString, QString>>;
core::IFCommand::Arguments StepArguments(int robot, int step, const StepValues& values = {});
common::FailurePolicy StepFailures(const WizardContext& context);

// "num1" .. "numN" over the texts, for StepArguments.
StepValues NumberedValues(const QStringList& texts);

// Asks the controller for the robot's Cartesian position (query "$whrxy")
// and returns the stored one; nothing when the query failed or nothing is
// stored for the robot. Nothing is shown.
std::optional<core::CWhrxy> ReadCartesianPosition(const WizardContext& context, int robot);

// Reads the selected robot's position and writes its X, Y, Z (and R) into
// `fields`: each axis's value from its place in the robot's axis list,
// "0.000" for an axis the robot lacks. A failed read empties the fields:
// the point is taught, but its position is not known.
void ShowTaughtPosition(const WizardContext& context, const QList<QLineEdit*>& fields);

// Lets `edit` take only the text of a number: digits, and for a real value
// one leading minus sign and one decimal point. What else is typed or
// pasted (a comma, a space, letters) never reaches the field, nor so the
// controller's line.
void AcceptOnlyNumber(QLineEdit* edit, bool real);

// The value cut down to a multiple of 0.001 (towards minus infinity) with
// three decimals: 1.2349 "1.234", -1.2341 "-1.235".
QString FormatTruncated3(double value);

}  // namespace gui::zan::dlg
