#include "gui/zan/dlg/maintenance/alarmhistoryfile.h"

#include "gui/common/resultmessage.h"
#include "util/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace gui::zan::dlg {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Removes CR and LF from both ends.
QString TrimLineEnds(QString text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto isEnd = [](QChar c) { return c == u'\r' || c == u'\n'; };
    while (begin < end && isEnd(text[begin]))
        ++begin;
    while (end > begin && isEnd(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString TrimRightLineEnds(QString text) {
    while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n'))
        text.chop(1);
    return text;
}

// Reads fields off the front of a text, each ended by a separator.
class FieldReader {
public:
    explicit FieldReader(QString text) : m_rest(std::move(text)) {}
    // The text before the next `separator`, the rest continuing after it;
    // nothing when the separator is missing.
    std::optional<QString> Take(QChar separator) {
        const qsizetype at = m_rest.indexOf(separator);
        if (at < 0)
            return std::nullopt;
        QString field = m_rest.left(at);
        m_rest = m_rest.mid(at + 1);
        return field;
    }
    // The text before the next separator, or all of it when there is none.
    QString TakeOrRest(QChar separator) {
        if (auto field = Take(separator))
            return *field;
        return std::exchange(m_rest, QString());
    }
    const QString& Rest() const { return m_rest; }

private:
    QString m_rest;
};

// Fields 1 to 15 from the text after the occurrence location. A text that
// runs out early (an alarm the controller logged without its details)
// leaves the remaining fields empty.
AlarmDetails ReadDetailFields(FieldReader& reader, AlarmDetails details) {
    details[1] = OperationModeText(reader.TakeOrRest(u','));
    details[2] = reader.TakeOrRest(u':');
    for (int field = 3; field < kAlarmDetailFields - 1; ++field)
        details[static_cast<std::size_t>(field)] = reader.TakeOrRest(u',');
    details[kAlarmDetailFields - 1] = ArmTypeText(TrimLineEnds(reader.Rest()));
    return details;
}

void AppendLines(QString& text, const QString& marker, const QStringList& lines) {
    if (!marker.isEmpty())
        text += marker + kCrLf;
    for (const QString& line : lines)
        text += TrimLineEnds(line) + kCrLf;
}

const QString kDate = QStringLiteral("//Date");
const QString kVersion = QStringLiteral("//Version");
const QString kConfigure = QStringLiteral("//Configure");
const QString kOption = QStringLiteral("//Option");
const QString kRobot = QStringLiteral("//Robot");
const QString kGripper = QStringLiteral("//Gripper");
const QString kAlarmHistory = QStringLiteral("//Alarm History");

// Where the line after the one at `at` begins (after its CR LF or LF).
qsizetype NextLineStart(const QString& text, qsizetype at) {
    const qsizetype lineEnd = text.indexOf(u'\n', at);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

// Where the first line at or after `from` that starts with `start` begins
// (with `whole`, that holds nothing else); -1 when none does. A controller's
// text that holds a marker inside a line is no marker.
qsizetype FindLine(const QString& text, QStringView start, qsizetype from, bool whole) {
    for (qsizetype at = std::max<qsizetype>(from, 0); at < text.size();
         at = NextLineStart(text, at)) {
        const QStringView rest = QStringView(text).mid(at);
        if (!rest.startsWith(start))
            continue;
        if (!whole)
            return at;
        const qsizetype lineEnd = rest.indexOf(u'\n');
        if (rest.mid(start.size(), lineEnd < 0 ? -1 : lineEnd - start.size()).trimmed().isEmpty())
            return at;
    }
    return -1;
}

// The text from the line after the marker at `marker` to `end`; empty when
// the end does not lie behind it.
QString Section(const QString& text, qsizetype marker, qsizetype end) {
    if (marker < 0 || end < 0)
        return QString();
    const qsizetype begin = NextLineStart(text, marker);
    return end > begin ? text.mid(begin, end - begin) : QString();
}

// The list row and details of one alarm line; nothing when malformed.
std::optional<AlarmRow> ParseAlarmEntry(const QString& entry) {
    AlarmRow row;
    FieldReader reader(entry);
    const auto number = reader.Take(u':');
    if (!number)
        return std::nullopt;
    row.number = *number;
    reader = FieldReader(reader.Rest().mid(1));  // the TAB
    const auto date = reader.Take(u',');
    const auto time = date ? reader.Take(u',') : std::nullopt;
    const auto alarm = time ? reader.Take(u'(') : std::nullopt;
    if (!alarm)
        return std::nullopt;
    row.date = *date;
    row.time = *time;
    row.alarmNumber = *alarm;
    const qsizetype dot = alarm->indexOf(u'.');
    const QString major = dot < 0 ? *alarm : alarm->left(dot);
    const QString minor = dot < 0 ? QString() : alarm->mid(dot + 1);
    row.message =
        QStringLiteral("%1.%2:%3").arg(major, minor, common::ControllerErrorText(major, minor));
    // The message in parentheses is skipped whole: the location follows
    // "):", and an alarm without one has its fields right after "),",
    // whichever comes first (a detail may hold either). The details are read
    // as those of an alarm from the controller, so that the file shows what
    // the dialog showed when it was saved.
    const QString rest = reader.Rest();
    const qsizetype located = rest.indexOf(QStringLiteral("):"));
    const qsizetype plain = rest.indexOf(QStringLiteral("),"));
    AlarmDetails details;
    if (located >= 0 && (plain < 0 || located < plain)) {
        reader = FieldReader(rest.mid(located + 2));
        details[0] = reader.TakeOrRest(u',');
    } else if (plain >= 0) {
        reader = FieldReader(rest.mid(plain + 2));
    } else {
        return std::nullopt;
    }
    row.details = ReadDetailFields(reader, details);
    return row;
}

}  // namespace

QString OperationModeText(const QString& mode) {
    if (mode == u"I")
        return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Improper Mode");
    if (mode == u"M")
        return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Manual Mode");
    if (mode == u"A")
        return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Auto Mode") + u'(' +
               QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Programming Box") +
               u')';
    if (mode == u"O")
        return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Auto Mode") + u'(' +
               QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Other") + u')';
    return QString();
}

QString ArmTypeText(const QString& field) {
    const QString text = TrimLineEnds(field);
    if (text.isEmpty())
        return QString();
    switch (util::ParseInt(text)) {
        case 0:
            return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "None");
        case 1:
            return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Righty");
        case 2:
            return QCoreApplication::translate("gui::zan::dlg::CZanLogDialog", "Lefty");
        default:
            return QString();
    }
}

QString AlarmNumberText(const QString& code) {
    const qsizetype colon = code.indexOf(u':');
    return colon < 0 ? code : code.left(colon);
}

QString AlarmMessageText(const QString& code) {
    const qsizetype dot = code.indexOf(u'.');
    const QString major = dot < 0 ? code : code.left(dot);
    const QString minor = dot < 0 ? QString() : TrimRightLineEnds(code.mid(dot + 1));
    return QStringLiteral("%1.%2:%3").arg(major, minor, common::ControllerErrorText(major, minor));
}

AlarmDetails StoreDetails(const core::CLog& log) {
    AlarmDetails details;
    const qsizetype colon = log.alarm.indexOf(u':');
    if (colon >= 0)
        details[0] = log.alarm.mid(colon + 1);
    FieldReader reader(log.detail);
    return ReadDetailFields(reader, details);
}

AlarmRow AlarmRowFromLog(const core::CLog& log) {
    AlarmRow row;
    row.number = QString::number(log.number);
    row.date = log.date;
    row.time = log.time;
    row.alarmNumber = AlarmNumberText(log.alarm);
    row.message = AlarmMessageText(log.alarm);
    row.details = StoreDetails(log);
    return row;
}

QByteArray ComposeAlarmFile(const AlarmFileContent& content, const QDateTime& now) {
    QString text;
    const QDate date = now.date();
    const QTime time = now.time();
    AppendLines(text, kDate,
                {QStringLiteral("%1/%2/%3 %4:%5:%6")
                     .arg(date.year())
                     .arg(date.month())
                     .arg(date.day())
                     .arg(time.hour())
                     .arg(time.minute())
                     .arg(time.second())});
    AppendLines(text, kVersion, content.versions);
    AppendLines(text, kConfigure, content.configures);
    AppendLines(text, kOption, content.options);
    AppendLines(text, kRobot, content.robots);
    if (content.gripperBoard)
        AppendLines(text, kGripper, {});
    AppendLines(text, QString(), content.groups);
    AppendLines(text, kAlarmHistory, {});
    for (const core::CLog& log : content.logs) {
        const qsizetype colon = log.alarm.indexOf(u':');
        const QString alarmNumber = colon < 0 ? log.alarm : log.alarm.left(colon);
        const QString location = colon < 0 ? QString() : log.alarm.mid(colon);
        const qsizetype row = log.number - 1;
        const QString message =
            row >= 0 && row < content.messages.size() ? content.messages[row] : QString();
        text += QString::number(log.number) + QStringLiteral(":\t") + log.date + u',' + log.time +
                u',' + alarmNumber + u'(' + message + u')' + location + u',' + log.detail + kCrLf;
    }
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return bytes;
}

AlarmFileReading ParseAlarmFile(const QByteArray& bytes) {
    AlarmFileReading reading;
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    // Each marker is a line of its own.
    const auto marker = [&](const QString& name) { return FindLine(text, name, 0, true); };
    const qsizetype date = marker(kDate);
    const qsizetype version = marker(kVersion);
    const qsizetype configure = marker(kConfigure);
    const qsizetype option = marker(kOption);
    const qsizetype robot = marker(kRobot);
    const qsizetype gripper = marker(kGripper);
    const qsizetype alarms = marker(kAlarmHistory);
    if (date < 0 || version < 0 || configure < 0 || option < 0 || alarms < 0) {
        reading.valid = false;
        return reading;
    }
    AlarmFileSections& sections = reading.sections;
    sections.version = Section(text, version, configure);
    sections.configure = Section(text, configure, option);
    const qsizetype optionBegin = NextLineStart(text, option);
    qsizetype optionEnd = text.size();
    for (qsizetype at = optionBegin; at < text.size(); at = NextLineStart(text, at)) {
        if (QStringView(text).mid(at).startsWith(u"//")) {
            optionEnd = at;
            break;
        }
    }
    sections.option = Section(text, option, optionEnd);
    sections.robot = Section(text, robot, gripper >= 0 ? gripper : alarms);
    sections.gripper = Section(text, gripper, alarms);
    sections.hasGripper = gripper >= 0;

    // The alarms follow their marker; entry k begins at "k:" and a TAB.
    const qsizetype from = NextLineStart(text, alarms);
    auto find = [&](int number) {
        return FindLine(text, QString(QString::number(number) + QStringLiteral(":\t")), from,
                        false);
    };
    qsizetype begin = find(1);
    for (int number = 1; number <= kMaxAlarmRows && begin > 0; ++number) {
        const qsizetype next = find(number + 1);
        const qsizetype end = next > begin ? next : text.size();
        const auto row = ParseAlarmEntry(TrimLineEnds(text.mid(begin, end - begin)));
        if (!row) {
            reading.valid = false;
            reading.sections = {};
            return reading;
        }
        reading.rows.push_back(*row);
        begin = next;
    }
    return reading;
}

}  // namespace gui::zan::dlg
