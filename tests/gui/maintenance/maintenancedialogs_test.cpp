// The maintenance dialogs over the recording fake document: the alarm
// history read from the store, saved and shown from its file; the access
// level and password commands; the initialise buttons.

#include "core/commandlayer.h"
#include "core/generation.h"
#include "core/idatamanager.h"
#include "gui/zan/dlg/maintenance/zanaccessleveldialog.h"
#include "gui/zan/dlg/maintenance/zaninitializedialog.h"
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;

constexpr std::uint32_t kReadLog = 0x401D;
constexpr std::uint32_t kReadVersions = 0x4024;
constexpr std::uint32_t kReadOptions = 0x4021;
constexpr std::uint32_t kReadRobots = 0x402E;
constexpr std::uint32_t kInitialize = 0x3000;
constexpr std::uint32_t kQueryAccess = 0x29;
constexpr std::uint32_t kSetAccess = 0x5016;
constexpr std::uint32_t kSetPassword = 0x5017;
// The result used to make a scripted command fail.
constexpr rc::Result kRefused = rc::MakeRefusal(12, 5);

// The last digit of the time is the entry number, e.g. Log(2) gives "12:34:52", which is the value
// checked in row 1, column 2.
core::CLog Log(int number) {
    return {.number = number,
            .date = QStringLiteral("24/01/02"),
            .time = QStringLiteral("12:34:5%1").arg(number),
            .alarm = QStringLiteral("12.34:MAIN"),
            .detail = QStringLiteral("M,3:17,5,1,0,2,4,100,200,300,400,500,600,2")};
}

// ASSERT inside a void helper returns only from the helper. processEvents runs queued slots, so
// the effects of the click are in place before the caller checks them.
void Click(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
    QApplication::processEvents();
}

// Reads the display text of one cell in the alarmList model.
QString Cell(QWidget& dialog, int row, int column) {
    const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("alarmList"));
    return list->model()->index(row, column).data().toString();
}
int Rows(QWidget& dialog) {
    return dialog.findChild<QTreeView*>(QStringLiteral("alarmList"))->model()->rowCount();
}

class Maintenance : public ::testing::Test {
protected:
    // The log read stores two alarms.
    void ScriptLog(int count = 2) {
        document->Script(kReadLog,
                         {.action = [count](core::IFCommand&, core::IFDataManager& store) {
                             core::CLogs logs;
                             for (int number = 1; number <= count; ++number)
                                 logs.Add(Log(number));
                             store.SetLogs(logs);
                         }});
    }
    // With versions, options and robots stored, the dialog does not read them from the controller.
    void StoreConfiguration() {
        auto& store = *document->DataManager();
        core::CVers versions;
        versions.Add({1, QStringLiteral("V1")});
        store.SetVers(versions);
        core::COpts options;
        options.Add({1, QStringLiteral("OPT")});
        store.SetOpts(options);
        core::CRbts robots;
        robots.Add({1, QStringLiteral("RBT")});
        store.SetRbts(robots);
    }
    // The ids of all recorded commands, in the order they are recorded.
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        for (const auto& command : document->Commands())
            ids.push_back(command.id);
        return ids;
    }
    // Opens the dialog in controller mode with no gripper board. The caller owns the returned
    // pointer, and each test wraps it in a unique_ptr.
    CZanLogDialog* ControllerDialog() {
        return new CZanLogDialog(
            CZanLogDialog::Controller{
                .document = document, .window = &window, .gripperBoard = [] { return false; }},
            &window);
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
    testsupport::TempDir temp;
};

TEST_F(Maintenance, AlarmHistoryReadsWhatTheStoreLacksThenTheLog) {
    ScriptLog();
    std::unique_ptr<CZanLogDialog> dialog(ControllerDialog());
    // With nothing stored, the three configuration reads come before the log read, and cyclic
    // reading is not left paused afterwards.
    EXPECT_EQ(Ids(),
              (std::vector<std::uint32_t>{kReadVersions, kReadOptions, kReadRobots, kReadLog}));
    EXPECT_FALSE(document->CyclicPaused());
    ASSERT_EQ(Rows(*dialog), 2);
    // Column 0 holds the number, column 2 the time, column 3 the alarm code before its colon, and
    // column 4 the alarm text.
    EXPECT_EQ(Cell(*dialog, 0, 0), u"1");
    EXPECT_EQ(Cell(*dialog, 1, 2), u"12:34:52");
    EXPECT_EQ(Cell(*dialog, 0, 3), u"12.34");
    EXPECT_TRUE(Cell(*dialog, 0, 4).startsWith(u"12.34:MAIN:"));
    // Row 0 is focused and its details shown.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("positionA6"))->text(), u"600");
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("armType"))->text(), u"Lefty");
    EXPECT_EQ(dialog->Details(0)[1], u"Manual Mode");

    // With versions, options and robots stored only the log is read again.
    StoreConfiguration();
    document->ClearRecords();
    ScriptLog(1);
    Click(*dialog, "reload");
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{kReadLog}));
    EXPECT_EQ(Rows(*dialog), 1);
}

