// The program dialogs: their rules, what they read from the controller
// document behind their owner and what they hand back.

#include "gui/common/dlg/programdialogs.h"

#include "core/idatamanager.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/zan/dlg/maintenance/zanpgmdirdlg.h"
#include "gui/zan/dlg/programdialoghooks.h"
#include "gui/zan/pane/panehooks.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/panes/fakezanframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui::common::dlg {
namespace {

using testsupport::FakeDocument;

// Checks the program dialogs' plain rules first (priority range, name filtering, the automatic
// number, which programs may be loaded), then the dialogs themselves, built over a fake controller
// window whose document records each command and replays scripted replies. A test that wants a
// directory read scripts kReadDir with ReadsDirectory, so the store is filled only when the dialog
// actually sends the read. Other tests seed the store directly and expect no read. The fixture's
// ScopedUiServices collects message boxes, so a test can check their texts and order.
constexpr std::uint32_t kReadDir = 0x400D;

// Builds a CDirs from (number, name) pairs in the given order, taking each name as Latin-1 bytes.
// An empty list gives an empty directory, which AutomaticNumber maps to 1.
core::CDirs Directory(std::initializer_list<std::pair<int, const char*>> programs) {
    core::CDirs directory;
    for (const auto& [number, name] : programs) {
        core::CDir dir;
        dir.number = number;
        dir.name = QString::fromLatin1(name);
        directory.Add(dir);
    }
    return directory;
}

// The directory read fills the store with `directory`.
FakeDocument::Step ReadsDirectory(const core::CDirs& directory) {
    // Replies kOk and fills the store in the step's action, so the directory appears only once the
    // command runs. The lambda captures `directory` by value, so the step stays valid after the
    // caller's copy is gone.
    return {rc::kOk, {}, [directory](core::IFCommand&, core::IFDataManager& store) {
                store.SetDirs(directory);
            }};
}

// Reads one column's texts from top to bottom. Every row must hold an item in that column, since
// item() is dereferenced unchecked.
QStringList Column(const QTableWidget* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

// Both bounds, 1 and 64, pass, and the values just outside them, 0 and 65, fail. Empty and
// non-digit text fail too.
TEST(ProgramDialogRules, Priority) {
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"65", false}, {"", false},  {"x", false},
        {"1", true},  {"64", true},  {"32", true},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(program::IsValidPriority(text), valid) << text;
}

// FilterName upper-cases letters and keeps digits and '_'. It drops spaces, '-', '@', angle
// brackets and non-ASCII characters, and it cuts 40 letters to 32. IsValidName does no filtering:
// "main" fails for being lower case, "MA IN" for its space, and an empty name fails as well.
TEST(ProgramDialogRules, NameKeepsAsciiLettersDigitsAndUnderscoreUpperCased) {
    const std::pair<QString, QString> cases[] = {
        {"main", "MAIN"},
        {"a b-c_1", "ABC_1"},
        {QString::fromUtf8("pg\u00e9\u65e5m"), "PGM"},
        {QString(40, u'a'), QString(32, u'A')},
        {"@ERA <X>", "ERAX"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(program::FilterName(typed), kept) << typed.toStdString();
    EXPECT_FALSE(program::IsValidName(""));
    EXPECT_FALSE(program::IsValidName("MA IN"));
    EXPECT_FALSE(program::IsValidName("main"));
    EXPECT_TRUE(program::IsValidName("MAIN_2"));
}

// The first unused number from 1 up is taken. {1,2,4} gives 3. With no gap, {1,2,3} gives 4. Empty
// gives 1, and {2} gives 1 because 1 itself is free.
TEST(ProgramDialogRules, AutomaticNumberTakesTheFirstGap) {
    EXPECT_EQ(program::AutomaticNumber(Directory({{1, "A"}, {2, "B"}, {4, "D"}})), 3);
    EXPECT_EQ(program::AutomaticNumber(Directory({{1, "A"}, {2, "B"}, {3, "C"}})), 4);
    EXPECT_EQ(program::AutomaticNumber(Directory({})), 1);
    EXPECT_EQ(program::AutomaticNumber(Directory({{2, "B"}})), 1);
}

// Task 3 is listed and its monitor names program 2, so SUB is dropped. Program 4 is named only by
// the monitor of task 5, which is not in the task list, so LAST stays: only monitors of listed
// tasks remove a program. The result is {1,4}.
TEST(ProgramDialogRules, LoadableProgramsLeaveOutTheTasksCurrentPrograms) {
    core::CTsks tasks;
    tasks.Add({3, 1});
    core::CTskMons monitors;
    monitors.Add({3, 2, "1", "S", 32});
    monitors.Add({5, 4, "1", "S", 32});  // task 5 is not listed
    const auto programs = program::LoadablePrograms(
        Directory({{1, "MAIN"}, {2, "SUB"}, {4, "LAST"}}), tasks, monitors);
    std::vector<int> numbers;
    for (const auto& dir : programs)
        numbers.push_back(dir.number);
    EXPECT_EQ(numbers, std::vector<int>({1, 4}));
}

// The edit starts with the given priority, and OK follows validity on every text change. Typing
// "-a" after "64" changes nothing, so the edit takes digits only. Priority() then returns 64 after
// accept.
TEST(ChgpriDlg, OkOnlyForPrioritiesOneToSixtyFour) {
    CChgpriDlg dialog(nullptr, 32);
    EXPECT_EQ(dialog.Edit()->text(), "32");
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"65", false}, {"", false}, {"64", true}};
    for (const auto& [text, enabled] : cases) {
        dialog.Edit()->setText(text);
        EXPECT_EQ(dialog.OkButton()->isEnabled(), enabled) << text;
    }
    QTest::keyClicks(dialog.Edit(), "-a");
    EXPECT_EQ(dialog.Edit()->text(), "64") << "digits only";
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Priority(), 64);
}

