// Paths typed into the transfer dialogs' path fields as a user types them:
// Return takes a path and nothing more (a backup's file, a restore's source,
// Data Transfer into a file), and a refused one says why; what is typed over
// a taken path and not taken with Return is dropped when the user leaves the
// field (Tab, a click on OK or elsewhere), so OK moves the sides and the
// kinds the dialog showed; a path never taken leaves OK greyed.

#include "tests/journeys/transfersteps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using namespace transfersteps;

// A backup into a file that names no data kind: refused with the
// program's word, OK stays disabled, and the file keeps every byte.
TEST(Backup, IntoAFileOfNoDataKindIsRefusedAndTheFileKeepsItsBytes) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const QString path = FileBeside(journey, QStringLiteral("notes.txt"));
    const QByteArray bytes = "kept as it is\n";
    ASSERT_TRUE(WriteFileBytes(path, bytes));

    const qsizetype before = fake.lines().size();
    fake.Expect("@!READ TAG", kTags);
    bool okEnabled = true;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        // Return with a path that is refused goes no further than the field.
        TypePath(dialog.Widgets().destinationPath, path);
        QCoreApplication::processEvents();
        okEnabled = dialog.Widgets().ok->isEnabled();
        testsupport::Click(dialog.Widgets().cancel);
    });
    journey.Boxes().Answer(
        Shown("gui::common::dlg::transfer::CDataTransferMenuDlg", "Do overwrite?"),
        QMessageBox::Yes);
    journey.Boxes().Answer(
        Shown("gui::common::dlg::transfer::CDataTransferMenuDlg", "This file is not supported."),
        QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerBackup));

    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(MessageTexts(journey), (QStringList{"Do overwrite?", "This file is not supported."}));
    EXPECT_EQ(SentButPolls(fake, before), QList<QByteArray>{"@!READ TAG"});
    EXPECT_EQ(FileBytes(path), bytes);
}
// Return in a typed path takes the path and nothing more: in a backup (the
// file typed), a restore (the file typed as the source) and the project
// window's Data Transfer into a file. Return and Escape struck then wherever
// Tab takes the focus, OK ready to transfer among the stops, send nothing,
// ask nothing and close nothing. The kinds chosen afterwards (the points
// only) move on OK, and nothing else.
enum class Opener { kBackup, kRestore, kDataTransfer };

struct ReturnCase {
    const char* name;
    Opener opener;
    QByteArray file;  // the typed file's bytes before; empty: none
    QStringList askedOnReturn;
    QStringList toldOnOk;
    QList<QByteArray> sentOnOk;
    QByteArray fileAfter;
};

