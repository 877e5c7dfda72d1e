// The dialogs and wizards of the controller window as the user meets them:
// a wizard's first page, an alarm history saved and opened again, an
// address the controller must never be sent, and a backup into a place that
// cannot be written. Each runs in English and in Japanese, and every window
// it opens passes the layout check.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/widget/ipaddressedit.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;

using testsupport::Shown;

using testsupport::operation::OpenLine1;

// A file dialog answered as the user does (the support's hands).
std::function<void(QDialog&)> PastePath(const QString& path) {
    // Only wraps testsupport::PasteFilePath so the steps below read as the user's; the returned
    // callback is handed to Boxes().Drive for the dialog named QFileDialog.
    return testsupport::PasteFilePath(path);
}

// A new file beside the journey's project. Its name shares no beginning
// with the files there, so that a file dialog's completion leaves it alone.
QString NewFilePath(const Journey& journey, const QString& name) {
    // Takes the directory of the project file and appends the name, so a project at /tmp/j/p.prj
    // with "history.alr" gives /tmp/j/history.alr; nothing is created here.
    return QFileInfo(journey.ProjectPath()).path() + u'/' + name;
}

// A path below a regular file: no one can write there, root neither.
QString UnwritablePath(const Journey& journey, const QString& name) {
    // The regular file "plain" goes beside the project, and the returned path treats it as a
    // directory.
    const QString plain = NewFilePath(journey, QStringLiteral("plain"));
    QFile file(plain);
    // Opening WriteOnly creates the file on disk. EXPECT rather than ASSERT because gtest's ASSERT
    // macros can only be used in functions returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // For example ".../plain/backup1.all". The QFile closes when it goes out of scope, but the
    // file it created stays.
    return plain + u'/' + name;
}

// The int parameter is the language handed to each Journey; the instantiation at the end supplies
// both languages.
class Dialogs : public ::testing::TestWithParam<int> {};

