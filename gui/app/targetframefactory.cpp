/*
 * Maps a document's controller type to a new target frame of the matching kind, built around that
 * same document.
 */
#include "gui/app/targetframefactory.h"

#include "core/iftargetdoc.h"
#include "gui/ruz2/frame/ruz2targetframe.h"
#include "gui/zan/frame/zantargetframe.h"

namespace gui::app {

common::frame::CTargetFrame* NewTargetFrame(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document)
        return nullptr;
    switch (document->ControllerType()) {
        case core::kZanController:
            return new zan::frame::CZanTargetFrame(document);
        case core::kRuz2Controller:
            return new ruz2::frame::CRuz2TargetFrame(document);
        // Any other controller type yields null, as a null document does.
        default:
            return nullptr;
    }
}

}  // namespace gui::app
