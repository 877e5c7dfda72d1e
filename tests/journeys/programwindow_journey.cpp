// The program window as the user meets it: a program opened from the window
// tree, typed into and saved, in the English and in the Japanese interface,
// with a task standing on one of its lines, and with a line longer than a
// display row.

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/view/pgmeditview.h"
#include "tests/support/journey.h"
#include "tests/support/journeyprogram.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringEncoder>
#include <QToolBar>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using gui::common::frame::CTargetPgmEditFrame;
using testsupport::Journey;
using testsupport::program::OpenMain;
using testsupport::program::ProgramWindow;
using testsupport::program::ProgramWritten;
using Sci = QsciScintillaBase;

const QByteArray kMain = "1,,,100,10,m,,MAIN\r";
const QString kJapanese = QString::fromUtf16(u"\u65e5\u672c\u8a9e\u30c6\u30b9\u30c8");

// A click on the controller window's toolbar button of a command, which
// goes to the active program window.
// The buttons follow the program's state when the window next updates them.
bool ClickCommand(const ProgramWindow& program, int command) {
    QAction* action = program.window->Commands().Action(command);
    if (!action || !testsupport::WaitUntil([action] { return action->isEnabled(); }))
        return false;
    return testsupport::ClickToolButton(program.window, action);
}

// A new last line: PRINT with the Japanese text, typed at the program's end.
void TypePrintLine(CQvnPgmEditCtrl* edit) {
    testsupport::Click(edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, edit);
    testsupport::Type("PRINT \"", edit);
    testsupport::CommitText(kJapanese, edit);
    testsupport::Type("\"", edit);
}

// The controller's side of a write of MAIN (program 1) and the directory
// read after it.
void ExpectProgramWrite(testsupport::FakeController& fake, const QList<QByteArray>& written) {
    testsupport::program::ExpectProgramWrite(fake, "MAIN", 1, written, kMain);
}

bool WrotePrograms(const testsupport::FakeController& fake) {
    return fake.lines().contains("@WRITE PGM");
}

// The write ended: the directory was read again after it (once more than
// at the opening) and the title lost its modified mark.
bool Saved(const testsupport::FakeController& fake, const ProgramWindow& program) {
    return fake.lines().count("@!READ DIR") == 2 && !program.frame->windowTitle().endsWith(" *");
}

TEST(ProgramWindow, JapaneseTypedInTheEnglishInterfaceIsRefusedWithItsLineAndNothingIsSent) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMain);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, "A=1\rHALT\r");
    ASSERT_TRUE(program.edit);

    TypePrintLine(program.edit);
    ASSERT_TRUE(program.edit->text().endsWith("PRINT \"" + kJapanese + "\""));
    journey.Boxes().Answer("holds the character", QMessageBox::Ok);
    ASSERT_TRUE(ClickCommand(program, gui::common::frame::cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !journey.Boxes().All().empty(); }));

    EXPECT_TRUE(journey.Boxes().Texts().value(0).startsWith(
        QString::fromUtf16(u"Line 3 holds the character \"\u65e5\", which the code page "
                           u"windows-1252 cannot hold.")))
        << journey.Boxes().Texts().value(0).toStdString();
    EXPECT_FALSE(WrotePrograms(fake));
    // The edits and their mark stay.
    EXPECT_TRUE(program.edit->text().endsWith("PRINT \"" + kJapanese + "\""));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return program.frame->windowTitle().endsWith(" *"); }))
        << program.frame->windowTitle().toStdString();
    // Left unsaved at the end.
    journey.ExpectAtClose("Data has been changed.", QMessageBox::No);
}

