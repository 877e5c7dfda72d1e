// The program directory and the sequence execution flag over the recording
// fake document: the rows and icons of the stored directory, the attribute
// change and its refusals, the flag shown from the controller's reply and
// each click sent at once.

#include "core/conn/ifconnectioninfo.h"
#include "core/generation.h"
#include "core/idatamanager.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/tree/targettreemodel.h"
#include "gui/zan/dlg/maintenance/zanpgmdirdlg.h"
#include "gui/zan/dlg/maintenance/zansequenceexecutionflagdialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;
namespace image = common::tree::image;

// Ids of the commands the tests script or count; kRefused is the result that makes a scripted
// command fail.
constexpr std::uint32_t kReadDirectory = 0x400D;
constexpr std::uint32_t kChangeAttribute = 0x1027;
constexpr std::uint32_t kQuerySequence = 0x2B;
constexpr std::uint32_t kSetSequence = 0x1028;
constexpr rc::Result kRefused = rc::MakeRefusal(12, 5);

// Flags decide first: "m" gives the main icon, even together with "c", and "c" alone gives the
// current icon. After that, only the exact names COMMON and SEQUENCE get their own icons, so
// "common" is plain.
TEST(PgmDirIcon, ByFlagsThenName) {
    struct Case {
        const char* name;
        const char* flags;
        int icon;
    };
    const Case cases[] = {
        {"COMMON", "", image::kCommonProgram},
        {"COMMON", "m", image::kMainProgram},
        {"COMMON", "c", image::kCurrentProgram},
        {"SEQUENCE", "", image::kSequenceProgram},
        {"PGM", "mc", image::kMainProgram},
        {"PGM", "c", image::kCurrentProgram},
        {"PGM", "", image::kPlain},
        {"common", "", image::kPlain},
    };
    for (const Case& c : cases) {
        core::CDir entry;
        entry.name = QLatin1String(c.name);
        entry.flags = QLatin1String(c.flags);
        EXPECT_EQ(PgmDirIconIndex(entry), c.icon) << c.name << " " << c.flags;
    }
}

// Bytes and lines follow from the number, so entry 1 has 101 bytes and 11 lines.
core::CDir Entry(int number, const char* name, const char* attribute) {
    return {.number = number,
            .name = QLatin1String(name),
            .date = QStringLiteral("24/01/02"),
            .time = QStringLiteral("12:34"),
            .bytes = 100 + number,
            .lines = 10 + number,
            .flags = QString(),
            .attribute = QLatin1String(attribute)};
}

// Requiring the button to be enabled keeps a disabled button from being clicked with no effect.
// processEvents then lets any queued work from the click run before the checks.
void Click(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
    QApplication::processEvents();
}

class ProgramDirectory : public ::testing::Test {
protected:
    // The chooser hook is global, so resetting it before and after each test keeps one test's
    // chooser from reaching the next. An empty hook leaves the dialog with no chooser.
    void SetUp() override { PgmAttributeChooserHook() = {}; }
    void TearDown() override { PgmAttributeChooserHook() = {}; }

    // The entries are copied into the action, and each directory read stores them again.
    void ScriptDirectory(std::vector<core::CDir> entries) {
        document->Script(kReadDirectory,
                         {.action = [entries](core::IFCommand&, core::IFDataManager& store) {
                             core::CDirs directory;
                             for (const auto& entry : entries)
                                 directory.Add(entry);
                             store.SetDirs(directory);
                         }});
    }
    static QString Cell(QWidget& dialog, int row, int column) {
        const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("programList"));
        return list->model()->index(row, column).data().toString();
    }
    static int Rows(QWidget& dialog) {
        return dialog.findChild<QTreeView*>(QStringLiteral("programList"))->model()->rowCount();
    }
    static QString Count(QWidget& dialog) {
        return dialog.findChild<QLineEdit*>(QStringLiteral("programCount"))->text();
    }
    static bool Enabled(QWidget& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(QLatin1String(name))->isEnabled();
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
};

