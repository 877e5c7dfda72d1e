// The alarm history file: composed byte for byte from the store's texts,
// read back into rows, details and section texts, and its malformed forms.

#include "gui/zan/dlg/maintenance/alarmhistoryfile.h"

#include <gtest/gtest.h>

namespace gui::zan::dlg {
namespace {

// Every entry built here shares the date "24/01/02" and the time "12:34:56", so a test varies only
// the number, the alarm text and the detail.
core::CLog Log(int number, const QString& alarm, const QString& detail) {
    return {.number = number,
            .date = QStringLiteral("24/01/02"),
            .time = QStringLiteral("12:34:56"),
            .alarm = alarm,
            .detail = detail};
}

// The reading turns this detail into sixteen details: index 1 from the mode letter "A", indices 2
// and 3 from splitting "3:17", indices 4 to 14 from the numbers 5 through 600, and index 15 from
// the arm type "1".
const QString kDetail = QStringLiteral("A,3:17,5,1,0,2,4,100,200,300,400,500,600,1");

// The first version text ends in its own CRLF, yet the expected file has a single CRLF after it,
// so the composer adds no second break. The empty options put "//Option" directly above "//Robot".
AlarmFileContent Content() {
    AlarmFileContent content;
    content.versions = {QStringLiteral("V1.00\r\n"), QStringLiteral("V2.00")};
    content.configures = {QStringLiteral("CFG1")};
    content.options = {};
    content.robots = {QStringLiteral("R1")};
    content.groups = {QStringLiteral("G1")};
    content.logs = {Log(1, QStringLiteral("12.34:MAIN"), kDetail)};
    content.messages = {QStringLiteral("12.34:MAIN:Hand (left) stop")};
    return content;
}

TEST(AlarmFile, ComposesTheFileByteForByte) {
    AlarmFileContent content = Content();
    // The date line in the expected bytes is written unpadded: 2 January 2024, 03:04:05 becomes
    // "2024/1/2 3:4:5".
    const QDateTime at(QDate(2024, 1, 2), QTime(3, 4, 5));
    // The alarm line is made of the number, then ":" and a TAB, date, time, alarm number, the
    // store's message in parentheses, ":" with the location, and then the detail. The file ends in
    // one NUL byte after the last CRLF.
    const QByteArray expected = QByteArray(
                                    "//Date\r\n2024/1/2 3:4:5\r\n"
                                    "//Version\r\nV1.00\r\nV2.00\r\n"
                                    "//Configure\r\nCFG1\r\n"
                                    "//Option\r\n"
                                    "//Robot\r\nR1\r\n"
                                    "G1\r\n"
                                    "//Alarm History\r\n"
                                    "1:\t24/01/02,12:34:56,12.34(12.34:MAIN:Hand (left) stop):MAIN,"
                                    "A,3:17,5,1,0,2,4,100,200,300,400,500,600,1\r\n") +
                                QByteArray(1, '\0');
    EXPECT_EQ(ComposeAlarmFile(content, at), expected);

    // With the gripper board the groups get their own "//Gripper" marker. Without it they follow
    // the robot lines with no marker, as in the expected bytes above.
    content.gripperBoard = true;
    EXPECT_TRUE(ComposeAlarmFile(content, at).contains("//Robot\r\nR1\r\n//Gripper\r\nG1\r\n"));
}

TEST(AlarmFile, ReadsBackWhatItWrote) {
    AlarmFileContent content = Content();
    content.gripperBoard = true;
    // An empty QDateTime is enough because only the sections and the rows are checked.
    const AlarmFileReading reading = ParseAlarmFile(ComposeAlarmFile(content, {}));
    ASSERT_TRUE(reading.valid);
    EXPECT_EQ(reading.sections.version, QStringLiteral("V1.00\r\nV2.00\r\n"));
    EXPECT_EQ(reading.sections.configure, QStringLiteral("CFG1\r\n"));
    EXPECT_EQ(reading.sections.option, QString());  // empty, not the robot lines
    EXPECT_EQ(reading.sections.robot, QStringLiteral("R1\r\n"));
    EXPECT_EQ(reading.sections.gripper, QStringLiteral("G1\r\n"));
    EXPECT_TRUE(reading.sections.hasGripper);
    ASSERT_EQ(reading.rows.size(), 1u);
    const AlarmRow& row = reading.rows[0];
    EXPECT_EQ(row.number, u"1");
    EXPECT_EQ(row.date, u"24/01/02");
    EXPECT_EQ(row.time, u"12:34:56");
    EXPECT_EQ(row.alarmNumber, u"12.34");
    EXPECT_TRUE(row.message.startsWith(u"12.34:"));
    // The details read from the file equal those read from the controller.
    EXPECT_EQ(row.details, StoreDetails(content.logs[0]));
    // Index 0 is the location after the alarm number's colon. Index 1 is the decoded mode, and
    // indices 2 and 3 are the two halves of "3:17".
    EXPECT_EQ(row.details[0], u"MAIN");
    EXPECT_EQ(row.details[1], OperationModeText(QStringLiteral("A")));
    EXPECT_EQ(row.details[2], u"3");
    EXPECT_EQ(row.details[3], u"17");
    EXPECT_EQ(row.details[14], u"600");
    EXPECT_EQ(row.details[15], ArmTypeText(QStringLiteral("1")));

    // Without the gripper board the groups belong to the robot text.
    content.gripperBoard = false;
    // The same content without the gripper board is read back to check which section the group
    // lines fall into.
    const AlarmFileReading plain = ParseAlarmFile(ComposeAlarmFile(content, {}));
    EXPECT_EQ(plain.sections.robot, QStringLiteral("R1\r\nG1\r\n"));
    EXPECT_FALSE(plain.sections.hasGripper);
}

// The alarm "12.34" has no ":location", so its detail follows the closing parenthesis after a
// comma. Details[0] is then empty, while the later indices keep their places.
TEST(AlarmFile, AlarmWithoutLocationHasItsFieldsAfterTheMessage) {
    AlarmFileContent content = Content();
    content.logs = {Log(1, QStringLiteral("12.34"), kDetail)};
    const QByteArray bytes = ComposeAlarmFile(content, {});
    EXPECT_TRUE(bytes.contains("12:34:56,12.34(12.34:MAIN:Hand (left) stop),A,3:17,"));
    const AlarmFileReading reading = ParseAlarmFile(bytes);
    ASSERT_TRUE(reading.valid);
    ASSERT_EQ(reading.rows.size(), 1u);
    EXPECT_EQ(reading.rows[0].details[0], QString());
    EXPECT_EQ(reading.rows[0].details[2], u"3");
}

// Six hundred alarms are written but only the first five hundred are read. Row 499's number "500"
// shows that the earliest entries are kept.
TEST(AlarmFile, ShowsAtMostFiveHundredOfManyAlarms) {
    AlarmFileContent content = Content();
    content.logs.clear();
    content.messages.clear();
    for (int number = 1; number <= 600; ++number)
        content.logs.push_back(Log(number, QStringLiteral("1.2:M%1").arg(number), kDetail));
    const AlarmFileReading reading = ParseAlarmFile(ComposeAlarmFile(content, {}));
    ASSERT_TRUE(reading.valid);
    ASSERT_EQ(reading.rows.size(), 500u);
    // Entry 1 is its own line although "1:" and a TAB end entry 11's number.
    EXPECT_EQ(reading.rows[0].details[0], u"M1");
    EXPECT_EQ(reading.rows[10].details[0], u"M11");
    EXPECT_EQ(reading.rows[499].number, u"500");
}

TEST(AlarmFile, DecodesModesAndArmTypes) {
    // Each mode letter maps to fixed text, and a letter that is not known gives an empty string.
    EXPECT_EQ(OperationModeText(QStringLiteral("A")), u"Auto Mode(Programming Box)");
    EXPECT_EQ(OperationModeText(QStringLiteral("O")), u"Auto Mode(Other)");
    EXPECT_EQ(OperationModeText(QStringLiteral("M")), u"Manual Mode");
    EXPECT_EQ(OperationModeText(QStringLiteral("I")), u"Improper Mode");
    EXPECT_EQ(OperationModeText(QStringLiteral("X")), QString());
    // The arm type ignores a trailing CRLF. "x" gives "None", but an empty text and the digit "7"
    // both give an empty string.
    EXPECT_EQ(ArmTypeText(QStringLiteral("1\r\n")), u"Righty");
    EXPECT_EQ(ArmTypeText(QStringLiteral("2")), u"Lefty");
    EXPECT_EQ(ArmTypeText(QStringLiteral("x")), u"None");
    EXPECT_EQ(ArmTypeText(QString()), QString());
    EXPECT_EQ(ArmTypeText(QStringLiteral("7")), QString());
}

TEST(AlarmFile, RowOfAnAlarmReadFromTheController) {
    // The alarm's trailing CRLF does not reach the row: the alarm number stops at the colon, and
    // the message still starts with "12.34:MAIN:".
    const AlarmRow row = AlarmRowFromLog(Log(3, QStringLiteral("12.34:MAIN\r\n"), kDetail));
    EXPECT_EQ(row.number, u"3");
    EXPECT_EQ(row.alarmNumber, u"12.34");
    EXPECT_TRUE(row.message.startsWith(u"12.34:MAIN:")) << row.message.toStdString();
}

TEST(AlarmFile, EveryAlarmLineItWritesReadsBackAsTheControllerShowedIt) {
    // Alarms with all, fewer or more detail fields than the dialog shows.
    const std::vector<core::CLog> logs = {
        Log(1, QStringLiteral("12.600:SYS"), QStringLiteral("Emergency stop on")),
        Log(2, QStringLiteral("12.600:SYS"), QString()),
        Log(3, QStringLiteral("3.1:MAIN"), QStringLiteral("A,3:17,5")),
        Log(4, QStringLiteral("3.1:MAIN"), QStringLiteral("M,3;17,5,1,0,2,4,1,2,3,4,5,6,2")),
        Log(5, QStringLiteral("3.1"), QStringLiteral("I,1:2,3):4,5,6,7,1,2,3,4,5,6,1,9,9")),
        Log(6, QStringLiteral("4.2:T1"), kDetail),
    };
    AlarmFileContent content = Content();
    content.logs = logs;
    content.messages.clear();
    // Each message is taken from the controller's own row, so the file carries exactly the text
    // that the dialog shows for that alarm.
    for (const core::CLog& log : logs)
        content.messages << AlarmRowFromLog(log).message;
    const AlarmFileReading reading = ParseAlarmFile(ComposeAlarmFile(content, {}));
    ASSERT_TRUE(reading.valid);
    ASSERT_EQ(reading.rows.size(), logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const AlarmRow shown = AlarmRowFromLog(logs[i]);
        const AlarmRow& read = reading.rows[i];
        EXPECT_EQ(read.number, shown.number);
        EXPECT_EQ(read.date, shown.date);
        EXPECT_EQ(read.time, shown.time);
        EXPECT_EQ(read.alarmNumber, shown.alarmNumber) << i;
        EXPECT_EQ(read.details, shown.details) << i;
    }
    // Row 0 takes its location from the alarm text even though its detail is free text. Row 2 had
    // only three fields, so its sixth detail is empty.
    EXPECT_EQ(reading.rows[0].details[0], u"SYS");
    EXPECT_EQ(reading.rows[2].details[4], u"5");
    EXPECT_EQ(reading.rows[2].details[5], QString());
}

// A controller's text that holds a marker, or an entry's start, inside a
// line is text: the sections and alarms read back as written.
TEST(AlarmFile, MarkersInsideTheControllersTextsAreText) {
    AlarmFileContent content = Content();
    // These texts hold markers and an entry-like "2:\t" in the middle of a line. Only a marker
    // that begins a line starts a section, so every section keeps its own text.
    content.versions = {QStringLiteral("V1.00 //Robot"), QStringLiteral("x //Alarm History")};
    content.configures = {QStringLiteral("CFG1 2:\tx //Option")};
    content.gripperBoard = true;
    const AlarmFileReading reading = ParseAlarmFile(ComposeAlarmFile(content, {}));
    ASSERT_TRUE(reading.valid);
    EXPECT_EQ(reading.sections.version, u"V1.00 //Robot\r\nx //Alarm History\r\n");
    EXPECT_EQ(reading.sections.configure, u"CFG1 2:\tx //Option\r\n");
    EXPECT_EQ(reading.sections.robot, u"R1\r\n");
    EXPECT_EQ(reading.sections.gripper, u"G1\r\n");
    ASSERT_EQ(reading.rows.size(), 1u);
    // The single real alarm is still found after the "//Alarm History" that appears inside the
    // version text.
    EXPECT_EQ(reading.rows[0].details[0], u"MAIN");
}

TEST(AlarmFile, MalformedFilesAreInvalid) {
    // Each malformed case is derived from a well-formed file by one replacement, so each case
    // breaks exactly one rule.
    const QByteArray good = ComposeAlarmFile(Content(), {});
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray noOption = good;
    // Renaming a required marker breaks the file, even though every other part is intact.
    noOption.replace("//Option", "//Opt");
    QByteArray noMessage = good;
    // An alarm line without the parenthesised message is refused.
    noMessage.replace("12.34(12.34:MAIN:Hand (left) stop):MAIN,", "12.34:MAIN,");
    QByteArray noTime = good;
    // Putting spaces where the commas around the time belong makes the line unreadable.
    noTime.replace("24/01/02,12:34:56,", "24/01/02 12:34:56 ");
    const Case cases[] = {{"missing marker", noOption},
                          {"no message in parentheses", noMessage},
                          {"no time", noTime},
                          {"empty", QByteArray()}};
    for (const Case& c : cases) {
        const AlarmFileReading reading = ParseAlarmFile(c.bytes);
        EXPECT_FALSE(reading.valid) << c.name;
        // An invalid reading keeps no section text either; nothing partial is returned.
        EXPECT_TRUE(reading.sections.version.isEmpty()) << c.name;
    }
}

TEST(AlarmFile, SectionsOutOfOrderAreEmptyAndLfEndsAMarkerLine) {
    // The lines here end in LF only, and "//Configure" comes before "//Version".
    const QByteArray bytes =
        "//Date\n1\n//Configure\nC\n//Version\nV\n//Option\nO\n//Alarm History\n";
    const AlarmFileReading reading = ParseAlarmFile(bytes);
    ASSERT_TRUE(reading.valid);
    // The version ends where "//Configure" stands, before it began.
    EXPECT_EQ(reading.sections.version, QString());
    // The configure text runs up to "//Option", so it takes in the later "//Version" line and its
    // value as plain text.
    EXPECT_EQ(reading.sections.configure, u"C\n//Version\nV\n");
    EXPECT_EQ(reading.sections.option, u"O\n");
    // A file with an alarm history marker but no entries is still valid and gives no rows.
    EXPECT_TRUE(reading.rows.empty());
}

}  // namespace
}  // namespace gui::zan::dlg