void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class ReturnInAPathField : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnInAPathField, TakesThePathOnlyAndOkMovesTheKindsChosenThen) {
    const ReturnCase& c = GetParam();
    op::Line1 line(testsupport::kEnglish, AddLine1);
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    if (c.opener == Opener::kDataTransfer) {
        ASSERT_TRUE(journey.Start());
    } else {
        ASSERT_TRUE(line.Open());
    }
    const QString path = FileBeside(journey, QStringLiteral("line1.all"));
    if (!c.file.isEmpty()) {
        ASSERT_TRUE(WriteFileBytes(path, c.file));
    }
    // A backup's source lists its data as the dialog opens, Data
    // Transfer's once Connect is clicked.
    if (c.opener != Opener::kRestore)
        fake.Expect("@!READ TAG", kTags);
    for (const QString& text : c.askedOnReturn + c.toldOnOk)
        journey.Boxes().Answer(text, text == "Do overwrite?" ? QMessageBox::Yes : QMessageBox::Ok);

    struct {
        QList<QByteArray> sent;
        QStringList told;
        bool open = false;
        QByteArray file;
        bool struckOk = false;
        QString pathShown;
        QStringList chosen;
    } seen;
    qsizetype typed = 0;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        const auto& ui = dialog.Widgets();
        QLineEdit* field = ui.destinationPath;
        if (c.opener == Opener::kRestore) {
            field = ui.sourcePath;
        } else if (c.opener == Opener::kDataTransfer) {
            testsupport::Click(ui.connect);
            ASSERT_TRUE(testsupport::WaitUntil([&] { return ui.tree->topLevelItemCount() == 2; }));
            testsupport::Click(ui.destinationFile);
        }
        typed = fake.lines().size();
        testsupport::TypeInto(field, path);
        testsupport::Key(Qt::Key_Escape, Qt::NoModifier, field);
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, field);
        // Both sides are there: OK is ready.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return ui.ok->isEnabled(); }));
        seen.struckOk = StrikeReturnAndEscapeAround(dialog, field);
        seen.pathShown = field->text();
        seen.sent = SentButPolls(fake, typed);
        seen.told = MessageTexts(journey);
        seen.open = dialog.isVisible();
        seen.file = FileBytes(path);
        if (!seen.open)
            return;

        testsupport::Click(ui.allUncheck);
        ClickCheckBox(ui.tree, QStringLiteral("Point"));
        seen.chosen = CheckedRows(ui.tree);
        if (c.opener == Opener::kRestore) {
            op::ExpectWrite(fake, "@WRITE PNT", {kWrittenPoint});
            ExpectProgramListRead(fake);
        } else {
            fake.Expect("@!READ PNT", "BEGIN\r" + kReadPoint + "\r\rEND\r");
        }
        ClickOk(dialog);
    });
    if (c.opener == Opener::kDataTransfer) {
        ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));
    } else {
        ASSERT_TRUE(ChooseAndAnswer(
            journey, line.window,
            c.opener == Opener::kBackup ? cmd::kControllerBackup : cmd::kControllerRestore));
    }
    if (c.opener == Opener::kRestore) {
        ASSERT_TRUE(op::WaitForLine(fake, "@!READ DIR"));
    }

    EXPECT_EQ(seen.sent, QList<QByteArray>{});
    EXPECT_EQ(seen.told, c.askedOnReturn);
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.file.toStdString(),
              (c.file.isEmpty() ? QByteArray("<missing>") : c.file).toStdString());
    EXPECT_TRUE(seen.struckOk);
    EXPECT_EQ(seen.pathShown, path);
    EXPECT_EQ(seen.chosen, QStringList{"Point"});
    EXPECT_EQ(SentButPolls(fake, typed), c.sentOnOk);
    EXPECT_EQ(MessageTexts(journey), c.askedOnReturn + c.toldOnOk);
    EXPECT_EQ(FileBytes(path).toStdString(), c.fileAfter.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ReturnInAPathField,
    ::testing::Values(
        ReturnCase{"Backup", Opener::kBackup, {}, {}, {"Completed."}, {"@!READ PNT"}, kPointsFile},
        // The question comes with Return; the file keeps its bytes until OK.
        ReturnCase{"BackupOverAFileThatWasThere",
                   Opener::kBackup,
                   kBackupFile,
                   {"Do overwrite?"},
                   {"Completed."},
                   {"@!READ PNT"},
                   kPointsFile},
        ReturnCase{"Restore",
                   Opener::kRestore,
                   kBackupFile,
                   {},
                   {"Do overwrite?", "Completed."},
                   {"@WRITE PNT", kWrittenPoint, "", "@!READ DIR"},
                   kBackupFile},
        ReturnCase{"DataTransferIntoAFile",
                   Opener::kDataTransfer,
                   {},
                   {},
                   {"Completed."},
                   {"@!READ PNT"},
                   kPointsFile}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// How the user leaves a path field before OK: not at all (the click on OK
// takes the focus from it), or by Tab first.
enum class Leaving { kClickOnOk, kTabThenOk };

struct OverCase {
    const char* name;
    Leaving leaving;
};

void PrintTo(const OverCase& c, std::ostream* os) {
    *os << c.name;
}

const auto kLeavings = ::testing::Values(OverCase{"OkClicked", Leaving::kClickOnOk},
                                         OverCase{"TabThenOk", Leaving::kTabThenOk});
const auto kLeavingName = [](const ::testing::TestParamInfo<OverCase>& info) {
    return std::string(info.param.name);
};

// A path typed over the one taken, then left as `leaving` says, then OK.
bool TypeOverAndClickOk(CDataTransferDlg& dialog, QLineEdit* field, const QString& path,
                        Leaving leaving) {
    if (!testsupport::TypeInto(field, path))
        return false;
    if (leaving == Leaving::kTabThenOk && !testsupport::Key(Qt::Key_Tab, {}, field))
        return false;
    return ClickOk(dialog);
}

// Another backup, whose program and point differ from the first's.
const QByteArray kOtherBackupFile =
    "[PGM]\r\nNAME=MAIN\r\nSTOP\r\n\r\n"
    "[PNT]\r\nP1=9.000 8.000 7.000 0.000 0.000 0.000 0 0 0\r\n\r\n[END]\r\n";

// A click on the button of `button` in the message box `box`.
void ClickBoxButton(QDialog& box, QMessageBox::StandardButton button) {
    testsupport::Click(qobject_cast<QMessageBox*>(&box)->button(button));
}

class TypedOverARestoresSource : public ::testing::TestWithParam<OverCase> {};

// Backup A taken with Return and its program unticked; backup B typed over
// it without Return. OK restores A's points alone: the question shows A's
// path and the kinds chosen, and the controller gets no program.
TEST_P(TypedOverARestoresSource, IsDroppedAndOkRestoresTheFileAndTheKindsShown) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;

    const QString a = FileBeside(journey, QStringLiteral("a.all"));
    const QString b = FileBeside(journey, QStringLiteral("b.all"));
    ASSERT_TRUE(WriteFileBytes(a, kBackupFile));
    ASSERT_TRUE(WriteFileBytes(b, kOtherBackupFile));

    const qsizetype before = fake.lines().size();
    op::ExpectWrite(fake, "@WRITE PNT", {kWrittenPoint});
    ExpectProgramListRead(fake);
    QPointer<CDataTransferDlg> transfer;
    QStringList chosen;
    struct {
        QString path;
        QStringList rows;
    } atQuestion;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        transfer = &dialog;
        ASSERT_TRUE(TypeSourcePath(dialog, a));
        ClickCheckBox(dialog.Widgets().tree, QStringLiteral("Program"));
        chosen = CheckedRows(dialog.Widgets().tree);
        TypeOverAndClickOk(dialog, dialog.Widgets().sourcePath, b, GetParam().leaving);
    });
    journey.Boxes().Drive(Shown(kDialog, "Do overwrite?"), [&](QDialog& box) {
        if (transfer) {
            atQuestion = {transfer->Widgets().sourcePath->text(),
                          CheckedRows(transfer->Widgets().tree)};
        }
        ClickBoxButton(box, QMessageBox::Yes);
    });
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, line.window, cmd::kControllerRestore));
    ASSERT_TRUE(op::WaitForLine(fake, "@!READ DIR"));

    EXPECT_EQ(chosen, QStringList{"Point"});
    EXPECT_EQ(atQuestion.path, a);
    EXPECT_EQ(atQuestion.rows, QStringList{"Point"});
    EXPECT_EQ(SentButPolls(fake, before),
              (QList<QByteArray>{"@WRITE PNT", kWrittenPoint, "", "@!READ DIR"}));
    EXPECT_EQ(MessageTexts(journey), (QStringList{"Do overwrite?", "Completed."}));
    EXPECT_EQ(FileBytes(a), kBackupFile);
    EXPECT_EQ(FileBytes(b), kOtherBackupFile);
}

