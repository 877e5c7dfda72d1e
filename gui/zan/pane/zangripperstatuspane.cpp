/*
 * Hosts a gripper status view, made at construction, and forwards connection-lost and
 * configuration reread or reload notices to it; the pane keeps at least 210 by 205.
 */
#include "gui/zan/pane/zangripperstatuspane.h"

#include "gui/common/frame/framemessages.h"
#include "gui/zan/view/status/zangripperstatusview.h"

namespace gui::zan::pane {

namespace {
namespace cf = common::frame;
constexpr QSize kMinimumSize(210, 205);
}  // namespace

CZanGripperStatusPane::CZanGripperStatusPane(const QString& title, QWidget* parent)
    : CZanFormPane(title, parent) {
    SetView(new view::CZanGripperStatusView);
    setMinimumSize(kMinimumSize);
}

view::CZanGripperStatusView* CZanGripperStatusPane::FormView() const {
    // Null when the pane has no view or its view is of another class.
    return qobject_cast<view::CZanGripperStatusView*>(View());
}

bool CZanGripperStatusPane::OnWindowMessage(platform::WindowMessage& message) {
    view::CZanGripperStatusView* view = FormView();
    switch (message.message()) {
        case cf::msg::kConnectionLost:
            if (view)
                view->OnConnectionLost();
            break;
        case cf::msg::kConfigurationReread:
        case cf::msg::kConfigurationReloaded:
            if (view)
                view->OnConfigurationReloaded();
            break;
        default:
            return CZanFormPane::OnWindowMessage(message);
    }
    // A handled notice answers 0 and does not reach the base pane, even when there is no view; any
    // other goes to CZanFormPane.
    message.setResult(0);
    return true;
}

}  // namespace gui::zan::pane
