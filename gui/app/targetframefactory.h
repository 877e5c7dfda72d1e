#pragma once

// The controller window of a document's generation.

#include <memory>

namespace core {
class IFTargetDoc;
}
namespace gui::common::frame {
class CTargetFrame;
}

namespace gui::app {

// A new, not yet created window for the document's controller type; null
// for a type without a window.
common::frame::CTargetFrame* NewTargetFrame(const std::shared_ptr<core::IFTargetDoc>& document);

}  // namespace gui::app
