// The command line as a user types it: the program started as a process.

#include "tests/program/programprocess.h"

#include <gtest/gtest.h>

#include <QFile>

#include <csignal>

namespace {

using testsupport::ProgramProcess;

// Each case must end on its own, with exit code 0 for help and version and 2 for an unknown
// option. The version is printed even when a file is also named, and Qt's own -platform option is
// taken by Qt, so only the unknown option is reported.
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
        // Marks any failure with the case's arguments, for example "-v project.prj".
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ProgramProcess program;
        ASSERT_TRUE(program.Start(c.arguments));
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), c.exitCode);
        // An empty expected text has to mean "no output at all": startsWith with an empty string
        // would always pass.
        if (c.output.isEmpty())
            EXPECT_EQ(program.Output(), QString());
        else
            EXPECT_TRUE(program.Output().startsWith(c.output)) << program.Output().toStdString();
        // Standard error is compared whole, so any extra line, such as a Qt warning, fails the
        // case.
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
    // The trailing space in "  file " matches only the line for the file argument, not any other
    // word that contains "file".
    for (const char* line : {"  -h, --help", "  -v, --version", "  file "})
        EXPECT_TRUE(help.contains(QLatin1String(line))) << line << "\n" << help.toStdString();
    // Qt's own options are read by Qt, and not offered here.
    EXPECT_FALSE(help.contains(QLatin1String("platform")));
}

// One ProgramProcess serves all three cases; each Start clears the text collected before. The
// missing .prj and .pnt files give "Cannot open", while an existing text file gives "is not a
// project file".
TEST(CommandLine, AProjectThatCannotBeOpenedIsToldAndEndsTheStartBeforeAnyWindow) {
    ProgramProcess program;
    const QString text = program.File("notes.prj");
    {
        // The inner scope closes the file before the program reads it.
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
        // With windows reported on standard error, the exact match of Error below also proves that
        // no window was shown.
        program.SetEnv("ARMDECK_TEST_REPORT_WINDOWS", "1");
        ASSERT_TRUE(program.Start({c.file}));
        // It ends on its own: no box waits for a click.
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        // Exit code 1 marks a file that failed, unlike 2 for a bad option.
        EXPECT_EQ(program.ExitCode(), 1);
        // The one line, and no window shown.
        EXPECT_EQ(program.Error(), c.error);
        // No start happened: nothing was written.
        EXPECT_EQ(program.Settings(), QString());
    }
}

// A display number no X server listens on here: neither its socket nor its
// lock file is there.
QString UnusedDisplay() {
    // Returns the first number that has neither a socket nor a lock file. For example, if X179
    // exists, it tries 180 and returns ":180" when that one is free.
    for (int number = 179; number < 400; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    // An empty result means every number was taken; the test asserts against this.
    return {};
}

// A DISPLAY that is not set gives the "No display" line. A display that is named, through DISPLAY
// or through -display, but does not answer appears by name in the line. LANG chooses the language
// of the line.
TEST(CommandLine, WithoutADisplayOneLineSaysHowToRunItWithoutOne) {
    const QString unused = UnusedDisplay();
    ASSERT_FALSE(unused.isEmpty());
    const QString noDisplay =
        "Armdeck: No display was found. To run the program without one, start it as "
        "\"xvfb-run Armdeck\" or as \"QT_QPA_PLATFORM=offscreen Armdeck\".\n";
    const QString notAnswering = QStringLiteral(
                                     "Armdeck: The display %1 did not answer. To run the program "
                                     "without one, start it as \"xvfb-run Armdeck\" or as "
                                     "\"QT_QPA_PLATFORM=offscreen Armdeck\".\n")
                                     .arg(unused);
    const struct {
        QStringList arguments;
        QString display;  // DISPLAY; unset when empty
        QString language;
        QString error;
    } cases[] = {
        {{}, {}, "C.UTF-8", noDisplay},
        {{"-platform", "xcb"}, {}, "C.UTF-8", noDisplay},
        {{},
         {},
         "ja_JP.UTF-8",
         "Armdeck: ディスプレイが見つかりません。ディスプレイなしで実行するには、"
         "\"xvfb-run Armdeck\" または \"QT_QPA_PLATFORM=offscreen Armdeck\" "
         "として起動してください。\n"},
        // A display named that nobody answers on is named in the line.
        {{}, unused, "C.UTF-8", notAnswering},
        {{"-platform", "xcb"}, unused, "C.UTF-8", notAnswering},
        {{"-display", unused}, {}, "C.UTF-8", notAnswering},
        {{},
         unused,
         "zh_CN.UTF-8",
         QStringLiteral("Armdeck: 显示器 %1 没有响应。要在没有显示器的情况下运行本程序，请以 "
                        "\"xvfb-run Armdeck\" 或 \"QT_QPA_PLATFORM=offscreen Armdeck\" "
                        "方式启动。\n")
             .arg(unused)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            (c.arguments.join(' ') + " DISPLAY=" + c.display + ' ' + c.language).toStdString());
        ProgramProcess program;
        // Removes the offscreen platform that the constructor set, and Wayland as well, so Qt has
        // to look for an X display.
        program.UnsetEnv("QT_QPA_PLATFORM");
        program.UnsetEnv("WAYLAND_DISPLAY");
        if (c.display.isEmpty())
            program.UnsetEnv("DISPLAY");
        else
            program.SetEnv("DISPLAY", c.display);
        program.SetEnv("LANG", c.language);
        ASSERT_TRUE(program.Start(c.arguments));
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), 1);
        EXPECT_EQ(program.Error(), c.error);
        EXPECT_EQ(program.Settings(), QString());
    }
}

// Whether no display is set or the named one does not answer, the file error comes first, so the
// file is checked before any display.
TEST(CommandLine, AFileThatCannotBeOpenedIsToldBeforeADisplayIsLookedFor) {
    for (const QString& display : {QString(), UnusedDisplay()}) {
        SCOPED_TRACE(display.toStdString());
        ProgramProcess program;
        program.UnsetEnv("QT_QPA_PLATFORM");
        program.UnsetEnv("WAYLAND_DISPLAY");
        if (display.isEmpty())
            program.UnsetEnv("DISPLAY");
        else
            program.SetEnv("DISPLAY", display);
        ASSERT_TRUE(program.Start({"/no/such.prj"}));
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_TRUE(program.ExitedNormally());
        EXPECT_EQ(program.ExitCode(), 1);
        EXPECT_EQ(program.Error(), "Cannot open the file /no/such.prj.\n");
        EXPECT_EQ(program.Settings(), QString());
    }
}

TEST(CommandLine, AProjectFileNamedOnTheCommandLineIsOpenedAsTheProject) {
    ProgramProcess program;
    // A first run leaves its project behind; a copy of it is another project.
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.WaitUntilRunning()) << program.Error().toStdString();
    program.Signal(SIGTERM);
    // RecentProject is read only after the process has ended.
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
    // Recent1 now names the copy, showing that it was opened as the project.
    EXPECT_EQ(program.RecentProject(), mine);
}

}  // namespace
