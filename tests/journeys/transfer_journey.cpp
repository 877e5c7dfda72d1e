// Data moved between controllers and files as a user moves it: a controller
// backed up to a file from its window, a file restored into it (all of it,
// or its points only), one controller copied to another from the project
// window's Data Transfer, once however often OK is clicked while it
// connects, and not at all once Cancel is; Return in a path field taking
// the path only, and Return and Escape moving nothing wherever the focus
// is; a transfer cancelled midway and a write the controller refuses, each
// told to the user with nothing left looking complete. The dialogs pass the
// layout check in each language.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/dlg/transfer/datatransferdlg.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "gui/common/frame/framecommands.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

using gui::common::dlg::transfer::CDataTransferDlg;
using gui::common::dlg::transfer::CDataTransferTree;
using testsupport::FakeController;
using testsupport::FileBytes;
using testsupport::Journey;
using testsupport::MessageTexts;
using testsupport::WriteFileBytes;
namespace cmd = gui::common::frame::cmd;
namespace op = testsupport::operation;

constexpr const char* kDialog = "gui::common::dlg::transfer::CDataTransferDlg";
const QString kLine1 = QStringLiteral("Line1");
const QString kLine2 = QStringLiteral("Line2");
const QByteArray kMainProgram = "1,,,100,10,m,,MAIN\r";

using testsupport::Shown;

// Chooses a command of a window's menus by its access keys, and waits
// until every box the journey answers has shown.
::testing::AssertionResult ChooseAndAnswer(Journey& journey, QMainWindow* window,
                                           const gui::common::CommandTable& commands, int command) {
    if (!Journey::ChooseMenu(window, commands.Action(command)))
        return ::testing::AssertionFailure() << "command " << command << " not chosen";
    if (!journey.Boxes().WaitAllAnswered())
        return ::testing::AssertionFailure() << journey.Boxes().Pending() << " answers not used";
    return ::testing::AssertionSuccess();
}

// A command of the controller window's menus.
::testing::AssertionResult ChooseAndAnswer(Journey& journey, op::CZanTargetFrame* window,
                                           int command) {
    return ChooseAndAnswer(journey, window, window->Commands(), command);
}

// A command of the project window's menus.
::testing::AssertionResult ChooseInProjectWindow(Journey& journey, int command) {
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    if (!project)
        return ::testing::AssertionFailure() << "no project window";
    return ChooseAndAnswer(journey, project, project->Commands(), command);
}

using testsupport::FileBeside;

// What a controller was sent from `from` on, but for the monitor's polls.
QList<QByteArray> SentButPolls(const FakeController& fake, qsizetype from) {
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        const bool poll =
            (line.startsWith("@?") && !line.startsWith("@?PGN")) || line.startsWith("$xyvalid");
        if (!poll)
            sent << line;
    }
    return sent;
}

// A click on the check box of the tree's row named `text`.
bool ClickCheckBox(QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no row " << text.toStdString() << " in the transfer tree";
        return false;
    }
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(found.first());
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QRect box =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    return testsupport::Click(tree->viewport(), box.center());
}

// The checked rows of the transfer tree, by their texts.
QStringList CheckedRows(QTreeWidget* tree) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            rows << (*it)->text(0);
    }
    return rows;
}

// A path typed into one of the dialog's path fields and taken with `leave`:
// Tab leaves the field, Return stays in it.
void TypePath(QLineEdit* field, const QString& path, int leave = Qt::Key_Tab) {
    testsupport::TypeInto(field, path);
    testsupport::Key(leave);
}

// The transfer dialog, when it shows, handed to `drive` as the user's
// hands; should it still be open afterwards (a step failed), Cancel ends it.
void DriveTransfer(Journey& journey, std::function<void(CDataTransferDlg&)> drive) {
    journey.Boxes().Drive(QStringLiteral("DataTransferDialog"), [drive](QDialog& box) {
        auto& dialog = dynamic_cast<CDataTransferDlg&>(box);
        const QPointer<CDataTransferDlg> guarded(&dialog);
        drive(dialog);
        if (guarded && guarded->isVisible()) {
            ADD_FAILURE() << "the transfer dialog is still open";
            testsupport::Click(guarded->Widgets().cancel);
        }
    });
}