TEST_F(Maintenance, FailedLogReadIsShownWithItsCaptionAndLeavesTheListEmpty) {
    StoreConfiguration();
    // One refused read gives one message box captioned with the command. The list stays empty, and
    // the dialog is enabled again afterwards.
    document->Script(kReadLog, {.result = kRefused});
    std::unique_ptr<CZanLogDialog> dialog(ControllerDialog());
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].caption, u"@READ LOG");
    EXPECT_EQ(Rows(*dialog), 0);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_FALSE(document->CyclicPaused());
}

TEST_F(Maintenance, AlarmHistorySavedAndReopenedFromItsFile) {
    StoreConfiguration();
    ScriptLog();
    std::unique_ptr<CZanLogDialog> dialog(ControllerDialog());
    // The dialog adds the extension to a name typed without one.
    const QString chosen = temp.file(QStringLiteral("history.alr"));
    // The save dialog answers with the queued path.
    ui->QueueFile(chosen);
    Click(*dialog, "save");
    ASSERT_EQ(ui->Texts().back(), u"Completed.");
    EXPECT_EQ(ui->SaveFilters(),
              std::vector<QString>{QStringLiteral("Alarm History File (*.alr)")});
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file ends with CRLF followed by a NUL byte, and each section starts with a "//" header
    // line.
    EXPECT_TRUE(bytes.endsWith(QByteArray("\r\n") + QByteArray(1, '\0')));
    EXPECT_TRUE(bytes.contains("//Version\r\nV1\r\n"));

    // Built from a path, the dialog is in file mode. Its title carries the file name, and its
    // rows, details and sections are read back from the file. Save is hidden in this mode.
    std::unique_ptr<CZanLogDialog> offline(new CZanLogDialog(file.fileName(), &window));
    EXPECT_TRUE(offline->IsFileMode());
    EXPECT_EQ(offline->windowTitle(), u"Alarm History(history.alr)");
    ASSERT_EQ(Rows(*offline), 2);
    EXPECT_EQ(Cell(*offline, 1, 2), u"12:34:52");
    EXPECT_EQ(offline->Details(1), dialog->Details(1));
    EXPECT_EQ(offline->Sections().option, u"OPT\r\n");
    EXPECT_FALSE(
        offline->findChild<QPushButton*>(QStringLiteral("save"))->isVisibleTo(offline.get()));

    // Open File, cancelled, keeps the file shown; a broken one is refused.
    ui->QueueFile(QString());
    Click(*offline, "openFile");
    EXPECT_EQ(Rows(*offline), 2);
    const QString broken = temp.file(QStringLiteral("broken.alr"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    // The file has section headers but no content, so it is refused. The rows and sections are
    // cleared, but the title keeps the name of the file shown before.
    brokenFile.write("//Date\r\n//Version\r\n");
    brokenFile.close();
    ui->QueueFile(broken);
    Click(*offline, "openFile");
    EXPECT_EQ(ui->Texts().back(), u"Format is invalid.");
    EXPECT_EQ(Rows(*offline), 0);
    EXPECT_TRUE(offline->Sections().option.isEmpty());
    EXPECT_EQ(offline->windowTitle(), u"Alarm History(history.alr)");
}

TEST_F(Maintenance, SaveToAnUnwritablePlaceFails) {
    StoreConfiguration();
    ScriptLog();
    std::unique_ptr<CZanLogDialog> dialog(ControllerDialog());
    QFile regular(temp.file(QStringLiteral("plain")));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    // A path below a regular file cannot be created, so the save fails.
    ui->QueueFile(regular.fileName() + QStringLiteral("/h.alr"));
    Click(*dialog, "save");
    // With the file and the system's reason.
    const QString failed =
        QStringLiteral("Failed.\n") + regular.fileName() + QStringLiteral("/h.alr: ");
    EXPECT_TRUE(ui->Texts().back().startsWith(failed)) << ui->Texts().back().toStdString();
}

TEST_F(Maintenance, InitializingTheLogAsksThenReadsItAgain) {
    StoreConfiguration();
    ScriptLog();
    std::unique_ptr<CZanLogDialog> dialog(ControllerDialog());
    document->ClearRecords();
    // Answering No sends nothing. Answering Yes sends the initialise command with type LOG, then
    // reads the log again.
    ui->QueueAnswer(QMessageBox::No);
    Click(*dialog, "initialize");
    EXPECT_TRUE(document->Commands().empty());
    ui->QueueAnswer(QMessageBox::Yes);
    Click(*dialog, "initialize");
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{kInitialize, kReadLog}));
    EXPECT_EQ(document->Commands()[0].arguments.at(QStringLiteral("type")), u"LOG");
}

