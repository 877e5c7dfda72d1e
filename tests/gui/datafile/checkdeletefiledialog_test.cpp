/*
 * Checks that the delete-confirmation dialog, run modally, returns the code of whichever way it is
 * left: each of its three buttons, the window's close box or the Escape key. A modal hook acts on
 * the dialog once it is showing, and Clear is expected to be the default button each time.
 */
#include "gui/common/dlg/project/checkdeletefiledialog.h"

#include "tests/gui/harness/modal.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace gui::common::dlg {
namespace {

using D = CCheckDeleteFileDialog;

TEST(CheckDeleteFileDialogTest, EachWayOutGivesItsChoice) {
    struct Case {
        const char* name;
        std::function<void(D&)> leave;
        int expected;
    };
    const Case cases[] = {
        {"Clear", [](D& d) { d.ClearButton()->click(); }, D::kClear},
        {"Delete", [](D& d) { d.DeleteButton()->click(); }, D::kDelete},
        {"Cancel", [](D& d) { d.CancelButton()->click(); }, D::kCancel},
        {"close box", [](D& d) { d.close(); }, D::kCancel},
        {"Escape", [](D& d) { QTest::keyClick(&d, Qt::Key_Escape); }, D::kCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D dialog;
        EXPECT_TRUE(dialog.ClearButton()->isDefault());
        // The hook is armed before exec, because exec blocks until the hook's action ends the
        // dialog; the hook also checks that the modal widget it was handed is this dialog.
        testgui::WhenModal([&dialog, &c](QWidget& modal) {
            EXPECT_EQ(&modal, &dialog);
            c.leave(dialog);
        });
        EXPECT_EQ(dialog.exec(), c.expected);
    }
    EXPECT_EQ(D::kDelete, QDialog::Accepted);
}

}  // namespace
}  // namespace gui::common::dlg