TEST(ProgramWindow, JapaneseTypedInTheJapaneseInterfaceIsSentInShiftJisAndReadsBackEqual) {
    Journey journey(testsupport::kJapanese);
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMain);
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, "A=1\rHALT\r");
    ASSERT_TRUE(program.edit);

    TypePrintLine(program.edit);
    const QString typed = program.edit->text();
    QStringEncoder shiftJis("Shift_JIS");
    const QByteArray sent = "PRINT \"" + QByteArray(shiftJis.encode(kJapanese)) + "\"";
    ExpectProgramWrite(fake, {"A=1", "HALT", sent});
    ASSERT_TRUE(ClickCommand(program, gui::common::frame::cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Saved(fake, program); }))
        << program.frame->windowTitle().toStdString();

    EXPECT_EQ(ProgramWritten(fake),
              (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "PGN=1", "A=1", "HALT", sent, ""}));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});

    // Reload: the controller gives back what it received.
    fake.Expect("@!READ <MAIN>", "NAME=MAIN\rA=1\rHALT\r" + sent + "\r\rEND\r");
    ASSERT_TRUE(ClickCommand(program, gui::common::frame::cmd::kReload));
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().count("@!READ <MAIN>") == 2 && program.edit->text() == typed;
    })) << program.edit->text().toStdString();
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(ProgramWindow, ATaskStandingOnLineThreeKeepsItsMarkerThroughASave) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMain);
    // Task 1 runs MAIN (program 1) and stands stopped on line 3.
    fake.Expect({.expect = "@?TASKS", .reply = "1\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?TSKMON T1", .reply = "1,3,S,32\rOK\r", .repeat = true});
    fake.Expect({.expect = "@?TSKECD T1", .reply = "0.0\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    const ProgramWindow program = OpenMain(journey, fake, "A=1\rB=2\rC=3\rHALT\r");
    ASSERT_TRUE(program.edit);
    const auto marked = [&] {
        return (program.edit->markersAtLine(2) & (1u << CQvnPgmEditCtrl::kMarkerExecutionError)) !=
               0;
    };
    ASSERT_TRUE(testsupport::WaitUntil(marked));

    testsupport::Click(program.edit->viewport());
    testsupport::Key(Qt::Key_End, Qt::ControlModifier, program.edit);
    testsupport::Key(Qt::Key_Return, Qt::NoModifier, program.edit);
    testsupport::Type("D=4", program.edit);
    ExpectProgramWrite(fake, {"A=1", "B=2", "C=3", "HALT", "D=4"});
    ASSERT_TRUE(ClickCommand(program, gui::common::frame::cmd::kSave));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Saved(fake, program); }))
        << program.frame->windowTitle().toStdString();
    EXPECT_EQ(ProgramWritten(fake), (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "PGN=1", "A=1",
                                                       "B=2", "C=3", "HALT", "D=4", ""}));
    EXPECT_TRUE(marked());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(ProgramWindow, ACommentOf300CharactersShowsOnTwoRowsWithOneLineNumber) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController("Line1", kMain);
    ASSERT_TRUE(journey.Start());
    const QByteArray comment = "'" + QByteArray(299, 'X');
    const ProgramWindow program = OpenMain(journey, fake, comment + "\rHALT\r");
    ASSERT_TRUE(program.edit);
    CQvnPgmEditCtrl* edit = program.edit;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return edit->text().startsWith(comment); }));

    // Two rows for the comment, HALT on the third.
    EXPECT_EQ(edit->OffsetOfDisplayRow(1), 256);
    EXPECT_EQ(edit->OffsetOfDisplayRow(2), 301);
    // The number margin shows "1" on the first row, nothing on the second,
    // "2" on the third.
    const QImage shown = edit->viewport()->grab().toImage();
    const int left = int(edit->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0));
    const int right = left + int(edit->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 1));
    const int height = int(edit->SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    const auto numbered = [&](int row) {
        const QColor background = shown.pixelColor(left + 1, row * height + 1);
        for (int y = row * height; y < (row + 1) * height; ++y) {
            for (int x = left; x < right; ++x) {
                if (shown.pixelColor(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(numbered(0));
    EXPECT_FALSE(numbered(1));
    EXPECT_TRUE(numbered(2));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

}  // namespace
