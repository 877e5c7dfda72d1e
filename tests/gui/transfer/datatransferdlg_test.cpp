// The transfer dialogs against two recording documents: the order of the
// steps for each pair of sides, the reports, the single dialog, the presets
// of the openers, the keys that close nothing and the data file made on OK.

#include "gui/common/dlg/transfer/datatransfervariants.h"

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "gui/common/messageids.h"
#include "platform/message.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace gui::common::dlg::transfer {
namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeDocument;
namespace key = core::conninfo;

// The project window's side of the pause: every pause and resume it is sent.
class PauseRecorder : public QObject {
public:
    // The lParam of each pause message, in the order received; a finished transfer is expected to
    // leave 1 then 0 here.
    std::vector<platform::LPARAM> pauses;

    // Every window message is accepted, though only the pause message is recorded; other events go
    // on to QObject.
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        const auto* message = static_cast<platform::WindowMessage*>(event);
        if (message->message() == msg::kPauseCyclic)
            pauses.push_back(message->lParam());
        return true;
    }
};

// An empty string for a null document or null settings, so a comparison with a path fails rather
// than dereferencing null.
QString FilePathOf(const std::shared_ptr<core::IFTargetDoc>& document) {
    const auto settings = document ? document->ConnectionInfo() : nullptr;
    return settings ? settings->Get(key::kFilePath) : QString();
}

// Two rounds, so events posted while the first round runs, such as queued calls, are also handled
// before the test checks enabled states or reloads.
void Flush() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Members are built in declaration order: dir and journal must come before fileA, fileB and
// controller, whose initializers use them.
class TransferDialogTest : public ::testing::Test {
protected:
    // Each call builds a project whose callbacks read the fixture's maps when called, so a test
    // fills windows or files before the dialog asks.
    TransferProject Project() {
        TransferProject project;
        project.projectWindow = &projectWindow;
        // No entry in windows gives nullptr; an entry marks the document's window as open.
        project.targetFrame = [this](const core::IFTargetDoc* document) -> QWidget* {
            const auto found = windows.find(document);
            return found == windows.end() ? nullptr : found->second;
        };
        project.findByFilePath = [this](const QString& path) -> std::shared_ptr<core::IFTargetDoc> {
            const auto found = files.find(path);
            return found == files.end() ? nullptr : found->second;
        };
        // Every new file document writes to the shared journal under the name new and is kept in
        // made, so it lives on after the call.
        project.createFileDoc = [this]() -> std::shared_ptr<core::IFTargetDoc> {
            auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
            document->SetJournal(journal, u"new"_s);
            made.push_back(document);
            return document;
        };
        // Only records each frame asked to be reloaded, in order.
        project.reloadTargetTree = [this](QWidget* frame) { reloaded.push_back(frame); };
        return project;
    }

    std::shared_ptr<FakeDocument> Document(int kind, const QString& name, const QString& value,
                                           std::initializer_list<const char*> tags) {
        // A file document keeps its value as the file path, any other kind as its name; tags are
        // numbered from 1 in the order given, and only non-file documents start connected.
        auto document = FakeDocument::Create(core::kZanController, kind);
        auto settings = document->GetConnectionInfo();
        settings->Set(kind == core::kConnectionFile ? key::kFilePath : key::kName, value);
        document->SetConnectionInfo(settings);
        core::CTags list;
        int number = 0;
        for (const char* tag : tags)
            list.Add({++number, QString::fromLatin1(tag)});
        document->DataManager()->SetTags(list);
        document->SetJournal(journal, name);
        document->SetConnected(kind != core::kConnectionFile);
        return document;
    }

    // The journal without the documents' settings and list loads.
    QStringList Steps() const {
        QStringList steps;
        for (const QString& step : *journal) {
            // Drops the settings, list-load and 0x4029 entries, keeping the rest in call order.
            if (!step.endsWith(u":SetConnectionInfo"_s) && !step.endsWith(u":LoadTransferList"_s) &&
                !step.endsWith(u":0x4029"_s))
                steps << step;
        }
        return steps;
    }

