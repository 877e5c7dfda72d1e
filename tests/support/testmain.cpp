// main() of every test program: an application object (so that posted
// window messages and the message pump work as in the program), and the
// per-user folders pointed at a temporary folder that lives for the run.
// The X server tests' main (tests/xserver) first starts their own X server
// and window manager.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>

#ifdef ARMDECK_TEST_XSERVER
#include "tests/xserver/xsession.h"

#include <iostream>
#endif

#ifdef ARMDECK_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A peer that closes its end must never end the test program.
    std::signal(SIGPIPE, SIG_IGN);

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* var :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const QByteArray dir = (home.path() + '/' + var).toLocal8Bit();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ::setenv(var, dir.constData(), 1);
    }
    QFile::setPermissions(home.path() + "/XDG_RUNTIME_DIR",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef ARMDECK_TEST_XSERVER
    // The tests run under an X server and a window manager of their own,
    // listing them needs neither.
    testsupport::XSession xsession;
    if (!GTEST_FLAG_GET(list_tests)) {
        QString error;
        // The screen ARMDECK_XSERVER_SCREEN names ("1366x768", a laptop's),
        // else one smaller than the journeys': a controller window there
        // leaves its data windows less room than a tool bar may need.
        if (!xsession.Start(testsupport::XServerScreen(), error)) {
            std::cerr << error.toStdString() << '\n';
            return 2;
        }
    }
#endif

    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
