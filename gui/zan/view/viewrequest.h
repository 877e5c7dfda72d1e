#pragma once

// How the newer generation's form views reach their controller: the
// document of the controller window above them, and one request run with
// its failure shown over the view.

#include "core/ifcommand.h"
#include "util/resultcodes.h"

#include <QString>

#include <memory>

class QObject;
class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::view {

// The document of the controller window holding `view`; empty when none.
std::shared_ptr<core::IFTargetDoc> ViewDocument(const QObject* view);

// Runs one request; `reply` receives its reply text. With `showFailure` a
// failure is shown over the view (unless the view went while it waited).
rc::Result RunViewRequest(QWidget* view, std::uint32_t id,
                          const core::IFCommand::Arguments& arguments = {},
                          QString* reply = nullptr, bool showFailure = true);

}  // namespace gui::zan::view
