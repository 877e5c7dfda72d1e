// Armdeck: the engineering workstation's program.

#include "gui/app/armdeckapp.h"
#include "gui/app/producerframe.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdlib>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    // A peer that closes its end must never end the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Armdeck"));
    // The project window may hide in the tray; only its close ends the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);

    gui::app::CArmdeckApp::Options options;
    options.programFolder = QCoreApplication::applicationDirPath();
    gui::app::CArmdeckApp app(options);
    if (!app.InitInstance(QCoreApplication::arguments()))
        return app.ExitInstance(0);
    ScheduleTestQuit(app);
    return app.ExitInstance(QApplication::exec());
}
