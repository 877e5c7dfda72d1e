#pragma once

// The reduced controller window of the older generation: the controller
// window base with its menu, a controller toolbar of fixed selectors that
// send nothing, a status bar, a window tree without parameters, and only the
// panes the base creates itself. Opening one switches the toolbars of every
// window to small icons (the program's setting while it runs).

#include "gui/common/frame/targetframe.h"

namespace gui::ruz2::frame {

class CRuz2TargetFrame : public common::frame::CTargetFrame {
    Q_OBJECT
public:
    explicit CRuz2TargetFrame(std::shared_ptr<core::IFTargetDoc> document);

    bool LoadFrame() override;

protected:
    bool SetFrameTitle() override;
    bool CreateMenuBar() override;
    bool CreateControllerToolBar() override;
    bool CreateStatusBar() override;
    bool CreateWindowTreePane() override;
    // A data file's window too has the fixed selectors and toggles the bars
    // and panes it shows.
    bool HasControllerToolBar() const override { return true; }
    bool ShowsOfflineBars() const override { return true; }
};

}  // namespace gui::ruz2::frame
