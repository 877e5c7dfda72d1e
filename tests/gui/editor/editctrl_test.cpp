// The program edit control on screen (offscreen platform): keys, the
// completion popup, tips, markers, find and replace, printing.

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "gui/common/edit/pgmprinter.h"
#include "gui/common/edit/pgmtipwindow.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/edit/qvnpgmintellisensewnd.h"
#include "tests/gui/editor/fakeeditorhost.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <QHelpEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using gui::common::edit::CQvnPgmEditCtrl;
using gui::common::edit::CQvnPgmIntelliSenseWnd;
using testgui::FakeBreakpointPane;
using Sci = QsciScintillaBase;

// The id of the command the control sends to ask for a variable's value on hover; the document
// records each one, with the variable's name as an argument.
constexpr std::uint32_t kQueryVariable = 0x0024;

// Each test gets a connected document named NAME1, a breakpoint pane that sends its commands
// through that document, and a shown, focused edit control with set 372's colouring, the program
// column limit, a few syntax tips and completion entries.
struct EditCtrl : ::testing::Test {
    testgui::ScopedUiServices ui;
    std::shared_ptr<testsupport::FakeDocument> document = testsupport::FakeDocument::Create();
    FakeBreakpointPane pane{document};
    testgui::FakeEditorHost host;
    // QPointer goes null if a test deletes the control itself, as APaneCommandMayCloseTheEditor
    // does, and deleting a null pointer in the destructor is then harmless.
    QPointer<CQvnPgmEditCtrl> edit;

    EditCtrl() {
        auto info = document->GetConnectionInfo();
        info->Set(core::conninfo::kName, QStringLiteral("NAME1"));
        document->SetConnectionInfo(info);
        document->SetConnected(true);
        host.document = document;
        host.pane = &pane;
        edit = new CQvnPgmEditCtrl(&host);
        edit->LoadEditXMLSettings(372);
        edit->SetColumnLimit(CQvnPgmEditCtrl::kProgramColumnLimit);
        edit->AddSyntaxTip("MOVE", "MOVE <axis>,<point>");
        // With a tip for "MOVE P" beside one for "MOVE", the longer key is the one shown where the
        // text has it, as the hover over "MOVE P,P1" checks.
        edit->AddSyntaxTip("MOVE P", "MOVE P,<point>[,<option>]");
        edit->AddSyntaxTip("MOVEI", "MOVEI <axis>,<point>");
        edit->AddSyntaxTip("CASE ELSE", "SELECT...CASE ELSE");
        std::vector<CQvnPgmEditCtrl::CompletionEntry> entries;
        // Entries under the prefix "M" make the word list, which the popup shows sorted; the
        // thirteen under "MOVE P" are the options offered after that statement's comma.
        for (const char* word : {"MCHREF", "MID$", "MO", "MOTOR", "MOVE P", "MOVE L", "MOVEI P"}) {
            entries.push_back({"M", word, 0});
        }
        for (const char* option : {"P", "S=", "DS=", "A1=", "A2=", "A3=", "A4=", "A5=", "A6=",
                                   "STOPON", "CONT", "ACC=", "DEC="}) {
            entries.push_back({"MOVE P", option, 0});
        }
        edit->SetCompletionEntries(entries);
        edit->resize(700, 400);
        edit->show();
        // Waiting for exposure means the key events, mouse clicks and grabs that follow act on a
        // laid-out, painted widget.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(edit));
        edit->setFocus();
    }
    ~EditCtrl() override { delete edit.data(); }

    // Null unless the popup exists and is visible, so ASSERT_TRUE(Popup()) checks that it is
    // showing.
    CQvnPgmIntelliSenseWnd* Popup() const {
        auto* popup = edit->IntelliSenseWnd();
        return popup && popup->isVisible() ? popup : nullptr;
    }
    QStringList PopupWords() const {
        QStringList words;
        for (int i = 0; i < Popup()->List()->count(); ++i) {
            words << Popup()->List()->item(i)->text();
        }
        return words;
    }
    QString SelectedWord() const {
        // A negative row means no row is selected, even while the list has a current row.
        const int row = Popup()->List()->SelectedRow();
        return row < 0 ? QString() : Popup()->List()->item(row)->text();
    }
    // A point inside the character at `offset`.
    QPoint PointOf(int offset) const {
        const int position = edit->OffsetToPosition(offset);
        const int x = int(edit->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, position));
        const int y = int(edit->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, position));
        // A small step right and down from the position's top-left corner, so the point lies
        // inside the character, not on its edge.
        return {x + 2, y + 4};
    }
    void Hover(int offset) {
        const QPoint point = PointOf(offset);
        // A ToolTip help event is what Qt sends for a mouse that rests; sending it directly makes
        // the hover act at once.
        QHelpEvent event(QEvent::ToolTip, point, edit->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(edit->viewport(), &event);
    }
};

