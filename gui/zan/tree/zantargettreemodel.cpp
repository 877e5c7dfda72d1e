/*
 * Builds the newer generation's "Parameter" category and adds or removes the gripper nodes in the
 * tree model. AddParameterCategory picks the groups from the facts: everything for a live
 * controller, otherwise by the data file's kind and the parameter categories it holds.
 * AddGripperItems and RemoveGripperItems find nodes by caption before acting, so repeated calls
 * neither duplicate nor fail. RemoveGripperItems lets the caller close the "Gripper" parameter
 * window before that node is deleted.
 */
#include "gui/zan/tree/zantargettreemodel.h"

#include "core/conn/datafilekind.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "util/logmng.h"

#include <algorithm>
#include <iterator>

namespace gui::zan::tree {

namespace cap = common::frame::caption;
namespace node = common::tree::node;
namespace image = common::tree::image;
using common::tree::CTLPAction;
using common::tree::CTLPCategory;
using common::tree::CTLPDialog;
using common::tree::CTLPView;
using common::tree::FindByCaption;
using common::tree::FindChildByCaption;
using common::tree::TreeItem;

void CZanTargetTreeBuilder::AddParameterCategory() {
    // Groups 1 to 6: Controller, Robot, Axis, Driver, IO, Option.
    bool groups[7] = {};
    bool show = false;
    bool ethernetPort = false;
    // A live controller shows every group and the Ethernet port. A data file shows "Parameter"
    // only for the all, prm and gep kinds, and then each group only if the file holds that
    // category; for example, a prm file holding categories 1 and 5 gets Controller and IO only.
    if (m_facts.IsLive()) {
        show = ethernetPort = true;
        std::fill(std::begin(groups), std::end(groups), true);
    } else {
        const int kind = m_facts.DataKind();
        show =
            kind == core::kDataFileAll || kind == core::kDataFilePrm || kind == core::kDataFileGep;
        ethernetPort = kind == core::kDataFileAll || kind == core::kDataFileGep;
        for (int group = 1; group <= 6; ++group)
            groups[group] = show && m_facts.parameterCategories.contains(group);
    }
    // All flags are decided first, but nothing is added without a root.
    if (!Root())
        return;
    TreeItem* parameter = nullptr;
    if (show) {
        parameter = AddCategory(cap::kParameter);
        // Indexed by group minus one. Group 6 is not in this table because Option is a subcategory
        // with two board nodes of its own.
        const NodeSpec specs[] = {
            {cap::kController, CTLPView::kKind, node::kViewParameter, image::kPrmController},
            {cap::kRobot, CTLPView::kKind, node::kViewParameter, image::kPrmRobot},
            {cap::kAxis, CTLPView::kKind, node::kViewParameter, image::kPrmAxis},
            {cap::kDriver, CTLPView::kKind, node::kViewParameter, image::kPrmAxis},
            {cap::kIO, CTLPView::kKind, node::kViewParameter, image::kPrmIO},
        };
        for (int group = 1; group <= 5; ++group) {
            if (groups[group])
                AddNode(parameter, specs[group - 1]);
        }
        if (groups[6]) {
            TreeItem* option =
                AddCategory(cap::kOption, node::kPlainCategory, parameter, image::kPrmOption);
            AddNode(option,
                    {cap::kBoardEnable, CTLPView::kKind, node::kViewOptEnable, image::kPlain});
            AddNode(option,
                    {cap::kBoardParameter, CTLPView::kKind, node::kViewParameter, image::kPlain});
        }
    }
    // ethernetPort is only true where show is, so `parameter` has been created by this point.
    if (ethernetPort)
        AddNode(parameter,
                {cap::kGeneralEthernetPort, CTLPView::kKind, node::kViewGep, image::kPlain});
    if (m_facts.vision.contains(9))
        AddNode(parameter, {cap::kCamera, CTLPView::kKind, node::kViewParameter, image::kPlain});
    if (m_facts.vision.contains(10))
        AddNode(parameter, {cap::kLight, CTLPView::kKind, node::kViewParameter, image::kPlain});
}

void CZanTargetTreeBuilder::AddGripperItems() {
    if (m_facts.IsLive()) {
        if (TreeItem* operation = FindByCaption(m_tree, cap::kOperation)) {
            // A caption already present under "Operation" is left alone; otherwise the node goes
            // right after the child captioned `afterCaption`.
            const auto insertAfter = [&](int caption, int afterCaption, const NodeSpec& spec) {
                if (FindByCaption(m_tree, caption, operation))
                    return;
                AddNode(operation, spec, FindChildByCaption(operation, afterCaption));
            };
            insertAfter(
                cap::kGripperOrigin, cap::kOriginSelected,
                {cap::kGripperOrigin, CTLPDialog::kKind, node::kDlgGripperOrigin, image::kOrigin});
            insertAfter(cap::kGripperJog, cap::kJog,
                        {cap::kGripperJog, CTLPAction::kKind, node::kActGripperJog, image::kJog});
            insertAfter(cap::kGripperPointTrace, cap::kPointTrace,
                        {cap::kGripperPointTrace, CTLPDialog::kKind, node::kDlgGripperTrace,
                         image::kPointTrace});
        }
        // Gripper Status is added after "Controller" under "Monitor" only when both of those
        // exist.
        if (!FindByCaption(m_tree, cap::kGripperStatus)) {
            TreeItem* monitor = FindByCaption(m_tree, cap::kMonitor);
            TreeItem* controller = FindChildByCaption(monitor, cap::kController);
            if (monitor && controller)
                AddNode(monitor,
                        {cap::kGripperStatus, CTLPAction::kKind, node::kActGripperStatus,
                         image::kMonitor},
                        controller);
        }
    }
    // The "Gripper" parameter node is added for data files as well as live controllers, once.
    TreeItem* parameter = FindByCaption(m_tree, cap::kParameter);
    if (FindByCaption(m_tree, cap::kGripper) || !parameter)
        return;
    // Right before "General Ethernet Port": after its predecessor, or first.
    TreeItem* after = nullptr;
    const auto& children = parameter->Children();
    // Starts at 1 so `i - 1` is valid. With children Controller, Robot, General Ethernet Port,
    // `after` becomes Robot; if the port node is first or absent, `after` stays null.
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (children[i]->text == common::frame::WindowTreeCaption(cap::kGeneralEthernetPort))
            after = children[i - 1].get();
    }
    m_tree.InsertChild(common::frame::WindowTreeCaption(cap::kGripper), parameter, image::kPlain,
                       image::kPlain, std::make_unique<CTLPView>(node::kViewParameter), after,
                       common::tree::TreeItemModel::Position::kFirst);
}

void CZanTargetTreeBuilder::RemoveGripperItems(
    const std::function<void(common::tree::CTLPView&)>& closeWindow) {
    // Missing nodes are skipped, so this can run when only some gripper nodes exist.
    const auto remove = [this](TreeItem* item) {
        if (item)
            m_tree.DeleteItemTree(item);
    };
    if (TreeItem* operation = FindByCaption(m_tree, cap::kOperation)) {
        for (int caption : {cap::kGripperOrigin, cap::kGripperJog, cap::kGripperPointTrace})
            remove(FindChildByCaption(operation, caption));
    }
    if (TreeItem* parameter = FindByCaption(m_tree, cap::kParameter)) {
        TreeItem* gripper = FindChildByCaption(parameter, cap::kGripper);
        // The callback runs only when the node has an open window and a callback was given.
        if (CTLPView* view = common::tree::ViewData(gripper); view && view->window && closeWindow)
            closeWindow(*view);
        // Look again: the node may have gone while its window closed.
        remove(FindChildByCaption(FindByCaption(m_tree, cap::kParameter), cap::kGripper));
    }
    remove(FindChildByCaption(FindByCaption(m_tree, cap::kMonitor), cap::kGripperStatus));
}

}  // namespace gui::zan::tree
