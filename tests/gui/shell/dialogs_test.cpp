/*
 * Drives the start dialog, the connecting dialog, the splash and about box, and the producer
 * option sheet through their slots and accessors, with ScopedUiServices catching message boxes and
 * file prompts so nothing blocks. Shared settings in CAppIniFile, such as the recent list, options
 * and flags, are saved before a test changes them and put back at its end, since they outlive each
 * test.
 */
#include "gui/common/dlg/project/produceroptiondlg.h"
#include "gui/common/dlg/startup/splashscreendlg.h"
#include "gui/common/dlg/startup/startdlg.h"
#include "gui/common/dlg/startup/startingdialog.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/widget/numberedits.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"
#include "util/appinifile.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace gui::common::dlg;

TEST(StartDialog, ChoicesAndTheirChecks) {
    testgui::ScopedUiServices ui;
    testsupport::TempDir dir;
    const QString existing = dir.path() + QStringLiteral("/cell.prj");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Minimal contents that the start dialog accepts as a project file.
        file.write("[PROJECT]\r\nTARGET_NUM=0\r\n");
    }
    auto& recent = util::CAppIniFile::GetInstance().GetRecentList();
    const auto savedRecent = recent;
    // One existing project and one path that was never written, so the list holds both a present
    // and a missing file.
    recent = {existing, dir.path() + QStringLiteral("/deleted.prj")};

    CStartDlg dialog(nullptr);
    ASSERT_EQ(dialog.RecentList()->topLevelItemCount(), 2);
    {
        // Every column of the recent list is in sight.
        CStartDlg shown(nullptr);
        shown.show();
        const QHeaderView* header = shown.RecentList()->header();
        // The third column ends within the viewport width, so no column lies out of sight.
        EXPECT_LE(header->sectionViewportPosition(2) + header->sectionSize(2),
                  shown.RecentList()->viewport()->width());
    }
    EXPECT_EQ(dialog.RecentList()->topLevelItem(0)->text(0), QStringLiteral("cell.prj"));
    EXPECT_EQ(dialog.RecentList()->topLevelItem(0)->text(1), dir.path());
    EXPECT_FALSE(dialog.RecentList()->topLevelItem(0)->text(2).isEmpty());
    // The third column is filled for the existing file and empty for the missing one.
    EXPECT_TRUE(dialog.RecentList()->topLevelItem(1)->text(2).isEmpty());

    dialog.SetChoice(CStartDlg::kOpenProject);
    // Open project with no location gives exactly this message and leaves result 0, so the dialog
    // has not closed.
    dialog.OnOK();
    EXPECT_EQ(ui->Texts(), std::vector<QString>{QStringLiteral("Can not open project file.")});
    EXPECT_EQ(dialog.result(), 0);

    // A file that is no project is refused, and the dialog stays.
    const QString notes = dir.path() + QStringLiteral("/notes.prj");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shopping list\n");
    }
    // QueueFile answers the next file prompt, so OnBrowse picks notes.prj without a real dialog.
    ui->QueueFile(notes);
    dialog.OnBrowse();
    // Clear drops earlier texts so that only the refusal of notes.prj is counted.
    ui->Clear();
    dialog.OnOK();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].contains(QStringLiteral("is not a project file")));
    EXPECT_EQ(dialog.result(), 0);

    ui->QueueFile(existing);
    dialog.OnBrowse();
    EXPECT_EQ(dialog.LocationEdit()->text(), existing);

    dialog.SetChoice(CStartDlg::kRecentProject);
    // Choosing the recent project disables the location edit and selects the first recent entry.
    EXPECT_FALSE(dialog.LocationEdit()->isEnabled());
    EXPECT_EQ(dialog.RecentList()->currentItem(), dialog.RecentList()->topLevelItem(0));
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting a recent project makes it the path of the project ini file.
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().Path(), existing);

    recent.clear();
    CStartDlg empty(nullptr);
    // With an empty recent list the recent choice is disabled, and OK on the default choice
    // accepts a new project whose path ends in .prj.
    EXPECT_FALSE(empty.RecentButton()->isEnabled());
    empty.OnOK();  // a new project
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_TRUE(gui::common::file::CProjectIniFile::GetInstance().Path().endsWith(".prj"));
    recent = savedRecent;
}