TEST_F(EditCtrl, ReadOnlyTextTakesOnlyNavigationKeys) {
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        lines << QStringLiteral("A=%1").arg(i);
    }
    edit->SetProgramText(lines.join(u'\n'));
    edit->setReadOnly(true);
    QTest::keyClicks(edit, "XY");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->ProgramText(), lines.join(u'\n'));
    QTest::keyClick(edit, Qt::Key_Tab);  // pages down instead of inserting
    EXPECT_EQ(edit->ProgramText(), lines.join(u'\n'));
    // The first visible line has moved, which shows that Tab scrolled the view rather than doing
    // nothing.
    EXPECT_GT(edit->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_FALSE(edit->IsTextModified());
}

TEST_F(EditCtrl, EditingKeys) {
    QStringList lines;
    for (int i = 0; i < 100; ++i) {
        lines << QStringLiteral("  A=%1").arg(i);
    }
    edit->SetProgramText(lines.join(u'\n'));
    edit->GoToLine(50);
    // Three characters in, past the two-space indent, so going to the line's start can be told
    // apart from going to its first word.
    edit->SetCaretOffset(edit->CaretOffset() + 3);
    const int caret = edit->CaretOffset();
    const long first = edit->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    QTest::keyClick(edit, Qt::Key_Up, Qt::ControlModifier);  // scrolls, caret stays
    EXPECT_EQ(edit->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), first - 1);
    EXPECT_EQ(edit->CaretOffset(), caret);
    QTest::keyClick(edit, Qt::Key_Home);  // the line's start, not its first word
    EXPECT_EQ(edit->CaretOffset(), caret - 3);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    // Shift+End from the line's start selects the whole line, indent included.
    EXPECT_EQ(edit->selectedText(), "  A=50");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_FALSE(edit->IsTextModified());
}

TEST_F(EditCtrl, ShadesTheColumnsBeyondTheLimit) {
    edit->SetProgramText("A=1");
    edit->SetColumnLimit(11);
    // The width of one 'X' in the default style (32); the x positions below count whole columns in
    // this width.
    const int charWidth = int(edit->SendScintilla(Sci::SCI_TEXTWIDTH, 32, "X"));
    int left = 0;
    // The five margins' widths are added to find where the text area begins.
    for (int margin = 0; margin < 5; ++margin) {
        left += int(edit->SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin));
    }
    const QImage image = edit->viewport()->grab().toImage();
    // A limit of 11 puts the boundary after ten columns; x is two pixels past it, so five pixels
    // to the right is shaded and five to the left is not.
    const int x = left + int(edit->SendScintilla(Sci::SCI_GETMARGINLEFT)) + 10 * charWidth + 2;
    EXPECT_EQ(image.pixelColor(x + 5, 100), QColor(255, 221, 221));
    EXPECT_EQ(image.pixelColor(x - 5, 100), QColor(Qt::white));
}

// The guide at the limit is dotted, one pixel wide, with line numbers
// only; its dots stay on the text while it scrolls.
TEST_F(EditCtrl, DrawsADottedGuideAtTheLimit) {
    QStringList lines;
    for (int i = 0; i < 100; ++i) {
        lines << QStringLiteral("A=%1").arg(i);
    }
    edit->SetProgramText(lines.join(u'\n'));
    edit->SetColumnLimit(11);
    const int charWidth = int(edit->SendScintilla(Sci::SCI_TEXTWIDTH, 32, "X"));
    int left = int(edit->SendScintilla(Sci::SCI_GETMARGINLEFT));
    for (int margin = 0; margin < 5; ++margin) {
        left += int(edit->SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin));
    }
    const int x = left + 10 * charWidth + 2;
    const QColor red(255, 0, 0);
    const auto guideAt = [&](int y) {
        return edit->viewport()->grab().toImage().pixelColor(x, y) == red;
    };
    const int lineHeight = int(edit->SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    // Neighbouring pixels down the guide's column alternate between red and not, which makes the
    // guide dotted, and the column just right of it is never red, which makes it one pixel wide.
    for (int y = 100; y < 104; ++y) {
        EXPECT_NE(guideAt(y), guideAt(y + 1)) << y;
        EXPECT_FALSE(edit->viewport()->grab().toImage().pixelColor(x + 1, y) == red);
    }
    const bool dotAt100 = guideAt(100);
    // Scrolling by one line moves the text up by one line height, and the dot found at y 100 is
    // then found that much higher.
    edit->setFirstVisibleLine(1);
    EXPECT_EQ(guideAt(100 - lineHeight), dotAt100);

    // Without the line-number margin the guide is no longer drawn, while the shading beyond the
    // limit still is.
    edit->SetLineNumbersMargin(0);
    const int hiddenX = x - 45;
    const QImage hidden = edit->viewport()->grab().toImage();
    EXPECT_NE(hidden.pixelColor(hiddenX, 100), red);
    EXPECT_NE(hidden.pixelColor(hiddenX, 101), red);
    EXPECT_EQ(hidden.pixelColor(hiddenX + 5, 100), QColor(255, 221, 221));  // still shaded
}

