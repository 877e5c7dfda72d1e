/*
 * Checks CommandWaitScope, which disables its owner and shows a CommandWaitDlg for as long as the
 * scope lives. Clicking Cancel while a command runs makes the document execute one more command
 * and sends the owner a message. Leaving the scope by return, exception or the owner's deletion
 * puts the owner back to its former enabled state and closes the dialog. OpenCount gives the
 * number of open wait dialogs, so each test compares it with its value from before.
 */
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/messagewindow.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using gui::common::CommandWaitScope;
using gui::common::dlg::CommandWaitDlg;

// Counts the 0x9006 messages, which the wait sends to the owner on cancel; any other message is
// left unhandled.
class Owner : public gui::common::MessageWindow<QWidget> {
public:
    int cancelNotices = 0;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() != 0x9006)
            return false;
        ++cancelNotices;
        return true;
    }
};

TEST(CommandWait, CancelSendsTheCancelCodeWhileACommandRuns) {
    Owner owner;
    owner.show();
    auto document = testsupport::FakeDocument::Create();
    {
        CommandWaitScope wait(&owner, document, QStringLiteral("Reading..."),
                              QStringLiteral("Armdeck"), true, true);
        CommandWaitDlg* dialog = wait.Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(wait.Cancelled());
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_TRUE(dialog->CancelButton()->isEnabled());
        EXPECT_EQ(dialog->Message(), QStringLiteral("Reading..."));

        // A command whose reply is still awaited when Cancel is clicked.
        testsupport::FakeDocument::Step slow;
        // The scripted step clicks Cancel from inside ExecuteCommand, so the click lands while the
        // command's reply is still awaited.
        slow.action = [&](core::IFCommand&, core::IFDataManager&) {
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        };
        // Binds that step to command id 0x4001 in the fake document.
        document->Script(0x4001, slow);
        document->ExecuteCommand(core::CreateCommand(0x4001));

        // The cancel click made the document execute exactly one command with id 0x6002.
        EXPECT_EQ(document->CommandsWithId(0x6002).size(), 1u);
        EXPECT_TRUE(wait.Cancelled());
        // The notice to the owner can arrive after the click returns, so the check polls until it
        // is counted.
        EXPECT_TRUE(testsupport::WaitUntil([&] { return owner.cancelNotices == 1; }));
        // Close ends the wait early: the owner is enabled again and Dialog returns null, while
        // Cancelled stays true.
        wait.Close();
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_EQ(wait.Dialog(), nullptr);
        EXPECT_TRUE(wait.Cancelled());
    }
    EXPECT_TRUE(owner.isEnabled());
}

// A command handler that leaves early, as on a failed command, must not
// leave its window disabled or its dialog behind.
bool ReadOrGiveUp(QWidget* owner, bool fail) {
    // With a null document and an empty title, the scope alone must undo the disabling on both
    // return paths.
    CommandWaitScope wait(owner, nullptr, QStringLiteral("Reading..."), QString());
    if (fail)
        return false;
    return true;
}

TEST(CommandWait, EveryWayOutOfTheScopeEnablesTheOwner) {
    QWidget owner;
    const int before = CommandWaitDlg::OpenCount();
    EXPECT_FALSE(ReadOrGiveUp(&owner, true));
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before);

    try {
        CommandWaitScope wait(&owner, nullptr, QStringLiteral("Reading..."), QString());
        EXPECT_FALSE(owner.isEnabled());
        // Unwinding destroys the scope, which enables the owner again before the catch runs.
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before);
}

TEST(CommandWait, OwnerDestroyedDuringTheWait) {
    auto* owner = new QWidget;
    const int before = CommandWaitDlg::OpenCount();
    {
        CommandWaitScope wait(owner, nullptr, QStringLiteral("Reading..."), QString());
        QPointer<QWidget> watched(owner);
        delete owner;  // takes its child dialog with it
        EXPECT_TRUE(watched.isNull());
        // Dialog returns null once the owner has taken the dialog down with it.
        EXPECT_EQ(wait.Dialog(), nullptr);
    }
    // Leaving the scope afterwards brings the count back to its start.
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before);
}

TEST(CommandWait, OwnerStateAndOpenCount) {
    QWidget owner;
    owner.setEnabled(false);
    const int before = CommandWaitDlg::OpenCount();
    auto first =
        std::make_unique<CommandWaitScope>(&owner, nullptr, QStringLiteral("a"), QString(), false);
    auto second =
        std::make_unique<CommandWaitScope>(nullptr, nullptr, QStringLiteral("b"), QString(), true);
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before + 2);
    EXPECT_FALSE(first->Dialog()->CancelButton()->isVisible());
    // Esc does not cancel (nor close) a wait.
    QTest::keyClick(first->Dialog(), Qt::Key_Escape);
    // Esc leaves the dialog shown.
    EXPECT_TRUE(first->Dialog()->isVisible());

    first.reset();
    EXPECT_FALSE(owner.isEnabled());  // it was disabled before the wait
    // Only the first dialog closed; the second still counts.
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before + 1);
    second->Dialog()->OnCancel();  // no document: nothing to send, nothing breaks
    EXPECT_TRUE(second->Cancelled());
    second.reset();
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before);
}

}  // namespace
