#pragma once

// The program view's rules apart from any widget: the text as it is saved
// and checked (empty lines made comment lines or dropped), the window
// titles, the task that runs a program with its line, and the texts handed
// to the syntax-check library.

#include "core/datakinds.h"
#include "grammex/grammex.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace gui::zan::view::pgm {

// A program holds at most this many lines.
inline constexpr int kMaxProgramLines = 9999;
// The program that the other programs share.
inline constexpr char16_t kCommonName[] = u"COMMON";
// The program whose window offers the sequence compile.
inline constexpr char16_t kSequenceName[] = u"SEQUENCE";

// The editor's "\n" text as it is saved: with `replaceEmptyLines` each empty
// line becomes a line holding "'", else it is dropped; no line end at the
// start or the end; an empty text becomes "'" with the option on.
QString NormalizeText(const QString& text, bool replaceEmptyLines);
// A normalised text with CR LF line ends, as the controller stores it; an
// empty text becomes a lone CR LF.
QString ToControllerText(const QString& normalized);
// The number of lines of an editor's "\n" text (an empty text has one).
int LineCount(const QString& text);

// Whether a window title names a program not yet saved: `base` ("Program")
// followed by a suffix whose first character does not occur in `base`.
bool IsNewProgramTitle(const QString& title, const QString& base);

// The title of a program window: "<number>:<name> ,Unregistered" without a
// task, "<number>:<name> ,Task<task>" with one, " *" added while modified.
QString WindowTitle(int number, const QString& name, int task, bool modified);

// Where the task that runs a program stands.
struct ProgramTask {
    int task = 0;    // 1 to 16; 0 when no task runs the program
    QString status;  // "R", "W", "S", "U" or empty
    bool inCommon = false;
    int line = -1;  // 1-based line in the program, or in COMMON when inCommon
};
// The lowest-numbered existing task whose monitor entry names the program.
ProgramTask FindProgramTask(const core::CTsks& tasks, const core::CTskMons& monitors,
                            int programNumber);
// A monitor line text: "C12" lies in COMMON at line 12, "7" in the program.
// Numbers saturate to the int range; a text without digits gives 0.
void ParseExecutionLine(const QString& text, bool* inCommon, int* line);
// The task may not be edited while it runs or waits.
bool IsRunning(const QString& status);
bool IsStopped(const QString& status);

// The texts of a syntax check, CR LF ended, in the process code page: the
// module's name as the first line, then its lines.
QByteArray CheckText(const QString& module, const QString& text);
// "PN<number>=<name>" lines of the named points, in number order.
QByteArray PointNameText(const core::CPnms& names);

// The syntax-check library keeps a line of more than 255 bytes as pieces of
// 255, each counted as a line. The line (from 1, after the name line) of a
// check text that holds piece `number`; a number past the text stays.
int LineOfCheckPiece(QByteArrayView checkText, int number);
// The program and COMMON findings made to name the lines they belong to.
void MapFindingLines(QByteArrayView program, QByteArrayView common,
                     std::vector<GrammexResult>& results);

}  // namespace gui::zan::view::pgm
