/*
 * Runs one controller command for a window through its document, then decides whether a failure
 * box is shown and reports whether the window lived through the wait. ExecuteCommand and the box
 * both keep messages flowing, so the window and the box's owner may be deleted meanwhile. For that
 * reason both are held in QPointers and only those are read afterwards. The small policy builders
 * each change one or two fields of the default FailurePolicy, and RobotArguments adds the robot
 * entry to a command's arguments.
 */
#include "gui/common/windowcommand.h"

#include "core/firstread.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowdisposal.h"
#include "util/logmng.h"

#include <QPointer>
#include <QWidget>

namespace gui::common {

CommandOutcome RunWindowCommand(QWidget& window, const std::shared_ptr<core::IFTargetDoc>& document,
                                std::uint32_t id, const core::IFCommand::Arguments& arguments,
                                const FailurePolicy& policy) {
    CommandOutcome outcome;
    // Set first so that the early returns below, which run nothing, report the window as still
    // there; with no document the result keeps its default.
    outcome.windowAlive = true;
    if (!document)
        return outcome;
    const auto command = core::CreateCommand(id);
    if (!command) {
        util::LogUnexpected();
        // A command that could not be made is reported as kBadAlloc and never shows a box,
        // whatever the policy says.
        outcome.result = rc::kBadAlloc;
        return outcome;
    }
    command->arguments = arguments;
    const QPointer<QWidget> alive(&window);
    // Owner of the box: `over` when it is given or when overOnly is set, otherwise the window
    // itself; ShownOverOnly(nullptr) leaves this null, so the test below fails and no box shows.
    const QPointer<QWidget> over(policy.over || policy.overOnly ? policy.over : &window);
    outcome.result = document->ExecuteCommand(command);
    outcome.reply = command->replyText;
    // A read the user ended (by closing its window, or the program) is no
    // failure to tell them about.
    const core::FirstReadScope* read = core::CurrentFirstRead();
    // A cancelled first read, or a window lying in a disposed one, means the user ended the wait.
    const bool ended = (read && read->Cancelled()) || IsInDisposedWindow(alive);
    // A box needs all of these: a policy that shows, a result other than the one it leaves
    // unshown, both windows still alive, and neither ended nor disposed.
    if (outcome.result != rc::kOk && policy.show && outcome.result != policy.unshown && alive &&
        over && !ended && !IsInDisposedWindow(over))
        ShowResultMessage(over, outcome.result,
                          policy.caption.isEmpty() ? AppCaption() : policy.caption);
    // The box pumps too.
    outcome.windowAlive = !alive.isNull();
    return outcome;
}

FailurePolicy Silently() {
    FailurePolicy policy;
    policy.show = false;
    return policy;
}

FailurePolicy ShownOver(QWidget* window) {
    FailurePolicy policy;
    policy.over = window;
    return policy;
}

FailurePolicy ShownOverOnly(QWidget* window) {
    FailurePolicy policy;
    policy.over = window;
    policy.overOnly = true;
    return policy;
}

FailurePolicy ShownWithCaption(const QString& caption) {
    FailurePolicy policy;
    policy.caption = caption;
    return policy;
}

core::IFCommand::Arguments RobotArguments(int robot, core::IFCommand::Arguments more) {
    // Robot 0 or below adds nothing and returns `more` as given.
    if (robot > 0)
        more.emplace(QStringLiteral("robot"), QString::number(robot));
    return more;
}

}  // namespace gui::common
