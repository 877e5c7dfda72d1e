// A box or dialog whose parent is deleted while it waits in its own loop
// (the parent's window closed meanwhile) goes with it, and its caller gets
// the answer of a cancelled one instead of a crash.

#include "gui/common/guardeddialog.h"
#include "gui/common/uiservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

using gui::common::UiServices;

// Deletes `parent` from inside the loop of the next modal window.
void DeleteWhileModal(QWidget* parent) {
    QTimer::singleShot(0, parent, [parent] {
        if (QApplication::activeModalWidget())
            delete parent;
    });
}

TEST(GuardedDialog, ABoxWhoseParentGoesAnswersAsCancelled) {
    const struct {
        UiServices::Buttons buttons;
        UiServices::Button answer;
    } cases[] = {
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        auto* parent = new QWidget;
        parent->show();
        QPointer<QWidget> guard(parent);
        DeleteWhileModal(parent);
        EXPECT_EQ(gui::common::Ui().ShowMessage(parent, "Save?", c.buttons, QMessageBox::Question,
                                                QMessageBox::NoButton, {}),
                  c.answer);
        EXPECT_TRUE(guard.isNull());
    }

    // A box that could have been silenced silences nothing.
    auto* parent = new QWidget;
    parent->show();
    DeleteWhileModal(parent);
    bool checked = true;
    gui::common::Ui().ShowMessageWithCheck(parent, "Disconnect?", QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::Question, QMessageBox::Yes, {}, checked);
    EXPECT_FALSE(checked);
}

TEST(GuardedDialog, ADialogWhoseParentGoesIsRejected) {
    auto* parent = new QWidget;
    parent->show();
    gui::common::GuardedDialog<QDialog> dialog(parent);
    DeleteWhileModal(parent);
    EXPECT_EQ(dialog.Exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Alive());
}

}  // namespace
