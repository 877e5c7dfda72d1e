// The controller window opens one point trace dialog and hands it points;
// gripper dialogs whose opening reads fail never reach the window.

#include "gui/zan/dlg/pointtrace/pointtraceopeners.h"
#include "core/idatamanager.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>

namespace gui::zan::dlg {
namespace {

using common::frame::CTargetFrame;
using testsupport::FakeDocument;

// A window whose gripper flags a test sets.
class GripperFrame : public frame::CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    // Only ever sets a flag; numbers are 1-based, so gripper 1 sets m_grippers[0].
    void SetGripper(int gripper) { m_grippers[static_cast<std::size_t>(gripper - 1)] = true; }
};

class PointTraceOpeners : public ::testing::Test {
protected:
    // Takes a copy of the global factories before registering the point trace ones, so the
    // destructor can put them back. Points 5 and 7 are stored so the dialog's point list can show
    // them.
    PointTraceOpeners() : saved(common::frame::DialogFactories()) {
        RegisterPointTraceFactories();
        document->SetConnected(true);
        core::CPnts points;
        for (int number : {5, 7}) {
            core::CPnt point;
            point.number = number;
            points.Add(point);
        }
        document->DataManager()->SetPnts(points);
    }
    ~PointTraceOpeners() override {
        // Deletes the point trace dialog if one is still open (deleting null does nothing), then
        // restores the global factories that saved holds.
        delete window.DialogOf(CTargetFrame::kPointTraceDialog);
        common::frame::DialogFactories() = saved;
    }

    common::frame::TargetDialogFactories saved;
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    GripperFrame window{document};
};

TEST_F(PointTraceOpeners, OnePointTraceDialogTakesTheHandedPoints) {
    window.OpenPointTraceForPoint(&window, 7);
    QPointer<CPointTraceDlg> dialog =
        qobject_cast<CPointTraceDlg*>(window.DialogOf(CTargetFrame::kPointTraceDialog));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog runs its opening reads first, so the point list is checked only after
    // initialisation ends.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !dialog->IsInitialising(); }));
    auto* point = dialog->findChild<QComboBox*>(QStringLiteral("point"));
    EXPECT_EQ(point->currentText(), u"7");

    // A second open hands the new point to the same dialog instead of making another one.
    window.OpenPointTraceForPoint(&window, 5);
    EXPECT_EQ(window.DialogOf(CTargetFrame::kPointTraceDialog), dialog.data());
    EXPECT_EQ(point->currentText(), u"5");

    const double axes[6] = {1.5, 2.5, 0, 0, 0, 0};
    const double extra[3] = {2, 1, 0};
    // Opening for a position is expected to switch the unit to millimetres and set the arm type
    // list.
    window.OpenPointTraceForPosition(&window, 5, 1, axes, extra);
    EXPECT_EQ(dialog->Unit(), kUnitMillimetre);
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("armType"))->currentIndex(), 2);

    dialog->close();
    // Closing defers the delete; flushing DeferredDelete events destroys the dialog now, so the
    // QPointer clears and the window must no longer return it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(window.DialogOf(CTargetFrame::kPointTraceDialog), nullptr);
}

TEST_F(PointTraceOpeners, FailedGripperDialogsAreNotKept) {
    window.SetGripper(1);
    // Refusing the origin dialog's read (0x2D) and then the trace dialog's read (0x4004) makes
    // each opening fail. That gives two message boxes, no dialog children, and the close lock left
    // enabled.
    document->Script(0x2D, {.result = rc::MakeRefusal(1, 1)});
    window.OpenGripperOriginDialog(1);
    document->Script(0x4004, {.result = rc::MakeRefusal(1, 1)});
    window.OpenGripperTraceDialog(1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.findChildren<CZanGripperOriginDlg*>().isEmpty());
    EXPECT_TRUE(window.findChildren<CZanGripperTraceDlg*>().isEmpty());
    EXPECT_EQ(ui->Boxes().size(), 2u);
    EXPECT_TRUE(window.IsCloseEnabled());

    // The generation does not run when its reads fail.
    document->Script(0x402C, {.result = rc::MakeRefusal(1, 1)});
    // With the 0x402C read refused, the generation returns 0.
    EXPECT_EQ(common::frame::DialogFactories().gripperGeneration(window), 0);
}

}  // namespace
}  // namespace gui::zan::dlg
