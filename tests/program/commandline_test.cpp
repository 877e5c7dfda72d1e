// The command line as a user types it: the program started as a process.

#include "tests/program/programprocess.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>

namespace {

using testsupport::ProgramProcess;

TEST(CommandLine, HelpVersionAndUnknownOptionsAnswerWithoutAWindow) {
    const struct {
        QStringList arguments;
        int exitCode;
        QString output;  // what the standard output starts with
        QString error;   // the whole standard error
    } cases[] = {
        {{"--help"}, 0, "Usage: Armdeck [options] [file]\n", ""},
        {{"-h"}, 0, "Usage: Armdeck [options] [file]\n", ""},
        {{"--version"}, 0, "Armdeck " ARMDECK_VERSION_TEXT "\n", ""},
        {{"-v", "project.prj"}, 0, "Armdeck " ARMDECK_VERSION_TEXT "\n", ""},
        {{"--frobnicate"},
         2,
         "",
         "Armdeck: Unknown option 'frobnicate'.\nTry \"Armdeck --help\" for more information.\n"},
        {{"-platform", "offscreen", "--no-such"},
         2,
         "",
         "Armdeck: Unknown option 'no-such'.\nTry \"Armdeck --help\" for more information.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ProgramProcess program;
        ASSERT_TRUE(program.Start(c.arguments));
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), c.exitCode);
        if (c.output.isEmpty())
            EXPECT_EQ(program.Output(), QString());
        else
            EXPECT_TRUE(program.Output().startsWith(c.output)) << program.Output().toStdString();
        EXPECT_EQ(program.Error(), c.error);
        // No start happened: nothing was written.
        EXPECT_EQ(program.Settings(), QString());
    }
}

TEST(CommandLine, HelpNamesTheOptionsAndTheFile) {
    ProgramProcess program;
    ASSERT_TRUE(program.Start({"--help"}));
    ASSERT_TRUE(program.WaitForEnd());
    const QString help = program.Output();
    for (const char* line : {"  -h, --help", "  -v, --version", "  file "})
        EXPECT_TRUE(help.contains(QLatin1String(line))) << line << "\n" << help.toStdString();
    // Qt's own options are read by Qt, and not offered here.
    EXPECT_FALSE(help.contains(QLatin1String("platform")));
}

TEST(CommandLine, AProjectThatCannotBeOpenedIsToldAndEndsTheStartBeforeAnyWindow) {
    ProgramProcess program;
    const QString text = program.File("notes.prj");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("shopping list\n") > 0);
    }
    const struct {
        QString file;
        QString error;
    } cases[] = {
        {"/no/such.prj", "Cannot open the file /no/such.prj.\n"},
        {"/no/such.pnt", "Cannot open the file /no/such.pnt.\n"},
        {text, QStringLiteral("\"%1\" is not a project file.\n").arg(text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        program.SetEnv("ARMDECK_TEST_REPORT_WINDOWS", "1");
        ASSERT_TRUE(program.Start({c.file}));
        // It ends on its own: no box waits for a click.
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), 1);
        // The one line, and no window shown.
        EXPECT_EQ(program.Error(), c.error);
        // No start happened: nothing was written.
        EXPECT_EQ(program.Settings(), QString());
    }
}

TEST(CommandLine, WithoutADisplayOneLineSaysHowToRunItWithoutOne) {
    const struct {
        QStringList arguments;
        QString language;
        QString error;
    } cases[] = {
        {{},
         "C.UTF-8",
         "Armdeck: No display was found. To run the program without one, start it as "
         "\"xvfb-run Armdeck\" or as \"QT_QPA_PLATFORM=offscreen Armdeck\".\n"},
        {{"-platform", "xcb"},
         "C.UTF-8",
         "Armdeck: No display was found. To run the program without one, start it as "
         "\"xvfb-run Armdeck\" or as \"QT_QPA_PLATFORM=offscreen Armdeck\".\n"},
        {{},
         "ja_JP.UTF-8",
         "Armdeck: ディスプレイが見つかりません。ディスプレイなしで実行するには、"
         "\"xvfb-run Armdeck\" または \"QT_QPA_PLATFORM=offscreen Armdeck\" "
         "として起動してください。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments.join(' ') + ' ' + c.language).toStdString());
        ProgramProcess program;
        program.UnsetEnv("QT_QPA_PLATFORM");
        program.SetEnv("LANG", c.language);
        ASSERT_TRUE(program.Start(c.arguments));
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), 1);
        EXPECT_EQ(program.Error(), c.error);
        EXPECT_EQ(program.Settings(), QString());
    }
}

TEST(CommandLine, AProjectFileNamedOnTheCommandLineIsOpenedAsTheProject) {
    ProgramProcess program;
    // A first run leaves its project behind; a copy of it is another project.
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.WaitUntilRunning()) << program.Error().toStdString();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitForEnd());
    const QString mine = program.File("mine.prj");
    ASSERT_TRUE(QFile::copy(program.RecentProject(), mine));

    program.SetEnv("ARMDECK_TEST_REPORT_WINDOWS", "1");
    ASSERT_TRUE(program.Start({mine}));
    ASSERT_TRUE(program.WaitUntilRunning()) << program.Error().toStdString();
    EXPECT_TRUE(program.Error().contains("window shown: ProducerFrame\n"))
        << program.Error().toStdString();
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_EQ(program.RecentProject(), mine);
}

}  // namespace
