#pragma once

// The newer generation's point window: the point toolbar shows its gripper
// teach buttons only while the controller has a gripper, and follows the
// configuration notices.

#include "gui/common/frame/targetchildframe.h"

namespace gui::zan::frame {

class CZanTargetPntGridFrame : public common::frame::CTargetPntGridFrame {
    Q_OBJECT
public:
    using CTargetPntGridFrame::CTargetPntGridFrame;

    void UpdateGripperButtons();

protected:
    bool CreateToolBar() override;
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

}  // namespace gui::zan::frame
