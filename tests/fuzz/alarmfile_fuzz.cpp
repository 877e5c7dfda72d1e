// Alarm history files: no input crashes the reader, a reading holds at most
// the rows the dialog shows and no section text when it failed, and the file
// written from a controller's alarm log reads back as the dialog showed the
// log: the same numbers, dates, times, alarm numbers and details.
//
// Input: the bytes of a file, read as they are; the same bytes are also
// taken as the lines of an alarm log (one alarm a line: date, time and alarm
// code ended by commas, the rest its details), written and read back.

#include "fuzzcheck.h"

#include "gui/zan/dlg/maintenance/alarmhistoryfile.h"

namespace {

using gui::zan::dlg::AlarmFileContent;
using gui::zan::dlg::AlarmFileReading;
using gui::zan::dlg::AlarmRow;
using gui::zan::dlg::ParseAlarmFile;

void RequireSoundReading(const AlarmFileReading& reading) {
    FUZZ_REQUIRE(reading.rows.size() <= std::size_t(gui::zan::dlg::kMaxAlarmRows));
    if (!reading.valid) {
        const auto& s = reading.sections;
        FUZZ_REQUIRE(s.version.isEmpty() && s.configure.isEmpty() && s.option.isEmpty() &&
                     s.robot.isEmpty() && s.gripper.isEmpty());
    }
}

// The alarms of a log as the controller's reply gives them: a line holds no
// line end or NUL, and its first three fields no comma. The file separates
// its entries with the number, a colon and a TAB, and puts the message in
// parentheses right after the alarm code, so a TAB, or a parenthesis in the
// code, is outside what it carries.
std::vector<core::CLog> AlarmLog(const QString& text) {
    std::vector<core::CLog> logs;
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(u'\r') || line.contains(u'\0') || line.contains(u'\t'))
            continue;
        core::CLog log;
        log.number = static_cast<int>(logs.size()) + 1;
        QString rest = line;
        QString* const parts[] = {&log.date, &log.time, &log.alarm};
        bool more = true;
        for (QString* part : parts) {
            const qsizetype comma = rest.indexOf(u',');
            if (!more || comma < 0) {
                more = false;
                continue;
            }
            *part = rest.left(comma);
            rest = rest.mid(comma + 1);
        }
        if (more)
            log.detail = rest;
        if (log.alarm.contains(u'(') || log.alarm.contains(u')'))
            continue;
        logs.push_back(log);
        if (logs.size() == std::size_t(gui::zan::dlg::kMaxAlarmRows))
            break;
    }
    return logs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RequireSoundReading(ParseAlarmFile(bytes));

    AlarmFileContent content;
    content.logs = AlarmLog(QString::fromUtf8(bytes));
    std::vector<AlarmRow> shown;
    for (const core::CLog& log : content.logs) {
        shown.push_back(gui::zan::dlg::AlarmRowFromLog(log));
        content.messages << shown.back().message;
    }
    const AlarmFileReading reading = ParseAlarmFile(gui::zan::dlg::ComposeAlarmFile(content, {}));
    RequireSoundReading(reading);
    FUZZ_REQUIRE(reading.valid);
    FUZZ_REQUIRE(reading.rows.size() == shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const AlarmRow& read = reading.rows[i];
        FUZZ_REQUIRE(read.number == shown[i].number && read.date == shown[i].date &&
                     read.time == shown[i].time);
        FUZZ_REQUIRE(read.alarmNumber == shown[i].alarmNumber);
        FUZZ_REQUIRE(read.details == shown[i].details);
    }
    return 0;
}
