// The controller window opens the alarm history once and runs the modal
// maintenance dialogs (the program directory, the sequence flag) through
// its factories; the project window's opener
// keeps one offline alarm history.

#include "gui/zan/dlg/maintenance/maintenanceopeners.h"
#include "gui/common/dlg/servodialog.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "gui/zan/dlg/origin/zanoriginalldlg.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/panehooks.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

namespace gui::zan::dlg {
namespace {

using common::frame::CTargetFrame;
using testsupport::FakeDocument;

class MaintenanceOpeners : public ::testing::Test {
protected:
    // The global factory registry is saved before the maintenance factories are registered, and
    // the destructor restores it so that later tests see the previous registry. saved is declared
    // first, so it is initialised before the other members.
    MaintenanceOpeners() : saved(common::frame::DialogFactories()) {
        RegisterMaintenanceFactories();
    }
    ~MaintenanceOpeners() override {
        // An alarm history left open by a test is deleted before the window goes away.
        delete window.DialogOf(CTargetFrame::kAlarmHistoryDialog);
        common::frame::DialogFactories() = saved;
    }

    common::frame::TargetDialogFactories saved;
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    frame::CZanTargetFrame window{document};
};

TEST_F(MaintenanceOpeners, AlarmHistoryOpensOnceAndGoesWhenClosed) {
    // A second open reuses the shown dialog and sends no new log read. Closing it queues a
    // deferred delete, which sendPostedEvents runs; after that the window no longer refers to the
    // dialog.
    window.OpenAlarmHistory();
    QPointer<QWidget> first = window.DialogOf(CTargetFrame::kAlarmHistoryDialog);
    ASSERT_TRUE(qobject_cast<CZanLogDialog*>(first));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(document->CommandsWithId(0x401D).size(), 1u);
    window.OpenAlarmHistory();
    EXPECT_EQ(window.DialogOf(CTargetFrame::kAlarmHistoryDialog), first.data());
    EXPECT_EQ(document->CommandsWithId(0x401D).size(), 1u);
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.DialogOf(CTargetFrame::kAlarmHistoryDialog), nullptr);
}

TEST_F(MaintenanceOpeners, OfflineAlarmHistoryAsksForItsFileOnce) {
    testsupport::TempDir temp;
    QWidget tree;
    // A cancelled file choice opens nothing. A file with every section header opens in file mode.
    // A third call returns the same dialog without asking again, so only two file dialogs are
    // shown.
    ui->QueueFile(QString());
    EXPECT_EQ(OpenAlarmHistoryFile(&tree), nullptr);

    const QString path = temp.file(QStringLiteral("h.alr"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("//Date\r\n\r\n//Version\r\n//Configure\r\n//Option\r\n//Alarm History\r\n");
    file.close();
    ui->QueueFile(path);
    CZanLogDialog* dialog = OpenAlarmHistoryFile(&tree);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsFileMode());
    EXPECT_EQ(OpenAlarmHistoryFile(&tree), dialog);
    EXPECT_EQ(ui->FileDialogs(), 2);
}

TEST_F(MaintenanceOpeners, SystemCheckAndPropertyOpenOnceAndGoWhenClosed) {
    struct Case {
        // Each case pairs an opener with the dialog slot it fills and the id of the read it sends
        // exactly once.
        void (CTargetFrame::*open)();
        CTargetFrame::Dialog kind;
        std::uint32_t read;
    };
    const Case cases[] = {
        {&CTargetFrame::OpenSystemCheck, CTargetFrame::kSystemCheckDialog, 0x4023},
        {&CTargetFrame::OpenSystemProperty, CTargetFrame::kSystemPropertyDialog, 0x4024}};
    for (const Case& c : cases) {
        (window.*c.open)();
        QPointer<QWidget> first = window.DialogOf(c.kind);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisible());
        (window.*c.open)();
        EXPECT_EQ(window.DialogOf(c.kind), first.data());
        EXPECT_EQ(document->CommandsWithId(c.read).size(), 1u);
        first->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(window.DialogOf(c.kind), nullptr);
    }
}

TEST_F(MaintenanceOpeners, DirectoryAndSequenceFlagRunModallyOverTheWindow) {
    std::vector<QString> titles;
    // Schedules a zero-delay timer that closes the active modal widget and records its title. The
    // timer fires once inside the modal dialog's event loop, so it must be armed again before each
    // open.
    auto closeModal = [&titles] {
        QTimer::singleShot(0, [&titles] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles.push_back(modal->windowTitle());
                modal->close();
            }
        });
    };
    closeModal();
    window.OpenDirectory();
    // Read when it opens and again when it closes.
    EXPECT_EQ(document->CommandsWithId(0x400D).size(), 2u);
    closeModal();
    window.OpenSequenceExecutionFlag();
    EXPECT_EQ(document->CommandsWithId(0x2B).size(), 1u);
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Program Directory"),
                                            QStringLiteral("Sequence Execution Flag")}));
}

TEST_F(MaintenanceOpeners, OperationDialogsOpenOnceAndGoWhenClosed) {
    // The second open reuses the servo dialog, so 0x10 is sent once.
    window.OpenServoDialog(&window);
    QPointer<QWidget> servo = window.DialogOf(CTargetFrame::kServoDialog);
    ASSERT_TRUE(qobject_cast<common::dlg::CServoDialog*>(servo));
    EXPECT_TRUE(servo->isVisible());
    window.OpenServoDialog(&window);
    EXPECT_EQ(window.DialogOf(CTargetFrame::kServoDialog), servo.data());
    EXPECT_EQ(document->CommandsWithId(0x10).size(), 1u);

    window.OpenOriginAllDialog(1);
    window.OpenOriginDialog(1);
    auto* all = window.findChild<CZanOriginAllDlg*>();
    auto* origin = window.findChild<CZanOriginDialog*>();
    ASSERT_TRUE(all && origin);
    EXPECT_TRUE(all->isVisible() && origin->isVisible());
    // A second OpenOriginDialog for robot 1 keeps a single origin dialog.
    window.OpenOriginDialog(1);
    EXPECT_EQ(window.findChildren<CZanOriginDialog*>().size(), 1);

    QPointer<QWidget> gone[] = {servo, all};
    // Closing queues deferred deletes, which sendPostedEvents runs. The origin dialog is deleted
    // directly instead of being closed.
    for (QWidget* dialog : {servo.data(), static_cast<QWidget*>(all)})
        dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& dialog : gone)
        EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(window.DialogOf(CTargetFrame::kServoDialog), nullptr);
    delete origin;
    EXPECT_TRUE(static_cast<bool>(zan::pane::Dialogs().availableVariables));
}

}  // namespace
}  // namespace gui::zan::dlg