TEST_F(ProgramDirectory, ListsTheStoredDirectoryAndReadsItAgainOnClose) {
    // Scripted as 2 then 1, the list shows entry 1 (MAIN) in the first row, and that row is also
    // the current one.
    ScriptDirectory({Entry(2, "SEQUENCE", "RO"), Entry(1, "MAIN", "RW")});
    CZanPgmDirDlg dialog(document, &window);
    ASSERT_EQ(Rows(dialog), 2);
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kNumber), u"1");
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kName), u"MAIN");
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kLines), u"11");
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kBytes), u"101");
    EXPECT_EQ(Cell(dialog, 1, CZanPgmDirDlg::kAttribute), u"RO");
    EXPECT_EQ(Cell(dialog, 1, CZanPgmDirDlg::kDate), u"24/01/02");
    EXPECT_EQ(Cell(dialog, 1, CZanPgmDirDlg::kTime), u"12:34");
    EXPECT_EQ(Count(dialog), u"2");
    EXPECT_EQ(dialog.findChild<QTreeView*>(QStringLiteral("programList"))->currentIndex().row(), 0);

    // Close reads the directory a second time and ends the dialog as Rejected.
    Click(dialog, "close");
    EXPECT_EQ(document->CommandsWithId(kReadDirectory).size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ProgramDirectory, FailedReloadEmptiesTheListAndKeepsTheCount) {
    ScriptDirectory({Entry(1, "MAIN", "RW"), Entry(2, "SUB", "RW")});
    CZanPgmDirDlg dialog(document, &window);
    ASSERT_EQ(Count(dialog), u"2");
    // A refused reload empties the rows but leaves the count at 2 and shows one box. Reload stays
    // usable, while the attribute change is disabled with no row.
    document->Script(kReadDirectory, {.result = kRefused});
    Click(dialog, "reload");
    EXPECT_EQ(Rows(dialog), 0);
    EXPECT_EQ(Count(dialog), u"2");
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(Enabled(dialog, "reload"));
    EXPECT_FALSE(Enabled(dialog, "changeAttribute"));
}

TEST_F(ProgramDirectory, AttributeChangeSendsOnlyANewAttribute) {
    QStringList offered;
    QString answer = QStringLiteral("RW");
    // The hook records each attribute it is offered and returns answer.
    PgmAttributeChooserHook() = [&](QWidget*, const QString& current) {
        offered << current;
        return answer;
    };
    ScriptDirectory({Entry(3, "MAIN", "RW")});
    CZanPgmDirDlg dialog(document, &window);

    // Answering the same attribute, cancelling, or answering "X" sends nothing.
    Click(dialog, "changeAttribute");  // the same attribute
    answer = QString();
    Click(dialog, "changeAttribute");  // cancelled
    answer = QStringLiteral("X");
    Click(dialog, "changeAttribute");  // not an attribute
    EXPECT_TRUE(document->CommandsWithId(kChangeAttribute).empty());

    answer = QStringLiteral("H");
    // A refused change leaves the cell at RW and shows one box.
    document->Script(kChangeAttribute, {.result = kRefused});
    Click(dialog, "changeAttribute");
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kAttribute), u"RW");
    EXPECT_EQ(ui->Boxes().size(), 1u);

    answer = QStringLiteral("RO");
    Click(dialog, "changeAttribute");
    const auto sent = document->CommandsWithId(kChangeAttribute);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].arguments.at(QStringLiteral("pgmno")), u"3");
    EXPECT_EQ(sent[1].arguments.at(QStringLiteral("data")), u"RO");
    EXPECT_EQ(Cell(dialog, 0, CZanPgmDirDlg::kAttribute), u"RO");
    // Five clicks ask the chooser five times, and the last one is still offered RW because the
    // refusal changed nothing.
    EXPECT_EQ(offered.size(), 5);
    EXPECT_EQ(offered.back(), u"RW");
    EXPECT_TRUE(Enabled(dialog, "changeAttribute"));
}

