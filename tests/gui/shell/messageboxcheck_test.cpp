/*
 * Checks that a question box with a tick can silence its question for a key. The answer is stored
 * only when the box is ticked and the answer is positive. A later call with the same key then
 * returns the stored answer without showing a box. The scripted UI services record each box shown
 * and hand out the answers queued for them.
 */
#include "gui/common/dlg/messageboxcheck.h"
#include "tests/gui/harness/scripteduiservices.h"

#include <gtest/gtest.h>

namespace {

using gui::common::dlg::MessageBoxCheck;
using Button = gui::common::UiServices::Button;

TEST(MessageBoxCheck, SilencesOnlyATickedPositiveAnswer) {
    struct Case {
        const char* key;
        Button answer;
        bool ticked;
        bool silenced;
    } cases[] = {
        {"YesTicked", QMessageBox::Yes, true, true},
        {"OkTicked", QMessageBox::Ok, true, true},
        {"NoTicked", QMessageBox::No, true, false},
        {"YesUnticked", QMessageBox::Yes, false, false},
    };
    // The scoped services stand in for real boxes during this test. The reset clears answers
    // silenced by earlier runs in the process, so each key starts unasked.
    testgui::ScopedUiServices ui;
    gui::common::dlg::ResetSilencedQuestions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ui->Clear();
        ui->QueueAnswer(c.answer, c.ticked);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(MessageBoxCheck(nullptr, QStringLiteral("Go on?"), key,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                  c.answer);
        // A second call with Cancel queued shows whether the first answer was stored. If it was,
        // the queue is never read and the box count stays at one.
        ui->QueueAnswer(QMessageBox::Cancel);
        const Button again = MessageBoxCheck(nullptr, QStringLiteral("Go on?"), key,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (c.silenced) {
            EXPECT_EQ(again, c.answer);
            EXPECT_EQ(ui->Boxes().size(), 1u);
        } else {
            EXPECT_EQ(again, QMessageBox::Cancel);
            EXPECT_EQ(ui->Boxes().size(), 2u);
        }
        EXPECT_TRUE(ui->Boxes().front().withCheck);
        // The first box is checked for its tick box and for the program's own caption, not one
        // given by the caller.
        EXPECT_EQ(ui->Boxes().front().caption, QStringLiteral("Armdeck"));
    }
    EXPECT_EQ(gui::common::dlg::GetMessageCheckValueName(QStringLiteral("Disconnect")),
              QStringLiteral("Armdeck\\Disconnect"));
}

}  // namespace
