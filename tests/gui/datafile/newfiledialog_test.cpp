/*
 * Tests the new-file dialog in two ways: the static BuildFileName that adds or keeps an extension
 * and cuts a name to a byte limit, and the dialog on screen, with scripted UI services that record
 * each message box instead of showing it. A valid name accepted by OK or Enter leaves a file
 * document named after it. Bad names warn and leave the dialog open, while an unknown controller
 * type closes it rejected without a warning. The fixture's Ok helper types a name, checks a
 * file-type radio button and clicks the button box's OK.
 */
#include "gui/common/dlg/project/newfiledialog.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "tests/gui/harness/scripteduiservices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::dlg {
namespace {

namespace key = core::conninfo;
using D = CNewFileDialog;

TEST(NewFileDialogTest, BuildFileName) {
    // Too long for the limit: the expected result keeps 251 'a's, which with the four characters
    // of ".pgm" make 255.
    const QString longName(300, u'a');
    // The limit counts encoded bytes: 83 of these take 249 bytes, and with ".pgm" that is 253,
    // while an 84th would make 256.
    const QString kanji(100, QChar(0x6F22));  // three bytes each in a file name
    struct Case {
        const char* name;
        QString typed;
        int type;
        QString expected;
    };
    // BuildFileName keeps a typed extension, even one no data file has, and decides by the text
    // after the last dot; otherwise it appends the chosen type's extension.
    const Case cases[] = {
        {"extension of the type", "abc", D::kProgramFile, "abc.pgm"},
        {"all file", "abc", D::kAllFile, "abc.all"},
        {"last type", "abc", D::kPalletFile, "abc.plt"},
        {"own extension kept", "abc.txt", D::kProgramFile, "abc.txt"},
        {"last dot decides", "a.b.pst", D::kAllFile, "a.b.pst"},
        {"long name fits with its extension", longName, D::kProgramFile,
         QString(251, u'a') + ".pgm"},
        {"cut before the own extension", QString(260, u'a') + ".pgm", D::kShiftFile,
         QString(251, u'a') + ".sft"},
        {"long name with its own extension", QString(250, u'a') + ".hnd", D::kAllFile,
         QString(250, u'a') + ".hnd"},
        {"bytes, not characters", kanji, D::kProgramFile, QString(83, QChar(0x6F22)) + ".pgm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString built = D::BuildFileName(c.typed, c.type);
        EXPECT_EQ(built.toStdString(), c.expected.toStdString());
        // Each result must fit kMaxFileNameBytes once encoded for the file system, not just by its
        // character count.
        EXPECT_LE(QFile::encodeName(built).size(), D::kMaxFileNameBytes);
    }
}

// Members are built in order, so the scripted UI services exist before the dialog and are
// destroyed after it.
class NewFileDialogOkTest : public ::testing::Test {
protected:
    // Types the name, chooses the type and presses OK.
    void Ok(const QString& name, int type = D::kAllFile) {
        dialog.NameEdit()->setText(name);
        dialog.FileTypeButton(type)->setChecked(true);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    testgui::ScopedUiServices ui;
    CNewFileDialog dialog;
};

TEST_F(NewFileDialogOkTest, OffersTheTypesInTheirPlaces) {
    // One controller type is offered, and its item data is the controller constant the new
    // document gets, as OkMakesTheNamedFileDocument checks.
    ASSERT_EQ(dialog.TypeCombo()->count(), 1);
    EXPECT_EQ(dialog.TypeCombo()->currentText(), "TVL500");
    EXPECT_EQ(dialog.TypeCombo()->currentData().toInt(), core::kZanController);
    EXPECT_EQ(dialog.SelectedFileType(), D::kAllFile);
    // The point-part types keep their radio buttons but can be neither seen nor chosen.
    for (int type : {D::kPointFile, D::kPointNameFile, D::kPointCommentFile}) {
        EXPECT_FALSE(dialog.FileTypeButton(type)->isEnabled());
        EXPECT_TRUE(dialog.FileTypeButton(type)->isHidden());
    }
    EXPECT_TRUE(dialog.FileTypeButton(D::kShiftFile)->text().contains(".sft"));
}

TEST_F(NewFileDialogOkTest, EnterPressesOkAndEscCancels) {
    dialog.show();
    dialog.NameEdit()->setText("cell");
    // Return in the name field acts as the default OK and accepts, leaving a document behind.
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(dialog.Document(), nullptr);

    // A second dialog, so Escape is tried on one that has not already been accepted.
    CNewFileDialog other;
    other.show();
    other.NameEdit()->setText("other");
    QTest::keyClick(other.NameEdit(), Qt::Key_Escape);
    EXPECT_EQ(other.result(), QDialog::Rejected);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.Document(), nullptr);
}

TEST_F(NewFileDialogOkTest, OkMakesTheNamedFileDocument) {
    dialog.show();
    Ok("cell", D::kHandFile);
    // No message box: a valid name is accepted without a warning.
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto document = dialog.Document();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->ControllerType(), core::kZanController);
    EXPECT_EQ(document->ConnectionKind(), core::kConnectionFile);
    const auto info = document->ConnectionInfo();
    // The type's extension is appended to the name and also stored on its own; no path is set.
    EXPECT_EQ(info->Get(key::kName), "cell.hnd");
    EXPECT_EQ(info->Get(key::kFileExtension), ".hnd");
    EXPECT_TRUE(info->Get(key::kFilePath).isEmpty());
}

TEST_F(NewFileDialogOkTest, BadNamesWarnAndKeepTheDialogOpen) {
    struct Case {
        const char* name;
        QString typed;
        QString warning;
    };
    // Since BuildFileName keeps "notes.txt" as typed, OK finds an extension of no supported type
    // and refuses it; a name ending in a dot is refused the same way, and "/" or ".." is refused
    // outright.
    const Case cases[] = {
        {"not a data file", "notes.txt", "This file is not supported."},
        {"dot at the end", "abc.", "This file is not supported."},
        {"into another folder", "../abc", "A file name must not contain \"/\" or \"..\"."},
        {"slash", "a/b", "A file name must not contain \"/\" or \"..\"."},
    };
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes are cleared for each case so that exactly one warning is seen per name.
        ui->Clear();
        Ok(c.typed, D::kProgramFile);
        ASSERT_EQ(ui->Boxes().size(), 1u);
        EXPECT_EQ(ui->Boxes()[0].text, c.warning);
        EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Document());
    }
}

TEST_F(NewFileDialogOkTest, OkIsGreyedWhileTheNameIsEmptyAndAcceptStillWarns) {
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    dialog.show();
    // OK is disabled while the name is empty, so the click and the Return that follow do nothing,
    // not even warn.
    EXPECT_FALSE(ok->isEnabled());
    ok->click();
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_TRUE(dialog.isVisible());
    dialog.NameEdit()->setText("cell");
    EXPECT_TRUE(ok->isEnabled());
    dialog.NameEdit()->clear();
    EXPECT_FALSE(ok->isEnabled());

    // Accepted some other way, an empty name is still refused.
    dialog.accept();
    // The empty-name check sits in accept itself, so it warns even when the disabled button is
    // bypassed.
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Name has not been entered.");
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Document());
}

TEST_F(NewFileDialogOkTest, UnknownControllerTypeCancels) {
    // Item data 7 is no controller type the dialog knows, so OK closes it rejected, without a
    // message and without a document.
    dialog.TypeCombo()->setItemData(0, 7);
    dialog.show();
    Ok("abc");
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Document());
}

}  // namespace
}  // namespace gui::common::dlg
