// The program view's rules without widgets, and the word tables it ships.

#include "gui/zan/view/program/pgmtext.h"
#include "gui/common/view/pgmwordtables.h"

#include <QDir>
#include <QLibrary>
#include <QSet>

#include <gtest/gtest.h>

namespace gui::zan::view::pgm {
namespace {

// With replace on, each empty line becomes a "'" comment line; with it off, empty lines are
// dropped. A trailing newline is removed in both cases. ToControllerText joins lines with CRLF,
// but an empty normalised text becomes a single "\r\n".
TEST(ProgramText, NormalisationTurnsEmptyLinesIntoCommentsOrDropsThem) {
    struct Case {
        const char* text;
        bool replace;
        const char* normalized;
        const char* controller;
    };
    const Case cases[] = {
        {"A\n\nB\n", true, "A\n'\nB", "A\r\n'\r\nB"},
        {"A\n\nB\n", false, "A\nB", "A\r\nB"},
        {"A\n\n\n\nB", true, "A\n'\n'\n'\nB", "A\r\n'\r\n'\r\n'\r\nB"},
        {"\n\nA\n\n", true, "'\n'\nA\n'", "'\r\n'\r\nA\r\n'"},
        {"", true, "'", "'"},
        {"", false, "", "\r\n"},
        {"\n\n", false, "", "\r\n"},
        {"A\nB", false, "A\nB", "A\r\nB"},
    };
    for (const Case& c : cases) {
        const QString normalized = NormalizeText(QString::fromLatin1(c.text), c.replace);
        EXPECT_EQ(normalized, QString::fromLatin1(c.normalized)) << c.text << " " << c.replace;
        EXPECT_EQ(ToControllerText(normalized), QString::fromLatin1(c.controller)) << c.text;
    }
}

TEST(ProgramText, NewProgramTitlesAndWindowTitles) {
    // The base name alone, or followed by digits or an underscore suffix, counts as a new program
    // title.
    EXPECT_TRUE(IsNewProgramTitle("Program", "Program"));
    EXPECT_TRUE(IsNewProgramTitle("Program1", "Program"));
    EXPECT_TRUE(IsNewProgramTitle("Program_x", "Program"));
    EXPECT_FALSE(IsNewProgramTitle("Programm", "Program"));  // "m" occurs in "Program"
    EXPECT_FALSE(IsNewProgramTitle("MAIN", "Program"));

    // Task 0 is shown as Unregistered, others as Task<n>, and a modified program adds " *".
    EXPECT_EQ(WindowTitle(3, "MAIN", 0, false), "3:MAIN ,Unregistered");
    EXPECT_EQ(WindowTitle(3, "MAIN", 0, true), "3:MAIN ,Unregistered *");
    EXPECT_EQ(WindowTitle(3, "MAIN", 2, false), "3:MAIN ,Task2");
    EXPECT_EQ(WindowTitle(3, "MAIN", 2, true), "3:MAIN ,Task2 *");
}

TEST(ProgramText, ExecutionLineInProgramOrCommon) {
    const std::tuple<const char*, bool, int> cases[] = {
        {"12", false, 12},
        {"C12", true, 12},
        {"C", true, 0},
        {"", false, 0},
        {"99999999999", false, 2147483647},
    };
    for (const auto& [text, common, line] : cases) {
        bool inCommon = false;
        int parsed = -1;
        ParseExecutionLine(text, &inCommon, &parsed);
        EXPECT_EQ(inCommon, common) << text;
        EXPECT_EQ(parsed, line) << text;
    }
}

TEST(ProgramText, TheLowestTaskRunningTheProgramWins) {
    core::CTsks tasks;
    core::CTskMons monitors;
    const auto add = [&](int task, int program, const char* line, const char* status) {
        tasks.Add(core::CTsk{task, task});
        monitors.Add(core::CTskMon{task, program, line, status, 32});
    };
    add(5, 3, "C4", "S");
    add(2, 3, "7", "R");
    add(1, 9, "1", "R");
    monitors.Add(core::CTskMon{0, 3, "1", "R", 32});  // no task 0 exists

    const ProgramTask found = FindProgramTask(tasks, monitors, 3);
    EXPECT_EQ(found.task, 2);
    EXPECT_EQ(found.status, "R");
    EXPECT_FALSE(found.inCommon);
    EXPECT_EQ(found.line, 7);
    EXPECT_EQ(FindProgramTask(tasks, monitors, 4).task, 0);
    // W counts as running and U as stopped, while S is not running.
    EXPECT_TRUE(IsRunning("W"));
    EXPECT_TRUE(IsStopped("U"));
    EXPECT_FALSE(IsRunning("S"));
}

TEST(ProgramText, CheckTextsAreCrLfLinesHeadedByTheModuleName) {
    // The module name heads the text, and every line, the last included, ends in CRLF.
    EXPECT_EQ(CheckText("MAIN", "A\n'\nB"), QByteArray("MAIN\r\nA\r\n'\r\nB\r\n"));
    core::CPnms names;
    names.Add(core::CPnm{12, false, "TOP"});
    names.Add(core::CPnm{3, false, "HOME"});
    names.Add(core::CPnm{4, true, "GONE"});
    // Names are sorted by number (3 before 12), and the entry flagged true is left out.
    EXPECT_EQ(PointNameText(names), QByteArray("PN3=HOME\r\nPN12=TOP\r\n"));
}

}  // namespace
}  // namespace gui::zan::view::pgm

