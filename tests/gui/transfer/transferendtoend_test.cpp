// A backup of the fake controller over a pseudo-terminal into a new ".all"
// file, and its restore, through the real documents and the dialogs.

#include "gui/common/dlg/transfer/datatransfervariants.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/tempdir.h"
#include "tests/support/zandocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace gui::common::dlg::transfer {
namespace {

using namespace Qt::StringLiterals;
namespace key = core::conninfo;

// Cuts off every line before the first exact match of first, so checks see only what followed it;
// with no match the result is empty and the comparison fails rather than indexing past the end.
// Example: {"A", "@!READ TAG", "B"} with first "@!READ TAG" gives {"@!READ TAG", "B"}.
QList<QByteArray> From(const QList<QByteArray>& lines, const QByteArray& first) {
    const qsizetype start = lines.indexOf(first);
    return start < 0 ? QList<QByteArray>() : lines.mid(start);
}

TEST(TransferEndToEnd, BackupIntoANewFileAndRestoreIt) {
    testsupport::TempDir dir;
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    auto controller = testsupport::ConnectZanOverPty(fake, u"RC1"_s);
    ASSERT_TRUE(controller);

    // Each Expect pairs a line the fake must receive with its reply; the tag list holds one
    // program, MAIN, and a point section, which is why the tree shows two top-level rows.
    fake.Expect("@!READ TAG", "BEGIN\r[PGM]\rNAME=MAIN\r[PNT]\r\rEND\r");
    fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2\r\rEND\r");
    const QString path = dir.file(u"backup"_s) + u".all"_s;
    {
        // The controller in the third argument makes this dialog read from it; the restore below
        // passes it as the fourth argument instead.
        CDataTransferTargetDlg backup(nullptr, {}, controller, nullptr);
        backup.InitDialog();
        backup.show();
        ASSERT_EQ(backup.Widgets().tree->topLevelItemCount(), 2);
        // The queued path answers the browse button's file dialog, so the destination is set
        // without a real dialog.
        ui->QueueFile(path);
        backup.Widgets().destinationBrowse->click();
        ASSERT_EQ(backup.Widgets().destinationPath->text(), path);
        QCoreApplication::processEvents();
        backup.Widgets().ok->click();
        EXPECT_EQ(backup.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ui->Texts(), (std::vector<QString>{u"Completed."_s}));
    // Lines the fake received before the first read are dropped, so only the order of the three
    // reads is compared.
    EXPECT_EQ(From(fake.lines(), "@!READ TAG"),
              (QList<QByteArray>{"@!READ TAG", "@!READ <MAIN>", "@!READ PNT"}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Each marker and value of the backup must appear in the written file, which is printed whole
    // on failure.
    for (const char* part : {"[PGM]", "NAME=MAIN", "HALT", "[PNT]", "P1=1 2", "[END]"})
        EXPECT_TRUE(written.contains(part)) << part << "\n" << written.toStdString();
    file.close();

    // The restore connects the controller for its own length only.
    ASSERT_EQ(controller->Disconnect(), rc::kOk);
    fake.Expect("", "NG=0.1\r");
    fake.Expect("@WRITE PGM", "READY\r");
    fake.Expect("@WRITE PNT", "READY\r");
    // The repeating replies keep answering however many further lines the restore sends.
    fake.Expect({.expect = "", .reply = "OK\r", .repeat = true});
    fake.Expect({.expect = "@?PGN(\"MAIN\")", .reply = "1\rOK\r", .repeat = true});
    ui->Clear();
    {
        CDataTransferTargetDlg restore(nullptr, {}, nullptr, controller);
        restore.InitDialog();
        restore.show();
        restore.Widgets().sourcePath->setFocus();
        restore.Widgets().sourcePath->setText(path);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(restore.Widgets().sourcePath, &enter);
        // Return takes the file only: nothing is asked or written yet.
        ASSERT_TRUE(restore.Source());
        ASSERT_EQ(restore.Widgets().tree->topLevelItemCount(), 2);
        EXPECT_TRUE(restore.isVisible());
        EXPECT_TRUE(ui->Texts().empty());
        EXPECT_FALSE(fake.lines().contains("@WRITE PGM"));
        QCoreApplication::processEvents();
        // Yes answers the overwrite question that OK asks before anything is written.
        ui->QueueAnswer(QMessageBox::Yes);
        restore.Widgets().ok->click();
        EXPECT_EQ(restore.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ui->Texts(), (std::vector<QString>{u"Do overwrite?"_s, u"Completed."_s}));
    QList<QByteArray> restored = From(fake.lines(), "@WRITE PGM");
    ASSERT_GE(restored.size(), 8);
    // The point comes back in the file's column layout.
    EXPECT_EQ(restored[5].simplified(), "P1 =1 2 0 0 0 0") << restored[5].toStdString();
    restored[5] = "P1";
    EXPECT_EQ(restored.mid(0, 8), (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "HALT", "",
                                                     "@WRITE PNT", "P1", "", "@?PGN(\"MAIN\")"}));
    EXPECT_FALSE(controller->IsConnected());
}

}  // namespace
}  // namespace gui::common::dlg::transfer
