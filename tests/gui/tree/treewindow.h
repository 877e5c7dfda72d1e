#pragma once

// A newer-generation controller window whose window tree is the real pane,
// for the window tree's tests; other panes may be put in for a test.

#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/tree/zantargettree.h"

namespace testgui {

class TreeWindow : public gui::zan::frame::CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    gui::zan::tree::CZanTargetTreePane* Install() {
        auto* pane = new gui::zan::tree::CZanTargetTreePane(this, GetTargetDoc());
        AddPane(kWindowTreePane, pane, 32838, Qt::LeftDockWidgetArea);
        return pane;
    }
    void InstallPane(Pane slot, QDockWidget* pane) {
        AddPane(slot, pane, 0, Qt::BottomDockWidgetArea);
    }
    // The gripper jog and status panes of a controller with grippers.
    void InstallGripperPanes() {
        CreateGripperJogPane();
        CreateGripperStatusPane();
    }
};

}  // namespace testgui