TEST_F(Maintenance, AccessLevelShowsTheReportedLevelAndSendsNoPasswordForLevel1) {
    // Each change of level is followed by a new access query, so each click needs its own scripted
    // reply.
    document->Script(kQueryAccess, {.reply = QStringLiteral("1")});
    CZanAccessLevelDialog dialog(document, &window);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("level1"))->isChecked());
    EXPECT_FALSE(
        dialog.findChild<QPushButton*>(QStringLiteral("changePassword"))->isVisibleTo(&dialog));

    // A password is typed, but level 1 sends only the level.
    dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("typed"));
    document->Script(kQueryAccess, {.reply = QStringLiteral("1")});
    Click(dialog, "setAccessLevel");
    auto sent = document->CommandsWithId(kSetAccess);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("level")), u"1");
    EXPECT_EQ(sent[0].arguments.count(QStringLiteral("pw")), 0u);

    // Level 0 with a refused password: the refusal, then the level read back.
    dialog.findChild<QRadioButton*>(QStringLiteral("level0"))->setChecked(true);
    // At level 0 the password goes with the level. The refusal shows one box, and the radio
    // buttons follow the level that is read back.
    document->Script(kSetAccess, {.result = kRefused});
    document->Script(kQueryAccess, {.reply = QStringLiteral("1")});
    Click(dialog, "setAccessLevel");
    sent = document->CommandsWithId(kSetAccess);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].arguments.at(QStringLiteral("pw")), u"typed");
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("level1"))->isChecked());
}

TEST_F(Maintenance, ChangePasswordSendsTheThreeTextsAsTyped) {
    // The change-password button shows only when the reported level is 0.
    document->Script(kQueryAccess, {.reply = QStringLiteral("0")});
    CZanAccessLevelDialog access(document, &window);
    EXPECT_TRUE(
        access.findChild<QPushButton*>(QStringLiteral("changePassword"))->isVisibleTo(&access));
    CZanChangePasswordDialog dialog(document, &window, &access);
    dialog.findChild<QLineEdit*>(QStringLiteral("oldPassword"))->setText(QStringLiteral("a"));
    // The texts are sent exactly as typed: the trailing space is kept, and the mismatch between
    // the new password and its confirmation is not checked before sending.
    dialog.findChild<QLineEdit*>(QStringLiteral("newPassword"))->setText(QStringLiteral("b "));
    dialog.findChild<QLineEdit*>(QStringLiteral("confirmPassword"))->setText(QStringLiteral("c"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("newPassword"))->echoMode(),
              QLineEdit::Password);
    Click(dialog, "change");
    const auto sent = document->CommandsWithId(kSetPassword);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("oldpw")), u"a");
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("newpw")), u"b ");
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("chkpw")), u"c");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Maintenance, InitializeSendsTheKindAndReloadsItsWindows) {
    QStringList reloads;
    CZanInitializeDialog dialog(document, &window, [&](const QString& kind) { reloads << kind; });
    // Answering No for PNT sends nothing, so only three commands are sent. ION and ALL succeed and
    // call the reload callback with their kind; the refused PRM is sent but reloads nothing.
    ui->QueueAnswer(QMessageBox::No);
    Click(dialog, "initPNT");
    EXPECT_TRUE(document->Commands().empty());
    ui->QueueAnswer(QMessageBox::Yes);
    Click(dialog, "initION");
    ui->QueueAnswer(QMessageBox::Yes);
    Click(dialog, "initALL");
    document->Script(kInitialize, {.result = kRefused});
    ui->QueueAnswer(QMessageBox::Yes);
    Click(dialog, "initPRM");
    const auto sent = document->CommandsWithId(kInitialize);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].arguments.at(QStringLiteral("type")), u"ION");
    EXPECT_EQ(sent[2].arguments.at(QStringLiteral("type")), u"PRM");
    EXPECT_EQ(reloads, (QStringList{QStringLiteral("ION"), QStringLiteral("ALL")}));
}

}  // namespace
}  // namespace gui::zan::dlg