// A line longer than 256 characters continues on the next display row
// whatever the window's width, and the row count follows the screen.
TEST_F(EditCtrl, LongLinesContinueOnTheNextRowAt256) {
    const QString text = QString(300, u'X') + u'\n' + QString(255, u'Y') + u'\n' +
                         QString(256, u'Z') + u'\n' + QStringLiteral("END");
    edit->SetProgramText(text);
    // Where lines begin: 300 X's and a break put the second line at 301, 255 Y's and a break add
    // 256, and 256 Z's and a break add 257.
    const int second = 301;
    const int third = second + 256;
    const int last = third + 257;
    for (int width : {700, 3200}) {
        edit->resize(width, 400);
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        // The 300-character line wraps into two rows at both widths.
        EXPECT_EQ(edit->SendScintilla(Sci::SCI_WRAPCOUNT, 0), 2);
        EXPECT_EQ(edit->SendScintilla(Sci::SCI_WRAPCOUNT, 1), 1);
        EXPECT_EQ(edit->SendScintilla(Sci::SCI_WRAPCOUNT, 2), 1);  // 256 fit one row
        // Row to start offset: row 1 is the first line's second part at 256; a row past the last
        // one, or a negative row, gives -1.
        const int rows[][2] = {{0, 0},    {1, 256}, {2, second}, {3, third},
                               {4, last}, {5, -1},  {-1, -1}};
        for (const auto& [row, offset] : rows) {
            EXPECT_EQ(edit->OffsetOfDisplayRow(row), offset) << row;
        }
        // Offset 299 lies on the first line's second row, and the last Z, at third + 255, still
        // lies on row 3.
        EXPECT_EQ(edit->DisplayRowOfOffset(299), 1);
        EXPECT_EQ(edit->DisplayRowOfOffset(third + 255), 3);
    }
    edit->resize(700, 400);
    QCoreApplication::processEvents();
    // The window shows fewer than 256 columns: the caret at the end of a row
    // is scrolled into view sideways, and back at the line's start.
    edit->SetCaretOffset(255);
    EXPECT_GT(edit->SendScintilla(Sci::SCI_GETXOFFSET), 0);
    EXPECT_TRUE(edit->horizontalScrollBar()->isVisible());
    const QPoint end = PointOf(255);
    EXPECT_GE(end.x(), 0);
    EXPECT_LT(end.x(), edit->viewport()->width());
    edit->SetCaretOffset(second);
    EXPECT_EQ(edit->SendScintilla(Sci::SCI_GETXOFFSET), 0);
    // An offset inside the second line maps to its row, and that row's start is the line's first
    // offset.
    EXPECT_EQ(edit->OffsetOfDisplayRow(edit->DisplayRowOfOffset(second + 10)), second);
}

// A display row holds 256 characters whatever the line's length and the
// window's width: a line of 257 takes two rows like one of 258; the rows a
// line takes, and where each begins, agree with OffsetOfDisplayRow.
TEST_F(EditCtrl, ARowHolds256CharactersForEveryLineLength) {
    for (const int length : {1, 255, 256, 257, 258, 511, 512, 513, 514, 769}) {
        // Rows needed: the length rounded up to whole 256s, e.g. 257 gives (257 + 255) / 256 = 2.
        const int rows = (length + 255) / 256;
        // The same line twice, with "END" between them and the second one ending without a break.
        edit->SetProgramText(QString(length, u'X') + QStringLiteral("\nEND\n") +
                             QString(length, u'X'));
        for (const int width : {700, 3200}) {
            edit->resize(width, 400);
            QCoreApplication::processEvents();
            SCOPED_TRACE(testing::Message() << length << " characters, " << width << " wide");
            EXPECT_EQ(edit->SendScintilla(Sci::SCI_WRAPCOUNT, 0), rows);
            for (int row = 1; row <= rows; ++row) {
                // On the first line row n begins at 256 * n; the row after its last one is the
                // "END" line, at length + 1.
                const int expected = row < rows ? 256 * row : length + 1;
                EXPECT_EQ(edit->OffsetOfDisplayRow(row), expected) << row;
                EXPECT_EQ(edit->DisplayRowOfOffset(expected), row) << row;
            }
            // The last line, which ends without a line break, the same.
            const int last = length + 5;
            // The last line's rows come after END's row, numbered from rows + 1.
            for (int row = 1; row < rows; ++row)
                EXPECT_EQ(edit->OffsetOfDisplayRow(rows + 1 + row), last + 256 * row) << row;
            // There are 2 * rows + 1 rows in all, the first line's, END's and the last line's, so
            // the next row is none.
            EXPECT_EQ(edit->OffsetOfDisplayRow(2 * rows + 1), -1);
            // The end of the text, just after the last character, lies on the final row.
            EXPECT_EQ(edit->DisplayRowOfOffset(last + length), 2 * rows);
        }
    }
}

