/*
 * Widget-free text rules of the program view, each function working only on its arguments. Editor
 * text is normalised and turned into CR LF controller text, and titles are built from translated
 * forms. The first task whose monitor names a program is found, with its execution line parsed.
 * Check texts are encoded for the syntax-check library, and its piece-based line numbers are
 * mapped back to real lines.
 */
#include "gui/zan/view/program/pgmtext.h"

#include "util/codec.h"
#include "util/numbers.h"

#include <QCoreApplication>

namespace gui::zan::view::pgm {

QString NormalizeText(const QString& text, bool replaceEmptyLines) {
    // The leading "\n" lets an empty first line form a "\n\n" pair too: "\nA" becomes "\n\nA",
    // then "\n'\nA" with the option on, and stripping the line ends below leaves "'\nA".
    QString result = u'\n' + text;
    const QString replacement = replaceEmptyLines ? QStringLiteral("\n'\n") : QStringLiteral("\n");
    // One pass leaves "\n\n" where two empty lines meet: repeat until none.
    while (result.contains(u"\n\n"))
        result.replace(QStringLiteral("\n\n"), replacement);
    while (result.startsWith(u'\n'))
        result.remove(0, 1);
    while (result.endsWith(u'\n'))
        result.chop(1);
    if (result.isEmpty() && replaceEmptyLines)
        result = QStringLiteral("'");
    return result;
}

QString ToControllerText(const QString& normalized) {
    if (normalized.isEmpty())
        return QStringLiteral("\r\n");
    QString text = normalized;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

int LineCount(const QString& text) {
    return int(text.count(u'\n')) + 1;
}

bool IsNewProgramTitle(const QString& title, const QString& base) {
    if (!title.startsWith(base))
        return false;
    // With base "Program", "Program1" counts as new while "Programm" does not, because 'm' occurs
    // in base.
    return title.size() == base.size() || !base.contains(title.at(base.size()));
}

QString WindowTitle(int number, const QString& name, int task, bool modified) {
    static constexpr const char* kForms[] = {
        QT_TRANSLATE_NOOP("CZanPgmEditView", "%1:%2 ,Unregistered"),
        QT_TRANSLATE_NOOP("CZanPgmEditView", "%1:%2 ,Unregistered *"),
        QT_TRANSLATE_NOOP("CZanPgmEditView", "%1:%2 ,Task%3"),
        QT_TRANSLATE_NOOP("CZanPgmEditView", "%1:%2 ,Task%3 *"),
    };
    // Task adds 2 and modified adds 1 to the index, so task 3 with edits picks the "Task%3 *"
    // form; only the task forms receive arg(task).
    const char* form = kForms[(task > 0 ? 2 : 0) + (modified ? 1 : 0)];
    QString title = QCoreApplication::translate("CZanPgmEditView", form).arg(number).arg(name);
    return task > 0 ? title.arg(task) : title;
}

void ParseExecutionLine(const QString& text, bool* inCommon, int* line) {
    const qsizetype common = text.indexOf(u'C');
    *inCommon = common >= 0;
    *line = util::ParseInt(common >= 0 ? QStringView(text).mid(common + 1) : QStringView(text));
}

ProgramTask FindProgramTask(const core::CTsks& tasks, const core::CTskMons& monitors,
                            int programNumber) {
    // A task missing from `tasks` is skipped even when a monitor entry names the program.
    for (int task = 1; task <= 16; ++task) {
        if (!tasks.Find(task))
            continue;
        const core::CTskMon* monitor = monitors.Find(task);
        if (!monitor || monitor->value1 != programNumber)
            continue;
        ProgramTask found;
        found.task = task;
        found.status = monitor->text2.trimmed();
        ParseExecutionLine(monitor->text1.trimmed(), &found.inCommon, &found.line);
        return found;
    }
    return {};
}

bool IsRunning(const QString& status) {
    return status == u"R" || status == u"W";
}

bool IsStopped(const QString& status) {
    return status == u"S" || status == u"U";
}

QByteArray CheckText(const QString& module, const QString& text) {
    QString lines = module + u'\n' + text + u'\n';
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return util::ToLocal8Bit(lines);
}

QByteArray PointNameText(const core::CPnms& names) {
    QString text;
    for (const auto& [number, point] : names) {
        if (point.deleted || point.name.isEmpty())
            continue;
        text += QStringLiteral("PN%1=%2\r\n").arg(number).arg(point.name);
    }
    return util::ToLocal8Bit(text);
}

int LineOfCheckPiece(QByteArrayView checkText, int number) {
    constexpr qsizetype kPiece = 255;
    const QByteArrayView lineEnd("\r\n");
    qsizetype pos = checkText.indexOf(lineEnd);  // past the name line
    int pieces = 0;
    for (int line = 1; pos >= 0 && number > pieces; ++line) {
        pos += lineEnd.size();
        const qsizetype end = checkText.indexOf(lineEnd, pos);
        const qsizetype length = (end < 0 ? checkText.size() : end) - pos;
        if (end < 0 || length == 0)  // the library stops at an empty line
            break;
        // Each line counts ceil(length / 255) pieces: a 300-byte line counts 2, so pieces 1 and 2
        // both map to that line.
        pieces += int((length + kPiece - 1) / kPiece);
        if (number <= pieces)
            return line;
        pos = end;
    }
    return number;
}

void MapFindingLines(QByteArrayView program, QByteArrayView common,
                     std::vector<GrammexResult>& results) {
    // Findings of any other kind keep their numbers.
    for (GrammexResult& result : results) {
        if (result.kind == kGrammexKindProgramLine)
            result.number = LineOfCheckPiece(program, result.number);
        else if (result.kind == kGrammexKindCommonLine)
            result.number = LineOfCheckPiece(common, result.number);
    }
}

}  // namespace gui::zan::view::pgm
