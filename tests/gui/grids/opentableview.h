#pragma once

// Opens a table view in a new data window of a controller window, as the
// window tree does: the window, the view, the caption, then the view's
// first read.

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"

#include <QString>

namespace testgui {

template <class View, class Frame>
View* OpenTableView(gui::common::frame::CTargetFrame& window, const QString& title = "Table") {
    auto* child = new Frame(&window);
    child->Create();
    auto* view = new View;
    child->SetView(view);
    child->setWindowTitle(title);
    window.AddChildFrame(child);
    view->OnInitialUpdate();
    return view;
}

}  // namespace testgui