bool ClickOk(CDataTransferDlg& dialog) {
    QPushButton* ok = dialog.Widgets().ok;
    if (!testsupport::WaitUntil([&] { return ok->isEnabled(); })) {
        ADD_FAILURE() << "OK stays disabled";
        return false;
    }
    return testsupport::Click(ok);
}

// A restore's path typed into the source field; true once the tree lists
// what the file holds.
bool TypeSourcePath(CDataTransferDlg& dialog, const QString& path) {
    TypePath(dialog.Widgets().sourcePath, path);
    return testsupport::WaitUntil([&] { return dialog.Widgets().tree->topLevelItemCount() > 0; });
}

// Line1, holding the program MAIN.
FakeController& AddLine1(Journey& journey) {
    return journey.AddEthernetController(kLine1, kMainProgram);
}

// The window reads its program list again after a restore.
void ExpectProgramListRead(FakeController& fake) {
    fake.Expect("@!READ DIR", kMainProgram + "\rEND\r");
}

// The controller's side of a backup of MAIN and the points.
const QByteArray kTags = "BEGIN\r[PGM]\rNAME=MAIN\r[PNT]\r\rEND\r";
void ExpectBackupReads(FakeController& fake) {
    fake.Expect("@!READ TAG", kTags);
    fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\rEND\r");
}

const QByteArray kBackupFile =
    "[PGM]\r\nNAME=MAIN\r\nHALT\r\n\r\n"
    "[PNT]\r\nP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\n\r\n[END]\r\n";

TEST(Backup, AControllerBackedUpFromItsWindowIsInTheFileNamed) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const QString path = FileBeside(journey, QStringLiteral("line1.all"));

    const qsizetype before = fake.lines().size();
    ExpectBackupReads(fake);
    QString title;
    QStringList rows;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        title = dialog.windowTitle();
        rows = CheckedRows(dialog.Widgets().tree);
        TypePath(dialog.Widgets().destinationPath, path);
        ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerBackup));

    EXPECT_EQ(title, "Controller Backup");
    EXPECT_EQ(rows, (QStringList{"Program", "MAIN", "Point"}));
    EXPECT_EQ(SentButPolls(fake, before),
              (QList<QByteArray>{"@!READ TAG", "@!READ <MAIN>", "@!READ PNT"}));
    EXPECT_EQ(FileBytes(path).toStdString(), kBackupFile.toStdString());
    QStringList boxes;
    for (const auto& shown : journey.Boxes().All())
        boxes << shown.text;
    EXPECT_EQ(boxes.last(), "Completed.");
}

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
        TypePath(dialog.Widgets().destinationPath, path, Qt::Key_Return);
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

// A restore into the controller whose window is open: what is checked goes,
// and the window reads its program list again.
struct RestoreCase {
    const char* name;
    // Rows clicked after All Uncheck; none: everything stays checked.
    QStringList checked;
    QList<QByteArray> writes;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class Restore : public ::testing::TestWithParam<RestoreCase> {};

// A WRITE the controller takes: READY, its data lines, OK at the empty
// line that ends them.
// A point as the controller sends it (and a copy passes it on), and as a
// data file gives it.
const QByteArray kReadPoint = "P1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0";
const QByteArray kWrittenPoint = "P1   =1.000    2.000    3.000    0.000    0.000    0.000 0 0 0";

TEST_P(Restore, WhatIsCheckedGoesToTheControllerAndItsWindowReadsItsProgramsAgain) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const RestoreCase& data = GetParam();
    const QString path = FileBeside(journey, QStringLiteral("backup.all"));
    ASSERT_TRUE(WriteFileBytes(path, kBackupFile));

