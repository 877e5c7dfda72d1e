// Data moved between controllers and files as a user moves it: a controller
// backed up to a file from its window, a file restored into it (all of it,
// or its points only), one controller copied to another from the project
// window's Data Transfer, once however often OK is clicked while it
// connects, and not at all once Cancel is, and Return and Escape moving
// nothing wherever the focus is in a dropped pair; a transfer cancelled
// midway and a write the controller refuses, each told to the user with
// nothing left looking complete. The dialogs pass the layout check in each
// language. Typed paths have journeys of their own (transferpaths).

#include "gui/common/dlg/command/commandwaitdlg.h"
#include "tests/journeys/transfersteps.h"
#include "tests/support/journeylanguages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using namespace transfersteps;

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
