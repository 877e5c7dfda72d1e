#pragma once

// The one way for a window (view, pane, dialog, tree or the controller
// window itself) to run a command of its controller: make the command with
// its arguments, run it through the document, which keeps window messages
// flowing, so the window may be closed during the wait; say whether the
// window lived through it, and show a failure by the policy the caller
// names.
//
// Failure policy: by default a failed command is shown with
// ShowResultMessage over the window, with the program's caption, unless the
// window went during the wait. `over` puts the box over another window (the
// controller window of a view, say), shown only when it still lives too;
// `overOnly` shows it over `over` alone: none when the caller has no such
// window (a dialog opened without one) or it went;
// `show = false` leaves the failure to the caller, which reads the outcome;
// `unshown` names one result that shows no box (a line closed meanwhile,
// say, that the window reports itself).
// A missing document runs nothing and shows nothing (rc::kError).

#include "core/ifcommand.h"
#include "util/resultcodes.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common {

struct FailurePolicy {
    bool show = true;
    QWidget* over = nullptr;  // null: the window that runs the command
    bool overOnly = false;    // a null `over` shows nothing
    QString caption;          // empty: the program's caption
    rc::Result unshown = rc::kOk;
};

// The failure is the caller's to report.
FailurePolicy Silently();
// The failure is shown over `window` (while it lives), or with `caption`.
FailurePolicy ShownOver(QWidget* window);
FailurePolicy ShownWithCaption(const QString& caption);
// The failure is shown over `window` only, none without it.
FailurePolicy ShownOverOnly(QWidget* window);

struct CommandOutcome {
    rc::Result result = rc::kError;
    QString reply;             // also on failure
    bool windowAlive = false;  // after the wait and any box shown

    // The command succeeded and the window is still there to use it.
    bool Ok() const { return result == rc::kOk && windowAlive; }
};

// Runs command `id` with `arguments` on `document` for `window`.
CommandOutcome RunWindowCommand(QWidget& window, const std::shared_ptr<core::IFTargetDoc>& document,
                                std::uint32_t id, const core::IFCommand::Arguments& arguments = {},
                                const FailurePolicy& policy = {});

// The arguments of a command about one robot: `more`, and "robot" for a
// robot number above 0 unless `more` names one.
core::IFCommand::Arguments RobotArguments(int robot, core::IFCommand::Arguments more = {});

}  // namespace gui::common