TEST_P(Dialogs, TheStandardCoordinateWizardShowsItsGuidanceAtOnce) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    // The 4-point page tells the controller its method.
    fake.Expect("$crd_4pt[1] 0", "OK\r");
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    // Registered before the menu command that opens it. The final check that Texts() is empty
    // means any other message box would fail the test.
    journey.Boxes().Expect(QStringLiteral("stdCoordWizard"));
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)));
    QWidget* wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
    ASSERT_TRUE(wizard);
    auto* guidance = testsupport::Find<QPlainTextEdit>(wizard, QStringLiteral("guidance"));
    ASSERT_TRUE(guidance);
    // Compared through Shown with the dialog's class as context, so one expectation serves both
    // language runs.
    EXPECT_EQ(guidance->toPlainText(),
              Shown("gui::zan::dlg::CZanStdCoordWizStart",
                    "Select the desired options and press [Next] to continue."));
    // Comparing with an empty QStringList makes gtest print every fault found instead of just
    // false.
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});

    // The 4-point page, chosen from the start, shows its picture.
    QAbstractButton* next =
        testsupport::FindButton(wizard, Shown("gui::common::dlg::WizardSheet", "&Next >"));
    ASSERT_TRUE(next);
    testsupport::Click(next);
    // The page's picture is not checked at once after the click; the test polls until the label
    // exists and carries a non-null pixmap.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        auto* picture = testsupport::Find<QLabel>(wizard, QStringLiteral("illustration"));
        return picture && !picture->pixmap().isNull();
    }));
    EXPECT_EQ(testsupport::LayoutFaults(wizard), QStringList{});
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST_P(Dialogs, AnAlarmHistorySavedFromTheControllerOpensAgainFromTheFileMenu) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    // With repeat set, the same reply serves each time the command arrives, not just the first.
    fake.Expect({.expect = "@!READ VER", .reply = "BEGIN\rV1.00\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ OPT", .reply = "BEGIN\rOPT1\r\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ RBT", .reply = "BEGIN\rRBT1\r\rEND\r", .repeat = true});
    // The first alarm was logged without its detail fields.
    fake.Expect({.expect = "@!READ LOG",
                 .reply = "BEGIN\r"
                          "1:2024/05/01,09:12:40,12.600:SYS,Emergency stop on\r"
                          "2:2024/05/01,09:15:02,3.1:MAIN,A,3:17,5,1,0,2,4,100,200,300,400,500,"
                          "600,1\r"
                          "\rEND\r",
                 .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    journey.Boxes().Expect(QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kAlarmHistory)));
    QWidget* live = testsupport::WaitForWindow(QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(live);
    auto* liveList = testsupport::Find<QAbstractItemView>(live, QStringLiteral("alarmList"));
    ASSERT_TRUE(liveList);
    // The live list fills after the dialog opens, so the test waits until both alarms in the LOG
    // reply are rows.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return liveList->model()->rowCount() == 2; }));
    EXPECT_EQ(testsupport::LayoutFaults(live), QStringList{});

    const QString path = NewFilePath(journey, QStringLiteral("history.alr"));
    // Both the file dialog's driver and the answer to the completion box are set up before the
    // Save click that raises them.
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), PastePath(path));
    journey.Boxes().Answer(Shown("gui::zan::dlg::CZanLogDialog", "Completed."), QMessageBox::Ok);
    testsupport::Click(testsupport::Find<QPushButton>(live, QStringLiteral("save")));
    // Fails unless every registered box appeared and was handled.
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    // The save is proven by the file on disk, not by the dialog's message alone.
    ASSERT_TRUE(QFile::exists(path));

    // A second driver for the open dialog, pasting the same path that was just saved.
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), PastePath(path));
    // qobject_cast gives null if the project window is not a CProducerFrame, which the ASSERT then
    // stops on.
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    ASSERT_TRUE(project);
    // By clicks: the File menu gives "A" to Connect All as well.
    const QAction* open = project->Commands().Action(gui::app::cmd::kOpenAlarmHistoryFile);
    // Built by searching each top-level menu for the action. If no menu holds it, the path stays
    // empty and ClickMenu is expected to fail.
    QStringList menuPath;
    for (const QAction* top : project->menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(open))
            menuPath = QStringList{top->text(), open->text()};
    }
    ASSERT_TRUE(testsupport::ClickMenu(project, menuPath));
    QWidget* offline = nullptr;
    // The reopened dialog has the same object name as the live one, so the live one is excluded by
    // pointer and only visible windows count.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != live && top->isVisible() && top->objectName() == u"alarmHistoryDialog")
                offline = top;
        }
        return offline != nullptr;
    }));
    auto* rows = testsupport::Find<QAbstractItemView>(offline, QStringLiteral("alarmList"));
    ASSERT_TRUE(rows);
    // ASSERT, not EXPECT, because the loop below indexes rows 0 and 1 in both models.
    ASSERT_EQ(rows->model()->rowCount(), 2);
    // Number, date, time and alarm number as the controller gave them; the
    // message without the location, which the file keeps as a detail.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rows->model()->index(row, column).data(),
                      liveList->model()->index(row, column).data())
                << row << "," << column;
        // The saved message drops the location, so only its tail from the first colon on is
        // compared, as a suffix of the live message.
        const QString message = rows->model()->index(row, 4).data().toString();
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(liveList->model()->index(row, 4).data().toString().endsWith(
            message.mid(message.indexOf(u':'))))
            << message.toStdString();
    }
    // The first alarm's details, the ones it has and the empty ones.
    auto* liveDetails = testsupport::Find<QAbstractItemView>(live, QStringLiteral("detailList"));
    auto* details = testsupport::Find<QAbstractItemView>(offline, QStringLiteral("detailList"));
    ASSERT_TRUE(liveDetails && details);
    // The loop runs over the reopened list's rows, so the live detail list must have at least as
    // many.
    for (int row = 0; row < details->model()->rowCount(); ++row)
        EXPECT_EQ(details->model()->index(row, 1).data().toString(),
                  liveDetails->model()->index(row, 1).data().toString())
            << row;
    // "SYS" is the field that follows the third colon in the first LOG reply line.
    EXPECT_EQ(details->model()->index(0, 1).data().toString(), QStringLiteral("SYS"));
    // Joining the faults into one string prints each on its own line if the check fails.
    EXPECT_EQ(testsupport::LayoutFaults(offline).join(u'\n').toStdString(), "");
    EXPECT_FALSE(journey.Boxes().Texts().contains(
        Shown("gui::zan::dlg::CZanLogDialog", "Format is invalid.")));
}

