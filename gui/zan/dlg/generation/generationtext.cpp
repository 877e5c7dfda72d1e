/*
 * Reads and builds the controller's generation texts. It cuts values out of a section after a
 * robot key, splits comma lists of six axis fields, and splits catalogue entries at their first
 * colon. Driver names are converted to and from controller*100+motor numbers.
 */
#include "gui/zan/dlg/generation/generationtext.h"

#include "util/splittext.h"

namespace gui::zan::dlg::generation {
namespace {

// The skip counts from the key's first character, so "R2" with skip 3 starts one character past
// the key. The result is empty when the key is absent or the start lies at or beyond the end.
QString ValueAfter(const QString& section, const QString& key, int skip) {
    const qsizetype found = section.indexOf(key);
    if (found < 0)
        return QString();
    const qsizetype start = found + skip;
    if (start >= section.size())
        return QString();
    const qsizetype end = section.indexOf(u'\r', start);
    return section.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

QString RobotValue(const QString& section, int robot) {
    return ValueAfter(section, QStringLiteral("R%1").arg(robot), 3);
}

QString RobotAxisValue(const QString& section, int robot) {
    return ValueAfter(section, QStringLiteral("R%1A").arg(robot), 4);
}

bool HasRobotAxisKey(const QString& section, int robot) {
    return section.contains(QStringLiteral("R%1A").arg(robot));
}

QString GetListField(const QString& value, int n) {
    const QStringList fields = value.split(u',');
    // An n outside 1 to the field count gives empty text; in "a,,c", both field 2 and field 4 are
    // empty.
    return n >= 1 && n <= fields.size() ? fields.at(n - 1) : QString();
}

QStringList SplitLines(const QString& reply) {
    QStringList lines;
    util::SplitText(reply, QStringLiteral("\r\n"), lines);
    return lines;
}

int CodeOf(const QString& entry) {
    // Without a colon, the whole entry is read. Text that is not a number gives 0.
    return entry.section(u':', 0, 0).trimmed().toInt();
}

QString CodePrefix(const QString& entry) {
    const qsizetype colon = entry.indexOf(u':');
    return colon < 0 ? entry : entry.left(colon + 1);
}

std::array<int, kAxes> AxisNumbers(const QString& value) {
    std::array<int, kAxes> numbers{};
    QStringList pieces;
    util::SplitText(value, QStringLiteral(","), pieces);
    for (int i = 0; i < kAxes && i < pieces.size(); ++i)
        numbers[i] = pieces.at(i).trimmed().toInt();
    return numbers;
}

QString DriverName(int value) {
    // For example, 204 gives "C2M4".
    return QStringLiteral("C%1M%2").arg(value / 100).arg(value % 100);
}

bool ParseDriverEntry(const QString& entry, int& controller, int& motor) {
    // The search for M starts after index 0, and both numbers must parse. "C2M4:XDRV" gives 2 and
    // 4; "CXM4" is rejected, though its outputs are still written.
    const qsizetype m = entry.indexOf(u'M', 1);
    if (!entry.startsWith(u'C') || m < 0)
        return false;
    qsizetype end = entry.indexOf(u':', m);
    if (end < 0)
        end = entry.size();
    bool okController = false;
    bool okMotor = false;
    controller = entry.mid(1, m - 1).toInt(&okController);
    motor = entry.mid(m + 1, end - m - 1).toInt(&okMotor);
    return okController && okMotor;
}

QString DriverKind(const QStringList& driverLines, const QString& driver) {
    const QString key = driver + u':';
    for (const QString& line : driverLines) {
        if (line.contains(key))
            return line.mid(line.indexOf(u':') + 1);
    }
    return QString();
}

int CoordAtIndex(const QString& field) {
    const int value = field.toInt();
    // Only a one-character field from 1 to 4 counts; "12" and "0" both give 0.
    return field.size() == 1 && value >= 1 && value <= 4 ? value : 0;
}

QString CoordAtValue(const std::array<int, kAxes>& indexes) {
    QStringList fields;
    for (int index : indexes)
        fields << QString::number(index > 0 ? index : 0);
    return fields.join(u',');
}

QString StackValue(const std::array<QString, kAxes>& texts) {
    QStringList fields;
    for (const QString& text : texts)
        fields << (text == u"-" ? QString() : text);
    return fields.join(u',');
}

}  // namespace gui::zan::dlg::generation
