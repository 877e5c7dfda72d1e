/*
 * Opens windows for the nodes of the older controller tree. Each open request for a node goes
 * through OpenNodeWindow. OpenNodeWindow raises the window the node already has, or builds a child
 * frame from a frame maker and a view maker and hands it to the controller window. Point nodes get
 * the common point grid, program nodes the program view of the tree's factory, and shift and hand
 * nodes a grid with no rows or columns. The program list and parameter requests only check that a
 * window and a document exist. The panel puts this control into the common panel and builds the
 * tree at once.
 */
#include "gui/ruz2/tree/ruz2targettree.h"

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/grid/customgridctrl.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/common/view/customgridview.h"
#include "gui/common/view/pntgridview.h"
#include "util/logmng.h"

#include <QMdiArea>

namespace gui::ruz2::tree {

using common::frame::CTargetChildFrame;
using common::frame::IFDataHost;
using common::tree::CTLPView;
using common::tree::TreeItem;

namespace {

template <class Frame>
CTargetChildFrame* MakeFrame(IFDataHost* owner) {
    return new Frame(owner);
}

// The host and the node text are ignored; every point node gets a fresh grid view.
QWidget* MakePointView(IFDataHost&, const QString&) {
    return new common::view::CPntGridView;
}

// The grid of the shift and hand windows: no rows, nothing read or written.
class CEmptyGridCtrl : public common::grid::CCustomGridCtrl {
public:
    QString GetCellText(int, int) const override { return {}; }
    void SetCellText(int, int, const QString&) override {}
    QString ColumnName(int) const override { return {}; }
    void AddUndoRecord(const common::grid::GridRange&) override {}
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void ClearUndoHistory() override {}
    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& = {}) const override { return 0; }
};

QWidget* MakeEmptyGridView(IFDataHost&, const QString&) {
    // The grid control's overrides answer zero rows and columns and refuse undo and redo, so the
    // view shows nothing and edits nothing.
    return new common::view::CCustomGridView(new CEmptyGridCtrl);
}

}  // namespace

bool CRuz2TargetTreeCtrl::OpenNodeWindow(TreeItem* item, const FrameMaker& makeFrame,
                                         const ViewMaker& makeView) {
    IFDataHost* frame = ControllerWindow();
    CTLPView* data = common::tree::ViewData(item);
    // Without a controller window, a document or per-node view data, the failure is logged and
    // nothing opens.
    if (!frame || !Document() || !data) {
        util::LogUnexpected();
        return false;
    }
    if (data->window) {
        // Raised and shown, but the active window stays active.
        data->window->raise();
        data->window->show();
        return true;
    }
    // Checked only after the existing-window case, so a node that already has a window is raised
    // even without a view maker.
    if (!makeView) {
        util::LogUnexpected();
        return false;
    }
    // Held in a unique_ptr so that the frame is deleted when Create or the view maker fails.
    std::unique_ptr<CTargetChildFrame> child(makeFrame(frame));
    // The view maker runs only when the frame was created.
    QWidget* view = child->Create() ? makeView(*frame, item->text) : nullptr;
    if (!view) {
        util::LogUnexpected();
        return false;
    }
    child->SetView(view);
    child->setWindowTitle(item->text);
    // Recorded on the node before the frame is handed over, so the next open of this node raises
    // this window instead of building another.
    data->window = child.get();
    // release() passes ownership to the controller window.
    frame->AddChildFrame(child.release());
    // The initial update runs once the frame is in the controller window; a view of neither type
    // gets none.
    if (auto* grid = dynamic_cast<common::view::CCustomGridView*>(view))
        grid->OnInitialUpdate();
    else if (auto* program = dynamic_cast<common::tree::CProgramViewOps*>(view))
        program->OnInitialUpdate();
    return true;
}

// Nothing is fetched, so the program list stays empty; the result is true only when a window and a
// document exist.
bool CRuz2TargetTreeCtrl::ExpandProgramList(TreeItem*) {
    if (ControllerWindow() && Document())
        return true;
    util::LogUnexpected();
    return false;
}

bool CRuz2TargetTreeCtrl::OpenProgramEditor(TreeItem* item) {
    return OpenNodeWindow(item, MakeFrame<common::frame::CTargetPgmEditFrame>,
                          common::tree::TreeViewFactoryOf(common::tree::TreeView::kProgram));
}

bool CRuz2TargetTreeCtrl::OpenPointView(TreeItem* item) {
    return OpenNodeWindow(item, MakeFrame<common::frame::CTargetPntGridFrame>, MakePointView);
}

bool CRuz2TargetTreeCtrl::OpenParameterView(TreeItem*) {
    if (ControllerWindow() && Document())
        return true;
    util::LogUnexpected();
    return false;
}

bool CRuz2TargetTreeCtrl::OpenShiftView(TreeItem* item) {
    return OpenNodeWindow(item, MakeFrame<CTargetChildFrame>, MakeEmptyGridView);
}

bool CRuz2TargetTreeCtrl::OpenHandView(TreeItem* item) {
    // A hand node opens the same empty grid as a shift node.
    return OpenShiftView(item);
}

CRuz2TargetTreePanel::CRuz2TargetTreePanel(IFDataHost* window,
                                           std::shared_ptr<core::IFTargetDoc> document)
    : CTargetTreePanel(window, document, new CRuz2TargetTreeCtrl(window, document)) {
    // The tree is built in the constructor, so the panel shows its nodes as soon as it exists.
    RebuildTree();
}

}  // namespace gui::ruz2::tree