    void Ok(CDataTransferDlg& dialog) {
        // Flushing first lets queued work enable OK before it is required to be enabled and
        // clicked.
        Flush();
        ASSERT_TRUE(dialog.Widgets().ok->isEnabled());
        dialog.Widgets().ok->click();
    }

    testsupport::TempDir dir;
    testgui::ScopedUiServices ui;
    PauseRecorder projectWindow;
    // One journal shared by all documents, so steps from both sides land in one list in call
    // order.
    std::shared_ptr<QStringList> journal = std::make_shared<QStringList>();
    std::map<const core::IFTargetDoc*, QWidget*> windows;
    std::map<QString, std::shared_ptr<core::IFTargetDoc>> files;
    std::vector<QWidget*> reloaded;
    std::vector<std::shared_ptr<FakeDocument>> made;
    // Four tags but three bracketed sections, so the tree shows three top-level items and each
    // section is transferred once.
    std::shared_ptr<FakeDocument> fileA =
        Document(core::kConnectionFile, u"src"_s, dir.file(u"a.all"_s),
                 {"[PGM]", "NAME=A", "[PNT]", "[PRM]"});
    std::shared_ptr<FakeDocument> fileB =
        Document(core::kConnectionFile, u"dst"_s, dir.file(u"b.pnt"_s), {"[PNT]"});
    // Named dst like fileB, so its steps also read dst:, and its combo text reads RC1(Connected).
    std::shared_ptr<FakeDocument> controller =
        Document(core::kConnectionEthernet, u"dst"_s, u"RC1"_s, {});
};

TEST_F(TransferDialogTest, FileToFileLoadsTheDestinationBeforeTheSourceComposes) {
    {
        CDataTransferDragAndDrapDlg dialog(nullptr, Project(), fileA, fileB);
        dialog.InitDialog();
        dialog.show();
        EXPECT_EQ(dialog.Widgets().tree->topLevelItemCount(), 3);
        // Skipping undefined parameters is offered only toward a controller, as the next test
        // shows.
        EXPECT_FALSE(dialog.Widgets().skipUndefined->isEnabled());
        Ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Steps(), (QStringList{u"dst:LoadFile"_s, u"src:ComposeTransferData"_s,
                                    u"dst:WriteTransferData"_s}));
    EXPECT_EQ(ui->Texts(), (std::vector<QString>{u"Completed."_s}));
    EXPECT_EQ(fileA->Transfer().sections,
              (std::map<QString, int>{{u"PGM"_s, 1}, {u"PNT"_s, 1}, {u"PRM"_s, 1}}));
    // The project window got one pause and one resume, 1 then 0.
    EXPECT_EQ(projectWindow.pauses, (std::vector<platform::LPARAM>{1, 0}));
}

TEST_F(TransferDialogTest, IntoAControllerAsksBeforeReadingEverything) {
    CDataTransferDragAndDrapDlg dialog(nullptr, Project(), fileA, controller);
    dialog.InitDialog();
    dialog.show();
    EXPECT_TRUE(dialog.Widgets().skipUndefined->isEnabled());
    dialog.Widgets().skipUndefined->setChecked(true);

    // Answering No to the overwrite question runs no step and leaves the dialog open.
    ui->QueueAnswer(QMessageBox::No);
    Ok(dialog);
    EXPECT_TRUE(Steps().isEmpty());
    EXPECT_EQ(ui->Texts(), (std::vector<QString>{u"Do overwrite?"_s}));
    EXPECT_TRUE(dialog.isVisible());

    ui->Clear();
    ui->QueueAnswer(QMessageBox::Yes);
    Ok(dialog);
    EXPECT_EQ(Steps(), (QStringList{u"src:0x402a"_s, u"src:ReadTransferData"_s,
                                    u"dst:WriteTransferData"_s}));
    // The last recorded operation of the source carries the checked box.
    EXPECT_TRUE(fileA->Operations().back().flag);  // skip undefined parameters
    // Parameters into a controller need the power cycled.
    EXPECT_EQ(ui->Texts(),
              (std::vector<QString>{u"Do overwrite?"_s,
                                    u"Completed.\nTurn on controller power again."_s}));
}

