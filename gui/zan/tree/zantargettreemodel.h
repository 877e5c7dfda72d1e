#pragma once

// The newer generation's part of the window tree without its widget: the
// "Parameter" category with the parameter groups the window offers, and the
// gripper nodes added and removed as a gripper is found.

#include "gui/common/tree/targettreemodel.h"

#include <functional>

namespace gui::zan::tree {

class CZanTargetTreeBuilder : public common::tree::CTargetTreeBuilder {
public:
    using CTargetTreeBuilder::CTargetTreeBuilder;

    // "Parameter" with the groups of a live controller, or those of the
    // parameter categories a data file holds; then "General Ethernet Port"
    // and the vision groups.
    void AddParameterCategory() override;
    // The gripper nodes, each once: under "Operation" and "Monitor" for a
    // live controller, "Gripper" under "Parameter" before "General Ethernet
    // Port".
    void AddGripperItems();
    // Removes the gripper nodes; `closeWindow` is asked to close the open
    // window of the "Gripper" parameters first.
    void RemoveGripperItems(const std::function<void(common::tree::CTLPView&)>& closeWindow);
};

}  // namespace gui::zan::tree
