/*
 * Tests the open-file dialog with a temporary folder, scripted UI services and a PauseRecorder
 * given as the project window. The path comes from the browse button or SetInitialPath, and OK
 * loads it; on success the document has a file connection and holds what was read from the file.
 * Around a load that goes ahead the project window is sent kPauseCyclic twice, with lParam 1 and
 * then 0, while a file refused for its extension sends nothing. Every failure shows one warning
 * box and closes the dialog rejected.
 */
#include "gui/common/dlg/project/openfiledialog.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/messageids.h"
#include "platform/message.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/tempdir.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <utility>
#include <vector>

namespace gui::common::dlg {
namespace {

namespace key = core::conninfo;

// The project window's side of the pause: every kPauseCyclic it is sent, as
// (wParam, lParam).
class PauseRecorder : public QObject {
public:
    // Each kPauseCyclic received, as its wParam and lParam, in the order of arrival.
    std::vector<std::pair<platform::WPARAM, platform::LPARAM>> pauses;

    // Every window message is consumed, recorded or not; only other event types go on to QObject's
    // handling.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        const auto* message = static_cast<platform::WindowMessage*>(event);
        if (message->message() == msg::kPauseCyclic)
            pauses.emplace_back(message->wParam(), message->lParam());
        return true;
    }
};

// The record of a load that went ahead: the pause with lParam 1, then its end with lParam 0.
const std::vector<std::pair<platform::WPARAM, platform::LPARAM>> kPauseThenResume = {{0, 1},
                                                                                     {0, 0}};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a following contains() check simply fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OpenFileDialogTest : public ::testing::Test {
protected:
    void Ok() { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

    testsupport::TempDir dir;
    testgui::ScopedUiServices ui;
    // Declared before the dialog, so it outlives the dialog that sends it messages.
    PauseRecorder projectWindow;
    // The second argument is the object the dialog sends its pause messages to.
    COpenFileDialog dialog{nullptr, &projectWindow};
};

TEST_F(OpenFileDialogTest, BrowsedFileIsLoadedIntoTheDocument) {
    const QString path = dir.file("cell.all");
    // A data file with CRLF line ends: a [PGM] section with a name, a number and one statement,
    // then [END].
    ASSERT_TRUE(WriteFile(path, "[PGM]\r\nNAME=MAIN\r\nPGN=1\r\nMOVE P,P1\r\n\r\n[END]\r\n"));
    EXPECT_EQ(dialog.TypeCombo()->currentData().toInt(), core::kZanController);

    // The next file dialog the services are asked for answers with this path, so no real file
    // dialog opens.
    ui->QueueFile(path);
    dialog.show();
    dialog.BrowseButton()->click();
    EXPECT_EQ(ui->FileDialogs(), 1);
    EXPECT_EQ(dialog.LocationEdit()->text(), path);

    Ok();
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(projectWindow.pauses, kPauseThenResume);
    const auto document = dialog.Document();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->ConnectionKind(), core::kConnectionFile);
    EXPECT_EQ(document->ConnectionInfo()->Get(key::kFilePath), path);
    EXPECT_EQ(document->ConnectionInfo()->Get(key::kName), "cell.all");
    // The program read from the file is in the document's store.
    const QString copy = dir.file("copy.pgm");
    auto info = document->GetConnectionInfo();
    ASSERT_EQ(info->Set(key::kFilePath, copy), rc::kOk);
    ASSERT_EQ(document->SetConnectionInfo(info), rc::kOk);
    ASSERT_EQ(document->SaveFile(), rc::kOk);
    EXPECT_TRUE(ReadFile(copy).contains("NAME=MAIN\r\nPGN=1\r\nMOVE P,P1"));
}

TEST_F(OpenFileDialogTest, BrowseCancelledKeepsThePathAndFilterListsTheTenTypes) {
    // With no file queued the browse ends without a choice, and the path given earlier stays in
    // the field.
    dialog.SetInitialPath("/data/dropped.pgm");
    dialog.BrowseButton()->click();
    EXPECT_EQ(dialog.LocationEdit()->text(), "/data/dropped.pgm");
    // The filter has the ten data types, All File first, each with its own extension.
    EXPECT_EQ(COpenFileDialog::DataFileFilter(),
              "All File(*.all);;Program File(*.pgm);;Point Set File(*.pst);;Point File(*.pnt);;"
              "Point Name File(*.pnm);;Point Comment File(*.pcm);;Parameter File(*.prm);;"
              "Shift File(*.sft);;Hand File(*.hnd);;Pallet File(*.plt)");
}

TEST_F(OpenFileDialogTest, OkIsGreyedWhileTheLocationIsEmpty) {
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    dialog.show();
    EXPECT_FALSE(ok->isEnabled());
    Ok();
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(projectWindow.pauses.empty());
    dialog.LocationEdit()->setText("/data/cell.all");
    EXPECT_TRUE(ok->isEnabled());
    dialog.LocationEdit()->clear();
    EXPECT_FALSE(ok->isEnabled());
    // A path given by the opener (a dropped file) can be opened at once.
    COpenFileDialog dropped;
    dropped.SetInitialPath("/data/dropped.pgm");
    // A path set before the dialog is shown enables OK at once, without any typing.
    EXPECT_TRUE(dropped.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(OpenFileDialogTest, FailedLoadShowsTheResultAndCancels) {
    ASSERT_TRUE(WriteFile(dir.file("broken.pgm"), "[PGM]\r\nthis is no program\r\n"));
    // A symbolic link to itself: the name exists, but opening it fails with ELOOP.
    ASSERT_TRUE(QFile::link(dir.file("loop.pgm"), dir.file("loop.pgm")));
    struct Case {
        const char* name;
        QString path;
        QString text;  // empty: any text
        bool paused;
    };
    // A missing or broken file fails after the pause was sent, so those cases still record the
    // pause and its end; a file refused for its extension fails before any pause.
    const Case cases[] = {
        {"missing file", dir.file("missing.pgm"), "Datafile Does Not Exist.", true},
        {"broken file", dir.file("broken.pgm"), "", true},
        {"not a data file", dir.file("notes.txt"), "Datafile Illegal Ext.", false},
        // There, but not to be reached: the system's reason follows.
        {"unreachable file", dir.file("loop.pgm"),
         "Datafile Load Failed.\n" + QString::fromLocal8Bit(std::strerror(ELOOP)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->Clear();
        projectWindow.pauses.clear();
        // A new dialog for each case, since a failed load leaves its dialog closed and rejected.
        COpenFileDialog failing(nullptr, &projectWindow);
        failing.SetInitialPath(c.path);
        failing.show();
        failing.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(ui->Boxes().size(), 1u);
        EXPECT_FALSE(ui->Boxes()[0].text.isEmpty());
        if (!c.text.isEmpty()) {
            EXPECT_EQ(ui->Boxes()[0].text, c.text);
        }
        EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
        // Unlike a bad name in the new-file dialog, a failed load closes the dialog instead of
        // keeping it open.
        EXPECT_FALSE(failing.isVisible());
        EXPECT_EQ(failing.result(), QDialog::Rejected);
        EXPECT_FALSE(failing.Document());
        const auto expectedPauses =
            c.paused ? kPauseThenResume
                     : std::vector<std::pair<platform::WPARAM, platform::LPARAM>>{};
        EXPECT_EQ(projectWindow.pauses, expectedPauses);
    }
}

TEST_F(OpenFileDialogTest, LoadsWithoutAProjectWindow) {
    const QString path = dir.file("one.pst");
    ASSERT_TRUE(WriteFile(path, "[END]\r\n"));
    // Built without a project window, so there is nobody to pause; LoadFile is called directly and
    // must still load the file.
    COpenFileDialog alone;
    alone.SetInitialPath(path);
    EXPECT_TRUE(alone.LoadFile());
    ASSERT_TRUE(alone.Document());
}

}  // namespace
}  // namespace gui::common::dlg