// The program's last line ends in the editor's own line break, which is no
// part of the program: not in its text, length or lines, out of reach of the
// caret, the selection and every edit, and not printed.
TEST_F(EditCtrl, TheLineBreakAfterTheProgramIsNotThePrograms) {
    for (const QString& program :
         {QString(), QStringLiteral("A=1\nHALT"), QStringLiteral("A=1\nHALT\n")}) {
        SCOPED_TRACE(program.toStdString());
        edit->SetProgramText(program);
        EXPECT_EQ(edit->text(), program);
        EXPECT_EQ(edit->length(), program.size());
        // The line count is the program's breaks plus one, so the control's own break adds no
        // line, and the last line is whatever follows the last break, empty for a program that
        // ends in one.
        EXPECT_EQ(edit->lines(), program.count(u'\n') + 1);
        EXPECT_EQ(edit->text(edit->lines() - 1), program.section(u'\n', -1));
        // Row lines() would be the editor's extra line after the break; it is reported as no row.
        EXPECT_EQ(edit->OffsetOfDisplayRow(edit->lines()), -1);
        EXPECT_FALSE(edit->IsTextModified());

        // The caret and a selection stop at the program's end.
        for (const auto& [key, modifiers] :
             std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_End, Qt::ControlModifier},
                                                                {Qt::Key_Down, Qt::NoModifier},
                                                                {Qt::Key_PageDown, Qt::NoModifier},
                                                                {Qt::Key_Right, Qt::NoModifier}}) {
            QTest::keyClick(edit, Qt::Key(key), modifiers);
            EXPECT_EQ(edit->CaretOffset(), program.size()) << key;
        }
        QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), program);
        QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), program);
        edit->selectAll();
        EXPECT_EQ(edit->selectedText(), program);
        // A click near the bottom of the view, below the text, also puts the caret at the
        // program's end.
        const int below = edit->height() - 10;
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(60, below));
        EXPECT_EQ(edit->CaretOffset(), program.size());

        // Delete at the end deletes nothing; typing there and a new line
        // join the program, and undo takes them back.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), program);
        EXPECT_FALSE(edit->IsTextModified());
        QTest::keyClicks(edit, "B");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), program + "B\n");
        EXPECT_EQ(edit->lines(), program.count(u'\n') + 2);
        // The editor's extra line after the program stays invisible even after a new line is
        // added.
        EXPECT_FALSE(edit->SendScintilla(Sci::SCI_GETLINEVISIBLE, edit->lines()));
        // Two undos take back the break and the B; one redo brings back only the B.
        edit->undo();
        edit->undo();
        EXPECT_EQ(edit->text(), program);
        edit->redo();
        EXPECT_EQ(edit->text(), program + "B");

        // All of it selected and deleted leaves an empty program.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(edit->lines(), 1);
        QTest::keyClicks(edit, "C");
        EXPECT_EQ(edit->text(), "C");
        edit->SetTextModified(false);
    }
    // Found and replaced at the end.
    edit->SetProgramText("A=1\nB=A");
    EXPECT_EQ(edit->ReplaceAll("A", "Z", true, true), 2);
    EXPECT_EQ(edit->text(), "Z=1\nB=Z");
    edit->SetCaretOffset(edit->length());
    EXPECT_TRUE(edit->FindNext("Z", false, true, true));
    // The match found from the program's end is the Z at offset 6, and the caret stops after it,
    // at 7.
    EXPECT_EQ(edit->CaretOffset(), 7);
    // Go to a line past the end: the last.
    for (const int line : {2, 5}) {
        edit->GoToLine(line);
        EXPECT_EQ(edit->CaretLine(), 1);
        EXPECT_FALSE(edit->SendScintilla(Sci::SCI_GETLINEVISIBLE, 2));
    }
}

// The line ends, which give a row its width, show as nothing: in the
// paper, the execution line's colour or the selection's.
TEST_F(EditCtrl, LineEndsShowInTheBackgroundOfTheirLine) {
    edit->SetProgramText("A=1\nB=2\nC=3\nD=4");
    edit->SetExecutionLine(1);
    edit->SendScintilla(Sci::SCI_SETSEL, 10L, 13L);  // "3\nD"
    // A zero-width caret keeps it out of the pixels sampled below.
    edit->SendScintilla(Sci::SCI_SETCARETWIDTH, 0L);
    QCoreApplication::processEvents();
    const QImage shown = edit->viewport()->grab().toImage();
    const int charWidth = int(edit->SendScintilla(Sci::SCI_TEXTWIDTH, 32, "X"));
    const int height = int(edit->SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    // Collects every colour in the cell just after a line's last character: one character wide,
    // the line's full height, skipping its first pixel column.
    const auto colours = [&](int line) {
        const long end = edit->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
        const int x = int(edit->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, end));
        const int y = int(edit->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, end));
        QSet<QRgb> seen;
        for (int dy = 0; dy < height; ++dy) {
            for (int dx = 1; dx < charWidth; ++dx)
                seen.insert(shown.pixel(x + dx, y + dy));
        }
        return seen;
    };
    EXPECT_EQ(colours(0), QSet<QRgb>{QColor(Qt::white).rgb()});
    EXPECT_EQ(colours(1), QSet<QRgb>{CQvnPgmEditCtrl::kExecutionColor.rgb()});
    EXPECT_EQ(colours(2), QSet<QRgb>{edit->palette().color(QPalette::Highlight).rgb()});
}