// The fake frame owns the document, and Document() and Store() dereference it unchecked, so
// FakeZanFrame must always supply one.
class ProgramDialogTest : public ::testing::Test {
protected:
    testgui::FakeZanFrame frame;
    testgui::ScopedUiServices ui;
    FakeDocument& Document() { return *frame.Document(); }
    core::IFDataManager& Store() { return *Document().DataManager(); }
};

// Task 3 runs program 2, so a read returning 1, 2 and 7 lists only 1 and 7: number in column 0,
// name in column 1, in directory order. Exactly one read is sent, during construction. OK stays
// disabled until a row is selected, and row 1 gives program 7.
TEST_F(ProgramDialogTest, LoadProgramListsTheDirectoryWithoutTaskPrograms) {
    core::CTsks tasks;
    tasks.Add({3, 1});
    Store().SetTsks(tasks);
    core::CTskMons monitors;
    monitors.Add({3, 2, "1", "R", 32});
    Store().SetTskMons(monitors);
    Document().Script(kReadDir, ReadsDirectory(Directory({{1, "MAIN"}, {2, "SUB"}, {7, "X"}})));

    CLoadPgmDlg dialog(&frame);
    EXPECT_EQ(Document().CommandsWithId(kReadDir).size(), 1u);
    EXPECT_EQ(Column(dialog.List(), 0), QStringList({"1", "7"}));
    EXPECT_EQ(Column(dialog.List(), 1), QStringList({"MAIN", "X"}));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.List()->selectRow(1);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ProgramNumber(), 7);
}

// MAIN already sits in the store, yet a failed read leaves the list empty: no fallback to the
// stored directory, and no box. Without an owner nothing is read, and accepting with no row gives
// Rejected.
TEST_F(ProgramDialogTest, LoadProgramStaysEmptyWhenTheReadFailsOrNoControllerOwnsIt) {
    Store().SetDirs(Directory({{1, "MAIN"}}));
    Document().Script(kReadDir, {rc::kError});
    CLoadPgmDlg failed(&frame);
    EXPECT_EQ(failed.List()->rowCount(), 0);
    EXPECT_TRUE(ui->Boxes().empty()) << "silent";

    CLoadPgmDlg alone(nullptr);
    EXPECT_EQ(alone.List()->rowCount(), 0);
    alone.accept();
    EXPECT_EQ(alone.result(), QDialog::Rejected) << "no row chosen";
}

