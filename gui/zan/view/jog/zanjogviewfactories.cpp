/*
 * Gives the jog pane and the gripper jog pane each a factory lambda that creates the matching form
 * view, with the pane itself as the view's parent.
 */
#include "gui/zan/view/jog/zanjogviewfactories.h"

#include "gui/zan/pane/zangripperjogpane.h"
#include "gui/zan/pane/zanjogpane.h"
#include "gui/zan/view/jog/zangripperjogformview.h"
#include "gui/zan/view/jog/zanjogformview.h"

namespace gui::zan::view {

void RegisterJogViews() {
    // A pane whose window has no document stays empty.
    pane::CZanJogPane::SetViewFactory(
        [](pane::CZanJogPane& pane) -> QWidget* { return CZanJogFormView::Create(&pane); });
    pane::CZanGripperJogPane::SetViewFactory([](pane::CZanGripperJogPane& pane) -> QWidget* {
        return CZanGripperJogFormView::Create(&pane);
    });
}

}  // namespace gui::zan::view