    const qsizetype before = fake.lines().size();
    for (qsizetype i = 0; i < data.writes.size(); ++i) {
        if (!data.writes[i].startsWith("@WRITE"))
            continue;
        const qsizetype end = data.writes.indexOf("", i);
        op::ExpectWrite(fake, data.writes[i], data.writes.mid(i + 1, end - i - 1));
    }
    if (data.writes.contains("@?PGN(\"MAIN\")"))
        fake.Expect("@?PGN(\"MAIN\")", "1\rOK\r");
    ExpectProgramListRead(fake);
    QStringList rows;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        ASSERT_TRUE(TypeSourcePath(dialog, path));
        if (!data.checked.isEmpty()) {
            testsupport::Click(dialog.Widgets().allUncheck);
            for (const QString& row : data.checked)
                ClickCheckBox(dialog.Widgets().tree, row);
        }
        rows = CheckedRows(dialog.Widgets().tree);
        ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerRestore));
    ASSERT_TRUE(op::WaitForLine(fake, "@!READ DIR"));

    const QStringList everything{"Program", "MAIN", "Point"};
    EXPECT_EQ(rows, data.checked.isEmpty() ? everything : data.checked);
    QList<QByteArray> expected = data.writes;
    expected << "@!READ DIR";
    EXPECT_EQ(SentButPolls(fake, before), expected);
    EXPECT_EQ(FileBytes(path), kBackupFile);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, Restore,
    ::testing::Values(RestoreCase{"All",
                                  {},
                                  {"@WRITE PGM", "NAME=MAIN", "HALT", "", "@WRITE PNT",
                                   kWrittenPoint, "", "@?PGN(\"MAIN\")"}},
                      RestoreCase{"PointsOnly", {"Point"}, {"@WRITE PNT", kWrittenPoint, ""}}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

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

// A backup of the points only, as the file holds it.
const QByteArray kPointsFile =
    "[PNT]\r\nP1=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\n\r\n[END]\r\n";

// Tab round the dialog from `field`, Return and Escape struck at every
// other stop; true when OK was one.
bool StrikeReturnAndEscapeAround(CDataTransferDlg& dialog, QWidget* field) {
    const QPointer<CDataTransferDlg> guarded(&dialog);
    bool struckOk = false;
    for (int stop = 0; stop < 40 && guarded && guarded->isVisible(); ++stop) {
        testsupport::Key(Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (!at || at == field)
            break;
        struckOk = struckOk || at == dialog.Widgets().ok;
        testsupport::Key(Qt::Key_Return);
        testsupport::Key(Qt::Key_Escape);
    }
    return struckOk;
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

// A transfer that stops midway, by the user's Cancel or by the controller's
// refusal: what the controller got, what the user is told, and the file.
struct StopCase {
    const char* name;
    bool backup;  // else a restore of everything from a file
    // The controller's side.
    std::function<void(FakeController&)> script;
    // The user clicks Cancel once the lines before the last sent have gone
    // out (else the controller refuses by itself).
    bool cancel;
    QList<QByteArray> sent;
    QString told;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class Stopped : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stopped, TheUserIsToldWhatWasDoneAndNothingLooksComplete) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const StopCase& data = GetParam();
    const QString path = FileBeside(journey, QStringLiteral("line1.all"));
    if (!data.backup) {
        ASSERT_TRUE(WriteFileBytes(path, kBackupFile));
    }

    const qsizetype before = fake.lines().size();
    data.script(fake);
    if (!data.backup)
        ExpectProgramListRead(fake);
    // Once every line before the cancel has gone out, the user clicks
    // Cancel in the wait.
    QTimer user;
    if (data.cancel) {
        const QList<QByteArray> first = data.sent.mid(0, data.sent.size() - 1);
        QObject::connect(&user, &QTimer::timeout, [&, first] {
            auto* wait = qobject_cast<gui::common::dlg::CommandWaitDlg*>(
                testsupport::FindWindow(QStringLiteral("gui::common::dlg::CommandWaitDlg")));
            if (SentButPolls(fake, before) != first || !wait)
                return;
            user.stop();
            testsupport::Click(wait->CancelButton());
        });
        user.start(5);
    }
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        if (data.backup) {
            TypePath(dialog.Widgets().destinationPath, path);
        } else {
            ASSERT_TRUE(TypeSourcePath(dialog, path));
        }
        ClickOk(dialog);
    });
    if (!data.backup)
        journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(data.told, QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window,
                                data.backup ? cmd::kControllerBackup : cmd::kControllerRestore));

    QList<QByteArray> sent = data.sent;
    if (!data.backup) {
        ASSERT_TRUE(op::WaitForLine(fake, "@!READ DIR"));
        sent << "@!READ DIR";
    }
    EXPECT_EQ(SentButPolls(fake, before), sent);
    EXPECT_EQ(MessageTexts(journey).last().toStdString(), data.told.toStdString());
    if (data.backup) {
        EXPECT_FALSE(QFile::exists(path)) << FileBytes(path).toStdString();
    } else {
        EXPECT_EQ(FileBytes(path), kBackupFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Midway, Stopped,
    ::testing::Values(StopCase{"ABackupCancelledDuringItsReads",
                               true,
                               [](FakeController& fake) {
                                   fake.Expect("@!READ TAG", kTags);
                                   fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
                                   fake.Expect("@!READ PNT", "BEGIN\r" + kReadPoint + "\r");
                                   fake.Expect("\x18", "\rEND\r");
                               },
                               true,
                               {"@!READ TAG", "@!READ <MAIN>", "@!READ PNT", "\x18"},
                               "Data transfer error"},
                      StopCase{"ARestoreCancelledDuringItsWrites",
                               false,
                               [](FakeController& fake) {
                                   op::ExpectWrite(fake, "@WRITE PGM", {"NAME=MAIN", "HALT"});
                                   fake.Expect("@WRITE PNT", "READY\r");
                                   fake.Expect(kWrittenPoint, {});
                                   fake.Expect({.expect = "", .reply = "OK\r", .delayMs = 60000});
                                   // The controller ends the cancelled reply.
                                   fake.Expect("\x18", "OK\r");
                               },
                               true,
                               {"@WRITE PGM", "NAME=MAIN", "HALT", "", "@WRITE PNT", kWrittenPoint,
                                "", "\x18"},
                               "Data transfer error\n"
                               "Written to the controller before the transfer stopped: Program"},
                      StopCase{"ARestoreRefusedByTheController",
                               false,
                               [](FakeController& fake) {
                                   op::ExpectWrite(fake, "@WRITE PGM", {"NAME=MAIN", "HALT"});
                                   fake.Expect("@WRITE PNT", "NG=4.2\r");
                               },
                               false,
                               {"@WRITE PGM", "NAME=MAIN", "HALT", "", "@WRITE PNT"},
                               "4.2:Undefined Error\n"
                               "Written to the controller before the transfer stopped: Program"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The controller lost in the middle of a backup's reads. While the boxes
// that tell it show, no file of the chosen name is on disk that looks like
// a backup, a file that was there keeps every byte, and each box belongs to
// the transfer dialog, so the dialog stays above the controller's window.
struct LostCase {
    const char* name;
    QByteArray before;  // the file of the chosen name; empty: none
};

void PrintTo(const LostCase& c, std::ostream* os) {
    *os << c.name;
}

class LostDuringBackup : public ::testing::TestWithParam<LostCase> {};

// `box` is the dialog's or one of its boxes'.
bool BelongsTo(const QWidget& box, const QWidget* dialog) {
    for (const QWidget* owner = box.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == dialog)
            return true;
    }
    return false;
}

TEST_P(LostDuringBackup, LeavesNoFileThatLooksLikeABackupAndItsBoxesStayOverTheDialog) {
    op::Line1 line(testsupport::kEnglish, AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const LostCase& data = GetParam();
    const QString path = FileBeside(journey, QStringLiteral("lost.all"));
    if (!data.before.isEmpty()) {
        ASSERT_TRUE(WriteFileBytes(path, data.before));
    }
    const QByteArray expectedFile = data.before.isEmpty() ? "<missing>" : data.before;

    const qsizetype before = fake.lines().size();
    fake.Expect("@!READ TAG", kTags);
    fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
    // The cable is pulled once the first point has come.
    fake.Expect("@!READ PNT", "BEGIN\r" + kReadPoint + "\r");
    QTimer cable;
    QObject::connect(&cable, &QTimer::timeout, [&] {
        if (fake.lines().contains("@!READ PNT")) {
            cable.stop();
            fake.Disconnect();
        }
    });
    cable.start(5);
    QPointer<CDataTransferDlg> transfer;
    struct Seen {
        QString text;
        QByteArray file;
        bool overTheDialog = false;
    };
    std::vector<Seen> seen;
    const auto read = [&](QDialog& box) {
        seen.push_back(
            {qobject_cast<QMessageBox*>(&box)->text(), FileBytes(path), BelongsTo(box, transfer)});
    };
    const auto clickOk = [](QDialog& box) {
        testsupport::Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
    };
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        transfer = &dialog;
        TypePath(dialog.Widgets().destinationPath, path);
        ClickOk(dialog);
    });
    if (!data.before.isEmpty())
        journey.Boxes().Answer(
            Shown("gui::common::dlg::transfer::CDataTransferMenuDlg", "Do overwrite?"),
            QMessageBox::Yes);
    // The user reads the transfer's report until the window's watch has
    // told the loss as well.
    journey.Boxes().Drive(Shown(kDialog, "Data transfer error"), [&](QDialog& box) {
        read(box);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return seen.size() == 2; }));
        clickOk(box);
    });
    journey.Boxes().Drive(QStringLiteral("Connection Error."), [&](QDialog& box) {
        read(box);
        clickOk(box);
    });
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerBackup));

    EXPECT_EQ(SentButPolls(fake, before),
              (QList<QByteArray>{"@!READ TAG", "@!READ <MAIN>", "@!READ PNT"}));
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& box : seen) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_EQ(box.file.toStdString(), expectedFile.toStdString());
        EXPECT_TRUE(box.overTheDialog);
    }
    EXPECT_EQ(FileBytes(path).toStdString(), expectedFile.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, LostDuringBackup,
                         ::testing::Values(LostCase{"ANewFile", {}},
                                           LostCase{"AFileThatWasThere", kBackupFile}),
                         [](const ::testing::TestParamInfo<LostCase>& info) {
                             return std::string(info.param.name);
                         });

