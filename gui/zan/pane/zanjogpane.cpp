/*
 * Stores the factory that jog panes use for their view, builds each new pane's view from it, and
 * turns the controller window's notices into calls on the view's IFJogView interface. A handled
 * notice gets result 0 and returns true; any other message goes to the base pane.
 */
#include "gui/zan/pane/zanjogpane.h"

#include "gui/common/frame/framemessages.h"

namespace gui::zan::pane {

namespace {

namespace cf = common::frame;

// The jog parameters were written by the parameter view.

}  // namespace

// Only panes made after this call use the new factory; panes that already exist keep their view.
void CZanJogPane::SetViewFactory(ViewFactory factory) {
    ViewFactoryOf<CZanJogPane>() = std::move(factory);
}

CZanJogPane::CZanJogPane(const QString& title, QWidget* parent) : CZanFormPane(title, parent) {
    if (const ViewFactory& factory = ViewFactoryOf<CZanJogPane>())
        SetView(factory(*this));
}

IFJogView* CZanJogPane::JogView() const {
    return dynamic_cast<IFJogView*>(View());
}

bool CZanJogPane::OnWindowMessage(platform::WindowMessage& message) {
    IFJogView* view = JogView();
    switch (message.message()) {
        case cf::msg::kRobotChanged:
            if (view)
                view->SetRobot(static_cast<int>(message.wParam()));
            break;
        case cf::msg::kConnectionLost:
            if (view) {
                view->DisableControls();
                // The buttons are found by object name, which is the id as decimal text, so
                // kReloadId is looked up as "1619"; a button the view lacks is skipped.
                for (int id : {kReloadId, kSpeedSetId, kDistanceSetId}) {
                    if (auto* control = View()->findChild<QWidget*>(QString::number(id)))
                        control->setEnabled(false);
                }
            }
            break;
        case cf::msg::kConfigurationReread:
            if (view)
                view->Reload();
            break;
        case cf::msg::kJogPaneShown:
        // Both notices lead to the same axis-button layout.
        case cf::msg::kParametersWritten:
            if (view)
                view->RefreshAxisButtons();
            break;
        default:
            return CZanFormPane::OnWindowMessage(message);
    }
    message.setResult(0);
    return true;
}

}  // namespace gui::zan::pane
