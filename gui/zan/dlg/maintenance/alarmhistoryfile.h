#pragma once

// The alarm history: how one alarm of the controller's log is shown (its
// list columns and its sixteen detail fields), and the alarm history file
// (".alr") that keeps a snapshot of the log with the controller's version,
// configuration, option, robot and group texts.
//
// The file is UTF-8 without a byte-order mark, lines ended by CR LF, one NUL
// after the last line:
//   //Date, //Version, //Configure, //Option, //Robot, [//Gripper],
//   the group lines, //Alarm History and one line per alarm:
//   "<n>:\t<date>,<time>,<alarm number>(<message>)<:location>,<the rest>".

#include "core/controllerrecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace gui::zan::dlg {

// The most alarms the dialog shows.
inline constexpr int kMaxAlarmRows = 500;
inline constexpr int kAlarmDetailFields = 16;

using AlarmDetails = std::array<QString, kAlarmDetailFields>;

// One row of the alarm list with its detail fields as shown.
struct AlarmRow {
    QString number;
    QString date;
    QString time;
    QString alarmNumber;
    QString message;
    AlarmDetails details;
};

// The texts of an alarm history file besides its alarms.
struct AlarmFileSections {
    QString version;
    QString configure;
    QString option;
    QString robot;
    QString gripper;
    bool hasGripper = false;
};

// The shown text of an operation mode letter ("I", "M", "A", "O"); empty
// for any other text.
QString OperationModeText(const QString& mode);
// The shown text of an arm type field: empty stays empty, else its leading
// integer 0 "None", 1 "Righty", 2 "Lefty", anything else empty.
QString ArmTypeText(const QString& field);

// The alarm number column of a code text ("12.34:MAIN" gives "12.34").
QString AlarmNumberText(const QString& code);
// The message column of a code text: "<major>.<minor>:<message>" with the
// minor part as the code holds it (location included) and the controller's
// message for the two numbers.
QString AlarmMessageText(const QString& code);
// The detail fields of an alarm read from the controller.
AlarmDetails StoreDetails(const core::CLog& log);
// A list row of an alarm read from the controller.
AlarmRow AlarmRowFromLog(const core::CLog& log);

// What the file is written from.
struct AlarmFileContent {
    QStringList versions;
    QStringList configures;
    QStringList options;
    QStringList robots;
    QStringList groups;
    bool gripperBoard = false;
    std::vector<core::CLog> logs;
    // The message column of row i, for the entry numbered i + 1.
    QStringList messages;
};

// The bytes of the file saved at `now`.
QByteArray ComposeAlarmFile(const AlarmFileContent& content, const QDateTime& now);

// A file taken apart. `valid` is false for a file whose required markers
// are missing or one of whose alarm lines lacks its date, time or message
// in parentheses; `rows` then holds the rows read before the fault and
// `sections` is empty. Detail fields a line does not carry are empty, as
// they are for the same alarm read from the controller.
struct AlarmFileReading {
    bool valid = true;
    AlarmFileSections sections;
    std::vector<AlarmRow> rows;
};
AlarmFileReading ParseAlarmFile(const QByteArray& bytes);

}  // namespace gui::zan::dlg