// The reads and writes of MAIN and the points copied from `source` to
// `destination`, whose connect's probe gets `probeReply` (empty: answered
// by hand).
void ExpectCopy(FakeController& source, FakeController& destination, const QByteArray& probeReply) {
    ExpectBackupReads(source);
    source.Expect("@!READ ALL", "BEGIN\r[PGM]\rNAME=MAIN\rHALT\r[PNT]\r[END]\rEND\r");
    // The connect's probe comes before the writes' empty lines.
    destination.Expect("", probeReply);
    op::ExpectWrite(destination, "@WRITE PGM", {"NAME=MAIN", "HALT"});
    op::ExpectWrite(destination, "@WRITE PNT", {kReadPoint});
    destination.Expect("@?PGN(\"MAIN\")", "1\rOK\r");
}

// What the destination of that copy receives, its probe first.
const QList<QByteArray> kCopyWrites{"",           "@WRITE PGM", "NAME=MAIN", "HALT",           "",
                                    "@WRITE PNT", kReadPoint,   "",          "@?PGN(\"MAIN\")"};

TEST(Copy, OneControllerCopiedToAnotherFromTheProjectWindow) {
    Journey journey;
    FakeController& source = journey.AddEthernetController(kLine1, kMainProgram);
    FakeController& destination = journey.AddEthernetController(kLine2);
    ASSERT_TRUE(journey.Start());

    ExpectCopy(source, destination, "NG=0.1\r");
    QString from;
    QString to;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        from = dialog.Widgets().sourceCombo->currentText();
        to = dialog.Widgets().destinationCombo->currentText();
        // The source is listed once it is connected.
        testsupport::Click(dialog.Widgets().connect);
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return dialog.Widgets().tree->topLevelItemCount() == 2; }));
        ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));

    EXPECT_EQ(from, kLine1);
    EXPECT_EQ(to, kLine2);
    EXPECT_EQ(SentButPolls(source, 0),
              (QList<QByteArray>{"", "@!READ TAG", "@!READ ALL", "@!READ <MAIN>", "@!READ PNT"}));
    EXPECT_EQ(SentButPolls(destination, 0), kCopyWrites);
    // Both are let go again once the copy has ended.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !source.hasClient(); }));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !destination.hasClient(); }));
}

