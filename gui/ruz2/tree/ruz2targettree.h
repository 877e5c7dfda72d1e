#pragma once

// The older generation's window tree: the common tree without a "Parameter"
// category. Its program list stays empty, its point window is the common
// point grid, and its shift and hand windows are empty grids of the same
// pattern; nothing it opens talks to the controller. Labels are never
// renamed (the base drops an edited label).

#include "gui/common/tree/targettreectrl.h"
#include "gui/common/tree/targettreepanel.h"

#include <functional>

namespace gui::ruz2::tree {

class CRuz2TargetTreeCtrl : public common::tree::CTargetTreeCtrl {
    Q_OBJECT
public:
    using CTargetTreeCtrl::CTargetTreeCtrl;

    bool OpenProgramEditor(common::tree::TreeItem* item) override;
    bool ExpandProgramList(common::tree::TreeItem* item) override;
    bool OpenPointView(common::tree::TreeItem* item) override;
    bool OpenParameterView(common::tree::TreeItem* item) override;
    bool OpenShiftView(common::tree::TreeItem* item) override;
    bool OpenHandView(common::tree::TreeItem* item) override;

private:
    using FrameMaker = std::function<common::frame::CTargetChildFrame*(common::frame::IFDataHost*)>;
    using ViewMaker = std::function<QWidget*(common::frame::IFDataHost&, const QString&)>;
    // Raises the node's window, or opens a child window of `makeFrame`
    // holding the view of `makeView`, captioned with the node's text.
    bool OpenNodeWindow(common::tree::TreeItem* item, const FrameMaker& makeFrame,
                        const ViewMaker& makeView);
};

class CRuz2TargetTreePanel : public common::tree::CTargetTreePanel {
    Q_OBJECT
public:
    CRuz2TargetTreePanel(common::frame::IFDataHost* window,
                         std::shared_ptr<core::IFTargetDoc> document);
};

}  // namespace gui::ruz2::tree