TEST_F(TransferDialogTest, FailedStepsAreReported) {
    struct Case {
        const char* name;
        const char* operation;
        rc::Result result;
        bool refusal;
    };
    // Each case fails one operation with its own result code; only the refusal's message begins
    // with 1.2:, the other gives the general error text.
    const Case cases[] = {
        {"time-out of the read", "ReadTransferData", 0x9000000E, false},
        {"refusal of the write", "WriteTransferData", 0xF0010002, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->Clear();
        auto source = Document(core::kConnectionEthernet, u"src"_s, u"RC0"_s, {"[PNT]"});
        auto destination = Document(core::kConnectionFile, u"dst"_s, dir.file(u"c.all"_s), {});
        // The read is given 0 first; in the read case the next statement sets it again.
        source->SetResult(u"ReadTransferData"_s, 0);
        (QString::fromLatin1(c.operation) == u"ReadTransferData"_s ? source : destination)
            ->SetResult(QString::fromLatin1(c.operation), c.result);
        CDataTransferDragAndDrapDlg dialog(nullptr, Project(), source, destination);
        dialog.InitDialog();
        dialog.show();
        Ok(dialog);
        // A failed transfer still closes the dialog as accepted.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(ui->Texts().size(), 1u);
        if (c.refusal)
            EXPECT_TRUE(ui->Texts()[0].startsWith(u"1.2:"_s));
        else
            EXPECT_EQ(ui->Texts()[0], u"Data transfer error"_s);
    }
}

TEST_F(TransferDialogTest, AnUnwritableDataFileGivesThePathAndTheSystemsReason) {
    // A regular file named plain means no path below it can be created, so the expected text holds
    // the path and the system's Not a directory reason.
    QFile regular(dir.file(u"plain"_s));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    const QString path = dir.file(u"plain/backup.all"_s);
    auto source = Document(core::kConnectionEthernet, u"src"_s, u"RC0"_s, {"[PNT]"});
    auto destination = Document(core::kConnectionFile, u"dst"_s, path, {});
    destination->SetResult(u"WriteTransferData"_s, rc::kError);
    CDataTransferDragAndDrapDlg dialog(nullptr, Project(), source, destination);
    dialog.InitDialog();
    dialog.show();
    Ok(dialog);
    EXPECT_EQ(ui->Texts(),
              (std::vector<QString>{u"Data transfer error\n"_s + path + u": Not a directory"_s}));
}

TEST_F(TransferDialogTest, RestoreReloadsTheOpenWindowOfTheDestination) {
    QWidget window;
    windows[controller.get()] = &window;
    // No source and a controller destination make this a restore.
    CDataTransferTargetDlg dialog(nullptr, Project(), nullptr, controller);
    dialog.InitDialog();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Controller Restore"_s);
    EXPECT_EQ(dialog.Widgets().destinationCombo->currentText(), u"RC1(Connected)"_s);

    const QString path = dir.file(u"restore.all"_s);
    // Registered so findByFilePath hands back this document for the path the file dialog answers
    // with.
    files[path] = Document(core::kConnectionFile, u"src"_s, path, {"[PNT]"});
    ui->QueueFile(path);
    dialog.Widgets().sourceFile->click();
    EXPECT_TRUE(dialog.Widgets().sourceBrowse->isEnabled());
    dialog.Widgets().sourceBrowse->click();
    ASSERT_TRUE(dialog.Source());
    EXPECT_EQ(dialog.Widgets().sourcePath->text(), path);

    ui->QueueAnswer(QMessageBox::Yes);
    Ok(dialog);
    // The reload is queued, so it is seen only after the events are flushed.
    EXPECT_TRUE(reloaded.empty());  // queued, not called inside the transfer
    Flush();
    EXPECT_EQ(reloaded, (std::vector<QWidget*>{&window}));
}

TEST_F(TransferDialogTest, OnlyOneTransferDialogRuns) {
    CDataTransferDragAndDrapDlg first(nullptr, Project(), fileA, fileB);
    first.InitDialog();
    first.show();
    CDataTransferDragAndDrapDlg second(nullptr, Project(), fileA, fileB);
    // The second dialog returns at once without showing, and the first stays registered.
    EXPECT_EQ(second.DoModal(), CDataTransferDlg::kAlreadyOpen);
    EXPECT_EQ(CDataTransferDlg::Registered(), &first);
}

TEST_F(TransferDialogTest, ControllersWithAnOpenWindowAreNoSide) {
    QWidget window;
    windows[controller.get()] = &window;
    CDataTransferDragAndDrapDlg dialog(nullptr, Project(), fileA, controller);
    dialog.InitDialog();
    Flush();
    // The controller has an open window, so no destination is set and OK stays disabled.
    EXPECT_FALSE(dialog.Destination());
    EXPECT_FALSE(dialog.Widgets().ok->isEnabled());
    EXPECT_FALSE(dialog.Widgets().destinationController->isEnabled());
}

TEST_F(TransferDialogTest, MenuPresetsTheFirstAndSecondControllers) {
    CDataTransferMenuDlg dialog(nullptr, Project());
    // Added as C, A, B, yet the presets are A and B, so the order added does not decide them.
    for (const char* name : {"Cell C", "Cell A", "Cell B"})
        dialog.AddController(Document(core::kConnectionSerial, QString::fromLatin1(name),
                                      QString::fromLatin1(name), {"[PNT]"}));
    dialog.InitDialog();
    dialog.show();
    Flush();
    EXPECT_EQ(dialog.Widgets().sourceCombo->currentText(), u"Cell A"_s);
    EXPECT_EQ(dialog.Widgets().destinationCombo->currentText(), u"Cell B"_s);
    EXPECT_TRUE(dialog.Widgets().sourceController->isChecked());
    EXPECT_TRUE(dialog.Widgets().ok->isEnabled());
    EXPECT_FALSE(dialog.Widgets().sourceBrowse->isEnabled());
}

TEST_F(TransferDialogTest, MenuWithoutControllersStartsOnFiles) {
    CDataTransferMenuDlg dialog(nullptr, Project());
    dialog.InitDialog();
    // With no controller added, nothing can be picked on the controller side.
    EXPECT_TRUE(dialog.Widgets().sourceFile->isChecked());
    EXPECT_TRUE(dialog.Widgets().destinationFile->isChecked());
    EXPECT_FALSE(dialog.Widgets().sourceController->isEnabled());
    EXPECT_FALSE(dialog.Widgets().destinationController->isEnabled());
}

TEST_F(TransferDialogTest, UnconnectedSourceIsListedAfterConnect) {
    auto source = Document(core::kConnectionSerial, u"src"_s, u"RC0"_s, {"[PNT]", "[HND]"});
    source->SetConnected(false);
    CDataTransferDragAndDrapDlg dialog(nullptr, Project(), source, fileB);
    dialog.InitDialog();
    // An unconnected source lists nothing; connecting lists its two sections.
    EXPECT_EQ(dialog.Widgets().tree->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.Widgets().connect->isEnabled());
    dialog.Widgets().connect->click();
    EXPECT_EQ(dialog.Widgets().tree->topLevelItemCount(), 2);
    EXPECT_FALSE(dialog.Widgets().connect->isEnabled());
    // The dialog connected it, so cancelling disconnects it.
    dialog.Widgets().cancel->click();
    EXPECT_FALSE(source->IsConnected());
}

// The dialog makes no file of its own: only the transfer's write does.
TEST_F(TransferDialogTest, BackupIntoABrowsedNameTakesItAsAnAllFile) {
    auto source = Document(core::kConnectionEthernet, u"src"_s, u"RC0"_s, {"[PNT]"});
    QWidget window;
    windows[source.get()] = &window;  // a backup takes a controller with its window open
    CDataTransferTargetDlg dialog(nullptr, Project(), source, nullptr);
    dialog.InitDialog();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Controller Backup"_s);
    EXPECT_EQ(dialog.Source(), source);
    EXPECT_TRUE(dialog.Widgets().destinationFile->isChecked());

    // The dialog itself adds the all-data extension to a name typed
    // without one.
    const QString path = dir.file(u"backup"_s);
    // The file dialog's answer, queued before the button is clicked.
    ui->QueueFile(path + u".all"_s);
    dialog.Widgets().destinationBrowse->click();
    EXPECT_EQ(ui->SaveFilters(), std::vector<QString>{u"All File(*.all)"_s});
    EXPECT_EQ(dialog.Widgets().destinationPath->text(), path + u".all"_s);
    // Neither browsing nor OK creates the file: the write goes to the new fake document.
    EXPECT_FALSE(QFile::exists(path + u".all"_s));
    Ok(dialog);
    EXPECT_FALSE(QFile::exists(path + u".all"_s));
    EXPECT_EQ(Steps(), (QStringList{u"src:ReadTransferData"_s, u"new:WriteTransferData"_s}));
    EXPECT_TRUE(reloaded.empty());  // the backed-up controller is the source
}

TEST_F(TransferDialogTest, TypedPathsAreTakenWithEnterOnlyAndEnterNeverCloses) {
    // A copy dialog has only its source fixed, the file fileA, so its source path cannot be edited
    // and no controller can be the destination.
    CDataTransferTargetCopyDlg dialog(nullptr, Project(), fileA);
    dialog.InitDialog();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Data Transfer"_s);
    EXPECT_FALSE(dialog.Widgets().sourcePath->isEnabled());
    EXPECT_FALSE(dialog.Widgets().destinationController->isEnabled());

    QLineEdit* edit = dialog.Widgets().destinationPath;
    const QString taken = dir.file(u"copy.pgm"_s);
    edit->setText(taken);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes straight to the edit, with the dialog open.
    QCoreApplication::sendEvent(edit, &enter);
    // Enter takes the typed path as a new destination file document and runs no transfer.
    ASSERT_TRUE(dialog.DestinationFileDoc());
    EXPECT_EQ(dialog.Destination(), dialog.DestinationFileDoc());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Steps().isEmpty());

    // An unsupported file keeps the previous one.
    edit->setText(dir.file(u"copy.txt"_s));
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(ui->Texts(), (std::vector<QString>{u"This file is not supported."_s}));
    EXPECT_EQ(FilePathOf(dialog.Destination()), taken);

    // Leaving the field any way drops a name typed and not taken; the
    // field's own edit menu is no leaving.
    const struct {
        Qt::FocusReason reason;
        bool dropped;
    } leavings[] = {{Qt::TabFocusReason, true},          {Qt::BacktabFocusReason, true},
                    {Qt::MouseFocusReason, true},        {Qt::ShortcutFocusReason, true},
                    {Qt::ActiveWindowFocusReason, true}, {Qt::OtherFocusReason, true},
                    {Qt::PopupFocusReason, false}};
    const QString typed = dir.file(u"copy2.pnt"_s);
    // For each reason the typed name is set again before focus leaves, so every case starts from
    // the same text; the destination stays the taken path throughout.
    for (const auto& leaving : leavings) {
        edit->setText(typed);
        QFocusEvent out(QEvent::FocusOut, leaving.reason);
        QCoreApplication::sendEvent(edit, &out);
        EXPECT_EQ(edit->text(), leaving.dropped ? taken : typed) << leaving.reason;
        EXPECT_EQ(FilePathOf(dialog.Destination()), taken) << leaving.reason;
    }
    // Leaving the field shows no message: only the unsupported file did.
    EXPECT_EQ(ui->Texts().size(), 1u);

    // OK moves what the dialog shows: a name still typed in the field is
    // not the destination.
    edit->setText(dir.file(u"copy3.pnt"_s));
    Ok(dialog);
    EXPECT_EQ(edit->text(), taken);
    EXPECT_EQ(FilePathOf(dialog.Destination()), taken);
    EXPECT_TRUE(Steps().endsWith(u"new:WriteTransferData"_s)) << Steps().join(u' ').toStdString();
    // The untaken name was never written.
    EXPECT_FALSE(QFile::exists(dir.file(u"copy3.pnt"_s)));
}

