#include "gui/common/dlg/commandwaitdlg.h"
#include "gui/common/messagewindow.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

using gui::common::dlg::CloseCommandWait;
using gui::common::dlg::CommandWaitDlg;
using gui::common::dlg::ShowCommandWait;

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
    int holder = 0;
    auto dialog = ShowCommandWait(&holder, &owner, QStringLiteral("Reading..."),
                                  QStringLiteral("Armdeck"), true, true, document);
    EXPECT_EQ(holder, CommandWaitDlg::kHolderOpen);
    EXPECT_FALSE(owner.isEnabled());
    EXPECT_TRUE(dialog->CancelButton()->isEnabled());
    EXPECT_EQ(dialog->Message(), QStringLiteral("Reading..."));

    // A command whose reply is still awaited when Cancel is clicked.
    testsupport::FakeDocument::Step slow;
    slow.action = [&](core::IFCommand&, core::IFDataManager&) {
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    };
    document->Script(0x4001, slow);
    document->ExecuteCommand(core::CreateCommand(0x4001));

    const auto cancels = document->CommandsWithId(0x6002);
    EXPECT_EQ(cancels.size(), 1u);
    EXPECT_EQ(holder, CommandWaitDlg::kHolderCancelled);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return owner.cancelNotices == 1; }));

    CloseCommandWait(dialog);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(holder, CommandWaitDlg::kHolderCancelled);
}

TEST(CommandWait, OwnerStateAndOpenCount) {
    QWidget owner;
    owner.setEnabled(false);
    const int before = CommandWaitDlg::OpenCount();
    auto first =
        ShowCommandWait(nullptr, &owner, QStringLiteral("a"), QString(), false, false, nullptr);
    auto second =
        ShowCommandWait(nullptr, nullptr, QStringLiteral("b"), QString(), true, false, nullptr);
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before + 2);
    EXPECT_FALSE(first->CancelButton()->isVisible());
    // Esc does not cancel (nor close) a wait.
    QTest::keyClick(first.get(), Qt::Key_Escape);
    EXPECT_TRUE(first->isVisible());

    CloseCommandWait(first);
    EXPECT_FALSE(owner.isEnabled());  // it was disabled before the wait
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before + 1);
    second->OnCancel();  // no holder, no document: nothing to do, nothing breaks
    CloseCommandWait(second);
    EXPECT_EQ(CommandWaitDlg::OpenCount(), before);
}

}  // namespace