TEST_F(ProgramDirectory, AttributeChangeNeedsAChooserAndAController) {
    ScriptDirectory({Entry(1, "MAIN", "RW")});
    {
        CZanPgmDirDlg dialog(document, &window);
        EXPECT_FALSE(Enabled(dialog, "changeAttribute"));  // no attribute dialog
    }
    PgmAttributeChooserHook() = [](QWidget*, const QString&) { return QStringLiteral("RO"); };
    // A document connected through a file keeps the attribute change disabled even though a
    // chooser is set.
    auto file = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    file->Script(kReadDirectory, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                     core::CDirs directory;
                     directory.Add(Entry(1, "MAIN", "RW"));
                     store.SetDirs(directory);
                 }});
    CZanPgmDirDlg dialog(file, &window);
    ASSERT_EQ(Rows(dialog), 1);
    EXPECT_FALSE(Enabled(dialog, "changeAttribute"));
}

class SequenceFlag : public ::testing::Test {
protected:
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
};

TEST_F(SequenceFlag, ShowsTheControllersFlag) {
    struct Case {
        const char* reply;
        bool disable, enable, reset, resetEnabled;
    };
    // A reply the dialog does not know leaves the controls as they were
    // (all clear, the check box enabled, as built).
    const Case cases[] = {{"0", true, false, false, false},
                          {"1", false, true, false, true},
                          {"3\r\n", false, true, true, true},
                          {"2", false, false, false, true},
                          {"", false, false, false, true}};
    for (const Case& c : cases) {
        document->Script(kQuerySequence, {.reply = QLatin1String(c.reply)});
        CZanSequenceExecutionFlagDialog dialog(document, &window);
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("disable"))->isChecked(),
                  c.disable)
            << c.reply;
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("enable"))->isChecked(), c.enable)
            << c.reply;
        const auto* reset = dialog.findChild<QCheckBox*>(QStringLiteral("outputReset"));
        EXPECT_EQ(reset->isChecked(), c.reset) << c.reply;
        EXPECT_EQ(reset->isEnabled(), c.resetEnabled) << c.reply;
    }
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(SequenceFlag, EachClickSendsTheFlag) {
    document->Script(kQuerySequence, {.reply = QStringLiteral("0")});
    CZanSequenceExecutionFlagDialog dialog(document, &window);
    auto* reset = dialog.findChild<QCheckBox*>(QStringLiteral("outputReset"));
    // Traced: enable sends "1", ticking reset sends "3", unticking it sends "1" and disable sends
    // "0". Ticking reset while Disable is chosen sends nothing, so enable then sends "3" because
    // the box stayed ticked. The flag is queried once, when the dialog is built.
    Click(dialog, "enable");
    EXPECT_TRUE(reset->isEnabled());
    Click(dialog, "outputReset");
    Click(dialog, "outputReset");
    Click(dialog, "disable");
    EXPECT_FALSE(reset->isEnabled());
    reset->setEnabled(true);  // ticked while "Disable" is chosen: nothing sent
    Click(dialog, "outputReset");
    Click(dialog, "enable");
    QStringList sent;
    for (const auto& command : document->CommandsWithId(kSetSequence))
        sent << command.arguments.at(QStringLiteral("data"));
    EXPECT_EQ(sent, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1"),
                                 QStringLiteral("0"), QStringLiteral("3")}));
    EXPECT_EQ(document->CommandsWithId(kQuerySequence).size(), 1u);
}

TEST_F(SequenceFlag, RefusedChangeShowsTheControllersStateAgain) {
    document->Script(kQuerySequence, {.reply = QStringLiteral("3")});
    CZanSequenceExecutionFlagDialog dialog(document, &window);
    // The refused set shows a box, and the scripted reread of "3" puts Enable and the ticked reset
    // box back.
    document->Script(kSetSequence, {.result = kRefused});
    document->Script(kQuerySequence, {.reply = QStringLiteral("3")});
    Click(dialog, "disable");
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("enable"))->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("outputReset"))->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("outputReset"))->isEnabled());

    // A failed read shows the refusal and changes nothing.
    document->Script(kQuerySequence, {.result = kRefused});
    dialog.RefreshFlag();
    EXPECT_EQ(ui->Boxes().size(), 2u);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("enable"))->isChecked());
}

}  // namespace
}  // namespace gui::zan::dlg
