#pragma once

// The newer generation's window tree: the pane with the "Parameter" branch
// and the gripper nodes, and the tree control that opens the data windows
// and programs and runs the program operations (list, open, new, rename,
// copy, delete, set main) on the controller through the window's document.

#include "gui/common/tree/targettreectrl.h"
#include "gui/common/tree/targettreepanel.h"
#include "gui/common/tree/targettreeservices.h"
#include "util/resultcodes.h"

#include <functional>

namespace gui::zan::tree {

class CZanTargetTreeCtrl : public common::tree::CTargetTreeCtrl {
    Q_OBJECT
public:
    using CTargetTreeCtrl::CTargetTreeCtrl;

    bool OpenItem(common::tree::TreeItem* item) override;
    void AddProgramNode(const QString& name, common::frame::CTargetChildFrame* window) override;
    bool OpenProgramEditor(common::tree::TreeItem* item) override;
    bool OpenProgramAtLine(const QString& program, int line) override;
    bool IsItemWindowOpen(const QString& text) override;
    bool ExpandProgramList(common::tree::TreeItem* item) override;
    bool ReloadProgramList() override;
    bool CopyProgram(common::tree::TreeItem* item) override;
    bool DeleteProgram(common::tree::TreeItem* item) override;
    bool SetMainProgram(common::tree::TreeItem* item) override;
    bool NewProgram() override;
    bool OpenPointView(common::tree::TreeItem* item) override;
    bool OpenParameterView(common::tree::TreeItem* item) override;
    bool OpenOptEnableView(common::tree::TreeItem* item) override;
    bool OpenAcoView(common::tree::TreeItem* item) override;
    bool OpenClbView(common::tree::TreeItem* item) override;
    bool OpenGepView(common::tree::TreeItem* item) override;
    bool OpenShiftView(common::tree::TreeItem* item) override;
    bool OpenHandView(common::tree::TreeItem* item) override;
    bool OpenPalletView(common::tree::TreeItem* item) override;

    // Empty for a data file or when the controller does not answer.
    QString GetMainProgramName();
    QString GetCurrentProgramName() const;

    // The open data windows of these nodes read their data again (asking
    // first about unsaved edits).
    void ReloadPalletViews();
    void ReloadShiftView();
    void ReloadHandView();

protected:
    bool BeginLabelEdit(common::tree::TreeItem* item) override;
    void EndLabelEdit(common::tree::TreeItem* item, const QString& text) override;

private:
    using FrameMaker = std::function<common::frame::CTargetChildFrame*(common::frame::IFDataHost*)>;
    // Activates the node's window, or opens a data window of `makeFrame`
    // with the view registered for `view`.
    bool OpenDataWindow(common::tree::TreeItem* item, common::tree::TreeView view,
                        const FrameMaker& makeFrame, const QString& caption);
    // A program edit window captioned `caption`, or null (logged).
    common::frame::CTargetChildFrame* NewProgramWindow(const QString& caption);
    // Re-adds the program nodes of the stored directory under "Open Program".
    void AddDirectoryNodes();
    void ReloadView(int caption);
};

// Registers the table views of the newer generation (shift, hand, pallet,
// area check output, calibration, general Ethernet port) as the views the
// tree's openers put in their windows.
void RegisterTableViews();

class CZanTargetTreePane : public common::tree::CTargetTreePanel {
    Q_OBJECT
public:
    CZanTargetTreePane(common::frame::IFDataHost* window,
                       std::shared_ptr<core::IFTargetDoc> document);

    CZanTargetTreeCtrl* ZanTree() const;
    void AddGripperItems();
    void RemoveGripperItems();

protected:
    common::tree::TargetTreeFacts CollectFacts() const override;
    std::unique_ptr<common::tree::CTargetTreeBuilder> NewBuilder(
        common::tree::TargetTreeFacts facts) const override;
};

}  // namespace gui::zan::tree