// One controller dragged onto another in the project window's tree: the
// pair dialog shows the two, Return and Escape struck wherever Tab takes
// the focus (OK ready among the stops) move nothing and close nothing, and
// a click on OK copies.
TEST(Copy, ADragOntoAnotherControllerCopiesOnlyOnOk) {
    Journey journey;
    FakeController& source = journey.AddEthernetController(kLine1, kMainProgram);
    FakeController& destination = journey.AddEthernetController(kLine2);
    ASSERT_TRUE(journey.Start());

    ExpectCopy(source, destination, "NG=0.1\r");
    QList<QByteArray> sentOnKeys;
    bool struckOk = false;
    bool open = false;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        const auto& ui = dialog.Widgets();
        EXPECT_EQ(ui.sourceCombo->currentText(), kLine1);
        EXPECT_EQ(ui.destinationCombo->currentText(), kLine2);
        testsupport::Click(ui.connect);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return ui.tree->topLevelItemCount() == 2; }));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return ui.ok->isEnabled(); }));
        const qsizetype listed = source.lines().size();
        testsupport::Key(Qt::Key_Return);
        testsupport::Key(Qt::Key_Escape);
        struckOk = StrikeReturnAndEscapeAround(dialog, QApplication::focusWidget());
        sentOnKeys = SentButPolls(source, listed) + SentButPolls(destination, 0);
        open = dialog.isVisible();
        if (open)
            ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    QAbstractItemView* tree = journey.ProjectTree();
    ASSERT_TRUE(testsupport::Drag(tree, testsupport::FindItem(tree, kLine1),
                                  testsupport::FindItem(tree, kLine2)));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());

    EXPECT_EQ(sentOnKeys, QList<QByteArray>{});
    EXPECT_TRUE(struckOk);
    EXPECT_TRUE(open);
    EXPECT_EQ(SentButPolls(source, 0),
              (QList<QByteArray>{"", "@!READ TAG", "@!READ ALL", "@!READ <MAIN>", "@!READ PNT"}));
    EXPECT_EQ(SentButPolls(destination, 0), kCopyWrites);
}

