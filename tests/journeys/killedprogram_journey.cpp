// A program that ends without its close sequence (a lost display, a crash,
// a kill) leaves its project where the next start finds it.
//
// The first program runs in a child made by fork(), which is safe only
// while no other thread runs: in a test program of its own, the fork comes
// before any other journey has left threads behind (a file dialog's
// watcher, a thread pool's workers) whose locks the child would inherit
// held.

#include "gui/common/file/projectinifile.h"
#include "tests/journeys/projectsteps.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "util/paths.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdlib>

namespace {

using projectsteps::AddController;
using testsupport::Journey;

// A controller added on the program's first start: at the next start the
// project file the program made for it, and the controller, are there.
TEST(Project, AControllerAddedIsThereAtTheNextStartAfterTheProgramWasKilled) {
    Journey journey;
    journey.SetFirstStart();
    // The first program runs in a process of its own, killed once the
    // controller is added.
    EXPECT_EXIT(
        {
            if (journey.Start() &&
                AddController(journey, {.name = "Cell A", .address = "192.168.0.20", .port = 1023}))
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    const QString made = util::CommonFolder() + QStringLiteral("/Armdeck.prj");
    const QByteArray saved = testsupport::FileBytes(made);
    EXPECT_TRUE(saved.contains("CONN_INFO_COMMON_NAME=Cell A\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("CONN_INFO_ETH_PORT=1023\r\n")) << saved.toStdString();
    ASSERT_TRUE(journey.Restart());
    EXPECT_TRUE(testsupport::FindItem(journey.ProjectTree(), "Cell A").isValid());
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), made);
    EXPECT_EQ(testsupport::MessageTexts(journey), QStringList{});
}

}  // namespace
