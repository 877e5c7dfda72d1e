/*
 * Checks ParseCommandLine on argument lists whose first entry is the program name: Qt's own
 * options and their values are skipped, the first remaining file is taken, and help, version or an
 * unknown option decide the action.
 */
#include "gui/app/commandline.h"

#include <gtest/gtest.h>

namespace {

using gui::app::CommandLine;
using gui::app::ParseCommandLine;

TEST(CommandLineParse, QtsOwnOptionsPassAndTheFirstFileCounts) {
    // Each row gives the arguments with the expected action and file; rows ending in Help, Version
    // or Error expect an empty file even when one follows, and -platform without its value is an
    // error.
    const struct {
        QStringList arguments;
        CommandLine::Action action;
        QString file;
    } cases[] = {
        {{"Armdeck"}, CommandLine::Action::Run, ""},
        {{"Armdeck", "a.prj"}, CommandLine::Action::Run, "a.prj"},
        // A file manager hands over every file selected.
        {{"Armdeck", "a.prj", "b.prj"}, CommandLine::Action::Run, "a.prj"},
        // The session manager restarts the program with its session id.
        {{"Armdeck", "-session", "10abc", "a.prj"}, CommandLine::Action::Run, "a.prj"},
        {{"Armdeck", "-platform", "xcb", "-style=fusion", "-reverse", "a.prj"},
         CommandLine::Action::Run,
         "a.prj"},
        {{"Armdeck", "--platform", "offscreen"}, CommandLine::Action::Run, ""},
        // After "--" everything is a file.
        {{"Armdeck", "--", "--help"}, CommandLine::Action::Run, "--help"},
        {{"Armdeck", "--help", "a.prj"}, CommandLine::Action::Help, ""},
        {{"Armdeck", "-v"}, CommandLine::Action::Version, ""},
        {{"Armdeck", "-x"}, CommandLine::Action::Error, ""},
        {{"Armdeck", "-platform"}, CommandLine::Action::Error, ""},
    };
    for (const auto& c : cases) {
        // The trace labels a failure with the joined arguments, which the loop would otherwise
        // hide.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
    }
}

}  // namespace