// With {1,2,4} the proposal is 3, and while automatic numbering is on, both the number edit and
// Select are disabled. Unchecking enables Select but keeps 3. Typed "ne w-pg" loses its space and
// hyphen and becomes NEWPG. insert() skips key events, yet "<x> 1" is still filtered to X1. A
// valid name and number accept with no box.
TEST_F(ProgramDialogTest, SaveProgramProposesTheFirstFreeNumberAndKeepsItWhenUnchecked) {
    Store().SetDirs(Directory({{1, "A"}, {2, "B"}, {4, "D"}}));
    CSavePgmDlg dialog(&frame);
    EXPECT_EQ(dialog.NumberEdit()->text(), "3");
    EXPECT_FALSE(dialog.SelectButton()->isEnabled());
    EXPECT_FALSE(dialog.NumberEdit()->isEnabled());
    dialog.AutoNumber()->setChecked(false);
    EXPECT_TRUE(dialog.SelectButton()->isEnabled());
    EXPECT_EQ(dialog.NumberEdit()->text(), "3");

    QTest::keyClicks(dialog.NameEdit(), "ne w-pg");
    EXPECT_EQ(dialog.NameEdit()->text(), "NEWPG");
    dialog.NameEdit()->insert(QStringLiteral("<x> 1"));
    EXPECT_EQ(dialog.NameEdit()->text(), "NEWPGX1") << "pasted text is filtered too";
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Name(), "NEWPGX1");
    EXPECT_EQ(dialog.Number(), 3);
    EXPECT_TRUE(ui->Boxes().empty());
}

// The single-shot timer fires inside the chooser's modal loop, which click() enters, so it finds
// the chooser as the active modal widget. Row 6 is number 7, since rows count from number 1.
// Accepting the chooser writes "7" into the number edit.
TEST_F(ProgramDialogTest, SaveProgramTakesTheNumberChosenThroughSelect) {
    Store().SetDirs(Directory({{1, "MAIN"}}));
    CSavePgmDlg dialog(&frame);
    EXPECT_EQ(dialog.NumberEdit()->text(), "2");
    dialog.AutoNumber()->setChecked(false);
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<CSelectPgmNoDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(chooser);
        chooser->List()->selectRow(6);
        chooser->accept();
    });
    dialog.SelectButton()->click();
    EXPECT_EQ(dialog.NumberEdit()->text(), "7");
    dialog.NameEdit()->setText("PICK");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Number(), 7);
}

