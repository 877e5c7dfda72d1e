/*
 * Shows or hides the point window's two gripper teach buttons, together with the separator right
 * after the second, according to whether the owning controller window reports any gripper. This
 * runs once after the base toolbar is built and again on each configuration notice.
 */
#include "gui/zan/frame/zantargetpntgridframe.h"

#include "gui/common/frame/framemessages.h"
#include "gui/zan/frame/zantargetframe.h"

#include <QAction>
#include <QToolBar>

namespace gui::zan::frame {

namespace {
constexpr int kGripperTeachMm = 33015;
constexpr int kGripperTeachPulse = 33016;
}  // namespace

bool CZanTargetPntGridFrame::CreateToolBar() {
    if (!CTargetPntGridFrame::CreateToolBar())
        return false;
    UpdateGripperButtons();
    return true;
}

void CZanTargetPntGridFrame::UpdateGripperButtons() {
    // An owner that is not a zan controller window counts as having no gripper, so the buttons are
    // hidden.
    auto* owner = qobject_cast<CZanTargetFrame*>(Owner());
    const bool gripper = owner && owner->HasAnyGripper();
    QAction* teachMm = ToolBarAction(kGripperTeachMm);
    QAction* teachPulse = ToolBarAction(kGripperTeachPulse);
    // If either button is missing, nothing changes, the separator included.
    if (!teachMm || !teachPulse)
        return;
    teachMm->setVisible(gripper);
    teachPulse->setVisible(gripper);
    // The separator after the two buttons goes with them.
    for (QToolBar* bar : ToolBars()) {
        const QList<QAction*> actions = bar->actions();
        const qsizetype at = actions.indexOf(teachPulse);
        if (at >= 0 && at + 1 < actions.size() && actions[at + 1]->isSeparator())
            actions[at + 1]->setVisible(gripper);
    }
}

bool CZanTargetPntGridFrame::OnWindowMessage(platform::WindowMessage& message) {
    const auto id = message.message();
    // Both configuration notices refresh the buttons.
    if (id == common::frame::msg::kConfigurationReread ||
        id == common::frame::msg::kConfigurationReloaded)
        UpdateGripperButtons();
    // The reloaded notice is consumed here with result 0 and never reaches the base; the reread
    // notice continues to it.
    if (id == common::frame::msg::kConfigurationReloaded) {
        message.setResult(0);
        return true;
    }
    return CTargetPntGridFrame::OnWindowMessage(message);
}

}  // namespace gui::zan::frame