namespace gui::common::view {
namespace {

TEST(WordTables, SyntaxTipLines) {
    // Lines starting with "//" are skipped. An "@" line starts a keyword, and a two-word keyword
    // splits into firstWords and secondWords. "~" and "*" lines join with newlines under it, with
    // doubled markers and padding stripped. A "*" line ends the keyword, so later lines gather
    // under the empty key.
    const SyntaxTips tips = ParseSyntaxTips(
        "// remark\r\n"
        "@CASE ELSE\r\n"
        "~SELECT CASE <x>...CASE ELSE...END SELECT\r\n"
        "*SELECT...CASE ELSE\r\n"
        "//@T=\r\n"
        "//~T=\tremark\r\n"
        "@@  CHGPRI  \r\n"
        "~~CHGPRI T<task>,<rank>\r\n"
        "*CHGPRI PG<number>,<rank>\r\n"
        "~orphan form\r\n"
        "*closing without keyword\r\n");
    EXPECT_EQ(tips.firstWords, QStringList{"CASE"});
    EXPECT_EQ(tips.secondWords, QStringList{"ELSE"});
    EXPECT_EQ(tips.tips.value("CASE ELSE"),
              "SELECT CASE <x>...CASE ELSE...END SELECT\nSELECT...CASE ELSE");
    EXPECT_EQ(tips.tips.value("CHGPRI"), "CHGPRI T<task>,<rank>\nCHGPRI PG<number>,<rank>");
    EXPECT_EQ(tips.tips.value(""), "orphan form\nclosing without keyword");
    EXPECT_FALSE(tips.tips.contains("T="));
}

TEST(WordTables, CompletionWordLines) {
    // "@" sets the key for the "~" words after it, and the commented "~ACCEL" is skipped, leaving
    // three entries.
    const auto entries = ParseCompletionWords("@A\n~ABS\n//~ACCEL\n~ATN\n@MOVE P\n~S=\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "A");
    EXPECT_EQ(entries[1].word, "ATN");
    EXPECT_EQ(entries[2].key, "MOVE P");
    EXPECT_EQ(entries[2].word, "S=");
}

TEST(WordTables, ShippedTables) {
    const QString tipTable = LoadWordTable(kSyntaxTipTable);
    const SyntaxTips tips = ParseSyntaxTips(tipTable);
    // Each line starting with "*" closes one tip, so the count of "\n*" must equal the number of
    // tips.
    EXPECT_EQ(tipTable.count(QStringLiteral("\n*")), 184);
    EXPECT_EQ(tips.tips.size(), 184);
    EXPECT_EQ(tips.tips.value("CHGPRI"),
              "CHGPRI T<task number>,<task priority ranking>\n"
              "CHGPRI <<program name>>,<task priority ranking>\n"
              "CHGPRI PG<program number>,<task priority ranking>");
    EXPECT_EQ(tips.tips.value("ABSINIT"),
              "ABSINIT[<robot number>] <axis number>\n"
              "ABSINIT[<robot number>] <axis number>,<expression>");
    const qsizetype caseElse = tips.firstWords.indexOf("CASE");
    ASSERT_GE(caseElse, 0);
    EXPECT_EQ(tips.secondWords.at(caseElse), "ELSE");

    const auto words = ParseCompletionWords(LoadWordTable(kCompletionWordTable));
    QSet<QString> groups;
    for (const auto& entry : words)
        groups.insert(entry.key);
    EXPECT_EQ(words.size(), 281u);
    EXPECT_EQ(groups.size(), 36);
    EXPECT_TRUE(groups.contains("GHOLD") && groups.contains("PATH C"));
    // An unknown table id loads as an empty text.
    EXPECT_TRUE(LoadWordTable(999).isEmpty());
}

TEST(WordTables, ALoadedLanguageLibraryGivesItsOwnSyntaxTips) {
    const std::pair<const char*, QString> languages[] = {
        {"libArmdeckResJpn.so", QString::fromUtf8("ABSINIT[<ロボット番号>] <軸番号>")},
        {"libArmdeckResChn.so", QString::fromUtf8("ABSINIT[<机器人编号>] <轴编号>")},
    };
    for (const auto& [name, form] : languages) {
        // While a language library is loaded, the tip table comes from it with the same 184 tips;
        // after it is unloaded, the table is English again.
        QLibrary library(QDir(QStringLiteral(ARMDECK_PROGRAM_DIR)).absoluteFilePath(name));
        ASSERT_TRUE(library.load()) << name;
        const SyntaxTips tips = ParseSyntaxTips(LoadWordTable(kSyntaxTipTable));
        EXPECT_EQ(tips.tips.size(), 184) << name;
        EXPECT_TRUE(tips.tips.value("ABSINIT").startsWith(form + u'\n')) << name;
        library.unload();
    }
    EXPECT_TRUE(ParseSyntaxTips(LoadWordTable(kSyntaxTipTable))
                    .tips.value("ABSINIT")
                    .startsWith("ABSINIT[<robot number>]"));
}

}  // namespace
}  // namespace gui::common::view