INSTANTIATE_TEST_SUITE_P(Leavings, TypedOverARestoresSource, kLeavings, kLeavingName);

class TypedOverABackupsFile : public ::testing::TestWithParam<OverCase> {};

// E1 taken with Return (its overwrite agreed to), E2 typed over it without
// Return: OK backs up into E1, and E2 keeps every byte.
TEST_P(TypedOverABackupsFile, IsDroppedAndOkBacksUpIntoTheFileShown) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;

    const QString e1 = FileBeside(journey, QStringLiteral("e1.all"));
    const QString e2 = FileBeside(journey, QStringLiteral("e2.all"));
    ASSERT_TRUE(WriteFileBytes(e1, kOtherBackupFile));
    ASSERT_TRUE(WriteFileBytes(e2, kOtherBackupFile));

    const qsizetype before = fake.lines().size();
    ExpectBackupReads(fake);
    QString shownAfter;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        QLineEdit* field = dialog.Widgets().destinationPath;
        ASSERT_TRUE(TypePath(field, e1));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog.Widgets().ok->isEnabled(); }));
        TypeOverAndClickOk(dialog, field, e2, GetParam().leaving);
    });
    journey.Boxes().Answer(
        Shown("gui::common::dlg::transfer::CDataTransferMenuDlg", "Do overwrite?"),
        QMessageBox::Yes);
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, line.window, cmd::kControllerBackup));

    EXPECT_EQ(SentButPolls(fake, before),
              (QList<QByteArray>{"@!READ TAG", "@!READ <MAIN>", "@!READ PNT"}));
    EXPECT_EQ(MessageTexts(journey), (QStringList{"Do overwrite?", "Completed."}));
    EXPECT_EQ(FileBytes(e1).toStdString(), kBackupFile.toStdString());
    EXPECT_EQ(FileBytes(e2).toStdString(), kOtherBackupFile.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Leavings, TypedOverABackupsFile, kLeavings, kLeavingName);