TEST_F(EditCtrl, EnterIndentsAndClosesTheBlock) {
    edit->SetProgramText("FOR I=1 TO 10");
    // Offset 13 is the end of "FOR I=1 TO 10".
    edit->SetCaretOffset(13);
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter after FOR opens a line indented by four spaces and adds the closing NEXT below it.
    EXPECT_EQ(edit->ProgramText(), "FOR I=1 TO 10\n    \nNEXT");
    // 13 characters, the break and the four spaces put the caret at 18.
    EXPECT_EQ(edit->CaretOffset(), 18);
    QTest::keyClicks(edit, "A=I");
    EXPECT_EQ(edit->ProgramText(), "FOR I=1 TO 10\n    A=I\nNEXT");
    EXPECT_TRUE(edit->IsTextModified());
}

TEST_F(EditCtrl, GivenTextIsNoEditButTheFirstEditMakesBreakpointsStale) {
    edit->SetProgramText("A=1\nB=2\nC=3");
    EXPECT_FALSE(edit->IsTextModified());
    // Setting a breakpoint sends one command through the pane and puts a breakpoint marker on the
    // line.
    ASSERT_TRUE(edit->ToggleBreakpoint(1));
    EXPECT_EQ(document->CommandsWithId(FakeBreakpointPane::kBreakpointCommand).size(), 1u);
    EXPECT_TRUE(edit->markersAtLine(1) & (1 << CQvnPgmEditCtrl::kMarkerBreakpoint));
    edit->SetProgramText("A=1\nB=2\nC=3\n");  // normalised after a save
    // Text that differs only by a final break is no edit, so the breakpoint stays fresh and keeps
    // its plain marker.
    EXPECT_FALSE(edit->IsBreakpointsStale());
    EXPECT_TRUE(edit->markersAtLine(1) & (1 << CQvnPgmEditCtrl::kMarkerBreakpoint));

    edit->SetCaretOffset(0);
    // The first real edit marks the text modified and the breakpoint stale, and its pane row goes
    // to state 2.
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_TRUE(edit->IsTextModified());
    EXPECT_TRUE(edit->IsBreakpointsStale());
    EXPECT_TRUE(edit->markersAtLine(1) & (1 << CQvnPgmEditCtrl::kMarkerBreakpointStale));
    ASSERT_EQ(pane.rows.size(), 1u);
    EXPECT_EQ(pane.rows[0].state, 2);

    // Two lines inserted above: the marker and the row follow.
    edit->SetCaretOffset(0);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->markersAtLine(3) & (1 << CQvnPgmEditCtrl::kMarkerBreakpointStale));
    EXPECT_EQ(pane.rows[0].line, "4");
    EXPECT_EQ(pane.rows[0].data, 2);
    // Undo takes them back.
    edit->undo();
    edit->undo();
    EXPECT_TRUE(edit->markersAtLine(1) & (1 << CQvnPgmEditCtrl::kMarkerBreakpointStale));
    EXPECT_EQ(pane.rows[0].line, "2");
}

TEST_F(EditCtrl, DeletingABreakpointLineRemovesItsMarker) {
    edit->SetProgramText("A=1\nB=2\nC=3\nD=4");
    ASSERT_TRUE(edit->ToggleBreakpoint(1));
    ASSERT_TRUE(edit->ToggleBreakpoint(3));
    // Select the whole second line and delete it.
    edit->setSelection(1, 0, 2, 0);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->ProgramText(), "A=1\nC=3\nD=4");
    EXPECT_EQ(edit->Breakpoints().Markers().size(), 1u);
    EXPECT_EQ(edit->Breakpoints().Markers()[0].line, 2);
    EXPECT_EQ(edit->markerFindNext(0, 0x3), 2);
    // The deleted line's breakpoint went off the controller; the other one
    // moved with its line and the edit made it stale.
    EXPECT_EQ(document->CommandsWithId(FakeBreakpointPane::kBreakpointCommand).size(), 3u);
    ASSERT_EQ(pane.rows.size(), 1u);
    EXPECT_EQ(pane.rows[0], (FakeBreakpointPane::Row{2, "3", "MAIN", "3", 4}));
}

