/*
 * Stores the view's text for an export by calling WriteProgram with flag 1, replying 0 on success
 * and 1 on failure; other messages return false.
 */
#include "gui/common/view/customeditview.h"

#include "gui/common/frame/framemessages.h"

namespace gui::common::view {

bool CCustomEditView::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() != frame::msg::kStoreForExport)
        return false;
    message.setResult(WriteProgram(1) ? 0 : 1);
    return true;
}

}  // namespace gui::common::view