// A dropped pair has nothing to type: Return, Enter and Escape do nothing
// wherever the focus is, on OK ready to transfer too; a click on OK
// transfers.
TEST_F(TransferDialogTest, KeysInADroppedPairCloseNothingAndTransferNothing) {
    CDataTransferDragAndDrapDlg dialog(nullptr, Project(), fileA, fileB);
    dialog.InitDialog();
    dialog.show();
    Flush();
    ASSERT_TRUE(dialog.Widgets().ok->isEnabled());
    QStringList struck;
    // Each enabled child that takes tab focus gets Return, Enter and Escape; struck records their
    // class names to show both a button and an edit were hit.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        struck << QString::fromLatin1(widget->metaObject()->className());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            widget->setFocus();
            QTest::keyClick(widget, key);
            Flush();
        }
    }
    EXPECT_TRUE(struck.contains(u"QPushButton"_s)) << struck.join(u' ').toStdString();
    EXPECT_TRUE(struck.contains(u"QLineEdit"_s)) << struck.join(u' ').toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Steps().isEmpty());
    EXPECT_TRUE(ui->Texts().empty());

    Ok(dialog);
    // After all the keys, one click on OK runs the same three steps as a dropped pair of files.
    EXPECT_EQ(Steps(), (QStringList{u"dst:LoadFile"_s, u"src:ComposeTransferData"_s,
                                    u"dst:WriteTransferData"_s}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(TransferDialogTest, BackupIntoATypedNameWithoutExtensionIsRefusedWithAWord) {
    auto source = Document(core::kConnectionEthernet, u"src"_s, u"RC0"_s, {"[PNT]"});
    TransferProject project = Project();
    project.createFileDoc = nullptr;  // the program's own file documents
    CDataTransferTargetDlg dialog(nullptr, std::move(project), source, nullptr);
    dialog.InitDialog();
    dialog.show();
    QLineEdit* edit = dialog.Widgets().destinationPath;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Without the test's file factory, a typed name is taken only with the .all extension; each
    // refused name leaves OK disabled and shows one message.
    const struct {
        QString typed;
        bool taken;
    } cases[] = {{dir.file(u"backup1"_s), false},
                 {dir.file(u"backup1.txt"_s), false},
                 {dir.file(u"backup1.all"_s), true}};
    for (const auto& c : cases) {
        ui->Clear();
        edit->setText(c.typed);
        QCoreApplication::sendEvent(edit, &enter);
        Flush();
        // Taken means the destination's path is now the typed one.
        EXPECT_EQ(FilePathOf(dialog.Destination()) == c.typed, c.taken) << c.typed.toStdString();
        EXPECT_EQ(dialog.Widgets().ok->isEnabled(), c.taken);
        EXPECT_EQ(ui->Texts(), c.taken ? std::vector<QString>{}
                                       : std::vector<QString>{u"This file is not supported."_s});
    }
}

}  // namespace
}  // namespace gui::common::dlg::transfer