TEST_F(EditCtrl, MarginClickTogglesBreakpointsUnlessCommonIsShown) {
    edit->SetProgramText("A=1\nB=2\nC=3");
    const QPoint margin(5, PointOf(4).y());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, margin);
    EXPECT_EQ(edit->Breakpoints().Markers(),
              (std::vector<gui::common::edit::BreakpointMarkers::Marker>{{1, false}}));
    host.showingCommon = true;
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, margin);
    EXPECT_EQ(edit->Breakpoints().Markers().size(), 1u);
    host.showingCommon = false;
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, margin);
    EXPECT_TRUE(edit->Breakpoints().Markers().empty());
    // Two commands, the set and the removal; the click ignored while common was shown sent none.
    EXPECT_EQ(document->CommandsWithId(FakeBreakpointPane::kBreakpointCommand).size(), 2u);
}

TEST_F(EditCtrl, BookmarksAndTheExecutionLine) {
    edit->SetProgramText("A=1\nB=2\nC=3\nD=4\nE=5\nF=6");
    edit->ToggleBookmark(2);
    edit->ToggleBookmark(4);
    edit->GoToLine(0);
    for (int expected : {2, 4, 2}) {  // forwards, wrapping around
        ASSERT_TRUE(edit->NextBookmark());
        EXPECT_EQ(edit->CaretLine(), expected);
    }
    ASSERT_TRUE(edit->PreviousBookmark());
    EXPECT_EQ(edit->CaretLine(), 4);
    // Bookmark 4 toggled off and the rest cleared leave nothing to go to.
    edit->ToggleBookmark(4);
    edit->ClearBookmarks();
    EXPECT_FALSE(edit->NextBookmark());
    EXPECT_TRUE(pane.rows.empty());  // bookmarks are no breakpoints

    edit->SetExecutionLine(3);
    EXPECT_EQ(edit->markersAtLine(3), 1u << CQvnPgmEditCtrl::kMarkerExecution);
    // True marks the new execution line as an error, and the marker on the old line is gone.
    edit->SetExecutionLine(1, true);
    EXPECT_EQ(edit->markersAtLine(3), 0u);
    EXPECT_EQ(edit->markersAtLine(1), 1u << CQvnPgmEditCtrl::kMarkerExecutionError);
    edit->SetExecutionLine(-1);
    EXPECT_EQ(edit->markersAtLine(1), 0u);

    // Text given anew (a save's normalised text) keeps the execution line
    // where it stands, in its colour, while that line exists.
    for (bool error : {false, true}) {
        edit->SetExecutionLine(2, error);
        edit->SetProgramText("A=1\nB=2\nC=30\nD=4");
        const auto marker =
            error ? CQvnPgmEditCtrl::kMarkerExecutionError : CQvnPgmEditCtrl::kMarkerExecution;
        EXPECT_EQ(edit->markersAtLine(2), 1u << marker) << error;
        EXPECT_EQ(edit->markerFindNext(0, 1 << marker), 2);
    }
    edit->SetProgramText("A=1");
    EXPECT_EQ(edit->markerFindNext(0, (1 << CQvnPgmEditCtrl::kMarkerExecution) |
                                          (1 << CQvnPgmEditCtrl::kMarkerExecutionError)),
              -1);
}

TEST_F(EditCtrl, FileDocumentsHaveNoBreakpoints) {
    // The control looks at the host's document when toggling, so replacing it with a
    // file-connection document makes the toggle refuse, and no row is made.
    host.document = testsupport::FakeDocument::Create(core::kZanController, core::kConnectionFile);
    edit->SetProgramText("A=1");
    EXPECT_FALSE(edit->ToggleBreakpoint(0));
    EXPECT_TRUE(pane.rows.empty());
}

TEST_F(EditCtrl, APaneCommandMayCloseTheEditor) {
    edit->SetProgramText("A=1");
    // The pane runs this right after sending its command, so the test passes only if
    // ToggleBreakpoint does not use the control once the command has gone.
    pane.afterCommand = [this] { delete edit.data(); };
    edit->ToggleBreakpoint(0);
    EXPECT_TRUE(edit.isNull());
}