// Each accept stops at the first failing check, with one box each: empty name, then a name already
// in the stored directory, then an empty number. The dialog stays open and keeps the values. While
// disconnected, the stored directory is used and nothing is read. Once connected, accept reads
// first, and a failed read gives its own single box and refuses. A successful read is then the
// list the name is checked against.
TEST_F(ProgramDialogTest, SaveProgramChecksInOrderAndStaysOpen) {
    Store().SetDirs(Directory({{1, "MAIN"}}));
    CSavePgmDlg dialog(&frame);
    dialog.accept();
    dialog.NameEdit()->setText("MAIN");
    dialog.accept();
    dialog.NameEdit()->setText("OTHER");
    dialog.NumberEdit()->clear();
    dialog.accept();
    EXPECT_EQ(ui->Texts(), std::vector<QString>({"Enter valid program name.",
                                                 "The chosen program name already exists.",
                                                 "Enter valid program number."}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NameEdit()->text(), "OTHER") << "values kept";
    EXPECT_TRUE(Document().CommandsWithId(kReadDir).empty()) << "not connected";

    ui->Clear();
    Document().SetConnected(true);
    Document().Script(kReadDir, {rc::kError});
    dialog.NumberEdit()->setText("2");
    dialog.accept();
    EXPECT_EQ(ui->Boxes().size(), 1u) << "the read failure";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    Document().Script(kReadDir, ReadsDirectory(Directory({{1, "MAIN"}, {2, "OTHER"}})));
    dialog.accept();
    EXPECT_EQ(ui->Texts().back(), "The chosen program name already exists.")
        << "checked against the directory just read";

    // A controller that pads its names: still the same name.
    ui->Clear();
    // After the trim, the clash raises exactly one box and the dialog still refuses.
    Document().Script(kReadDir, ReadsDirectory(Directory({{1, "MAIN"}, {2, " OTHER  "}})));
    dialog.accept();
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"The chosen program name already exists."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(ProgramDialogTest, SaveProgramWithoutControllerWindowRefusesTheName) {
    // Without an owner there is no directory, so the number edit is left empty. Even MAIN, a valid
    // name, is refused with the name message.
    CSavePgmDlg dialog(nullptr);
    EXPECT_TRUE(dialog.NumberEdit()->text().isEmpty());
    dialog.NameEdit()->setText("MAIN");
    dialog.accept();
    EXPECT_EQ(ui->Texts(), std::vector<QString>({"Enter valid program name."}));
}

// The owner must be a save dialog over the frame; with a null owner the list is empty. 100 rows
// are shown, and program 150 lies outside them. Row 1 shows SUB (number 2), and selecting it
// disables OK because the number is taken. Free row 4 gives "5".
TEST_F(ProgramDialogTest, SelectProgramNumberOffersOnlyFreeNumbers) {
    Store().SetDirs(Directory({{2, "SUB"}, {150, "FAR"}}));
    CSavePgmDlg owner(&frame);
    CSelectPgmNoDlg dialog(&owner);
    ASSERT_EQ(dialog.List()->rowCount(), 100);
    EXPECT_EQ(dialog.List()->item(1, 1)->text(), "SUB");
    dialog.List()->selectRow(1);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.List()->selectRow(4);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.NumberText(), "5");

    CSelectPgmNoDlg alone(nullptr);
    EXPECT_EQ(alone.List()->rowCount(), 0);
}

// RW maps to button 0, RO to 1 and H to 2. An unknown attribute checks none, and accepting then
// gives Rejected. Checking another button changes the returned attribute.
TEST(SelectPgmAttribDlg, ChecksTheGivenAttributeAndReturnsTheChecked) {
    const std::pair<const char*, int> cases[] = {{"RW", 0}, {"RO", 1}, {"H", 2}};
    for (const auto& [attribute, index] : cases) {
        CSelectPgmAttribDlg dialog(nullptr, attribute);
        EXPECT_TRUE(dialog.Button(index)->isChecked()) << attribute;
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Attribute(), attribute);
    }
    CSelectPgmAttribDlg dialog(nullptr, "X");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dialog.Button(i)->isChecked());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    CSelectPgmAttribDlg changed(nullptr, "H");
    changed.Button(1)->setChecked(true);
    changed.accept();
    EXPECT_EQ(changed.Attribute(), "RO");
}

TEST(GotoLineDlg, ReturnsTheTypedLine) {
    // The edit starts at "1", and Line() parses what is typed.
    CGotoLineDlg dialog(nullptr);
    EXPECT_EQ(dialog.Edit()->text(), "1");
    dialog.Edit()->setText("120");
    dialog.accept();
    EXPECT_EQ(dialog.Line(), 120);
}

// The hooks are process-wide, so they are cleared before registering and again afterwards;
// otherwise later tests would see these dialogs registered.
TEST(ProgramDialogHooks, TheTaskPaneGetsLoadAndPriority) {
    zan::pane::Dialogs() = {};
    zan::dlg::RegisterProgramDialogs();
    EXPECT_TRUE(zan::pane::Dialogs().loadProgram);
    EXPECT_TRUE(zan::pane::Dialogs().changePriority);
    EXPECT_TRUE(tree::SaveProgramDialogFactory());
    EXPECT_TRUE(zan::dlg::PgmAttributeChooserHook());
    zan::pane::Dialogs() = {};
    tree::SaveProgramDialogFactory() = nullptr;
    zan::dlg::PgmAttributeChooserHook() = nullptr;
}

}  // namespace
}  // namespace gui::common::dlg
