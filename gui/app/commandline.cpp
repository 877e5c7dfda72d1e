/*
 * Parses the program's arguments with QCommandLineParser, which knows --help, --version and one
 * positional file, and also declares, hidden from the help, the options that Qt's application
 * classes read, so they neither fail the parse nor turn up as the file. ParseCommandLine returns
 * at the first action it decides: Error on a failed parse, then Help, then Version, else Run with
 * the first file and any -display value. NamedDisplay parses again to find the display and falls
 * back on the environment. NoDisplayText builds the message for a display that cannot be reached.
 */
#include "gui/app/commandline.h"

#include "util/versioninfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace gui::app {
namespace {

// What QGuiApplication and QApplication read from the command line on X11,
// Wayland and the other platforms; they are theirs, not errors.
constexpr const char* kQtValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
// These flags take no value, so in "-reverse project.prj" the file stays a positional argument.
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                          "dograb",  "sync",        "testability"};

// With no arguments the name is "Armdeck"; otherwise it is the first argument's file name without
// its folder, so "/opt/bin/armdeck" gives "armdeck".
QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("Armdeck")
                               : QFileInfo(arguments.first()).fileName();
}

QString VersionText() {
    QString version;
    // The version string is filled by CVersionInfo; the trailing newline is there because the
    // caller prints the text as it is.
    util::CVersionInfo().GetString(QStringLiteral("ProductVersion"), version);
    return QStringLiteral("Armdeck %1\n").arg(version);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as Qt reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Engineering workstation for industrial robot controllers."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    // Each option is declared with a value name, so "-style fusion" takes "fusion" as its value
    // instead of leaving it as the file.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine", "A project file (.prj) to open."),
        QStringLiteral("[file]"));

    CommandLine result;
    const QString program = ProgramName(arguments);
    // An unknown option such as "--foo" fails the parse; the text then names the program, gives
    // the parser's reason and adds a pointer to --help.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        result.text =
            QStringLiteral("%1: %2\n").arg(program, parser.errorText()) +
            QCoreApplication::translate("CommandLine", "Try \"%1 --help\" for more information.\n")
                .arg(program);
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        // The program by its name, as it is typed, not by its full path.
        result.text = parser.helpText();
        // The help text starts with "Usage: <path> [options]". The start index is just past the
        // first space, and the end is the index of " [options]". A missing space gives start 0,
        // and a missing " [options]" gives -1, so in either case the test fails and the text is
        // left as it is.
        const qsizetype start = result.text.indexOf(u' ') + 1;
        const qsizetype end = result.text.indexOf(QLatin1String(" [options]"));
        if (start > 0 && end > start)
            result.text.replace(start, end - start, program);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = VersionText();
        return result;
    }
    // A file manager hands over every file selected; the first one counts.
    if (!parser.positionalArguments().isEmpty())
        result.file = parser.positionalArguments().first();
    // The value is empty when -display is absent; it can be read because -display is declared
    // among Qt's value options.
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

QString NamedDisplay(const QStringList& arguments) {
    // On a parse error ParseCommandLine returns before it sets the display, so the display is
    // empty here and the environment decides.
    if (QString display = ParseCommandLine(arguments).display; !display.isEmpty())
        return display;
    if (QString display = qEnvironmentVariable("DISPLAY"); !display.isEmpty())
        return display;
    return qEnvironmentVariable("WAYLAND_DISPLAY");
}

QString NoDisplayText(const QStringList& arguments, const QString& display) {
    const QString program = ProgramName(arguments);
    // A named display goes into the message: %1 is filled with the program and %2 with the
    // display.
    if (!display.isEmpty())
        return QStringLiteral("%1: ").arg(program) +
               QCoreApplication::translate(
                   "CommandLine",
                   "The display %2 did not answer. To run the program without one, "
                   "start it as \"xvfb-run %1\" or as \"QT_QPA_PLATFORM=offscreen %1\".\n")
                   .arg(program, display);
    return QStringLiteral("%1: ").arg(program) +
           QCoreApplication::translate("CommandLine",
                                       "No display was found. To run the program without one, "
                                       "start it as \"xvfb-run %1\" or as "
                                       "\"QT_QPA_PLATFORM=offscreen %1\".\n")
               .arg(program);
}

}  // namespace gui::app