// Connects the source, then clicks OK; while the destination's probe
// waits unanswered (the connect pumping events meanwhile), clicks `button`
// and then answers the probe. Whether that click was made.
bool ClickWhileTheDestinationConnects(CDataTransferDlg& dialog, FakeController& destination,
                                      QPushButton* button) {
    testsupport::Click(dialog.Widgets().connect);
    if (!testsupport::WaitUntil([&] { return dialog.Widgets().tree->topLevelItemCount() == 2; })) {
        ADD_FAILURE() << "the source lists nothing";
        return false;
    }
    bool clicked = false;
    QTimer meanwhile;
    QObject::connect(&meanwhile, &QTimer::timeout, &dialog, [&] {
        if (destination.lines().isEmpty())
            return;
        meanwhile.stop();
        clicked = testsupport::Click(button);
        destination.Send("NG=0.1\r");
    });
    meanwhile.start(5);
    ClickOk(dialog);
    return clicked;
}

// OK clicked again while the destination is still connecting (its probe
// not yet answered) starts nothing more: one connection, one probe, one
// question, one copy.
TEST(Copy, ASecondClickOnOkWhileTheDestinationConnectsStartsNothingMore) {
    Journey journey;
    FakeController& source = journey.AddEthernetController(kLine1, kMainProgram);
    FakeController& destination = journey.AddEthernetController(kLine2);
    ASSERT_TRUE(journey.Start());

    // The probe is answered by hand, once OK has been clicked again.
    ExpectCopy(source, destination, "");
    bool clickedAgain = false;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        clickedAgain = ClickWhileTheDestinationConnects(dialog, destination, dialog.Widgets().ok);
    });
    journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));

    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(destination.clients(), 1);
    EXPECT_EQ(MessageTexts(journey), (QStringList{"Do overwrite?", "Completed."}));
    EXPECT_EQ(SentButPolls(destination, 0), kCopyWrites);
}

// Cancel clicked while the destination is still connecting ends the
// dialog there: nothing is asked, read or written once the probe is
// answered, and the destination is let go.
TEST(Copy, CancelWhileTheDestinationConnectsCopiesNothing) {
    Journey journey;
    FakeController& source = journey.AddEthernetController(kLine1, kMainProgram);
    FakeController& destination = journey.AddEthernetController(kLine2);
    ASSERT_TRUE(journey.Start());

    source.Expect("@!READ TAG", kTags);
    // The probe is answered by hand, once Cancel has been clicked.
    destination.Expect("", "");
    bool cancelled = false;
    bool closed = false;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        cancelled = ClickWhileTheDestinationConnects(dialog, destination, dialog.Widgets().cancel);
        closed = !dialog.isVisible();
    });
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));

    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(closed);
    EXPECT_EQ(MessageTexts(journey), QStringList{});
    EXPECT_EQ(SentButPolls(source, 0), (QList<QByteArray>{"", "@!READ TAG"}));
    EXPECT_EQ(SentButPolls(destination, 0), QList<QByteArray>{""});
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !destination.hasClient(); }));
}

