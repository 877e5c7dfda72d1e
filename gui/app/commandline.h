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
    QString text;
};

// Reads `arguments` (the program's name first).
CommandLine ParseCommandLine(const QStringList& arguments);

// The line said when the program finds no display to show its windows on,
// with the ways to run it without one; `arguments` as above.
QString NoDisplayText(const QStringList& arguments);

}  // namespace gui::app