TEST_F(EditCtrl, CompletionPopupFlow) {
    edit->SetProgramText("");
    QTest::keyClicks(edit, "M");
    ASSERT_TRUE(Popup());
    // The words are listed sorted, "MOVE L" before "MOVE P", and the first is selected.
    EXPECT_EQ(PopupWords(),
              (QStringList{"MCHREF", "MID$", "MO", "MOTOR", "MOVE L", "MOVE P", "MOVEI P"}));
    EXPECT_EQ(SelectedWord(), "MCHREF");
    QTest::keyClicks(edit, "OVES");
    ASSERT_TRUE(Popup());
    // No word begins with MOVES: MOVE is focused, nothing selected.
    EXPECT_EQ(SelectedWord(), "");
    EXPECT_EQ(Popup()->List()->currentRow(), 4);
    // Backspace back to "MOVE" selects the first word that begins with it.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(SelectedWord(), "MOVE L");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(SelectedWord(), "MOVE P");
    // Down moves only the selection; the text is still what was typed.
    EXPECT_EQ(edit->ProgramText(), "MOVE");
    // Enter replaces the typed word with the selected one and closes the popup.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(edit->ProgramText(), "MOVE P");

    // A comma closes the popup first, then opens the statement's options
    // with the statement's syntax beside them.
    QTest::keyClick(edit, Qt::Key_Comma);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->List()->count(), 13);
    // The options come with the longer "MOVE P" syntax, not plain MOVE's.
    EXPECT_EQ(Popup()->List()->TipWindow()->ShownText(), "MOVE P,<point>[,<option>]");
    QTest::keyClicks(edit, "S");
    EXPECT_EQ(SelectedWord(), "S=");
    // Tab also puts in the selected option and closes the popup.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->ProgramText(), "MOVE P,S=");
    EXPECT_FALSE(Popup());
    QTest::keyClicks(edit, "10");
    QTest::keyClick(edit, Qt::Key_Comma);
    auto* first = Popup();
    ASSERT_TRUE(first);
    // A second comma with the popup open: the first popup closes.
    QTest::keyClick(edit, Qt::Key_Comma);
    EXPECT_FALSE(first->isVisible());
    // Each comma goes into the text as well as working the popup.
    EXPECT_EQ(edit->ProgramText(), "MOVE P,S=10,,");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(Popup());

    // Enter without a selected row is the editor's new line; Delete goes
    // to the editor and closes the popup.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "MX");
    ASSERT_TRUE(Popup());
    EXPECT_EQ(SelectedWord(), "");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(Popup());
    // With no row selected, Enter inserted a break after "MX", and the word stayed as typed.
    EXPECT_TRUE(edit->ProgramText().endsWith("\nMX\n"));
    QTest::keyClicks(edit, "M");
    ASSERT_TRUE(Popup());
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_FALSE(Popup());

    // Nothing opens after an assignment.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "A=M");
    EXPECT_FALSE(Popup());
    // Leaving the word closes the popup.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "M");
    ASSERT_TRUE(Popup());
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_FALSE(Popup());
}

TEST_F(EditCtrl, SpaceShowsTheStatementsTipBelowTheLine) {
    edit->SetProgramText("");
    QTest::keyClicks(edit, "MOVE");
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape first closes the popup that typing MOVE opened, so the Space works the tip alone.
    QTest::keyClick(edit, Qt::Key_Space);
    auto* tip = edit->TipWindow();
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->ShownText(), "MOVE <axis>,<point>");
    const QPoint lineTop = edit->viewport()->mapToGlobal(PointOf(0));
    EXPECT_GT(tip->geometry().top(), lineTop.y());
    QTest::keyClicks(edit, "P");  // the next key hides it
    EXPECT_FALSE(tip->isVisible());

    edit->SetProgramText("");
    // After an apostrophe the word is in a comment, so Space shows no tip; with word completion
    // off it shows none either.
    QTest::keyClicks(edit, "'MOVE");
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_FALSE(tip->isVisible());
    edit->SetCompleteWord(false);
    edit->SetProgramText("");
    QTest::keyClicks(edit, "MOVE");
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(EditCtrl, HoverTips) {
    core::CVars vars;
    // The data manager knows only A(3), with the value 12; C is not in the list.
    vars.Add({"A(3)", "12", 0});
    document->DataManager()->SetVars(vars);
    const QString text = "B=A(3)+1 ' MOVE\nMOVE P,P1\nCASE ELSE\nC=1";
    edit->SetProgramText(text);

    // Hovering a variable sends one query naming it, index included, and the tip shows name=value.
    Hover(int(text.indexOf("A(3)")));
    ASSERT_EQ(document->CommandsWithId(kQueryVariable).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(kQueryVariable)[0].arguments.at("name"), "A(3)");
    EXPECT_EQ(edit->HoverTipText(), "A(3)=12");
    Hover(int(text.indexOf("A(3)")) + 1);  // again: nothing more asked
    EXPECT_EQ(document->CommandsWithId(kQueryVariable).size(), 1u);

    Hover(int(text.indexOf("MOVE")));  // in the comment: no tip
    EXPECT_FALSE(!edit->HoverTipText().isEmpty());
    // Just after the break, on the second line's MOVE, which gets the longer "MOVE P" tip.
    Hover(int(text.indexOf("\nMOVE")) + 1);
    EXPECT_EQ(edit->HoverTipText(), "MOVE P,<point>[,<option>]");
    // Hovering ELSE in "CASE ELSE" finds the two-word tip.
    Hover(int(text.indexOf("ELSE")));
    EXPECT_EQ(edit->HoverTipText(), "SELECT...CASE ELSE");

    // A variable the controller does not know: asked once, no tip.
    Hover(int(text.indexOf("C=1")));
    // The query for C is sent, but the control has no value for it, so no tip shows.
    EXPECT_EQ(document->CommandsWithId(kQueryVariable).size(), 2u);
    EXPECT_FALSE(!edit->HoverTipText().isEmpty());

    // Leaving the word forgets it: the next hover asks again.
    QTest::mouseMove(edit->viewport(), PointOf(int(text.indexOf("1 '"))));
    EXPECT_TRUE(edit->HoverTipText().isEmpty());
    Hover(int(text.indexOf("A(3)")));
    EXPECT_EQ(document->CommandsWithId(kQueryVariable).size(), 3u);

    // Syntax tips off: a keyword shows nothing.
    edit->SetSyntaxTipOption(false);
    Hover(int(text.indexOf("\nMOVE")) + 1);
    EXPECT_FALSE(!edit->HoverTipText().isEmpty());
}