// All Check and All Uncheck wait for something to check: greyed while the
// source controller is not connected and lists nothing (a click does
// nothing), working once Connect has listed its data.
TEST(Copy, AllCheckAndAllUncheckWaitForTheSourceToListItsData) {
    Journey journey;
    FakeController& source = journey.AddEthernetController(kLine1, kMainProgram);
    journey.AddEthernetController(kLine2);
    ASSERT_TRUE(journey.Start());

    source.Expect("@!READ TAG", kTags);
    struct Seen {
        bool checkEnabled = true;
        bool uncheckEnabled = true;
        int rowsAfterClicks = -1;
        QStringList afterUncheck;
        bool okAfterUncheck = true;
        QStringList afterCheck;
        bool okAfterCheck = false;
    } seen;
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        const auto& ui = dialog.Widgets();
        QCoreApplication::processEvents();
        seen.checkEnabled = ui.allCheck->isEnabled();
        seen.uncheckEnabled = ui.allUncheck->isEnabled();
        testsupport::Click(ui.allCheck);
        testsupport::Click(ui.allUncheck);
        QCoreApplication::processEvents();
        seen.rowsAfterClicks = ui.tree->topLevelItemCount();

        testsupport::Click(ui.connect);
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return ui.tree->topLevelItemCount() == 2 && ui.allCheck->isEnabled(); }));
        EXPECT_TRUE(ui.allUncheck->isEnabled());
        testsupport::Click(ui.allUncheck);
        QCoreApplication::processEvents();
        seen.afterUncheck = CheckedRows(ui.tree);
        seen.okAfterUncheck = ui.ok->isEnabled();
        testsupport::Click(ui.allCheck);
        testsupport::WaitUntil([&] { return ui.ok->isEnabled(); });
        seen.afterCheck = CheckedRows(ui.tree);
        seen.okAfterCheck = ui.ok->isEnabled();
        testsupport::Click(ui.cancel);
    });
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));

    EXPECT_FALSE(seen.checkEnabled);
    EXPECT_FALSE(seen.uncheckEnabled);
    EXPECT_EQ(seen.rowsAfterClicks, 0);
    EXPECT_EQ(seen.afterUncheck, QStringList{});
    EXPECT_FALSE(seen.okAfterUncheck);
    EXPECT_EQ(seen.afterCheck, (QStringList{"Program", "MAIN", "Point"}));
    EXPECT_TRUE(seen.okAfterCheck);
    EXPECT_EQ(SentButPolls(source, 0), (QList<QByteArray>{"", "@!READ TAG"}));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !source.hasClient(); }));
}

// The transfer dialogs and their reports whole in each language: a backup
// that completes, a restore the controller refuses midway, and Data
// Transfer from the project window.
class TransferLayout : public ::testing::TestWithParam<int> {};

TEST_P(TransferLayout, TheDialogsAndTheirReportsShowTheirTextsWhole) {
    op::Line1 line(GetParam(), AddLine1);
    ASSERT_TRUE(line.Open());
    Journey& journey = line.journey;
    FakeController& fake = *line.fake;
    op::CZanTargetFrame* window = line.window;

    const QString backup = FileBeside(journey, QStringLiteral("line1.all"));
    std::string faults;

    ExpectBackupReads(fake);
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        TypePath(dialog.Widgets().destinationPath, backup);
        faults += testsupport::FaultsOf(&dialog);
        ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Completed."), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerBackup));
    ASSERT_TRUE(QFile::exists(backup));

    op::ExpectWrite(fake, "@WRITE PGM", {"NAME=MAIN", "HALT"});
    fake.Expect("@WRITE PNT", "NG=4.2\r");
    ExpectProgramListRead(fake);
    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        ASSERT_TRUE(TypeSourcePath(dialog, backup));
        faults += testsupport::FaultsOf(&dialog);
        ClickOk(dialog);
    });
    journey.Boxes().Answer(Shown(kDialog, "Do overwrite?"), QMessageBox::Yes);
    journey.Boxes().Answer(QStringLiteral("4.2:"), QMessageBox::Ok);
    ASSERT_TRUE(ChooseAndAnswer(journey, window, cmd::kControllerRestore));
    ASSERT_TRUE(op::WaitForLine(fake, "@!READ DIR"));

    DriveTransfer(journey, [&](CDataTransferDlg& dialog) {
        faults += testsupport::FaultsOf(&dialog);
        testsupport::Click(dialog.Widgets().cancel);
    });
    ASSERT_TRUE(ChooseInProjectWindow(journey, gui::app::cmd::kDataTransfer));
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TransferLayout, testsupport::AllLanguages(),
                         testsupport::LanguageName);

}  // namespace