TEST_P(Dialogs, AControllerAddressOfThreeHundredIsRefusedAndNeverSent) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    // Each settings read the dialog may make gets a repeating reply, so the dialog opens with
    // values filled in.
    fake.Expect({.expect = "$getcmu", .reply = "38400,8,1,1,1,0\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 1", .reply = "192.168.0.10\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 2", .reply = "255.255.255.0\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 3", .reply = "192.168.0.1\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 4", .reply = "23\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    const QString refused =
        Shown("gui::common::widget::CIpAddressEdit", "\"%1\" is not a valid IP address.")
            .arg(QStringLiteral("300.1.1.1"));
    // The refusal box is closed with OK whenever it appears.
    journey.Boxes().Answer(refused, QMessageBox::Ok);
    // Results are captured inside the driver and checked after it, because an ASSERT inside the
    // lambda only returns from the lambda.
    bool stayedOpen = false;
    QString typed;
    journey.Boxes().Drive(QStringLiteral("controllerCommSettingDialog"), [&](QDialog& dialog) {
        auto* address = dialog.findChildren<gui::common::widget::CIpAddressEdit*>().value(0);
        ASSERT_TRUE(address);
        testsupport::Click(address);
        // Ctrl+A selects the shown address so the typed one replaces it rather than being
        // appended.
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, address);
        testsupport::Type(QStringLiteral("300.1.1.1"), address);
        typed = address->text();
        testsupport::Click(testsupport::FindButton(
            &dialog, Shown("gui::zan::dlg::CZanControllerCommSettingDlg", "OK")));
        // Read right after OK: a dialog still visible means the address was refused.
        stayedOpen = dialog.isVisible();
        // Cancel closes the dialog without applying anything, so the journey can go on.
        testsupport::Click(testsupport::FindButton(
            &dialog, Shown("gui::zan::dlg::CZanControllerCommSettingDlg", "Cancel")));
    });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kCommunicationSetting)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(typed, QStringLiteral("300.1.1.1"));  // nothing changed behind the user
    EXPECT_TRUE(stayedOpen);
    // The refusal, said once.
    EXPECT_EQ(journey.Boxes().Texts().filter(refused).size(), 1);
    // Checked over every line the fake received during the whole journey, not just while the
    // dialog was open.
    for (const QByteArray& line : fake.lines())
        EXPECT_FALSE(line.startsWith("$seteth")) << line.toStdString();
}

TEST_P(Dialogs, ABackupIntoAPlaceThatCannotBeWrittenSaysWhereAndWhy) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    fake.Expect({.expect = "@!READ TAG",
                 .reply = "BEGIN\r[PGM]\rNAME=MAIN\r[PNT]\r\rEND\r",
                 .repeat = true});
    // Without repeat, these reads are answered once each.
    fake.Expect({.expect = "@!READ <MAIN>", .reply = "BEGIN\rNAME=MAIN\rHALT\r\rEND\r"});
    fake.Expect({.expect = "@!READ PNT", .reply = "BEGIN\rP1=1 2\r\rEND\r"});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    const QString path = UnwritablePath(journey, QStringLiteral("backup1.all"));
    const QString failed =
        Shown("gui::common::dlg::transfer::CDataTransferDlg", "Data transfer error");
    journey.Boxes().Answer(failed, QMessageBox::Ok);
    QString taken;
    journey.Boxes().Drive(QStringLiteral("DataTransferDialog"), [&](QDialog& dialog) {
        auto* destination = testsupport::Find<QGroupBox>(&dialog, QStringLiteral("destination"));
        ASSERT_TRUE(destination);
        auto* edit = destination->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        testsupport::Click(edit);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, edit);
        testsupport::Type(path, edit);
        // Return: what was typed is the destination, and the field keeps
        // it when the user leaves it.
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
        // Tab moves focus out of the field, so reading the text afterwards shows what the field
        // keeps when the user leaves it.
        testsupport::Key(Qt::Key_Tab, Qt::NoModifier, edit);
        taken = edit->text();
        const QString ok = Shown("gui::common::dlg::transfer::CDataTransferDlg", "OK");
        QAbstractButton* button = testsupport::FindButton(&dialog, ok);
        ASSERT_TRUE(button);
        // The dialog enables OK once the destination is taken.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return button->isEnabled(); }));
        testsupport::Click(button);
        // If OK left the dialog open, Cancel closes it, so the driver always ends with the dialog
        // gone.
        if (dialog.isVisible())
            testsupport::Click(testsupport::FindButton(
                &dialog, Shown("gui::common::dlg::transfer::CDataTransferDlg", "Cancel")));
    });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kControllerBackup)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(taken, path);
    const QStringList texts = journey.Boxes().Texts().filter(failed);
    ASSERT_EQ(texts.size(), 1);
    // The message must be exactly two lines: the heading, then the path and the reason.
    const QStringList lines = texts[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2) << texts[0].toStdString();
    EXPECT_EQ(lines[0], failed);
    // The path, then the system's reason.
    EXPECT_TRUE(lines[1].startsWith(path + QStringLiteral(": "))) << lines[1].toStdString();
    // Longer than the path plus ": ", so the reason is not empty: a 40-character path needs a line
    // of at least 43 characters.
    EXPECT_GT(lines[1].size(), path.size() + 2);
    // Nothing can exist below a regular file, so this also shows the failed write left nothing
    // behind.
    EXPECT_FALSE(QFile::exists(path));
}

// Each test runs once per language from BothLanguages, and LanguageName names each run.
INSTANTIATE_TEST_SUITE_P(Languages, Dialogs, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
