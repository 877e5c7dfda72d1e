// The controller window opens each wizard once, with its own services: the
// standard-coordinate wizard keeps the robot selected at opening, the hand
// wizard follows the window's selection.

#include "gui/zan/dlg/stdcoord/wizardopeners.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/handwizard/zanhandwizard.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/gui/wizards/wizardfixture.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace gui::zan::dlg {
namespace {

using common::frame::CTargetFrame;
using testsupport::FakeDocument;

// Makes the frame's protected SetSelectedRobot public, so the test can change the window's
// selection.
class ZanWindow : public frame::CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    using CZanTargetFrame::SetSelectedRobot;
};

// Saves the global dialog factory table and registers the wizard factories. The destructor deletes
// whatever wizards are still open, then puts the saved table back, so later tests see it
// unchanged.
class WizardOpeners : public ::testing::Test {
protected:
    WizardOpeners() : saved(common::frame::DialogFactories()) { RegisterWizardFactories(); }
    ~WizardOpeners() override {
        // DialogOf may return null here, because a test closed its wizard or never opened it, and
        // deleting null does nothing.
        delete window.DialogOf(CTargetFrame::kStdCoordWizard);
        delete window.DialogOf(CTargetFrame::kHandWizard);
        common::frame::DialogFactories() = saved;
    }

    // Collects, in sending order, the text of each command the document recorded under the given
    // id.
    QStringList Texts(std::uint32_t id) const {
        QStringList texts;
        for (const auto& recorded : document->CommandsWithId(id))
            texts << testgui::WizardFixture::Text(recorded);
        return texts;
    }

    // Members are built in the order declared: the saved table first, the UI services before the
    // window, and the document before the window that takes it.
    common::frame::TargetDialogFactories saved;
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    ZanWindow window{document};
};

// A second open returns the same wizard rather than a new one, and closing it deletes it and
// empties the window's slot.
TEST_F(WizardOpeners, EachWizardOpensOnceAndGoesWhenClosed) {
    window.OpenHandWizard();
    QPointer<QWidget> first = window.DialogOf(CTargetFrame::kHandWizard);
    ASSERT_TRUE(qobject_cast<CZanHandWizard*>(first));
    EXPECT_TRUE(first->isVisible());
    window.OpenHandWizard();
    EXPECT_EQ(window.DialogOf(CTargetFrame::kHandWizard), first.data());
    first->close();
    // The close only queues the deletion, so the deferred deletes must be run before the QPointer
    // can read null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.DialogOf(CTargetFrame::kHandWizard), nullptr);
}

// Robot 3 is selected when both wizards open, and robot 2 before Next is pressed. The
// standard-coordinate wizard still sends [3], while the hand wizard sends [2].
TEST_F(WizardOpeners, StandardCoordinatesKeepTheRobotOfTheOpeningHandFollowsTheWindow) {
    window.SetSelectedRobot(3);
    window.OpenStdCoordWizard();
    window.OpenHandWizard();
    window.SetSelectedRobot(2);
    auto* stdCoord =
        qobject_cast<CZanStdCoordWizDlg*>(window.DialogOf(CTargetFrame::kStdCoordWizard));
    auto* hand = qobject_cast<CZanHandWizard*>(window.DialogOf(CTargetFrame::kHandWizard));
    ASSERT_TRUE(stdCoord && hand);
    // Next on each wizard makes it send its first command, which records the robot it uses at that
    // moment.
    testgui::WizardFixture::Next(*stdCoord);
    testgui::WizardFixture::Next(*hand);
    EXPECT_EQ(Texts(0x1021), QStringList{"$crd_4pt[3] 0"});
    EXPECT_EQ(Texts(0x1036), QStringList{"$hnd_arm2_xy[2] 0"});
}

}  // namespace
}  // namespace gui::zan::dlg
