// The jog and gripper jog host panes: their view comes from the installed
// factory or SetView, and the controller window's notices reach it in the
// order the view expects.

#include "gui/common/frame/framemessages.h"
#include "gui/zan/pane/zangripperjogpane.h"
#include "gui/zan/pane/zanjogpane.h"

#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

// Records every call as text and carries four buttons named by id, three of them the pane's and
// 1700 not, so disabling can be checked per id.
class RecordingJogView : public QWidget, public IFJogView {
public:
    RecordingJogView() {
        for (int id : {CZanJogPane::kReloadId, CZanJogPane::kSpeedSetId,
                       CZanJogPane::kDistanceSetId, 1700}) {
            auto* button = new QPushButton(this);
            button->setObjectName(QString::number(id));
        }
    }
    void SetRobot(int robot) override { calls << QStringLiteral("robot %1").arg(robot); }
    void DisableControls() override { calls << "disable"; }
    void Reload() override { calls << "reload"; }
    void RefreshAxisButtons() override { calls << "axes"; }
    // Looks the button up by its object name.
    bool Enabled(int id) const { return findChild<QPushButton*>(QString::number(id))->isEnabled(); }
    QStringList calls;
};

// Records each call in order, loading and enable states included, so a reload sequence can be
// compared whole.
class RecordingGripperJogView : public QWidget, public IFGripperJogView {
public:
    void SetLoading(bool loading) override { calls << (loading ? "loading" : "loaded"); }
    void ReadSpeed() override { calls << "speed"; }
    void ReadDistance() override { calls << "distance"; }
    void DisableJogButtons() override { calls << "disable jog"; }
    void EnableGripperButtons() override { calls << "grippers"; }
    void EnableControls(bool enable) override { calls << (enable ? "enable" : "inert"); }
    QStringList calls;
};

TEST(JogPanes, TheJogPaneRelaysTheWindowsNoticesToItsView) {
    RecordingJogView* view = nullptr;
    // The factory is installed before the pane is built and cleared right after, so no later pane
    // picks it up.
    CZanJogPane::SetViewFactory([&view](CZanJogPane&) { return view = new RecordingJogView; });
    CZanJogPane pane("Jog");
    CZanJogPane::SetViewFactory({});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(pane.JogView(), view);
    // The view sits in a scroll area's viewport, so its grandparent is the QScrollArea.
    EXPECT_NE(qobject_cast<QScrollArea*>(view->parentWidget()->parentWidget()), nullptr)
        << "a plain view scrolls inside the pane";

    // These five notices, in this order, give exactly the five calls below.
    platform::SendMessage(&pane, gui::common::frame::msg::kRobotChanged, 3);
    platform::SendMessage(&pane, gui::common::frame::msg::kConfigurationReread);
    platform::SendMessage(&pane, gui::common::frame::msg::kJogPaneShown);
    platform::SendMessage(&pane, gui::common::frame::msg::kParametersWritten);
    platform::SendMessage(&pane, gui::common::frame::msg::kConnectionLost);
    EXPECT_EQ(view->calls, (QStringList{"robot 3", "reload", "axes", "axes", "disable"}));
    // The recording DisableControls touches no button, so the pane itself switched off its three
    // ids, leaving 1700 enabled.
    for (int id : {CZanJogPane::kReloadId, CZanJogPane::kSpeedSetId, CZanJogPane::kDistanceSetId})
        EXPECT_FALSE(view->Enabled(id)) << id;
    EXPECT_TRUE(view->Enabled(1700));
}

TEST(JogPanes, AJogPaneWithoutAViewIgnoresTheNotices) {
    CZanJogPane pane("Jog");
    // Without a factory the pane builds no view, and the notices before SetView reach no one.
    EXPECT_EQ(pane.View(), nullptr);
    platform::SendMessage(&pane, gui::common::frame::msg::kConnectionLost);
    platform::SendMessage(&pane, gui::common::frame::msg::kRobotChanged, 1);

    auto* view = new RecordingJogView;
    pane.SetView(view);
    // Only the notice sent after SetView reaches the view.
    platform::SendMessage(&pane, gui::common::frame::msg::kRobotChanged, 2);
    EXPECT_EQ(view->calls, QStringList{"robot 2"});
}

TEST(JogPanes, TheGripperJogPaneReloadsItsViewInOneLoadingStep) {
    CZanGripperJogPane pane("Jog(Gripper)");
    auto* view = new RecordingGripperJogView;
    pane.SetView(view);
    // Connection loss makes the view inert, then disables the jog buttons.
    platform::SendMessage(&pane, gui::common::frame::msg::kConnectionLost);
    EXPECT_EQ(view->calls, (QStringList{"inert", "disable jog"}));
    // Both messages run the same reload: loading first, reads and button updates in between,
    // loaded last.
    for (std::uint32_t message : {0x800Eu, 0x800Fu}) {
        view->calls.clear();
        platform::SendMessage(&pane, message);
        EXPECT_EQ(view->calls, (QStringList{"loading", "speed", "distance", "disable jog",
                                            "grippers", "enable", "loaded"}))
            << message;
    }
}

}  // namespace
}  // namespace gui::zan::pane
