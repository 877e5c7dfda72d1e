#pragma once

// The window tree pane of a controller window: a docking pane holding the
// window tree control, built once when the pane is made. It answers the
// controller window's window-tree requests (a data window closed, open a
// node by caption, a program at a line, a point, a new program's node) and
// keeps the keys of the tree: Escape is swallowed, F2 starts the label edit
// of the selected node.
//
// Each generation's pane makes its own tree control and builder and builds
// the tree at the end of its constructor.

#include "gui/common/frame/windowports.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/panel/qvndockablepane.h"
#include "gui/common/tree/targettreemodel.h"

#include <memory>

namespace gui::common::tree {

class CTargetTreeCtrl;

class CTargetTreePanel : public panel::CQvnDockablePane, public frame::CWindowTreeOps {
    Q_OBJECT
public:
    ~CTargetTreePanel() override;

    CTargetTreeCtrl* TreeCtrl() const { return m_tree; }

    // The initial size, as wide as the tree's names need once it is filled:
    // docked at that width, the pane shows each name whole.
    QSize sizeHint() const override;

    // Builds the whole tree again: node icons, the root with the controller's
    // name and the categories the window offers, then the program list.
    void RebuildTree();

    // frame::CWindowTreeOps
    bool OnChildFrameClosed(frame::CTargetChildFrame* child) override;
    bool OpenNodeByCaption(const QString& caption) override;
    frame::CTargetChildFrame* NodeWindowByCaption(const QString& caption) const override;
    void OpenProgramAtLine(const QString& program, int line, int flag) override;
    void ShowPoint(int point) override;
    void AddProgramNode(const QString& program, frame::CTargetChildFrame* editor) override;

protected:
    // Takes `tree` as the pane's content; the pane is docked in `window`.
    CTargetTreePanel(frame::IFDataHost* window, std::shared_ptr<core::IFTargetDoc> document,
                     CTargetTreeCtrl* tree);

    // The facts the tree is built from; a generation adds its own.
    virtual TargetTreeFacts CollectFacts() const;
    virtual std::unique_ptr<CTargetTreeBuilder> NewBuilder(TargetTreeFacts facts) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::shared_ptr<core::IFTargetDoc> m_document;

private:
    CTargetTreeCtrl* m_tree;
};

}  // namespace gui::common::tree