TEST(StartingDialog, TextFollowsTheConnectionKind) {
    // Kinds 1 and 2 share one text and kind 3 has another; each dialog is shown before its text is
    // read.
    for (const auto& [kind, text] : {std::pair{1, "Connecting..."}, std::pair{2, "Connecting..."},
                                     std::pair{3, "Please wait..."}}) {
        CStartingDialog dialog;
        dialog.SetConnectionKind(kind);
        dialog.show();
        EXPECT_EQ(dialog.Text(), QString::fromLatin1(text));
    }
}

TEST(SplashScreen, ClosesByItselfOnlyAtStartUp) {
    CSplashScreenDlg splash(CSplashScreenDlg::kSplash, nullptr);
    splash.show();
    // The splash accepts itself after a delay, so the check polls.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return splash.result() == QDialog::Accepted; }));

    CSplashScreenDlg about(CSplashScreenDlg::kAbout, nullptr);
    about.show();
    EXPECT_TRUE(about.VersionText().startsWith(QStringLiteral("Version ")));
    // The about box stays until clicked, and one click accepts it.
    QTest::mouseClick(&about, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(OptionSheet, ClampsOnOkAndKeepsTheHiddenRate) {
    testgui::ScopedUiServices ui;
    auto& settings = util::CAppIniFile::GetInstance();
    const auto saved = settings.GetOptions();
    const int savedReplace = settings.GetReplaceEmptyLines();
    // Starting from 0, the three clicks below end at 1.
    settings.GetReplaceEmptyLines() = 0;

    CProducerOptionDlg sheet(nullptr);
    ASSERT_EQ(CProducerOptionDlg::OptionSheet(), &sheet);
    // A second Open while a sheet exists returns kOtherSheetActivated instead of opening another
    // one.
    EXPECT_EQ(CProducerOptionDlg::Open(nullptr), CProducerOptionDlg::kOtherSheetActivated);
    sheet.show();
    sheet.Pages()->setCurrentIndex(1);
    auto* program = sheet.ProgramPage();
    // 30 lies above the font size range and the tab size is left empty; accepting the sheet turns
    // them into 24 and 1.
    program->FontSize()->setText(QStringLiteral("30"));
    program->TabSize()->setText(QStringLiteral(""));
    // Three clicks toggle 0, 1, 0, 1; the first and third click each tick the box and bring a
    // warning, so two boxes in all.
    QTest::mouseClick(program->ReplaceEmptyLines(), Qt::LeftButton);
    QTest::mouseClick(program->ReplaceEmptyLines(), Qt::LeftButton);
    QTest::mouseClick(program->ReplaceEmptyLines(), Qt::LeftButton);
    EXPECT_EQ(ui->Boxes().size(), 2u);  // one warning per tick
    sheet.accept();

    EXPECT_EQ(settings.GetOptions().fontSize, 24);
    EXPECT_EQ(settings.GetOptions().tabSize, 1);
    // The refresh rate has no edit on these pages and must come through accept unchanged.
    EXPECT_EQ(settings.GetOptions().ioRefreshRate, saved.ioRefreshRate);
    EXPECT_EQ(settings.GetReplaceEmptyLines(), 1);
    settings.GetOptions() = saved;
    settings.GetReplaceEmptyLines() = savedReplace;
}

TEST(OptionSheet, PagesNeverShownKeepTheirValues) {
    auto& settings = util::CAppIniFile::GetInstance();
    const auto saved = settings.GetOptions();
    const int savedTray = settings.GetUseTaskTray();
    {
        CProducerOptionDlg sheet(nullptr);
        sheet.show();
        // Only the system page is changed; the program page is never shown, so the 7 typed into
        // its font edit is dropped and fontSize keeps its saved value.
        sheet.SystemPage()->TaskTray()->setChecked(savedTray == 0);
        sheet.ProgramPage()->FontSize()->setText(QStringLiteral("7"));
        sheet.accept();
    }
    EXPECT_EQ(settings.GetUseTaskTray(), savedTray == 0 ? 1 : 0);
    EXPECT_EQ(settings.GetOptions().fontSize, saved.fontSize);
    settings.GetUseTaskTray() = savedTray;

    // Open runs the sheet modally; Esc cancels it.
    testgui::WhenModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(CProducerOptionDlg::Open(nullptr), QDialog::Rejected);
    EXPECT_EQ(CProducerOptionDlg::OptionSheet(), nullptr);
}

}  // namespace
