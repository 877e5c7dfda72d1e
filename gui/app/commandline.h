#pragma once

// The program's command line: --help, --version and one file to open. The
// options of Qt itself (-platform, -style, -session and the like) pass
// through untouched, so the same arguments can be read before and after the
// application object has taken its own out of them.

#include <QString>
#include <QStringList>

namespace gui::app {

struct CommandLine {
    enum class Action {
        Run,      // start the program
        Help,     // print `text` on the standard output and end
        Version,  // the same
        Error,    // print `text` on the standard error and end with kUsageError
    };
    static constexpr int kUsageError = 2;

    Action action = Action::Run;
    // The file named on the command line (the first one); empty when none.
    QString file;
    // The display Qt's -display option names; empty when none.
    QString display;
    QString text;
};

// Reads `arguments` (the program's name first).
CommandLine ParseCommandLine(const QStringList& arguments);

// The display the window system is asked for: the one -display names in
// `arguments`, else DISPLAY's, else WAYLAND_DISPLAY's; empty when none.
QString NamedDisplay(const QStringList& arguments);

// The line said when the program cannot reach a display to show its windows
// on: none named, or `display` named and not answering; with the ways to run
// it without one. `arguments` as above.
QString NoDisplayText(const QStringList& arguments, const QString& display = {});

}  // namespace gui::app
