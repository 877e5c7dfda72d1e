/*
 * Parses the program editor's word tables line by line. ForEachLine splits a table's text at line
 * ends, drops a trailing carriage return and any empty line, and hands each remaining line to
 * SplitLine, which takes the first character as the line's kind. ParseSyntaxTips and
 * ParseCompletionWords act on the kinds they know and pass over every other line. LoadWordTable
 * reads a table's raw text from the resources, trying the language path before the program path.
 */
#include "gui/common/view/pgmwordtables.h"

#include <QFile>

namespace gui::common::view {

namespace {

// The line's kind (its first character) and its text without the marks.
std::pair<QChar, QString> SplitLine(const QString& line) {
    // front() needs a non-empty line, which ForEachLine guarantees; "@@ A B " gives '@' and "A B",
    // since every leading copy of the mark is skipped before the trim.
    const QChar mark = line.front();
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == mark)
        ++start;
    return {mark, line.mid(start).trimmed()};
}

template <class Visit>
void ForEachLine(const QString& table, Visit visit) {
    for (QString line : table.split(u'\n')) {
        // A table with CRLF line ends leaves a CR on each line; dropping it turns a bare "\r" line
        // into an empty one that is then skipped.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty())
            visit(SplitLine(line));
    }
}

}  // namespace

SyntaxTips ParseSyntaxTips(const QString& table) {
    SyntaxTips result;
    QString keyword;
    QString tip;
    ForEachLine(table, [&](const std::pair<QChar, QString>& line) {
        const auto& [mark, text] = line;
        if (mark == u'@') {
            keyword = text;
            // A keyword holding a blank, such as "A B", puts "A" into firstWords and "B" into
            // secondWords at the same index; the full text stays the hash key.
            const qsizetype blank = keyword.indexOf(u' ');
            if (blank >= 0) {
                result.firstWords.append(keyword.left(blank));
                result.secondWords.append(keyword.mid(blank + 1));
            }
        } else if (mark == u'~') {
            // Forms build up across lines until a "*" line: "~F1", "~F2", "*F3" store
            // "F1\nF2\nF3".
            tip += text + u'\n';
        } else if (mark == u'*') {
            tip += text;
            // insert replaces any tip stored earlier under the same keyword.
            result.tips.insert(keyword, tip);
            keyword.clear();
            tip.clear();
        }
    });
    return result;
}

std::vector<edit::CQvnPgmEditCtrl::CompletionEntry> ParseCompletionWords(const QString& table) {
    std::vector<edit::CQvnPgmEditCtrl::CompletionEntry> entries;
    QString group;
    ForEachLine(table, [&](const std::pair<QChar, QString>& line) {
        const auto& [mark, text] = line;
        if (mark == u'@')
            group = text;
        else if (mark == u'~')
            entries.push_back({group, text, 0});
    });
    return entries;
}

QString WordTablePath(int id, bool language) {
    return language ? QStringLiteral(":/armdeck/lang/ini/%1.ini").arg(id)
                    : QStringLiteral(":/ini/%1.ini").arg(id);
}

QString LoadWordTable(int id) {
    // The first path that opens wins.
    for (const bool language : {true, false}) {
        QFile file(WordTablePath(id, language));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return QString();
}

}  // namespace gui::common::view
