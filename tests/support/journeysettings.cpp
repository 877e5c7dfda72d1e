/*
 * Builds the settings journeys' steps. Script queues one-shot replies, Lines and Sent render lines
 * joined by "|", and Line1Window chooses menu commands. Run registers a dialog driver with the
 * journey's box watcher before Choose picks the command that opens the dialog.
 */
#include "tests/support/journeysettings.h"

#include "tests/support/operationsteps.h"

namespace testsupport::settings {

void Script(FakeController& fake, const std::vector<Reply>& replies) {
    for (const Reply& step : replies)
        fake.Expect({.expect = step.line, .reply = step.reply, .delayMs = step.delayMs});
}

std::string Lines(const std::vector<Reply>& replies) {
    QList<QByteArray> lines;
    for (const Reply& step : replies)
        lines << step.line;
    return operation::Joined(lines);
}

std::string Sent(const FakeController& fake, qsizetype from) {
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        // Queries are dropped as polling, as are lines beginning "$xyvalid", except the two
        // queries the dialogs ask themselves.
        const bool dialogsOwn = line == "@?ACCESS" || line == "@?SEQUENCE";
        if (dialogsOwn || !(line.startsWith("@?") || line.startsWith("$xyvalid")))
            sent << line;
    }
    return operation::Joined(sent);
}

Line1Window::Line1Window(int language, const Journey::Script& opening, const QByteArray& programs)
    : Line1(language, opening ? opening : Journey::Script(operation::ExpectWindowPolling),
            programs) {}

bool Line1Window::Choose(int command) {
    return window && operation::ChooseCommand(window, command) && journey.Boxes().WaitAllAnswered();
}

bool Line1Window::Run(int command, const QString& dialog, std::function<void(QDialog&)> drive) {
    // The driver must be registered before the command runs, because the dialog shows during it.
    journey.Boxes().Drive(dialog, std::move(drive));
    return Choose(command);
}

}  // namespace testsupport::settings
