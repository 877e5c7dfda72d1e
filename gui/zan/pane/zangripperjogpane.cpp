/*
 * Relays the controller window's connection-lost and configuration notices to the gripper jog
 * view, which a process-wide factory supplies when each pane is made.
 */
#include "gui/zan/pane/zangripperjogpane.h"

#include "gui/common/frame/framemessages.h"

namespace gui::zan::pane {

namespace {

namespace cf = common::frame;

}  // namespace

void CZanGripperJogPane::SetViewFactory(ViewFactory factory) {
    // Only panes made after this call get a view from the new factory; panes that already exist
    // keep theirs.
    ViewFactoryOf<CZanGripperJogPane>() = std::move(factory);
}

CZanGripperJogPane::CZanGripperJogPane(const QString& title, QWidget* parent)
    : CZanFormPane(title, parent) {
    if (const ViewFactory& factory = ViewFactoryOf<CZanGripperJogPane>())
        SetView(factory(*this));
}

IFGripperJogView* CZanGripperJogPane::JogView() const {
    // Null when the pane has no view or its view does not implement IFGripperJogView.
    return dynamic_cast<IFGripperJogView*>(View());
}

bool CZanGripperJogPane::OnWindowMessage(platform::WindowMessage& message) {
    IFGripperJogView* view = JogView();
    switch (message.message()) {
        case cf::msg::kConnectionLost:
            if (view) {
                view->EnableControls(false);
                view->DisableJogButtons();
            }
            break;
        case cf::msg::kConfigurationReread:
        case cf::msg::kConfigurationReloaded:
            if (view) {
                // Loading stays set while speed and distance are read in, so the inputs do not
                // react to those values; it is cleared last.
                view->SetLoading(true);
                view->ReadSpeed();
                view->ReadDistance();
                view->DisableJogButtons();
                view->EnableGripperButtons();
                view->EnableControls(true);
                view->SetLoading(false);
            }
            break;
        default:
            return CZanFormPane::OnWindowMessage(message);
    }
    message.setResult(0);
    return true;
}

}  // namespace gui::zan::pane
