// A logout, `kill` and Ctrl+C end the program as File > Exit does, with
// nobody there to answer: what Exit saves is saved.

#include "tests/program/programprocess.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <csignal>

namespace {

using testsupport::ProgramProcess;

TEST(TerminationSignal, EndsTheProgramAsExitAndSavesWhatExitSaves) {
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramProcess program;
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(program.WaitUntilRunning()) << program.Error().toStdString();
        program.Signal(c.signal);
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), 0);

        // The settings with the window's place, the project, and the window
        // layout in the settings store.
        const QString settings = program.Settings();
        EXPECT_TRUE(settings.contains(QLatin1String("[Producer]"))) << settings.toStdString();
        EXPECT_TRUE(settings.contains(QLatin1String("WndShowCmd=1"))) << settings.toStdString();
        const QString project = program.RecentProject();
        EXPECT_TRUE(project.endsWith(QLatin1String(".prj")) && QFileInfo(project).isFile())
            << settings.toStdString();
        EXPECT_TRUE(QFileInfo(program.PerUserFolder() + "/Settings.bin").isFile());
    }
}

}  // namespace