TEST_F(EditCtrl, FindAndReplace) {
    edit->SetProgramText("X=AB\nY=A\nZ=A");
    EXPECT_TRUE(edit->FindNext("A", true, true, true));
    EXPECT_EQ(edit->selectedText(), "A");
    // The match found is the A at offset 7, on the second line, with the caret after it at 8.
    EXPECT_EQ(edit->CaretOffset(), 8);

    edit->setReadOnly(true);
    EXPECT_FALSE(edit->ReplaceText("A", "Q", true, true, true));
    EXPECT_EQ(edit->ReplaceAll("A", "Q", true, true), 0);
    edit->setReadOnly(false);
    // A null QString counts as no replacement, unlike the empty string used next.
    EXPECT_FALSE(edit->ReplaceText("A", QString(), true, true, true));  // no replacement

    // An empty replacement deletes the selected match and goes on.
    EXPECT_TRUE(edit->ReplaceText("A", "", true, true, true));
    EXPECT_EQ(edit->ProgramText(), "X=AB\nY=\nZ=A");
    EXPECT_EQ(edit->selectedText(), "A");

    EXPECT_EQ(edit->ReplaceAll("a", "Bee", false, false), 2);
    EXPECT_EQ(edit->ProgramText(), "X=BeeB\nY=\nZ=Bee");
    edit->undo();  // one undoable edit
    EXPECT_EQ(edit->ProgramText(), "X=AB\nY=\nZ=A");
}

TEST_F(EditCtrl, PrintsHeaderFooterAndContinuesLongLines) {
    // pdftotext turns the printed PDF back into text, so the header, footer and lines can be
    // searched.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // 2 + 250 + 9 = 261 characters, more than 256, so LONGTAIL falls on a continuation row.
    QStringList lines = {"' " + QString(250, u'X') + " LONGTAIL", "MOVE P,P1"};
    edit->SetProgramText(lines.join(u'\n'));
    edit->SetExecutionLine(1);
    testsupport::TempDir dir;
    const QString pdf = dir.path() + "/program.pdf";
    auto printer = edit->CreatePrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    ASSERT_TRUE(edit->Print(*printer));

    QProcess process;
    process.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The header carries the connection name, NAME1, set in the fixture, and the program's number
    // and name.
    EXPECT_TRUE(out.contains("NAME1 - Program[3:MAIN]")) << out.toStdString();
    EXPECT_TRUE(out.contains(QDate::currentDate().toString("yyyy/MM/dd")));
    // One page only: the footer of page 1 and no page 2.
    EXPECT_TRUE(out.contains("- 1 -"));
    EXPECT_FALSE(out.contains("- 2 -"));
    // Line ends print as nothing.
    EXPECT_FALSE(out.contains("LF")) << out.toStdString();
    // The long line continues on the next printed row, without a number.
    EXPECT_TRUE(out.contains("LONGTAIL")) << out.toStdString();
    const QStringList printed = out.split(u'\n');
    const auto tail = std::find_if(printed.begin(), printed.end(),
                                   [](const QString& l) { return l.contains("LONGTAIL"); });
    ASSERT_NE(tail, printed.end());
    // The continuation row carries no line number, so it starts with neither 1 nor 2.
    EXPECT_FALSE(tail->trimmed().startsWith(u'1'));
    EXPECT_FALSE(tail->trimmed().startsWith(u'2'));
    // Two lines, no third (the editor's own line break after the program).
    EXPECT_FALSE(std::any_of(printed.begin(), printed.end(), [](const QString& l) {
        return l.trimmed().startsWith(u'3');
    })) << out.toStdString();
    // The program is as it was, and its end as safe.
    EXPECT_EQ(edit->text(), lines.join(u'\n'));
    EXPECT_FALSE(edit->IsTextModified());
    EXPECT_FALSE(edit->isUndoAvailable());
    // After printing, Delete at the end still finds nothing to delete.
    edit->SetCaretOffset(edit->length());
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), lines.join(u'\n'));
}

}  // namespace
