// Armdeck: the engineering workstation's program.

#include "gui/app/armdeckapp.h"
#include "gui/app/commandline.h"
#include "gui/app/languagelibrary.h"
#include "gui/app/nodisplaywatch.h"
#include "gui/app/producerframe.h"
#include "gui/app/terminationsignals.h"
#include "gui/common/grammexlibrary.h"
#include "platform/message.h"
#include "util/appinifile.h"

#include <QApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

QStringList RawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// What is said before the window system is up (or without it) is said in
// the program's language: `say` runs with a plain application object that
// has the language loaded.
template <typename Say>
auto InProgramLanguage(int argc, char** argv, Say say) {
    // The application object may take arguments out; the program's own stay.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("Armdeck"));
    const int language = gui::app::ChosenLanguage(util::CAppIniFile::GetInstance());
    if (gui::app::LoadLanguageLibrary(language, QCoreApplication::applicationDirPath()))
        gui::app::LoadQtTranslation(language);
    return say();
}

// --help, --version and a command line that is wrong are answered without a
// window (so without a display too).
int AnswerCommandLine(int argc, char** argv) {
    return InProgramLanguage(argc, argv, [argc, argv] {
        const gui::app::CommandLine line = gui::app::ParseCommandLine(RawArguments(argc, argv));
        const bool error = line.action == gui::app::CommandLine::Action::Error;
        std::fputs(qUtf8Printable(line.text), error ? stderr : stdout);
        return error ? gui::app::CommandLine::kUsageError : 0;
    });
}

// Test harness only: ARMDECK_TEST_QUIT_AFTER_MS closes the project window
// that many milliseconds after the message loop starts, through the normal
// close sequence.
void ScheduleTestQuit(gui::app::CArmdeckApp& app) {
    const char* value = std::getenv("ARMDECK_TEST_QUIT_AFTER_MS");
    if (!value)
        return;
    bool ok = false;
    const int ms = QByteArray(value).toInt(&ok);
    if (!ok || ms < 0)
        return;
    QTimer::singleShot(ms, &app, [&app] {
        if (auto* frame = app.ProjectWindow())
            frame->close();
        else
            QCoreApplication::quit();
    });
}

// Test harness only: ARMDECK_TEST_REPORT_WINDOWS writes "window shown: "
// and the object name of each top-level window (a box, a dialog too) to the
// standard error when it shows.
class WindowReport : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            std::fprintf(stderr, "window shown: %s\n",
                         watched->objectName().isEmpty() ? watched->metaObject()->className()
                                                         : qPrintable(watched->objectName()));
        return false;
    }
};

void ReportWindows() {
    if (qEnvironmentVariableIsSet("ARMDECK_TEST_REPORT_WINDOWS"))
        qApp->installEventFilter(new WindowReport(qApp));
}

// Test harness only: ARMDECK_TEST_REPORT_LIBRARIES writes to the standard
// error the file of each library the program holds loaded (the language
// library), and runs one syntax check to name the syntax-check library that
// answered it.
void ReportRunTimeLibraries() {
    if (!qEnvironmentVariableIsSet("ARMDECK_TEST_REPORT_LIBRARIES"))
        return;
    for (const QLibrary* library : qApp->findChildren<QLibrary*>(Qt::FindDirectChildrenOnly)) {
        if (library->isLoaded())
            std::fprintf(stderr, "loaded library: %s\n", qPrintable(library->fileName()));
    }
    gui::common::GrammexTexts texts;
    texts.ioNames = "DONM2(0)=START\r\n";
    if (gui::common::RunGrammexCheck(texts, gui::common::kGrammexIONameEntry))
        std::fprintf(stderr, "syntax-check library: %s\n",
                     qPrintable(gui::common::GrammexLibraryPath()));
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that closes its end must never end the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (gui::app::ParseCommandLine(RawArguments(argc, argv)).action !=
        gui::app::CommandLine::Action::Run)
        return AnswerCommandLine(argc, argv);

    // A file named that cannot be opened is said before the window system
    // is tried, and so is a display that cannot be reached: one line each.
    const QStringList arguments = RawArguments(argc, argv);
    const auto [refusal, noDisplay] = InProgramLanguage(argc, argv, [&] {
        const QString file = gui::app::ParseCommandLine(arguments).file;
        return std::pair(
            file.isEmpty() ? QString() : gui::app::CArmdeckApp::CommandLineFileRefusal(file),
            gui::app::NoDisplayText(arguments, gui::app::NamedDisplay(arguments)));
    });
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(refusal));
        return 1;
    }
    std::optional<gui::app::NoDisplayWatch> watch(std::in_place, noDisplay);
    QApplication application(argc, argv);
    watch.reset();
    QApplication::setApplicationName(QStringLiteral("Armdeck"));
    ReportWindows();
    // The desktop entry the window belongs to (its icon and name in the
    // shell).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.korvell.Armdeck"));
    // The project window may hide in the tray; only its close ends the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);

    gui::app::CArmdeckApp::Options options;
    options.programFolder = QCoreApplication::applicationDirPath();
    gui::app::CArmdeckApp app(options);
    // `kill`, Ctrl+C in the terminal and a closed terminal are an Exit that
    // nobody is there to answer (during the start too: its dialogs are
    // cancelled).
    gui::app::TerminationSignals terminations;
    app.EndOn(terminations);
    if (!app.InitInstance(QCoreApplication::arguments())) {
        // A start ended by a signal while it waited for the running program
        // has left nothing behind to save: it ends as the signal would.
        if (app.EndingSignal() != 0)
            gui::app::EndBySignal(app.EndingSignal());
        return app.ExitInstance(app.StartExitCode());
    }

    ReportRunTimeLibraries();
    ScheduleTestQuit(app);
    // Closed windows are deleted once dispatch is back at this loop.
    platform::SetMainLoopNesting(1);
    const int exitCode = QApplication::exec();
    // A loop ended from outside (the session manager's quit) still saves what
    // Exit saves.
    if (auto* frame = app.ProjectWindow(); frame && !frame->IsClosed())
        frame->EndAtOnce();
    return app.ExitInstance(exitCode);
}