// A path typed and never taken with Return: however the user leaves the
// field it empties, OK stays greyed and a click on it moves nothing; Cancel
// ends the dialog with no file made and nothing written.
struct UntakenCase {
    const char* name;
    bool restore;  // else a backup
    // How the field is left; null: OK clicked while the field has the focus.
    std::function<bool(CDataTransferDlg&)> leave;
};

void PrintTo(const UntakenCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedAndNeverTaken : public ::testing::TestWithParam<UntakenCase> {};

TEST_P(TypedAndNeverTaken, LeavesOkGreyedAndMovesNothing) {
    const UntakenCase& c = GetParam();
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;

    // A restore's source is a backup there; a backup's file is new.
    const QString path = FileBeside(journey, QStringLiteral("typed.all"));
    if (c.restore) {
        ASSERT_TRUE(WriteFileBytes(path, kBackupFile));
    }
    const qsizetype before = fake.lines().size();
    if (!c.restore)
        fake.Expect("@!READ TAG", kTags);
    struct {
        QString shown = QStringLiteral("<not left>");
        bool okEnabled = true;
        int rows = -1;
        bool openAfterOk = false;
    } seen;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        const auto& ui = dialog.Widgets();
        QLineEdit* field = c.restore ? ui.sourcePath : ui.destinationPath;
        ASSERT_TRUE(testsupport::TypeInto(field, path));
        if (c.leave) {
            ASSERT_TRUE(c.leave(dialog));
            seen.shown = field->text();
        }
        testsupport::Click(ui.ok);
        seen.okEnabled = ui.ok->isEnabled();
        seen.rows = c.restore ? ui.tree->topLevelItemCount() : -1;
        seen.openAfterOk = dialog.isVisible();
        testsupport::Click(ui.cancel);
    });
    ASSERT_TRUE(ChooseAndAnswer(journey, line.window,
                                c.restore ? cmd::kControllerRestore : cmd::kControllerBackup));

    if (c.leave) {
        EXPECT_EQ(seen.shown, "");
    }
    EXPECT_FALSE(seen.okEnabled);
    EXPECT_EQ(seen.rows, c.restore ? 0 : -1);
    EXPECT_TRUE(seen.openAfterOk);
    EXPECT_EQ(MessageTexts(journey), QStringList{});
    EXPECT_EQ(SentButPolls(fake, before),
              c.restore ? QList<QByteArray>{} : QList<QByteArray>{"@!READ TAG"});
    EXPECT_EQ(FileBytes(path).toStdString(),
              (c.restore ? kBackupFile : QByteArray("<missing>")).toStdString());
}

bool LeaveByTab(CDataTransferDlg&) {
    return testsupport::Key(Qt::Key_Tab);
}

bool LeaveByAClickOnTheTree(CDataTransferDlg& dialog) {
    return testsupport::Click(dialog.Widgets().tree->viewport());
}

INSTANTIATE_TEST_SUITE_P(
    Leavings, TypedAndNeverTaken,
    ::testing::Values(UntakenCase{"BackupOkClicked", false, nullptr},
                      UntakenCase{"BackupLeftByTab", false, LeaveByTab},
                      UntakenCase{"BackupLeftByAClickOnTheTree", false, LeaveByAClickOnTheTree},
                      UntakenCase{"RestoreLeftByTab", true, LeaveByTab}),
    [](const ::testing::TestParamInfo<UntakenCase>& info) { return std::string(info.param.name); });

}  // namespace
