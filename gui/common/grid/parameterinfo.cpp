/*
 * Reads the controller's parameter definitions from shipped text tables. LoadParameterTable
 * fetches a table's text by resource id, ParseParameterTable splits it into lines, and
 * ParseParameterLine turns each line into a ParameterInfo keyed by name. Every number goes through
 * LeadingInt64, which reads like C's decimal readers but saturates instead of failing. Each
 * definition's description is built once, at parse time, by ParameterDescription, which grids can
 * also call with their own read-only and caution states.
 */
#include "gui/common/grid/parameterinfo.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace gui::common::grid {

namespace {

// Empty fields are dropped, so "a||b" yields two fields, and every later field moves one position
// to the left.
QList<QStringView> SplitFields(QStringView line) {
    QList<QStringView> fields;
    for (QStringView field : line.split(u'|', Qt::SkipEmptyParts))
        fields.append(field);
    return fields;
}

}  // namespace

// Skips leading white space, takes one optional sign, then reads digits up to the first non-digit;
// a text with no digits gives 0. Example: "  -42mm" returns -42. Digits after an overflow are
// still consumed but not added, and any magnitude beyond the qint64 range returns max, or min when
// negative.
qint64 LeadingInt64(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    quint64 value = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const quint64 digit = text[i].unicode() - u'0';
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    constexpr quint64 kMax = std::numeric_limits<qint64>::max();
    // kMax + 1 is the magnitude of qint64's minimum; 0 - value wraps in unsigned arithmetic, and
    // the cast turns the result into -value.
    if (negative)
        return overflow || value > kMax + 1 ? std::numeric_limits<qint64>::min()
                                            : static_cast<qint64>(0 - value);
    return overflow || value > kMax ? std::numeric_limits<qint64>::max()
                                    : static_cast<qint64>(value);
}

// Example: "#\Speed/" becomes "Speed"; marks inside the name are kept.
QString StripParameterMarks(QString name) {
    const auto isMark = [](QChar c) { return c == u'\\' || c == u'/' || c == u'#'; };
    while (!name.isEmpty() && isMark(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && isMark(name.back()))
        name.chop(1);
    return name;
}

// Example: "R2" gives 2, a bare "R" gives 0, and any key not starting with 'R' gives 0.
int RobotOfGroupKey(const QString& key) {
    return key.startsWith(u'R') ? static_cast<int>(LeadingInt64(QStringView(key).mid(1))) : 0;
}

// Lines are added in a fixed order; a null info gives neither a range line nor any flag line.
QString ParameterDescription(const QString& name, const ParameterInfo* info, bool readOnly,
                             bool caution) {
    QString text = QStringLiteral("[%1]\n").arg(name);
    if (info && info->type == ParameterInfo::kNumber) {
        text += QCoreApplication::translate("ParameterGrid", "Range : [ Min: %1 / Max: %2 ]\n")
                    .arg(info->minimum)
                    .arg(info->maximum);
    }
    if (readOnly)
        text += QCoreApplication::translate("ParameterGrid", "This parameter is read only.\n");
    if (caution) {
        text += QCoreApplication::translate(
            "ParameterGrid",
            "This parameter will affect the control of the robot. Please be careful to edit.\n");
    }
    const quint32 flags = info ? info->flags : 0;
    if (flags & prmflag::kPowerCycle) {
        text += QCoreApplication::translate(
            "ParameterGrid",
            "Turn on controller power again is necessary if this parameter is changed.\n");
    }
    if (flags & prmflag::kOriginReturn) {
        text += QCoreApplication::translate(
            "ParameterGrid", "Origin return will be incomplete if this parameter is changed.\n");
    }
    if (flags & prmflag::kServoOffOnly) {
        text += QCoreApplication::translate("ParameterGrid",
                                            "This parameter can only change the servo is OFF.\n");
    }
    // Each warning ends in a newline, so trimming here drops the last one; a number with no
    // warnings gives, e.g., "[P1]\nRange : [ Min: 0 / Max: 9 ]".
    while (text.startsWith(u'\n'))
        text.remove(0, 1);
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString ParameterInfo::LabelOf(qint64 value) const {
    for (const auto& [label, labelValue] : list) {
        if (labelValue == value)
            return label;
    }
    return {};
}

std::optional<qint32> ParameterInfo::ValueOf(const QString& label) const {
    for (const auto& [text, value] : list) {
        if (text == label)
            return value;
    }
    return std::nullopt;
}

ParameterInfo ParseParameterLine(QStringView line) {
    ParameterInfo info;
    const QList<QStringView> fields = SplitFields(line);
    if (fields.isEmpty())
        return info;
    // Fields are taken by position; a short line keeps the struct's defaults for the fields it
    // lacks, so a number with no minimum keeps -99999999.
    info.name = fields[0].toString();
    if (fields.size() > 1) {
        info.caption = QCoreApplication::translate("ParameterTable",
                                                   fields[1].toString().toUtf8().constData());
    }
    if (fields.size() > 2)
        info.flags = static_cast<quint32>(LeadingInt64(fields[2]));
    if (fields.size() > 3)
        info.type = static_cast<qint32>(LeadingInt64(fields[3]));
    if (fields.size() > 4)
        info.defaultValue = LeadingInt64(fields[4]);
    if (fields.size() > 5)
        info.minimum = LeadingInt64(fields[5]);
    if (fields.size() > 6)
        info.maximum = LeadingInt64(fields[6]);
    // Labels and values alternate from field 7 onward; a last label that has no value gets 0.
    for (qsizetype i = 7; i < fields.size(); i += 2) {
        const qint32 value =
            i + 1 < fields.size() ? static_cast<qint32>(LeadingInt64(fields[i + 1])) : 0;
        info.list.append({fields[i].toString(), value});
    }
    info.description =
        ParameterDescription(info.name, &info, info.flags & prmflag::kReadOnly, false);
    return info;
}

QHash<QString, ParameterInfo> ParseParameterTable(QStringView text) {
    QHash<QString, ParameterInfo> table;
    // Any run of CR and LF ends a line, so blank lines and both line-end styles are skipped.
    for (QStringView line :
         text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        ParameterInfo info = ParseParameterLine(line);
        if (!info.name.isEmpty())
            table.insert(info.name, std::move(info));
    }
    return table;
}

QString LoadParameterTable(int resourceId) {
    // An id of zero or below gives an empty text, and so does a resource that can't be opened.
    if (resourceId <= 0)
        return {};
    QFile file(QStringLiteral(":/INI/%1").arg(resourceId));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A UTF-8 byte order mark at either end is removed, so it doesn't become part of the first
    // name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.endsWith(QChar(0xFEFF)))
        text.chop(1);
    return text;
}

// A fixed mapping from category to resource id. Any other category, 7 included, returns 0, which
// LoadParameterTable turns into an empty text.
int ParameterTableOf(int category) {
    switch (category) {
        case 1:
            return 353;
        case 2:
            return 355;
        case 3:
            return 354;
        case 4:
            return 3009;
        case 5:
            return 423;
        case 6:
            return 425;
        case 8:
            return 1814;
        case 9:
            return 4011;
        case 10:
            return 4013;
        default:
            return 0;
    }
}

}  // namespace gui::common::grid
